#pragma once

// "Select Channel": the dialog in which a multi-view cell gets its channel.
// It lists the list loaded in the main window, every saved playlist and
// every saved Xtream account, loads the chosen one through its loader, shows
// the channels in a searchable tree and reports the chosen channel. Built
// from a plain copy of the sources, so it runs without the main window.

#include "config_json.h"
#include "m3u_parser.h"

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class ChannelPickerLoadThread;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

struct PickerSources
{
    ChannelList current_channels; // the list loaded in the main window
    QString current_name;
    settings::Json saved_playlists = settings::Json::object(); // display name -> entry
    settings::Json accounts = settings::Json::array(); // usable Xtream account records
    settings::Json last_source; // the remembered source, as stored
    // The address or path of a saved playlist entry.
    std::function<QString(const settings::Json &entry)> entry_source;
    // Stores the remembered source.
    std::function<void(const settings::Json &value)> save_last_source;
    // Parental protection: whether a category is protected, and the PIN
    // prompt that opens one (true when it may open). Unset: nothing is.
    std::function<bool(const QString &category)> is_protected;
    std::function<bool(const QString &category)> unlock;
};

class ChannelPickerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChannelPickerDialog(const PickerSources &sources, QWidget *parent = nullptr);
    ~ChannelPickerDialog() override;

    // Waited for a cancelled loader before the dialog closes anyway.
    static constexpr int LOADER_WAIT_MS = 2000;

    PickerSources sources;
    std::optional<Channel> selected_channel;
    ChannelList current_channels;
    std::optional<QString> current_source_type;
    std::optional<settings::Json> xtream_account;
    QVariantList xtream_categories;
    QVariant xtream_category_id;
    QVariant _pending_category_id;
    bool _loading = false;
    QPointer<ChannelPickerLoadThread> _load_thread;

    QLabel *header = nullptr;
    QComboBox *source_combo = nullptr;
    QHBoxLayout *category_layout = nullptr;
    QLabel *category_label = nullptr;
    QComboBox *category_combo = nullptr;
    QLineEdit *search_input = nullptr;
    QLabel *status_label = nullptr;
    QTreeWidget *tree = nullptr;
    QPushButton *select_btn = nullptr;
    QPushButton *cancel_btn = nullptr;
    QWidget *loading_overlay = nullptr;
    QLabel *loading_label = nullptr;

    void reject() override;
    // The category of the selected channel: its own, or for an Xtream
    // source the chosen category's name ("" when none).
    QString selected_category() const;
    // The protected categories opened with the PIN while the dialog runs.
    QSet<QString> _unlocked;

signals:
    void channel_selected(const QString &url, const QString &name, const QString &logo);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void _create_loading_overlay();
    void _show_loading(const QString &message = QString());
    void _hide_loading();
    void _populate_sources();
    void _load_initial_source();
    void _on_source_changed(int index);
    void _load_m3u_playlist(const QString &playlist_name);
    void _on_channels_loaded(const ChannelList &channels);
    void _on_load_error(const QString &error);
    void _load_xtream_categories(const QString &account_name);
    void _on_categories_loaded(const QVariantList &categories);
    void _on_category_changed(int index);
    void _load_xtream_streams(const QVariant &category_id);
    void _on_xtream_streams_loaded(const ChannelList &channels);
    void _populate_tree(const QString &filter_text = QString(), bool group_by_category = true);
    void _filter_channels(const QString &text);
    void _on_selection_changed();
    void _on_item_double_clicked(QTreeWidgetItem *item, int column);
    bool _locked(const QString &category) const;
    bool _open_locked(const QString &category);
    void _on_select();
    void _save_last_source();
    void _cleanup_thread();
    void _start_loader(ChannelPickerLoadThread *loader);
    QString _count_text(const char *text, qsizetype n) const;
    // The status line over a loaded channel list: its count, or that the
    // playlist (or the Xtream category) has none.
    QString _channels_text(qsizetype n, bool category) const;
};
