/*
 * Keeps a one-line header with the playlist or account name, its age or a passing message, and a
 * button that reloads or stops. What it shows is pulled from the callbacks in state_:
 * _refresh_playlist_header asks them anew and rewrites the widgets, so callers change their own
 * state first and then ask for a refresh. Message and age share one label, and the running message
 * timer marks the label as taken until it fires. Changed texts and resizes end in share_width,
 * which decides whether the age fits beside the name or goes on a second line.
 */
#include "playlist_header.h"

#include "debug.h"
#include "playlist_policy.h"
#include "playlist_status.h"
#include "small_widgets.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include <exception>

PlaylistHeader::PlaylistHeader(State state, QWidget *parent)
    : QWidget(parent)
    , state_(std::move(state))
{
    setObjectName(QStringLiteral("playlistHeader"));
    lines_ = new QVBoxLayout(this);
    lines_->setContentsMargins(0, 0, 6, 6);
    lines_->setSpacing(2);
    row_ = new QHBoxLayout;
    row_->setSpacing(6);
    lines_->addLayout(row_);

    playlistNameLabel = new ElidingButton;
    playlistNameLabel->setObjectName(QStringLiteral("playlistNameLabel"));
    playlistNameLabel->setFlat(true);
    playlistNameLabel->setCursor(Qt::PointingHandCursor);
    connect(playlistNameLabel, &QPushButton::clicked, this, &PlaylistHeader::nameClicked);

    playlistAgeLabel = new ElidingLabel;
    playlistAgeLabel->setObjectName(QStringLiteral("playlistAgeLabel"));
    // The name takes the row; share_width gives the age the room the name
    // leaves or a line of its own.
    playlistNameLabel->setSizePolicy(
        QSizePolicy::Ignored, playlistNameLabel->sizePolicy().verticalPolicy());

    reloadPlaylistButton = new QPushButton;
    reloadPlaylistButton->setObjectName(QStringLiteral("reloadPlaylistButton"));
    reloadPlaylistButton->setFlat(true);
    reloadPlaylistButton->setFixedSize(BUTTON_SIZE, BUTTON_SIZE);
    reloadPlaylistButton->setCursor(Qt::PointingHandCursor);
    reloadPlaylistButton->setToolTip(QCoreApplication::translate("MainWindow", "Reload Playlist"));
    connect(reloadPlaylistButton, &QPushButton::clicked, this, &PlaylistHeader::reloadClicked);

    row_->addWidget(playlistNameLabel, 1);
    row_->addWidget(playlistAgeLabel);
    row_->addWidget(reloadPlaylistButton);
    // Hidden until a refresh finds an account or a playlist name to show.
    setVisible(false);

    // The timeout leads straight into a refresh. A single-shot timer is already inactive by then,
    // so message_showing() is false and the age text replaces the message.
    _playlist_header_msg_timer = new QTimer(this);
    _playlist_header_msg_timer->setSingleShot(true);
    connect(_playlist_header_msg_timer, &QTimer::timeout, this,
        &PlaylistHeader::_refresh_playlist_header);
    _playlist_age_timer = new QTimer(this);
    _playlist_age_timer->setInterval(AGE_TICK_MS);
    connect(_playlist_age_timer, &QTimer::timeout, this, &PlaylistHeader::_tick_playlist_age);
    _playlist_age_timer->start();
}

bool PlaylistHeader::message_showing() const
{
    return _playlist_header_msg_timer->isActive();
}

