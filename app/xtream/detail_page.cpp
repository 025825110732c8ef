/*
 * Builds the widgets of the detail page, holds the actions behind its buttons and loads its
 * pictures on background threads. Filling is left to the caller, who starts with clear() and then
 * sets texts, callbacks and artwork. While the page is unused, a timer fills it with sample
 * content and has it styled, laid out and painted in short steps; the first clear() or show ends
 * that for good. Both ways lead to reset_parts, which brings the page back to empty.
 */
#include "detail_page.h"

#include "artwork_loader.h"
#include "config_values.h"
#include "detail_content.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QPixmap>
#include <QScrollArea>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace xtream {

// The label shows the small picture but keeps the full one, so a press can open it without loading
// it again.
ArtworkThumbnail::ArtworkThumbnail(
    const QImage &full, const QImage &thumb, const QString &title, QWidget *parent)
    : QLabel(parent)
    , full(full)
    , title(title)
{
    setAlignment(Qt::AlignCenter);
    setPixmap(QPixmap::fromImage(thumb));
    setCursor(Qt::PointingHandCursor);
}

void ArtworkThumbnail::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit pressed(full, title);
}

namespace {

// Rich text of the server stays inert: no link leaves the view.
QTextBrowser *make_info_view()
{
    // Created without a parent; the layout it is added to gives it one.
    auto *view = new QTextBrowser;
    view->setOpenExternalLinks(false);
    view->setOpenLinks(false);
    view->setFrameShape(QFrame::NoFrame);
    view->setStyleSheet(QStringLiteral("background: transparent;"));
    return view;
}

// The window is polled at this interval until it has been on screen for
// WARM_UP_SETTLE_TICKS polls; the steps then run at WARM_UP_STEP_MS apart so
// that each is a turn of its own, never a stall of their sum.
constexpr int WARM_UP_POLL_MS = 500;
// The visible polls must come in a row. At 500 ms apart the fourth comes about 1.5 to 2 seconds
// after the window appears.
constexpr int WARM_UP_SETTLE_TICKS = 4;
constexpr int WARM_UP_STEP_MS = 40;
constexpr int WARM_UP_SAMPLE_EPISODES = 25;

} // namespace

// Widgets are made without a parent and get one from the layout they join. The page starts empty,
// with the parts of a series page hidden and Watch disabled.
DetailPage::DetailPage(QWidget *parent)
    : QWidget(parent)
{
    setContentsMargins(0, 0, 0, 0);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *scroll = new QScrollArea;
    // Lets the inner widget follow the size of the scroll area instead of keeping its own.
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto *inner = new QWidget;
    scroll->setWidget(inner);
    auto *detail_layout = new QVBoxLayout(inner);
    detail_layout->setContentsMargins(12, 12, 12, 12);
    detail_layout->setSpacing(10);

    auto *header = new QHBoxLayout;
    detailTitle = new QLabel(QString());
    detailTitle->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    header->addWidget(detailTitle, 1);
    detailHeaderWatchLater = new QPushButton(tr("Watch Later"));
    detailHeaderWatchLater->hide();
    header->addWidget(detailHeaderWatchLater, 0);
    detail_layout->addLayout(header);

    detailImagesWidget = new QWidget;
    detailImagesLayout = new QHBoxLayout(detailImagesWidget);
    detailImagesLayout->setContentsMargins(0, 0, 0, 0);
    detailImagesLayout->setSpacing(8);
    detail_layout->addWidget(detailImagesWidget);

    detailSummary = make_info_view();
    detail_layout->addWidget(detailSummary);

    auto *meta = new QFrame;
    auto *meta_layout = new QVBoxLayout;
    meta_layout->setContentsMargins(0, 0, 0, 0);
    meta_layout->setSpacing(6);
    meta->setLayout(meta_layout);
    detailMetaFrame = meta;
    detail_layout->addWidget(detailMetaFrame);

    detailSeasonsCombo = new QComboBox;
    detail_layout->addWidget(detailSeasonsCombo);
    detailEpisodesList = new QListWidget;
    // Without this policy the list does not emit customContextMenuRequested, which the episode
    // menu depends on.
    detailEpisodesList->setContextMenuPolicy(Qt::CustomContextMenu);
    detail_layout->addWidget(detailEpisodesList);
    detailEpisodeInfo = make_info_view();
    detail_layout->addWidget(detailEpisodeInfo);

    auto *actions = new QHBoxLayout;
    detailBackToSeriesButton = new QPushButton(tr("View Series"));
    detailWatchLaterButton = new QPushButton(tr("Watch Later"));
    detailWatchButton = new QPushButton(tr("Watch"));
    for (QPushButton *b : { detailBackToSeriesButton, detailWatchLaterButton, detailWatchButton }) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        actions->addWidget(b);
    }
    detail_layout->addLayout(actions);

    detailSeasonsCombo->hide();
    detailEpisodesList->hide();
    detailEpisodeInfo->hide();
    detailWatchButton->setEnabled(false);
    // Shown by a series page only: on a film page it would take Watch away.
    detailBackToSeriesButton->hide();
    // The row's Watch Later follows the header's.
    detailWatchLaterButton->hide();

    connect(&warm_timer_, &QTimer::timeout, this, &DetailPage::warm_up_tick);
    // Polling begins with the page itself, since the window is usually not on screen yet.
    warm_timer_.start(WARM_UP_POLL_MS);
}

