#pragma once

// One tile of the multi-view grid: its own player widget and libmpv player,
// at most one live stream, the state texts drawn over the video, the channel
// badge and the border of the active cell. The cell never unmutes itself:
// the grid's audio rule decides who is heard.

#include "mpv_widget.h"

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QTimer;

class MultiViewCell : public QFrame
{
    Q_OBJECT

public:
    static constexpr int LOADING_TIMEOUT_MS = 20000;
    static constexpr int BORDER = 2;
    // Wait between stopping the old stream and loading the new one.
    static constexpr int HANDOVER_DELAY_MS = 100;
    static const QList<int> &RECONNECT_DELAYS_MS();

    MultiViewCell(int cell_index, QWidget *parent = nullptr, bool debug_enabled = false,
        DebugCallback debug_cb = {});
    ~MultiViewCell() override;

    void start_player();
    // The grid's queued start, in two halves: the player is made on a thread
    // of its own, player_made() says it is there (or could not be made), and
    // adopt_made_player() takes it on the interface thread. A player that
    // cannot be made marks a waiting stream as failed instead of throwing
    // into the event loop.
    void make_player_off_thread();
    bool making_player() const { return bool(_job); }
    void adopt_made_player();
    void play_stream(
        const QString &url, const QString &name = QString(), const QString &logo = QString());
    void stop_stream();
    // A saved stream whose account has no password (yet): shown as waiting
    // for it under its name, kept as saved; play_stream ends the wait.
    void wait_for_password(const QString &saved_url, const QString &account,
        const QString &name = QString(), const QString &logo = QString());
    bool has_stream() const { return !channel_url.isEmpty() || !waiting_url.isEmpty(); }
    // Every address the cell holds (its stream, one still to load) made
    // again by `moved`, which gives none for one it leaves: a stream that
    // plays goes on, its next start (a reconnect) uses the new address.
    void take_addresses(const std::function<std::optional<QString>(const QString &)> &moved);
    void set_active(bool active);
    void set_chrome_visible(bool visible);
    void cleanup();
    // Leaving, before the cell is ended on a later turn: no timer of the
    // cell fires any more and the player stops without waiting for it.
    void silence();
    // After silence(): the player has gone idle (or there is none), so
    // freeing its render context does not wait on a busy core.
    bool ready_to_end() const;
    // Shows the player widget, kept hidden on the render path until then so
    // that a new grid does not set up all its picture surfaces in one go.
    void reveal();
    bool revealed() const;

    int cell_index = 0;
    bool debug_enabled = false;
    DebugCallback debug_cb;
    bool is_active = false;
    QString channel_url;
    QString channel_name;
    QString channel_logo;
    // While the cell waits for a password: the saved address and its account.
    QString waiting_url;
    QString waiting_account;
    MPVWidget *player_widget = nullptr;
    QLabel *placeholder = nullptr;
    QLabel *name_label = nullptr;
    // Set while the grid has this cell's player queued to be made on a later
    // turn of the event loop: a stream handed over meanwhile waits for it.
    bool start_queued = false;
    int _reconnect_attempt = 0;
    QTimer *_reconnect_timer = nullptr;
    QTimer *_loading_timeout = nullptr;

    // Seams for tests: the waits of the schedule, shortened.
    QList<int> reconnect_delays_ms = RECONNECT_DELAYS_MS();
    int handover_delay_ms = HANDOVER_DELAY_MS;
    int loading_timeout_ms = LOADING_TIMEOUT_MS;

signals:
    void clicked();
    void double_clicked();
    void right_clicked(const QPoint &global_pos);
    void stream_changed();
    // The cell's player was created (and muted).
    void player_started();
    // A player made off the interface thread waits for adopt_made_player().
    void player_made();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    struct PlayerJob;
    std::shared_ptr<PlayerJob> _job;
    std::shared_ptr<std::atomic<bool>> _idle_after_silence;
    bool _chrome_visible = true;
    bool _load_on_start = false;
    std::optional<QString> _pending_url, _pending_name, _pending_logo;

    void _debug(const QString &msg) const;
    MPVWidget::PlayerRecipe _player_recipe() const;
    void _after_player_created();
    void _player_failed(const QString &reason);
    // A player still being made is ended by the thread making it, one made
    // and not taken yet is handed to the reaper.
    void _abandon_job();
    QRect _overlay_rect() const;
    void _show_overlay_text(const QString &text);
    void _set_inactive_style();
    void _set_active_style();
    void _load_pending_stream();
    void _do_play_stream(const QString &url, const QString &name, const QString &logo);
    void _show_loading(const QString &name);
    void _show_name(const QString &name);
    void _hide_loading();
    void _on_playback_started();
    void _on_stream_ended();
    void _show_reconnecting();
    void _retry_current_stream();
    void _on_playback_failed();
    void _on_mpv_right_click(const QPoint &pos);
    void _position_name_label();
    QString _numbered(const char *text) const;
};
