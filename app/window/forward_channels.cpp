// Names of the channel features that Preferences, playback, playlist loading,
// the settings reload, the detail pages, the menus and the TV guide call on
// the window.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "channels/history_menu.h"
#include "channels/protection_controller.h"
#include "channels/recent_menu.h"
#include "channels/row_menu.h"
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

void MainWindow::show_favorites()
{
    _lists->show_favorites();
}

void MainWindow::show_watch_later()
{
    _lists->show_watch_later();
}

void MainWindow::show_recent_channels()
{
    _lists->show_recent_channels();
}

void MainWindow::on_back_clicked()
{
    _channel_list->back();
}

void MainWindow::_set_category_sort(const QString &order)
{
    _channel_list->set_category_sort(order);
}

void MainWindow::_set_channel_sort(const QString &order)
{
    _channel_list->set_channel_sort(order);
}

QMenu *MainWindow::_build_context_menu(const QPoint &position)
{
    return _row_menu->build(position);
}

std::optional<Channel> MainWindow::_find_channel_by_url(const QString &url) const
{
    return _user_lists.channel_url_index.find(channels, url);
}

channels::PlaylistHistory MainWindow::load_history() const
{
    return channels::HistoryMenu::load_history(*_config_store);
}

void MainWindow::add_to_history(const QString &url, const std::optional<QString> &name)
{
    _history->add_to_history(url, name);
}

void MainWindow::update_history_menu()
{
    _history->update_history_menu();
}

void MainWindow::_fill_history_menu(QMenu *menu)
{
    _history->fill_history_menu(menu);
}

settings::Json MainWindow::load_recent_channels() const
{
    return _recent->load_recent_channels();
}

void MainWindow::save_recent_channels()
{
    _recent->save_recent_channels();
}

void MainWindow::add_recent_channel(const QString &name, const QString &url,
    const std::optional<QString> &resume_key, const std::optional<QString> &entry_type,
    const settings::Json &epg_ctx)
{
    _recent->add_recent_channel(name, url, resume_key, entry_type, epg_ctx);
}

void MainWindow::_record_last_channel(const QString &name, const QString &url)
{
    _recent->record_last_channel(name, url);
}

void MainWindow::update_recent_menu()
{
    _recent->update_recent_menu();
}
