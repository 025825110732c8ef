/*
 * Shows one day of a source's guide as two tables that scroll together, channels on the left and
 * programmes in time slots on the right. Choosing a source or a day leads to _load_epg_data, which
 * renders an index already in memory or polls the engine for one. Rendering fills _channels and
 * _programs, linked by row number, and present() then builds the visible rows at once and leaves
 * the others to a timer. Long walks run the event loop, so _render_generation and _current_key
 * tell an outdated rendering to stop. Closing hides the window and sets _closing, which
 * refresh_on_reopen takes back.
 */
#include "tv_guide_window.h"

#include "app_constants.h"
#include "config_names.h"
#include "config_stream_urls.h"
#include "config_values.h"
#include "failure_text.h"
#include "guide_engine.h"
#include "guide_window_fetch.h"
#include "icon_loader.h"
#include "platform/constants.h"
#include "platform/debug.h"
#include "platform/fsutil.h"
#include "playlist_fetch_thread.h"
#include "playlist_file.h"
#include "prompts.h"
#include "screen_fit.h"
#include "text_codec.h"
#include "text_rules.h"
#include "translations.h"
#include "xtream_api.h" // Json as a QVariant

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tvguide {

namespace {

// A text of more than `over` characters as its first `kept` ones and "…",
// as every cut text ends, the blank before the cut dropped.
QString cut_text(const QString &text, qsizetype over, qsizetype kept)
{
    // Lengths are code points, not UTF-16 units, so a character outside the basic plane counts
    // once. With over 10 and kept 9, a title of 11 characters becomes its first 9 and the
    // ellipsis, 10 in all.
    if (textrules::codepoint_count(text) <= over)
        return text;
    return textrules::rstrip(textrules::cut_codepoints(text, kept)) + QChar(0x2026);
}

// The source selector reads the saved sources again as it opens: one added
// while the window was open is there to choose. A name wider than the
// selector may grow ends in "…" (the whole name is in the tooltip and the
// list), not cut off mid-letter.
class SourceCombo : public QComboBox
{
public:
    std::function<void()> before_popup;
    void showPopup() override
    {
        // Must run before the base class opens the list, which would otherwise show the entries as
        // they were. The callback may refill this very combo box.
        if (before_popup)
            before_popup();
        QComboBox::showPopup();
    }

protected:
    // Draws the frame and the label in two steps, so that the text can be shortened to the edit
    // field's width in between. Only the copy in the style option is cut; the item keeps its whole
    // name.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        painter.drawComplexControl(QStyle::CC_ComboBox, opt);
        const QRect field = style()->subControlRect(
            QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        opt.currentText = fontMetrics().elidedText(opt.currentText, Qt::ElideRight, field.width());
        painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
    }
};

// Longest run of characters without a break opportunity in the details line:
// a longer one (an address, a word of a guide's filler) gets a zero-width
// space, so the line wraps inside the window instead of widening it.
constexpr int UNBROKEN_RUN_MAX = 30;

// Counts the characters since the last blank or break and puts a zero-width space in front of the
// one that would exceed the limit. An unbroken address of 70 letters gets one after the 30th and
// one after the 60th. The result holds extra characters, so it is for display only, not for
// comparing or searching.
QString breakable(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / UNBROKEN_RUN_MAX);
    int run = 0;
    for (const QChar c : text) {
        if (c.isSpace() || c == QChar(0x200B)) {
            run = 0;
        } else {
            // Never inside a surrogate pair or before a combining mark.
            if (run >= UNBROKEN_RUN_MAX && !c.isLowSurrogate() && !c.isMark()) {
                // The break goes in before the current character, which then counts as the first
                // of the new run.
                out.append(QChar(0x200B));
                run = 0;
            }
            ++run;
        }
        out.append(c);
    }
    return out;
}

} // namespace

namespace {

// These prefixes make the source keys that the selector stores as item data and the engine takes.
// They keep a playlist and an account of the same name apart.
const QString PLAYLIST_PREFIX = QStringLiteral("playlist::");
const QString XTREAM_PREFIX = QStringLiteral("xtream::");
// Walks over channels and index keys let the interface breathe this often.
constexpr int EVENTS_EVERY = 50;

// Gives the time in the computer's local time zone. Fractions of a second are rounded down, also
// for times before 1970, where a plain cast would round up.
QString hhmm(double epoch)
{
    return QDateTime::fromSecsSinceEpoch(qint64(std::floor(epoch)))
        .toString(QStringLiteral("HH:mm"));
}

// "playlist"/"xtream" and the name of a key; empty kind for neither prefix.
std::pair<QString, QString> split_key(const QString &key)
{
    if (key.startsWith(PLAYLIST_PREFIX))
        return { QStringLiteral("playlist"), key.mid(PLAYLIST_PREFIX.size()) };
    if (key.startsWith(XTREAM_PREFIX))
        return { QStringLiteral("xtream"), key.mid(XTREAM_PREFIX.size()) };
    return {};
}

// Starts the background guide download of a source key; throws what the
// engine throws.
void trigger_guide_download(guide::GuideEngine &engine, const QString &key)
{
    // A key with neither prefix gives an empty kind and starts nothing.
    const auto [kind, name] = split_key(key);
    if (kind == QLatin1String("playlist"))
        engine._trigger_playlist_epg_background(name);
    else if (kind == QLatin1String("xtream"))
        engine._trigger_xtream_epg_background(name);
}

// Turns a JSON value of uncertain type into text, as servers may send the same field as a number
// or as a string. An id of 12, 12.0 or "12" gives "12" each time, so it can go into an address.
// Null gives an empty text, and a list or record its JSON form.
QString json_text(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_null())
        return QString();
    if (value.is_number_integer())
        return QString::number(value.get<long long>());
    if (value.is_number_float()) {
        // A whole number is written without ".0". The bound of 1e15 keeps the cast to an integer
        // in range and exact; larger values and fractions go to float_repr.
        const double d = value.get<double>();
        if (d == std::floor(d) && std::abs(d) < 1e15)
            return QString::number((long long)d);
        return textrules::float_repr(d);
    }
    if (value.is_boolean())
        return value.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    return QString::fromStdString(value.dump());
}

// The channels of a playlist file (none once cancelled); throws the reason
// it cannot be read.
ChannelList read_playlist_file(const QString &path, const std::atomic<bool> &cancelled)
{
    // The reader asks whether to go on, the opposite of the flag, hence the negation.
    std::optional<std::string> text = sources::read_playlist_text(
        path, M3U_PLAYLIST_MAX_BYTES, [&cancelled] { return !cancelled.load(); });
    // No text means that the reading was given up, not that it failed; a failure arrives as an
    // exception.
    if (!text)
        return {};
    return parse_playlist_capped(std::move(*text));
}

// Null, an empty text, zero, false and an empty list or record count as no id, because no stream
// address can be made from them. The text "0" is not empty and does count as an id.
bool stream_id_missing(const Json &v)
{
    if (v.is_null())
        return true;
    if (v.is_string())
        return v.get<std::string>().empty();
    if (v.is_number())
        return v.get<double>() == 0;
    if (v.is_boolean())
        return !v.get<bool>();
    return v.empty();
}

} // namespace

// Needed wherever guide or playlist text goes into a tooltip, the details line or a prompt, since
// these are shown as rich text. Unescaped, a title such as "A < B" could be read as the start of a
// tag.
QString escape_guide_text(const QString &text)
{
    return text.toHtmlEscaped();
}

// Collects what overlaps the day, not just what starts in it. A programme from 23:30 to 00:30
// belongs to both days, while one that ends exactly at midnight is left out of the next. The times
// stay uncut, so tooltips show the real ones; _build_row limits them to the day.
QList<guide::GuideProgramme> programmes_of_day(
    const guide::ProgrammeList &list, double day_start, double day_end)
{
    QList<guide::GuideProgramme> out;
    list.for_each([&](qsizetype, double start, double stop, const guide::ProgrammeTexts &t) {
        if (stop > day_start && start < day_end) {
            guide::GuideProgramme p;
            p.start = start;
            p.stop = stop;
            p.title = textrules::from_utf8(t.title);
            if (t.has_desc)
                p.desc = textrules::from_utf8(t.desc);
            out.append(std::move(p));
        }
    });
    // The grid and the slot look-up rely on this order by start time. The sort is stable, so
    // programmes with the same start keep the order of the list.
    std::stable_sort(
        out.begin(), out.end(), [](const guide::GuideProgramme &a, const guide::GuideProgramme &b) {
            return a.start < b.start;
        });
    return out;
}

// Adds stream data to rows that already exist and never adds a row. A stream without a guide id or
// a stream id is passed over. When several streams share a guide id, the last one sets the
// playback target, and the last with a name sets the row's name. An exception on a malformed entry
// leaves the changes made so far in place.
void apply_live_streams(const Json &answer, const Json &account, const QString &live_extension,
    QList<GuideGridChannel> &rows, QHash<QString, GuidePlaybackTarget> &mapping)
{
    // An empty answer is no error: the rows keep the names and logos of the guide, without
    // targets.
    if (answer.is_null())
        return;
    if (!answer.is_array())
        throw std::runtime_error("the live stream list is not a list");
    const QString server = settings::get_text(account, "server");
    const QString user = settings::get_text(account, "username");
    const QString password = settings::get_text(account, "password");
    // The first row of each guide id: one look-up a stream, not a walk over the rows.
    QHash<QString, qsizetype> row_of;
    // Walks backwards because insert replaces an earlier value: of several rows with the same id,
    // the first row is written last and stays.
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        if (!rows[i].id.isEmpty())
            row_of.insert(guide::guide_key(rows[i].id), i);
    for (const Json &stream : answer) {
        if (!stream.is_object())
            throw std::runtime_error("a live stream is not a record");
        // Brought to the same form as the index keys; without guide_key, ids that differ only in
        // what it evens out would not meet.
        const QString guide_id
            = guide::guide_key(textrules::strip(json_text(stream.value("epg_channel_id", Json()))));
        if (guide_id.isEmpty())
            continue;
        const Json stream_id = stream.value("stream_id", Json());
        if (stream_id_missing(stream_id))
            continue;
        const QString name = json_text(stream.value("name", Json()));
        const QString icon = json_text(stream.value("stream_icon", Json()));
        QString ext = json_text(stream.value("container_extension", Json()));
        // The stream's own extension comes first, then the one from the settings, then "ts".
        // Stream 123 with none of the others given ends in "123.ts".
        if (ext.isEmpty())
            ext = live_extension.isEmpty() ? QStringLiteral("ts") : live_extension;
        GuidePlaybackTarget target;
        target.name = name;
        target.url = settings::xtream_stream_url(server, QStringLiteral("live"), user, password,
            json_text(stream_id) + QLatin1Char('.') + ext);
        target.logo = icon;
        target.stream_id = stream_id;
        mapping.insert(guide_id, target);
        if (const auto it = row_of.constFind(guide_id); it != row_of.constEnd()) {
            GuideGridChannel &row = rows[*it];
            // The stream's name replaces the guide's, but its icon only fills a gap, so a logo
            // from the guide stays.
            if (!name.isEmpty())
                row.name = name;
            if (row.logo.isEmpty() && !icon.isEmpty())
                row.logo = icon;
        }
    }
}

