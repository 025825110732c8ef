#pragma once

// The guide display as the window shows it: the now-playing cards on the
// channel rows in and near the visible area, the guide context of the live
// channel, and the guide panel over the video listing that context's cached
// programmes. The rules and widgets are in guide_display.h; this class reads
// what the window has open through its hooks and drives them.
//
// What decides what:
// - Cards are refreshed 120 ms after the list scrolls (not while it shows
//   categories or a search), every minute, and when a list, an index or the
//   theme changes; only rows within VISIBLE_ROW_BUFFER of the visible ones.
// - The guide context is completed when stored; without one the panel hides
//   and the "TV Guide" action is off.
// - The panel lists only an index already in memory.

#include "config_json.h"
#include "theme.h"
#include "xtream_catalog.h"

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <utility>

class ChannelLogoQueue;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTimer;
class QWidget;

namespace guide {

using settings::Json;

class CardRows;
class GuideEngine;
class GuidePanel;

class GuideDisplay : public QObject
{
    Q_OBJECT
public:
    // What the display reads of the window.
    struct Hooks
    {
        // The channel list shows categories, not channels.
        std::function<bool()> showing_categories;
        // The open source: Xtream mode, the loaded account, the kind of its
        // list open, and the open playlist's name.
        std::function<bool()> xtream_mode;
        std::function<const std::optional<Json> &()> xtream_account;
        std::function<std::optional<QString>()> xtream_current_kind;
        std::function<QString()> current_playlist_name;
        // A top-level settings record (empty when absent).
        std::function<Json(const QString &key)> config_dict;
        // The theme's name and palette.
        std::function<QString()> theme_name;
        std::function<ThemePalette()> palette;
        // The icon of a playlist row without a logo (none: left bare).
        std::function<std::optional<QIcon>()> default_icon;
        // What the main player plays ("" when nothing or no player), the
        // items of the open Xtream list, and the channel name playing.
        std::function<QString()> playing_url;
        std::function<const xtream::ItemList &()> xtream_items;
        std::function<std::optional<QString>()> channel_name;
    };

    // `dialog_parent` parents the message boxes.
    GuideDisplay(GuideEngine &engine, QListWidget *list, QLineEdit *search, ChannelLogoQueue *logos,
        QWidget *dialog_parent, Hooks hooks, QObject *parent = nullptr);

    CardRows *card_rows() const { return card_rows_; }
    // Single shot after scrolling; the minute timer repeats.
    QTimer *scroll_timer() const;
    GuidePanel *panel() const { return panel_; }
    // The viewport of the panel's programme list (none before the panel).
    QWidget *panel_viewport() const;
    // A refresh put a card on a row or took one off.
    bool cards_changed() const { return cards_changed_; }

    // --- the now-playing cards
    // Puts a logo into the card of `row`; false when the row has no card.
    bool set_card_icon(QListWidgetItem *row, const std::optional<QIcon> &icon = std::nullopt,
        const std::optional<QPixmap> &pixmap = std::nullopt);
    void restore_row_icon(
        QListWidgetItem *item, const std::optional<QVariantMap> &meta = std::nullopt);
    // The open source's guide offset in whole hours.
    long long open_source_offset() const;
    void refresh_visible();
    void refresh_visible_rows(int first, int last, long long offset);
    std::pair<int, int> visible_row_range(int buffer = 8) const;
    void on_list_scrolled();
    void on_minute_timer();

    // --- the guide context
    // The LiveGuideContext of what plays; null or an empty record: none.
    // Playback and the menus read it here.
    const Json &live_context() const { return live_context_; }
    void set_live_context(const Json &ctx);
    // Finds the context of the live Xtream channel playing when none is set.
    void ensure_live_context();
    // Whether "TV Guide" has something to show for what plays (its context
    // found first if need be): the open source has a guide address and the
    // channel can be found in that guide.
    bool can_open_guide();
    bool can_show(const Json &ctx) const;
    // The channel list's "TV Guide" entries.
    void open_xtream_item(const QVariantMap &row_meta, const QString &display_name);
    void open_playlist_item(const QVariantMap &row_meta, const QString &display_name);

    // --- the guide panel
    // Makes the panel in `container` (once, after the video area exists).
    void build_panel(QWidget *container);
    void open_for_current();
    bool show_from_index(const Json &ctx);
    void hide_panel();
    void layout_panel(std::optional<int> bottom = std::nullopt);
    // Where the panel stands at its full size while it is shown.
    std::optional<QRect> shown_panel_rect() const;
    void apply_theme();
    void restyle_items();
    void relayout_items();
    // Sizes the panel's rows once the current event has been handled.
    void queue_relayout();
    void update_header_logo(const Json &ctx);

signals:
    // A guide context was set or cleared: whether "TV Guide" has something
    // to show.
    void contextChanged(bool available);
    void panelShown();
    void panelHidden();

private:
    GuideEngine &engine_;
    QListWidget *list_;
    QLineEdit *search_;
    ChannelLogoQueue *logos_;
    Json live_context_;
    QWidget *dialog_parent_;
    Hooks hooks_;
    CardRows *card_rows_ = nullptr;
    GuidePanel *panel_ = nullptr;
    QWidget *container_ = nullptr;
    bool relayout_pending_ = false;
    bool cards_changed_ = false;
};

} // namespace guide
