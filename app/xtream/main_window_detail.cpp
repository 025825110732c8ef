// The main window's side of the film and series detail pages: the detail
// requests (only the newest one's answer is used), the page frame and the
// way back to it after Watch, the film page, the series page with its
// seasons and episodes, and the picture dialog. The page's widgets, actions
// and context live in xtream::DetailPage; the reading of the answers in
// detail_content.h.

#include "main_window.h"

#include "artwork_loader.h"
#include "config_values.h"
#include "debug.h"
#include "detail_content.h"
#include "detail_page.h"
#include "json_variant.h"
#include "prompts.h"
#include "request_line.h"
#include "resume_tracker.h"
#include "screen_fit.h"
#include "xtream_browser.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

using platform::debug_print;
using settings::Json;

namespace {

// Each episode row carries its whole record under this role, so a click or the context menu can
// work out title, id and extension from the row alone, without searching the season's list again.
constexpr int EPISODE_ROLE = Qt::UserRole;

// The picture box of the dialog, before the screen bounds it.
constexpr int POPUP_MAX_W = 900;
constexpr int POPUP_MAX_H = 700;

} // namespace

// Gives 0 until _build_detail_page has created the request line, so it can be asked at any time.
quint64 MainWindow::detail_request_token() const
{
    return _detail_requests ? _detail_requests->token() : 0;
}

const settings::Json &MainWindow::detail_context() const
{
    // The method returns a reference, so the fallback has to outlive the call; a local object
    // would leave the caller with a dangling one.
    static const Json empty = Json::object();
    return detailContainer ? detailContainer->context : empty;
}

// Has to run before the request and page methods below, which use _detail_requests and
// detailContainer without a null check. The page is made without a parent and is not placed in a
// layout here.
void MainWindow::_build_detail_page()
{
    _detail_requests = new xtream::RequestLine(this);
    detailContainer = new xtream::DetailPage;
    detailTitle = detailContainer->detailTitle;
    xtream::DetailPage *p = detailContainer;
    // The header button and the button at line two of the actions, detailWatchLaterButton, run the
    // same handler, so both act on the one stored callback.
    connect(p->detailHeaderWatchLater, &QPushButton::clicked, this,
        [this] { _on_detail_watch_later_clicked(); });
    connect(p->detailSeasonsCombo, &QComboBox::currentIndexChanged, this,
        &MainWindow::_on_detail_season_changed);
    // itemClicked follows a mouse click and not a change of the current row made by code, which is
    // why _populate_episode_list calls this handler itself after selecting the first row.
    connect(p->detailEpisodesList, &QListWidget::itemClicked, this,
        &MainWindow::_on_detail_episode_clicked);
    connect(p->detailEpisodesList, &QWidget::customContextMenuRequested, this,
        &MainWindow::_show_episode_context_menu);
    connect(p->detailBackToSeriesButton, &QPushButton::clicked, this,
        [this] { _on_detail_back_to_series(); });
    connect(p->detailWatchLaterButton, &QPushButton::clicked, this,
        [this] { _on_detail_watch_later_clicked(); });
    connect(p->detailWatchButton, &QPushButton::clicked, this,
        [this] { _on_detail_watch_clicked(); });
    connect(p, &xtream::DetailPage::thumbnailPressed, this,
        [this](const QImage &full, const QString &title) {
            _show_image_popup(QPixmap::fromImage(full), title);
        });
    connect(p, &xtream::DetailPage::artworkFailed, this,
        [](const QString &url, const QString &message) {
            debug_print(QStringLiteral("Failed to load artwork ") + url + QStringLiteral(": ")
                + message);
        });
}

// --- detail requests -------------------------------------------------------------

