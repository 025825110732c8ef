#pragma once

// The guide display of the main window: the now-playing card that covers a
// channel row while a programme of its channel runs, the cards of the rows in
// and near the visible area, and the guide panel over the video that lists
// one channel's cached programmes.
//
// What decides what:
// - A card is data the row holds (ROLE_CARD), drawn by the list's
//   CardRowDelegate: scrolling a long list makes no widgets. Once a row of the
//   list carries a card, every row is a card's height and the list takes one
//   height for all rows, so a row taking or losing a card moves no other row
//   and costs no new layout of the list.
// - A programme runs when start <= now + offset <= stop, the offset being the
//   source's guide offset in whole hours. The times shown (card and panel)
//   are the guide's times minus that offset, so the times of a running
//   programme always contain the clock.
// - Only the rows within VISIBLE_ROW_BUFFER of the visible ones are
//   refreshed; a card on a row outside them keeps its last contents.
// - The panel reads only an index already held in memory; it never asks for
//   one to be loaded.
// - The programme rows of the panel are list items holding their texts and
//   whether the programme runs; a delegate draws them in the theme's colours
//   and measures their wrapped height once per list width, so a long guide
//   costs no widgets and a theme change only repaints.
// - The panel's texts wrap at blanks, and a word wider than the panel (an
//   address, a name without blanks) is broken where the line ends rather
//   than cut off at the panel's edge: the title and the programme rows alike.

#include "config_json.h"
#include "guide_index.h"
#include "guide_theme_colors.h"
#include "small_widgets.h"
#include "theme.h"

#include <QList>
#include <QListWidget>
#include <QObject>
#include <QPersistentModelIndex>
#include <QFontMetrics>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;

namespace guide {

using settings::Json;

inline constexpr int EPG_SCROLL_DEBOUNCE_MS = 120;
inline constexpr int VISIBLE_EPG_REFRESH_MS = 60000;
inline constexpr int VISIBLE_ROW_BUFFER = 8;

// --- rules ---------------------------------------------------------------------------

// Rows to refresh around the visible ones, both ends inclusive; (0, -1) for
// none. `top_row` and `bottom_row` are the rows at the viewport's top and
// bottom probe points (-1: no row there); `first_row_height` is the height
// the list reports for the top row.
std::pair<int, int> visible_row_range(int count, int top_row, int bottom_row,
    int viewport_height, int first_row_height, int buffer = VISIBLE_ROW_BUFFER);

// The colours of a card in a palette and theme (fixed colours where the
// palette has none): the channel name, the programme title, the start and
// end times, and the progress bar's.
struct CardLook
{
    QString text;
    QString accent;
    QString muted;
    theme::ProgressBarColours bar;
    bool operator==(const CardLook &) const = default;
};
CardLook card_look(const ThemePalette &palette, const QString &theme_name);

// The pixmap scaled into `box` keeping its aspect ratio, smoothly; null when
// it is null or cannot be scaled.
QPixmap fit_pixmap(const QPixmap &pixmap, const QSize &box);

// A record's guide offset (`epg_offset` of a source, `offset` of a context)
// in whole hours: numbers cut toward zero, text holding a whole number; 0 for
// anything else.
long long offset_hours(const Json &record, const char *key = "epg_offset");

// Local wall-clock texts of epoch seconds: "HH:mm" on cards, the programme's
// time range on the panel ("2025-03-14 20:00:00  -  21:30:00").
QString card_clock(double epoch_seconds);
QString listing_time_range(double start, double stop);

// A guide context completed for use: `offset` (when absent) from its own
// account, else the loaded account, else `open_offset` (the open playlist's
// guide offset, for contexts without an account), and `tvg_name` from
// `channel_name` when empty. A context whose account is no record, or whose
// offset is no whole number, is left as far as it got.
Json completed_context(Json ctx, const std::optional<Json> &loaded_account, long long open_offset);
// True for a non-empty record.
bool is_context(const Json &ctx);
// The context of a live Xtream channel started from its row (`xt_meta`: kind
// "live", the server's record under "meta"): its stream id, a copy of the
// account, its guide id (`epg_channel_id`, when it has one), the name it
// plays under and its logo (the row's, else the record's). Empty for another
// kind, without a stream id or without an account.
Json live_channel_context(
    const QVariantMap &xt_meta, const std::optional<Json> &account, const QString &name);
// The context of a playlist channel: no stream id or account, its guide id,
// name and logo as given (an invalid value is stored as null).
Json playlist_channel_context(const QVariant &tvg_id, const QString &name, const QVariant &logo);

// The texts of one programme row of the panel.
struct ListingTexts
{
    QString time;
    QString title;
    QString desc; // empty: no description label
};
ListingTexts listing_texts(double start, double stop, const QString &title, const QString &desc,
    long long offset);

// The status line of the panel for `count` programmes.
QString listing_status(qsizetype count);

// --- the now-playing card ------------------------------------------------------------

// The logo box of a card.
inline constexpr int CARD_LOGO_W = 48;
inline constexpr int CARD_LOGO_H = 28;

// What the card of a channel row shows. A new card shows "--:--" for both
// times and no logo until it is filled.
struct CardData
{
    QString name;
    QString title;
    QString start = QStringLiteral("--:--");
    QString end = QStringLiteral("--:--");
    int percent = 0; // 0 to 100
    QPixmap logo; // fitted into the logo box; null: an empty logo box
    CardLook look;