// The loaders are not children of the page. They are told to stop and cut off from it here, and
// delete themselves when their threads end.
DetailPage::~DetailPage()
{
    cancel_artwork();
}

QString DetailPage::context_type() const
{
    return settings::get_text(context, "type");
}

// Empties the page for a new title and rules out any later warm-up. The reset is called outright
// because end_warm_up resets only when sample content is in place. The context is left to the
// caller.
void DetailPage::clear()
{
    used_ = true;
    end_warm_up();
    reset_parts();
}

void DetailPage::showEvent(QShowEvent *event)
{
    // The sample is never seen: the page goes back to empty before it paints.
    used_ = true;
    // Not clear(): a page is filled before it is shown, and clearing would wipe it. This call
    // removes content only if the warm-up put it there.
    end_warm_up();
    QWidget::showEvent(event);
}

// A negative warm_step_ means waiting for the window. The tick that ends the wait fills in the
// sample, and the next four polish, lay out, paint and clean up, one step per tick.
void DetailPage::warm_up_tick()
{
    if (used_) {
        end_warm_up();
        return;
    }
    if (warm_step_ < 0) {
        // Waits out the window's own start.
        if (!window()->isVisible()) {
            // Hiding the window starts the count again.
            warm_visible_ticks_ = 0;
            return;
        }
        if (++warm_visible_ticks_ < WARM_UP_SETTLE_TICKS)
            return;
        warm_timer_.setInterval(WARM_UP_STEP_MS);
        warm_step_ = 0;
        // Never seen: no translation.
        const QString sample = QStringLiteral("Sample");
        detailTitle->setText(sample);
        detailSummary->setHtml(build_info_html(sample,
            { detail_field(sample, sample), detail_field(sample, sample) },
            { sample }));
        {
            // Blocked so that listeners do not take the sample for a season chosen by the user.
            const QSignalBlocker block(detailSeasonsCombo);
            detailSeasonsCombo->addItem(sample);
        }
        {
            const QSignalBlocker block(detailEpisodesList);
            for (int i = 0; i < WARM_UP_SAMPLE_EPISODES; ++i)
                detailEpisodesList->addItem(sample);
        }
        detailEpisodeInfo->setHtml(
            build_info_html(sample, { detail_field(sample, sample) }));
        // The page itself is hidden, so nothing appears on screen; the flags make the layout count
        // these parts as it would on a full series page.
        for (QWidget *part : std::initializer_list<QWidget *> { detailSeasonsCombo,
                 detailEpisodesList, detailEpisodeInfo, detailBackToSeriesButton,
                 detailHeaderWatchLater, detailWatchLaterButton })
            part->setVisible(true);
        return;
    }
    switch (warm_step_++) {
    case 0:
        ensurePolished();
        return;
    case 1:
        // The hidden page takes its parent's size, so that the layout is worked out for a
        // realistic width.
        if (parentWidget())
            resize(parentWidget()->size());
        if (layout())
            layout()->activate();
        return;
    case 2:
        // The picture is thrown away; the call is made for the painting it forces.
        grab();
        return;
    default:
        // Set only when the steps have run to the end, not when a show or clear() cuts them short.
        warm_done_ = true;
        end_warm_up();
        return;
    }
}

