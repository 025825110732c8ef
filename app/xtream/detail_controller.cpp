/*
 * Drives the detail view for films and series: it asks the server for a title's details, draws the
 * answer into the widgets of DetailPage and stores on that page the closures its Watch and Watch
 * Later buttons run. Control goes from show_movie or show_series through open_page and
 * start_request to a render method; a series then goes on to populate_episode_list and
 * on_episode_clicked, which picks the address to play. The page's context tells the handlers which
 * kind of page is up, so a render method must set it before the episode code runs. Playback,
 * overlays and navigation go out through the hooks.
 */
#include "detail_controller.h"

#include "channels/user_lists.h"
#include "config_values.h"
#include "debug.h"
#include "detail_content.h"
#include "detail_page.h"
#include "failure_text.h"
#include "json_variant.h"
#include "prompts.h"
#include "request_line.h"
#include "screen_fit.h"
#include "text_caps.h"
#include "xtream_controller.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using platform::debug_print;

namespace xtream {

namespace {

// An episode row carries its whole episode object under this role; the click handler and the
// context menu read it back instead of looking the episode up again.
constexpr int EPISODE_ROLE = Qt::UserRole;

// The picture box of the dialog, before the screen bounds it.
constexpr int POPUP_MAX_W = 900;
constexpr int POPUP_MAX_H = 700;

} // namespace

// The window becomes the QObject parent, so the controller is destroyed with it. The page starts
// without a parent and is handed out through page(). WindowState holds references, not copies, so
// the variables behind it must outlive the controller, and a change to them is seen here at once.
DetailController::DetailController(
    QWidget *window, XtreamController &xtream, WindowState state, Hooks hooks)
    : QObject(window)
    , window_(window)
    , xtream_(xtream)
    , state_(state)
    , hooks_(std::move(hooks))
    , requests_(new RequestLine(this))
    , page_(new DetailPage)
{
    DetailPage *p = page_;
    connect(p->detailHeaderWatchLater, &QPushButton::clicked, this,
        [this] { on_watch_later_clicked(); });
    // This signal also fires when code changes the selector, which is why render_series blocks it
    // while filling.
    connect(p->detailSeasonsCombo, &QComboBox::currentIndexChanged, this,
        &DetailController::on_season_changed);
    connect(p->detailEpisodesList, &QListWidget::itemClicked, this,
        &DetailController::on_episode_clicked);
    connect(p->detailEpisodesList, &QWidget::customContextMenuRequested, this,
        &DetailController::show_episode_context_menu);
    connect(
        p->detailBackToSeriesButton, &QPushButton::clicked, this, [this] { on_back_to_series(); });
    connect(p->detailWatchLaterButton, &QPushButton::clicked, this,
        [this] { on_watch_later_clicked(); });
    connect(p->detailWatchButton, &QPushButton::clicked, this, [this] { on_watch_clicked(); });
    connect(
        p, &DetailPage::thumbnailPressed, this, [this](const QImage &full, const QString &title) {
            show_image_popup(QPixmap::fromImage(full), title);
        });
    // A picture that fails goes to the log and opens no box; the page stays usable without it.
    connect(p, &DetailPage::artworkFailed, this, [](const QString &url, const QString &message) {
        debug_print(
            QStringLiteral("Failed to load artwork ") + url + QStringLiteral(": ") + message);
    });
}

quint64 DetailController::request_token() const
{
    return requests_->token();
}

// The reference is to the page's own context, which the next render replaces, so a caller that
// needs the values later must copy them.
const Json &DetailController::context() const
{
    return page_->context;
}

// --- detail requests -------------------------------------------------------------

void DetailController::start_request(const QString &action, const ExtraParams &params,
    std::function<void(const Json &)> on_success, std::function<void(const QString &)> on_error,
    const QString &overlay_message)
{
    // Earlier requests go silent before the overlay lets events through.
    const quint64 token = requests_->supersede();
    // Cancel ends the transfer and leaves the page as it was.
    if (!overlay_message.isEmpty())
        hooks_.show_loading(overlay_message, [this, token] {
            // A Cancel that belongs to a replaced request must do nothing, or it would silence the
            // newer request and take down its overlay.
            if (requests_->token() != token)
                return;
            // Taking a new token without starting anything leaves the old answer with no taker.
            // Neither callback will run then, so the overlay has to be hidden here.
            requests_->supersede();
            hooks_.hide_loading();
        });
    // Prepared here, from the account open now; a failure to prepare (no
    // account) reaches the failure path like any other.
    std::optional<XtreamRequest> request;
    QString prepare_failure;
    try {
        // The account is read on the interface thread; the work below gets a finished copy of the
        // request and needs no access to the controller.
        request = xtream_.prepare_request(action, params);
    } catch (const std::exception &e) {
        prepare_failure = QString::fromUtf8(e.what());
    }
    // The three functions are the work, the success path and the failure path. The work runs off
    // the interface thread, so it captures values and no this; the other two touch the hooks and
    // the page.
    requests_->start(
        token, action,
        [request, prepare_failure](const std::atomic<bool> &cancelled) -> QVariant {
            // An empty request means preparation threw. Throwing again from the work sends that
            // message down the same failure path as a network error.
            if (!request)
                throw XtreamError(prepare_failure);
            // The flag goes along so that a superseded transfer can end early instead of running
            // to its end.
            return QVariant::fromValue(perform_request(*request, &cancelled));
        },
        [this, on_success = std::move(on_success)](const QVariant &answer) {
            // The overlay goes first, so that whatever on_success shows is not covered by it. This
            // also runs for a request that had no overlay text, so the hook must accept being
            // called with nothing shown.
            hooks_.hide_loading();
            if (on_success)
                on_success(answer.value<Json>());
        },
        [this, on_error = std::move(on_error)](const QString &failure) {
            hooks_.hide_loading();
            // A caller that passes its own handler takes over the reporting; the return keeps a
            // second box from opening.
            if (on_error) {
                on_error(failure);
                return;
            }
            Prompts::current().warning(window_,
                QCoreApplication::translate("MainWindow", "Xtream API"),
                QCoreApplication::translate("MainWindow", "Failed to load details:")
                    + QLatin1Char('\n') + net::shown_failure(platform::redact(failure)));
        });
}

// --- page actions ----------------------------------------------------------------

void DetailController::set_watch_callback(std::function<void()> fn)
{
    page_->set_watch_callback(std::move(fn));
}

void DetailController::set_watch_later_callback(std::function<void()> fn)
{
    page_->set_watch_later_callback(std::move(fn));
}

// Runs the page's Watch closure after switching the right pane to the video. Without a closure
// nothing changes, not even the return flag.
void DetailController::on_watch_clicked()
{
    // A copy, because showing the video page or starting playback may replace the stored closure
    // while it is still running.
    const std::function<void()> watch = page_->detailWatchCallback;
    if (!watch)
        return;
    const QString type = page_->context_type();
    // Assigned on each Watch rather than just set, so an old true does not linger: with context
    // type "movie" and xtream_mode false it becomes false. It is settled before the hooks run, so
    // they already see the new value.
    state_.detail_return_armed
        = state_.xtream_mode && (type == QLatin1String("movie") || type == QLatin1String("series"));
    hooks_.show_video_page();
    watch();
}

void DetailController::on_watch_later_clicked()
{
    // A copy: the action may rebuild the page's actions while it runs.
    const std::function<void()> later = page_->detailWatchLaterCallback;
    if (later)
        later();
}

// No request is needed: the summary, the seasons and the context are still on the page. Dropping
// the episode choice also disables Watch, until an episode is clicked or the season changes.
void DetailController::on_back_to_series()
{
    page_->detailEpisodesList->clearSelection();
    page_->detailEpisodeInfo->clear();
    set_watch_callback(nullptr);
    hooks_.refresh_title(page_->detailTitle->text());
}

void DetailController::show_image_popup(const QPixmap &pixmap, const QString &title)
{
    if (pixmap.isNull())
        return;
    // The dialog lives on the stack and owns its layout and label, so they go with it once
    // exec_dialog has returned.
    QDialog dialog(window_);
    dialog.setWindowTitle(
        title.isEmpty() ? QCoreApplication::translate("MainWindow", "Image") : title);
    dialog.setMinimumSize(480, 360);
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(&dialog);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    // Applies the style now, since the margins and the frame width read below can depend on it.
    dialog.ensurePolished();
    const QSize room = max_client_size(&dialog);
    const QMargins m = layout->contentsMargins();
    // The label's frame takes its width on both sides, so it is counted twice.
    const int chrome = 2 * label->frameWidth();
    // The picture gets the room left after margins and frame, up to the fixed limit. With margins
    // of 9 and no frame, a room 1920 wide gives 1902 and is cut to 900, while a room of 800 gives
    // 782. The lower bound of 1 keeps the size valid when there is hardly any room.
    const int box_w
        = std::max(1, std::min(POPUP_MAX_W, room.width() - m.left() - m.right() - chrome));
    const int box_h
        = std::max(1, std::min(POPUP_MAX_H, room.height() - m.top() - m.bottom() - chrome));
    // Scaling keeps the proportions and also enlarges small pictures: in a 900 by 700 box both
    // 1000 by 1500 and 300 by 450 come out about 466 by 700.
    label->setPixmap(
        pixmap.scaled(QSize(box_w, box_h), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    fit_dialog(&dialog);
    Prompts::current().exec_dialog(&dialog);
}

// --- opening a page -------------------------------------------------------------

void DetailController::open_page(const QVariant &id_arg, const QString &display_name,
    const QVariant &meta_arg, const PageRequest &what)
{
    // Metadata that is not a map becomes an empty object, so the render methods can look up fields
    // without checking its kind.
    const Json meta = meta_arg.typeId() == QMetaType::QVariantMap ? settings::from_variant(meta_arg)
                                                                  : Json::object();
    const QString id = detail_id_text(id_arg);
    // Checked before anything else happens: with an unusable id the current playback goes on and
    // no request is made.
    if (is_unusable_id(id)) {
        Prompts::current().warning(
            window_, QCoreApplication::translate("MainWindow", "Xtream API"), what.missing_id);
        return;
    }
    // Playback ends before the answer is known, so a request that fails or is cancelled leaves it
    // stopped, with the earlier page content untouched.
    hooks_.stop_playback();
    // The closures copy what they need out of `what`, which is a temporary of show_movie or
    // show_series and is gone when the answer arrives. The member pointer in `render` then picks
    // the method that draws the page.
    start_request(
        what.action, { { what.id_param, id } },
        [this, render = what.render, id, display_name, meta](
            const Json &answer) { (this->*render)(id, display_name, meta, answer); },
        [this, failure_title = what.failure](const QString &failure) {
            Prompts::current().warning(window_,
                QCoreApplication::translate("MainWindow", "Xtream API"),
                failure_title + QLatin1Char('\n') + net::shown_failure(platform::redact(failure)));
        },
        what.overlay);
}

// --- film page -------------------------------------------------------------------

void DetailController::show_movie(
    const QVariant &stream_id, const QString &display_name, const QVariant &meta)
{
    // The fields are filled by position, and the first five are strings: box text for a bad id,
    // action, id parameter, failure heading, overlay text. Two of them swapped would still
    // compile.
    open_page(stream_id, display_name, meta,
        { QCoreApplication::translate("MainWindow", "Missing movie id."),
            QStringLiteral("get_vod_info"), QStringLiteral("vod_id"),
            QCoreApplication::translate("MainWindow", "Failed to load movie info:"),
            QCoreApplication::translate("MainWindow", "Loading movie details..."),
            &DetailController::render_movie });
}

// Draws a film from the server's answer and the list's metadata: facts first, then the cleared
// page, its texts and actions, and at the end the switch to the page. A missing account costs the
// page its Watch but not its details.
void DetailController::render_movie(const QString &stream_id, const QString &display_name,
    const Json &meta_in, const Json &info_data)
{
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    const MovieFacts f = movie_facts(info_data, meta);
    // Must come before anything is filled in: it empties the texts, drops the former title's
    // closures and stops its artwork.
    page_->clear();
    // The name from the list wins, then the one in the answer, then a plain word, so the title is
    // not left empty.
    QString title = display_name;
    if (title.isEmpty())
        title = f.info_name;
    if (title.isEmpty())
        title = QCoreApplication::translate("MainWindow", "Movie");
    page_->detailTitle->setText(title);
    const QString na = QCoreApplication::translate("MainWindow", "N/A");
    const auto optional_line = [](const QString &label, const QString &value) {
        return value.isEmpty() ? QString() : detail_field(label, value);
    };
    // Genre, release and rating keep their line and show N/A when empty; the optional facts turn
    // into an empty string instead.
    const QStringList lines {
        detail_field(
            QCoreApplication::translate("MainWindow", "Genre:"), f.genre.isEmpty() ? na : f.genre),
        detail_field(QCoreApplication::translate("MainWindow", "Release:"),
            f.release.isEmpty() ? na : f.release),
        detail_field(QCoreApplication::translate("MainWindow", "Rating:"),
            f.rating.isEmpty() ? na : f.rating),
        optional_line(QCoreApplication::translate("MainWindow", "Added:"), added_text(f.added)),
        optional_line(QCoreApplication::translate("MainWindow", "Extension:"), f.extension),
        optional_line(QCoreApplication::translate("MainWindow", "Cast:"), f.cast),
        optional_line(QCoreApplication::translate("MainWindow", "Director:"), f.director),
    };
    page_->detailSummary->setHtml(build_info_html(
        QCoreApplication::translate("MainWindow", "Movie Details"), lines, { f.plot }));
    page_->detailSeasonsCombo->hide();
    page_->detailEpisodesList->hide();
    page_->detailEpisodeInfo->hide();

    const QString watch_name = page_->detailTitle->text();
    QString url;
    QString url_failure;
    try {
        // Building the address can throw, for example without an account. The message is kept and
        // shown after the page is up, so that the details are not lost to it.
        url = xtream_.build_url(QStringLiteral("vod"), stream_id, f.extension);
    } catch (const std::exception &e) {
        url_failure = QString::fromUtf8(e.what());
    }
    // Looked up while drawing and stored in the Watch closure, so the key belongs to this film
    // whatever is opened before the press.
    const std::optional<QString> resume_key = hooks_.movie_resume_key(stream_id);
    // Without an open account there is nothing to play: the page still shows.
    if (!url.isEmpty()) {
        set_watch_callback(
            [this, url, watch_name, resume_key] { hooks_.play(url, watch_name, resume_key); });
    }
    // Account and category are copied now, so that a later switch does not change what this page's
    // Watch Later saves.
    const Json account = xtream_.account().value_or(Json::object());
    const QString category = state_.current_category.value_or(QString());
    set_watch_later_callback([this, stream_id, watch_name, meta, f, account, category] {
        Json entry = Json::object();
        // The prefix keeps ids of different kinds apart: film 42 gives "movie:42" and series 42
        // gives "series:42", and the account is part of the key as well.
        entry["key"] = settings::to_std(
            channels::watch_later_account_key(account, QStringLiteral("movie:") + stream_id));
        entry["type"] = "movie";
        entry["id"] = settings::to_std(stream_id);
        entry["name"] = settings::to_std(watch_name);
        entry["meta"] = meta;
        entry["ext"] = settings::to_std(f.extension);
        entry["account"] = account;
        // Without a category the field is left out rather than stored empty.
        if (!category.isEmpty())
            entry["category"] = settings::to_std(category);
        hooks_.add_to_watch_later(entry);
    });
    page_->set_watch_later_shown(true);
    page_->detailWatchButton->setText(QCoreApplication::translate("MainWindow", "Watch"));
    // clear() does not touch the context, so it is replaced here. With type "movie" the season and
    // episode handlers, which ask for "series", do nothing.
    page_->context = Json { { "type", "movie" } };
    hooks_.show_detail_page();
    hooks_.refresh_title(title);
    if (!url_failure.isEmpty())
        Prompts::current().warning(window_, QCoreApplication::translate("MainWindow", "Xtream API"),
            platform::redact(url_failure));
    // Artwork last: the page is on screen before any picture is asked for.
    if (!f.poster.isEmpty())
        page_->load_artwork({ f.poster }, QSize(DETAIL_THUMB_SIZE, DETAIL_THUMB_SIZE));
}

// --- series page -----------------------------------------------------------------

void DetailController::show_series(
    const QVariant &series_id, const QString &display_name, const QVariant &meta)
{
    // Same field order as in show_movie. The answer brings the episodes of the whole series, so
    // changing the season later needs no further request.
    open_page(series_id, display_name, meta,
        { QCoreApplication::translate("MainWindow", "Missing series id."),
            QStringLiteral("get_series_info"), QStringLiteral("series_id"),
            QCoreApplication::translate("MainWindow", "Failed to load series info:"),
            QCoreApplication::translate("MainWindow", "Loading series details..."),
            &DetailController::render_series });
}

// Draws a series from one answer: texts and Watch Later first, then the season selector, then the
// episode list, whose first episode decides what Watch plays.
void DetailController::render_series(
    const QString &series_id, const QString &display_name, const Json &meta_in, const Json &data)
{
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    const SeriesFacts f = series_facts(data, meta);
    // The episode code reads the episodes and the series id from here, long after this method has
    // returned. It must be in place before populate_episode_list, which leaves at once for another
    // type; clear() below keeps it.
    page_->context = Json { { "type", "series" }, { "series_id", settings::to_std(series_id) },
        { "episodes", f.episodes }, { "info", f.info } };
    page_->clear();
    QString title = display_name;
    if (title.isEmpty())
        title = f.info_name;
    if (title.isEmpty())
        title = QCoreApplication::translate("MainWindow", "Series");
    page_->detailTitle->setText(title);
    const QString na = QCoreApplication::translate("MainWindow", "N/A");
    const QStringList lines {
        detail_field(
            QCoreApplication::translate("MainWindow", "Genre:"), f.genre.isEmpty() ? na : f.genre),
        detail_field(QCoreApplication::translate("MainWindow", "Release:"),
            f.release.isEmpty() ? na : f.release),
        detail_field(QCoreApplication::translate("MainWindow", "Rating:"),
            f.rating.isEmpty() ? na : f.rating),
        f.cast.isEmpty() ? QString()
                         : detail_field(QCoreApplication::translate("MainWindow", "Cast:"), f.cast),
        f.director.isEmpty()
            ? QString()
            : detail_field(QCoreApplication::translate("MainWindow", "Director:"), f.director),
    };
    page_->detailSummary->setHtml(build_info_html(
        QCoreApplication::translate("MainWindow", "Series Details"), lines, { f.plot }));
    page_->set_watch_later_shown(true);
    const Json account = xtream_.account().value_or(Json::object());
    const QString category = state_.current_category.value_or(QString());
    // Unlike the film's closure, this one reads the title from the page when it is pressed. The
    // entry has no extension, since that belongs to a single episode.
    set_watch_later_callback([this, series_id, meta, account, category] {
        Json entry = Json::object();
        entry["key"] = settings::to_std(
            channels::watch_later_account_key(account, QStringLiteral("series:") + series_id));
        entry["type"] = "series";
        entry["id"] = settings::to_std(series_id);
        entry["name"] = settings::to_std(page_->detailTitle->text());
        entry["meta"] = meta;
        entry["account"] = account;
        if (!category.isEmpty())
            entry["category"] = settings::to_std(category);
        hooks_.add_to_watch_later(entry);
    });

    QComboBox *combo = page_->detailSeasonsCombo;
    const QStringList seasons = season_order(f.episodes);
    {
        // Filling the selector selects its first entry; the list is filled
        // once, below.
        const QSignalBlocker block(combo);
        combo->clear();
        // The label shows a shortened key, but the item's data keeps the full one, because that is
        // what finds the episodes. Key "2" gives the label "Season 2" and the data "2".
        for (const QString &key : seasons)
            combo->addItem(QCoreApplication::translate("MainWindow", "Season {n}")
                               .replace(QStringLiteral("{n}"),
                                   textcaps::capped(key, textcaps::NAME_MAX_CHARS)),
                key);
        if (!seasons.isEmpty())
            combo->setCurrentIndex(0);
    }
    // Without seasons the selector, the list and the episode text stay hidden, and the page shows
    // the summary alone.
    const bool any = !seasons.isEmpty();
    combo->setVisible(any);
    page_->detailEpisodesList->setVisible(any);
    page_->detailEpisodeInfo->setVisible(any);
    page_->detailBackToSeriesButton->setVisible(true);
    // Called by hand because the selector's signal was blocked. It also selects the first episode
    // and sets Watch for it.
    populate_episode_list();
    page_->detailWatchButton->setText(QCoreApplication::translate("MainWindow", "Watch"));
    if (!page_->detailWatchCallback)
        set_watch_callback(nullptr);
    hooks_.show_detail_page();
    // Has to follow the episode list: choosing the first episode passed that episode's title to
    // the same hook, and this call puts the series title back.
    hooks_.refresh_title(title);
    page_->load_artwork(f.backdrops, QSize(DETAIL_THUMB_SIZE, DETAIL_THUMB_SIZE));
}

// --- episodes --------------------------------------------------------------------

void DetailController::populate_episode_list()
{
    if (page_->context_type() != QLatin1String("series"))
        return;
    // With nothing selected the data is invalid, the list stays empty and the code falls through
    // to the reset at the end.
    const QVariant key = page_->detailSeasonsCombo->currentData();
    const Json episodes = settings::get_map(page_->context, "episodes");
    Json list = Json::array();
    if (key.isValid())
        list = settings::get_list(episodes, settings::to_std(key.toString()));
    QListWidget *rows = page_->detailEpisodesList;
    rows->clear();
    for (const Json &episode : list) {
        const EpisodeFacts e = episode_facts(episode);
        // The row's text is the episode's title, else "Episode 3" built from its number, else just
        // "Episode".
        QString text = e.title;
        if (text.isEmpty())
            text = e.episode_num.isEmpty()
                ? QCoreApplication::translate("MainWindow", "Episode")
                : QCoreApplication::translate("MainWindow", "Episode {n}")
                      .replace(QStringLiteral("{n}"), e.episode_num);
        // The list widget owns a row once it is added, and clear() above deletes the old ones, so
        // row pointers must not be kept across a refill.
        auto *row = new QListWidgetItem(text);
        // An entry that is not an object is stored as an empty one. Its row still appears, but it
        // has no id and so offers no Watch.
        row->setData(
            EPISODE_ROLE, settings::to_variant(episode.is_object() ? episode : Json::object()));
        rows->addItem(row);
    }
    if (rows->count() > 0) {
        rows->setCurrentRow(0);
        // Selecting a row in code does not emit itemClicked, so the handler is called directly to
        // fill in the details and Watch.
        on_episode_clicked(rows->item(0));
        return;
    }
    // An empty season must also drop the former choice, or Watch would still play an episode of
    // the season shown before.
    page_->detailEpisodeInfo->clear();
    set_watch_callback(nullptr);
}

// The index is ignored, as populate_episode_list reads the selector itself. Changes made while the
// page is not showing, or on a film page, are passed over.
void DetailController::on_season_changed(int)
{
    if (state_.showing_detail && page_->context_type() == QLatin1String("series"))
        populate_episode_list();
}

void DetailController::on_episode_clicked(QListWidgetItem *item)
{
    if (!item || page_->context_type() != QLatin1String("series"))
        return;
    const Json episode = settings::from_variant(item->data(EPISODE_ROLE));
    const EpisodeFacts e = episode_facts(episode);
    // An untitled episode plays under the title of the series.
    const QString title = e.title.isEmpty() ? page_->detailTitle->text() : e.title;
    const QStringList lines {
        detail_field(QCoreApplication::translate("MainWindow", "Episode:"), title),
        e.duration.isEmpty()
            ? QString()
            : detail_field(QCoreApplication::translate("MainWindow", "Duration:"), e.duration),
        e.air_date.isEmpty()
            ? QString()
            : detail_field(QCoreApplication::translate("MainWindow", "Air date:"), e.air_date),
        detail_field(QCoreApplication::translate("MainWindow", "Extension:"), e.extension),
    };
    page_->detailEpisodeInfo->setHtml(
        build_info_html(QCoreApplication::translate("MainWindow", "Episode Details"), lines));
    // An episode without an id has no address: it offers no Watch.
    QString url;
    if (!e.id.isEmpty()) {
        try {
            // The address takes the episode's own id, not that of the series. A failure is merely
            // logged; the empty address then switches Watch off below.
            url = xtream_.build_url(QStringLiteral("series"), e.id, e.extension);
        } catch (const std::exception &ex) {
            debug_print(QStringLiteral("Episode URL not built: ") + QString::fromUtf8(ex.what()));
        }
    }
    // The page is not cleared between episodes, so the former episode's closure has to be removed
    // explicitly.
    if (url.isEmpty()) {
        set_watch_callback(nullptr);
    } else {
        const QString series_id = settings::get_text(page_->context, "series_id");
        // The resume key needs both ids; the series id comes from the context that render_series
        // stored.
        const std::optional<QString> resume_key = hooks_.episode_resume_key(series_id, e.id);
        set_watch_callback([this, url, title, resume_key] { hooks_.play(url, title, resume_key); });
    }
    hooks_.refresh_title(title);
}

// Works on the row under the pointer, which need not be the selected one. Returns null without a
// row, an id or an address, and outside a series page. The menu is a child of the window, so the
// caller has to delete it after use.
QMenu *DetailController::build_episode_context_menu(const QPoint &position)
{
    QListWidget *rows = page_->detailEpisodesList;
    QListWidgetItem *item = rows->itemAt(position);
    if (!item || page_->context_type() != QLatin1String("series"))
        return nullptr;
    const Json episode = settings::from_variant(item->data(EPISODE_ROLE));
    const EpisodeFacts e = episode_facts(episode);
    if (e.id.isEmpty())
        return nullptr;
    QString url;
    try {
        // Built before the menu exists, so the early returns leave no menu behind.
        url = xtream_.build_url(QStringLiteral("series"), e.id, e.extension);
    } catch (const std::exception &ex) {
        debug_print(QStringLiteral("[copy] could not build an episode URL: ")
            + QString::fromUtf8(ex.what()));
        return nullptr;
    }
    if (url.isEmpty())
        return nullptr;
    auto *menu = new QMenu(window_);
    QAction *copy = menu->addAction(QCoreApplication::translate("MainWindow", "Copy Stream URL"));
    connect(copy, &QAction::triggered, this, [this, url] { hooks_.copy_stream_url(url); });
    // An untitled episode offers its row text, such as "Episode 3", where Watch would use the
    // series title.
    hooks_.add_copy_title_action(menu, e.title.isEmpty() ? item->text() : e.title);
    return menu;
}

void DetailController::show_episode_context_menu(const QPoint &position)
{
    QMenu *menu = build_episode_context_menu(position);
    if (!menu)
        return;
    // The position is relative to the list's viewport, so it is mapped from there and not from the
    // list itself. The call returns when the menu has closed.
    menu->exec(page_->detailEpisodesList->viewport()->mapToGlobal(position));
    // Deleted later, so that the menu can finish its own event handling; without this the menus
    // would pile up under the window.
    menu->deleteLater();
}

} // namespace xtream
