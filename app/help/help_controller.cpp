// The Help menu's operations, About with its licence dialogs, the manual's
// help dots and the once-per-run update check: glue over app/help and the
// website_updates module.

#include "help_controller.h"

#include "app_constants.h"
#include "app_folders.h"
#include "help_documents.h"
#include "help_links.h"
#include "info_dialogs.h"
#include "json_fetchers.h"
#include "screen_fit.h"
#include "update_check.h"
#include "website_updates.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <QTextBrowser>
#include <QTimer>

using platform::debug_print;

namespace {

// Handed as a plain function to both website_updates calls below, start_check and newer_release,
// so their messages end up in the same debug output.
void log_line(const QString &line)
{
    debug_print(line);
}

// A reference dialog: one read-only rich-text document and a Close button
// across the bottom.
QDialog *reference_dialog(QWidget *parent, const QString &title, const QSize &minimum,
    const QString &html, const char *object_name)
{
    auto *browser = new QTextBrowser;
    browser->setHtml(html);
    // Keeps the widget from passing web links on to the desktop browser. The two documents shown
    // through here, from help_guide_html and keyboard_shortcuts_html, hold no links.
    browser->setOpenExternalLinks(false);
    QDialog *dialog = help::view_dialog(parent, title, minimum, browser);
    // A fixed name beside the translated title: style sheets and findChild can go by helpDialog or
    // shortcutsDialog in every language.
    dialog->setObjectName(QLatin1String(object_name));
    fit_window(dialog);
    return dialog;
}

} // namespace

