// The floating toolbar over the video: its build, the play button kept in
// step with the player, and the look of the toolbar and of the buffer bar for
// the current theme, with the rounded masks that let the video show through
// their corners.

#include "main_window.h"

#include "app_folders.h"
#include "debug.h"
#include "overlay_look.h"
#include "small_widgets.h"

#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

using platform::debug_print;

namespace {

// Push buttons are 32 x 32 with 26 x 26 icons; the toolbar is 12 px higher.
constexpr int CONTROL_SIZE = 32;

} // namespace

// ---- Build --------------------------------------------------------------------------

void MainWindow::_init_floating_toolbar()
{
    if (floatingToolbar)
        return;
    QWidget *parent = video_container ? video_container : static_cast<QWidget *>(this);
    floatingToolbar = new QWidget(parent);
    floatingToolbar->setWindowFlags(Qt::FramelessWindowHint | Qt::Widget);
    floatingToolbar->setObjectName(QStringLiteral("floatingToolbar"));
    floatingToolbar->setAttribute(Qt::WA_TranslucentBackground, false);
    floatingToolbar->setAttribute(Qt::WA_StyledBackground, true);
    auto *layout = new QHBoxLayout(floatingToolbar);
    layout->setContentsMargins(14, 6, 14, 6);
    layout->setSpacing(8);

    toolbar_icon_size = QSize(CONTROL_SIZE - 6, CONTROL_SIZE - 6);
    floatingToolbar->setFixedHeight(CONTROL_SIZE + 12);

    QStringList missing;
    const auto loaded = overlay::load_toolbar_icons(
        [](const QString &file) { return get_icon_path(file); }, style(), &missing);
    for (const QString &line : missing)
        debug_print(line);
    auto icon = [&loaded](const char *key) {
        for (const auto &[name, value] : loaded) {
            if (name == QLatin1String(key))
                return value;
        }
        return QIcon();
    };
    const QIcon play = icon("play"), pause = icon("pause"), stop = icon("stop");
    const QIcon fullscreen = icon("fullscreen"), folder = icon("folder"), audio = icon("audio");
    const QIcon subtitle = icon("subtitle"), volume = icon("volume"), muted = icon("muted");
    const QIcon camera = icon("camera"), info = icon("info"), prev = icon("prev");
    const QIcon next = icon("next"), pip = icon("pip"), multiview = icon("multiview");
    const QString red_dot = get_resource_path(QStringLiteral("red_dot.png"));
    toolbar_record_icon = QFileInfo::exists(red_dot)
        ? QIcon(QPixmap(red_dot))
        : style()->standardIcon(QStyle::SP_DialogYesButton);
    toolbar_stop_icon = stop;

    // The loaded icons, with the folder icon once more for the screenshots folder.
    _toolbar_base_icons = loaded;
    const qsizetype after_camera = 10;
    _toolbar_base_icons.insert(after_camera, { QStringLiteral("shots_folder"), folder });
    toolbar_play_icon = play;
    toolbar_pause_icon = pause;

    // A button of the row; `cb` null: the feature behind it is not built yet,
    // so the button stays hidden until that feature connects it.
    auto make_btn = [this](const QIcon &icon, void (MainWindow::*cb)(), const QString &tooltip) {
        auto *btn = new QPushButton;
        btn->setIcon(icon);
        if (cb)
            connect(btn, &QPushButton::clicked, this, [this, cb] { (this->*cb)(); });
        btn->setToolTip(tooltip);
        btn->setCheckable(false);
        btn->setFixedSize(CONTROL_SIZE, CONTROL_SIZE);
        btn->setIconSize(toolbar_icon_size);
        if (!cb)
            btn->setVisible(false);
        return btn;
    };

    toolbar_play_btn = make_btn(play, &MainWindow::_toolbar_toggle_play_pause, tr("Play / Resume"));
    layout->addWidget(toolbar_play_btn);
    toolbar_stop_btn = make_btn(stop, &MainWindow::_toolbar_stop, tr("Stop"));
    layout->addWidget(toolbar_stop_btn);
    toolbar_fullscreen_btn = make_btn(fullscreen, &MainWindow::toggle_fullscreen, tr("Fullscreen"));
    layout->addWidget(toolbar_fullscreen_btn);
    toolbar_pip_btn = make_btn(pip, &MainWindow::toggle_pip, tr("Picture-in-Picture (P)"));
    layout->addWidget(toolbar_pip_btn);
    toolbar_multiview_btn = make_btn(multiview, &MainWindow::toggle_multiview, tr("Multi-View (M)"));
    layout->addWidget(toolbar_multiview_btn);

    toolbar_record_btn = new QPushButton;
    toolbar_record_btn->setCheckable(true);
    toolbar_record_btn->setToolTip(tr("Start/Stop Recording"));
    connect(toolbar_record_btn, &QPushButton::clicked, this, [this] { _toolbar_toggle_record(); });
    toolbar_record_btn->setFixedSize(CONTROL_SIZE, CONTROL_SIZE);
    toolbar_record_btn->setIconSize(toolbar_icon_size);
    layout->addWidget(toolbar_record_btn);

    toolbar_folder_btn
        = make_btn(folder, &MainWindow::open_recordings_folder, tr("Open Recordings Folder"));
    layout->addWidget(toolbar_folder_btn);
    toolbar_audio_btn
        = make_btn(audio, &MainWindow::_toolbar_cycle_audio, tr("Select Audio Track"));
    layout->addWidget(toolbar_audio_btn);
    toolbar_subtitle_btn
        = make_btn(subtitle, &MainWindow::_toolbar_cycle_subtitle, tr("Select Subtitle Track"));
    layout->addWidget(toolbar_subtitle_btn);
    toolbar_streaminfo_btn
        = make_btn(info, &MainWindow::_show_stream_info_dialog, tr("Stream Info"));
    layout->addWidget(toolbar_streaminfo_btn);

    toolbar_mute_icons
        = { { QStringLiteral("muted"), muted }, { QStringLiteral("normal"), volume } };
    toolbar_mute_btn = new QPushButton;
    toolbar_mute_btn->setCheckable(true);
    toolbar_mute_btn->setIcon(volume);
    toolbar_mute_btn->setToolTip(tr("Mute / Unmute"));
    connect(toolbar_mute_btn, &QPushButton::clicked, this, [this] { _toolbar_toggle_mute(); });
    toolbar_mute_btn->setFixedSize(CONTROL_SIZE, CONTROL_SIZE);
    layout->addWidget(toolbar_mute_btn);

    toolbar_volume_slider = new QSlider(Qt::Horizontal);
    toolbar_volume_slider->setRange(0, 200);
    toolbar_volume_slider->setFixedWidth(140);
    toolbar_volume_slider->setFixedHeight(18);
    connect(
        toolbar_volume_slider, &QSlider::valueChanged, this, &MainWindow::_toolbar_volume_changed);
    layout->addWidget(toolbar_volume_slider);
    toolbar_volume_label = new QLabel(QStringLiteral("100%"));
    toolbar_volume_label->setMinimumWidth(44);
    toolbar_volume_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(toolbar_volume_label);

    toolbar_screenshot_btn = make_btn(camera, &MainWindow::_toolbar_screenshot, tr("Screenshot"));
    layout->addWidget(toolbar_screenshot_btn);
    toolbar_shots_folder_btn
        = make_btn(folder, &MainWindow::open_screenshots_folder, tr("Open Screenshots Folder"));
    layout->addWidget(toolbar_shots_folder_btn);
    layout->addStretch();
    toolbar_prev_btn = make_btn(prev, &MainWindow::play_previous_channel, tr("Previous Channel"));
    toolbar_next_btn = make_btn(next, &MainWindow::play_next_channel, tr("Next Channel"));
    layout->addWidget(toolbar_prev_btn);
    layout->addWidget(toolbar_next_btn);

    _apply_toolbar_theme();
    _update_record_button_icon();
    _sync_toolbar_state_from_player();
    floatingToolbar->adjustSize();
    _update_toolbar_mask();
    floatingToolbar->raise();
    if (buffer_bar)
        buffer_bar->raise();
    _layout_overlays();
    _update_floating_toolbar_visibility();
}

