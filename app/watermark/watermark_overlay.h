#pragma once

// WatermarkOverlay: the watermark's state and behaviour for the main window.
// It owns the clickable label over the video area, decides where it goes and
// when it may be seen or clicked, loads its image (a running movie for GIFs),
// picks an entry per playback, and keeps the optional signed remote list and
// its image cache. What it needs of the window comes in through Hooks, so it
// is tested without one; the window's operations of the same names forward.

#include "watermark_label.h"
#include "watermark_prefetcher.h"
#include "watermark_rules.h"

#include "manifest_verify.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <random>

class JsonObjectFetcher;
class QEvent;
class QTimer;

class WatermarkOverlay : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<bool()> should_show_placeholder;
        std::function<bool()> loading_overlay_visible;
        std::function<bool()> offline_playback_active;
        std::function<bool()> epg_panel_visible;
        std::function<bool()> playback_started;
        // "video-params", "width" and "height" as the player last reported them.
        std::function<QVariant()> video_params;
        std::function<QVariant()> video_width;
        std::function<QVariant()> video_height;
        std::function<QWidget *()> video_widget;
        // The player's on-screen messages start below the top `px` of its
        // widget, which the label covers (0: nothing covered).
        std::function<void(int px)> keep_messages_below;
        std::function<void(bool)> store_enabled;
        std::function<void(const QString &)> log;
    };

    struct Settings
    {
        QString config_dir;
        QString default_image_path;
        QString default_click_url;
        QList<watermark::ShippedRow> shipped_rows;
        std::function<QString(const QString &)> resource_path;
        QString manifest_url;
    };

    // The label is made hidden as a child of `container`.
    WatermarkOverlay(QWidget *container, Settings settings, Hooks hooks, bool enabled,
        QObject *parent = nullptr);
    ~WatermarkOverlay() override;

    // Once the video area is laid out: the label's size, its first image and
    // the entries to choose from.
    void start();
    // The window's event filter hands mouse events of the container and the
    // player widget here; true when a left press on the label was taken as
    // its click.
    bool filter_event(QObject *obj, QEvent *event);

    // Placement, visibility, hover and click.
    void _load_watermark_dimensions();
    QRect _watermark_rect() const;
    void _layout_watermark_overlay();
    bool _should_show_watermark_overlay() const;
    void _set_watermark_clickable(bool enabled);
    // Tells the player how much of its top the label covers.
    void _keep_messages_clear(const QRect &label, bool showing);
    void _update_watermark_hover_state(bool hovering);
    void _update_watermark_click_target() { _update_watermark_hover_state(false); }
    void on_watermark_toggled(bool enabled);
    void _set_watermark_enabled_ui(bool enabled);
    void _open_watermark_link();
    // The event filter's test for a position in the container's coordinates.
    bool hit_test(const QPoint &container_pos) const;

    // Image and animation.
    void _update_watermark_overlay_image();
    void _clear_watermark_frames();
    void _render_watermark_visual();
    void _restart_watermark_movie();
    void _pause_watermark_animation();
    void _resume_watermark_animation();
    void _advance_watermark_frame();
    int _watermark_next_delay(int index) const;

    // Entries and the choice per playback.
    void _init_watermarks();
    watermark::Entries _embedded_watermark_entries() const;
    void _select_random_watermark();
    void _apply_watermark_image(const std::optional<QString> &path);
    void _use_local_watermark_fallback();

    // The remote list (nothing starts it).
    void _start_manifest_fetch();
    void _on_manifest_fetched(const watermark::Json &block);
    watermark::Entries _entries_from_manifest(const watermark::Json &block);
    void _save_cached_manifest(const watermark::Json &block);
    std::optional<std::pair<watermark::Json, double>> _load_cached_manifest();
    QString _manifest_cache_path() const;
    // The window's close: the list fetcher reports nothing more.
    void terminate_manifest_fetcher();

    // The image cache.
    void _start_watermark_prefetch();
    QString _hashed_cache_path(const QString &sha256, const QString &url) const;
    void _on_watermark_downloaded(const QString &path);
    void _on_watermark_download_failed(const QString &error_msg);

    // The overlay's state.
    WatermarkLabel *watermarkOverlay = nullptr;
    bool watermark_enabled = true;
    std::optional<QString> watermark_click_url;
    QSize watermark_hit_size;
    bool _hovering_watermark = false;
    std::optional<QList<QImage>> _watermark_frames;
    std::optional<QList<int>> _watermark_frame_delays;
    int _watermark_frame_index = 0;
    QTimer *_watermark_frame_timer = nullptr;
    std::optional<QPixmap> _watermark_static_pixmap;
    watermark::Entries _watermark_entries;
    int _last_watermark_index = -1;
    std::optional<QString> watermark_image_path;
    std::shared_ptr<JsonObjectFetcher> _watermark_manifest_fetcher;
    std::shared_ptr<WatermarkPrefetcher> _watermark_prefetcher;

    // Seams: the random source, the verifier's keys, and the certificates
    // the network workers trust (tests only).
    std::mt19937 rng { std::random_device {}() };
    manifest_verify::ManifestVerifier verifier;
    bool verifier_available = true;
    QString ca_file;
    std::function<void(double)> prefetch_sleep;
    // The desktop's URL handler; false when it could not open the link.
    std::function<bool(const QUrl &)> open_url;

private:
    void log(const QString &line) const;
    bool hook(const std::function<bool()> &fn) const { return fn && fn(); }

    QPointer<QWidget> container_;
    Settings settings_;
    Hooks hooks_;
};
