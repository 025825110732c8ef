#pragma once

// The Preferences dialog: five pages (General, Playlists, Video, Security,
// Network) built from the values the window hands in when it opens.
//
// The General, Playlists, Video and Network fields are only read back
// (values()) when OK is pressed; the window stores and applies them. What
// the page buttons do acts at once through the hooks and outlives Cancel:
// the parental PIN and protections, the saved-proxy library. The proxy test
// runs on a worker; its result reaches the label only while the dialog lives.

#include "config_json.h"
#include "prefs_model.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace prefs {

// The settings the pages show when the dialog opens and OK reads back.
struct PrefsFields
{
    QString startup_action;
    QString user_agent; // read back as typed
    int epg_offset = 0;
    QString epg_reload_policy;
    QString playlist_reload_policy;
    qint64 background_rate = 0;
    QString category_sort;
    QString channel_sort;
    bool deinterlace = true;
    bool watermark_enabled = true;
    bool show_record_indicator = true;
};

// What the pages show when the dialog opens.
struct PrefsInitial : PrefsFields
{
    // (code, name) in display order; the running language is selected.
    QList<std::pair<QString, QString>> languages;
    QString running_language;
    Json proxy = Json::object(); // the stored global proxy
    // Its password has not come from the credential store (yet).
    bool proxy_password_unknown = false;
    bool pin_set = false;
    QStringList protected_categories;
};

// The operations of the window the pages call at once.
struct PrefsHooks
{
    // Settings writes of the Security and Network pages.
    std::function<void(const QString &key, const Json &value)> update_config;
    // The settings document as it is now (for the saved-proxy library).
    std::function<const Json &()> config;
    std::function<void(const QString &name)> strip_saved_proxy_references;
    std::function<bool()> prompt_set_parental_pin;
    std::function<bool(const QString &title)> verify_parental_pin;
    std::function<QStringList()> protected_categories;
    // A "?" link after a group's title.
    std::function<void(QGroupBox *group, const QString &anchor)> add_help_dot;
};

// What OK reads back.
struct PrefsValues : PrefsFields
{
    QString language;
    bool deinterlace_changed = false;
    bool proxy_enabled = false;
    QString proxy_host; // the field texts as typed
    QString proxy_port;
    QString proxy_username;
    QString proxy_password;
};

class PreferencesDialog : public QDialog
{
    Q_OBJECT
public:
    PreferencesDialog(const PrefsInitial &initial, PrefsHooks hooks, QWidget *parent = nullptr);
    ~PreferencesDialog() override;

    PrefsValues values() const;
    // Set when "Cleanup..." closed the dialog: the window opens Cleanup next.
    bool cleanup_requested() const { return cleanup_requested_; }

    // Dialog frame.
    QTabWidget *tabs = nullptr;
    QDialogButtonBox *buttons = nullptr;
    // General.
    QRadioButton *startup_none_radio = nullptr;
    QRadioButton *startup_playlist_radio = nullptr;
    QRadioButton *startup_channel_radio = nullptr;
    QRadioButton *startup_multiview_radio = nullptr;
    QComboBox *language_combo = nullptr;
    QPushButton *cleanup_btn = nullptr;
    // Playlists.
    QLineEdit *user_agent_input = nullptr;
    QSpinBox *epg_offset_spin = nullptr;
    QComboBox *epg_reload_combo = nullptr;
    QComboBox *playlist_reload_combo = nullptr;
    QComboBox *rate_combo = nullptr;
    QComboBox *category_sort_combo = nullptr;
    QComboBox *channel_sort_combo = nullptr;
    // Video.
    QCheckBox *deinterlace_checkbox = nullptr;
    QCheckBox *watermark_checkbox = nullptr;
    QCheckBox *record_indicator_checkbox = nullptr;
    // Security.
    QLabel *pin_status_label = nullptr;
    QPushButton *set_pin_btn = nullptr;
    QPushButton *clear_pin_btn = nullptr;
    QListWidget *protected_list = nullptr;
    QPushButton *remove_protection_btn = nullptr;
    // Network.
    QCheckBox *proxy_enabled_checkbox = nullptr;
    QLineEdit *proxy_host_input = nullptr;
    QLineEdit *proxy_port_input = nullptr;
    QLineEdit *proxy_username_input = nullptr;
    QLineEdit *proxy_password_input = nullptr;
    QPushButton *proxy_test_btn = nullptr;
    QLabel *proxy_test_result = nullptr;
    QComboBox *saved_proxy_combo = nullptr;
    QPushButton *saved_proxy_save_btn = nullptr;
    QPushButton *saved_proxy_delete_btn = nullptr;

    // Security page.
    void _on_protected_selection_changed();
    void _set_pin();
    void _clear_pin();
    void _remove_selected_protection();
    // Network page.
    void _test_proxy();
    void _reload_saved_proxy_combo(const QString &select_name = QString());
    void _on_saved_proxy_selected(int index = 0);
    void _save_proxy_to_library();
    void _delete_saved_proxy();

    // The green or red style of the result label.
    static constexpr const char *OK_STYLE = "color: green; font-weight: bold;";
    static constexpr const char *ERROR_STYLE = "color: red; font-weight: bold;";

private:
    QWidget *_build_general_page(const PrefsInitial &initial);
    QWidget *_build_playlists_page(const PrefsInitial &initial);
    QWidget *_build_video_page(const PrefsInitial &initial);
    QWidget *_build_security_page(const PrefsInitial &initial);
    QWidget *_build_network_page(const PrefsInitial &initial);
    void _show_test_outcome(const ProxyTestOutcome &outcome);
    // Host, port (the default port when absent), user name and password.
    void _show_proxy_record(const Json &record);

    PrefsHooks hooks_;
    bool deinterlace_changed_ = false;
    bool cleanup_requested_ = false;
    // Set when the dialog goes, so a running test ends early.
    std::shared_ptr<std::atomic<bool>> test_cancel_;
};

} // namespace prefs
