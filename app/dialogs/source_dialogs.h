#pragma once

// The saved sources' dialogs as the rest of the program opens them: Manage
// Playlists (at most one, gone when it closes), Add / Import Playlist and
// the import's own saving, the copy of an imported file into the program's
// playlist folder, and the User-Agent and proxy rows the forms share.

#include "config_json.h"
#include "playlist_manager_dialog.h"
#include "ua_proxy_rows.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace settings {
class ConfigStore;
}

namespace dialogs {

class SourceDialogs : public QObject
{
    Q_OBJECT

public:
    // How often the copy's box follows the bytes written.
    static constexpr int PROGRESS_TICK_MS = 100;

    struct Hooks
    {
        // The User-Agent a source without its own sends.
        std::function<QString()> default_user_agent;
        // Whether this is a store build (files of earlier runs are chosen again).
        std::function<bool()> store_build;
        // What Manage Playlists asks of the rest of the program; the forms
        // it shares with Add Playlist are filled in here.
        PlaylistManagerDialog::Hooks manager;
    };

    // Boxes and dialogs sit above `window`; imported files are copied into
    // `playlists_dir`.
    SourceDialogs(
        QWidget *window, settings::ConfigStore &store, QString playlists_dir, Hooks hooks);

    // Manage Playlists while it runs; null otherwise.
    PlaylistManagerDialog *manager() const;
    void show_playlist_manager();
    // The Add Playlist dialog's record, none when cancelled; the window is
    // the parent when `parent` is null.
    std::optional<settings::Json> prompt_playlist_import(
        QWidget *parent = nullptr, bool include_xtream = true);
    // File › Add Playlist: stores what the dialog gave and opens it.
    void import_playlist();
    bool local_file_needs_reopening(const QString &source) const;
    void tell_to_open_file_again();
    // Copies an imported file into the playlist folder off the interface
    // thread, with a box and its Cancel once it takes longer than
    // `progress_delay_ms` (gone when the copy ends, whichever way); none on
    // failure (after telling the user why, in a box over `parent`, else the
    // window) or when cancelled. Only a regular file within the playlist size
    // cap is taken.
    std::optional<QString> store_playlist_file(
        const QString &src_path, const QString &playlist_name, QWidget *parent = nullptr);
    // How long a copy runs before its box shows (tests show it at once).
    int progress_delay_ms = 400;
    std::pair<QWidget *, network::UaProxyGetter> build_ua_proxy_widgets(
        const settings::Json &entry = settings::Json()) const;

private:
    QWidget *window_;
    settings::ConfigStore &store_;
    QString playlists_dir_;
    Hooks hooks_;
    QPointer<PlaylistManagerDialog> manager_;
};

} // namespace dialogs
