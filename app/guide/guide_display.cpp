/*
 * Shows guide data in two places: a now-playing card drawn over each channel row, and a side panel
 * listing one channel's programmes. A card travels as a CardData value in the row's ROLE_CARD
 * data; set_card stores it, take_card removes it, and CardRowDelegate draws it once CardRows has
 * switched the list to card height. The panel works the same way: GuidePanel::fill puts texts and
 * a running mark into item roles, and ProgrammeRowDelegate measures and paints from them. Both
 * delegates keep fonts until the list's font changes, and the programme delegate also keeps row
 * heights, which a new width, font or filling must discard. The free functions before them hold
 * the rules for times, offsets and channel contexts.
 */
#include "guide_display.h"

#include "app_constants.h"
#include "config_values.h"
#include "json_variant.h"
#include "playlist_policy.h"
#include "small_widgets.h"
#include "text_rules.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace guide {

namespace {

QDateTime local_time_of(double epoch_seconds)
{
    // The floor rounds down on both sides of the epoch: 1.9999 s gives 1999 ms, and -0.0005 s
    // gives -1 ms, where a plain cast would give 0.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(epoch_seconds * 1000.0)));
}

// The programme list, able to ask for one layout later rather than now: the
// rows of a hidden panel would otherwise be measured at a width the shown
// panel never has.
class ProgrammeListWidget : public QListWidget
{
public:
    // scheduleDelayedItemsLayout() is protected in Qt, hence this subclass.
    // GuidePanel::relayout_items casts its list to this type, so the panel's list must be created
    // as one.
    void schedule_layout() { scheduleDelayedItemsLayout(); }
};

// Lays `text` out in lines `width` wide: broken at blanks, and inside a word
// only where the word alone is wider than a line (an address, a name without
// blanks), so that no line runs past the panel's edge to be cut off there.
// Returns the height of the lines.
int lay_out_wrapped(QTextLayout &layout, int width, Qt::LayoutDirection direction)
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    // This mode tries word boundaries first and breaks inside a word only when nothing else fits.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    qreal y = 0;
    layout.beginLayout();
    // createLine() returns an invalid line once all the text is placed, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A width of 0 or less can reach this point from a very narrow widget; it is raised to 1
        // pixel.
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    // Rounded up, so a fractional line height never costs the last line its bottom pixel row.
    return int(std::ceil(y));
}

// The text as a line layout takes it: a line feed breaks the line.
QString layout_text(QString text)
{
    // Pairs are replaced first; otherwise the carriage return of each "\r\n" would stay in the
    // text before the separator. QTextLayout breaks at the Unicode line separator, not at a line
    // feed.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// Measures with the same layout steps as draw_wrapped, so the height fits what is drawn as long as
// both get the same font, text and width.
int wrapped_height(const QFont &font, const QString &text, int width)
{
    QTextLayout layout(layout_text(text), font);
    return lay_out_wrapped(layout, width, Qt::LeftToRight);
}

// Only the left, top and width of `rect` count: the text is not clipped to its height, so the
// caller must have reserved wrapped_height() beforehand. The painter's current pen gives the
// colour.
void draw_wrapped(QPainter *painter, const QFont &font, const QString &text, const QRect &rect)
{
    QTextLayout layout(layout_text(text), font);
    lay_out_wrapped(layout, rect.width(), painter->layoutDirection());
    layout.draw(painter, rect.topLeft());
}

// The panel's title: a word-wrapping label that breaks a word wider than
// itself too, where QLabel would let it run past its edge and cut it there.
class WrappingLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // Makes the surrounding layout ask heightForWidth() for the width it is about to give, so the
    // header grows when a title wraps.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // The margins come off the width before wrapping and are added to the height afterwards,
        // which matches the contentsRect() that paintEvent draws into.
        const QMargins m = contentsMargins();
        return m.top() + m.bottom() + wrapped_height(font(), text(), width - m.left() - m.right());
    }
    QSize sizeHint() const override
    {
        // Only the width of QLabel's own hint is used; its height comes from QLabel's wrapping,
        // which differs for overlong words.
        const QSize line = QLabel::sizeHint();
        return QSize(line.width(), heightForWidth(line.width()));
    }
    // However long a word, the label may be as narrow as the header leaves it.
    QSize minimumSizeHint() const override
    {
        // One average character wide, but as high as the text needs at the current width, so the
        // layout cannot squeeze wrapped lines out of view.
        const QMargins m = contentsMargins();
        return QSize(
            m.left() + m.right() + fontMetrics().averageCharWidth(), heightForWidth(width()));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        // draw_wrapped sets no pen of its own, so the label's text colour has to be set here.
        painter.setPen(palette().color(foregroundRole()));
        draw_wrapped(&painter, font(), text(), contentsRect());
    }
};

} // namespace

// --- rules ---------------------------------------------------------------------------