// Can be called at any time and more than once: it stops the timer, and resets the page only if
// the sample had been filled in.
void DetailPage::end_warm_up()
{
    warm_timer_.stop();
    if (warm_step_ < 0)
        return;
    warm_step_ = -1;
    reset_parts();
}

void DetailPage::reset_parts()
{
    // Comes first, so that no late picture lands in the row emptied below.
    cancel_artwork();
    detailTitle->setText(QString());
    detailSummary->clear();
    detailSeasonsCombo->clear();
    detailEpisodesList->clear();
    detailEpisodeInfo->clear();
    // takeAt hands over the layout item but not its widget, so both are released. The widget goes
    // later, in case it is still handling an event.
    while (QLayoutItem *item = detailImagesLayout->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    detailSeasonsCombo->hide();
    detailEpisodesList->hide();
    detailEpisodeInfo->hide();
    set_watch_callback(nullptr);
    set_watch_later_callback(nullptr);
    set_watch_later_shown(false);
    detailBackToSeriesButton->hide();
}

// Keeps the button enabled exactly while there is an action, so the callback should be changed
// through here and not directly.
void DetailPage::set_watch_callback(std::function<void()> fn)
{
    detailWatchCallback = std::move(fn);
    detailWatchButton->setEnabled(bool(detailWatchCallback));
}

void DetailPage::set_watch_later_callback(std::function<void()> fn)
{
    detailWatchLaterCallback = std::move(fn);
    detailHeaderWatchLater->setEnabled(bool(detailWatchLaterCallback));
    detailWatchLaterButton->setEnabled(bool(detailWatchLaterCallback));
}

// Visibility is separate from the action: a shown button without a callback is still disabled.
void DetailPage::set_watch_later_shown(bool shown)
{
    detailHeaderWatchLater->setVisible(shown);
    detailWatchLaterButton->setVisible(shown);
}

void DetailPage::load_artwork(const QStringList &urls, const QSize &max_size)
{
    // No loader is made, so artworkDone is not emitted either.
    if (urls.isEmpty())
        return;
    // Has no parent, because after a cancel the thread may outlive the page.
    auto *loader = new ArtworkLoader(urls, max_size);
    const QString title = detailTitle->text();
    // A report already queued when the page was cleared is dropped.
    const quint64 generation = generation_;
    connect(loader, &ArtworkLoader::pictureReady, this,
        [this, title, generation](int, const QImage &full, const QImage &thumb) {
            if (generation == generation_)
                add_thumbnail(full, thumb, title);
        });
    connect(loader, &ArtworkLoader::pictureFailed, this,
        [this, generation](int, const QString &url, const QString &message) {
            if (generation == generation_)
                emit artworkFailed(url, message);
        });
    // Emitted once per loader that runs out, whether its pictures loaded or failed; one removed by
    // a cancel reports nothing.
    connect(loader, &QThread::finished, this, [this, loader] {
        if (loaders_.remove(loader))
            emit artworkDone();
    });
    // Never deleted while it runs, whoever lets go of it first.
    connect(loader, &QThread::finished, loader, &QObject::deleteLater);
    // Entered before the start, so that the finished handler finds it.
    loaders_.insert(loader);
    loader->start();
}

// Does not wait for the threads. The new generation number turns away reports already in the
// queue, and the disconnect stops new ones.
void DetailPage::cancel_artwork()
{
    ++generation_;
    for (ArtworkLoader *loader : std::as_const(loaders_)) {
        loader->cancel();
        // Only links to the page are cut; the loader's own link to deleteLater stays, so it still
        // frees itself.
        disconnect(loader, nullptr, this, nullptr);
    }
    loaders_.clear();
}

void DetailPage::add_thumbnail(const QImage &full, const QImage &thumb, const QString &title)
{
    auto *label = new ArtworkThumbnail(full, thumb, title);
    connect(label, &ArtworkThumbnail::pressed, this, &DetailPage::thumbnailPressed);
    detailImagesLayout->addWidget(label);
}

} // namespace xtream
