#pragma once

// Where a channel of a protected category may be reached. Every way to a
// channel (rows of the channel list, the user's lists, the "Recent Streams"
// menu, the start-up replay, the grid guide, the multi-view channel picker
// and the restore of the last grid) asks here, so that the PIN is asked the
// same way wherever the channel is reached.
//
// A channel's category is the one its caller knows (a favourite, a stored
// last channel or grid cell, a picker row), or else the one the lists the
// window holds give its address (the loaded playlist, the favourites). When
// either is protected, the PIN is asked with the title of opening a
// category; no PIN set lets everything through.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace channels {

class ParentalGate
{
public:
    struct Hooks
    {
        std::function<QStringList()> protected_categories;
        // The category the window's lists give an address; nullopt when none.
        std::function<std::optional<QString>(const QString &url)> category_of;
        // The one PIN prompt: true when no PIN is set or the PIN was entered.
        std::function<bool(const QString &title)> verify_pin;
    };

    explicit ParentalGate(Hooks hooks);

    bool is_protected(const QString &category) const;
    // The protected category a channel lies in (`known` first); nullopt when none.
    std::optional<QString> protected_category(const QString &url, const QString &known = {}) const;
    // The category of an address as far as anything knows it ("" when unknown).
    QString category_of(const QString &url, const QString &known = {}) const;

    // True when the channel may be opened or played: its category is not
    // protected, or the PIN was entered now.
    bool allow_category(const QString &category) const;
    bool allow_url(const QString &url, const QString &known = {}) const;

    // The title every access prompt shows.
    static QString access_title();

private:
    Hooks hooks_;
};

} // namespace channels