QIcon MainWindow::_toolbar_base_icon(const QString &key) const
{
    for (const auto &[name, icon] : _toolbar_base_icons) {
        if (name == key)
            return icon;
    }
    return QIcon();
}

void MainWindow::_update_play_button_icon(std::optional<bool> paused, std::optional<bool> playing)
{
    if (!toolbar_play_btn)
        return;
    if (toolbar_play_icon.isNull())
        toolbar_play_icon = style()->standardIcon(QStyle::SP_MediaPlay);
    if (toolbar_pause_icon.isNull())
        toolbar_pause_icon = style()->standardIcon(QStyle::SP_MediaPause);
    const bool is_playing
        = playing ? *playing : (videoWidget && videoWidget->playback_started.load());
    const bool is_paused = paused.value_or(false);
    if (is_playing && !is_paused) {
        toolbar_play_btn->setIcon(toolbar_pause_icon);
        toolbar_play_btn->setToolTip(tr("Pause"));
    } else {
        toolbar_play_btn->setIcon(toolbar_play_icon);
        toolbar_play_btn->setToolTip(tr("Play / Resume"));
    }
}

void MainWindow::_position_floating_toolbar()
{
    _layout_overlays();
}

// ---- Toolbar look -------------------------------------------------------------------

std::array<int, 3> MainWindow::_hex_to_rgb(const QVariant &color)
{
    return overlay::hex_to_rgb(color);
}

