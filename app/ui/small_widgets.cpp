#include "small_widgets.h"

#include "paths.h"
#include "text_caps.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

std::int64_t _EPG_SIZEHINT_CALLS = 0;

// ---- ElidingButton -----------------------------------------------------------------------

ElidingButton::ElidingButton(QWidget *parent)
    : QPushButton(parent)
{ }

void ElidingButton::setFullText(const QString &text)
{
    _full_text = text.isNull() ? QString(QLatin1String("")) : text;
    _apply_elision();
}

void ElidingButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    _apply_elision();
}

void ElidingButton::_apply_elision()
{
    if (_full_text.isEmpty())
        return;
    const int available = width() - CHROME;
    if (available <= 20)
        return; // too narrow to say anything useful: keep what is shown
    const QString shown = fontMetrics().elidedText(_full_text, Qt::ElideMiddle, available);
    // An unchanged text must not cause a new layout.
    if (shown != text())
        setText(shown);
}

// ---- ElidingLabel -----------------------------------------------------------------------

ElidingLabel::ElidingLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QRect ElidingLabel::_text_rect() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString ElidingLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, _text_rect().width());
}

QSize ElidingLabel::minimumSizeHint() const
{
    // Room for the ellipsis alone; the layout gives it what there is.
    QSize size = QLabel::minimumSizeHint();
    const QMargins chrome = contentsMargins();
    size.setWidth(std::min(size.width(),
        fontMetrics().horizontalAdvance(QString(QChar(0x2026))) + chrome.left() + chrome.right()
            + 2 * margin()));
    return size;
}

void ElidingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, _text_rect(),
        int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(), isEnabled(),
        shownText(), foregroundRole());
}

// ---- EpgItemDelegate ---------------------------------------------------------------------

EpgItemDelegate::EpgItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

QString EpgItemDelegate::row_text(const QString &text)
{
    return textcaps::capped(text, textcaps::ROW_TEXT_MAX_CHARS);
}

void EpgItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = row_text(option->text);
}

namespace {

// The width a row of the list is laid out at: the one the list gives (its
// layout's width, none before its first layout), never more than its
// viewport's, which a vertical scroll bar that came since may have narrowed.
int row_width(const QStyleOptionViewItem &option)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (!view)
        return option.rect.width();
    const int viewport = view->viewport()->width();
    return option.rect.width() > 0 ? std::min(option.rect.width(), viewport) : viewport;
}

} // namespace

void EpgItemDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // A word wider than the row (no blank to wrap at) ends in "…" at its edge.
    opt.textElideMode = Qt::ElideRight;
    opt.features |= QStyleOptionViewItem::WrapText;
    opt.viewItemPosition = QStyleOptionViewItem::Middle;
    // Nothing in these lists is edited in place: the row in focus is told by
    // its selection, not by a frame round its text like an editor's.
    opt.state &= ~QStyle::State_HasFocus;
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

// Long channel lists ask for sizes constantly while they scroll; wrapped text is laid out
// once per (text, width).
QSize EpgItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    ++_EPG_SIZEHINT_CALLS;
    const QVariant explicit_size = index.data(Qt::SizeHintRole);
    if (explicit_size.isValid() && explicit_size.toSize().isValid())
        return explicit_size.toSize();

    const QVariant display = index.data(Qt::DisplayRole);
    const int width = row_width(option);
    const Key key { display.isValid() && !display.isNull(), row_text(display.toString()), width };
    const auto found = _size_cache.constFind(key);
    if (found != _size_cache.constEnd())
        return *found;

    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.textElideMode = Qt::ElideNone;
    opt.features |= QStyleOptionViewItem::WrapText;
    // The text wraps at the row's width (the style wraps only within a valid rect).
    opt.rect = QRect(0, 0, width, std::max(1, opt.rect.height()));
    QSize size = QStyledItemDelegate::sizeHint(opt, index);
    // The row asks for no width: it takes the list's, whatever that is later, so
    // no name makes the list wider than its viewport and scroll sideways.
    size.setWidth(0);

    // Bounded by emptying it whole, not by evicting entries one by one.
    if (_size_cache.size() >= _SIZE_CACHE_MAX)
        _size_cache.clear();
    _size_cache.insert(key, size);
    return size;
}

// ---- RecordingIndicator -----------------------------------------------------------------

RecordingIndicator::RecordingIndicator(QWidget *parent)
    : QLabel(parent)
{
    setFixedSize(SIZE_PX, SIZE_PX);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("background: transparent; border: none; padding: 0; margin: 0;"));
    setScaledContents(true);

    QImage image;
    const QString path = platform::get_resource_path(QStringLiteral("red_dot.png"));
    if (QFileInfo::exists(path))
        image.load(path);
    if (image.isNull()) {
        image = QImage(SIZE_PX, SIZE_PX, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 0, 0));
        painter.drawEllipse(0, 0, SIZE_PX, SIZE_PX);
    }
    const QPixmap shown
        = QPixmap::fromImage(image).scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(shown);
    // Only the dot's opaque pixels belong to the widget.
    setMask(shown.mask());
}

// ---- _MacMenuRoleGuard -----------------------------------------------------------------

_MacMenuRoleGuard::_MacMenuRoleGuard(QMenuBar *menubar)
    : QObject(menubar)
{
    watch(menubar);
}

void _MacMenuRoleGuard::watch(QWidget *widget)
{
    if (!widget || widget->property(_MARK).isValid())
        return;
    widget->setProperty(_MARK, true);
    widget->installEventFilter(this);
    settle(widget);
}

void _MacMenuRoleGuard::settle(QWidget *widget)
{
    if (!widget)
        return;
    for (QAction *action : widget->actions()) {
        if (action->menuRole() == QAction::TextHeuristicRole)
            action->setMenuRole(QAction::NoRole);
        // A submenu's action is owned by the submenu: this reaches menus at any depth.
        if (auto *menu = qobject_cast<QMenu *>(action->parent()))
            watch(menu);
    }
}

bool _MacMenuRoleGuard::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::ActionAdded) {
        if (auto *w = qobject_cast<QWidget *>(obj))
            settle(w);
    }
    return false;
}

void set_field_text(QLineEdit *field, const QString &text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

void set_status_text(QLabel *label, const QString &text, const QString &full)
{
    label->setText(text);
    label->setToolTip(full.isEmpty() ? text : full);
}

QIcon tint_icon(const QIcon &icon, const QString &color, const QSize &size)
{
    if (icon.isNull())
        return icon;
    const QPixmap base = icon.pixmap(size, QIcon::Normal, QIcon::Off);
    if (base.isNull())
        return icon;
    QPixmap out(base.size());
    out.setDevicePixelRatio(base.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter painter(&out);
    if (!painter.isActive())
        return icon;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, base);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), out.deviceIndependentSize()), QColor(color));
    painter.end();
    return QIcon(out);
}