void MainWindow::_start_detail_request(const QString &action, const xtream::ExtraParams &params,
    std::function<void(const settings::Json &)> on_success,
    std::function<void(const QString &)> on_error, const QString &overlay_message)
{
    // Earlier requests go silent before the overlay lets events through.
    const quint64 token = _detail_requests->supersede();
    // An empty message runs the request without an overlay. Both answer handlers below still call
    // hide_loading_overlay in that case.
    if (!overlay_message.isEmpty())
        show_loading_overlay(overlay_message);
    // Prepared here, from the account open now; a failure to prepare (no
    // account) reaches the failure path like any other.
    std::optional<xtream::XtreamRequest> request;
    // Carries the text of a failed preparation into the job, which throws it again as an
    // XtreamError. The caller's error handler is then reached by one route, whether the account or
    // the network was the cause.
    QString prepare_failure;
    try {
        request = _prepare_xtream_request(action, params);
    } catch (const std::exception &e) {
        prepare_failure = QString::fromUtf8(e.what());
    }
    // The job captures copies of the request and the failure text and no window pointer, so it
    // does not depend on window state that changes while it runs. The two handlers after it do use
    // the window.
    _detail_requests->start(
        token, action,
        [request, prepare_failure](const std::atomic<bool> &cancelled) -> QVariant {
            if (!request)
                throw xtream::XtreamError(prepare_failure);
            return QVariant::fromValue(xtream::perform_request(*request, &cancelled));
        },
        [this, on_success = std::move(on_success)](const QVariant &answer) {
            // The overlay goes before the handler runs, so the page or message that the handler
            // brings up is not covered by it.
            hide_loading_overlay();
            if (on_success)
                on_success(answer.value<Json>());
        },
        [this, on_error = std::move(on_error)](const QString &failure) {
            hide_loading_overlay();
            // A caller's own handler replaces the general warning below; the user does not get
            // both. It receives the failure text as it came, so the handler has to pass it through
            // platform::redact before showing it, as the film and series handlers do.
            if (on_error) {
                on_error(failure);
                return;
            }
            Prompts::current().warning(this, tr("Xtream API"),
                tr("Failed to load details:") + QLatin1Char('\n') + platform::redact(failure));
        });
}

// Taking a new token is what silences the running request, so the returned value is not needed.
// This method itself does not touch the loading overlay.
void MainWindow::_cancel_detail_request()
{
    _detail_requests->supersede();
}

// --- page frame ------------------------------------------------------------------

void MainWindow::_show_detail_page()
{
    _show_video_placeholder(false);
    if (rightStack)
        rightStack->setCurrentIndex(1);
    // _on_detail_season_changed ignores season changes while this is false. _show_video_page is
    // the counterpart that sets it back.
    showing_detail = true;
}

void MainWindow::_clear_detail_view()
{
    detailContainer->clear();
}

void MainWindow::_set_detail_watch_callback(std::function<void()> fn)
{
    detailContainer->set_watch_callback(std::move(fn));
}

void MainWindow::_set_detail_watch_later_callback(std::function<void()> fn)
{
    detailContainer->set_watch_later_callback(std::move(fn));
}

void MainWindow::_on_detail_watch_clicked()
{
    // A copy, so the closure stays alive while it runs even if the page's callback is replaced in
    // the meantime. Without an action the method returns early and the page stays on screen.
    const std::function<void()> watch = detailContainer->detailWatchCallback;
    if (!watch)
        return;
    const QString type = detailContainer->context_type();
    // The way back is armed only for a film or series page in Xtream mode; in other cases this
    // assignment disarms what an earlier Watch left set.
    detail_return_armed
        = xtream_mode && (type == QLatin1String("movie") || type == QLatin1String("series"));
    // The right pane is switched to the video before playback starts, which also sets
    // showing_detail to false.
    _show_video_page();
    watch();
}

void MainWindow::_on_detail_watch_later_clicked()
{
    // A copy: the action may rebuild the page's actions while it runs.
    const std::function<void()> later = detailContainer->detailWatchLaterCallback;
    if (later)
        later();
}

