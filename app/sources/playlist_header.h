#pragma once

// The bar above the channel list: the open source's name, the age of its
// cached copy (or "Refreshing...", or a short message for a few seconds)
// beside it or, when both do not fit, on a second line, and a round button
// that reloads the playlist or stops its background refresh.
//
// The header draws itself from the window's state, which it reads through
// the hooks; the window connects the two click signals.

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class ElidingButton;
class ElidingLabel;
class QHBoxLayout;
class QPushButton;
class QTimer;
class QVBoxLayout;

class PlaylistHeader : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MESSAGE_MS = 8000;
    static constexpr int AGE_TICK_MS = 60000;
    static constexpr int BUTTON_SIZE = 28;
    static constexpr int ICON_SIZE = 16;

    struct State
    {
        std::function<bool()> xtream_mode;
        // The open account's name; none when no account record is open.
        std::function<std::optional<QString>()> xtream_account_name;
        std::function<QString()> playlist_name;
        std::function<QString()> playlist_source;
        std::function<bool()> refresh_running;
        std::function<std::optional<double>(const QString &source)> cache_age;
        // Path of an icon file of the program ("fa_reload.svg").
        std::function<QString(const QString &file)> icon_path;
    };

    explicit PlaylistHeader(State state, QWidget *parent = nullptr);

    ElidingButton *playlistNameLabel = nullptr;
    ElidingLabel *playlistAgeLabel = nullptr;
    QPushButton *reloadPlaylistButton = nullptr;
    QTimer *_playlist_header_msg_timer = nullptr;
    QTimer *_playlist_age_timer = nullptr;
    QString _playlist_full_name;
    std::optional<QString> _reload_icon_state;
    std::optional<QString> _reload_icon_colour;

    void _refresh_playlist_header();
    void _tick_playlist_age();
    void _set_playlist_header_busy(bool busy);
    void _show_playlist_header_message(
        const QString &text, int msecs = MESSAGE_MS, const QString &detail = QString());
    void _set_reload_icon(const QString &which);
    void _apply_reload_button_theme(const QString &color);
    void _apply_playlist_name_elision();
    bool message_showing() const;

    // Where the age or message goes and how wide it may be. The name is shown
    // whole whenever it fits: the text goes beside it when both fit in the
    // `row_room` pixels they share, otherwise on a line of its own below,
    // `line_room` wide, shortened there only if it is longer than that (its
    // whole text a pointer away).
    struct AgePlace
    {
        bool below = false;
        int width = 0;
        bool operator==(const AgePlace &) const = default;
    };
    static AgePlace age_place(int row_room, int line_room, int name_needed, int age_needed);

signals:
    void nameClicked();
    void reloadClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Places and caps the age label (age_place).
    void share_width();

    State state_;
    QVBoxLayout *lines_ = nullptr;
    QHBoxLayout *row_ = nullptr;
    bool age_below_ = false;
};