    // Logos compare by identity: a card given the same pixmap is unchanged.
    bool operator==(const CardData &other) const;
};

// The row's card (ROLE_CARD of a channel row), none when it has none.
inline constexpr int ROLE_CARD = Qt::UserRole + 16;
std::optional<CardData> card_of(const QListWidgetItem *row);
// Puts the card on the row; a card equal to the one there changes nothing
// (no repaint).
void set_card(QListWidgetItem *row, const CardData &card);
// Takes the row's card off; true when it had one.
bool take_card(QListWidgetItem *row);

// The channel list's delegate: a row with a card is drawn as the card (logo
// box on the left; name, title, and start time, progress bar and end time on
// the right) over the row's background, any other row as before. Names and
// titles too long for the card end in an ellipsis.
class CardRowDelegate : public EpgItemDelegate
{
public:
    // The card's margins, the gap after the logo, between the text lines,
    // and within the time line; the title's padding; the smallest widths of
    // a time and of the bar; the bar's height; the row's room around the card.
    static constexpr int MARGIN = 6;
    static constexpr int LOGO_GAP = 8;
    static constexpr int LINE_GAP = 4;
    static constexpr int TIME_GAP = 6;
    static constexpr int TITLE_PAD = 2;
    static constexpr int TIME_MIN_W = 40;
    static constexpr int BAR_MIN_W = 80;
    static constexpr int BAR_H = 10;
    static constexpr int ROW_EXTRA = 6;
    static constexpr int ROW_INSET = 10;

    explicit CardRowDelegate(QListWidget *list);

    // On: every row is a card row's height and the list takes that height for
    // all rows. Laying the rows out again is the caller's.
    void set_cards_shown(bool shown);
    bool cards_shown() const { return shown_; }
    // The card's own height and a card row's, in the list's font.
    int card_height() const;
    int row_height() const { return card_height() + ROW_EXTRA; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct Fonts
    {
        QFont base;
        QFont name;
        QFont title;
        QFont time;
        QFontMetrics name_metrics;
        QFontMetrics title_metrics;
        QFontMetrics time_metrics;
    };
    // The texts' fonts, made again only when the list's font changes.
    const Fonts &fonts() const;
    void paint_card(QPainter *painter, const QRect &rect, const CardData &card) const;

    QListWidget *list_;
    bool shown_ = false;
    mutable std::optional<Fonts> fonts_;
};

// The channel list. While its rows share one height (cards shown), a change
// of a row's data (a card, an icon, a size hint) repaints that row and lays
// no row out again; Qt's list view would lay every row out again, in batches
// that also pull the scroll bar back to the first batch.
class CardListWidget : public QListWidget
{
protected:
    void dataChanged(const QModelIndex &top_left, const QModelIndex &bottom_right,
        const QList<int> &roles) override;
};

// The cards of the channel list: its delegate and the two refresh timers.
class CardRows : public QObject
{
public:
    // Installs a CardRowDelegate on the list in place of its delegate.
    explicit CardRows(QListWidget *list, QObject *parent = nullptr);

