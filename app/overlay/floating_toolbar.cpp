// The floating toolbar over the video: its build, the play and record buttons'
// looks, and the tint of every icon for the current theme, with the rounded
// mask that lets the video show through its corners.

#include "floating_toolbar.h"

#include "app_folders.h"
#include "debug.h"
#include "overlay_look.h"
#include "small_widgets.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

using platform::debug_print;

namespace overlay {

namespace {

// Push buttons are 32 x 32 with 26 x 26 icons; the toolbar is 12 px higher.
constexpr int CONTROL_SIZE = 32;

// The texts were the window's and keep its translations: marked with its
// context here, translated at use.
QString tr_window(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

// ---- Build --------------------------------------------------------------------------

FloatingToolbar::FloatingToolbar(QWidget *parent)
    : QWidget(parent)
{
    // Qt::Widget is zero and the frame hint alone makes no window, so with a parent the toolbar
    // stays a child widget, positioned in the parent's coordinates.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Widget);
    setObjectName(QStringLiteral("floatingToolbar"));
    setAttribute(Qt::WA_TranslucentBackground, false);
    // A plain QWidget subclass does not paint the background of its style sheet without this
    // attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 6, 14, 6);
    layout->setSpacing(8);

    icon_size = QSize(CONTROL_SIZE - 6, CONTROL_SIZE - 6);
    // Comes to 44 px: the margins of 6 above and below leave 44 - 12 = 32, exactly the height of a
    // button. radius() is worked out from this height too, so it has to be set before a theme is
    // applied.
    setFixedHeight(CONTROL_SIZE + 12);

    QStringList missing;
    const auto loaded = load_toolbar_icons(
        [](const QString &file) { return get_icon_path(file); }, style(), &missing);
    for (const QString &line : missing)
        debug_print(line);
    // Searches the loaded pairs for the key and returns a null icon when there is none, so a
    // missing icon leaves a button without a picture and does not stop the build.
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
    // Kept apart from base_icons, and apply_theme never replaces it, so the dot keeps its own
    // colour in every theme. Without the image file a standard icon of the style stands in.
    record_icon = QFileInfo::exists(red_dot) ? QIcon(QPixmap(red_dot))
                                             : style()->standardIcon(QStyle::SP_DialogYesButton);
    stop_icon = stop;

    // The loaded icons, with the folder icon once more for the screenshots folder.
    base_icons = loaded;
    // A position in the list as loaded: entries 0 to 9 stay where they are and later ones move up
    // by one. QList::insert takes no index beyond the size, so at least ten icons must have been
    // loaded. Changing the load order means checking this number.
    const qsizetype after_camera = 10;
    base_icons.insert(after_camera, { QStringLiteral("shots_folder"), folder });
    play_icon = play;
    pause_icon = pause;

    // Record and mute are toggles: their check shows the player's state.
    auto make_btn = [this](const QIcon &icon, void (FloatingToolbar::*clicked)(),
                        const char *tooltip, bool checkable = false) {
        // Created without a parent: adding it to the layout makes the toolbar its parent and
        // owner, so each button made here needs its addWidget call.
        auto *btn = new QPushButton;
        btn->setIcon(icon);
        // Connects signal to signal: the button's click is sent on as the toolbar's own, and the
        // checked flag that comes with it is dropped. A listener that needs the state has to know
        // it from elsewhere.
        connect(btn, &QPushButton::clicked, this, clicked);
        btn->setToolTip(tr_window(tooltip));
        btn->setCheckable(checkable);
        btn->setFixedSize(CONTROL_SIZE, CONTROL_SIZE);
        btn->setIconSize(icon_size);
        return btn;
    };

    play_btn = make_btn(
        play, &FloatingToolbar::playPauseClicked, QT_TRANSLATE_NOOP("MainWindow", "Play / Resume"));
    layout->addWidget(play_btn);
    stop_btn
        = make_btn(stop, &FloatingToolbar::stopClicked, QT_TRANSLATE_NOOP("MainWindow", "Stop"));
    layout->addWidget(stop_btn);
    fullscreen_btn = make_btn(fullscreen, &FloatingToolbar::fullscreenClicked,
        QT_TRANSLATE_NOOP("MainWindow", "Fullscreen"));
    layout->addWidget(fullscreen_btn);
    pip_btn = make_btn(pip, &FloatingToolbar::pipClicked,
        QT_TRANSLATE_NOOP("MainWindow", "Picture-in-Picture (P)"));
    layout->addWidget(pip_btn);
    multiview_btn = make_btn(multiview, &FloatingToolbar::multiviewClicked,
        QT_TRANSLATE_NOOP("MainWindow", "Multi-View (M)"));
    layout->addWidget(multiview_btn);

    // Starts without an icon; show_recording gives it the icon and the colours, so it must run
    // once before the button looks right.
    record_btn = make_btn(QIcon(), &FloatingToolbar::recordClicked,
        QT_TRANSLATE_NOOP("MainWindow", "Start/Stop Recording"), true);
    layout->addWidget(record_btn);

    folder_btn = make_btn(folder, &FloatingToolbar::recordingsFolderClicked,
        QT_TRANSLATE_NOOP("MainWindow", "Open Recordings Folder"));
    layout->addWidget(folder_btn);
    audio_btn = make_btn(audio, &FloatingToolbar::audioClicked,
        QT_TRANSLATE_NOOP("MainWindow", "Select Audio Track"));
    layout->addWidget(audio_btn);
    subtitle_btn = make_btn(subtitle, &FloatingToolbar::subtitleClicked,
        QT_TRANSLATE_NOOP("MainWindow", "Select Subtitle Track"));
    layout->addWidget(subtitle_btn);
    streaminfo_btn = make_btn(
        info, &FloatingToolbar::streamInfoClicked, QT_TRANSLATE_NOOP("MainWindow", "Stream Info"));
    layout->addWidget(streaminfo_btn);

    mute_icons = { { QStringLiteral("muted"), muted }, { QStringLiteral("normal"), volume } };
    mute_btn = make_btn(volume, &FloatingToolbar::muteClicked,
        QT_TRANSLATE_NOOP("MainWindow", "Mute / Unmute"), true);
    layout->addWidget(mute_btn);

    volume_slider = new QSlider(Qt::Horizontal);
    // Volume goes up to 200, twice the normal 100%.
    volume_slider->setRange(0, 200);
    volume_slider->setFixedWidth(140);
    volume_slider->setFixedHeight(18);
    // QSlider emits valueChanged for setValue as well as for a drag. Code that shows the player's
    // volume must therefore block the slider's signals, or the value would go out again as if the
    // user had chosen it.
    connect(volume_slider, &QSlider::valueChanged, this, &FloatingToolbar::volumeChanged);
    layout->addWidget(volume_slider);
    volume_label = new QLabel(QStringLiteral("100%"));
    volume_label->setMinimumWidth(44);
    volume_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(volume_label);

    screenshot_btn = make_btn(
        camera, &FloatingToolbar::screenshotClicked, QT_TRANSLATE_NOOP("MainWindow", "Screenshot"));
    layout->addWidget(screenshot_btn);
    shots_folder_btn = make_btn(folder, &FloatingToolbar::screenshotsFolderClicked,
        QT_TRANSLATE_NOOP("MainWindow", "Open Screenshots Folder"));
    layout->addWidget(shots_folder_btn);
    // Takes up the spare width, which pushes the two channel buttons to the right-hand end.
    layout->addStretch();
    prev_btn = make_btn(prev, &FloatingToolbar::previousClicked,
        QT_TRANSLATE_NOOP("MainWindow", "Previous Channel"));
    next_btn = make_btn(
        next, &FloatingToolbar::nextClicked, QT_TRANSLATE_NOOP("MainWindow", "Next Channel"));
    layout->addWidget(prev_btn);
    layout->addWidget(next_btn);
}

// Linear search in load order, so the first entry wins if a key occurs twice. apply_theme tints
// from these originals each time, so a second theme does not tint an icon already tinted.
QIcon FloatingToolbar::base_icon(const QString &key) const
{
    for (const auto &[name, icon] : base_icons) {
        if (name == key)
            return icon;
    }
    return QIcon();
}

// ---- What the buttons show -------------------------------------------------------------

void FloatingToolbar::show_play_state(bool playing, bool paused)
{
    // An icon is null here when apply_theme found no base icon to tint. The style's icon is then
    // stored in the member and serves until the next theme replaces it.
    if (play_icon.isNull())
        play_icon = style()->standardIcon(QStyle::SP_MediaPlay);
    if (pause_icon.isNull())
        pause_icon = style()->standardIcon(QStyle::SP_MediaPause);
    // The picture shows what a click will do, not the current state: playing and unpaused gives
    // the pause icon, while paused or stopped gives the play icon.
    if (playing && !paused) {
        play_btn->setIcon(pause_icon);
        play_btn->setToolTip(QCoreApplication::translate("MainWindow", "Pause"));
    } else {
        play_btn->setIcon(play_icon);
        play_btn->setToolTip(QCoreApplication::translate("MainWindow", "Play / Resume"));
    }
}

// Sets the check, colours and icon together, so it also corrects the check that a click has just
// flipped. setChecked emits toggled but not clicked, so showing a state never raises
// recordClicked.
void FloatingToolbar::show_recording(bool active)
{
    if (active) {
        record_btn->setChecked(true);
        record_btn->setStyleSheet(
            QStringLiteral("background:#a00; border:1px solid #ff4444; color: white;"));
        record_btn->setIcon(
            stop_icon.isNull() ? style()->standardIcon(QStyle::SP_MediaStop) : stop_icon);
        return;
    }
    // Fixed dark colours stand in for palette entries that are empty, as they are before the first
    // apply_theme.
    const QString panel = palette_.panel.isEmpty() ? QStringLiteral("#222") : palette_.panel;
    const QString border = palette_.border.isEmpty() ? QStringLiteral("#666") : palette_.border;
    const QString text = palette_.text.isEmpty() ? QStringLiteral("#f2f4f8") : palette_.text;
    record_btn->setChecked(false);
    record_btn->setStyleSheet(QStringLiteral("background:") + panel
        + QStringLiteral("; border:1px solid ") + border + QStringLiteral("; color: ") + text
        + QStringLiteral(";"));
    record_btn->setIcon(record_icon);
}

// ---- Look ---------------------------------------------------------------------------

int FloatingToolbar::radius() const
{
    return toolbar_radius(height());
}

void FloatingToolbar::update_mask()
{
    // A widget's mask is a fixed region that does not follow a resize, so this has to run again
    // whenever the size changes; otherwise the old outline would cut off the new shape.
    apply_rounded_mask(this, radius());
}

// Stores the palette first, because show_recording reads it later. The play and record buttons are
// not redrawn here: they take the new icons and colours at the next show_play_state and
// show_recording.
void FloatingToolbar::apply_theme(const ThemePalette &palette)
{
    palette_ = palette;
    const QString text = palette.text.isEmpty() ? QString::fromLatin1(DEFAULT_TEXT) : palette.text;
    const QSize size = icon_size;
    setStyleSheet(toolbar_stylesheet(palette, radius()));
    update_mask();
    volume_label->setStyleSheet(
        QStringLiteral("color: ") + text + QStringLiteral("; padding-left: 4px;"));
    for (QPushButton *btn :
        { play_btn, stop_btn, fullscreen_btn, record_btn, folder_btn, audio_btn, subtitle_btn,
            mute_btn, screenshot_btn, shots_folder_btn, streaminfo_btn, prev_btn, next_btn })
        btn->setIconSize(size);
    // A key without a base icon gives a null icon and is never passed to tint_icon.
    auto themed_icon = [&](const QString &key) {
        const QIcon base = base_icon(key);
        return base.isNull() ? QIcon() : tint_icon(base, text, size);
    };
    play_icon = themed_icon(QStringLiteral("play"));
    pause_icon = themed_icon(QStringLiteral("pause"));
    stop_icon = themed_icon(QStringLiteral("stop"));
    stop_btn->setIcon(stop_icon);
    mute_icons = { { QStringLiteral("muted"), themed_icon(QStringLiteral("muted")) },
        { QStringLiteral("normal"), themed_icon(QStringLiteral("volume")) } };
    // Takes the picture from the button's check, so a theme change while muted keeps the muted
    // icon.
    mute_btn->setIcon(mute_icons.value(
        mute_btn->isChecked() ? QStringLiteral("muted") : QStringLiteral("normal")));
    const std::pair<QPushButton *, const char *> plain[] = {
        { fullscreen_btn, "fullscreen" },
        { folder_btn, "folder" },
        { audio_btn, "audio" },
        { subtitle_btn, "subtitle" },
        { screenshot_btn, "camera" },
        { shots_folder_btn, "shots_folder" },
        { streaminfo_btn, "info" },
        { prev_btn, "prev" },
        { next_btn, "next" },
        { pip_btn, "pip" },
        { multiview_btn, "multiview" },
    };
    // These buttons have one icon each, whatever the player does, so a single pass is enough. A
    // new button of this kind needs its row in the table, and its key must exist in base_icons.
    for (const auto &[btn, key] : plain)
        btn->setIcon(themed_icon(QLatin1String(key)));
}

} // namespace overlay
