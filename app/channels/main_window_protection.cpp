// Parental protection (one PIN for the program, one list of protected
// category names shared by playlists and Xtream sections) and starred
// categories (a list of playlist category names, a list of Xtream category
// records). Both live in the settings document; the PIN is stored only as a
// hash (parental_pin.h).

#include "main_window.h"

#include "channels/parental_gate.h"
#include "channels/parental_pin.h"
#include "config_values.h"
#include "platform/debug.h"
#include "prompts.h"
#include "xtream_accounts.h"

#include <QListWidget>

using platform::debug_print;
using settings::Json;

namespace {

Json text_array(const QStringList &names)
{
    Json out = Json::array();
    for (const QString &name : names)
        out.push_back(settings::to_std(name));
    return out;
}

} // namespace

// --- parental PIN ---------------------------------------------------------------

bool MainWindow::_is_category_protected(const QString &category_name) const
{
    return _get_protected_categories().contains(category_name);
}

void MainWindow::_hash_plain_parental_pin()
{
    const QString stored = settings::get_text(config(), "parentalPin");
    if (stored.isEmpty() || channels::is_hashed_pin(stored))
        return;
    const QString hashed = channels::hash_pin(stored);
    if (!hashed.isEmpty())
        _update_config_value(QStringLiteral("parentalPin"), settings::to_std(hashed));
}

bool MainWindow::_prompt_set_parental_pin(bool require_current)
{
    if (require_current || !settings::get_text(config(), "parentalPin").isEmpty())
        if (!_verify_parental_pin(tr("Enter current PIN")))
            return false;
    channels::SetPinDialog dialog(this, [this](const QString &hashed) {
        _update_config_value(QStringLiteral("parentalPin"), settings::to_std(hashed));
    });
    return Prompts::current().exec_dialog(&dialog) == QDialog::Accepted;
}

bool MainWindow::_verify_parental_pin(const std::optional<QString> &title)
{
    const QString stored = settings::get_text(config(), "parentalPin");
    if (stored.isEmpty())
        return true;
    channels::VerifyPinDialog dialog(
        this, title.value_or(tr("Enter PIN")), stored, [this](const QString &hashed) {
            _update_config_value(QStringLiteral("parentalPin"), settings::to_std(hashed));
        });
    Prompts::current().exec_dialog(&dialog);
    return dialog.result;
}

bool MainWindow::_add_category_protection(const QString &category_name)
{
    if (settings::get_text(config(), "parentalPin").isEmpty()) {
        const auto answer = Prompts::current().question(this, tr("Set PIN First"),
            tr("No parental PIN is set. Would you like to set one now?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        if (!_prompt_set_parental_pin())
            return false;
    }
    if (!_verify_parental_pin(tr("Enter PIN to add protection")))
        return false;
    QStringList names = _get_protected_categories();
    if (!names.contains(category_name)) {
        names.append(category_name);
        _update_config_value(QStringLiteral("protectedCategories"), text_array(names));
    }
    _refresh_category_view();
    return true;
}

bool MainWindow::_remove_category_protection(const QString &category_name)
{
    if (!_verify_parental_pin(tr("Enter PIN to remove protection")))
        return false;
    QStringList names = _get_protected_categories();
    if (names.removeOne(category_name))
        _update_config_value(QStringLiteral("protectedCategories"), text_array(names));
    _refresh_category_view();
    return true;
}

void MainWindow::_refresh_category_view()
{
    if (!showing_categories)
        return;
    if (xtream_mode) {
        if (xtream_level == QLatin1String("category_list") && xtream_current_kind)
            load_xtream_categories(*xtream_current_kind);
        return;
    }
    show_categories();
}

bool MainWindow::_protection_check(const QString &category_name)
{
    return _parental_gate->allow_category(category_name);
}

// --- starred categories ----------------------------------------------------------------

void MainWindow::star_category(const QString &category)
{
    if (category.isEmpty())
        return;
    if (!favorite_categories.contains(category)) {
        favorite_categories.append(category);
        _update_config_value(QStringLiteral("favoriteCategories"), text_array(favorite_categories));
    }
    if (showing_categories)
        show_categories();
}

void MainWindow::unstar_category(const QString &category)
{
    if (category.isEmpty())
        return;
    QStringList kept;
    for (const QString &name : std::as_const(favorite_categories))
        if (name != category)
            kept.append(name);
    favorite_categories = kept;
    _update_config_value(QStringLiteral("favoriteCategories"), text_array(favorite_categories));
    if (showing_categories)
        show_categories();
}

bool MainWindow::_is_xtream_category_favorite(const QString &category_name) const
{
    for (const Json &fav : _get_xtream_favorite_categories())
        if (settings::get_text(fav, "name") == category_name)
            return true;
    return false;
}

void MainWindow::star_xtream_category(const QString &category_name,
    const settings::Json &category_id, const std::optional<QString> &kind)
{
    Json list = _get_xtream_favorite_categories();
    for (const Json &fav : list)
        if (settings::get_text(fav, "name") == category_name)
            return;
    Json section = nullptr;
    if (kind && !kind->isEmpty())
        section = settings::to_std(*kind);
    else if (xtream_current_kind)
        section = settings::to_std(*xtream_current_kind);
    list.push_back(Json { { "name", settings::to_std(category_name) }, { "kind", section },
        { "category_id", category_id } });
    _update_config_value(QStringLiteral("xtreamFavoriteCategories"), list);
    _refresh_xtream_view();
}

void MainWindow::unstar_xtream_category(const QString &category_name)
{
    const Json list = _get_xtream_favorite_categories();
    Json kept = Json::array();
    for (const Json &fav : list)
        if (settings::get_text(fav, "name") != category_name)
            kept.push_back(fav);
    if (kept.size() != list.size())
        _update_config_value(QStringLiteral("xtreamFavoriteCategories"), kept);
    _refresh_xtream_view();
}

void MainWindow::_refresh_xtream_view()
{
    if (!showing_categories || !xtream_mode)
        return;
    if (xtream_level == QLatin1String("root"))
        show_xtream_root(true);
    else if (xtream_level == QLatin1String("category_list") && xtream_current_kind)
        load_xtream_categories(*xtream_current_kind);
}
