// Names of the channel features that Preferences, playback, playlist loading
// and the TV guide call on the window.

#include "main_window.h"

#include "channels/protection_controller.h"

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
