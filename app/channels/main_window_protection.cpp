// Starred categories: a list of playlist category names and a list of
// Xtream category records, both in the settings document.

#include "main_window.h"

#include "config_values.h"

using settings::Json;

namespace {

// Starts as an array so that an empty list is stored as [] and not as null.
Json text_array(const QStringList &names)
{
    Json out = Json::array();
    for (const QString &name : names)
        out.push_back(settings::to_std(name));
    return out;
}

} // namespace

// --- starred categories ----------------------------------------------------------------

void MainWindow::star_category(const QString &category)
{
    if (category.isEmpty())
        return;
    // A name already in the list is neither added twice nor stored again, but the category view is
    // redrawn either way.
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
    // Drops each copy of the name, not just the first. The list is stored even when the name was
    // not in it.
    QStringList kept;
    for (const QString &name : std::as_const(favorite_categories))
        if (name != category)
            kept.append(name);
    favorite_categories = kept;
    _update_config_value(QStringLiteral("favoriteCategories"), text_array(favorite_categories));
    if (showing_categories)
        show_categories();
}

// Compares the name alone, exactly as written. A "News" starred under live therefore also counts
// as starred for a vod category called "News".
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
    // A category already starred under this name ends the call, with nothing stored and no redraw.
    for (const Json &fav : list)
        if (settings::get_text(fav, "name") == category_name)
            return;
    // The given kind wins, then the section now open, else it stays null. An empty kind while
    // "vod" is open stores "vod".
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
    // Entries are only ever left out, so equal sizes mean that nothing was removed and the store
    // needs no write.
    if (kept.size() != list.size())
        _update_config_value(QStringLiteral("xtreamFavoriteCategories"), kept);
    _refresh_xtream_view();
}

void MainWindow::_refresh_xtream_view()
{
    // Redraws only the level that is open. Outside the category view, or among the items of a
    // category, nothing is loaded.
    if (!showing_categories || !xtream_mode)
        return;
    if (xtream_level == QLatin1String("root"))
        show_xtream_root(true);
    else if (xtream_level == QLatin1String("category_list") && xtream_current_kind)
        load_xtream_categories(*xtream_current_kind);
}
