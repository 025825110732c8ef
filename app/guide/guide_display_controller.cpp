#include "guide_display_controller.h"

#include "config_values.h"
#include "debug.h"
#include "guide_display.h"
#include "guide_engine.h"
#include "guide_sources.h"
#include "guide_theme_colors.h"
#include "json_variant.h"
#include "logo_queue.h"
#include "prompts.h"
#include "row_activation.h"
#include "sidebar_rows.h"
#include "text_rules.h"
#include "user_lists.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <vector>

using platform::debug_print;

namespace guide {

namespace {

QString text_of(const QVariant &value)
{
    return channels::value_text(value);
}

std::optional<QString> non_empty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

GuideDisplay::GuideDisplay(GuideEngine &engine, QListWidget *list, QLineEdit *search,
    ChannelLogoQueue *logos, QWidget *dialog_parent, Hooks hooks, QObject *parent)
    : QObject(parent)
    , engine_(engine)
    , list_(list)
    , search_(search)
    , logos_(logos)
    , dialog_parent_(dialog_parent)
    , hooks_(std::move(hooks))
{
    card_rows_ = new CardRows(list_, this);
    connect(card_rows_->scroll_timer, &QTimer::timeout, this, &GuideDisplay::refresh_visible);
    connect(card_rows_->minute_timer, &QTimer::timeout, this, &GuideDisplay::on_minute_timer);
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this,
        [this](int) { on_list_scrolled(); });
    card_rows_->minute_timer->start();
    live_context_ = Json();
}

QTimer *GuideDisplay::scroll_timer() const
{
    return card_rows_->scroll_timer;
}

QWidget *GuideDisplay::panel_viewport() const
{
    return panel_ ? panel_->epgList->viewport() : nullptr;
}

// --- the now-playing card ------------------------------------------------------------

bool GuideDisplay::set_card_icon(
    QListWidgetItem *row, const std::optional<QIcon> &icon, const std::optional<QPixmap> &pixmap)
{
    std::optional<CardData> card = card_of(row);
    if (!card)
        return false;
    const QSize box(CARD_LOGO_W, CARD_LOGO_H);
    QPixmap use = pixmap.value_or(QPixmap());
    if (icon && use.isNull())
        use = icon->pixmap(box);
    const QPixmap scaled = fit_pixmap(use, box);
    if (!scaled.isNull()) {
        card->logo = scaled;
        set_card(row, *card);
    }
    return true;
}

void GuideDisplay::restore_row_icon(QListWidgetItem *item, const std::optional<QVariantMap> &meta)
{
    if (!item || !item->icon().isNull())
        return;
    const QString logo = meta ? text_of(meta->value(QStringLiteral("logo"))) : QString();
    if (!logo.isEmpty() && logos_ && logos_->channel_icons.contains(logo)) {
        item->setIcon(logos_->channel_icons.value(logo));
    } else if (!logo.isEmpty() && logos_) {
        logos_->queue_icon(logo, item);
        logos_->start_icon_queue();
    } else if (!hooks_.xtream_mode()) {
        if (const std::optional<QIcon> icon = hooks_.default_icon())
            item->setIcon(*icon);
    }
}

// --- refreshing the visible rows -----------------------------------------------------

long long GuideDisplay::open_source_offset() const
{
    const std::optional<QString> key = engine_.current_key();
    long long offset = 0;
    if (key && key->contains(QLatin1String("xtream::")))
        if (const std::optional<Json> &account = hooks_.xtream_account())
            offset = offset_hours(*account);
    if (key && key->startsWith(QLatin1String("playlist::"))) {
        const Json saved = hooks_.config_dict(QStringLiteral("savedPlaylists"));
        const Json *entry
            = settings::find_value(saved, hooks_.current_playlist_name().toStdString());
        if (entry && entry->is_object())
            offset = offset_hours(*entry);
    }
    return offset;
}

std::pair<int, int> GuideDisplay::visible_row_range(int buffer) const
{
    const int count = list_ ? list_->count() : 0;
    if (count == 0)
        return { 0, -1 };
    const QWidget *viewport = list_->viewport();
    const QListWidgetItem *top = list_->itemAt(QPoint(4, 4));
    const int top_row = top ? list_->row(top) : -1;
    const QListWidgetItem *bottom = list_->itemAt(QPoint(4, std::max(4, viewport->height() - 4)));
    const int bottom_row = bottom ? list_->row(bottom) : -1;
    // The row height is only asked for when the rows end above the bottom.
    const int row_h = bottom_row < 0 ? list_->sizeHintForRow(std::max(0, top_row)) : 0;
    return guide::visible_row_range(count, top_row, bottom_row, viewport->height(), row_h, buffer);
}

void GuideDisplay::on_list_scrolled()
{
    if (hooks_.showing_categories())
        return;
    if (search_ && !textrules::strip(search_->text()).isEmpty())
        return;
    card_rows_->scroll_timer->start();
}

void GuideDisplay::on_minute_timer()
{
    if (hooks_.showing_categories())
        return;
    refresh_visible();
}

void GuideDisplay::refresh_visible()
{
    if (hooks_.showing_categories() || !list_ || list_->count() == 0)
        return;
    if (const std::optional<QString> key = engine_.current_key())
        engine_._ensure_epg_index_loaded(*key);
    const long long offset = open_source_offset();
    const auto [first, last] = visible_row_range(VISIBLE_ROW_BUFFER);
    cards_changed_ = false;
    list_->setUpdatesEnabled(false);
    try {
        refresh_visible_rows(first, last, offset);
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[EPG] refresh of the visible rows failed: ")
            + QString::fromUtf8(e.what()));
    }
    list_->setUpdatesEnabled(true);
}

