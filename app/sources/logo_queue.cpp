#include "logo_queue.h"

#include "app_constants.h"
#include "icon_loader.h"

#include <QImageReader>
#include <QListWidget>
#include <QPainter>
#include <QTimer>
#include <QVariant>

ChannelLogoQueue::ChannelLogoQueue(
    QListWidget *sidebar, const QString &icon_cache_dir, QObject *parent)
    : QObject(parent)
    , sidebar(sidebar)
    , icon_cache_dir(icon_cache_dir)
{
    icon_queue_timer = new QTimer(this);
    icon_queue_timer->setInterval(TICK_MS);
    connect(icon_queue_timer, &QTimer::timeout, this, &ChannelLogoQueue::process_icon_queue);
}

ChannelLogoQueue::~ChannelLogoQueue()
{
    // A loader still running ends on its own and frees itself; it refers to
    // nothing of ours.
    clear_icon_queue();
    wait_abandoned(ABANDONED_WAIT_MS);
}

void ChannelLogoQueue::wait_abandoned(int msecs)
{
    for (IconLoader *loader : std::as_const(_abandoned_loaders))
        if (loader->isRunning())
            loader->wait(msecs);
}

QListWidgetItem *ChannelLogoQueue::resolve(const RowHandle &row) const
{
    if (!sidebar || !row.index.isValid())
        return nullptr;
    QListWidgetItem *item = sidebar->itemFromIndex(row.index);
    return item == row.item ? item : nullptr;
}

qsizetype ChannelLogoQueue::pending_count(const QString &logo_url) const
{
    return pending_items.value(logo_url).size();
}

void ChannelLogoQueue::queue_icon(const QString &logo_url, QListWidgetItem *list_item)
{
    if (logo_url.isEmpty() || !list_item)
        return;
    auto cached = channel_icons.constFind(logo_url);
    if (cached != channel_icons.constEnd()) {
        list_item->setIcon(*cached);
        _apply_item_widget_icon(list_item, *cached);
        return;
    }
    RowHandle row { QPersistentModelIndex(
                        sidebar ? sidebar->indexFromItem(list_item) : QModelIndex()),
        list_item };
    auto pending = pending_items.find(logo_url);
    if (pending != pending_items.end()) {
        pending->append(row);
        return;
    }
    pending_items.insert(logo_url, { row });
    icon_queue.append(logo_url);
    const QString host = LogoSlots::host_key(logo_url);
    queued_host_.insert(logo_url, host);
    logo_slots.queued(host);
}

void ChannelLogoQueue::start_icon_queue()
{
    if (!icon_queue.isEmpty() || !active_loaders.isEmpty() || !stalled_loaders.isEmpty())
        icon_queue_timer->start();
}

void ChannelLogoQueue::process_icon_queue()
{
    const std::optional<net::ProxyMap> proxies
        = proxies_for_active_source ? proxies_for_active_source() : std::nullopt;
    for (IconLoader *loader : logo_slots.give_back_stalled()) {
        active_loaders.remove(loader->logo_url);
        stalled_loaders.insert(loader->logo_url, loader);
    }
    const auto host_at = [this](qsizetype i) { return queued_host_.value(icon_queue.at(i)); };
    while (logo_slots.has_free_slot()) {
        const qsizetype next = logo_slots.next_to_start(icon_queue.size(), host_at);
        if (next < 0)
            break;
        const QString address = icon_queue.takeAt(next);
        const QString host = queued_host_.take(address);
        logo_slots.unqueued(host);
        auto cached = channel_icons.constFind(address);
        if (cached != channel_icons.constEnd()) {
            serve_rows(address, *cached, false);
            continue;
        }
        if (active_loaders.contains(address) || stalled_loaders.contains(address))
            continue;
        start_loader(address, host, proxies);
    }
    if (icon_queue.isEmpty() && active_loaders.isEmpty() && stalled_loaders.isEmpty()) {
        icon_queue_timer->stop();
        emit idle();
    }
}

