#include "protection_controller.h"

#include "channels/parental_pin.h"
#include "config_keys.h"
#include "config_store.h"
#include "config_values.h"
#include "prompts.h"
#include "xtream_accounts.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace channels {

ProtectionController::ProtectionController(
    QWidget *window, settings::ConfigStore &store, Hooks hooks)
    : QObject(window)
    , window_(window)
    , store_(store)
    , hooks_(std::move(hooks))
    , gate_(ParentalGate::Hooks {
          [this] { return protected_categories(); },
          [this](const QString &url) {
              return hooks_.category_of ? hooks_.category_of(url) : std::nullopt;
          },
          [this](const QString &title) { return verify_pin(title); },
      })
{ }

QStringList ProtectionController::protected_categories() const
{
    return xtream::get_protected_categories(store_.config());
}

bool ProtectionController::is_category_protected(const QString &category_name) const
{
    return protected_categories().contains(category_name);
}

void ProtectionController::store_pin(const QString &hashed)
{
    store_.update_value(settings::keys::PARENTAL_PIN, settings::to_std(hashed));
}

void ProtectionController::store_protected(const QStringList &names)
{
    settings::Json out = settings::Json::array();
    for (const QString &name : names)
        out.push_back(settings::to_std(name));
    store_.update_value(settings::keys::PROTECTED_CATEGORIES, out);
}

void ProtectionController::hash_plain_pin()
{
    const QString stored = settings::get_text(store_.config(), settings::keys::PARENTAL_PIN);
    if (stored.isEmpty() || is_hashed_pin(stored))
        return;
    const QString hashed = hash_pin(stored);
    if (!hashed.isEmpty())
        store_pin(hashed);
}

bool ProtectionController::prompt_set_pin(bool require_current)
{
    if (require_current
        || !settings::get_text(store_.config(), settings::keys::PARENTAL_PIN).isEmpty())
        if (!verify_pin(QCoreApplication::translate("MainWindow", "Enter current PIN")))
            return false;
    SetPinDialog dialog(window_, [this](const QString &hashed) { store_pin(hashed); });
    return Prompts::current().exec_dialog(&dialog) == QDialog::Accepted;
}

bool ProtectionController::verify_pin(const std::optional<QString> &title)
{
    const QString stored = settings::get_text(store_.config(), settings::keys::PARENTAL_PIN);
    if (stored.isEmpty())
        return true;
    VerifyPinDialog dialog(window_,
        title.value_or(QCoreApplication::translate("MainWindow", "Enter PIN")), stored,
        [this](const QString &hashed) { store_pin(hashed); });
    Prompts::current().exec_dialog(&dialog);
    return dialog.result;
}

bool ProtectionController::add_category_protection(const QString &category_name)
{
    if (settings::get_text(store_.config(), settings::keys::PARENTAL_PIN).isEmpty()) {
        const auto answer = Prompts::current().question(window_,
            QCoreApplication::translate("MainWindow", "Set PIN First"),
            QCoreApplication::translate(
                "MainWindow", "No parental PIN is set. Would you like to set one now?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        // The PIN just typed twice is the user's answer already: asking for it
        // a third time would only repeat the question.
        if (!prompt_set_pin())
            return false;
    } else if (!verify_pin(
                   QCoreApplication::translate("MainWindow", "Enter PIN to add protection"))) {
        return false;
    }
    QStringList names = protected_categories();
    if (!names.contains(category_name)) {
        names.append(category_name);
        store_protected(names);
    }
    refresh_category_view();
    return true;
}

bool ProtectionController::remove_category_protection(const QString &category_name)
{
    if (!verify_pin(QCoreApplication::translate("MainWindow", "Enter PIN to remove protection")))
        return false;
    QStringList names = protected_categories();
    if (names.removeOne(category_name))
        store_protected(names);
    refresh_category_view();
    return true;
}

} // namespace channels
