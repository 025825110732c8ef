#pragma once

// Help, About, licences, manual links and the update check as the main
// window offers them. The store build marks links to the maker's pages and
// checks for no updates; the check runs once, the new-version box shows at
// most once. Given the window the dialogs sit above and the look of the
// current theme, never the window's own state.

#include "config_json.h"
#include "guide_theme_colors.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class JsonObjectFetcher;
class QGroupBox;
class QMenu;
class QWidget;

namespace help {

class HelpController : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The colour set of guide-coloured panels in the current theme.
        std::function<GuideThemeColors()> theme_colors;
        // The link colour of the information dialogs.
        std::function<QString()> accent;
    };

    HelpController(QWidget *window, Hooks hooks);

    // Fixed for the run before any menu action or dialog can ask.
    bool _store_build = false;
    // The feed download of the running check (kept by the check itself).
    std::shared_ptr<JsonObjectFetcher> _appcast_fetcher;
    bool _update_notified = false;

    QWidget *window() const { return window_; }
    GuideThemeColors theme_colors() const { return hooks_.theme_colors(); }
    QString accent() const { return hooks_.accent(); }

    void _build_help_menu(QMenu *menu);
    // Puts the manual's dot for `anchor` into the group's corner.
    QGroupBox *_add_help_dot(QGroupBox *group, const QString &anchor);
    void _schedule_update_check();
    // A page of the maker's site in the browser (with the store build's mark);
    // when no browser opens, its address is copied and a box titled `title`
    // over `parent` (the main window when null) says so.
    void open_page(const QString &address, const QString &title, const QString &tag,
        QWidget *parent = nullptr);

public slots:
    void show_help();
    void show_keyboard_shortcuts();
    void show_about();
    void _show_third_party_licenses(QWidget *parent);
    void _show_license_text(QWidget *parent, const QString &key);
    void open_privacy_policy();
    void open_feedback_page();
    void _check_for_update();
    void _on_appcast_fetched(const settings::Json &block);
    void _notify_update(const QString &version, const QString &url);

private:
    QWidget *window_;
    Hooks hooks_;
};

} // namespace help