std::pair<int, int> visible_row_range(int count, int top_row, int bottom_row,
    int viewport_height, int first_row_height, int buffer)
{
    // An empty list gives {0, -1}, a range over which a loop from first to last does nothing.
    if (count <= 0)
        return { 0, -1 };
    // A negative top row, as a view reports when no row lies at a point, counts as row 0.
    int first = std::max(0, top_row);
    int last = 0;
    if (bottom_row >= 0) {
        last = bottom_row;
    } else {
        // The rows end above the viewport's bottom: estimate from one row.
        const int row_h = first_row_height > 0 ? first_row_height : 24;
        // With a viewport of 600, rows of 30 and first = 0, last becomes 20; a buffer of 5 then
        // gives rows 0 to 25 if the list has that many. The division rounds down, and at least one
        // row is assumed.
        last = first + std::max(1, viewport_height / row_h);
    }
    // The buffer is added after the estimate and both ends are then cut to existing rows, so a
    // large buffer cannot leave the list.
    first = std::max(0, first - buffer);
    last = std::min(count - 1, last + buffer);
    return { first, last };
}

CardLook card_look(const ThemePalette &palette, const QString &theme_name)
{
    // Each text colour falls back on its own, so a palette that fills only some of them still
    // gives a complete look.
    CardLook look;
    look.text = palette.text.isEmpty() ? QStringLiteral("#1a1c1f") : palette.text;
    look.muted = palette.subtext.isEmpty() ? QStringLiteral("#5b6375") : palette.subtext;
    look.accent = palette.accent.isEmpty() ? QStringLiteral("#2b7cff") : palette.accent;
    look.bar = theme::progress_bar_colours(palette, theme_name);
    return look;
}