// ---- now marker -------------------------------------------------------------------------

NowMarkerOverlay::NowMarkerOverlay(QWidget *parent)
    : QWidget(parent)
{
    // The overlay covers the whole timeline viewport. If it took mouse events, clicks and hovering
    // would no longer reach the programme cells below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void NowMarkerOverlay::set_position(int x)
{
    _x_pos = x;
    update();
}

void NowMarkerOverlay::set_color(const QString &color)
{
    _color = QColor(color);
}

void NowMarkerOverlay::paintEvent(QPaintEvent *)
{
    // A negative position means no line. It is set on purpose for other days, and it also results
    // when the current time is scrolled out to the left.
    if (_x_pos < 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = height();
    QColor glow = _color;
    // The wide, translucent line is drawn first, so the narrow solid one on top of it seems to
    // glow at its edges.
    glow.setAlpha(60);
    p.setPen(QPen(glow, 6));
    p.drawLine(_x_pos, 0, _x_pos, h);
    p.setPen(QPen(_color, 3));
    p.drawLine(_x_pos, 0, _x_pos, h);
    p.setBrush(_color);
    p.setPen(Qt::NoPen);
    // A triangle at the upper edge, 16 pixels wide and 14 high, with its tip on the line.
    p.drawPolygon(QPolygon({ QPoint(_x_pos - 8, 0), QPoint(_x_pos + 8, 0), QPoint(_x_pos, 14) }));
}

// ---- window frame -----------------------------------------------------------------------

TVGuideWindow::TVGuideWindow(TVGuideHooks hooks_in, guide::GuideEngine *engine_in, QWidget *mw)
    : QDialog(mw)
    , main_window(mw)
    , hooks(std::move(hooks_in))
    , engine(engine_in)
{
    // The clock in seconds with fractions, replaceable through the hooks. It must be set before
    // _setup_ui, which already asks for the time when it writes the date label, and calling an
    // empty std::function throws.
    if (!hooks.now)
        hooks.now = [] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; };
    _fill_timer = new QTimer(this);
    _fill_timer->setInterval(FILL_INTERVAL_MS);
    connect(_fill_timer, &QTimer::timeout, this, &TVGuideWindow::_fill_next_chunk);
    // All slots held while another logo server waits: a loader may stall
    // and give its slot back.
    _icon_stall_timer = new QTimer(this);
    _icon_stall_timer->setSingleShot(true);
    _icon_stall_timer->setInterval(LogoSlots::STALL_MS);
    connect(_icon_stall_timer, &QTimer::timeout, this, &TVGuideWindow::_start_icon_loaders);
    _setup_window();
    _setup_ui();
    _apply_theme();
    screen_fit::fit_window(this);
    _show_status(tr("Loading TV Guide..."));
    _now_timer = new QTimer(this);
    connect(_now_timer, &QTimer::timeout, this, &TVGuideWindow::_update_now_marker);
    _now_timer->start(NOW_TIMER_MS);
}

TVGuideWindow::~TVGuideWindow()
{
    // Running workers end by themselves and free themselves on `finished`.
    for (IconLoader *loader : _icon_loaders
            + QList<IconLoader *>(_stalled_loaders.begin(), _stalled_loaders.end())
            + QList<IconLoader *>(_abandoned_loaders.begin(), _abandoned_loaders.end())) {
        // The loaders are only asked to stop. Nothing waits for them here, as each deletes itself
        // once its thread has ended.
        loader->cancel();
        // Cuts just the connections to this window, so that no handler runs on a half-destroyed
        // object. The loader's own connection from finished to deleteLater stays, and that is what
        // frees it.
        disconnect(loader, nullptr, this, nullptr);
    }
}

void TVGuideWindow::_setup_window()
{
    // Closing must only hide the window: the rows already built are used again when it is
    // reopened, and refresh_on_reopen relies on the object still being there.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setModal(false);
    setWindowModality(Qt::NonModal);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Global TV Guide"));
    // Starts with the main window's size and place, which fit_window then adapts to the screen.
    if (main_window) {
        resize(main_window->size());
        move(main_window->pos());
    }
}

// Builds the widgets and their connections once. It ends with the date label, so hooks.now has to
// be in place.
void TVGuideWindow::_setup_ui()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    auto *header = new QHBoxLayout();
    header->addWidget(new QLabel(tr("Source:")));
    auto *combo = new SourceCombo();
    // Opening the list reads the saved sources again. This can start a load if the shown source no
    // longer exists.
    combo->before_popup = [this] { _refresh_source_list(); };
    source_combo = combo;
    // As wide as the longest source name, within fit_source_combo's cap.
    source_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    source_combo->setMinimumWidth(200);
    connect(source_combo, &QComboBox::currentIndexChanged, this,
        [this] { source_combo->setToolTip(source_combo->currentText()); });
    connect(
        source_combo, &QComboBox::currentIndexChanged, this, &TVGuideWindow::_on_source_changed);
    header->addWidget(source_combo);
    refresh_btn = new QPushButton(tr("Refresh EPG"));
    // Buttons in a dialog are auto-default in Qt, so Enter in the search field would also press
    // one of them. For this reason it is switched off for each button here.
    refresh_btn->setAutoDefault(false);
    refresh_btn->setToolTip(tr("Re-download and refresh EPG data for this source"));
    connect(refresh_btn, &QPushButton::clicked, this, &TVGuideWindow::_on_refresh_epg);
    header->addWidget(refresh_btn);
    header->addStretch();
    header->addWidget(new QLabel(tr("Search:")));
    search_input = new QLineEdit();
    search_input->setPlaceholderText(tr("Program title..."));
    search_input->setMaximumWidth(200);
    connect(search_input, &QLineEdit::returnPressed, this, &TVGuideWindow::_on_search);
    header->addWidget(search_input);
    find_btn = new QPushButton(tr("Find"));
    find_btn->setAutoDefault(false);
    connect(find_btn, &QPushButton::clicked, this, &TVGuideWindow::_on_search);
    header->addWidget(find_btn);
    layout->addLayout(header);

    auto *nav = new QHBoxLayout();
    prev_btn = new QPushButton(tr("< Prev Day"));
    prev_btn->setAutoDefault(false);
    connect(prev_btn, &QPushButton::clicked, this, &TVGuideWindow::_prev_day);
    nav->addWidget(prev_btn);
    date_label = new QLabel();
    date_label->setAlignment(Qt::AlignCenter);
    nav->addWidget(date_label, 1);
    next_btn = new QPushButton(tr("Next Day >"));
    next_btn->setAutoDefault(false);
    connect(next_btn, &QPushButton::clicked, this, &TVGuideWindow::_next_day);
    nav->addWidget(next_btn);
    nav->addSpacing(20);
    now_btn = new QPushButton(tr("Now"));
    now_btn->setAutoDefault(false);
    // The second argument marks a real press: on another day it leads back to today, whereas the
    // automatic scrolling after a rendering leaves such a day alone.
    connect(now_btn, &QPushButton::clicked, this, [this] { _scroll_to_now(false, true); });
    nav->addWidget(now_btn);
    layout->addLayout(nav);

    auto *tables_container = new QWidget();
    auto *tables_layout = new QHBoxLayout(tables_container);
    tables_layout->setContentsMargins(0, 0, 0, 0);
    tables_layout->setSpacing(0);

    channel_table = new QTableWidget();
    channel_table->setColumnCount(1);
    channel_table->setHorizontalHeaderLabels({ tr("Channel") });
    channel_table->setFixedWidth(CHANNEL_COL_WIDTH + 2);
    channel_table->setColumnWidth(0, CHANNEL_COL_WIDTH);
    channel_table->setSelectionMode(QAbstractItemView::SingleSelection);
    channel_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    channel_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    channel_table->verticalHeader()->setVisible(false);
    channel_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    channel_table->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    // Both tables scroll by pixel and have the same row height. The scroll bars pass their raw
    // values to each other, so a different unit in one of them would shift the names against the
    // programmes.
    channel_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The bar is hidden but still works: its value follows the timeline's, and the mouse wheel
    // over the names moves it.
    channel_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    channel_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(channel_table, &QTableWidget::cellDoubleClicked, this,
        &TVGuideWindow::_on_channel_double_clicked);
    tables_layout->addWidget(channel_table);

    timeline_table = new QTableWidget();
    timeline_table->setSelectionMode(QAbstractItemView::SingleSelection);
    timeline_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    timeline_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    timeline_table->horizontalHeader()->setStretchLastSection(false);
    timeline_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    timeline_table->verticalHeader()->setVisible(false);
    timeline_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    timeline_table->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    timeline_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    timeline_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Without tracking, cellEntered comes only while a button is held, and the details line would
    // not follow the mouse.
    timeline_table->setMouseTracking(true);
    connect(timeline_table, &QTableWidget::cellClicked, this, &TVGuideWindow::_on_cell_clicked);
    connect(timeline_table, &QTableWidget::cellDoubleClicked, this,
        &TVGuideWindow::_on_cell_double_clicked);
    connect(timeline_table, &QTableWidget::cellEntered, this, &TVGuideWindow::_on_cell_hover);
    tables_layout->addWidget(timeline_table, 1);

    // A child of the viewport, not of the table, so x is counted from the left edge of the visible
    // cells, without the headers.
    now_marker = new NowMarkerOverlay(timeline_table->viewport());
    now_marker->hide();
    layout->addWidget(tables_container, 1);

    QScrollBar *tv = timeline_table->verticalScrollBar();
    QScrollBar *cv = channel_table->verticalScrollBar();
    // The two connections do not chase each other endlessly, because a scroll bar emits
    // valueChanged only when its value really changes.
    connect(tv, &QScrollBar::valueChanged, cv, &QScrollBar::setValue);
    connect(cv, &QScrollBar::valueChanged, tv, &QScrollBar::setValue);
    connect(tv, &QScrollBar::valueChanged, this, &TVGuideWindow::_on_guide_scrolled);
    connect(timeline_table->horizontalScrollBar(), &QScrollBar::valueChanged, this,
        [this] { _update_now_marker(); });
    connect(tv, &QScrollBar::valueChanged, this, [this] { _update_now_marker(); });

    status_label = new QLabel(tr("Loading..."));
    status_label->setAlignment(Qt::AlignCenter);
    // The label is in no layout. _show_status gives it a parent and a place each time it is
    // needed.
    status_label->hide();

    footer_label = new QLabel(tr("Select a program to see details"));
    footer_label->setWordWrap(true);
    // The details wrap within the width the window has; a long title or
    // description never sets the window's minimum width.
    footer_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(footer_label);

    _update_date_label();
}