namespace help {

// The window becomes the QObject parent and deletes the controller along with itself; window_ is
// borrowed. It must not be null, as _build_help_menu adds an action to it.
HelpController::HelpController(QWidget *window, Hooks hooks)
    : QObject(window)
    , window_(window)
    , hooks_(std::move(hooks))
{ }

// --- Help menu ------------------------------------------------------------------

void HelpController::_build_help_menu(QMenu *menu)
{
    // The actions belong to the window, because QMenu::addAction takes no ownership of an action
    // made elsewhere. The slots take no arguments; the checked flag of triggered is dropped.
    auto add = [this, menu](const QString &text, void (HelpController::*slot)()) {
        auto *action = new QAction(text, window_);
        connect(action, &QAction::triggered, this, slot);
        menu->addAction(action);
        return action;
    };
    add(QCoreApplication::translate("MainWindow", "View Help (F1)"), &HelpController::show_help);
    // The entry's words name the key already; bound on the window instead of
    // the entry, the menu does not show it a second time.
    auto *f1 = new QAction(window_);
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    connect(f1, &QAction::triggered, this, &HelpController::show_help);
    // A shortcut fires only when its action sits on a widget, so without this line F1 would do
    // nothing.
    window_->addAction(f1);
    add(QCoreApplication::translate("MainWindow", "Keyboard Shortcuts"),
        &HelpController::show_keyboard_shortcuts);
    menu->addSeparator();
    add(QCoreApplication::translate("MainWindow", "Send Feedback"),
        &HelpController::open_feedback_page);
    add(QCoreApplication::translate("MainWindow", "Privacy Policy"),
        &HelpController::open_privacy_policy);
    menu->addSeparator();
    add(QCoreApplication::translate("MainWindow", "About"), &HelpController::show_about);
}

void HelpController::show_help()
{
    help::run_and_release(
        reference_dialog(window_, QCoreApplication::translate("MainWindow", "Help"),
            QSize(750, 650), help::help_guide_html(), "helpDialog"));
}

void HelpController::show_keyboard_shortcuts()
{
    QDialog *dialog
        = reference_dialog(window_, QCoreApplication::translate("MainWindow", "Keyboard Shortcuts"),
            QSize(500, 500), help::keyboard_shortcuts_html(), "shortcutsDialog");
    // Several may be open at once; each goes away when closed.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    // show() returns at once, so nothing here waits to free the dialog; the connection above has
    // to do it.
    dialog->show();
}

// --- About and licences ---------------------------------------------------------

void HelpController::show_about()
{
    help::run_and_release(help::build_about_dialog(
        *this, QDate::currentDate(), get_icon_path(QStringLiteral("app.png"))));
}

void HelpController::_show_third_party_licenses(QWidget *parent)
{
    help::run_and_release(help::build_licences_dialog(*this, parent));
}

void HelpController::_show_license_text(QWidget *parent, const QString &key)
{
    help::show_licence_text(
        parent, key, [](const QString &name) { return get_resource_path(name); });
}

// --- manual links -----------------------------------------------------------------

QGroupBox *HelpController::_add_help_dot(QGroupBox *group, const QString &anchor)
{
    // The fragment is joined on before site_link sees the address: anchor "epg" gives MANUAL_URL
    // followed by #epg. Callers pass the anchor without the '#'.
    const QString link = help::site_link(QString::fromUtf8(MANUAL_URL) + QLatin1Char('#') + anchor,
        _store_build, QString::fromLatin1(STORE_LINK_QUERY));
    auto *dot = new help::HelpDot(
        group, link, QCoreApplication::translate("MainWindow", "Open the manual for this setting"));
    // Placed first, so the dot does not appear elsewhere for a moment; show() is needed because a
    // child added to an already visible widget stays hidden.
    dot->place();
    dot->show();
    return group;
}

void HelpController::open_privacy_policy()
{
    open_page(QString::fromUtf8(PRIVACY_PAGE_URL),
        QCoreApplication::translate("MainWindow", "Privacy Policy"), QStringLiteral("[privacy]"));
}

void HelpController::open_feedback_page()
{
    open_page(QString::fromUtf8(CONTACT_PAGE_URL),
        QCoreApplication::translate("MainWindow", "Send Feedback"), QStringLiteral("[feedback]"));
}

void HelpController::open_page(
    const QString &address, const QString &title, const QString &tag, QWidget *parent)
{
    // Callers pass the bare address: site_link is applied here, which needs _store_build to be set
    // already.
    help::open_site_page(parent ? parent : window_,
        help::site_link(address, _store_build, QString::fromLatin1(STORE_LINK_QUERY)), title,
        QCoreApplication::translate("MainWindow",
            "We could not open your browser. The address has been copied to your "
            "clipboard:"),
        tag);
}

// --- update check -----------------------------------------------------------------

void HelpController::_schedule_update_check()
{
    // Read once, when scheduling; setting _store_build later does not stop a timer already
    // started.
    if (_store_build)
        return;
    // With the controller as context, the call is dropped if the controller is deleted during the
    // delay.
    QTimer::singleShot(help::update_check_delay_ms(), this, &HelpController::_check_for_update);
}

void HelpController::_check_for_update()
{
    const dist::UpdatePolicy policy = help::update_policy();
    // A policy without a feed address ends the check before a fetcher is made.
    if (!policy.appcast_url)
        return;
    website_updates::start_check(
        this, *policy.appcast_url,
        [](const QString &url, double timeout) {
            // start_check chooses the moment, address and timeout; only the fetcher's type is
            // fixed here.
            return make_daemon_worker<JsonObjectFetcher>(url, timeout);
        },
        log_line);
}

void HelpController::_on_appcast_fetched(const settings::Json &block)
{
    const dist::UpdatePolicy policy = help::update_policy();
    // Without a verifier the fetched block is dropped unread, so no update box can come from it.
    if (!VERIFIER_AVAILABLE)
        return;
    const auto found = website_updates::newer_release(
        block, policy, help::verifier(), QString::fromUtf8(VERSION), _version_tuple, log_line);
    // An empty result ends the check silently; otherwise first is the version and second the
    // address, in the order _notify_update takes them.
    if (found)
        _notify_update(found->first, found->second);
}

void HelpController::_notify_update(const QString &version, const QString &url)
{
    website_updates::show_update_box(window_, _update_notified, QString::fromUtf8(PLAYER_NAME),
        version, url, QString::fromUtf8(VERSION));
}

} // namespace help