QPixmap fit_pixmap(const QPixmap &pixmap, const QSize &box)
{
    // A null result is the sign for "no picture"; GuidePanel::set_logo hides the logo on it.
    if (pixmap.isNull() || box.isEmpty())
        return QPixmap();
    // Small pictures are enlarged too. A 100x50 picture in a 28x28 box becomes 28x14, so the
    // result may be smaller than the box on one side and the caller has to centre it.
    return pixmap.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

long long offset_hours(const Json &record, const char *key)
{
    const Json *value = settings::find_value(record, key);
    if (!value)
        return 0;
    // A missing key and a value that is no whole number both give 0. completed_context treats the
    // second case differently and leaves the context without an offset.
    return sources::whole_number_of(*value).value_or(0);
}

QString card_clock(double epoch_seconds)
{
    return local_time_of(epoch_seconds).toString(QStringLiteral("HH:mm"));
}

QString listing_time_range(double start, double stop)
{
    // Only the start carries a date, so a programme from 23:30 to 00:15 shows the start's day
    // alone.
    return local_time_of(start).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        + QStringLiteral("  -  ") + local_time_of(stop).toString(QStringLiteral("HH:mm:ss"));
}

bool is_context(const Json &ctx)
{
    // An empty object counts as no context, just as null does.
    return ctx.is_object() && !ctx.empty();
}

namespace {

// A value that was given: not invalid, not null, not an empty text.
bool is_given(const QVariant &v)
{
    // Only null, invalid and empty-text values are refused: a number 0 or the text "0" still
    // counts as given.
    return v.isValid() && !v.isNull()
        && !(v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

} // namespace

Json live_channel_context(
    const QVariantMap &xt_meta, const std::optional<Json> &account, const QString &name)
{
    // Null is returned for anything but a live channel, and further down when the stream id or the
    // account is missing. Callers can test the result with is_context().
    if (xt_meta.value(QStringLiteral("kind")).toString() != QLatin1String("live"))
        return Json();
    const QVariantMap meta = xt_meta.value(QStringLiteral("meta")).toMap();
    const QVariant stream_id = meta.value(QStringLiteral("stream_id"));
    if (!is_given(stream_id) || !account || !is_context(*account))
        return Json();
    Json ctx = Json::object();
    ctx["stream_id"] = settings::from_variant(stream_id);
    ctx["account"] = *account;
    // An id that was not given leaves the key out altogether rather than storing null.
    if (const QVariant id = meta.value(QStringLiteral("epg_channel_id")); is_given(id))
        ctx["tvg_id"] = settings::from_variant(id);
    ctx["channel_name"] = name.toStdString();
    // The logo of the outer record wins; the one inside "meta" is used only when the outer one was
    // not given.
    QVariant logo = xt_meta.value(QStringLiteral("logo"));
    if (!is_given(logo))
        logo = meta.value(QStringLiteral("logo"));
    if (is_given(logo))
        ctx["logo"] = settings::from_variant(logo);
    return ctx;
}

Json playlist_channel_context(const QVariant &tvg_id, const QString &name, const QVariant &logo)
{
    // All five keys are written whatever was passed in, unlike in live_channel_context. The object
    // is therefore never empty and always passes is_context().
    Json ctx = Json::object();
    ctx["stream_id"] = nullptr;
    ctx["account"] = nullptr;
    ctx["tvg_id"] = settings::from_variant(tvg_id);
    ctx["channel_name"] = name.toStdString();
    ctx["logo"] = settings::from_variant(logo);
    return ctx;
}

Json completed_context(Json ctx, const std::optional<Json> &loaded_account, long long open_offset)
{
    if (!is_context(ctx))
        return ctx;
    // An "offset" already present is kept whatever its value, so completing a context twice does
    // not change it.
    if (!ctx.contains("offset")) {
        const Json *own = settings::find_value(ctx, "account");
        const bool has_own = own && settings::truth(*own);
        if (has_own && !own->is_object())
            return ctx; // an account that is no record: leave it as it is
        // The context's own account comes first, then a loaded account that is a non-empty object;
        // with neither, the open playlist's offset is used below.
        const Json *account = has_own ? own
            : loaded_account && loaded_account->is_object() && !loaded_account->empty()
            ? &*loaded_account
            : nullptr;
        if (account) {
            const Json *value = settings::find_value(*account, "epg_offset");
            // An account without an offset means 0 here; it does not fall back to `open_offset`.
            // The two early returns in this block also skip the tvg_name step further down.
            long long offset = 0;
            if (value && settings::truth(*value)) {
                const std::optional<long long> whole = sources::whole_number_of(*value);
                if (!whole)
                    return ctx; // an offset that is no whole number
                offset = *whole;
            }
            ctx["offset"] = offset;
        } else {
            // A playlist channel: the open playlist's offset, as its card uses.
            ctx["offset"] = open_offset;
        }
    }
    const QString tvg_name = settings::get_text(ctx, "tvg_name");
    const QString channel_name = settings::get_text(ctx, "channel_name");
    // The channel name stands in only for an empty tvg_name; a name that was given is never
    // overwritten.
    if (tvg_name.isEmpty() && !channel_name.isEmpty())
        ctx["tvg_name"] = channel_name.toStdString();
    return ctx;
}

ListingTexts listing_texts(
    double start, double stop, const QString &title, const QString &desc, long long offset)
{
    // The offset is subtracted for display: with 2 hours, shift is 7200 s, and a programme the
    // guide puts at 20:00 is shown at 18:00. Zero or negative offsets work the same way, a
    // negative one moving the times later.
    const double shift = double(offset) * 3600.0;
    ListingTexts t;
    t.time = listing_time_range(start - shift, stop - shift);
    t.title = textrules::strip(title);
    t.desc = textrules::strip(desc);
    // Both texts are stripped before this test, so a title of blanks counts as empty. The
    // description is tried first, and the placeholder only when that is empty too.
    if (t.title.isEmpty() && !t.desc.isEmpty())
        t.title = t.desc;
    if (t.title.isEmpty())
        t.title = QCoreApplication::translate("MainWindow", "(No title)");
    return t;
}

QString listing_status(qsizetype count)
{
    if (count == 1)
        return QCoreApplication::translate("MainWindow", "1 programme (cached)");
    // The number goes in after translation, so a translated text may put {n} anywhere in the
    // sentence. A count of 0 takes this branch as well.
    return QCoreApplication::translate("MainWindow", "{n} programmes (cached)")
        .replace(QStringLiteral("{n}"), QString::number(count));
}

// --- the now-playing card ------------------------------------------------------------

bool CardData::operator==(const CardData &other) const
{
    // Logos are compared by cache key, not by pixels: copies of one pixmap are equal, while the
    // same picture scaled or loaded again counts as a change. To avoid needless repaints, hand
    // over the same pixmap again.
    return name == other.name && title == other.title && start == other.start
        && end == other.end && percent == other.percent
        && logo.cacheKey() == other.logo.cacheKey() && look == other.look;
}

std::optional<CardData> card_of(const QListWidgetItem *row)
{
    if (!row)
        return std::nullopt;
    const QVariant value = row->data(ROLE_CARD);
    // The exact type is tested first because value<CardData>() on an empty or foreign variant
    // would return a default card instead of nothing.
    if (value.metaType() != QMetaType::fromType<CardData>())
        return std::nullopt;
    return value.value<CardData>();
}

void set_card(QListWidgetItem *row, const CardData &card)
{
    // The item compares the values and tells the list only of a change.
    if (row)
        row->setData(ROLE_CARD, QVariant::fromValue(card));
}

bool take_card(QListWidgetItem *row)
{
    // True is returned only when something was stored, so a caller can tell whether the row
    // changed.
    if (!row || !row->data(ROLE_CARD).isValid())
        return false;
    // An invalid variant fails the type test in CardRowDelegate::paint, so the row is drawn as a
    // plain row again.
    row->setData(ROLE_CARD, QVariant());
    return true;
}

CardRowDelegate::CardRowDelegate(QListWidget *list)
    : EpgItemDelegate(list)
    , list_(list)
{ }

void CardRowDelegate::set_cards_shown(bool shown)
{
    // Only changes what sizeHint answers. The list keeps its old row sizes until it is laid out
    // again, which show_cards does right after this call.
    shown_ = shown;
}

const CardRowDelegate::Fonts &CardRowDelegate::fonts() const
{
    const QFont base = list_->font();
    // Asked for on each paint and measurement, so the fonts and their metrics are rebuilt only
    // when the list's font differs from the one they came from. The returned reference holds until
    // that happens.
    if (fonts_ && fonts_->base == base)
        return *fonts_;
    QFont name = base;
    // Pixel sizes are fixed; the family and other traits still follow the list's font.
    name.setPixelSize(14);
    name.setWeight(QFont::DemiBold);
    QFont title = base;
    title.setPixelSize(12);
    QFont time = base;
    time.setPixelSize(11);
    fonts_.emplace(Fonts { base, name, title, time, QFontMetrics(name), QFontMetrics(title),
        QFontMetrics(time) });
    return *fonts_;
}

int CardRowDelegate::card_height() const
{
    const Fonts &f = fonts();
    // These are the same parts paint_card stacks up: name, gap, padded title, gap, and the taller
    // of times and bar. Change both together, or the text no longer fits the row.
    const int column = f.name_metrics.height() + LINE_GAP + f.title_metrics.height()
        + 2 * TITLE_PAD + LINE_GAP + std::max(f.time_metrics.height(), BAR_H);
    return 2 * MARGIN + std::max(column, CARD_LOGO_H);
}

QSize CardRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!shown_)
        return EpgItemDelegate::sizeHint(option, index);
    // The height does not depend on the row, which the list's uniform item sizes rely on: Qt then
    // measures one row and uses its size for all.
    return QSize(std::max(1, option.rect.width() - ROW_INSET), row_height());
}

void CardRowDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant value = index.data(ROLE_CARD);
    // Decided for each row, so a row without a card is painted as a plain row even while the list
    // has card height.
    if (value.metaType() != QMetaType::fromType<CardData>()) {
        EpgItemDelegate::paint(painter, option, index);
        return;
    }
    // The row's background, selection and hover as the list's sheet draws
    // them; the card stands in for its text and icon.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // initStyleOption() has just filled in the row's text and icon, so they can be cleared only
    // after it. The flags go too, so that the style reserves no room for them.
    opt.text.clear();
    opt.icon = QIcon();
    opt.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    // The option's rectangle can be wider than the visible part of the list; the smaller width
    // keeps the end time and the bar's right edge in view.
    const int width = std::min(option.rect.width(), list_->viewport()->width() - ROW_INSET);
    paint_card(painter, QRect(option.rect.topLeft(), QSize(std::max(1, width), option.rect.height())),
        value.value<CardData>());
}