// Returns from one episode to the series as a whole: selection, episode text and Watch action go,
// while the season, its rows and the context stay. A click on a row brings the episode back in
// full.
void MainWindow::_on_detail_back_to_series()
{
    detailContainer->detailEpisodesList->clearSelection();
    detailContainer->detailEpisodeInfo->clear();
    _set_detail_watch_callback(nullptr);
    _refresh_window_title(detailTitle->text());
}

// --- content ---------------------------------------------------------------------

QString MainWindow::_detail_field(const QString &label, const QString &value)
{
    return xtream::detail_field(label, value);
}

QString MainWindow::_build_info_html(
    const QString &title, const QStringList &fields, const QStringList &extras)
{
    return xtream::build_info_html(title, fields, extras);
}

void MainWindow::_add_thumbnail(const QString &url, int max_w, int max_h)
{
    if (url.isEmpty())
        return;
    detailContainer->load_artwork({ url }, QSize(max_w, max_h));
}

// Shows the picture scaled to the largest size that fits both the fixed box and the room on the
// screen, with its proportions kept. A null picture opens nothing.
void MainWindow::_show_image_popup(const QPixmap &pixmap, const QString &title)
{
    if (pixmap.isNull())
        return;
    QDialog dialog(this);
    dialog.setWindowTitle(title.isEmpty() ? tr("Image") : title);
    dialog.setMinimumSize(480, 360);
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(&dialog);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    // The style can change margins and frame widths, so it is applied before they are measured
    // below.
    dialog.ensurePolished();
    const QSize room = max_client_size(&dialog);
    const QMargins m = layout->contentsMargins();
    const int chrome = 2 * label->frameWidth();
    // With 800 pixels of room, margins of 11 on each side and no frame, the width is 800 - 22 =
    // 778; with 1000 it would be 978 and is held to 900. The lower bound of 1 keeps the size valid
    // when the margins use up the room.
    const int box_w
        = std::max(1, std::min(POPUP_MAX_W, room.width() - m.left() - m.right() - chrome));
    const int box_h
        = std::max(1, std::min(POPUP_MAX_H, room.height() - m.top() - m.bottom() - chrome));
    // The scaling works both ways: in a full box of 900 by 700, a picture of 1800 by 700 becomes
    // 900 by 350, and one of 300 by 200 grows to 900 by 600.
    label->setPixmap(
        pixmap.scaled(QSize(box_w, box_h), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Comes after the picture is set, because the label's size hint, and with it the dialog's,
    // depends on the picture.
    fit_dialog(&dialog);
    Prompts::current().exec_dialog(&dialog);
}

// --- film page -------------------------------------------------------------------

void MainWindow::show_movie_detail_page(
    const QVariant &stream_id, const QString &display_name, const QVariant &meta_arg)
{
    // The argument counts only when it holds a map; an invalid variant or another type gives an
    // empty object, so the code further on can rely on an object.
    const Json meta = meta_arg.typeId() == QMetaType::QVariantMap
        ? settings::from_variant(meta_arg)
        : Json::object();
    const QString id = xtream::detail_id_text(stream_id);
    // Checked before anything changes: with an unusable id the playback goes on and no request
    // replaces the one in flight.
    if (xtream::is_unusable_id(id)) {
        Prompts::current().warning(this, tr("Xtream API"), tr("Missing movie id."));
        return;
    }
    _stop_playback();
    // The answer arrives after this method has returned, so id, name and meta are captured by
    // value.
    _start_detail_request(
        QStringLiteral("get_vod_info"), { { QStringLiteral("vod_id"), id } },
        [this, id, display_name, meta](const Json &answer) {
            _render_movie_detail(id, display_name, meta, answer);
        },
        [this](const QString &failure) {
            Prompts::current().warning(this, tr("Xtream API"),
                tr("Failed to load movie info:") + QLatin1Char('\n') + platform::redact(failure));
        },
        tr("Loading movie details..."));
}

// Draws the film page from the server's answer and the list entry's meta. The page is cleared
// first, then text and actions are filled in, then it is shown, and the poster is requested at the
// end. Clearing later would wipe what was just set.
void MainWindow::_render_movie_detail(const QString &stream_id, const QString &display_name,
    const settings::Json &meta_in, const settings::Json &info_data)
{
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    const xtream::MovieFacts f = xtream::movie_facts(info_data, meta);
    _clear_detail_view();
    // The name from the list wins, then the name in the answer, then the translated word for a
    // film, so the title is not left empty.
    QString title = display_name;
    if (title.isEmpty())
        title = f.info_name;
    if (title.isEmpty())
        title = tr("Movie");
    detailTitle->setText(title);
    const QString na = tr("N/A");
    // Genre, release and rating keep their line and say N/A when unknown. The facts that go
    // through this helper give an empty string instead of a labelled line.
    const auto optional_line = [](const QString &label, const QString &value) {
        return value.isEmpty() ? QString() : _detail_field(label, value);
    };
    const QStringList lines {
        _detail_field(tr("Genre:"), f.genre.isEmpty() ? na : f.genre),
        _detail_field(tr("Release:"), f.release.isEmpty() ? na : f.release),
        _detail_field(tr("Rating:"), f.rating.isEmpty() ? na : f.rating),
        optional_line(tr("Added:"), xtream::added_text(f.added)),
        optional_line(tr("Extension:"), f.extension),
        optional_line(tr("Cast:"), f.cast),
        optional_line(tr("Director:"), f.director),
    };
    detailContainer->detailSummary->setHtml(_build_info_html(tr("Movie Details"), lines, { f.plot }));
    // The page is shared with series, so the season and episode widgets have to be hidden for a
    // film; _render_series_detail decides their visibility again.
    detailContainer->detailSeasonsCombo->hide();
    detailContainer->detailEpisodesList->hide();
    detailContainer->detailEpisodeInfo->hide();

    const QString watch_name = detailTitle->text();
    QString url;
    QString url_failure;
    // A failure is kept and reported after the page is shown, so the user can still read the
    // description and use Watch Later.
    try {
        url = _xtream_build_url(QStringLiteral("vod"), stream_id, f.extension);
    } catch (const std::exception &e) {
        url_failure = QString::fromUtf8(e.what());
    }
    const std::optional<QString> resume_key = _resume->key_for_movie(stream_id);
    // Without an open account there is nothing to play: the page still shows.
    if (!url.isEmpty()) {
        // Address, name and resume key are fixed now, so Watch plays the title of this page even
        // if the account or category changes before the press.
        _set_detail_watch_callback([this, url, watch_name, resume_key] {
            _play_single_source(url, watch_name, watch_name, resume_key);
        });
    }
    // Account and category are copied while the page is built. The entry must name the account the
    // film came from, not the one open when the button is pressed.
    const Json account = xtream_account().value_or(Json::object());
    const QString category = current_category.value_or(QString());
    _set_detail_watch_later_callback([this, stream_id, watch_name, meta, f, account, category] {
        Json entry = Json::object();
        // The prefix keeps films and series with the same id apart: id 42 gives "movie:42" here
        // and "series:42" on the series page.
        entry["key"] = settings::to_std(QStringLiteral("movie:") + stream_id);
        entry["type"] = "movie";
        entry["id"] = settings::to_std(stream_id);
        entry["name"] = settings::to_std(watch_name);
        entry["meta"] = meta;
        entry["ext"] = settings::to_std(f.extension);
        entry["account"] = account;
        if (!category.isEmpty())
            entry["category"] = settings::to_std(category);
        add_to_watch_later(entry);
    });
    detailContainer->set_watch_later_shown(true);
    detailContainer->detailWatchButton->setText(tr("Watch"));
    // The type alone is enough for a film. The episode methods test for "series" and so do nothing
    // while this page is shown.
    detailContainer->context = Json { { "type", "movie" } };
    _show_detail_page();
    _refresh_window_title(title);
    if (!url_failure.isEmpty())
        Prompts::current().warning(this, tr("Xtream API"), platform::redact(url_failure));
    // Artwork last: the page is on screen before any picture is asked for.
    if (!f.poster.isEmpty())
        detailContainer->load_artwork(
            { f.poster }, QSize(xtream::DETAIL_THUMB_SIZE, xtream::DETAIL_THUMB_SIZE));
}

// --- series page -----------------------------------------------------------------

void MainWindow::show_series_detail_page(
    const QVariant &series_id, const QString &display_name, const QVariant &meta_arg)
{
    const Json meta = meta_arg.typeId() == QMetaType::QVariantMap
        ? settings::from_variant(meta_arg)
        : Json::object();
    const QString id = xtream::detail_id_text(series_id);
    if (xtream::is_unusable_id(id)) {
        Prompts::current().warning(this, tr("Xtream API"), tr("Missing series id."));
        return;
    }
    // As on the film page, playback stops only once the id is known to be usable, so a bad entry
    // does not interrupt what is playing.
    _stop_playback();
    _start_detail_request(
        QStringLiteral("get_series_info"), { { QStringLiteral("series_id"), id } },
        [this, id, display_name, meta](const Json &answer) {
            _render_series_detail(id, display_name, meta, answer);
        },
        [this](const QString &failure) {
            Prompts::current().warning(this, tr("Xtream API"),
                tr("Failed to load series info:") + QLatin1Char('\n')
                    + platform::redact(failure));
        },
        tr("Loading series details..."));
}

// Draws the series page and ends with the first episode of the first season selected and ready to
// watch. The context and the title must be set before the episode list is filled, because the
// episode methods read both.
void MainWindow::_render_series_detail(const QString &series_id, const QString &display_name,
    const settings::Json &meta_in, const settings::Json &data)
{
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    const xtream::SeriesFacts f = xtream::series_facts(data, meta);
    // Can be set before the page is cleared, since clearing leaves the context alone. The season
    // lookup and the resume key read their data from here.
    detailContainer->context = Json { { "type", "series" }, { "series_id", settings::to_std(series_id) },
        { "episodes", f.episodes }, { "info", f.info } };
    _clear_detail_view();
    QString title = display_name;
    if (title.isEmpty())
        title = f.info_name;
    if (title.isEmpty())
        title = tr("Series");
    detailTitle->setText(title);
    const QString na = tr("N/A");
    const QStringList lines {
        _detail_field(tr("Genre:"), f.genre.isEmpty() ? na : f.genre),
        _detail_field(tr("Release:"), f.release.isEmpty() ? na : f.release),
        _detail_field(tr("Rating:"), f.rating.isEmpty() ? na : f.rating),
        f.cast.isEmpty() ? QString() : _detail_field(tr("Cast:"), f.cast),
        f.director.isEmpty() ? QString() : _detail_field(tr("Director:"), f.director),
    };
    detailContainer->detailSummary->setHtml(
        _build_info_html(tr("Series Details"), lines, { f.plot }));
    detailContainer->set_watch_later_shown(true);
    const Json account = xtream_account().value_or(Json::object());
    const QString category = current_category.value_or(QString());
    _set_detail_watch_later_callback([this, series_id, meta, account, category] {
        Json entry = Json::object();
        entry["key"] = settings::to_std(QStringLiteral("series:") + series_id);
        entry["type"] = "series";
        entry["id"] = settings::to_std(series_id);
        // Read from the label at the press, unlike the film's name, which is captured. Choosing an
        // episode changes the window title but not this label, so the entry gets the series title.
        entry["name"] = settings::to_std(detailTitle->text());
        entry["meta"] = meta;
        entry["account"] = account;
        if (!category.isEmpty())
            entry["category"] = settings::to_std(category);
        add_to_watch_later(entry);
    });

    QComboBox *combo = detailContainer->detailSeasonsCombo;
    const QStringList seasons = xtream::season_order(f.episodes);
    {
        // Filling the selector selects its first entry; the list is filled
        // once, below.
        const QSignalBlocker block(combo);
        combo->clear();
        // The visible text is translated, while the item's data keeps the plain season key. Key
        // "2" is shown as "Season 2" and later looks up the list stored under "2".
        for (const QString &key : seasons)
            combo->addItem(tr("Season {n}").replace(QStringLiteral("{n}"), key), key);
        if (!seasons.isEmpty())
            combo->setCurrentIndex(0);
    }
    const bool any = !seasons.isEmpty();
    // Without seasons the selector, the episode list and the episode text are hidden together.
    combo->setVisible(any);
    detailContainer->detailEpisodesList->setVisible(any);
    detailContainer->detailEpisodeInfo->setVisible(any);
    detailContainer->detailBackToSeriesButton->setVisible(true);
    // Called directly because the selector's signals were blocked while it was filled. It also
    // selects the first episode and sets the Watch action, or removes that action when there is no
    // episode.
    _populate_episode_list();
    detailContainer->detailWatchButton->setText(tr("Watch"));
    if (!detailContainer->detailWatchCallback)
        _set_detail_watch_callback(nullptr);
    _show_detail_page();
    // Selecting the first episode has just put the episode's title in the window title; this puts
    // the series title back.
    _refresh_window_title(title);
    detailContainer->load_artwork(
        f.backdrops, QSize(xtream::DETAIL_THUMB_SIZE, xtream::DETAIL_THUMB_SIZE));
}

// --- episodes --------------------------------------------------------------------

void MainWindow::_populate_episode_list()
{
    if (detailContainer->context_type() != QLatin1String("series"))
        return;
    // An empty selector gives an invalid value. The list then stays empty and the method ends in
    // the branch that clears the episode text and the action.
    const QVariant key = detailContainer->detailSeasonsCombo->currentData();
    const Json episodes = settings::get_map(detailContainer->context, "episodes");
    Json list = Json::array();
    if (key.isValid())
        list = settings::get_list(episodes, settings::to_std(key.toString()));
    QListWidget *rows = detailContainer->detailEpisodesList;
    rows->clear();
    for (const Json &episode : list) {
        const xtream::EpisodeFacts e = xtream::episode_facts(episode);
        QString text = e.title;
        // The row's text falls back in two steps: without a title, number 5 gives "Episode 5", and
        // without a number the bare word is used.
        if (text.isEmpty())
            text = e.episode_num.isEmpty()
                ? tr("Episode")
                : tr("Episode {n}").replace(QStringLiteral("{n}"), e.episode_num);
        auto *row = new QListWidgetItem(text);
        // An entry that is not an object is stored as an empty one, so the row still appears and
        // its handlers read a map.
        row->setData(EPISODE_ROLE, settings::to_variant(episode.is_object() ? episode : Json::object()));
        rows->addItem(row);
    }
    // Making a row current does not emit itemClicked, so the handler is called by hand to fill the
    // episode text and the Watch action.
    if (rows->count() > 0) {
        rows->setCurrentRow(0);
        _on_detail_episode_clicked(rows->item(0));
        return;
    }
    // Without rows the text and action of the season shown before must go, or Watch would still
    // play an episode that is no longer listed.
    detailContainer->detailEpisodeInfo->clear();
    _set_detail_watch_callback(nullptr);
}

// The index is not used; the season key is read from the selector's data. Changes are ignored
// until the page is on screen, and the series renderer fills the list itself.
void MainWindow::_on_detail_season_changed(int)
{
    if (showing_detail && detailContainer->context_type() == QLatin1String("series"))
        _populate_episode_list();
}

void MainWindow::_on_detail_episode_clicked(QListWidgetItem *item)
{
    if (!item || detailContainer->context_type() != QLatin1String("series"))
        return;
    const Json episode = settings::from_variant(item->data(EPISODE_ROLE));
    const xtream::EpisodeFacts e = xtream::episode_facts(episode);
    // An episode without a title is shown and played under the series title, although its row may
    // read "Episode 5".
    const QString title = e.title.isEmpty() ? detailTitle->text() : e.title;
    const QStringList lines {
        _detail_field(tr("Episode:"), title),
        e.duration.isEmpty() ? QString() : _detail_field(tr("Duration:"), e.duration),
        e.air_date.isEmpty() ? QString() : _detail_field(tr("Air date:"), e.air_date),
        _detail_field(tr("Extension:"), e.extension),
    };
    detailContainer->detailEpisodeInfo->setHtml(_build_info_html(tr("Episode Details"), lines));
    // An episode without an id has no address: it offers no Watch.
    QString url;
    if (!e.id.isEmpty()) {
        try {
            url = _xtream_build_url(QStringLiteral("series"), e.id, e.extension);
        } catch (const std::exception &ex) {
            // Logged and not shown in a dialog, because this method also runs whenever a season is
            // filled. The episode text stays readable and Watch is withdrawn below.
            debug_print(QStringLiteral("Episode URL not built: ") + QString::fromUtf8(ex.what()));
        }
    }
    if (url.isEmpty()) {
        _set_detail_watch_callback(nullptr);
    } else {
        // The resume key needs the series id besides the episode's own, and the row's record is
        // not asked for it; it comes from the page context.
        const QString series_id = settings::get_text(detailContainer->context, "series_id");
        const std::optional<QString> resume_key = _resume->key_for_episode(series_id, e.id);
        _set_detail_watch_callback([this, url, title, resume_key] {
            _play_single_source(url, title, title, resume_key);
        });
    }
    _refresh_window_title(title);
}

// Returns null when there is nothing to offer: no row at the position, a page that is not a
// series, or an episode without an id or address. Otherwise the caller has to dispose of the menu,
// which would else live as long as the window, its parent.
QMenu *MainWindow::_build_episode_context_menu(const QPoint &position)
{
    QListWidget *rows = detailContainer->detailEpisodesList;
    QListWidgetItem *item = rows->itemAt(position);
    if (!item || detailContainer->context_type() != QLatin1String("series"))
        return nullptr;
    const Json episode = settings::from_variant(item->data(EPISODE_ROLE));
    const xtream::EpisodeFacts e = xtream::episode_facts(episode);
    if (e.id.isEmpty())
        return nullptr;
    QString url;
    try {
        url = _xtream_build_url(QStringLiteral("series"), e.id, e.extension);
    } catch (const std::exception &ex) {
        debug_print(QStringLiteral("[copy] could not build an episode URL: ")
            + QString::fromUtf8(ex.what()));
        return nullptr;
    }
    if (url.isEmpty())
        return nullptr;
    auto *menu = new QMenu(this);
    QAction *copy = menu->addAction(tr("Copy Stream URL"));
    connect(copy, &QAction::triggered, this, [this, url] { copy_stream_url(url); });
    // The fallback is the row's visible text, such as "Episode 5", and not the series title that
    // the click handler uses.
    _add_copy_title_action(menu, e.title.isEmpty() ? item->text() : e.title);
    return menu;
}

void MainWindow::_show_episode_context_menu(const QPoint &position)
{
    QMenu *menu = _build_episode_context_menu(position);
    if (!menu)
        return;
    // The position is relative to the list's viewport, the same system itemAt used to find the
    // row, so it must be mapped from the viewport and not from the list widget. The call returns
    // once the menu is closed.
    menu->exec(detailContainer->detailEpisodesList->viewport()->mapToGlobal(position));
    menu->deleteLater();
}