// Rebuilds the header from the callbacks, the account taking precedence over the playlist. A
// callback that is not set counts as an empty answer. Exceptions end here, and the row is shared
// on the early returns too.
void PlaylistHeader::_refresh_playlist_header()
{
    // Whatever the texts became, the row is shared again.
    const auto share = qScopeGuard([this] { share_width(); });
    try {
        const QString manager_hint
            = QCoreApplication::translate("MainWindow", "Open the playlist manager");
        std::optional<QString> account;
        if (state_.xtream_mode && state_.xtream_mode() && state_.xtream_account_name)
            account = state_.xtream_account_name();
        if (account) {
            _playlist_full_name = *account;
            playlistNameLabel->setFullText(*account);
            playlistNameLabel->setToolTip(*account + "\n" + manager_hint);
            // Account mode has no age, so the text is cleared even while a message is showing.
            playlistAgeLabel->setText(QString());
            reloadPlaylistButton->setVisible(false);
            setVisible(true);
            return;
        }
        const QString name = state_.playlist_name ? state_.playlist_name() : QString();
        if (name.isEmpty()) {
            setVisible(false);
            return;
        }
        _playlist_full_name = name;
        playlistNameLabel->setFullText(name);
        playlistNameLabel->setToolTip(name + "\n" + manager_hint);
        const QString source = state_.playlist_source ? state_.playlist_source() : QString();
        const bool refreshing = state_.refresh_running && state_.refresh_running();
        // Cleared before the row is shared, because share_width fills in only an empty tooltip; an
        // older text would otherwise stay as the detail of the new one.
        if (!message_showing())
            playlistAgeLabel->setToolTip(QString());
        const bool message = message_showing();
        if (refreshing) {
            if (!message)
                playlistAgeLabel->setText(
                    QCoreApplication::translate("MainWindow", "Refreshing..."));
            // The button stays enabled during a refresh because it is then the way to stop it.
            // Both uses emit the same reloadClicked, so the receiver has to tell them apart.
            reloadPlaylistButton->setEnabled(true);
            reloadPlaylistButton->setVisible(true);
            reloadPlaylistButton->setToolTip(
                QCoreApplication::translate("MainWindow", "Stop refreshing"));
            _set_reload_icon(QStringLiteral("stop"));
            setVisible(true);
            return;
        }
        reloadPlaylistButton->setEnabled(true);
        reloadPlaylistButton->setToolTip(
            QCoreApplication::translate("MainWindow", "Reload Playlist"));
        _set_reload_icon(QStringLiteral("reload"));
        const std::optional<double> age
            = state_.cache_age ? state_.cache_age(source) : std::nullopt;
        if (!age) {
            if (!message)
                playlistAgeLabel->setText(QString());
            // With no cached age, reloading is offered only for a source that is neither empty nor
            // a local file.
            reloadPlaylistButton->setVisible(!source.isEmpty() && !sources::_is_local_file(source));
        } else {
            if (!message)
                playlistAgeLabel->setText(sources::_human_age(*age));
            reloadPlaylistButton->setVisible(true);
        }
        setVisible(true);
    } catch (const std::exception &e) {
        platform::debug_print("[PLAYLIST] Header refresh failed: ", e);
    }
}

// Chooses the age's line and width. With row_room 200, a name of 150 and an age of 50 just fit and
// share the row; an age of 60 makes 210 and goes below, where it gets 60 or line_room if that is
// less.
PlaylistHeader::AgePlace PlaylistHeader::age_place(
    int row_room, int line_room, int name_needed, int age_needed)
{
    // An empty age stays in the row at width 0, however long the name is.
    if (age_needed <= 0 || name_needed + age_needed <= row_room)
        return { false, std::max(0, age_needed) };
    return { true, std::clamp(age_needed, 0, std::max(0, line_room)) };
}

// Measures the full texts, not the shortened ones on screen, so the result does not depend on the
// previous layout.
void PlaylistHeader::share_width()
{
    const QMargins m = lines_->contentsMargins();
    const int line_room = width() - m.left() - m.right();
    // At a width of 300 the margins leave 294, and the gap between name and age leaves 288. A
    // shown button takes its own width and another gap of 6.
    int row_room = line_room - row_->spacing();
    if (reloadPlaylistButton->isVisibleTo(this))
        row_room -= reloadPlaylistButton->width() + row_->spacing();
    // Rounded up: a name given its rounded width to the pixel is still shortened.
    const int name_needed
        = int(std::ceil(
              QFontMetricsF(playlistNameLabel->font()).horizontalAdvance(_playlist_full_name)))
        + ElidingButton::CHROME;
    const QMargins indent = playlistAgeLabel->contentsMargins();
    // QLabel's own size hint is called by name, past any override in the eliding label. The indent
    // is taken off so that an age already below measures the same as one in the row.
    const int age_needed = playlistAgeLabel->text().isEmpty()
        ? 0
        : playlistAgeLabel->QLabel::sizeHint().width() - indent.left() - indent.right();
    const int inset = ElidingButton::CHROME / 2;
    const AgePlace place = age_place(row_room, line_room - inset, name_needed, age_needed);
    // The label changes layouts only when the decision flips. Index 1 puts it back between the
    // name and the button.
    if (place.below != age_below_) {
        age_below_ = place.below;
        if (age_below_) {
            row_->removeWidget(playlistAgeLabel);
            lines_->addWidget(playlistAgeLabel);
        } else {
            lines_->removeWidget(playlistAgeLabel);
            row_->insertWidget(1, playlistAgeLabel);
        }
        // Below, the text starts where the name's does inside its frame.
        playlistAgeLabel->setContentsMargins(age_below_ ? inset : 0, 0, 0, 0);
    }
    // The maximum width includes the label's left margin, so the inset is added back below;
    // without it the text would lose that much room.
    const int cap = place.width + (place.width > 0 && age_below_ ? inset : 0);
    if (playlistAgeLabel->maximumWidth() != cap)
        playlistAgeLabel->setMaximumWidth(cap);
    // A shortened text without a detail of its own keeps its whole text a pointer away.
    if (place.width < age_needed && playlistAgeLabel->toolTip().isEmpty())
        playlistAgeLabel->setToolTip(playlistAgeLabel->text());
}

void PlaylistHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    share_width();
}

// Lets the shown age grow as time passes. Nothing is done in account mode, without a source or
// while a message is up.
void PlaylistHeader::_tick_playlist_age()
{
    try {
        if ((state_.xtream_mode && state_.xtream_mode()) || !state_.playlist_source
            || state_.playlist_source().isEmpty() || message_showing())
            return;
        _refresh_playlist_header();
    } catch (const std::exception &e) {
        platform::debug_print("[PLAYLIST] Age tick failed: ", e);
    }
}

// `busy` only decides whether a message is cut short; whether the stop button shows comes from
// refresh_running, which must already give the new state.
void PlaylistHeader::_set_playlist_header_busy(bool busy)
{
    try {
        // Stopped before the refresh, which would otherwise leave the message in place of
        // "Refreshing...".
        if (busy)
            _playlist_header_msg_timer->stop();
        _refresh_playlist_header();
    } catch (const std::exception &e) {
        platform::debug_print("[PLAYLIST] Header busy state failed: ", e);
    }
}

// Shows `text` in the age's place for `msecs`; a further call replaces it and restarts the time.
// With an empty `detail`, a text that has to be shortened becomes its own tooltip.
void PlaylistHeader::_show_playlist_header_message(
    const QString &text, int msecs, const QString &detail)
{
    try {
        playlistAgeLabel->setText(text);
        playlistAgeLabel->setToolTip(detail);
        _playlist_header_msg_timer->start(msecs);
        share_width();
    } catch (const std::exception &e) {
        platform::debug_print("[PLAYLIST] Header message failed: ", e);
    }
}

void PlaylistHeader::_set_reload_icon(const QString &which)
{
    if (_reload_icon_state == which)
        return;
    // Stored first, since _apply_reload_button_theme picks the icon file from it.
    _reload_icon_state = which;
    _apply_reload_button_theme(_reload_icon_colour.value_or(QStringLiteral("#1f1f1f")));
    reloadPlaylistButton->setProperty("busy", which == QLatin1String("stop") ? "true" : "false");
    // A style sheet rule that tests a property is not evaluated again when the property changes;
    // unpolishing and polishing makes the style look at "busy" afresh.
    reloadPlaylistButton->style()->unpolish(reloadPlaylistButton);
    reloadPlaylistButton->style()->polish(reloadPlaylistButton);
}

// Remembers the colour so that a later switch between reload and stop tints the new icon alike. If
// the icon file is missing or cannot be loaded, the style's standard icon is used untinted.
void PlaylistHeader::_apply_reload_button_theme(const QString &color)
{
    try {
        _reload_icon_colour = color;
        const bool stop = _reload_icon_state == QLatin1String("stop");
        const QString file = stop ? QStringLiteral("fa_stop.svg") : QStringLiteral("fa_reload.svg");
        const QString path = state_.icon_path ? state_.icon_path(file) : QString();
        QIcon icon;
        if (!path.isEmpty() && QFileInfo::exists(path))
            icon = QIcon(path);
        const QSize size(ICON_SIZE, ICON_SIZE);
        if (icon.isNull())
            reloadPlaylistButton->setIcon(
                style()->standardIcon(stop ? QStyle::SP_MediaStop : QStyle::SP_BrowserReload));
        else
            reloadPlaylistButton->setIcon(tint_icon(icon, color, size));
        reloadPlaylistButton->setIconSize(size);
    } catch (const std::exception &e) {
        platform::debug_print("[PLAYLIST] Could not theme reload button: ", e);
    }
}

// Starts from the kept full name, so a name already shortened on screen regains its characters
// when there is room.
void PlaylistHeader::_apply_playlist_name_elision()
{
    playlistNameLabel->setFullText(_playlist_full_name);
}
