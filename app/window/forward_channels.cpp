// Names of the channel features that Preferences, playback, playlist loading,
// the settings reload, the detail pages and the TV guide call on the window.

#include "main_window.h"

#include "channels/protection_controller.h"
#include "channels/user_lists_controller.h"

QStringList MainWindow::_get_protected_categories() const
{
    return _protection->protected_categories();
}

bool MainWindow::_prompt_set_parental_pin(bool require_current)
{
    return _protection->prompt_set_pin(require_current);
}

bool MainWindow::_verify_parental_pin(const std::optional<QString> &title)
{
    return _protection->verify_pin(title);
}

bool MainWindow::_user_list_check(const QString &url, const QString &known_category)
{
    return _parental_gate->allow_url(url, known_category);
}

settings::Json MainWindow::load_favorites() const
{
    return _lists->load_favorites();
}

settings::Json MainWindow::_get_watch_later() const
{
    return _lists->stored_watch_later();
}

void MainWindow::add_to_watch_later(settings::Json entry)
{
    _lists->add_to_watch_later(std::move(entry));
}
