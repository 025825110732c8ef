#pragma once

// Channel logos on the rows of the channel list: an in-memory icon cache, a
// queue of addresses served by at most five loaders at a time from a 50 ms
// timer, one loader per address however many rows wait for it.
//
// A server that stalls must not hold the slots other servers' logos need:
// while logos of another host wait, one host gets at most
// max_loaders_per_host of the slots, and a slot it holds beyond that is
// given back once its loader has run STALL_MS (a logo normally takes a
// fraction of that). The loader given back runs on to its own time limits
// and still serves its rows; it is no longer counted. Alone, a host uses
// every slot.
//
// Rows are held by a persistent model index together with the item pointer,
// so a row that the list removed (a view rebuilt mid-download) is recognised
// and never touched.

#include "http_client.h"

#include <QElapsedTimer>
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
    // A loader running this long is taken as stalled when its slot is wanted.
    static constexpr int STALL_MS = 1000;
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
    int max_concurrent_loaders = 5;
    // The slots one host may hold while another host's logos wait.
    int max_loaders_per_host = 2;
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
    // The queued address to start next: the first whose host holds fewer
    // than its share while some host does, else the first; -1 when none.
    qsizetype next_to_start(const QHash<QString, int> &held) const;
    // Gives back the slots of stalled loaders beyond their host's share
    // while another host's logos wait for one.
    void give_back_stalled(QHash<QString, int> &held);
    void start_loader(const QString &address, const std::optional<net::ProxyMap> &proxies);

    QHash<QString, QList<RowHandle>> pending_items;
    // Host (and port) of each queued address, and queued addresses per host.
    QHash<QString, QString> queued_host_;
    QHash<QString, int> queued_per_host_;
    // When each counted loader started (ms of started_clock_).
    QHash<IconLoader *, qint64> started_at_;
    QElapsedTimer started_clock_;
};
