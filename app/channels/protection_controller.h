#pragma once

// Parental protection: one PIN for the program (stored only as its hash, see
// parental_pin.h) and one list of protected category names shared by
// playlists and Xtream sections, both in the settings document. The gate
// every way to a channel asks lives here too.

#include "channels/parental_gate.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace settings {
class ConfigStore;
}

namespace channels {

class ProtectionController : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The category the loaded lists give an address; nullopt when none.
        std::function<std::optional<QString>(const QString &url)> category_of;
        // A category was protected or freed: the category list on show is
        // drawn again.
        std::function<void()> refresh_category_view;
    };

    // The PIN boxes sit above `window`, which owns the controller.
    ProtectionController(QWidget *window, settings::ConfigStore &store, Hooks hooks);

    QStringList protected_categories() const;
    bool is_category_protected(const QString &category_name) const;

    // A PIN stored as typed is replaced by its hash.
    void hash_plain_pin();
    // "Set Parental PIN"; the current PIN is asked first when one is set (or
    // when `require_current`). True when a new PIN was stored.
    bool prompt_set_pin(bool require_current = false);
    // True when no PIN is set or the PIN was entered.
    bool verify_pin(const std::optional<QString> &title = std::nullopt);

    // Both ask for the PIN (adding first offers to set one when none is);
    // false when the user gave up.
    bool add_category_protection(const QString &category_name);
    bool remove_category_protection(const QString &category_name);

    ParentalGate &gate() { return gate_; }

    // The category list on show, drawn again from the settings of now.
    void refresh_category_view()
    {
        if (hooks_.refresh_category_view)
            hooks_.refresh_category_view();
    }

private:
    void store_pin(const QString &hashed);
    void store_protected(const QStringList &names);

    QWidget *window_;
    settings::ConfigStore &store_;
    Hooks hooks_;
    ParentalGate gate_;
};

} // namespace channels
