#pragma once

// The real main window as the window tests drive it: shown at a size every
// test screen holds, its player's sound going nowhere, and its channel list
// a channel view of rows the test gives it. WindowFixture bundles that window
// with a settings folder of its own and the loopback server for its streams;
// a test class derives from it besides QObject.
//
// Header only: the tests that use it link the application.

#include "channel_rows.h"
#include "channels/channel_list_controller.h"
#include "loopback_server.h"
#include "main_window.h"
#include "mpv_widget.h"
#include "prompts.h"
#include "temp_home.h"

#include <QListWidget>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <utility>

// Shows the window and silences its player; false when it was never exposed
// or has no player.
inline bool show_player_window(MainWindow &w)
{
    w.resize(1000, 640);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w) || !w.videoWidget->player)
        return false;
    w.videoWidget->player->set_property("ao", "null");
    return true;
}

// The channel list as a channel view of just these rows (name, address).
inline void show_channel_rows(
    MainWindow &w, std::initializer_list<std::pair<QString, QString>> rows)
{
    w._channel_list->state().showing_categories = false;
    w.sidebar->clear();
    for (const auto &[name, url] : rows)
        add_channel(w.sidebar, name, url);
}

class WindowFixture
{
protected:
    std::unique_ptr<TempHome> home;
    std::unique_ptr<LoopbackServer> server;
    std::unique_ptr<MainWindow> window;

    // The window on the settings as they are, shown; the prompts it shows go
    // to `prompts` until close_window.
    bool open_window(Prompts &prompts)
    {
        Prompts::install(&prompts);
        window = std::make_unique<MainWindow>();
        return show_player_window(*window);
    }

    // Its player stopped before the window goes, whatever a test left
    // playing.
    void close_window()
    {
        if (window)
            window->videoWidget->cleanup();
        window.reset();
        Prompts::install(nullptr);
    }
};