void CardRowDelegate::paint_card(QPainter *painter, const QRect &rect, const CardData &card) const
{
    const Fonts &f = fonts();
    const QRect inner = rect.adjusted(MARGIN, MARGIN, -MARGIN, -MARGIN);
    painter->save();

    // The logo box, centred on the card's height; the logo centred in it.
    const QRect box(inner.left(), inner.top() + (inner.height() - CARD_LOGO_H) / 2, CARD_LOGO_W,
        CARD_LOGO_H);
    if (!card.logo.isNull()) {
        // The logical size is used for centring: a 168 pixel wide pixmap with a device ratio of 2
        // takes up 84. The logo is not scaled here, so it must already fit the logo box.
        const QSize shown = card.logo.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(box.left() + (box.width() - shown.width()) / 2,
                                box.top() + (box.height() - shown.height()) / 2, shown.width(),
                                shown.height()),
            card.logo);
    }

    // The text column, centred on the card's height.
    const int x = box.right() + 1 + LOGO_GAP;
    // QRect::right() is left + width - 1, hence the + 1: with left 6 and width 100 it returns 105,
    // the edge is 106, and a column starting at x = 56 is 50 wide.
    const int w = std::max(1, inner.right() + 1 - x);
    const int name_h = f.name_metrics.height();
    const int title_h = f.title_metrics.height() + 2 * TITLE_PAD;
    const int time_h = std::max(f.time_metrics.height(), BAR_H);
    const int column_h = name_h + LINE_GAP + title_h + LINE_GAP + time_h;
    // When the column is taller than the row, the 0 keeps it at the top edge instead of letting
    // the name start above the card.
    int y = inner.top() + std::max(0, (inner.height() - column_h) / 2);
    // Draws one text on one line, cut with an ellipsis at the right where it is wider than `area`.
    const auto line = [&](const QFont &font, const QFontMetrics &metrics, const QString &colour,
                          const QRect &area, const QString &text) {
        painter->setFont(font);
        painter->setPen(QColor::fromString(colour));
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(row_text(text), Qt::ElideRight, area.width()));
    };
    line(f.name, f.name_metrics, card.look.text, QRect(x, y, w, name_h), card.name);
    y += name_h + LINE_GAP;
    line(f.title, f.title_metrics, card.look.accent,
        QRect(x, y + TITLE_PAD, w, f.title_metrics.height()), card.title);
    y += title_h + LINE_GAP;

    // Start, bar, end.
    const int start_w = std::max(TIME_MIN_W, f.time_metrics.horizontalAdvance(card.start));
    // The minimum width under both times lets bars start and end at the same place in all rows
    // whose times are narrower than it.
    const int end_w = std::max(TIME_MIN_W, f.time_metrics.horizontalAdvance(card.end));
    const int bar_w = std::max(1, w - start_w - end_w - 2 * TIME_GAP);
    const QRect bar(x + start_w + TIME_GAP, y + (time_h - BAR_H) / 2, bar_w, BAR_H);
    line(f.time, f.time_metrics, card.look.muted, QRect(x, y, start_w, time_h), card.start);
    line(f.time, f.time_metrics, card.look.muted,
        QRect(bar.right() + 1 + TIME_GAP, y, end_w, time_h), card.end);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // A radius above half the bar's height would distort its round ends.
    const qreal radius = std::min<qreal>(theme::PROGRESS_RADIUS_PX, BAR_H / 2.0);
    painter->setPen(QPen(QColor::fromString(card.look.bar.border), 1));
    painter->setBrush(QColor::fromString(card.look.bar.track));
    // A one pixel pen is centred on the path; moved in by half a pixel, it covers whole pixels and
    // stays inside the bar.
    painter->drawRoundedRect(QRectF(bar).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    const int percent = std::clamp(card.percent, 0, 100);
    if (percent > 0) {
        QRectF chunk = QRectF(bar).adjusted(1, 1, -1, -1);
        // For a bar 102 wide, the chunk area inside the border is 100, so 45 percent fills 45. At
        // 0 percent no chunk is drawn, since even a very narrow one would show as a dot.
        chunk.setWidth(chunk.width() * percent / 100.0);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor::fromString(card.look.bar.chunk));
        painter->drawRoundedRect(chunk, radius - 1, radius - 1);
    }
    painter->restore();
}

