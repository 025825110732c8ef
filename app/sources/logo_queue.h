#pragma once

// Channel logos on the rows of the channel list: an in-memory icon cache, a
// queue of addresses served by at most five loaders at a time from a 50 ms
// timer, one loader per address however many rows wait for it. The slots are
// shared out between servers by LogoSlots: a stalled server leaves the others
// theirs, and a loader whose slot was given back still serves its rows.
//
// Rows are held by a persistent model index together with the item pointer,
// so a row that the list removed (a view rebuilt mid-download) is recognised
// and never touched.

#include "http_client.h"
#include "logo_slots.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

class IconLoader;
class QListWidget;
class QListWidgetItem;
class QTimer;

class ChannelLogoQueue : public QObject
{
    Q_OBJECT
public:
    static constexpr int TICK_MS = 50;
    // The destructor's wait for each loader still running.
    static constexpr int ABANDONED_WAIT_MS = 100;

    ChannelLogoQueue(
        QListWidget *sidebar, const QString &icon_cache_dir, QObject *parent = nullptr);
    ~ChannelLogoQueue() override;

    // The proxies of the source in use, asked once per tick.
    std::function<std::optional<net::ProxyMap>()> proxies_for_active_source;
    // Puts a logo on a row's now-playing card; false when the row carries
    // none. Unset: no row has a card.
    std::function<bool(QListWidgetItem *row, const QIcon &icon)> set_card_icon;

    QListWidget *sidebar;
    const QString icon_cache_dir;
    std::optional<QIcon> default_icon;
    QHash<QString, QIcon> channel_icons;
    QStringList icon_queue;
    QHash<QString, IconLoader *> active_loaders;
    // Five slots, two a host while another host's logos wait.
    LogoSlots logo_slots { 5 };
    // Loaders whose slot was given back, by address: they still report.
    QHash<QString, IconLoader *> stalled_loaders;
    QSet<IconLoader *> _abandoned_loaders;
    QTimer *icon_queue_timer = nullptr;

    void queue_icon(const QString &logo_url, QListWidgetItem *list_item);
    void start_icon_queue();
    void process_icon_queue();
    void on_icon_ready(const QString &logo_url, const QString &file_path);
    void on_loader_finished(const QString &logo_url);
    void clear_icon_queue();
    void _apply_item_widget_icon(QListWidgetItem *list_item, const std::optional<QIcon> &icon = {});
    static std::optional<QIcon> _make_channel_icon(const std::variant<QPixmap, QString> &source);

    // Rows waiting per address (for inspection).
    qsizetype pending_count(const QString &logo_url) const;
    // Waits up to `msecs` for each detached loader still running (shut-down).
    void wait_abandoned(int msecs);

signals:
    // Every loader the queue started has reported and ended.
    void idle();

private:
    struct RowHandle
    {
        QPersistentModelIndex index;
        QListWidgetItem *item;
    };
    QListWidgetItem *resolve(const RowHandle &row) const;
    void serve_rows(const QString &logo_url, const std::optional<QIcon> &icon, bool cards);
    void start_loader(
        const QString &address, const QString &host, const std::optional<net::ProxyMap> &proxies);

    QHash<QString, QList<RowHandle>> pending_items;
    // Host (and port) of each queued address.
    QHash<QString, QString> queued_host_;
};
