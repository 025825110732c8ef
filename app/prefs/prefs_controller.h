#pragma once

// Preferences and Cleanup as the main window offers them: the values the
// pages open with, the OK step that stores the settings and tells the
// features that keep a copy, the global proxy at run time, the restart a new
// language asks for, and the measures and clearings behind the Cleanup rows.
//
// Given the settings store, the network settings and the window the dialogs
// sit above; what other features own is read and told through the hooks.

#include "config_json.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QGroupBox;
class QWidget;

namespace network {
class NetworkController;
}
namespace settings {
class ConfigStore;
}
namespace sources {
class PlaylistCache;
}

namespace prefs {

struct PrefsValues;

class PrefsController : public QObject
{
public:
    struct Hooks
    {
        // What the pages open with, kept by other features.
        std::function<QString()> startup_action;
        std::function<int()> default_epg_offset;
        std::function<QString()> epg_reload_policy;
        std::function<QString()> category_sort;
        std::function<QString()> channel_sort;
        std::function<bool()> watermark_enabled;
        std::function<bool()> record_indicator_shown;
        std::function<QStringList()> protected_categories;

        // What the page buttons do at once.
        std::function<bool()> prompt_set_parental_pin;
        std::function<bool(const QString &title)> verify_parental_pin;
        std::function<void(QGroupBox *group, const QString &anchor)> add_help_dot;

        // What OK tells the features that keep a copy, in this order.
        std::function<void(const QString &mode)> set_startup_action;
        std::function<void()> rate_limits_changed;
        std::function<void(const QString &order)> set_category_sort;
        std::function<void(const QString &order)> set_channel_sort;
        // The stored deinterlace setting changed.
        std::function<void(bool enabled)> deinterlace_changed;
        std::function<void(bool enabled)> set_watermark;
        std::function<void(bool shown)> set_record_indicator;
        // The guide's reload policy may have changed.
        std::function<void()> guide_policy_changed;

        // Restarts this copy in place.
        std::function<void()> restart;

        // Cleanup.
        std::function<QString()> icon_cache_dir;
        std::function<void()> drop_logos_in_memory;
        std::function<QString()> epg_cache_dir;
        // The guide indices in memory and what refers to them.
        std::function<void()> forget_guide_indices;
        std::function<sources::PlaylistCache()> playlist_cache;
        std::function<void()> playlist_cache_cleared;
        std::function<QString()> record_dir;
        // A user list's key was emptied: the copy in memory follows.
        std::function<void(const QString &key)> list_cleared;
    };

    PrefsController(QWidget *window, settings::ConfigStore &store,
        network::NetworkController &network, Hooks hooks, QObject *parent = nullptr);

    // Restarts this copy instead of the restart hook; tests replace it.
    std::function<void()> restart_hook;

    // The language this copy was started in (null: the stored one).
    std::optional<QString> active_language;

    // Both dialogs are built anew on each opening from the settings as they
    // are then; nothing keeps a reference to either.
    void show_preferences();
    void show_cleanup_dialog();

    // OK of Preferences: stores and applies the pages' values; the new
    // language when it changed.
    std::optional<QString> apply_preferences(const PrefsValues &values);
    void request_restart_all_instances();
    // The global proxy into the environment and onto the running players.
    void apply_proxy_settings();
    void strip_saved_proxy_references(const QString &proxy_name);

private:
    const settings::Json &config() const;
    void update_config(const QString &key, const settings::Json &value);
    QString running_language() const;

    void forget_epg_cache();
    bool confirm_media_delete(QWidget *parent, const QString &what);
    void clear_config_key(const QString &key, const settings::Json &empty_value);

    QWidget *window_;
    settings::ConfigStore &store_;
    network::NetworkController &network_;
    Hooks hooks_;
};

} // namespace prefs