// Starts the first load once. Later calls return at once, and refresh_on_reopen does nothing until
// this has run. The load itself comes from the event loop 50 ms later, so the caller gets back
// first and the window can be drawn.
void TVGuideWindow::start_loading()
{
    if (_initialized)
        return;
    _initialized = true;
    QTimer::singleShot(50, this, &TVGuideWindow::_load_playlist_selector);
}

void TVGuideWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (now_marker && timeline_table) {
        // The overlay is not part of a layout, so it has to be given the viewport's new size by
        // hand.
        now_marker->setGeometry(timeline_table->viewport()->rect());
        _update_now_marker();
    }
}

// Reads the colours again and styles the whole window. It can be called at any time, also with a
// grid on show.
void TVGuideWindow::_apply_theme()
{
    // Without a hook the colours for an empty theme name are used, so _colors is always filled
    // before the style sheet is made.
    _colors = hooks.theme_colors ? hooks.theme_colors() : guide_theme_colors(QString());
    const GuideThemeColors &c = _colors;
    setStyleSheet(QStringLiteral(
        "TVGuideWindow { background: %1; color: %2; }\n"
        "QLabel { color: %2; }\n"
        "QComboBox, QLineEdit { background: %3; color: %2; border: 1px solid %4; padding: 4px; "
        "border-radius: 3px; }\n"
        "QPushButton { background: %5; color: %2; border: 1px solid %6; padding: 5px 10px; "
        "border-radius: 3px; }\n"
        "QPushButton:hover { background: %7; }\n"
        "QTableWidget { background: %3; color: %2; gridline-color: %4; border: 1px solid %8; }\n"
        "QTableWidget::item { padding: 2px; }\n"
        "QTableWidget::item:selected { background: %7; }\n"
        "QHeaderView::section { background: %5; color: %2; border: 1px solid %6; padding: 4px; }")
                      .arg(c.panel_bg, c.text, c.list_bg, c.list_border, c.title_bg, c.title_border,
                          c.selected_bg, c.panel_border));
    if (now_marker)
        now_marker->set_color(
            c.current_border.isEmpty() ? QStringLiteral("#ff4444") : c.current_border);
    // The highlight of the running programme is set on the items themselves and not by the style
    // sheet, so the cells have to be built again to take on new colours.
    if (!_channels.isEmpty())
        _populate_tables();
}

// ---- source selector, refresh and status -----------------------------------------------

QList<QPair<QString, QString>> TVGuideWindow::_source_entries() const
{
    // Gives pairs of shown text and key, the playlists before the accounts. The text is translated
    // and the key is not; the selector finds sources by the key.
    QList<QPair<QString, QString>> out;
    const Json playlists
        = hooks.config_dict ? hooks.config_dict(QStringLiteral("savedPlaylists")) : Json::object();
    for (const QString &name : settings::shown_names(playlists))
        out.append({ tr("Playlist: {name}").replace(QStringLiteral("{name}"), name),
            PLAYLIST_PREFIX + name });
    const Json accounts = hooks.xtream_accounts ? hooks.xtream_accounts() : Json::array();
    if (accounts.is_array())
        for (const Json &acc : accounts) {
            const QString name = settings::get_text(acc, "name");
            const QString server = settings::get_text(acc, "server");
            const QString shown
                = !name.isEmpty() ? name : (!server.isEmpty() ? server : tr("Account"));
            // The fallback in the key stays untranslated, unlike the one shown, so that the key of
            // an account without name and server is the same in every language.
            const QString keyname
                = !name.isEmpty() ? name : (!server.isEmpty() ? server : QStringLiteral("Account"));
            out.append({ tr("Xtream API: {name}").replace(QStringLiteral("{name}"), shown),
                XTREAM_PREFIX + keyname });
        }
    return out;
}

// Rewrites the choices without loading anything, as long as the shown source still exists. Runs
// each time the list opens and when the window is reopened.
void TVGuideWindow::_refresh_source_list()
{
    const QList<QPair<QString, QString>> entries = _source_entries();
    QList<QPair<QString, QString>> shown;
    for (int i = 0; i < source_combo->count(); ++i)
        shown.append({ source_combo->itemText(i), source_combo->itemData(i).toString() });
    // Text and key of every entry are compared, and so is their order. In the usual case nothing
    // has changed and the selector is left untouched.
    if (entries == shown)
        return;
    const QString current = source_combo->currentData().toString();
    const bool kept = std::any_of(entries.begin(), entries.end(),
        [&current](const QPair<QString, QString> &e) { return e.second == current; });
    if (current.isEmpty() || !kept) {
        // The shown source is gone (or none was): chosen again as at the start.
        _load_playlist_selector();
        return;
    }
    // The shown source stays chosen and loaded; only the choices change.
    QSignalBlocker block(source_combo);
    // With signals on, clearing and refilling would change the current index and load a source
    // that nobody chose. The block lasts to the end of the method.
    source_combo->clear();
    for (const auto &[text, key] : entries)
        source_combo->addItem(text, key);
    source_combo->setCurrentIndex(source_combo->findData(current));
    fit_source_combo();
}

void TVGuideWindow::fit_source_combo()
{
    // The whole name of every source, up to a share of the screen that
    // leaves the header's other controls their room; a longer name is
    // elided, whole in the tooltip and the list.
    const int cap = std::max(source_combo->minimumWidth(),
        screen_fit::max_client_size(this).width() * SOURCE_COMBO_SCREEN_SHARE_PERCENT / 100);
    // The maximum never falls below the minimum width, even on a small screen, because of the
    // std::max above.
    source_combo->setMaximumWidth(cap);
    source_combo->setToolTip(source_combo->currentText());
}

// Fills the selector and picks the source to start with: the key the main window names, else the
// last used account or playlist from the settings, else the first entry. It then loads that
// source.
void TVGuideWindow::_load_playlist_selector()
{
    // Adding the first item to an empty combo box makes it current, which would load it before the
    // right source has been found.
    QSignalBlocker block(source_combo);
    source_combo->clear();
    for (const auto &[text, key] : _source_entries())
        source_combo->addItem(text, key);
    fit_source_combo();
    const Json playlists
        = hooks.config_dict ? hooks.config_dict(QStringLiteral("savedPlaylists")) : Json::object();
    // With nothing to choose, the method ends with the message and before the settings are read.
    if (source_combo->count() == 0) {
        _show_status(tr("No playlists available.\n\nPlease add a playlist or Xtream API account "
                        "first,\nthen open the TV Guide again."));
        return;
    }
    int chosen = -1;
    if (hooks.current_epg_key)
        if (const std::optional<QString> key = hooks.current_epg_key())
            chosen = source_combo->findData(*key);
    const Json &doc = hooks.config();
    if (chosen < 0) {
        if (settings::get_text(doc, "lastPlaylistType", QStringLiteral("playlist"))
            == QLatin1String("xtream")) {
            const Json last = doc.is_object() ? doc.value("lastXtreamAccount", Json()) : Json();
            if (last.is_object()) {
                const QString name = settings::get_text(last, "name");
                if (!name.isEmpty())
                    chosen = source_combo->findData(XTREAM_PREFIX + name);
            }
        } else {
            // The settings hold only the address of the last playlist, so its name is searched
            // among the saved entries. An entry is either the address itself or a record that the
            // hook resolves. The first match counts.
            const QString last_url = settings::get_text(doc, "lastPlaylistURL");
            if (!last_url.isEmpty() && playlists.is_object())
                for (auto it = playlists.begin(); it != playlists.end(); ++it) {
                    const QString source = it.value().is_string()
                        ? QString::fromStdString(it.value().get<std::string>())
                        : (hooks.playlist_entry_source ? hooks.playlist_entry_source(it.value())
                                                       : QString());
                    if (source == last_url) {
                        chosen = source_combo->findData(
                            PLAYLIST_PREFIX + QString::fromStdString(it.key()));
                        break;
                    }
                }
        }
    }
    // findData also gives -1 for a key that is not in the list, so a deleted or renamed source
    // ends up here too.
    if (chosen < 0)
        chosen = 0;
    // Set while blocked, so the chosen source loads once.
    source_combo->setCurrentIndex(chosen);
    // The connected slot that sets the tooltip was blocked as well, so it is done by hand.
    source_combo->setToolTip(source_combo->currentText());
    block.unblock();
    // Called directly, because no signal comes after unblocking. Waiting for one would leave the
    // window without a load.
    _on_source_changed(chosen);
}

void TVGuideWindow::_on_source_changed(int index)
{
    const QString key = source_combo->itemData(index).toString();
    // An empty key comes with index -1, when the selector has no current entry.
    if (key.isEmpty())
        return;
    setCursor(Qt::WaitCursor);
    _show_status(tr("Loading EPG data..."));
    // Lets the message and the cursor appear before work that may hold the interface. The events
    // handled here can also close the window or choose another source, so _load_epg_data checks
    // for both.
    QApplication::processEvents();
    _load_epg_data(key);
}

// Drops the index in memory, starts a new download and polls until the engine is done. The rows on
// show stay until the new guide is rendered. The button is disabled meanwhile, and each way out
// has to pass through _reset_refresh_button.
void TVGuideWindow::_on_refresh_epg()
{
    const QString key = source_combo->currentData().toString();
    if (key.isEmpty())
        return;
    setCursor(Qt::WaitCursor);
    refresh_btn->setEnabled(false);
    refresh_btn->setText(tr("Refreshing..."));
    _show_status(tr("Downloading EPG data..."));
    QApplication::processEvents();
    // Without this the wait would find the old index at its end and present it as the new one,
    // even after a failed download.
    engine->_epg_indices.remove(key);
    try {
        trigger_guide_download(*engine, key);
    } catch (const std::exception &e) {
        const QString err = QString::fromUtf8(e.what());
        platform::debug_print(QStringLiteral("[TVGuide] Error triggering EPG refresh: ") + err);
        _reset_refresh_button();
        _show_status(tr("Failed to refresh EPG:") + QLatin1Char('\n')
            + textrules::cut_codepoints(net::shown_failure(err), 60));
        return;
    }
    // From here on, a poll that still runs for another source sees a different key and ends.
    _current_key = key;
    // A source with nothing to download from started nothing: said at once.
    if (wait_text(key).isEmpty())
        _wait_for_epg_refresh(key);
    else
        after_poll([this, key] { _wait_for_epg_refresh(key); });
}