void ChannelLogoQueue::start_loader(
    const QString &address, const QString &host, const std::optional<net::ProxyMap> &proxies)
{
    auto *loader = new IconLoader(address, icon_cache_dir, proxies);
    connect(loader, &IconLoader::iconReady, this,
        [this, loader](const QString &url, const QString &path) {
            // A detached loader's report that was already on its way is dropped.
            if (active_loaders.value(url) == loader || stalled_loaders.value(url) == loader)
                on_icon_ready(url, path);
        });
    // Wired before the thread starts, so no end is missed: the handler
    // drops the pointer before the deleteLater queued behind it frees the
    // loader, also when the queue is gone.
    connect(loader, &QThread::finished, this, [this, loader, address] {
        if (active_loaders.value(address) == loader)
            on_loader_finished(address);
        else if (stalled_loaders.value(address) == loader)
            stalled_loaders.remove(address);
        else
            _abandoned_loaders.remove(loader);
    });
    connect(loader, &QThread::finished, loader, &QObject::deleteLater);
    active_loaders.insert(address, loader);
    logo_slots.started(loader, host);
    loader->start();
}

void ChannelLogoQueue::serve_rows(
    const QString &logo_url, const std::optional<QIcon> &icon, bool cards)
{
    const QList<RowHandle> rows = pending_items.take(logo_url);
    const std::optional<QIcon> &use = icon ? icon : default_icon;
    if (!use)
        return;
    for (const RowHandle &row : rows) {
        QListWidgetItem *item = resolve(row);
        if (!item)
            continue; // removed from the list meanwhile
        item->setIcon(*use);
        if (cards)
            _apply_item_widget_icon(item, *use);
    }
}

void ChannelLogoQueue::on_icon_ready(const QString &logo_url, const QString &file_path)
{
    std::optional<QIcon> icon;
    if (!file_path.isEmpty())
        icon = _make_channel_icon(file_path);
    if (icon)
        channel_icons.insert(logo_url, *icon);
    serve_rows(logo_url, icon, true);
}

void ChannelLogoQueue::on_loader_finished(const QString &logo_url)
{
    logo_slots.ended(active_loaders.take(logo_url));
}

void ChannelLogoQueue::clear_icon_queue()
{
    icon_queue_timer->stop();
    icon_queue.clear();
    queued_host_.clear();
    logo_slots.clear();
    pending_items.clear();
    // Their reports are dropped (the address no longer maps to them).
    for (IconLoader *loader : std::as_const(active_loaders))
        _abandoned_loaders.insert(loader);
    for (IconLoader *loader : std::as_const(stalled_loaders))
        _abandoned_loaders.insert(loader);
    active_loaders.clear();
    stalled_loaders.clear();
}

void ChannelLogoQueue::_apply_item_widget_icon(
    QListWidgetItem *list_item, const std::optional<QIcon> &icon)
{
    if (!sidebar || !list_item || !set_card_icon)
        return;
    const QIcon use = icon ? *icon : list_item->icon();
    if (use.isNull())
        return;
    // A card shows the logo: the row's own icon would be drawn under it.
    if (set_card_icon(list_item, use)) {
        list_item->setIcon(QIcon());
        list_item->setData(Qt::DecorationRole, QVariant());
    }
}

std::optional<QIcon> ChannelLogoQueue::_make_channel_icon(
    const std::variant<QPixmap, QString> &source)
{
    QPixmap pixmap;
    if (const auto *given = std::get_if<QPixmap>(&source)) {
        pixmap = *given;
    } else {
        // Logo files are named ".png" whatever they hold: the content decides.
        QImageReader reader(std::get<QString>(source));
        reader.setDecideFormatFromContent(true);
        QImage image = reader.read();
        if (!image.isNull())
            pixmap = QPixmap::fromImage(image);
    }
    if (pixmap.isNull())
        return std::nullopt;
    const QSize target(CHANNEL_ICON_W, CHANNEL_ICON_H);
    if (pixmap.size() != target) {
        pixmap = pixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (pixmap.isNull())
            return std::nullopt;
        // Centred on a clear ground of the full size: a list draws an icon
        // as wide as its picture, and names must start in one column whatever
        // the shape of each logo.
        QPixmap framed(target);
        framed.fill(Qt::transparent);
        QPainter painter(&framed);
        painter.drawPixmap(
            (target.width() - pixmap.width()) / 2, (target.height() - pixmap.height()) / 2, pixmap);
        painter.end();
        pixmap = framed;
    }
    return QIcon(pixmap);
}
