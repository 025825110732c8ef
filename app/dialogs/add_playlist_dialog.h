#pragma once

// The Add Playlist dialog ("Import Playlist" with its Xtream API tab): the
// user describes one new source and OK hands back its record. A chosen file
// is copied through `store_file` before the dialog closes, so a file that is
// refused leaves the dialog open with what was typed. It saves and loads
// nothing; the caller stores the source and opens it.

#include "config_json.h"
#include "ua_proxy_rows.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <utility>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace dialogs {

class AddPlaylistDialog : public QDialog
{
    Q_OBJECT
public:
    // Builds one set of network rows (a new source: nothing pre-set).
    using RowsFactory = std::function<std::pair<QWidget *, network::UaProxyGetter>()>;

    AddPlaylistDialog(QWidget *parent, bool include_xtream, int default_offset,
        const RowsFactory &rows, const QString &home_dir);

    // Filled only once the input passed the checks (a PlaylistImportResult).
    // In file mode `value` is the path `store_file` gave.
    settings::Json result = settings::Json::object();
    // Copies the chosen file (path, playlist name) and gives the copy's path;
    // none, after telling the user why, keeps the dialog open. Unset: the
    // file's own path is handed back.
    std::function<std::optional<QString>(const QString &path, const QString &name)> store_file;

    QTabWidget *tabs = nullptr;
    // Playlist tab.
    QLineEdit *playlist_name_input = nullptr;
    QWidget *url_row = nullptr;
    QLineEdit *playlist_url_input = nullptr;
    QCheckBox *import_file_checkbox = nullptr;
    QWidget *file_row = nullptr;
    QLineEdit *playlist_file_input = nullptr;
    QPushButton *browse_file_btn = nullptr;
    QLineEdit *epg_url_input = nullptr;
    QCheckBox *epg_auto_checkbox = nullptr;
    QSpinBox *epg_offset_spin = nullptr;
    network::UaProxyGetter pl_ua_proxy_getter;
    // Xtream API tab (only with include_xtream).
    QLineEdit *xtream_name_input = nullptr;
    QLineEdit *xtream_user_input = nullptr;
    QLineEdit *xtream_pass_input = nullptr;
    QLineEdit *xtream_server_input = nullptr;
    QLineEdit *xtream_epg_url_input = nullptr;
    QCheckBox *xtream_epg_auto_checkbox = nullptr;
    QSpinBox *xtream_epg_offset_spin = nullptr;
    network::UaProxyGetter xt_ua_proxy_getter;
    QDialogButtonBox *buttons = nullptr;

    void _toggle_epg_auto(bool checked);
    void _toggle_xt_epg_auto(bool checked);
    void _toggle_import_mode(bool checked);
    void _choose_file();
    void _handle_accept();

private:
    bool include_xtream_;
    QString home_dir_;
};

} // namespace dialogs