// One step of the polling after a press of the refresh button; it sets up the next step itself
// while the engine is at work. Unlike _wait_for_epg_update it also has to restore the button, even
// when the source has changed or the window is closing.
void TVGuideWindow::_wait_for_epg_refresh(const QString &key)
{
    if (_current_key != key || _closing) {
        _reset_refresh_button();
        return;
    }
    // No time limit of its own: the engine's download has its own, and
    // while it runs the window says so.
    if (const QString waiting = wait_text(key); !waiting.isEmpty()) {
        _show_status(waiting);
        after_poll([this, key] { _wait_for_epg_refresh(key); });
        return;
    }
    _reset_refresh_button();
    if (const guide::GuideIndexPtr index = index_of(key))
        _render_epg_data(key, index);
    else
        show_nothing_to_show(key);
}

void TVGuideWindow::_reset_refresh_button()
{
    refresh_btn->setEnabled(true);
    refresh_btn->setText(tr("Refresh EPG"));
    unsetCursor();
}

// Gives local midnight of the chosen day in seconds since 1970. The offset is added to the
// calendar date and not as multiples of 86400 seconds, so the result stays at midnight across a
// clock change.
double TVGuideWindow::_get_day_start() const
{
    const QDate today
        = QDateTime::fromMSecsSinceEpoch(qint64(std::floor(hooks.now() * 1000))).date();
    return double(QDateTime(today.addDays(_day_offset), QTime(0, 0)).toSecsSinceEpoch());
}

void TVGuideWindow::_show_status(const QString &msg)
{
    status_label->setText(msg);
    status_label->setStyleSheet(
        QStringLiteral("background: rgba(0,0,0,0.7); color: white;\n"
                       "font-size: 14px; padding: 20px; border-radius: 8px;"));
    // Must come before the placing below, which uses the label's new size.
    status_label->adjustSize();
    // Rounds down for negative values too, which occur when the label is larger than its
    // surroundings: -5 gives -3, where integer division would give -2.
    auto half = [](int v) { return int(std::floor(v / 2.0)); };
    // Before the first layout the table has no useful size. The label is then centred in the
    // window, at least 50 pixels from the left and 100 from the top.
    if (timeline_table && timeline_table->width() > 100 && timeline_table->height() > 100) {
        status_label->setParent(timeline_table);
        status_label->move(half(timeline_table->width() - status_label->width()),
            half(timeline_table->height() - status_label->height()));
    } else {
        status_label->setParent(this);
        status_label->move(std::max(50, half(width() - status_label->width())),
            std::max(100, half(height() - status_label->height())));
    }
    // Needed on every call, as changing the parent hides a widget. Raising it afterwards puts it
    // above the cells and the now marker.
    status_label->setVisible(true);
    status_label->raise();
}

void TVGuideWindow::_hide_status()
{
    status_label->hide();
}

QString TVGuideWindow::status_text() const
{
    return status_label->text();
}

bool TVGuideWindow::status_shown() const
{
    // Asks whether the label itself was hidden. isVisible would also be false whenever the window
    // around it is not on screen.
    return !status_label->isHidden();
}

// Gives the message for the engine's present work on this source. An empty text means that it is
// idle, and the polling methods use that as their sign to stop waiting.
QString TVGuideWindow::wait_text(const QString &key) const
{
    switch (engine->guide_work(key)) {
    case guide::GuideEngine::GuideWork::Downloading:
        return tr("Downloading EPG data...");
    case guide::GuideEngine::GuideWork::Indexing:
        return tr("Please wait while we update the EPG...");
    case guide::GuideEngine::GuideWork::None:
        break;
    }
    return QString();
}

// True only when the source is the playlist open in the main window and that has no channels. For
// an account, another playlist or missing hooks it answers false, meaning that nothing is known
// and loading goes on.
bool TVGuideWindow::open_playlist_is_empty(const QString &key) const
{
    if (!key.startsWith(PLAYLIST_PREFIX) || !hooks.current_playlist_name || !hooks.channels)
        return false;
    // The main window names a playlist once it has read it.
    return hooks.current_playlist_name() == key.mid(PLAYLIST_PREFIX.size())
        && hooks.channels().isEmpty();
}

// Names the reason why no guide appears, with the most definite one first: no channels, then no
// guide address, then a download that brought nothing. The first two empty the grid.
void TVGuideWindow::show_nothing_to_show(const QString &key)
{
    unsetCursor();
    if (open_playlist_is_empty(key)) {
        clear_grid();
        _show_status(tr("This playlist has no channels."));
        return;
    }
    if (!engine->source_has_guide(key)) {
        clear_grid();
        // The words of the source dialog's field, where the address goes.
        _show_status(key.startsWith(XTREAM_PREFIX)
                ? QCoreApplication::translate(
                    "MainWindow", "No TV guide URL configured for this account.")
                : QCoreApplication::translate(
                    "MainWindow", "No TV guide URL configured for this playlist."));
        return;
    }
    // The download ended without a guide (or with an empty one); the rows
    // shown before stay.
    _show_status(tr("No EPG data available.") + QLatin1Char('\n')
        + tr("The EPG source may be unavailable."));
}

// ---- loading an index -------------------------------------------------------------------

guide::GuideIndexPtr TVGuideWindow::index_of(const QString &key) const
{
    const guide::GuideIndexPtr index = engine->_epg_indices.value(key);
    // An index without entries counts as none, so callers need just one test before rendering.
    return index && !index->isEmpty() ? index : nullptr;
}

void TVGuideWindow::after_poll(std::function<void()> fn)
{
    // With the window as context object, Qt drops the call if the window is destroyed before the
    // time is up.
    QTimer::singleShot(poll_ms, this, std::move(fn));
}

// Tells a delayed step whether it still has a purpose. The key is checked first: a step for a
// source no longer shown just ends, while one stopped by closing also sets _wait_interrupted,
// which makes refresh_on_reopen load again.
bool TVGuideWindow::poll_goes_on(const QString &key)
{
    if (_current_key != key)
        return false;
    if (_closing) {
        _wait_interrupted = true;
        return false;
    }
    return true;
}

void TVGuideWindow::clear_grid()
{
    _channels.clear();
    _programs.clear();
    // With no channels this empties both tables and stops the timer that fills in rows.
    _populate_tables();
}

// Takes the shortest way to a guide: wait if the engine is already at work, render an index in
// memory, ask the engine to load one, and only then download. Each way ends in a rendering, a
// message or a poll.
void TVGuideWindow::_load_epg_data(const QString &key)
{
    // Closed while events ran before this (in a source or day change): the
    // program may be ending, so nothing is asked of the engine; reopening
    // loads again.
    if (_closing) {
        _wait_interrupted = true;
        return;
    }
    // Another source: the rows of the one before must not stand under its
    // name while it loads.
    if (_current_key != key) {
        // The worker goes first, so that an answer for the source before cannot fill the grid that
        // is emptied next.
        drop_render_worker();
        clear_grid();
    }
    _current_key = key;
    // This load makes up for one that closing had cut short, so the mark is taken back.
    _wait_interrupted = false;
    // A playlist without channels has nothing to show, whatever its guide.
    if (open_playlist_is_empty(key)) {
        show_nothing_to_show(key);
        return;
    }
    if (const QString waiting = wait_text(key); !waiting.isEmpty()) {
        _show_status(waiting);
        clear_grid();
        after_poll([this, key] { _wait_for_epg_update(key); });
        return;
    }
    if (const guide::GuideIndexPtr index = index_of(key)) {
        _render_epg_data(key, index);
        return;
    }
    _show_status(tr("Loading EPG data..."));
    engine->_ensure_epg_index_loaded(key);
    // Here a source change can run a whole load inside this one. Without the check that follows,
    // this older call would go on and put its own source on show.
    QApplication::processEvents();
    if (!poll_goes_on(key))
        return; // another load began meanwhile, or the window closed
    if (const guide::GuideIndexPtr index = index_of(key)) {
        _render_epg_data(key, index);
        return;
    }
    // Nothing to download from: said at once, no wait for nothing.
    if (!engine->source_has_guide(key)) {
        show_nothing_to_show(key);
        return;
    }
    _show_status(tr("Downloading EPG data..."));
    try {
        trigger_guide_download(*engine, key);
    } catch (const std::exception &e) {
        // A failed start is only logged. The poll set up below finds the engine idle and no index,
        // and then tells the user.
        platform::debug_print(QStringLiteral("[TVGuide] Error triggering EPG download: ")
            + QString::fromUtf8(e.what()));
    }
    after_poll([this, key] { _wait_for_epg_update(key); });
}

// One step of the polling after a source or day change. It ends without a message if the source
// has changed or the window is closing.
void TVGuideWindow::_wait_for_epg_update(const QString &key)
{
    if (!poll_goes_on(key))
        return;
    // Waits as long as the engine works on this guide, saying what it does;
    // the download has time limits of its own.
    if (const QString waiting = wait_text(key); !waiting.isEmpty()) {
        _show_status(waiting);
        after_poll([this, key] { _wait_for_epg_update(key); });
        return;
    }
    if (const guide::GuideIndexPtr index = index_of(key)) {
        _render_epg_data(key, index);
        return;
    }
    show_nothing_to_show(key);
}

// Shows a newly finished guide for the source that is loaded. For another source, or without a
// usable index, the present rows stay.
void TVGuideWindow::_on_epg_data_updated(const QString &key)
{
    if (_current_key != key)
        return;
    if (const guide::GuideIndexPtr index = index_of(key))
        _render_epg_data(key, index);
}

// ---- contents ---------------------------------------------------------------------------

void TVGuideWindow::drop_render_worker()
{
    // Called before a new rendering and before the grid is given to another source, so that one
    // rendering at most waits for an answer.
    _render_line.supersede();
}

void TVGuideWindow::start_render_worker(std::function<QVariant(const std::atomic<bool> &)> fn,
    std::function<void(const QVariant &)> on_answer, std::function<void(const QString &)> on_error)
{
    // Starting supersedes the request before it, so a caller need not drop that one first. The
    // empty text is no message for the user.
    _render_line.start(_render_line.supersede(), QString(), std::move(fn), std::move(on_answer),
        std::move(on_error));
}

void TVGuideWindow::render_failed(const QString &message)
{
    // What failed here is the program's own, in its own terms: the debug
    // output keeps it, the user is told in words.
    platform::debug_print(QStringLiteral("[TVGuide] Error rendering EPG: ") + message);
    _show_status(tr("Error:") + QLatin1Char(' ') + tr("The TV guide could not be shown."));
    unsetCursor();
}

