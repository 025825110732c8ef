// Network settings of the source in use: the source is the open account or
// playlist, the players are the main one and the grid's cells.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "config_store.h"
#include "multiview_controller.h"
#include "network_controller.h"
#include "network_model.h"
#include "sources_controller.h"
#include "xtream_controller.h"

void MainWindow::_wire_network()
{
    network::NetworkController::Hooks hooks;
    hooks.active_entry = [this] {
        return network::active_entry(_config_store->config(), _channel_list->state().xtream_mode,
            _xtream_controller->account().value_or(settings::Json()),
            _sources ? _sources->current.key : QString());
    };
    hooks.players = [this] {
        QList<MpvPlayer *> players;
        if (videoWidget && videoWidget->player)
            players.append(videoWidget->player.get());
        players.append(_multiview->cell_players());
        return players;
    };
    _network = new network::NetworkController(*_config_store, std::move(hooks), this);
}