QIcon MainWindow::_tint_icon(const QIcon &icon, const QString &color, const QSize &size)
{
    return tint_icon(icon, color, size);
}

int MainWindow::_toolbar_radius() const
{
    return overlay::toolbar_radius(
        floatingToolbar ? std::optional<int>(floatingToolbar->height()) : std::nullopt);
}

void MainWindow::_update_toolbar_mask()
{
    overlay::apply_rounded_mask(floatingToolbar, _toolbar_radius());
}

void MainWindow::_apply_toolbar_theme()
{
    if (!floatingToolbar)
        return;
    const QString text
        = _palette.text.isEmpty() ? QString::fromLatin1(overlay::DEFAULT_TEXT) : _palette.text;
    const QSize size = toolbar_icon_size;
    floatingToolbar->setStyleSheet(overlay::toolbar_stylesheet(_palette, _toolbar_radius()));
    _update_toolbar_mask();
    if (toolbar_volume_label)
        toolbar_volume_label->setStyleSheet(
            QStringLiteral("color: ") + text + QStringLiteral("; padding-left: 4px;"));
    for (QPushButton *btn : { toolbar_play_btn, toolbar_stop_btn, toolbar_fullscreen_btn,
             toolbar_record_btn, toolbar_folder_btn, toolbar_audio_btn, toolbar_subtitle_btn,
             toolbar_mute_btn, toolbar_screenshot_btn, toolbar_shots_folder_btn,
             toolbar_streaminfo_btn, toolbar_prev_btn, toolbar_next_btn }) {
        if (btn)
            btn->setIconSize(size);
    }
    auto themed_icon = [&](const QString &key) {
        const QIcon base = _toolbar_base_icon(key);
        return base.isNull() ? QIcon() : _tint_icon(base, text, size);
    };
    if (toolbar_play_btn) {
        toolbar_play_icon = themed_icon(QStringLiteral("play"));
        toolbar_pause_icon = themed_icon(QStringLiteral("pause"));
        _update_play_button_icon();
    }
    if (toolbar_stop_btn) {
        toolbar_stop_icon = themed_icon(QStringLiteral("stop"));
        toolbar_stop_btn->setIcon(toolbar_stop_icon);
    }
    const std::pair<QPushButton *, const char *> plain[] = {
        { toolbar_fullscreen_btn, "fullscreen" },
        { toolbar_folder_btn, "folder" },
        { toolbar_audio_btn, "audio" },
        { toolbar_subtitle_btn, "subtitle" },
    };
    for (const auto &[btn, key] : plain) {
        if (btn)
            btn->setIcon(themed_icon(QLatin1String(key)));
    }
    if (toolbar_mute_btn) {
        toolbar_mute_icons = { { QStringLiteral("muted"), themed_icon(QStringLiteral("muted")) },
            { QStringLiteral("normal"), themed_icon(QStringLiteral("volume")) } };
        toolbar_mute_btn->setIcon(toolbar_mute_icons.value(
            toolbar_mute_btn->isChecked() ? QStringLiteral("muted") : QStringLiteral("normal")));
    }
    const std::pair<QPushButton *, const char *> rest[] = {
        { toolbar_screenshot_btn, "camera" },
        { toolbar_shots_folder_btn, "shots_folder" },
        { toolbar_streaminfo_btn, "info" },
        { toolbar_prev_btn, "prev" },
        { toolbar_next_btn, "next" },
        { toolbar_pip_btn, "pip" },
        { toolbar_multiview_btn, "multiview" },
    };
    for (const auto &[btn, key] : rest) {
        if (btn)
            btn->setIcon(themed_icon(QLatin1String(key)));
    }
    _update_record_button_icon();
}

