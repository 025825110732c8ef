#include "parental_gate.h"

#include "platform/debug.h"

#include <QCoreApplication>

namespace channels {

ParentalGate::ParentalGate(Hooks hooks)
    : hooks_(std::move(hooks))
{
}

bool ParentalGate::is_protected(const QString &category) const
{
    // An empty name is no category: nothing can protect it.
    return !category.isEmpty() && hooks_.protected_categories
        && hooks_.protected_categories().contains(category);
}

std::optional<QString> ParentalGate::protected_category(
    const QString &url, const QString &known) const
{
    if (is_protected(known))
        return known;
    if (!url.isEmpty() && hooks_.category_of)
        if (const std::optional<QString> listed = hooks_.category_of(url); listed && is_protected(*listed))
            return listed;
    return std::nullopt;
}

QString ParentalGate::category_of(const QString &url, const QString &known) const
{
    if (!known.isEmpty())
        return known;
    if (!url.isEmpty() && hooks_.category_of)
        return hooks_.category_of(url).value_or(QString());
    return {};
}

bool ParentalGate::allow_category(const QString &category) const
{
    if (!is_protected(category))
        return true;
    if (hooks_.verify_pin && hooks_.verify_pin(access_title()))
        return true;
    platform::debug_print("[SIDEBAR] protected category kept closed:", category);
    return false;
}

bool ParentalGate::allow_url(const QString &url, const QString &known) const
{
    const std::optional<QString> category = protected_category(url, known);
    return !category || allow_category(*category);
}

QString ParentalGate::access_title()
{
    return QCoreApplication::translate("MainWindow", "Enter PIN to access this category");
}

} // namespace channels