    QTimer *scroll_timer = nullptr; // single-shot, EPG_SCROLL_DEBOUNCE_MS
    QTimer *minute_timer = nullptr; // repeating, VISIBLE_EPG_REFRESH_MS
    CardRowDelegate *delegate = nullptr;

    // Turns card rows on for the list once it holds a card, keeping its top
    // row at the top; a cleared list turns them off again.
    void show_cards();

private:
    QListWidget *list_;
};

// --- the guide panel -----------------------------------------------------------------

// Data of a programme row of the panel's list.
inline constexpr int ROLE_LISTING_TIME = Qt::UserRole;
inline constexpr int ROLE_LISTING_TITLE = Qt::UserRole + 1;
inline constexpr int ROLE_LISTING_DESC = Qt::UserRole + 2; // empty: no description line
inline constexpr int ROLE_LISTING_RUNNING = Qt::UserRole + 3;

// Draws a programme row: on the list's item background (selection included),
// the running programme's box, then the time, title and description lines,
// each wrapped to the row's text width (a longer word broken). Heights are
// measured once per row and list width.
class ProgrammeRowDelegate : public EpgItemDelegate
{
public:
    // Margins of the row, spacing between its lines, and each line's padding.
    static constexpr int ROW_MARGIN = 6;
    static constexpr int LINE_SPACING = 2;
    static constexpr int PAD_X = 4;
    static constexpr int PAD_Y = 2;
    static constexpr int DESC_PAD_Y = 3;
    // Room the list's item leaves under the row.
    static constexpr int ITEM_EXTRA = 8;

    explicit ProgrammeRowDelegate(QListWidget *list);

    void set_colors(const GuideThemeColors &colors) { colors_ = colors; }
    // The row and text widths for a list viewport `viewport_width` wide;
    // forgets the measured heights when they change. Sizes are also taken at
    // the viewport's present width whenever the list asks for them.
    void set_viewport_width(int viewport_width) const;
    // Forgets every measured height (the rows were replaced).
    void forget_heights() { heights_.clear(); }

    int item_width() const { return item_w_; }
    int text_width() const { return text_w_; }
    // The colour of the time and title lines, and of the description line.
    QString text_colour(const QModelIndex &index) const;
    QString desc_colour(const QModelIndex &index) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct Fonts
    {
        QFont base;
        QFont time;
        QFont title;
        QFont desc;
    };
    // The lines' fonts, made again only when the list's font changes.
    const Fonts &fonts() const;
    // The height of `text` wrapped to the row's text width.
    int line_height(const QFont &font, const QString &text) const;
    int row_height(const QModelIndex &index) const;

    QListWidget *list_;
    GuideThemeColors colors_;
    mutable int item_w_ = 160;
    mutable int text_w_ = 148;
    mutable std::vector<int> heights_; // by row; 0: not measured
    mutable std::optional<Fonts> fonts_;
};

// The panel over the video: header (logo, title, "X"), status line and the
// programme list. Filling, theme, placement and row sizing are its own; what
// it shows comes from the window.
class GuidePanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MIN_WIDTH = 260;
    static constexpr int MIN_HEIGHT = 200;
    static constexpr int MARGIN = 14;

    explicit GuidePanel(QWidget *container);

    QLabel *epgLogo = nullptr;
    QLabel *epgTitle = nullptr;
    QPushButton *epgCloseButton = nullptr;
    QLabel *epgStatus = nullptr;
    QListWidget *epgList = nullptr;
    ProgrammeRowDelegate *rows = nullptr;

    // Rebuilds the list from the programmes; returns the last running row
    // (-1 when none runs). `shifted_now` is the clock plus the offset.
    int fill(const ProgrammeList &programmes, double shifted_now, long long offset);
    void apply_theme(const GuideThemeColors &colors);
    void restyle_items(const GuideThemeColors &colors);
    void relayout_items();
    // Top right of `container` (its own coordinates), ending at `bottom`
    // when given; bounds the title.
    static QRect placement(const QRect &container);
    void place_in(const QRect &container, std::optional<int> bottom = std::nullopt);
    // Shows the logo scaled into its square, or hides the square (null).
    void set_logo(const QPixmap &pixmap);
    // Scrolls so the first running row is at the top.
    void scroll_to_current();

    // True when the row lists a programme that runs.
    bool is_running(int row) const;

private:
    QString list_style_;
};

} // namespace guide