// Finds the channels that belong to the key and passes them on with the index. An account goes its
// own way, the open playlist is taken from the main window's memory, and a playlist that is only
// saved is read on a worker and rendered when its answer comes.
void TVGuideWindow::_render_epg_data(const QString &key, const guide::GuideIndexPtr &epg_index)
{
    // Must come first. A walk further up the call stack, paused in processEvents, and answers
    // still under way compare this number with the one they noted, and give up.
    ++_render_generation;
    drop_render_worker();
    try {
        if (key.startsWith(XTREAM_PREFIX)) {
            _render_xtream_epg_data(key, epg_index);
            return;
        }
        const QString name
            = key.startsWith(PLAYLIST_PREFIX) ? key.mid(PLAYLIST_PREFIX.size()) : key;
        if (hooks.current_playlist_name && hooks.current_playlist_name() == name) {
            render_playlist(key, epg_index, hooks.channels(), true);
            return;
        }
        // A saved playlist that is not open: its address or its file, read
        // on a worker (a large file would hold the window).
        const Json playlists = hooks.config_dict(QStringLiteral("savedPlaylists"));
        const Json entry
            = playlists.is_object() ? playlists.value(name.toStdString(), Json()) : Json();
        const QString source
            = entry.is_null() || entry.empty() ? QString() : hooks.playlist_entry_source(entry);
        if (source.isEmpty()) {
            render_playlist(key, epg_index, {}, false);
            return;
        }
        // Whatever does not begin with one of these two is taken as the path of a file.
        const bool remote = source.startsWith(QLatin1String("http://"))
            || source.startsWith(QLatin1String("https://"));
        const quint64 gen = _render_generation;
        // The work runs on another thread, so it gets copies of the source and the flag and does
        // not touch the window.
        start_render_worker(
            [source, remote](const std::atomic<bool> &cancelled) -> QVariant {
                return QVariant::fromValue(remote ? fetch_playlist(source, cancelled)
                                                  : read_playlist_file(source, cancelled));
            },
            [this, key, epg_index, gen](const QVariant &answer) {
                // Either the source, the rendering or the open window may have gone while the
                // worker was reading. poll_goes_on also notes a load that closing has cut short.
                if (gen != _render_generation || !poll_goes_on(key))
                    return;
                // The outer try has long been left when this callback runs, so it needs one of its
                // own.
                try {
                    render_playlist(key, epg_index, answer.value<ChannelList>(), true);
                } catch (const std::exception &e) {
                    render_failed(QString::fromUtf8(e.what()));
                }
            },
            [this, key, epg_index, gen, remote](const QString &err) {
                if (gen != _render_generation || _current_key != key)
                    return;
                platform::debug_print(
                    (remote ? QStringLiteral("[TVGuide] Failed to fetch playlist: ")
                            : QStringLiteral("[TVGuide] Failed to read playlist file: "))
                    + err);
                // An empty list with the flag false tells render_playlist that the reading failed,
                // which gives a different message from a playlist that really is empty.
                render_playlist(key, epg_index, {}, false);
            });
    } catch (const std::exception &e) {
        render_failed(QString::fromUtf8(e.what()));
    }
}

// Matches the playlist's channels with the index by their guide id, then keeps those that have a
// programme on the chosen day. channels_read tells an empty playlist from one that could not be
// read; in the second case the grid is left as it is.
void TVGuideWindow::render_playlist(const QString &key, const guide::GuideIndexPtr &index,
    const ChannelList &channels, bool channels_read)
{
    if (channels.isEmpty()) {
        if (channels_read) {
            clear_grid();
            _show_status(tr("This playlist has no channels."));
        } else {
            _show_status(tr("Could not load playlist channels."));
        }
        unsetCursor();
        return;
    }
    // Noted before the walks, because processEvents in them can start another rendering through a
    // click or a timer.
    const quint64 gen = _render_generation;
    _playback_mapping.clear();
    QList<GuideGridChannel> matched;
    int walked = 0;
    for (const Channel &ch : channels) {
        if (++walked % EVENTS_EVERY == 0) {
            QApplication::processEvents();
            if (gen != _render_generation || _current_key != key)
                return; // a newer rendering took over
        }
        const std::optional<QString> tvg = ch.tvg_id();
        // Without a guide id there is no link to the index, so the channel gets no row.
        if (!tvg || tvg->isEmpty())
            continue;
        if (!index->lists.contains(guide::guide_key(*tvg)))
            continue;
        // The row keeps the id as the playlist writes it, and guide_key is applied at each look-up
        // in the index. The playback mapping uses the unchanged id as well, as play_row looks it
        // up by the row's id.
        GuideGridChannel row { *tvg, ch.name().value_or(QString()), ch.logo().value_or(QString()),
            ch.url() };
        matched.append(row);
        _playback_mapping.insert(*tvg, GuidePlaybackTarget { row.name, row.url, row.logo, Json() });
    }
    // The day is fixed once for all rows; a walk that passes midnight would otherwise mix two
    // days.
    const double day_start = _get_day_start();
    const double day_end = day_start + 86400;
    QList<GuideGridChannel> rows;
    QHash<int, QList<guide::GuideProgramme>> programs;
    for (const GuideGridChannel &row : matched) {
        if (++walked % EVENTS_EVERY == 0) {
            QApplication::processEvents();
            if (gen != _render_generation || _current_key != key)
                return;
        }
        const guide::ProgrammeListPtr list = index->find(guide::guide_key(row.id));
        if (!list)
            continue;
        QList<guide::GuideProgramme> day = programmes_of_day(*list, day_start, day_end);
        if (day.isEmpty())
            continue;
        // The present size is the number the row will have after the append below. The two lines
        // must stay in this order, or the programmes would belong to the next row.
        programs.insert(int(rows.size()), std::move(day));
        rows.append(row);
    }
    // Both are replaced together and only after the walk, so a rendering that gave up halfway
    // leaves the earlier pair matching.
    _channels = rows;
    _programs = programs;
    platform::debug_print(
        QStringLiteral("[TVGuide] Loaded %1 playlist channels with EPG data for this day")
            .arg(rows.size()));
    // Two reasons for an empty grid are kept apart: no channel is in the guide at all, or those
    // that are have nothing on this day.
    present(matched.isEmpty() ? tr("No channels with EPG data found.")
            : rows.isEmpty()  ? tr("No programs for this day.")
                              : QString());
}

// Builds the rows from the guide itself, as an account has no channel list in memory. The streams
// are then fetched on a worker, and present() runs once they have arrived or failed.
void TVGuideWindow::_render_xtream_epg_data(const QString &key, const guide::GuideIndexPtr &index)
{
    const quint64 gen = _render_generation;
    const guide::TextMapPtr names = engine->_epg_channel_names.value(key);
    const guide::TextMapPtr logos = engine->_epg_channel_logos.value(key);
    // One row per channel: the keys of one channel share its list, and the
    // row is kept under the channel's id (the key its names, logos and
    // stream targets use), which comes first among them in the index.
    QHash<const guide::ProgrammeList *, QString> owner;
    // Lists are compared by their address. If the keys "a" and "b" lead to the same list and only
    // "b" has a name, the row first gets "a" and then changes to "b"; if "a" has a name too, it
    // stays.
    for (qsizetype i = 0; i < index->lists.size(); ++i) {
        const QString &k = index->lists.key_at(i);
        const guide::ProgrammeList *list = index->lists.value_at(i).get();
        if (!list)
            continue;
        const auto it = owner.find(list);
        if (it == owner.end())
            owner.insert(list, k);
        else if (names && names->contains(k) && !names->contains(*it))
            *it = k;
    }
    QStringList keys = owner.values();
    // A hash gives its values in no fixed order. Sorting makes the rows come out the same each
    // time.
    std::sort(keys.begin(), keys.end(), textrules::codepoint_less);
    const double day_start = _get_day_start();
    const double day_end = day_start + 86400;
    QList<GuideGridChannel> rows;
    QHash<int, QList<guide::GuideProgramme>> programs;
    int walked = 0;
    for (const QString &k : keys) {
        if (++walked % EVENTS_EVERY == 0) {
            QApplication::processEvents();
            if (gen != _render_generation || _current_key != key)
                return;
        }
        const guide::ProgrammeListPtr list = index->find(k);
        QList<guide::GuideProgramme> day = programmes_of_day(*list, day_start, day_end);
        if (day.isEmpty())
            continue;
        GuideGridChannel row;
        row.id = k;
        const QString *n = names ? names->find(k) : nullptr;
        // A channel without a name in the guide is shown under its key, so no row is blank.
        row.name = n && !n->isEmpty() ? *n : k;
        const QString *l = logos ? logos->find(k) : nullptr;
        row.logo = l ? *l : QString();
        programs.insert(int(rows.size()), std::move(day));
        rows.append(row);
    }
    _channels = rows;
    _programs = programs;
    // Worked out now but shown later, so the callbacks below carry it along.
    const QString status = index->isEmpty() ? tr("No channels in EPG.")
        : rows.isEmpty()                    ? tr("No programs for this day.")
                                            : QString();

    // The account's live streams give the rows their targets, names and icons.
    _playback_mapping.clear();
    const QString account_name = key.mid(XTREAM_PREFIX.size());
    Json account;
    const Json accounts = hooks.xtream_accounts ? hooks.xtream_accounts() : Json::array();
    if (accounts.is_array())
        for (const Json &acc : accounts)
            if (settings::get_text(acc, "name") == account_name) {
                account = acc;
                break;
            }
    // Without a server, user name and password there are no streams to ask for. The guide is shown
    // all the same, with no targets to play.
    if (account.is_null() || settings::get_text(account, "server").isEmpty()
        || settings::get_text(account, "username").isEmpty()
        || settings::get_text(account, "password").isEmpty()) {
        present(status);
        return;
    }
    // Asked for here, on the interface thread, and handed to the callback as a copy.
    const QString live_ext
        = hooks.xtream_live_extension ? hooks.xtream_live_extension() : QString();
    start_render_worker(
        [account](const std::atomic<bool> &cancelled) -> QVariant {
            return QVariant::fromValue(fetch_live_streams(account, cancelled));
        },
        [this, key, gen, account, live_ext, status](const QVariant &answer) {
            if (gen != _render_generation || !poll_goes_on(key))
                return;
            try {
                // The answer is read in place instead of being converted. If it holds another type
                // the pointer is null, and apply_live_streams receives a null value and changes
                // nothing.
                const auto *streams = answer.metaType() == QMetaType::fromType<Json>()
                    ? static_cast<const Json *>(answer.constData())
                    : nullptr;
                apply_live_streams(
                    streams ? *streams : Json(), account, live_ext, _channels, _playback_mapping);
            } catch (const std::exception &e) {
                platform::debug_print(QStringLiteral("[TVGuide] Failed to build Xtream mapping: ")
                    + QString::fromUtf8(e.what()));
            }
            // Reached after an error too: the rows come from the guide and are worth showing even
            // without stream names and targets.
            present(status);
        },
        [this, key, gen, status](const QString &err) {
            if (gen != _render_generation || !poll_goes_on(key))
                return;
            platform::debug_print(
                QStringLiteral("[TVGuide] Failed to build Xtream mapping: ") + err);
            // A failed fetch costs only the playback targets, so the grid is presented with the
            // same status as otherwise.
            present(status);
        });
}

