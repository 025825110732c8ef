#pragma once

// The film and series detail pages: the detail requests (only the newest
// one's answer is used), the film page, the series page with its seasons and
// episodes, the way back to the page after Watch, and the picture dialog.
// The page's widgets, actions and context live in DetailPage; the reading
// of the answers in detail_content.h; the account's addresses in the
// XtreamController.

#include "config_json.h"
#include "xtream_api.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QListWidgetItem;
class QMenu;
class QPixmap;
class QPoint;
class QWidget;

namespace xtream {

class DetailPage;
class RequestLine;
class XtreamController;

class DetailController : public QObject
{
    Q_OBJECT

public:
    // What the channel list's state says about the right pane and the list.
    struct WindowState
    {
        const bool &showing_detail;
        // Watch from a page of an Xtream source: the page comes back when
        // that playback stops.
        bool &detail_return_armed;
        const bool &xtream_mode;
        const std::optional<QString> &current_category;
    };

    struct Hooks
    {
        // The loading overlay with its text; with `cancel`, a Cancel button
        // that calls it.
        std::function<void(const QString &text, std::function<void()> cancel)> show_loading;
        std::function<void()> hide_loading;
        std::function<void()> stop_playback;
        // Plays a title under `name` with the resume key of that title.
        std::function<void(
            const QString &url, const QString &name, const std::optional<QString> &resume_key)>
            play;
        std::function<std::optional<QString>(const QString &stream_id)> movie_resume_key;
        std::function<std::optional<QString>(const QString &series_id, const QString &episode_id)>
            episode_resume_key;
        std::function<void(const Json &entry)> add_to_watch_later;
        std::function<void(const QString &)> refresh_title;
        // The right pane shows the video page / this page.
        std::function<void()> show_video_page;
        std::function<void()> show_detail_page;
        std::function<void(const QString &url)> copy_stream_url;
        std::function<void(QMenu *, const QString &title)> add_copy_title_action;
    };

    // Boxes and menus sit above `window`.
    DetailController(QWidget *window, XtreamController &xtream, WindowState state, Hooks hooks);

    DetailPage *page() const { return page_; }
    RequestLine *requests() const { return requests_; }
    quint64 request_token() const;
    const Json &context() const;

    // One player API request off the interface thread; `on_success` gets
    // the answer, `on_error` the failure (a box when there is none).
    void start_request(const QString &action, const ExtraParams &params,
        std::function<void(const Json &)> on_success,
        std::function<void(const QString &)> on_error = nullptr,
        const QString &overlay_message = QString());
    void show_movie(const QVariant &stream_id, const QString &display_name, const QVariant &meta);
    void show_series(const QVariant &series_id, const QString &display_name, const QVariant &meta);
    // The episode menu for a list position (null when it offers nothing).
    QMenu *build_episode_context_menu(const QPoint &position);

private:
    // What opening a film or a series page differs in.
    struct PageRequest
    {
        QString missing_id; // the box's text for an unusable id
        QString action;
        QString id_param;
        QString failure; // the first line of the failure box
        QString overlay;
        void (DetailController::*render)(
            const QString &id, const QString &display_name, const Json &meta, const Json &answer);
    };
    // Stops playback and asks for the title's details; the answer is drawn
    // by `what.render`.
    void open_page(const QVariant &id_arg, const QString &display_name, const QVariant &meta_arg,
        const PageRequest &what);
    void on_watch_clicked();
    void on_watch_later_clicked();
    void on_back_to_series();
    void set_watch_callback(std::function<void()> fn);
    void set_watch_later_callback(std::function<void()> fn);
    // The picture dialog; returns when it is closed.
    void show_image_popup(const QPixmap &pixmap, const QString &title);
    void render_movie(const QString &stream_id, const QString &display_name, const Json &meta,
        const Json &info_data);
    void render_series(
        const QString &series_id, const QString &display_name, const Json &meta, const Json &data);
    void populate_episode_list();
    void on_season_changed(int index);
    void on_episode_clicked(QListWidgetItem *item);
    void show_episode_context_menu(const QPoint &position);

    QWidget *window_;
    XtreamController &xtream_;
    WindowState state_;
    Hooks hooks_;
    RequestLine *requests_;
    DetailPage *page_;
};

} // namespace xtream
