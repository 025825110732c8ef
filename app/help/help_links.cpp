/*
 * Rewrites and opens page addresses, and keeps a small "?" label beside a group box's title.
 * open_site_page goes through open_url, which asks the installed opener or else the desktop, and
 * falls back to the clipboard when that reports false. The opener is one process-wide value. A
 * HelpDot puts a _Follow on its group box; the events it sees call place(), which asks the style
 * for the title's rectangle and leaves the arithmetic to help_dot_position.
 */
#include "help_links.h"

#include "debug.h"
#include "prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QUrl>

namespace help {

namespace {

// A function-local static, so it exists from the first call on; it starts empty, which open_url
// reads as "use the desktop".
UrlOpener &opener()
{
    static UrlOpener instance;
    return instance;
}

} // namespace

QString site_link(const QString &url, bool store_build, const QString &store_query)
{
    if (!store_build)
        return url;
    // The query has to come before the fragment, or it would count as part of it: with store_query
    // "q=1", "page?x=1#top" becomes "page?x=1&q=1#top".
    const qsizetype hash = url.indexOf(QLatin1Char('#'));
    const QString base = hash < 0 ? url : url.left(hash);
    const QString rest = hash < 0 ? QString() : url.mid(hash); // "#" and the fragment
    const QChar separator = base.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return base + separator + store_query + rest;
}

bool open_url(const QUrl &url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

void set_url_opener(UrlOpener o)
{
    opener() = std::move(o);
}

void open_site_page(QWidget *parent, const QString &address, const QString &title,
    const QString &text, const QString &tag)
{
    if (open_url(QUrl(address)))
        return;
    try {
        QClipboard *clipboard = QApplication::clipboard();
        // Thrown only to share the logging below with other failures; the user then sees no box.
        if (!clipboard)
            throw std::runtime_error("no clipboard");
        clipboard->setText(address);
        Prompts::current().information(parent, title, text + QStringLiteral("\n\n") + address);
    } catch (const std::exception &e) {
        platform::debug_print(
            tag + QStringLiteral(" could not open or copy: ") + QString::fromUtf8(e.what()));
    }
}

// --- help dots ----------------------------------------------------------------

QPoint help_dot_position(
    const std::optional<QRect> &title_rect, int title_advance, int font_height, const QSize &dot)
{
    int x = 0;
    int y = 0;
    if (title_rect && title_rect->width() > 0) {
        // QRect::right() is left + width - 1: a title at x 9, 50 wide, ends at 58 and puts the dot
        // at 64.
        x = title_rect->right() + HELP_DOT_GAP;
        y = title_rect->center().y() - dot.height() / 2;
    } else {
        x = HELP_DOT_FALLBACK_LEFT + title_advance + HELP_DOT_GAP;
        // A font lower than the dot would give a negative offset, hence the floor at 0.
        y = std::max(0, (font_height - dot.height()) / 2);
    }
    return QPoint(x, std::max(0, y));
}

HelpDot::HelpDot(QGroupBox *group, const QString &link, const QString &tooltip)
    : QLabel(group)
    , group_(group)
{
    setTextFormat(Qt::RichText);
    setText(QStringLiteral("<a href=\"") + link
        + QStringLiteral("\" style=\"color:#8a8a8a; text-decoration:none;\">?</a>"));
    setOpenExternalLinks(true);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    setToolTip(tooltip);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    setFixedSize(HELP_DOT_SIZE, HELP_DOT_SIZE);
    setStyleSheet(QStringLiteral("QLabel { border: 1px solid #8a8a8a; border-radius: 8px; "
                                 "font-weight: bold; font-size: 10px; }"));
    // Made a child of the dot, so the filter goes away with it.
    _tarkel_follower = new _Follow(this);
    group->installEventFilter(_tarkel_follower);
}

void HelpDot::place()
{
    std::optional<QRect> rect;
    if (QStyle *style = group_->style()) {
        QStyleOptionGroupBox option;
        option.initFrom(group_);
        // initFrom() copies only general widget state, so the title and the group box parts are
        // filled in by hand.
        option.text = group_->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = Qt::AlignLeft;
        option.lineWidth = 1;
        rect
            = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group_);
    }
    const QFontMetrics metrics = group_->fontMetrics();
    move(help_dot_position(
        rect, metrics.horizontalAdvance(group_->title()), metrics.height(), size()));
    raise();
}

_Follow::_Follow(HelpDot *dot)
    : QObject(dot)
    , dot_(dot)
{ }

bool _Follow::eventFilter(QObject *obj, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        dot_->place();
        break;
    default:
        break;
    }
    return QObject::eventFilter(obj, event);
}

} // namespace help
