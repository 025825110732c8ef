#pragma once

// Fitting dialogs and secondary windows to the work area of the screen they open on.
//
//   fit_window(window, anchor)          size, place and keep re-fitting a window
//   fit_dialog(dialog, footer, anchor)  the same, after moving the dialog's layout into a
//                                       scroll area above its button row
//   scroll_page(page)                   wrap one tab page so it can shrink and scroll
//   max_client_size(window, anchor)     the largest client size the window may have
//
// All of it runs on the interface thread.

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QSize>

#include <functional>
#include <optional>
#include <utility>

class QLayout;
class QScreen;
class QTimer;

namespace screen_fit {

inline constexpr int SCREEN_MARGIN = 8;
inline const QMargins FALLBACK_FRAME { 8, 32, 8, 8 };
inline constexpr int LATE_CHECK_MS = 250;
inline constexpr const char SCROLL_NAME[] = "screenFitScroll";
inline constexpr const char VIEWPORT_NAME[] = "screenFitViewport";
inline constexpr const char CONTENT_NAME[] = "screenFitContent";
inline constexpr const char _FITTER_NAME[] = "screenFitter";
inline constexpr const char _TRANSPARENT_CSS[]
    = "QScrollArea#screenFitScroll { background: transparent; border: none; } "
      "QWidget#screenFitViewport { background: transparent; border: none; } "
      "QWidget#screenFitContent { background: transparent; border: none; }";
inline constexpr Qt::WindowStates _STATE_SKIP
    = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

// (horizontal, vertical): whether content may be narrower / lower than its minimum.
using Squeeze = std::pair<bool, bool>;

// ---- Public operations -----------------------------------------------------------------

QWidget *fit_window(QWidget *window, QWidget *anchor = nullptr);
// footer: the widgets and layouts that stay below the scrolled content; null entries are
// dropped.
QWidget *fit_dialog(
    QWidget *dialog, const QList<QObject *> &footer = {}, QWidget *anchor = nullptr);
QWidget *fit_dialog(QWidget *dialog, QWidget *footer, QWidget *anchor = nullptr);
QWidget *fit_dialog(QWidget *dialog, QLayout *footer, QWidget *anchor = nullptr);
class FitScrollArea;
FitScrollArea *scroll_page(QWidget *page);
QSize max_client_size(QWidget *window, QWidget *anchor = nullptr);

// A scroll area that reports its content's size, so a dialog opens at its natural size,
// and may be squeezed below it when the screen is too small.
class FitScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit FitScrollArea(QWidget *content, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    Squeeze squeezed() const { return _squeeze; }
    QSize _extra() const;

    // Set only by the window fitter, the same on every area of one window.
    Squeeze _squeeze { false, false };
};

// ---- Screen geometry ---------------------------------------------------------------------

// Tells a screen's available geometry; tests install one to control the work area.
// Returning nothing falls back to the screen's own answer.
using GeometryProvider = std::function<std::optional<QRect>(const QScreen *)>;
void set_available_geometry_provider(GeometryProvider provider);
QRect _available_geometry(const QScreen *screen);

// ---- Unit helpers, shared with the fitter -------------------------------------------------

int _vertical_gap(QLayout *layout, QWidget *widget);
void _freeze_spacing(QLayout *layout);
std::optional<Qt::Alignment> _take_out(QLayout *layout, QObject *obj);
void _wrap_layout(QWidget *dialog, QLayout *layout, const QList<QObject *> &footer);
QScreen *_target_screen(QWidget *window, QWidget *anchor);
QRect _usable_rect(const QScreen *screen);
QMargins _frame_margins(QWidget *window, QWidget *anchor);
QPoint _clamp_pos(const QPoint &pos, const QRect &area, const QSize &size);
void _invalidate(QWidget *window, const QList<FitScrollArea *> &areas);

// ---- The window fitter ----------------------------------------------------------------

// Attached to one window for its lifetime (its child): fits it now, after every showing
// and whenever its screen or that screen's work area changes.
class _Fitter : public QObject
{
    Q_OBJECT
public:
    _Fitter(QWidget *window, QWidget *anchor);

    void fit(bool grow_back = false);
    bool eventFilter(QObject *obj, QEvent *event) override;

    QPointer<QWidget> window;
    QPointer<QWidget> anchor;
    QSize requested_min;
    std::optional<QSize> last_size;
    QPointer<QScreen> screen;
    bool watching = false;
    QTimer *now_timer = nullptr;
    QTimer *late_timer = nullptr;

public slots:
    void _after_show();
    void _screen_changed(QScreen *screen);
    void _screen_resized(const QRect &rect);
    void _refit_for_screen();

private:
    QTimer *_timer(int msec);
    std::pair<QSize, QSize> _measure(const QList<FitScrollArea *> &areas, Squeeze squeeze);
    int _height_for(int width, const QSize &minimum, const QSize &hint, bool preferred) const;
    void _cap_minimum(QWidget *win, int max_w, int max_h);
    void _place_before_show(QWidget *win, const QScreen *screen, const QMargins &frame,
        const std::optional<QSize> &target);
    void _follow_screen(QWidget *win);
    void _watch_screen(QScreen *screen);
};

} // namespace screen_fit

using screen_fit::fit_dialog;
using screen_fit::fit_window;
using screen_fit::FitScrollArea;
using screen_fit::max_client_size;
using screen_fit::scroll_page;