void GuideDisplay::refresh_visible_rows(int first, int last, long long offset)
{
    // Without the open source's index in memory nothing runs on any row; the
    // lookups would each ask for the index again.
    const std::optional<QString> key = engine_.current_key();
    const bool lookup = key && engine_._epg_indices.contains(*key);
    // Every card touched takes the colours of the current theme.
    const CardLook look = card_look(hooks_.palette(), hooks_.theme_name());
    struct Row
    {
        QListWidgetItem *item;
        QString name;
        QVariantMap meta;
        std::optional<NowPlayingInfo> info;
    };
    std::vector<Row> rows;
    rows.reserve(size_t(std::max(0, last - first + 1)));
    bool running = false;
    for (int row = first; row <= last; ++row) {
        QListWidgetItem *item = list_->item(row);
        // A view's message row ("(No watch later items)") stands for no
        // channel: it gets neither a card nor a logo.
        if (!item || item->flags() == Qt::NoItemFlags)
            continue;
        const QString raw = text_of(item->data(channels::ROLE_RAW_NAME));
        const QString name = raw.isEmpty() ? item->text() : raw;
        const QVariantMap meta = channels::row_meta(item->data(channels::ROLE_META));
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
        std::optional<NowPlayingInfo> info
            = lookup ? engine_._epg_now_info(name, tvg_id, tvg_name, int(offset)) : std::nullopt;
        running = running || info.has_value();
        rows.push_back({ item, name, meta, std::move(info) });
    }
    // The list's first card makes every row a card row's height before any
    // row changes: one layout, the list kept at the row the user sees. From
    // then on rows change without the list being laid out again.
    if (running)
        card_rows_->show_cards();

    for (const Row &r : rows) {
        QListWidgetItem *item = r.item;
        const QVariantMap &meta = r.meta;
        const std::optional<NowPlayingInfo> &info = r.info;
        if (!info) {
            // Only a row that had a card gets its height back: a plain row's
            // hint is the one the list's fill measured for it.
            if (take_card(item)) {
                cards_changed_ = true;
                item->setSizeHint(QSize());
            }
            restore_row_icon(item, meta);
            continue;
        }
        // The guide's times minus the offset: local times of the clock.
        const double shift = double(offset) * 3600.0;
        const std::optional<CardData> had = card_of(item);
        CardData card = had.value_or(CardData());
        card.look = look;

        const QString logo = text_of(meta.value(QStringLiteral("logo")));
        const QSize box(CARD_LOGO_W, CARD_LOGO_H);
        QPixmap pixmap;
        if (!logo.isEmpty() && logos_ && logos_->channel_icons.contains(logo))
            pixmap = logos_->channel_icons.value(logo).pixmap(box);
        else if (!item->icon().isNull())
            pixmap = item->icon().pixmap(box);
        if (!pixmap.isNull()) {
            // A logo that already fits is the cached pixmap itself, so the
            // same logo again leaves the card unchanged.
            const QPixmap scaled = fit_pixmap(pixmap, box);
            if (!scaled.isNull())
                card.logo = scaled;
            if (item->data(Qt::DecorationRole).isValid()) {
                item->setIcon(QIcon());
                item->setData(Qt::DecorationRole, QVariant());
            }
        }

        card.name = r.name;
        card.title = info->title;
        card.start = card_clock(info->start - shift);
        card.end = card_clock(info->end - shift);
        card.percent = int(info->percent * 100.0);
        set_card(item, card);

        // A card row's height; the width leaves the list's edge free.
        const QSize hint(list_->viewport()->width() - CardRowDelegate::ROW_INSET,
            card_rows_->delegate->row_height());
        if (item->sizeHint() != hint)
            item->setSizeHint(hint);
        if (!had)
            cards_changed_ = true;
    }
}

// --- the guide context ---------------------------------------------------------------