// The last step of a rendering. The tables are built first, since the scrolling below needs their
// columns. Without a status text the message over the grid disappears, otherwise it takes the
// place of the loading message.
void TVGuideWindow::present(const QString &status)
{
    try {
        // Holds back repainting while cells are replaced. It must be switched on again on both
        // ways out, or the timeline would stay frozen.
        timeline_table->setUpdatesEnabled(false);
        _populate_tables();
        _load_channel_icons();
        _scroll_to_now(false);
        _update_now_marker();
        timeline_table->setUpdatesEnabled(true);
        if (status.isEmpty())
            _hide_status();
        else
            _show_status(status);
        unsetCursor();
    } catch (const std::exception &e) {
        timeline_table->setUpdatesEnabled(true);
        render_failed(QString::fromUtf8(e.what()));
    }
}

// ---- grid -------------------------------------------------------------------------------

void TVGuideWindow::_populate_tables()
{
    // The timer works with row numbers of the old grid, so it stops before these are taken away.
    _fill_timer->stop();
    _built_rows.clear();
    _fill_cursor = 0;
    channel_table->setRowCount(0);
    // Spans are kept apart from the items, so old ones would otherwise join cells of the new grid.
    timeline_table->clearSpans();
    timeline_table->clear();
    timeline_table->setRowCount(0);
    timeline_table->setColumnCount(0);
    if (_channels.isEmpty())
        return;
    const double d = _get_day_start();
    const int s = _slot_minutes * 60;
    // The slots of a day of 1440 minutes. With slots of 30 minutes s is 1800 and n is 48, and the
    // headers run from 00:00 to 23:30.
    const int n = 1440 / _slot_minutes;
    QStringList labels;
    labels.reserve(n);
    for (int i = 0; i < n; ++i)
        labels.append(hhmm(d + double(i) * s));
    timeline_table->setColumnCount(n);
    timeline_table->setHorizontalHeaderLabels(labels);
    for (int i = 0; i < n; ++i)
        timeline_table->setColumnWidth(i, SLOT_WIDTH);
    // Kept for refresh_on_reopen, which compares it with the current midnight to see whether the
    // day has changed.
    _built_day_start = d;
    // _build_row and _program_at use these stored values instead of computing the day again, so
    // rows built later match the headers even after midnight.
    _pop_day_start = d;
    _pop_day_end = d + 86400;
    _pop_slot_seconds = s;
    _pop_slots_per_day = n;
    channel_table->setRowCount(int(_channels.size()));
    timeline_table->setRowCount(int(_channels.size()));
    // The part in view is built before the method returns; the timer adds the remaining rows in
    // small portions so that a long list does not hold the interface.
    _build_visible_rows();
    _fill_timer->start();
}

// Creates the items of one row, once. Scrolling, the timer and the search can all ask for the same
// row, and repeated or invalid requests return at once.
void TVGuideWindow::_build_row(int row)
{
    if (_built_rows.contains(row) || row < 0 || row >= _channels.size() || !_pop_day_start)
        return;
    _built_rows.insert(row);
    const GuideGridChannel &ch = _channels[row];
    const double d = *_pop_day_start, e_day = _pop_day_end;
    const int s = _pop_slot_seconds, n = _pop_slots_per_day;
    const double now = hooks.now();

    auto *name_item = new QTableWidgetItem(ch.name);
    const auto cached = _icon_cache.constFind(ch.id);
    // A logo loaded for an earlier grid is used again. Otherwise the default icon stands in until
    // _on_icon_ready replaces it.
    if (cached != _icon_cache.cend())
        name_item->setIcon(QIcon(*cached));
    else if (hooks.default_icon)
        if (const std::optional<QIcon> icon = hooks.default_icon())
            name_item->setIcon(*icon);
    channel_table->setItem(row, 0, name_item);

    const QColor cur_bg(
        _colors.current_bg.isEmpty() ? QStringLiteral("#2d4a6d") : _colors.current_bg);
    const QColor cur_fg(
        _colors.current_text.isEmpty() ? QStringLiteral("#ffffff") : _colors.current_text);
    QList<bool> covered(n, false);
    for (const guide::GuideProgramme &p : _programs.value(row)) {
        // Cuts the programme to the day, as it may begin before midnight or end after the next
        // one. What is left with no length gets no cell.
        const double cs = std::max(p.start, d), ce = std::min(p.stop, e_day);
        if (cs >= ce)
            continue;
        int a = int(std::trunc((cs - d) / s));
        // The second taken off keeps an end on a slot border out of the next slot. With 30-minute
        // slots, 10:10 to 11:00 gives 36600 / 1800 = slot 20 and 39599 / 1800 = slot 21, so it
        // spans two columns.
        int b = int(std::trunc((ce - d - 1) / s));
        a = std::max(0, std::min(a, n - 1));
        b = std::max(a, std::min(b, n - 1));
        const int span = b - a + 1;
        // The programmes come in order of their start, so the earlier one keeps a slot that two of
        // them begin in. A second item would replace the first one's cell, and their spans would
        // overlap.
        if (covered[a])
            continue;
        for (int c = a; c <= b; ++c)
            covered[c] = true;
        // A cut title keeps to the characters the cell has room for.
        const qsizetype max_chars = span * 10;
        // The room is taken as 10 characters a slot. Over two slots a title of up to 20 stays
        // whole, and a longer one is cut to 19 and the ellipsis.
        auto *item = new QTableWidgetItem(cut_text(p.title, max_chars, max_chars - 1));
        QString tip = QStringLiteral("<b>") + escape_guide_text(p.title)
            + QStringLiteral("</b><br>") + hhmm(p.start) + QStringLiteral(" - ") + hhmm(p.stop);
        // Cut first and escaped afterwards; the other way round, the cut could fall inside an
        // entity such as &amp; and leave a broken piece.
        if (!p.desc.isEmpty())
            tip += QStringLiteral("<br><br>") + escape_guide_text(cut_text(p.desc, 200, 200));
        item->setToolTip(tip);
        // The start belongs to the programme and the end does not, so at the moment of a change
        // only the new one is highlighted.
        if (p.start <= now && now < p.stop) {
            item->setBackground(cur_bg);
            item->setForeground(cur_fg);
        }
        timeline_table->setItem(row, a, item);
        if (span > 1)
            timeline_table->setSpan(row, a, 1, span);
    }
}

// Works out the rows in view from the scroll position in pixels, plus some spare rows on both
// sides. With rows 50 high, a position of 500 and a viewport of 600, these are rows 10 to 22
// before the spare ones are added.
std::pair<int, int> TVGuideWindow::_visible_guide_rows() const
{
    const int count = timeline_table->rowCount();
    // A last row below the first makes the caller's loop run zero times.
    if (count == 0)
        return { 0, -1 };
    int h = timeline_table->verticalHeader()->defaultSectionSize();
    if (h == 0)
        h = ROW_HEIGHT;
    h = std::max(1, h);
    const int top = timeline_table->verticalScrollBar()->value();
    const int height = timeline_table->viewport()->height();
    return { std::max(0, top / h - VISIBLE_BUFFER_ROWS),
        std::min(count - 1, (top + height) / h + VISIBLE_BUFFER_ROWS) };
}

// Builds what is missing in view and tells whether there was anything to do. The timer uses the
// answer to give visible rows priority.
bool TVGuideWindow::_build_visible_rows()
{
    const auto [first, last] = _visible_guide_rows();
    bool built = false;
    for (int r = first; r <= last; ++r)
        if (!_built_rows.contains(r)) {
            _build_row(r);
            built = true;
        }
    return built;
}

void TVGuideWindow::_on_guide_scrolled(int)
{
    if (_closing || _channels.isEmpty())
        return;
    // The timer is only started again when rows were missing and the filling has not yet come to
    // the end.
    if (_build_visible_rows() && _fill_cursor < _channels.size() && !_fill_timer->isActive())
        _fill_timer->start();
}

// One tick of the background filling. Rows in view come first and use up the tick; otherwise a
// limited number of further rows is built from the cursor on.
void TVGuideWindow::_fill_next_chunk()
{
    if (_closing || _channels.isEmpty()) {
        _fill_timer->stop();
        return;
    }
    if (_build_visible_rows())
        return;
    const int total = int(_channels.size());
    int built = 0;
    // Rows that scrolling or a search has already built move the cursor but do not count towards
    // the limit, so each tick does real work while any is left.
    while (_fill_cursor < total && built < FILL_CHUNK_ROWS) {
        const int row = _fill_cursor++;
        if (!_built_rows.contains(row)) {
            _build_row(row);
            ++built;
        }
    }
    if (_fill_cursor >= total) {
        _fill_timer->stop();
        platform::debug_print(QStringLiteral("[TVGuide] All %1 rows built and cached").arg(total));
    }
}

// Turns the column back into a span of time and gives the first programme that overlaps it. With
// 30-minute slots, column 20 stands for 10:00 to 10:30. It also works for rows not built yet,
// because it reads the data and not the items.
std::optional<guide::GuideProgramme> TVGuideWindow::_program_at(int row, int col) const
{
    if (row < 0 || row >= _channels.size() || !_pop_day_start)
        return std::nullopt;
    const double from = *_pop_day_start + double(col) * _pop_slot_seconds;
    const double to = from + _pop_slot_seconds;
    for (const guide::GuideProgramme &p : _programs.value(row))
        if (p.start < to && p.stop > from)
            return p;
    return std::nullopt;
}

// valid only says that the row exists. A gap in the guide gives a valid context without a
// programme, so callers have to check program separately.
GuideCellContext TVGuideWindow::_cell_context(int row, int col) const
{
    GuideCellContext ctx;
    if (row < 0 || row >= _channels.size())
        return ctx;
    ctx.valid = true;
    ctx.channel = _channels[row];
    ctx.row = row;
    ctx.program = _program_at(row, col);
    return ctx;
}

// ---- now marker -------------------------------------------------------------------------

