#pragma once

// The Xtream catalogue browser as the channel list shows it: the player API
// of the open account, activating an account, the catalogue root, the
// category and item lists and their search. The account, the caches and the
// requests in flight live in the XtreamBrowser it owns; the reading of the
// server's answers in xtream_catalog.h. Catalogue requests run on worker
// threads behind the loading overlay; only the newest one for the open
// account is applied.
//
// The list's view state (which level shows, the flags of the other views)
// still belongs to the channel list: the controller is handed references to
// it, and hooks for the list's drawing helpers.

#include "channels/search_pipeline.h"
#include "http_client.h"
#include "xtream_catalog.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QListWidgetItem;
class QWidget;

namespace settings {
class ConfigStore;
}

namespace xtream {

class XtreamBrowser;
class RequestLine;

class XtreamController : public QObject
{
    Q_OBJECT

public:
    // What the channel list keeps and the browser reads or sets.
    struct ListState
    {
        bool &xtream_mode;
        QString &level;
        std::optional<QString> &kind;
        bool &showing_categories;
        bool &showing_favorites;
        bool &showing_watch_later;
        bool &showing_recent;
        std::optional<QString> &current_category;
        std::optional<QString> &search_before_category;
        const QString &category_sort_order;
        const QString &channel_sort_order;
        // The container of live streams ("ts" unless set).
        const QString &live_extension;
    };

    struct Hooks
    {
        // The User-Agent and proxies of a saved source record.
        std::function<QString(const Json &)> user_agent;
        std::function<std::optional<net::ProxyMap>(const Json &)> proxies;
        // The loading overlay with its text; with `cancel`, a Cancel button
        // that calls it.
        std::function<void(const QString &text, std::function<void()> cancel)> show_loading;
        std::function<void()> hide_loading;
        // The guide file already downloaded from an address, if any.
        std::function<std::optional<QString>(const QString &)> cached_guide_path;
        // An account became the open source: its guide, network and header.
        std::function<void(const Json &record, const QString &name)> account_opened;
        // The loaded playlist's channels are forgotten.
        std::function<void()> forget_channels;
        // The channel list's rows and logos are removed.
        std::function<void()> clear_list;
        std::function<void(QListWidgetItem *)> add_row;
        std::function<void()> clear_search;
        std::function<void(bool enabled, const std::optional<QString> &placeholder,
            const std::optional<QString> &tooltip, bool clear_text)>
            set_search_state;
        std::function<void(QListWidgetItem *, const std::optional<QString> &)> apply_tooltip;
        std::function<QString(const std::optional<QString> &)> kind_label;
        std::function<QString(const std::optional<QString> &)> search_placeholder;
        std::function<void(const QString &)> refresh_title;
        std::function<void()> leave_offline_playback;
        std::function<void()> show_video_page;
        std::function<QStringList()> protected_categories;
        // Scroll memory of the category list: held still while it is
        // refilled, then restored (and released once no position waits).
        std::function<void()> hold_category_scroll;
        std::function<void()> restore_category_scroll;
        std::function<void(
            qsizetype count, channels::SearchPipeline::RowMaker make_row, const QString &title)>
            render_rows;
        std::function<void()> start_icon_queue;
        std::function<void()> refresh_visible_epg;
        std::function<void()> scroll_to_top;
        std::function<QIcon()> default_icon;
    };

    // Boxes sit above `window`.
    XtreamController(QWidget *window, settings::ConfigStore &store, ListState state, Hooks hooks);

    // The account, caches and request line.
    XtreamBrowser *browser() const { return browser_; }
    // The activated account record; none while no account is open.
    const std::optional<Json> &account() const;
    const QHash<QString, CategoryList> &categories_cache() const;
    const ItemList &current_items() const;

    // --- player API ---
    static QString normalize_server(const QString &server);
    // The open account's connection data, copied for a request.
    std::optional<AccountConnection> connection() const;
    XtreamRequest prepare_request(const QString &action, const ExtraParams &extra_params = {},
        double timeout = XTREAM_REQUEST_TIMEOUT) const;
    // One request, waited for on the calling thread.
    Json request(const QString &action, const ExtraParams &extra_params = {},
        double timeout = XTREAM_REQUEST_TIMEOUT) const;
    QString build_url(
        const QString &kind, const QString &stream_id, const QString &extension = QString()) const;

    // --- saved accounts ---
    Json saved_accounts() const;
    Json favorite_categories() const;

    // `save` false opens the account without storing it among the saved ones
    // (an account copy that must not replace a saved account of its name).
    void load_account(const QString &name, const QString &username, const QString &password,
        const QString &server, bool show_root = true, bool save = true);
    // The saved account was edited (its record before and after): when it
    // is the open one and only its password changed, the open account takes
    // the new password at once. Any other change waits for the account to
    // be opened again.
    void take_edited_password(const Json &before, const Json &after);
    void show_root(bool keep_video_page = false);
    void load_categories(const QString &kind);
    void show_categories(const QString &kind, const CategoryList &categories,
        bool keep_video_page = false, bool from_search = false);
    void load_items(const QString &kind, const QString &category_id, const QString &category_name);
    void render_items(const ItemList &items);
    void redisplay_items();
    void show_search_results(const QString &text);

    // A stream address that carries a saved account's login failed to
    // start: the panel is asked whether it still takes that login, and
    // `refused` gets the account's name where it says no. Nothing comes for
    // any other address or answer, nor for a check a newer one superseded.
    void check_stream_login(
        const QString &url, std::function<void(const QString &account)> refused);
    bool login_check_running() const;
    // Shut-down: the catalogue requests and the login checks are cancelled,
    // so no answer reaches a closing window; each worker gets up to `msecs`.
    void cancel_all(int msecs);

private:
    // Runs a catalogue request off the interface thread behind the loading
    // overlay; `read` turns the answer into the result on the worker, `apply`
    // takes the result here if it is still wanted.
    void start_catalogue_request(const QString &action, const ExtraParams &extra_params,
        double timeout, const QString &overlay_text, const QString &failure_title,
        std::function<QVariant(const net::HttpResponse &)> read,
        std::function<void(const QVariant &)> apply);

    QWidget *window_;
    settings::ConfigStore &store_;
    ListState state_;
    Hooks hooks_;
    XtreamBrowser *browser_;
    RequestLine *login_checks_;
};

} // namespace xtream
