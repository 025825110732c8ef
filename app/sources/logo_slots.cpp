/*
 * Counts, per server, the logo requests that wait and the loaders that hold a slot, and decides
 * from both which request starts next and which slots are taken back. started() adds a loader to
 * the held counts and ended() or give_back_stalled() takes it out, so running_ and held_per_host_
 * must change together. Counts that fall to zero are erased, so a host found in queued_per_host_
 * has a request waiting.
 */
#include "logo_slots.h"

#include <QUrl>

LogoSlots::LogoSlots(int max_loaders, int max_per_host)
    : max_loaders(max_loaders)
    , max_per_host(max_per_host)
{
    clock_.start();
}

QString LogoSlots::host_key(const QString &address)
{
    const QUrl url(address);
    // Lower-cased host plus port, with 443 for https and 80 otherwise when the address gives none,
    // so different spellings of one server share one key.
    return url.host().toLower() + QLatin1Char(':')
        + QString::number(url.port(url.scheme() == QLatin1String("https") ? 443 : 80));
}

void LogoSlots::queued(const QString &host)
{
    ++queued_per_host_[host];
}

void LogoSlots::unqueued(const QString &host)
{
    const auto it = queued_per_host_.find(host);
    if (it != queued_per_host_.end() && --*it <= 0)
        queued_per_host_.erase(it);
}

void LogoSlots::clear()
{
    queued_per_host_.clear();
    held_per_host_.clear();
    running_.clear();
}

void LogoSlots::started(IconLoader *loader, const QString &host)
{
    running_.insert(loader, { host, clock_.elapsed() });
    ++held_per_host_[host];
}

bool LogoSlots::ended(IconLoader *loader)
{
    const auto it = running_.find(loader);
    if (it == running_.end())
        return false;
    const auto held = held_per_host_.find(it->host);
    if (held != held_per_host_.end() && --*held <= 0)
        held_per_host_.erase(held);
    running_.erase(it);
    return true;
}

bool LogoSlots::host_below_share_waits() const
{
    for (auto it = queued_per_host_.cbegin(); it != queued_per_host_.cend(); ++it)
        if (held_per_host_.value(it.key()) < max_per_host)
            return true;
    return false;
}

qsizetype LogoSlots::next_to_start(
    qsizetype queue_size, const std::function<QString(qsizetype)> &host_at) const
{
    if (queue_size <= 0)
        return -1;
    if (host_below_share_waits())
        for (qsizetype i = 0; i < queue_size; ++i)
            if (held_per_host_.value(host_at(i)) < max_per_host)
                return i;
    return 0;
}

bool LogoSlots::share_wanted() const
{
    return !has_free_slot() && host_below_share_waits();
}

QList<IconLoader *> LogoSlots::give_back_stalled()
{
    QList<IconLoader *> given;
    if (!share_wanted())
        return given;
    const qint64 now = clock_.elapsed();
    for (auto it = running_.begin(); it != running_.end();) {
        int &count = held_per_host_[it->host];
        // The count falls with each loader taken, so a host with five stalled loaders and a share
        // of two loses three.
        if (count > max_per_host && now - it->started_ms >= STALL_MS) {
            --count;
            given.append(it.key());
            it = running_.erase(it);
        } else {
            ++it;
        }
    }
    return given;
}
