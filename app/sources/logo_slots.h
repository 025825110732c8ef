#pragma once

// The download slots of a logo queue, shared out between servers: the one
// rule that the channel list's queue and the TV guide window's queue follow.
//
// A server that stalls must not hold the slots other servers' logos need:
// while logos of another host wait, one host gets at most `max_per_host` of
// the slots, and a slot it holds beyond that is given back once its loader
// has run STALL_MS (a logo normally takes a fraction of that). A loader given
// back runs on to its own time limits and still serves its rows; it is no
// longer counted. Alone, a host uses every slot.
//
// The queue keeps its own requests and loaders. It tells the slots which
// hosts join and leave its queue and which loaders start and end, and asks
// which queued request starts next and which loaders to give back.

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class IconLoader;

class LogoSlots
{
public:
    // A loader running this long is taken as stalled when its slot is wanted.
    static constexpr int STALL_MS = 1000;

    explicit LogoSlots(int max_loaders, int max_per_host = 2);

    int max_loaders;
    // The slots one host may hold while another host's logos wait.
    int max_per_host;

    // The server of an address: host and port, as the slots are shared out.
    static QString host_key(const QString &address);

    // A request of `host` joined or left the queue.
    void queued(const QString &host);
    void unqueued(const QString &host);
    // The queue emptied and every counted loader dropped (a new queue).
    void clear();

    // A loader took a slot; it holds it until it ends or is given back.
    void started(IconLoader *loader, const QString &host);
    // A loader ended: its slot is free. False when it held none.
    bool ended(IconLoader *loader);
    int held() const { return int(running_.size()); }
    bool has_free_slot() const { return held() < max_loaders; }

    // The queue position to start next, `host_at` giving the host of each:
    // the first whose host holds fewer than its share while some queued host
    // does, else the first; -1 for an empty queue.
    qsizetype next_to_start(
        qsizetype queue_size, const std::function<QString(qsizetype)> &host_at) const;
    // The slots of stalled loaders beyond their host's share, given back
    // while another host's logos wait for one: those loaders, no longer
    // counted.
    QList<IconLoader *> give_back_stalled();
    // Every slot is held while a queued host has less than its share: a
    // loader may stall and be given back later.
    bool share_wanted() const;

private:
    struct Running
    {
        QString host;
        qint64 started_ms;
    };
    bool host_below_share_waits() const;

    QHash<QString, int> queued_per_host_;
    QHash<QString, int> held_per_host_;
    QHash<IconLoader *, Running> running_;
    QElapsedTimer clock_;
};
