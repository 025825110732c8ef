// The channel features: parental protection, with the window's lists
// telling the gate where an address belongs and the views redrawn after a
// category was protected or freed.

#include "main_window.h"

#include "channels/protection_controller.h"
#include "config_values.h"

using settings::Json;

void MainWindow::_wire_channels()
{
    channels::ProtectionController::Hooks protection;
    // The loaded playlist knows a channel's category; a favourite, a recent
    // entry and the last channel keep their own, for when no playlist or
    // another one is loaded.
    protection.category_of = [this](const QString &url) -> std::optional<QString> {
        if (const std::optional<Channel> channel = _find_channel_by_url(url))
            return channel->category().value_or(QString());
        for (const Json *list : { &_user_lists.favorites, &_user_lists.recent_channels })
            for (const Json &entry : *list)
                if (entry.is_object() && settings::get_text(entry, "url") == url
                    && !settings::get_text(entry, "category").isEmpty())
                    return settings::get_text(entry, "category");
        if (const Json *last = settings::find_value(config(), "lastChannel");
            last && last->is_object() && settings::get_text(*last, "url") == url)
            return settings::get_text(*last, "category");
        return std::nullopt;
    };
    protection.refresh_category_view = [this] {
        if (!showing_categories)
            return;
        if (xtream_mode) {
            if (xtream_level == QLatin1String("category_list") && xtream_current_kind)
                load_xtream_categories(*xtream_current_kind);
            return;
        }
        show_categories();
    };
    _protection = new channels::ProtectionController(this, *_config_store, std::move(protection));
    _parental_gate = &_protection->gate();
    _protection->hash_plain_pin();
}
