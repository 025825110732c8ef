#pragma once

// PlaceholderVideoWidget: loops one short clip, silent and deaf to the mouse,
// in the video area while nothing plays. It owns a libmpv player of its own,
// separate from MPVWidget's, created on the first play(). Where frames go
// through the OpenGL render surface, the start waits for its render context.
//
// All log lines go through mpvwidget::_placeholder_log (TARKEL_DEBUG=1 only).

#include "mpv_player.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class GLVideoSurface;

class PlaceholderVideoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PlaceholderVideoWidget(
        QWidget *parent = nullptr, const std::optional<QString> &video_path = std::nullopt);
    ~PlaceholderVideoWidget() override;

    // Loops the clip; a non-empty argument replaces the stored path.
    void play(const QString &video_path = QString());
    // Stops the clip and cancels a start still waiting for the render context.
    void stop();
    void pause();
    void resume();
    bool is_playing() const;
    // Releases the player; final.
    void cleanup();

    // Called by the render surface once it has a render context.
    void _on_render_ready();

    // The libmpv option set the clip player is created with, before the
    // per-OS rules (wid: the native window id, absent with the render surface).
    static platform::OptionSet base_options(std::optional<quint64> wid, bool render_api);

    std::optional<QString> video_path;
    std::unique_ptr<MpvPlayer> player;
    bool _destroyed = false;
    bool _player_created = false;
    std::optional<QString> _pending_render_url;
    GLVideoSurface *_gl_surface = nullptr;
    bool uses_render_api = false;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void _create_player();
    void _load(const QString &path);
    void _release_render_surface();
};