void GuideDisplay::set_live_context(const Json &ctx)
{
    if (!ctx.is_object()) {
        live_context_ = Json();
    } else {
        // Completed before it is stored, so a recent entry keeps the offset
        // it was shown with.
        const long long open_offset = hooks_.xtream_mode() ? 0 : open_source_offset();
        live_context_ = completed_context(ctx, hooks_.xtream_account(), open_offset);
    }
    if (!is_context(live_context_))
        hide_panel();
    // "TV Guide" follows the context from the first channel on, in the menu
    // bar as in the video menu.
    emit contextChanged(can_show(live_context_));
}

bool GuideDisplay::can_open_guide()
{
    ensure_live_context();
    return can_show(live_context_);
}

bool GuideDisplay::can_show(const Json &ctx) const
{
    if (!is_context(ctx))
        return false;
    const std::optional<QString> key = engine_.current_key();
    if (!key || !engine_.source_has_guide(*key))
        return false;
    // Once the guide is in memory, the channel is found in it or not at all;
    // before, a guide id or a live stream's own record may still find it.
    if (engine_._epg_indices.contains(*key)) {
        QString name = settings::get_text(ctx, "channel_name");
        if (name.isEmpty())
            name = QStringLiteral("Channel");
        const ProgrammeListPtr programmes
            = engine_._match_epg_programmes(name, non_empty(settings::get_text(ctx, "tvg_id")),
                non_empty(settings::get_text(ctx, "tvg_name")));
        return programmes && !programmes->isEmpty();
    }
    const Json *stream_id = settings::find_value(ctx, "stream_id");
    const bool live_stream = stream_id
        && (stream_id->is_number()
            || (stream_id->is_string() && !stream_id->get<std::string>().empty()));
    return live_stream || !settings::get_text(ctx, "tvg_id").isEmpty();
}

void GuideDisplay::ensure_live_context()
{
    if (is_context(live_context_))
        return;
    if (!hooks_.xtream_mode() || hooks_.xtream_current_kind() != QLatin1String("live"))
        return;
    const QString address = hooks_.playing_url();
    if (address.isEmpty())
        return;
    for (const xtream::XtreamItem &item : hooks_.xtream_items()) {
        if (item.url != address || item.kind != QLatin1String("live"))
            continue;
        const QVariantMap meta = item.meta();
        QVariant stream_id = item.stream_id;
        if (text_of(stream_id).isEmpty())
            stream_id = meta.value(QStringLiteral("stream_id"));
        const std::optional<Json> &account = hooks_.xtream_account();
        if (text_of(stream_id).isEmpty() || !account || !account->is_object() || account->empty())
            return;
        QString name = item.name;
        if (name.isEmpty())
            name = hooks_.channel_name().value_or(QString());
        if (name.isEmpty())
            name = QCoreApplication::translate("MainWindow", "Live");
        const QString logo
            = !item.logo.isEmpty() ? item.logo : text_of(meta.value(QStringLiteral("logo")));
        Json ctx = Json::object();
        ctx["stream_id"] = settings::from_variant(stream_id);
        ctx["account"] = *account;
        ctx["channel_name"] = name.toStdString();
        ctx["logo"] = logo.isEmpty() ? Json() : Json(logo.toStdString());
        set_live_context(ctx);
        return;
    }
}

void GuideDisplay::open_xtream_item(const QVariantMap &row_meta, const QString &display_name)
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
    if (channels::is_empty_value(stream_id) || channels::is_empty_value(account))
        return;
    Json ctx = Json::object();
    ctx["stream_id"] = settings::from_variant(stream_id);
    ctx["account"] = settings::from_variant(account);
    ctx["tvg_id"] = settings::from_variant(tvg_id);
    ctx["tvg_name"] = settings::from_variant(tvg_name);
    ctx["channel_name"] = display_name.toStdString();
    ctx["logo"] = settings::from_variant(row_meta.value(QStringLiteral("logo")));
    set_live_context(ctx);
    open_for_current();
}

void GuideDisplay::open_playlist_item(const QVariantMap &row_meta, const QString &display_name)
{
    set_live_context(playlist_channel_context(row_meta.value(QStringLiteral("tvg_id")),
        display_name, row_meta.value(QStringLiteral("logo"))));
    open_for_current();
}

// --- the guide panel -----------------------------------------------------------------

void GuideDisplay::build_panel(QWidget *container)
{
    container_ = container;
    panel_ = new GuidePanel(container);
    connect(panel_->epgCloseButton, &QPushButton::clicked, this, &GuideDisplay::hide_panel);
    // The viewport's resizes reach the window's filter, which sizes the rows.
    apply_theme();
}