void CardListWidget::dataChanged(
    const QModelIndex &top_left, const QModelIndex &bottom_right, const QList<int> &roles)
{
    if (uniformItemSizes()) {
        // QListView answers a data change by laying out its rows again. With uniform sizes a new
        // card cannot alter a height, so its step is skipped by calling the base class directly.
        QAbstractItemView::dataChanged(top_left, bottom_right, roles); // repaint only
        return;
    }
    QListWidget::dataChanged(top_left, bottom_right, roles);
}

CardRows::CardRows(QListWidget *list, QObject *parent)
    : QObject(parent)
    , list_(list)
{
    scroll_timer = new QTimer(this);
    // A single-shot timer that is started again while running begins its interval anew, so a burst
    // of scroll steps can end in one timeout. Neither timer is started here.
    scroll_timer->setSingleShot(true);
    scroll_timer->setInterval(EPG_SCROLL_DEBOUNCE_MS);
    minute_timer = new QTimer(this);
    minute_timer->setInterval(VISIBLE_EPG_REFRESH_MS);
    // Fetched before it is replaced, because setItemDelegate() neither deletes the old delegate
    // nor takes ownership of the new one.
    QAbstractItemDelegate *before = list->itemDelegate();
    delegate = new CardRowDelegate(list);
    list->setItemDelegate(delegate);
    // Only a delegate the list owns is removed; one belonging to another parent may still be in
    // use there.
    if (before && before->parent() == list)
        before->deleteLater();
    // A cleared list holds no card: its next rows are sized as plain rows.
    connect(list->model(), &QAbstractItemModel::modelReset, this, [this] {
        // QListWidget::clear() resets the model and so ends up here. With the flag off again, the
        // next show_cards() call does its full work instead of returning at once.
        delegate->set_cards_shown(false);
        list_->setUniformItemSizes(false);
    });
}

void CardRows::show_cards()
{
    // Makes repeated calls cheap: only the first one after a reset lays the list out.
    if (delegate->cards_shown())
        return;
    // The row near the top left corner is remembered before the heights change, since the same
    // scroll position shows another row afterwards. It is null when no row lies there, and then
    // nothing is scrolled.
    QListWidgetItem *top = list_->itemAt(QPoint(4, 4));
    // Must come before the layout below, which asks the delegate for the row size.
    delegate->set_cards_shown(true);
    list_->setUniformItemSizes(true);
    // One pass, cheap now that every row has one height: laid out in
    // batches, the list would shrink its range to the first batch and lose
    // the place the user scrolled to.
    const QListView::LayoutMode mode = list_->layoutMode();
    list_->setLayoutMode(QListView::SinglePass);
    list_->doItemsLayout();
    list_->setLayoutMode(mode);
    if (top)
        list_->scrollToItem(top, QAbstractItemView::PositionAtTop);
}

// --- the guide panel -----------------------------------------------------------------

