#pragma once

// The guide display of the main window: the now-playing card that covers a
// channel row while a programme of its channel runs, the cards of the rows in
// and near the visible area, and the guide panel over the video that lists
// one channel's cached programmes.
//
// What decides what:
// - A programme runs when start <= now + offset <= stop, the offset being the
//   source's guide offset in whole hours. The times shown (card and panel)
//   are the guide's times minus that offset, so the times of a running
//   programme always contain the clock.
// - Only the rows within VISIBLE_ROW_BUFFER of the visible ones are
//   refreshed. Cards further than CARD_KEEP_ROWS outside the refreshed range
//   are taken off their rows again, so scrolling a long list leaves no trail
//   of widgets that every later scroll step would have to move.
// - The panel reads only an index already held in memory; it never asks for
//   one to be loaded.
// - The programme rows of the panel are styled by one style sheet on the list
//   with selectors on the row's object name and the labels' roles, so a theme
//   change restyles every row without touching it.

#include "config_json.h"
#include "guide_index.h"
#include "guide_theme_colors.h"
#include "theme.h"

#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QTimer;

namespace guide {

using settings::Json;

inline constexpr int EPG_SCROLL_DEBOUNCE_MS = 120;
inline constexpr int VISIBLE_EPG_REFRESH_MS = 60000;
inline constexpr int VISIBLE_ROW_BUFFER = 8;
inline constexpr int CARD_KEEP_ROWS = 64;

// --- rules ---------------------------------------------------------------------------

// Rows to refresh around the visible ones, both ends inclusive; (0, -1) for
// none. `top_row` and `bottom_row` are the rows at the viewport's top and
// bottom probe points (-1: no row there); `first_row_height` is the height
// the list reports for the top row.
std::pair<int, int> visible_row_range(int count, int top_row, int bottom_row,
    int viewport_height, int first_row_height, int buffer = VISIBLE_ROW_BUFFER);

// The style sheets of a card's texts in a palette (fixed colours where the
// palette has none).
struct CardStyles
{
    QString channel;
    QString event;
    QString start;
    QString end;
};
CardStyles card_styles(const ThemePalette &palette);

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

class NowPlayingCard : public QWidget
{
public:
    NowPlayingCard();

    QLabel *iconLabel = nullptr;
    QLabel *channelLabel = nullptr;
    QLabel *eventLabel = nullptr;
    QLabel *startLabel = nullptr;
    QLabel *endLabel = nullptr;
    QProgressBar *progress = nullptr;
};

// True when the widget carries the card marker.
bool is_card(const QWidget *widget);

// The rows of a list that carry cards, so cards far from the refreshed rows
// can be found without walking the whole list; and the two refresh timers.
class CardRows : public QObject
{
public:
    explicit CardRows(QListWidget *list, QObject *parent = nullptr);

    QTimer *scroll_timer = nullptr; // single-shot, EPG_SCROLL_DEBOUNCE_MS
    QTimer *minute_timer = nullptr; // repeating, VISIBLE_EPG_REFRESH_MS

    void note(QListWidgetItem *item);
    // Rows holding a card that lie more than CARD_KEEP_ROWS outside
    // [first, last]; they are forgotten here.
    QList<QListWidgetItem *> take_far(int first, int last);
    qsizetype size() const { return rows_.size(); }

private:
    QListWidget *list_;
    QList<QPersistentModelIndex> rows_;
};

// --- the guide panel -----------------------------------------------------------------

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

    // Rebuilds the list from the programmes; returns the last running row
    // (-1 when none runs). `shifted_now` is the clock plus the offset.
    int fill(const ProgrammeList &programmes, double shifted_now, long long offset);
    void apply_theme(const GuideThemeColors &colors);
    void restyle_items(const GuideThemeColors &colors);
    void relayout_items();
    // Top right of `container` (its own coordinates); bounds the title.
    void place_in(const QRect &container);
    // Shows the logo scaled into its square, or hides the square (null).
    void set_logo(const QPixmap &pixmap);
    // Scrolls so the first running row is at the top.
    void scroll_to_current();

private:
    QString list_style_;
};

} // namespace guide
