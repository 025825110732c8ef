// The main window's guide display: the now-playing cards on the channel rows
// in and near the visible area, the guide context of the live channel and the
// guide panel that lists its cached programmes. The rules and widgets are in
// guide_display.*; these members read the window's state and glue them in.

#include "main_window.h"

#include "config_values.h"
#include "debug.h"
#include "guide_display.h"
#include "guide_engine.h"
#include "json_variant.h"
#include "logo_queue.h"
#include "prompts.h"
#include "sidebar_fill.h"
#include "sidebar_rows.h"
#include "text_rules.h"
#include "row_activation.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <vector>

using platform::debug_print;

namespace {

QString text_of(const QVariant &value)
{
    return channels::value_text(value);
}

// Lets an empty tvg value reach the matcher as absent instead of as an empty string.
std::optional<QString> non_empty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

// Needs the sidebar, `_sidebar_fill` and `_logo_queue` to exist already, and the engine by the
// time a refresh runs. The minute timer starts here and keeps going; the scroll timer is started
// by `_on_sidebar_scroll_epg`. Both end in `_refresh_visible_epg`.
void MainWindow::_init_guide_display()
{
    _epg_card_rows = new guide::CardRows(sidebar, this);
    _epg_scroll_timer = _epg_card_rows->scroll_timer;
    _visible_epg_refresh_timer = _epg_card_rows->minute_timer;
    connect(_epg_scroll_timer, &QTimer::timeout, this, &MainWindow::_refresh_visible_epg);
    connect(_visible_epg_refresh_timer, &QTimer::timeout, this,
        &MainWindow::_on_visible_epg_refresh_timer);
    // The signal also fires when code moves the scroll bar, so jumps made by the program refresh
    // the cards too.
    connect(sidebar->verticalScrollBar(), &QScrollBar::valueChanged, this,
        [this](int value) { _on_sidebar_scroll_epg(value); });
    _visible_epg_refresh_timer->start();
    _sidebar_fill->refresh_visible_epg = [this] { _refresh_visible_epg(); };
    // The result tells the queue whether the row was a card and took the picture itself; see
    // `_set_sidebar_epg_icon`.
    _logo_queue->set_card_icon = [this](QListWidgetItem *row, const QIcon &icon) {
        return _set_sidebar_epg_icon(row, icon);
    };
    // A null value stands for "no guide context"; `_set_current_live_epg` stores the same when it
    // is given anything but an object.
    _current_live_epg = settings::Json();
}

// --- the now-playing card ------------------------------------------------------------

bool MainWindow::_set_sidebar_epg_icon(
    QListWidgetItem *row, const std::optional<QIcon> &icon, const std::optional<QPixmap> &pixmap)
{
    std::optional<guide::CardData> card = guide::card_of(row);
    // A plain row is left untouched, and false leaves its icon to the caller.
    if (!card)
        return false;
    const QSize box(guide::CARD_LOGO_W, guide::CARD_LOGO_H);
    QPixmap use = pixmap.value_or(QPixmap());
    // A pixmap given by the caller wins; the icon is rendered only when there is none.
    if (icon && use.isNull())
        use = icon->pixmap(box);
    const QPixmap scaled = guide::fit_pixmap(use, box);
    if (!scaled.isNull()) {
        // `card` is a copy of the row's data, so the new logo has no effect until `set_card`
        // writes it back. A null result of the scaling keeps the old logo.
        card->logo = scaled;
        guide::set_card(row, *card);
    }
    // True means "this row is a card", even when no usable picture came in.
    return true;
}

// Gives a plain row its picture: the cached logo, else a queued request for it, else the default
// icon outside Xtream mode. It matters after a card goes away, because the card pass clears the
// row's own icon.
void MainWindow::_restore_sidebar_item_icon(
    QListWidgetItem *item, const std::optional<QVariantMap> &meta)
{
    // A row that still has an icon is left alone, so repeated refreshes neither replace it nor
    // queue its logo again.
    if (!item || !item->icon().isNull())
        return;
    const QString logo = meta ? text_of(meta->value(QStringLiteral("logo"))) : QString();
    if (!logo.isEmpty() && _logo_queue && _logo_queue->channel_icons.contains(logo)) {
        item->setIcon(_logo_queue->channel_icons.value(logo));
    } else if (!logo.isEmpty() && _logo_queue) {
        // The request goes in before the queue is started, so that the start finds it.
        _logo_queue->queue_icon(logo, item);
        _logo_queue->start_icon_queue();
    } else if (!xtream_mode && default_icon) {
        item->setIcon(*default_icon);
    }
}

// --- refreshing the visible rows -----------------------------------------------------

long long MainWindow::_open_source_epg_offset() const
{
    const std::optional<QString> key = _current_epg_key();
    // Zero stays the answer without a key, an account or a saved playlist entry.
    long long offset = 0;
    if (key && key->contains(QLatin1String("xtream::")))
        if (const std::optional<settings::Json> &account = xtream_account())
            offset = guide::offset_hours(*account);
    if (key && key->startsWith(QLatin1String("playlist::"))) {
        const settings::Json saved = _get_config_dict(QStringLiteral("savedPlaylists"));
        // `entry` points into `saved`, which therefore has to stay alive as long as the pointer is
        // used.
        const settings::Json *entry = settings::find_value(saved, current_playlist_name.toStdString());
        if (entry && entry->is_object())
            offset = guide::offset_hours(*entry);
    }
    return offset;
}

// Finds the rows at the top and bottom edge of the viewport and lets `guide::visible_row_range`
// widen them by `buffer`. The result is inclusive at both ends; an empty list gives { 0, -1 }, for
// which a loop from first to last does not run.
std::pair<int, int> MainWindow::_visible_row_range(int buffer) const
{
    const int count = sidebar ? sidebar->count() : 0;
    if (count == 0)
        return { 0, -1 };
    const QWidget *viewport = sidebar->viewport();
    // `itemAt` returns null over empty space, which becomes row -1 here and below.
    const QListWidgetItem *top = sidebar->itemAt(QPoint(4, 4));
    const int top_row = top ? sidebar->row(top) : -1;
    // The probe lies 4 pixels above the lower edge: a viewport 400 high is probed at y = 396. The
    // lower bound of 4 keeps the point from rising above the top probe, or going negative, in a
    // tiny viewport.
    const QListWidgetItem *bottom
        = sidebar->itemAt(QPoint(4, std::max(4, viewport->height() - 4)));
    const int bottom_row = bottom ? sidebar->row(bottom) : -1;
    // The row height is only asked for when the rows end above the bottom.
    const int row_h = bottom_row < 0 ? sidebar->sizeHintForRow(std::max(0, top_row)) : 0;
    return guide::visible_row_range(count, top_row, bottom_row, viewport->height(), row_h, buffer);
}

// Starting a running timer begins its interval again, so a quick run of scroll steps keeps
// postponing the refresh instead of doing the work at each step.
void MainWindow::_on_sidebar_scroll_epg(int /*value*/)
{
    if (showing_categories || !_epg_scroll_timer)
        return;
    // Text in the search box turns off only this scroll path; the minute timer and the fill
    // callback still refresh. Blanks alone count as no search.
    if (searchEdit && !textrules::strip(searchEdit->text()).isEmpty())
        return;
    _epg_scroll_timer->start();
}

void MainWindow::_on_visible_epg_refresh_timer()
{
    if (showing_categories)
        return;
    _refresh_visible_epg();
}

// One refresh pass: ask for the index, take offset and range once for all rows, then let
// `_refresh_visible_epg_rows` do the work with painting off.
void MainWindow::_refresh_visible_epg()
{
    if (showing_categories || !sidebar || sidebar->count() == 0 || !_epg_card_rows)
        return;
    // Asked for before the rows are handled. If the index is still not in memory afterwards, the
    // pass runs without lookups and a later refresh shows the cards.
    if (const std::optional<QString> key = _current_epg_key())
        _ensure_epg_index_loaded(*key);
    const long long offset = _open_source_epg_offset();
    const auto [first, last] = _visible_row_range(guide::VISIBLE_ROW_BUFFER);
    // Reset for each pass; the row pass sets it when a card appears or disappears, not when one is
    // merely updated.
    _epg_cards_changed = false;
    // Holds back repainting while many rows change, so the list is not drawn half updated.
    sidebar->setUpdatesEnabled(false);
    try {
        _refresh_visible_epg_rows(first, last, offset);
    } catch (const std::exception &e) {
        // Logged and not passed on, so that control reaches the line below; with updates left
        // disabled the list would stop repainting.
        debug_print(QStringLiteral("[EPG] refresh of the visible rows failed: ")
            + QString::fromUtf8(e.what()));
    }
    sidebar->setUpdatesEnabled(true);
}

// Works in two passes: the first only looks up what is running, the second changes rows. They
// cannot be merged, because `show_cards` has to run before the first row changes and whether it is
// needed is known only after all lookups.
void MainWindow::_refresh_visible_epg_rows(int first, int last, long long offset)
{
    // Without the open source's index in memory nothing runs on any row; the
    // lookups would each ask for the index again.
    const std::optional<QString> key = _current_epg_key();
    const bool lookup = key && _guide->_epg_indices.contains(*key);
    // Every card touched takes the colours of the current theme.
    const guide::CardLook look = guide::card_look(_palette, current_theme);
    // Holds bare item pointers, good only within this call while no row is removed from the list.
    struct Row
    {
        QListWidgetItem *item;
        QString name;
        QVariantMap meta;
        std::optional<guide::NowPlayingInfo> info;
    };
    std::vector<Row> rows;
    // An empty range such as 0 to -1 reserves nothing, 10 to 29 reserves 20. Without the lower
    // bound a negative count would turn into a huge `size_t`.
    rows.reserve(size_t(std::max(0, last - first + 1)));
    bool running = false;
    for (int row = first; row <= last; ++row) {
        QListWidgetItem *item = sidebar->item(row);
        if (!item)
            continue;
        // The stored raw name is preferred for the lookup and the card; the row's text serves only
        // when there is none.
        const QString raw = text_of(item->data(channels::ROLE_RAW_NAME));
        const QString name = raw.isEmpty() ? item->text() : raw;
        const QVariantMap meta = _row_meta(item->data(channels::ROLE_META));
        // Both stay unset for a row without metadata. With metadata each takes its tvg field first
        // and the Xtream-style or plain field when that is empty, and may still end up as an empty
        // string.
        std::optional<QString> tvg_id;
        std::optional<QString> tvg_name;
        if (!meta.isEmpty()) {
            tvg_id = text_of(meta.value(QStringLiteral("tvg_id")));
            if (tvg_id->isEmpty())
                tvg_id = text_of(meta.value(QStringLiteral("epg_channel_id")));
            tvg_name = text_of(meta.value(QStringLiteral("tvg_name")));
            if (tvg_name->isEmpty())
                tvg_name = text_of(meta.value(QStringLiteral("name")));
        }
        std::optional<guide::NowPlayingInfo> info = lookup
            ? _guide->_epg_now_info(name, tvg_id, tvg_name, int(offset))
            : std::nullopt;
        running = running || info.has_value();
        rows.push_back({ item, name, meta, std::move(info) });
    }
    // The list's first card makes every row a card row's height before any
    // row changes: one layout, the list kept at the row the user sees. From
    // then on rows change without the list being laid out again.
    if (running)
        _epg_card_rows->show_cards();

    for (const Row &r : rows) {
        QListWidgetItem *item = r.item;
        const QVariantMap &meta = r.meta;
        const std::optional<guide::NowPlayingInfo> &info = r.info;
        if (!info) {
            // Only a row that had a card gets its height back: a plain row's
            // hint is the one the list's fill measured for it.
            if (guide::take_card(item)) {
                _epg_cards_changed = true;
                // An invalid size removes the explicit hint, so the delegate measures the row
                // again.
                item->setSizeHint(QSize());
            }
            // Also runs for rows that never had a card; it returns at once when the row has an
            // icon.
            _restore_sidebar_item_icon(item, meta);
            continue;
        }
        // The guide's times minus the offset: local times of the clock.
        const double shift = double(offset) * 3600.0;
        const std::optional<guide::CardData> had = guide::card_of(item);
        // Starts from the card already there, so its logo survives a pass in which neither the
        // cache nor the row offers a picture.
        guide::CardData card = had.value_or(guide::CardData());
        card.look = look;

        const QString logo = text_of(meta.value(QStringLiteral("logo")));
        const QSize box(guide::CARD_LOGO_W, guide::CARD_LOGO_H);
        QPixmap pixmap;
        // The cached logo comes first; the row's own icon is the fallback, and is normally gone
        // once the row has become a card.
        if (!logo.isEmpty() && _logo_queue && _logo_queue->channel_icons.contains(logo))
            pixmap = _logo_queue->channel_icons.value(logo).pixmap(box);
        else if (!item->icon().isNull())
            pixmap = item->icon().pixmap(box);
        if (!pixmap.isNull()) {
            // A logo that already fits is the cached pixmap itself, so the
            // same logo again leaves the card unchanged.
            const QPixmap scaled = guide::fit_pixmap(pixmap, box);
            if (!scaled.isNull())
                card.logo = scaled;
            // The card now holds the picture, so the row's decoration is dropped. It happens only
            // inside this branch: a row without a usable pixmap keeps what it has.
            if (item->data(Qt::DecorationRole).isValid()) {
                item->setIcon(QIcon());
                item->setData(Qt::DecorationRole, QVariant());
            }
        }

        card.name = r.name;
        card.title = info->title;
        // With an offset of 2 the shift is 7200 seconds, so a start at 20:00 in the guide is shown
        // as 18:00.
        card.start = guide::card_clock(info->start - shift);
        card.end = guide::card_clock(info->end - shift);
        // `percent` arrives as a fraction and is cut, not rounded: 0.426 becomes 42.
        card.percent = int(info->percent * 100.0);
        guide::set_card(item, card);

        // A card row's height; the width leaves the list's edge free.
        const QSize hint(sidebar->viewport()->width() - guide::CardRowDelegate::ROW_INSET,
            _epg_card_rows->delegate->row_height());
        // Setting a hint makes the list lay itself out again, so an unchanged one is skipped.
        if (item->sizeHint() != hint)
            item->setSizeHint(hint);
        if (!had)
            _epg_cards_changed = true;
    }
}

// --- the guide context ---------------------------------------------------------------

void MainWindow::_set_current_live_epg(const settings::Json &ctx)
{
    // Anything that is not an object, null included, clears the context.
    if (!ctx.is_object()) {
        _current_live_epg = settings::Json();
    } else {
        // Completed before it is stored, so a recent entry keeps the offset
        // it was shown with.
        const long long open_offset = xtream_mode ? 0 : _open_source_epg_offset();
        // In Xtream mode the offset handed over is 0 and the account goes along for the
        // completion; otherwise the open playlist's offset is used.
        _current_live_epg = guide::completed_context(ctx, xtream_account(), open_offset);
    }
    // A panel left open would go on listing the programmes of a channel that is no longer the
    // context.
    if (!guide::is_context(_current_live_epg))
        _hide_epg_panel();
    // "TV Guide" follows the context from the first channel on, in the menu
    // bar as in the video menu.
    if (tvGuideAction)
        tvGuideAction->setEnabled(guide::is_context(_current_live_epg));
}

// Rebuilds a missing context from the stream being played, by finding the live Xtream item with
// the same address. An existing context is never replaced, and when nothing matches the context
// stays empty.
void MainWindow::_ensure_current_live_epg()
{
    if (guide::is_context(_current_live_epg))
        return;
    if (!xtream_mode || xtream_current_kind != QLatin1String("live") || !videoWidget)
        return;
    // Read once, so every item is compared with the same address even if playback moves on.
    const QString address = videoWidget->current_url.load().value_or(QString());
    if (address.isEmpty())
        return;
    for (const xtream::XtreamItem &item : xtream_current_items()) {
        if (item.url != address || item.kind != QLatin1String("live"))
            continue;
        const QVariantMap meta = item.meta();
        QVariant stream_id = item.stream_id;
        if (text_of(stream_id).isEmpty())
            stream_id = meta.value(QStringLiteral("stream_id"));
        const std::optional<settings::Json> &account = xtream_account();
        // Ends the search instead of trying the next item: once the playing item is found, a
        // missing id or account cannot be made up for by another one.
        if (text_of(stream_id).isEmpty() || !account || !account->is_object() || account->empty())
            return;
        // The name falls back from the item to the current channel and then to a translated
        // "Live", so the context always carries one.
        QString name = item.name;
        if (name.isEmpty())
            name = current_channel_name.value_or(QString());
        if (name.isEmpty())
            name = tr("Live");
        const QString logo = !item.logo.isEmpty() ? item.logo
                                                  : text_of(meta.value(QStringLiteral("logo")));
        settings::Json ctx = settings::Json::object();
        ctx["stream_id"] = settings::from_variant(stream_id);
        ctx["account"] = *account;
        ctx["channel_name"] = name.toStdString();
        // A missing logo is stored as null, not as an empty string.
        ctx["logo"] = logo.isEmpty() ? settings::Json() : settings::Json(logo.toStdString());
        // Goes through the setter, which also completes the offset and enables the "TV Guide"
        // action.
        _set_current_live_epg(ctx);
        return;
    }
}

// Builds the context from a row's metadata and opens the guide for it. The nested "meta" map is
// asked first for id and names, the row itself or the display name second.
void MainWindow::_open_epg_item(const QVariantMap &row_meta, const QString &display_name)
{
    const QVariant inner_value = row_meta.value(QStringLiteral("meta"));
    const QVariantMap inner
        = channels::is_empty_value(inner_value) ? QVariantMap() : inner_value.toMap();
    QVariant stream_id = inner.value(QStringLiteral("stream_id"));
    if (channels::is_empty_value(stream_id))
        stream_id = row_meta.value(QStringLiteral("id"));
    const QVariant account = row_meta.value(QStringLiteral("account"));
    QVariant tvg_id = inner.value(QStringLiteral("epg_channel_id"));
    if (channels::is_empty_value(tvg_id))
        tvg_id = row_meta.value(QStringLiteral("tvg_id"));
    QVariant tvg_name = inner.value(QStringLiteral("tvg_name"));
    if (channels::is_empty_value(tvg_name))
        tvg_name = display_name;
    // Both are required. Returning here leaves the previous context and any open panel as they
    // were.
    if (channels::is_empty_value(stream_id) || channels::is_empty_value(account))
        return;
    settings::Json ctx = settings::Json::object();
    ctx["stream_id"] = settings::from_variant(stream_id);
    ctx["account"] = settings::from_variant(account);
    ctx["tvg_id"] = settings::from_variant(tvg_id);
    ctx["tvg_name"] = settings::from_variant(tvg_name);
    ctx["channel_name"] = display_name.toStdString();
    ctx["logo"] = settings::from_variant(row_meta.value(QStringLiteral("logo")));
    // Stored first, because `_open_epg_for_current` takes no argument and reads the stored
    // context.
    _set_current_live_epg(ctx);
    _open_epg_for_current();
}

// The playlist counterpart of `_open_epg_item`: it needs neither stream id nor account, as the
// channel is matched by tvg id and name alone.
void MainWindow::_open_epg_playlist_item(const QVariantMap &row_meta, const QString &display_name)
{
    _set_current_live_epg(guide::playlist_channel_context(row_meta.value(QStringLiteral("tvg_id")),
        display_name, row_meta.value(QStringLiteral("logo"))));
    _open_epg_for_current();
}

// --- the guide panel -----------------------------------------------------------------

void MainWindow::_build_guide_panel()
{
    _epg_panel = new guide::GuidePanel(video_container);
    // This and the next pointers are shortcuts to widgets that belong to the panel, so they are
    // valid only as long as it is.
    epgPanel = _epg_panel;
    epgLogo = _epg_panel->epgLogo;
    epgTitle = _epg_panel->epgTitle;
    epgCloseButton = _epg_panel->epgCloseButton;
    epgStatus = _epg_panel->epgStatus;
    epgList = _epg_panel->epgList;
    // Closing goes through `_hide_epg_panel` and not straight to the widget's `hide`, which would
    // leave the watermark unclickable.
    connect(epgCloseButton, &QPushButton::clicked, this, &MainWindow::_hide_epg_panel);
    // The viewport's resizes reach the window's filter, which sizes the rows.
    _apply_epg_theme();
}

void MainWindow::_open_epg_for_current()
{
    const settings::Json ctx = _current_live_epg;
    if (!guide::is_context(ctx)) {
        Prompts::current().information(
            this, tr("TV Guide"), tr("EPG is only available for live Xtream API streams."));
        return;
    }
    // False covers a missing panel, an index not in memory and a channel without programmes; the
    // user gets the same advice for all three.
    if (!_show_epg_from_index(ctx))
        Prompts::current().information(this, tr("TV Guide"),
            tr("No cached TV guide entries for this channel. Update the TV guide from Manage "
               "Playlists to refresh the cache."));
}

// Fills and shows the panel from the index in memory. All checks that can fail come before the
// panel is touched, so a false result leaves its earlier content and visibility alone.
bool MainWindow::_show_epg_from_index(const settings::Json &ctx)
{
    if (!_epg_panel)
        return false;
    const std::optional<QString> key = _current_epg_key();
    // Only looks: no index is requested here, unlike in `_refresh_visible_epg`.
    if (!key || !_guide->_epg_indices.contains(*key))
        return false;
    const QString tvg_id = settings::get_text(ctx, "tvg_id");
    const QString tvg_name = settings::get_text(ctx, "tvg_name");
    QString name = settings::get_text(ctx, "channel_name");
    if (name.isEmpty())
        name = QStringLiteral("Channel");
    const QString ids = QStringLiteral(" (tvg_id=") + tvg_id + QStringLiteral(", tvg_name=")
        + tvg_name + QLatin1Char(')');
    const guide::ProgrammeListPtr programmes
        = _guide->_match_epg_programmes(name, non_empty(tvg_id), non_empty(tvg_name));
    if (!programmes || programmes->isEmpty()) {
        debug_print(QStringLiteral("[EPG] No cached programmes for ") + name + ids);
        return false;
    }
    const long long offset = guide::offset_hours(ctx, "offset");
    if (platform::DEBUG) {
        QStringList sample;
        for (qsizetype i = 0; i < std::min<qsizetype>(5, programmes->size()); ++i)
            sample << QStringLiteral("(%1, %2, %3)")
                          .arg(programmes->start(i))
                          .arg(programmes->stop(i))
                          .arg(programmes->title(i));
        debug_print(QStringLiteral("[EPG] Cached programmes for ") + name + ids
            + QStringLiteral(" count=") + QString::number(programmes->size())
            + QStringLiteral(" sample=[") + sample.join(QStringLiteral(", ")) + QLatin1Char(']'));
    }
    // Moves the clock into the guide's time, the reverse of the shift on the cards: with an offset
    // of 2, 18:00 here is compared as 20:00 there.
    const double now = _guide->now() + double(offset) * 3600.0;
    _epg_panel->fill(*programmes, now, offset);
    epgStatus->setText(guide::listing_status(programmes->size()));
    QString channel = settings::get_text(ctx, "channel_name");
    if (channel.isEmpty())
        channel = tr("Channel");
    // The placeholder is filled after translation, so a translation can put the channel name where
    // its grammar needs it.
    epgTitle->setText(tr("TV Guide - {channel}").replace(QStringLiteral("{channel}"), channel));
    _update_epg_header_logo(ctx);
    // The panel gets its place before the rows are laid out, since their size depends on its
    // width.
    _layout_epg_panel();
    _relayout_epg_items();
    epgPanel->show();
    epgPanel->raise();
    // Undone by `_hide_epg_panel`, so every way of closing the panel has to go through that
    // method.
    _set_watermark_clickable(false);
    // Comes last, when the rows have their final heights; scrolling earlier could end at the wrong
    // place.
    _epg_panel->scroll_to_current();
    return true;
}

void MainWindow::_hide_epg_panel()
{
    if (!epgPanel)
        return;
    epgPanel->hide();
    _set_watermark_clickable(true);
    _layout_watermark_overlay();
}

// Does nothing until both the panel and its container exist, so it can be called before
// `_build_guide_panel`.
void MainWindow::_layout_epg_panel()
{
    if (!_epg_panel || !video_container)
        return;
    _epg_panel->place_in(video_container->rect());
}

void MainWindow::_apply_epg_theme()
{
    if (_epg_panel)
        _epg_panel->apply_theme(_get_epg_theme_colors());
}

void MainWindow::_restyle_epg_items()
{
    if (_epg_panel)
        _epg_panel->restyle_items(_get_epg_theme_colors());
}

void MainWindow::_relayout_epg_items()
{
    if (_epg_panel)
        _epg_panel->relayout_items();
}

// Merges a burst of resizes into one layout: the first call posts it, the others return while it
// is pending.
void MainWindow::_queue_epg_relayout()
{
    // A resize of the panel resizes the viewport several times in one turn.
    if (_epg_relayout_pending)
        return;
    _epg_relayout_pending = true;
    // A delay of 0 runs the layout when control is back in the event loop, after the resizes of
    // this turn.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the layout, so a resize that the layout itself causes can queue another
        // pass.
        _epg_relayout_pending = false;
        _relayout_epg_items();
    });
}

// Takes the context's logo from the icon cache, else the picture of the sidebar's current row, and
// requests nothing when neither is there.
void MainWindow::_update_epg_header_logo(const settings::Json &ctx)
{
    if (!_epg_panel || !epgLogo)
        return;
    const QString logo = ctx.is_object() ? settings::get_text(ctx, "logo") : QString();
    QPixmap picture;
    if (!logo.isEmpty() && _logo_queue && _logo_queue->channel_icons.contains(logo))
        picture = _logo_queue->channel_icons.value(logo).pixmap(epgLogo->size());
    if (picture.isNull() && sidebar) {
        if (QListWidgetItem *current = sidebar->currentItem()) {
            // A card row is asked for its card's logo first, because its own icon was cleared when
            // it became a card.
            if (const std::optional<guide::CardData> card = guide::card_of(current))
                picture = card->logo;
            else if (!current->icon().isNull())
                picture = current->icon().pixmap(epgLogo->size());
        }
    }
    // Called with a null pixmap too, so the previous channel's logo is not simply left standing.
    _epg_panel->set_logo(picture);
}