GuidePanel::GuidePanel(QWidget *container)
    : QWidget(container)
{
    // The name is what the "#epgPanel" selector in apply_theme matches; renaming one without the
    // other loses the panel's background and border.
    setObjectName(QStringLiteral("epgPanel"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    setVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    epgLogo = new QLabel;
    epgLogo->setFixedSize(28, 28);
    epgLogo->setScaledContents(false);
    epgLogo->setAlignment(Qt::AlignCenter);
    epgLogo->setVisible(false);
    header->addWidget(epgLogo, 0, Qt::AlignTop);
    epgTitle = new WrappingLabel(QCoreApplication::translate("MainWindow", "TV Guide"));
    epgTitle->setTextFormat(Qt::PlainText); // drawn as plain text, whatever a name holds
    epgTitle->setWordWrap(true);
    epgTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    epgTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    epgTitle->setMinimumWidth(0);
    header->addWidget(epgTitle, 1, Qt::AlignTop);
    // apply_theme finds this button by its text "X", so a different label would leave it unstyled.
    epgCloseButton = new QPushButton(QStringLiteral("X"));
    epgCloseButton->setFixedSize(26, 26);
    header->addWidget(epgCloseButton, 0, Qt::AlignTop);
    layout->addLayout(header);

    epgStatus = new QLabel(QString());
    epgStatus->setWordWrap(true);
    layout->addWidget(epgStatus);

    // Must be this type, as relayout_items casts to it.
    epgList = new ProgrammeListWidget;
    epgList->setWordWrap(true);
    // Rows wrap their texts to the viewport's width, so there is nothing to scroll to sideways.
    epgList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    epgList->setTextElideMode(Qt::ElideNone);
    rows = new ProgrammeRowDelegate(epgList);
    // The list does not take ownership here; the delegate lives as long as the list because the
    // list was passed to it as its parent.
    epgList->setItemDelegate(rows);
    layout->addWidget(epgList);
}

int GuidePanel::fill(const ProgrammeList &programmes, double shifted_now, long long offset)
{
    epgList->clear();
    // Heights are kept by row number, so those of the previous programmes would otherwise be
    // applied to the new ones.
    rows->forget_heights();
    rows->set_viewport_width(epgList->viewport()->width());
    // Stays -1 when no programme is running, and that is also what the caller gets back.
    int running_row = -1;
    for (qsizetype i = 0; i < programmes.size(); ++i) {
        const ProgrammeEntry &p = programmes.entry(i);
        const ListingTexts t
            = listing_texts(p.start, p.stop, programmes.title(i), programmes.desc(i), offset);
        // Compares guide times that are not shifted, so `shifted_now` must be the present time
        // plus offset * 3600 to agree with the times shown. Both ends count: at exactly 11:00,
        // programmes ending and starting then are both marked, and the later row is returned.
        const bool running = p.start <= shifted_now && shifted_now <= p.stop;
        // Filled before it joins the list, so the list hears of it once.
        auto *item = new QListWidgetItem;
        item->setData(ROLE_LISTING_TIME, t.time);
        item->setData(ROLE_LISTING_TITLE, t.title);
        if (!t.desc.isEmpty())
            item->setData(ROLE_LISTING_DESC, t.desc);
        // For assistive tools: the row has no display text of its own.
        item->setData(Qt::AccessibleTextRole,
            t.desc.isEmpty() ? t.time + QLatin1Char('\n') + t.title
                             : t.time + QLatin1Char('\n') + t.title + QLatin1Char('\n') + t.desc);
        if (running) {
            item->setData(ROLE_LISTING_RUNNING, true);
            // The item has not been added yet, so the present count is the row it is about to get.
            running_row = int(epgList->count());
        }
        epgList->addItem(item);
    }
    // A hidden list is scrolled once it is shown and has its real width.
    if (running_row >= 0 && epgList->isVisible())
        epgList->scrollToItem(epgList->item(running_row), QAbstractItemView::PositionAtTop);
    return running_row;
}

bool GuidePanel::is_running(int row) const
{
    const QListWidgetItem *item = epgList->item(row);
    // item() returns null for a row outside the list, which gives false; a row without the mark
    // also reads as false.
    return item && item->data(ROLE_LISTING_RUNNING).toBool();
}

void GuidePanel::apply_theme(const GuideThemeColors &c)
{
    setStyleSheet(QStringLiteral("#epgPanel { background: %1; border: 1px solid %2; "
                                 "border-radius: 8px; }")
                      .arg(c.panel_bg, c.panel_border));
    epgTitle->setStyleSheet(QStringLiteral("color: %1; font-weight: 700; padding: 4px 8px; "
                                           "border-radius: 8px; background: %2; "
                                           "border: 1px solid %3;")
                                .arg(c.title_text, c.title_bg, c.title_border));
    epgStatus->setStyleSheet(QStringLiteral("color: %1;").arg(c.status_text));
    if (epgLogo)
        epgLogo->setStyleSheet(QStringLiteral("border: 1px solid %1; border-radius: 8px; "
                                              "background: %2;")
                                   .arg(c.logo_border, c.logo_bg));
    // Goes over all buttons below the panel, so those with another text keep their own look.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        if (button->text() != QLatin1String("X"))
            continue;
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; "
                                             "border: none; border-radius: 4px; "
                                             "padding: 4px 6px; }\n"
                                             "QPushButton:hover { background: %3; }")
                                  .arg(c.close_bg, c.close_text, c.close_hover));
        button->update();
    }
    restyle_items(c);
    update();
    epgTitle->update();
    epgStatus->update();
    if (epgLogo)
        epgLogo->update();
}

