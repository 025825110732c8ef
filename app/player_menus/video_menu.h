#pragma once

// The video's right-click menu, its Recent Streams submenu and the Stream
// Information window.
//
// The right-click menu is built anew at each request and runs modally; it
// and everything in it belong to the menu, which is released once its exec
// has returned (a chosen entry's operation has run by then). At most one is
// open: a newer request closes the older one first. Stream Information is
// at most one window, refreshing itself.

#include "config_json.h"
#include "theme.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class MPVWidget;
class MpvPlayer;
class QMenu;
class QPoint;
class QWidget;
class StreamInfoDialog;

namespace playermenus {

struct ReportColors;

class VideoMenu : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The main player widget (rebuilt when its network settings change).
        std::function<MPVWidget *()> player_widget;
        // The idle picture shows: no menu then.
        std::function<bool()> idle;
        // The multi-view mode is on / its grid is there to click on. While the
        // grid shows, the cell under a global position (none over the
        // spacing) opens its own menu.
        std::function<bool()> grid_mode;
        std::function<bool()> grid_shown;
        std::function<std::optional<int>(const QPoint &global_pos)> grid_cell_at;
        std::function<void(int cell, const QPoint &global_pos)> show_cell_menu;
        // The entries of the right-click menu.
        std::function<void(QMenu *menu)> fill;
        // The player Stream Information reports on (the grid's active cell
        // while it shows) and the address it plays.
        std::function<std::pair<MpvPlayer *, std::optional<QString>>()> current_player;
        // The theme's colours and whether it is the dark one.
        std::function<ThemePalette()> palette;
        std::function<bool()> dark_theme;
        // The recent channels, newest first, and how one of them replays.
        std::function<const settings::Json &()> recent_channels;
        std::function<void(const QString &url, const QString &name,
            const std::optional<QString> &type, const settings::Json &epg_ctx)>
            play_recent;
    };

    // `window` parents the menus and the messages and places the report.
    VideoMenu(QWidget *window, Hooks hooks);

    // True when a menu was shown; runs it modally at the position (or the pointer).
    bool show_context_menu(const std::optional<QPoint> &global_pos = std::nullopt);
    // The right-click menu that is open, or null; a menu's hide clears it
    // only while it still names that menu.
    QMenu *active_menu() const;
    void set_active_menu(QMenu *menu);
    void clear_active(QMenu *menu);

    QMenu *build_recent_streams_menu(QMenu *parent_menu);

    std::pair<MpvPlayer *, std::optional<QString>> current_player_info() const;
    void show_stream_info_dialog();
    // The open Stream Information window, or null.
    StreamInfoDialog *stream_info_dialog() const;

private:
    QString build_stream_info_html(const ReportColors &colors) const;
    void cleanup_stream_info(QObject *dialog);

    QWidget *window_;
    Hooks hooks_;
    QPointer<QMenu> active_menu_;
    QPointer<StreamInfoDialog> stream_info_dialog_;
};

} // namespace playermenus