void GuideDisplay::open_for_current()
{
    const Json ctx = live_context_;
    if (!is_context(ctx)) {
        Prompts::current().information(dialog_parent_,
            QCoreApplication::translate("MainWindow", "TV Guide"),
            QCoreApplication::translate(
                "MainWindow", "EPG is only available for live Xtream API streams."));
        return;
    }
    // No update can fill the guide of a playlist that has no address for one.
    const std::optional<QString> key = engine_.current_key();
    if (key && key->startsWith(QLatin1String(PLAYLIST_KEY_PREFIX))
        && !engine_.source_has_guide(*key)) {
        Prompts::current().information(dialog_parent_,
            QCoreApplication::translate("MainWindow", "TV Guide"),
            QCoreApplication::translate("MainWindow",
                "This playlist has no TV guide address. Add one in Manage Playlists: select the "
                "playlist, choose Edit and fill in TV Guide URL."));
        return;
    }
    if (!show_from_index(ctx))
        Prompts::current().information(dialog_parent_,
            QCoreApplication::translate("MainWindow", "TV Guide"),
            QCoreApplication::translate("MainWindow",
                "No cached TV guide entries for this channel. Update the TV guide from Manage "
                "Playlists to refresh the cache."));
}

bool GuideDisplay::show_from_index(const Json &ctx)
{
    if (!panel_)
        return false;
    const std::optional<QString> key = engine_.current_key();
    if (!key || !engine_._epg_indices.contains(*key))
        return false;
    const QString tvg_id = settings::get_text(ctx, "tvg_id");
    const QString tvg_name = settings::get_text(ctx, "tvg_name");
    QString name = settings::get_text(ctx, "channel_name");
    if (name.isEmpty())
        name = QStringLiteral("Channel");
    const QString ids = QStringLiteral(" (tvg_id=") + tvg_id + QStringLiteral(", tvg_name=")
        + tvg_name + QLatin1Char(')');
    const ProgrammeListPtr programmes
        = engine_._match_epg_programmes(name, non_empty(tvg_id), non_empty(tvg_name));
    if (!programmes || programmes->isEmpty()) {
        debug_print(QStringLiteral("[EPG] No cached programmes for ") + name + ids);
        return false;
    }
    const long long offset = offset_hours(ctx, "offset");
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
    const double now = engine_.now() + double(offset) * 3600.0;
    panel_->fill(*programmes, now, offset);
    panel_->epgStatus->setText(listing_status(programmes->size()));
    QString channel = settings::get_text(ctx, "channel_name");
    if (channel.isEmpty())
        channel = QCoreApplication::translate("MainWindow", "Channel");
    panel_->epgTitle->setText(QCoreApplication::translate("MainWindow", "TV Guide - {channel}")
                                  .replace(QStringLiteral("{channel}"), channel));
    update_header_logo(ctx);
    layout_panel();
    relayout_items();
    panel_->show();
    panel_->raise();
    emit panelShown();
    panel_->scroll_to_current();
    return true;
}

void GuideDisplay::hide_panel()
{
    if (!panel_)
        return;
    panel_->hide();
    emit panelHidden();
}

void GuideDisplay::layout_panel(std::optional<int> bottom)
{
    if (!panel_ || !container_)
        return;
    panel_->place_in(container_->rect(), bottom);
}

std::optional<QRect> GuideDisplay::shown_panel_rect() const
{
    if (!panel_ || !container_ || !panel_->isVisible())
        return std::nullopt;
    return GuidePanel::placement(container_->rect());
}

void GuideDisplay::apply_theme()
{
    if (panel_)
        panel_->apply_theme(guide_theme_colors(hooks_.theme_name()));
}

void GuideDisplay::restyle_items()
{
    if (panel_)
        panel_->restyle_items(guide_theme_colors(hooks_.theme_name()));
}

void GuideDisplay::relayout_items()
{
    if (panel_)
        panel_->relayout_items();
}

void GuideDisplay::queue_relayout()
{
    // A resize of the panel resizes the viewport several times in one turn.
    if (relayout_pending_)
        return;
    relayout_pending_ = true;
    QTimer::singleShot(0, this, [this] {
        relayout_pending_ = false;
        relayout_items();
    });
}

void GuideDisplay::update_header_logo(const Json &ctx)
{
    if (!panel_ || !panel_->epgLogo)
        return;
    QLabel *label = panel_->epgLogo;
    const QString logo = ctx.is_object() ? settings::get_text(ctx, "logo") : QString();
    QPixmap picture;
    if (!logo.isEmpty() && logos_ && logos_->channel_icons.contains(logo))
        picture = logos_->channel_icons.value(logo).pixmap(label->size());
    if (picture.isNull() && list_) {
        if (QListWidgetItem *current = list_->currentItem()) {
            if (const std::optional<CardData> card = card_of(current))
                picture = card->logo;
            else if (!current->icon().isNull())
                picture = current->icon().pixmap(label->size());
        }
    }
    panel_->set_logo(picture);
}

} // namespace guide
