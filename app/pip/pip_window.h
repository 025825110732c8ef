#pragma once

// PiPWindow: the small frameless always-on-top window that hosts the running
// player widget while picture-in-picture is on. It plays nothing itself: it
// hosts whatever widget it is given, moves when the picture is dragged,
// resizes from its edges in the video's ratio, shows a close button while the
// pointer is over it, and reports the wish to give the video back through
// `closed` and `restore_requested`. Closing it only hides it; its creator
// keeps it between uses.

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QTimer;
class QVBoxLayout;

class PiPWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MIN_WIDTH = 320;
    static constexpr int MIN_HEIGHT = 180;
    static constexpr int DEFAULT_WIDTH = 480;
    static constexpr int DEFAULT_HEIGHT = 270;

    explicit PiPWindow(QWidget *main_window);

    void set_video_widget(QWidget *widget);
    QWidget *take_video_widget();
    void set_title(const QString &title);
    // Fits the height to the hosted video's ratio; the width stays (at least 320).
    void apply_video_aspect();

    // Reads the hosted widget's "video-params" as last reported; the default
    // takes a player widget's kept snapshot (no libmpv call). Tests may set it.
    std::function<QVariant(QWidget *)> video_params_reader;

    QWidget *main_window = nullptr;
    QWidget *video_container = nullptr;
    QVBoxLayout *video_layout = nullptr;
    QPushButton *close_btn = nullptr;
    QTimer *_hover_timer = nullptr;
    // An edge drag applies at most one new geometry per frame interval, and
    // the next only a frame interval after the last was drawn; the steps in
    // between only replace the one waiting.
    QTimer *_resize_timer = nullptr;
    std::optional<QRect> _pending_geometry;
    bool _awaiting_present = false;
    QElapsedTimer _since_resize;

    // Drag and resize state, public for tests.
    std::optional<QPoint> _drag_pos;
    bool _resizing = false;
    QString _resize_edge; // empty: none
    QPoint _resize_start_pos;
    QRect _resize_start_geo;

    QString _get_resize_edge(const QPoint &pos) const;
    double _video_aspect() const;
    std::pair<int, int> _constrain_to_aspect(int width, int height, const QString &edge) const;
    void _do_resize(const QPoint &global_pos);
    void _apply_pending_geometry();
    // The window has drawn itself (update or expose pass).
    void _on_window_drawn();
    // Ends a press: the last step of a resize is applied, the drag state cleared.
    void _end_drag();
    void _apply_edge_cursor(QWidget *widget, const QPoint &pos);
    void _position_close_button();
    bool _pointer_inside() const;
    void _update_close_button_visibility();
    void _on_close();
    void _on_restore();

signals:
    void closed();
    void restore_requested();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Keys pressed while the small window has focus are the main window's
    // shortcuts too (P brings the picture back).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void _setup_window();
    void _setup_ui();
    QWidget *hosted_widget() const;
    // A left press at `global_pos` over the window: starts a resize when it
    // is on an edge (true), else arms a move.
    bool begin_press(const QPoint &global_pos, const QPoint &window_pos);
    // Where the window system ignores move() (Wayland), it moves and resizes
    // the window itself.
    bool system_moves() const;
};