void TVGuideWindow::_update_now_marker()
{
    if (!now_marker || !timeline_table)
        return;
    // Minutes since midnight of the chosen day. The marker has a place only on today's grid and is
    // hidden on any other day.
    const double m = (hooks.now() - _get_day_start()) / 60.0;
    if (_day_offset != 0 || m < 0 || m >= 1440) {
        now_marker->set_position(-1);
        now_marker->hide();
        return;
    }
    // At 12:15 with 30-minute slots, 735 / 30 gives 24.5 slot widths from the start of the grid.
    // The scroll position is taken off because the overlay does not move with the cells.
    const int x
        = int(m / _slot_minutes * SLOT_WIDTH) - timeline_table->horizontalScrollBar()->value();
    now_marker->setGeometry(timeline_table->viewport()->rect());
    now_marker->set_position(x);
    now_marker->show();
    now_marker->raise();
}

// ---- logos ------------------------------------------------------------------------------

void TVGuideWindow::_load_channel_icons()
{
    if (_closing)
        return;
    // Their `finished` handler, wired before they started, drops them.
    for (IconLoader *loader :
        _icon_loaders + QList<IconLoader *>(_stalled_loaders.begin(), _stalled_loaders.end())) {
        // A loader of the grid before is cancelled but still tracked until its thread ends, so
        // that closing and the destructor can reach it.
        loader->cancel();
        _abandoned_loaders.insert(loader);
    }
    _icon_loaders.clear();
    _stalled_loaders.clear();
    // The cancelled loaders no longer hold slots, so the new grid's logos need not wait for them.
    _icon_slots.clear();
    _icon_stall_timer->stop();
    const QString dir = hooks.icon_cache_dir ? hooks.icon_cache_dir() : QString();
    if (!dir.isEmpty())
        platform::make_private_dir(dir);
    _icon_cache_dir = dir;
    _icon_queue.clear();
    for (int r = 0; r < _channels.size(); ++r) {
        const GuideGridChannel &ch = _channels[r];
        // A row without a logo address has nothing to load, and a cached logo has already been
        // used by _build_row.
        if (ch.logo.isEmpty() || _icon_cache.contains(ch.id))
            continue;
        const QString host = LogoSlots::host_key(ch.logo);
        _icon_queue.append({ ch.logo, ch.id, r, host });
        // Counts the waiting logos of each host. This has to match _icon_queue, so each entry
        // added or taken is reported.
        _icon_slots.queued(host);
    }
    _start_icon_loaders();
}

// Starts as many loaders as there are free slots. It is called after a new queue, at the end of a
// loader and by the stall timer.
void TVGuideWindow::_start_icon_loaders()
{
    // The directory is unset until the first grid has asked for it. Without one the logos are not
    // loaded, and the default icons stay.
    if (_closing || !_icon_cache_dir || _icon_cache_dir->isEmpty())
        return;
    for (IconLoader *loader : _icon_slots.give_back_stalled()) {
        // A stalled loader goes on running but no longer takes a slot. It is kept in its own set,
        // so its end does not start the next one a second time.
        _icon_loaders.removeOne(loader);
        _stalled_loaders.insert(loader);
    }
    const auto host_at = [this](qsizetype i) { return _icon_queue.at(i).host; };
    while (_icon_slots.has_free_slot()) {
        const qsizetype next = _icon_slots.next_to_start(_icon_queue.size(), host_at);
        // Slots may be free while nothing in the queue can start now. The end of a running loader
        // or the stall timer tries again.
        if (next < 0)
            break;
        const LogoRequest req = _icon_queue.takeAt(next);
        _icon_slots.unqueued(req.host);
        auto *loader = new IconLoader(req.logo_url, *_icon_cache_dir);
        connect(loader, &IconLoader::iconReady, this,
            [this, req](const QString &, const QString &path) {
                _on_icon_ready(req.ch_id, req.row, path);
            });
        // Wired before the thread starts, so no end is missed: the handler
        // drops every pointer to the loader before the deleteLater queued
        // behind it (same emission, same thread) frees it, also once the
        // window is gone.
        connect(loader, &QThread::finished, this, [this, loader] { _on_loader_finished(loader); });
        connect(loader, &QThread::finished, loader, &QObject::deleteLater);
        _icon_loaders.append(loader);
        // Entered before the thread starts, so that _on_loader_finished finds the loader in both
        // places however soon it ends.
        _icon_slots.started(loader, req.host);
        loader->start();
    }
    if (_icon_slots.share_wanted() && !_icon_stall_timer->isActive())
        _icon_stall_timer->start();
}

void TVGuideWindow::_on_icon_ready(const QString &channel_id, int row, const QString &path)
{
    if (_closing || path.isEmpty() || !QFileInfo::exists(path))
        return;
    QPixmap pix(path);
    // The file exists but cannot be read as an image; the default icon stays.
    if (pix.isNull())
        return;
    // Fits the logo into 32 by 32 pixels and keeps its proportions: 64 by 32 becomes 32 by 16.
    pix = pix.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Stored under the channel id and not the row, so the logo serves other days and rows as well.
    // A row not built yet has no item below and takes the logo from here later.
    _icon_cache.insert(channel_id, pix);
    if (row < channel_table->rowCount())
        if (QTableWidgetItem *item = channel_table->item(row, 0))
            item->setIcon(QIcon(pix));
}

// Removes the loader from every place that tracks it, because it is deleted right after this. The
// pointer is only compared here and not followed.
void TVGuideWindow::_on_loader_finished(IconLoader *loader)
{
    _abandoned_loaders.remove(loader);
    _stalled_loaders.remove(loader);
    _icon_slots.ended(loader);
    // Only a loader of the present grid passes its slot on. Abandoned and stalled ones gave theirs
    // up earlier.
    if (_icon_loaders.removeOne(loader) && !_closing)
        _start_icon_loaders();
}

// ---- days, search, hover ----------------------------------------------------------------

void TVGuideWindow::_update_date_label()
{
    const QDate today
        = QDateTime::fromMSecsSinceEpoch(qint64(std::floor(hooks.now() * 1000))).date();
    date_label->setText(translations::long_date_text(today.addDays(_day_offset)));
}

// The callers have already changed _day_offset. The source stays the same, so _load_epg_data does
// not empty the grid first and the old day can stay on show until the new one is ready.
void TVGuideWindow::day_change()
{
    _update_date_label();
    const QString key = source_combo->currentData().toString();
    if (key.isEmpty())
        return;
    _show_status(tr("Loading..."));
    setCursor(Qt::WaitCursor);
    QApplication::processEvents();
    _load_epg_data(key);
}

void TVGuideWindow::_prev_day()
{
    --_day_offset;
    day_change();
}

void TVGuideWindow::_next_day()
{
    ++_day_offset;
    day_change();
}

// Moves the timeline so that the current time is in the middle. On another day only a press of the
// button has an effect: it switches to today, and the rendering that follows scrolls through
// present().
void TVGuideWindow::_scroll_to_now(bool delay, bool user_clicked)
{
    if (delay) {
        QTimer::singleShot(
            150, this, [this, user_clicked] { _scroll_to_now(false, user_clicked); });
        return;
    }
    if (_day_offset != 0) {
        if (user_clicked) {
            // Must be zero before day_change, which uses it for the label and the new rows.
            _day_offset = 0;
            day_change();
        }
        return;
    }
    const double minutes = (hooks.now() - _get_day_start()) / 60.0;
    int col_width = SLOT_WIDTH;
    if (timeline_table->columnCount() > 0) {
        col_width = timeline_table->columnWidth(0);
        if (col_width == 0)
            col_width = SLOT_WIDTH;
    }
    const int x = int(minutes / _slot_minutes * col_width);
    // Half the visible width is taken off to centre the time: x 2000 in a viewport of 1000 gives
    // 1500. Shortly after midnight this would be negative, so it stops at 0.
    const int scroll_x = std::max(0, x - timeline_table->viewport()->width() / 2);
    timeline_table->horizontalScrollBar()->setValue(scroll_x);
    _update_now_marker();
}

// Finds the next programme whose title or description contains the text and remembers its
// position, so that pressing again goes on from there. The search covers the loaded day and wraps
// round at the last row.
void TVGuideWindow::_on_search()
{
    const QString query = textrules::strip(search_input->text()).toLower();
    if (query.isEmpty())
        return;
    const int total = int(_channels.size());
    if (total == 0)
        return;
    // A new text starts from the top; the same text goes on behind the last match.
    if (query != _last_search_query) {
        _last_search_query = query;
        _last_search_pos = { -1, -1 };
        platform::debug_print(QStringLiteral("[Search] New query: '") + query
            + QStringLiteral("', resetting position"));
    }
    const auto [last_row, last_idx] = _last_search_pos;
    const int start_row = last_row >= 0 ? last_row : 0;
    // Runs one step more than there are rows, so the starting row is visited twice. With 3 rows
    // and the last match at row 1, item 4, it looks at row 1 from item 5, rows 2 and 0, then row 1
    // from its beginning. A single match is therefore found again.
    for (int step = 0; step <= total; ++step) {
        const int row = int(textrules::py_mod(start_row + step, total));
        const auto it = _programs.constFind(row);
        if (it == _programs.cend())
            continue;
        const QList<guide::GuideProgramme> &list = *it;
        // Only the first visit to the row of the last match skips what was already passed.
        const int from = (step == 0 && row == last_row) ? last_idx + 1 : 0;
        for (int i = std::max(0, from); i < list.size(); ++i) {
            const guide::GuideProgramme &p = list[i];
            if (p.title.contains(query, Qt::CaseInsensitive)
                || p.desc.contains(query, Qt::CaseInsensitive)) {
                // The case-blind test is a quick filter; the rule is the
                // lower-cased text.
                if (!p.title.toLower().contains(query) && !p.desc.toLower().contains(query))
                    continue;
                platform::debug_print(
                    QStringLiteral("[Search] Match at row=%1, prog=%2").arg(row).arg(i));
                _last_search_pos = { row, i };
                _reveal_program(row, p);
                return;
            }
        }
    }
    platform::debug_print(
        QStringLiteral("[Search] No matches found for '") + query + QLatin1Char('\''));
}