// ---- Buffer bar look ------------------------------------------------------------------

bool MainWindow::_cache_fill_enabled() const
{
    return !direct_local_playback;
}

void MainWindow::_apply_buffer_bar_theme()
{
    if (!buffer_bar)
        return;
    const int radius = overlay::bar_radius(buffer_bar->height());
    const int fill = overlay::fill_radius(radius);
    const overlay::BufferLook look = overlay::buffer_look(current_theme, _palette);
    buffer_bar->setStyleSheet(overlay::bar_stylesheet(look, radius));
    if (buffer_progress_fill)
        buffer_progress_fill->setStyleSheet(overlay::fill_stylesheet(look.progress_fill, fill));
    if (buffer_fill)
        buffer_fill->setStyleSheet(overlay::fill_stylesheet(look.cache_fill, fill));
    _update_buffer_bar_mask();
}

void MainWindow::_update_buffer_bar_mask()
{
    if (buffer_bar)
        overlay::apply_rounded_mask(buffer_bar, std::max(3, std::min(buffer_bar->height() / 6, 4)));
}

int MainWindow::_buffer_label_radius(QLabel *label)
{
    if (!label)
        return 4;
    const QSize hint = label->sizeHint();
    return overlay::label_radius(
        label->height(), hint.isValid() ? std::optional<int>(hint.height()) : std::nullopt);
}

void MainWindow::_apply_buffer_label_theme()
{
    QLabel *const labels[] = { buffer_time_left, buffer_cache_label, buffer_time_right };
    if (!labels[0] && !labels[1] && !labels[2])
        return;
    const overlay::BufferLook look = overlay::buffer_look(current_theme, _palette);
    for (QLabel *label : labels) {
        if (!label)
            continue;
        label->setStyleSheet(overlay::label_stylesheet(look, _buffer_label_radius(label)));
        if (auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(label->graphicsEffect())) {
            shadow->setColor(look.label_shadow);
            shadow->setBlurRadius(10);
            shadow->setOffset(0, 2);
        }
        // The new padding and font change the size the text needs.
        if (!label->text().isEmpty())
            label->adjustSize();
    }
    _update_buffer_label_masks();
}

void MainWindow::_update_buffer_label_masks()
{
    for (QLabel *label : { buffer_time_left, buffer_cache_label, buffer_time_right }) {
        if (label)
            overlay::apply_rounded_mask(label, _buffer_label_radius(label));
    }
}