void GuidePanel::restyle_items(const GuideThemeColors &c)
{
    if (!epgList)
        return;
    // The rows' own colours are the delegate's; the sheet gives the list and
    // the item background under them, the selection included.
    rows->set_colors(c);
    const QString css
        = QStringLiteral(
            "QListWidget { background-color: %1; color: %2; border: 1px solid %3; "
            "border-radius: 8px; }\n"
            "QListWidget::item { padding: 6px; border: 1px solid transparent; }\n"
            "QListWidget::item:selected { background: %4; color: %2; border-radius: 8px; "
            "border: 1px solid %5; }\n")
              .arg(c.list_bg, c.text, c.list_border, c.selected_bg, c.selected_border);
    // Setting a style sheet makes Qt polish and lay out the list again, so an identical one is
    // skipped; the repaint below still brings out new row colours.
    if (css != list_style_) {
        list_style_ = css;
        epgList->setStyleSheet(css);
    }
    epgList->update();
    epgList->viewport()->update();
}

void GuidePanel::relayout_items()
{
    if (!epgList)
        return;
    // Sets the width before the layout is asked for, so rows are measured at the new one. Cached
    // heights are dropped only if the width really changed.
    rows->set_viewport_width(epgList->viewport()->width());
    static_cast<ProgrammeListWidget *>(epgList)->schedule_layout();
}

QRect GuidePanel::placement(const QRect &container)
{
    // A container of 1600x900 gives 28 percent, 448, as width and 870 as height, unless the
    // minimums are larger. A small container can therefore be exceeded.
    const int width = std::max(MIN_WIDTH, int(0.28 * container.width()));
    const int height = std::max(MIN_HEIGHT, container.height() - 30);
    return QRect(container.right() - width - MARGIN, container.top() + MARGIN, width, height);
}

void GuidePanel::place_in(const QRect &container, std::optional<int> bottom)
{
    QRect place = placement(container);
    // The controls under it stay free, however little room that leaves.
    if (bottom && place.top() + place.height() > *bottom)
        place.setHeight(std::max(0, *bottom - place.top()));
    setGeometry(place);
    const int width = place.width();
    if (epgTitle) {
        // The 20 are the layout's left and right margins of 10, and each 8 below is the header's
        // spacing. A panel 448 wide leaves 428; with logo (28 + 8) and close button (26 + 8) the
        // title may take 358.
        const int inner = std::max(160, width - 20);
        int reserved = 0;
        if (epgLogo && epgLogo->isVisible())
            reserved += epgLogo->width() + 8;
        if (epgCloseButton)
            reserved += epgCloseButton->width() + 8;
        epgTitle->setMaximumWidth(std::max(140, inner - reserved));
    }
    if (isVisible())
        raise();
}

void GuidePanel::set_logo(const QPixmap &pixmap)
{
    const QPixmap scaled = fit_pixmap(pixmap, epgLogo->size());
    // An unusable picture also clears the old one, so the previous channel's logo does not stay
    // beside a new title.
    if (scaled.isNull()) {
        epgLogo->setPixmap(QPixmap());
        epgLogo->setVisible(false);
        return;
    }
    epgLogo->setPixmap(scaled);
    epgLogo->setVisible(true);
}