// Scrolls to a programme found by the search, selects its cell and shows its details.
void TVGuideWindow::_reveal_program(int row, const guide::GuideProgramme &program)
{
    // The background filling may not have reached this row, and without its items there would be
    // no cell to select.
    _build_row(row);
    if (!_pop_day_start)
        return;
    const double day_start = *_pop_day_start;
    // A programme that began the day before counts from midnight and so gives slot 0.
    int start_slot
        = int(std::floor((std::max(program.start, day_start) - day_start) / _pop_slot_seconds));
    start_slot = std::clamp(start_slot, 0, _pop_slots_per_day - 1);
    if (QTableWidgetItem *item = timeline_table->item(row, start_slot)) {
        timeline_table->scrollToItem(item, QAbstractItemView::PositionAtCenter);
        timeline_table->setCurrentItem(item);
    } else {
        // The slot can be without an item of its own when an earlier programme covers it. The view
        // then moves there without changing the selection.
        timeline_table->scrollTo(
            timeline_table->model()->index(row, start_slot), QAbstractItemView::PositionAtCenter);
    }
    // Put together by hand, since _program_at gives the first programme in the slot, which need
    // not be the one found.
    GuideCellContext ctx;
    ctx.valid = true;
    ctx.channel = _channels.value(row);
    ctx.row = row;
    ctx.program = program;
    _show_program_info(ctx);
}

void TVGuideWindow::_on_cell_hover(int row, int col)
{
    const GuideCellContext ctx = _cell_context(row, col);
    if (ctx.valid)
        _show_program_info(ctx);
}

// ---- playing and details ----------------------------------------------------------------

void TVGuideWindow::_on_cell_clicked(int row, int col)
{
    _on_cell_hover(row, col);
}

// Plays a row and tells whether it had an address. Playlist rows bring their own; rows of an
// account have none and take it from the mapping that the live streams filled. On false nothing
// has happened, and the caller decides what to do.
bool TVGuideWindow::play_row(const GuideGridChannel &channel, const QString &fallback_name)
{
    QString url, name;
    if (!channel.url.isEmpty()) {
        url = channel.url;
        name = channel.name;
    } else {
        const auto it = _playback_mapping.constFind(channel.id);
        if (it == _playback_mapping.cend() || it->url.isEmpty())
            return false;
        url = it->url;
        name = it->name.isEmpty() ? fallback_name : it->name;
    }
    platform::debug_print(QStringLiteral("[TVGuide] Playing: ") + name);
    if (hooks.play_channel)
        hooks.play_channel(url, name);
    _focus_main_window();
    return true;
}

void TVGuideWindow::_on_channel_double_clicked(int row, int)
{
    if (row < 0 || row >= _channels.size())
        return;
    // A copy, because playing calls into the main window and a reference would not outlast a
    // change of _channels.
    const GuideGridChannel channel = _channels[row];
    const QString name = channel.name.isEmpty() ? tr("Channel") : channel.name;
    if (play_row(channel, name))
        return;
    if (!_playback_mapping.contains(channel.id))
        platform::debug_print(QStringLiteral("[TVGuide] No URL for channel: ") + name);
}

// Plays the channel if it has an address. Otherwise the double click shows the programme's
// details, if the cell has a programme.
void TVGuideWindow::_on_cell_double_clicked(int row, int col)
{
    const GuideCellContext ctx = _cell_context(row, col);
    if (!ctx.valid)
        return;
    const QString name = ctx.channel.name;
    if (play_row(ctx.channel, name.isEmpty() ? tr("Channel") : name))
        return;
    platform::debug_print(QStringLiteral("[TVGuide] No URL for channel: ") + name);
    if (!ctx.program)
        return;
    const guide::GuideProgramme &p = *ctx.program;
    // The text is shown as rich text. Each part from the guide or the playlist is escaped before
    // it goes in, and only the tags written here act as markup.
    const QString text = QStringLiteral("<b>") + escape_guide_text(p.title)
        + QStringLiteral("</b><br><br>")
        + tr("Channel: {name}").replace(QStringLiteral("{name}"), escape_guide_text(name))
        + QStringLiteral("<br>")
        + tr("Time: {start} - {end}")
              .replace(QStringLiteral("{start}"), hhmm(p.start))
              .replace(QStringLiteral("{end}"), hhmm(p.stop))
        + QStringLiteral("<br><br>") + escape_guide_text(p.desc);
    Prompts::current().information(this, tr("Program Details"), text);
}

void TVGuideWindow::_focus_main_window()
{
    if (!main_window)
        return;
    main_window->raise();
    main_window->activateWindow();
}

// Shortens a description at a word's end. With a limit of 10, "Late nights on" is first cut to
// "Late night"; the next character is an "s", so it goes back to the blank and gives "Late…". For
// "Late night news" the next character is a blank, and the result is "Late night…".
QString TVGuideWindow::footer_description(const QString &desc)
{
    if (textrules::codepoint_count(desc) <= FOOTER_DESC_MAX)
        return desc;
    QString cut = textrules::cut_codepoints(desc, FOOTER_DESC_MAX);
    // Cut inside a word: back to the blank before it, unless the word is all
    // there is.
    if (!desc.at(cut.size()).isSpace()) {
        qsizetype end = cut.size();
        while (end > 0 && !cut.at(end - 1).isSpace())
            --end;
        if (end > 0)
            cut.truncate(end);
    }
    return textrules::rstrip(cut) + QChar(0x2026);
}

void TVGuideWindow::_show_program_info(const GuideCellContext &context)
{
    const QString name = context.channel.name;
    if (context.program) {
        const guide::GuideProgramme &p = *context.program;
        // Break points are put in before escaping. Afterwards they could land inside an entity and
        // destroy it.
        footer_label->setText(QStringLiteral("<b>")
            + translations::labelled(
                escape_guide_text(breakable(name)), escape_guide_text(breakable(p.title)))
            + QStringLiteral("</b> (") + hhmm(p.start) + QStringLiteral("-") + hhmm(p.stop)
            + QStringLiteral(") ")
            + escape_guide_text(breakable(footer_description(p.desc))));
    } else {
        // Plain text: a channel name is never read as markup.
        footer_label->setText(escape_guide_text(
            breakable(tr("Channel: {name}").replace(QStringLiteral("{name}"), name))));
    }
}

// ---- closing and reopening --------------------------------------------------------------

void TVGuideWindow::closeEvent(QCloseEvent *event)
{
    // Runs before the base class, so the window takes no more results by the time it is hidden.
    stop_for_close();
    QDialog::closeEvent(event);
}

void TVGuideWindow::reject()
{
    // Escape hides the dialog without a close event; it closes it the same way.
    stop_for_close();
    QDialog::reject();
}

// Brings timers, logo loaders and a waiting rendering to rest, for both ways of closing. The grid
// and its data stay, so that reopening can show them at once.
void TVGuideWindow::stop_for_close()
{
    // Set first, as the handlers of timers, loaders and polls check it before they start anything
    // new.
    _closing = true;
    _now_timer->stop();
    _fill_timer->stop();
    _icon_stall_timer->stop();
    _icon_queue.clear();
    _icon_slots.clear();
    QList<IconLoader *> snapshot = _icon_loaders;
    for (IconLoader *l : std::as_const(_stalled_loaders))
        snapshot.append(l);
    for (IconLoader *l : std::as_const(_abandoned_loaders))
        snapshot.append(l);
    // All are cancelled before the first wait, so they wind down side by side and the waits add up
    // to less.
    for (IconLoader *l : std::as_const(snapshot))
        l->cancel();
    for (IconLoader *l : std::as_const(snapshot))
        if (l->isRunning())
            l->wait(500);
    _icon_loaders.clear();
    _stalled_loaders.clear();
    _abandoned_loaders.clear();
    // A rendering waiting for the network is dropped; reopening loads again.
    if (_render_line.request_in_flight()) {
        drop_render_worker();
        // Without this mark, reopening would find the day unchanged and leave the rendering
        // unfinished.
        _wait_interrupted = true;
    }
}

// Makes a hidden window usable again. It loads anew only if the day has changed or a load was cut
// short; otherwise the kept grid is used and only the marker and the unfinished rows are brought
// up to date.
void TVGuideWindow::refresh_on_reopen()
{
    if (!_initialized)
        return;
    // Must be cleared before anything else, since _load_epg_data refuses to work while it is set.
    _closing = false;
    try {
        _refresh_source_list();
        if (!_now_timer->isActive())
            _now_timer->start(NOW_TIMER_MS);
        const QString key = source_combo->currentData().toString();
        // Counts only when the window shows today. A day the user had moved to is not reloaded for
        // this reason, and differences of up to a second are ignored.
        const bool day_changed = _day_offset == 0 && _built_day_start
            && std::abs(_get_day_start() - *_built_day_start) > 1;
        if ((day_changed || _wait_interrupted) && !key.isEmpty()) {
            if (day_changed)
                platform::debug_print(
                    QStringLiteral("[TVGuide] Day changed while closed - reloading"));
            _load_epg_data(key);
            return;
        }
        _update_now_marker();
        // Closing stopped the timer, so the filling goes on from the row it had reached.
        if (!_channels.isEmpty() && _fill_cursor < _channels.size())
            _fill_timer->start();
    } catch (const std::exception &e) {
        platform::debug_print(
            QStringLiteral("[TVGuide] refresh_on_reopen failed: ") + QString::fromUtf8(e.what()));
    }
}

void TVGuideWindow::take_epg_data(const QString &key)
{
    // A window that is hidden or has another source chosen ignores the message and keeps its rows.
    if (isVisible() && source_combo->currentData().toString() == key)
        _on_epg_data_updated(key);
}

GlobalTVGuide::GlobalTVGuide(TVGuideHooks hooks, guide::GuideEngine *engine, QWidget *main_window)
    : QObject(main_window)
    , hooks_(std::move(hooks))
    , engine_(engine)
    , main_window_(main_window)
{ }

// Shows the one kept window, or creates it on the first call and after it has been destroyed.
// start_loading comes last, when the window is already on screen.
void GlobalTVGuide::show()
{
    if (TVGuideWindow *window = window_.data()) {
        if (window->windowState() & Qt::WindowMinimized)
            window->showMaximized();
        else
            window->show();
        window->raise();
        window->activateWindow();
        try {
            window->refresh_on_reopen();
        } catch (const std::exception &e) {
            platform::debug_print(
                QStringLiteral("[TVGuide] reopen refresh failed: ") + QString::fromUtf8(e.what()));
        }
        return;
    }
    // The hooks are copied and not moved, so they are still there if a second window has to be
    // created.
    auto *window = new TVGuideWindow(hooks_, engine_, main_window_);
    window_ = window;
    window->showMaximized();
    window->raise();
    window->activateWindow();
    window->start_loading();
}

void GlobalTVGuide::take_epg_data(const QString &key)
{
    if (TVGuideWindow *window = window_.data())
        window->take_epg_data(key);
}

void GlobalTVGuide::apply_theme()
{
    // A missing or hidden window is passed over, so no grid is rebuilt that nobody sees.
    if (window_ && window_->isVisible())
        window_->_apply_theme();
}

} // namespace tvguide