// Goes by the marks fill() left, not by the clock, and stops at the first one. This serves the
// case fill() skips, a list that was hidden while it was filled.
void GuidePanel::scroll_to_current()
{
    for (int i = 0; i < epgList->count(); ++i) {
        if (is_running(i)) {
            epgList->scrollToItem(epgList->item(i), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

// --- the programme rows --------------------------------------------------------------

ProgrammeRowDelegate::ProgrammeRowDelegate(QListWidget *list)
    : EpgItemDelegate(list)
    , list_(list)
{ }

void ProgrammeRowDelegate::set_viewport_width(int viewport_width) const
{
    // A viewport of 416 gives rows of 400 and a text width of 388; one of 100 gives 160 and 148,
    // because the row width has a lower limit.
    const int item_w = std::max(160, viewport_width - 16);
    const int text_w = std::max(80, std::max(120, item_w - 12));
    // Called for each size hint, so an unchanged width must return here; otherwise the heights
    // would be thrown away every time.
    if (item_w == item_w_ && text_w == text_w_)
        return;
    item_w_ = item_w;
    text_w_ = text_w;
    heights_.clear();
}

QString ProgrammeRowDelegate::text_colour(const QModelIndex &index) const
{
    // The role is set only on running programmes; elsewhere it is missing and reads as false.
    return index.data(ROLE_LISTING_RUNNING).toBool() ? colors_.current_text : colors_.text;
}

QString ProgrammeRowDelegate::desc_colour(const QModelIndex &index) const
{
    return index.data(ROLE_LISTING_RUNNING).toBool() ? colors_.current_subtext
                                                     : colors_.subtext;
}

const ProgrammeRowDelegate::Fonts &ProgrammeRowDelegate::fonts() const
{
    const QFont base = list_->font();
    if (fonts_ && fonts_->base == base)
        return *fonts_;
    QFont time = base;
    time.setWeight(QFont::DemiBold);
    QFont title = base;
    title.setPixelSize(13);
    QFont desc = base;
    desc.setPixelSize(12);
    fonts_.emplace(Fonts { base, time, title, desc });
    // The kept heights were measured with the old fonts. Since this can empty the list of heights,
    // fonts() must not be called while a reference into it is held.
    heights_.clear();
    return *fonts_;
}

int ProgrammeRowDelegate::line_height(const QFont &font, const QString &text) const
{
    // paint uses the same text width; if the two differed, lines would wrap differently from how
    // the row was measured.
    return wrapped_height(font, text, std::max(1, text_w_ - 2 * PAD_X));
}

int ProgrammeRowDelegate::row_height(const QModelIndex &index) const
{
    const int row = index.row();
    if (row < 0)
        return 0;
    const Fonts &f = fonts(); // first: a new font forgets the heights
    // Grown to the whole list at once rather than row by row; 0 marks a height not measured yet.
    if (size_t(row) >= heights_.size())
        heights_.resize(std::max(size_t(list_->count()), size_t(row) + 1), 0);
    // The reference stays valid through the measuring below, because line_height() neither resizes
    // nor clears the heights.
    int &height = heights_[size_t(row)];
    if (height > 0)
        return height;
    // Follows the order in which paint draws: time, title and, if there is one, the description,
    // each with its padding above and below. A change to the spacing there has to be made here
    // too.
    height = 2 * ROW_MARGIN
        + line_height(f.time, row_text(index.data(ROLE_LISTING_TIME).toString())) + 2 * PAD_Y
        + LINE_SPACING + line_height(f.title, row_text(index.data(ROLE_LISTING_TITLE).toString()))
        + 2 * PAD_Y;
    const QString desc = row_text(index.data(ROLE_LISTING_DESC).toString());
    if (!desc.isEmpty())
        height += LINE_SPACING + line_height(f.desc, desc) + 2 * DESC_PAD_Y;
    height += ITEM_EXTRA;
    return height;
}

QSize ProgrammeRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // A panel shown since its last relayout already has its real width.
    set_viewport_width(list_->viewport()->width());
    // item_w_ has just been brought up to date by the call above, which may also have dropped
    // outdated heights.
    return QSize(item_w_, row_height(index));
}

void ProgrammeRowDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The item itself holds no text: this draws its background, selection
    // and focus as the list's sheet says.
    EpgItemDelegate::paint(painter, option, index);

    const bool running = index.data(ROLE_LISTING_RUNNING).toBool();
    // Takes the measured row width rather than the option's, so that the running box matches the
    // width the texts were wrapped for.
    const QRect row(option.rect.left(), option.rect.top(), item_w_, option.rect.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The box is drawn after the item's own background and before the texts, so it covers the
    // selection but not the words.
    if (running) {
        painter->setPen(QPen(QColor::fromString(colors_.current_border), 1));
        painter->setBrush(QColor::fromString(colors_.current_bg));
        painter->drawRoundedRect(QRectF(row).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
    const Fonts &f = fonts();
    const int x = row.left() + ROW_MARGIN + PAD_X;
    const int width = std::max(1, text_w_ - 2 * PAD_X);
    int y = row.top() + ROW_MARGIN;
    // Draws one wrapped text and moves y below it by its height, both paddings and the line
    // spacing, so the calls must come in display order.
    const auto draw_line
        = [&](const QFont &font, const QString &colour, const QString &text, int pad_y) {
              const int h = line_height(font, text);
              painter->setPen(QColor::fromString(colour));
              draw_wrapped(painter, font, text, QRect(x, y + pad_y, width, h));
              y += h + 2 * pad_y + LINE_SPACING;
          };
    draw_line(
        f.time, text_colour(index), row_text(index.data(ROLE_LISTING_TIME).toString()), PAD_Y);
    draw_line(
        f.title, text_colour(index), row_text(index.data(ROLE_LISTING_TITLE).toString()), PAD_Y);
    const QString desc = row_text(index.data(ROLE_LISTING_DESC).toString());
    // Without a description nothing is drawn and row_height() has reserved no room for one.
    if (!desc.isEmpty())
        draw_line(f.desc, desc_colour(index), desc, DESC_PAD_Y);
    painter->restore();
}

} // namespace guide
