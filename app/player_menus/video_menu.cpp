#include "text_rules.h"
#include "video_menu.h"

#include "debug.h"
#include "mpv_widget.h"
#include "player_menu_rules.h"
#include "prompts.h"
#include "screen_fit.h"
#include "stream_info_dialog.h"
#include "tracks_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>

using platform::debug_print;

namespace playermenus {

namespace {

const QString SCROLLABLE_MENU = QStringLiteral("QMenu { menu-scrollable: 1; }");

QString flag_text(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString point_text(const QPoint &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// The texts were the window's and keep its translations.
QString tr_window(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

VideoMenu::VideoMenu(QWidget *window, Hooks hooks)
    : QObject(window)
    , window_(window)
    , hooks_(std::move(hooks))
{ }

// ---- Recent Streams -------------------------------------------------------------------

QMenu *VideoMenu::build_recent_streams_menu(QMenu *parent_menu)
{
    auto *menu
        = new QMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Recent Streams")), parent_menu);
    menu->setStyleSheet(SCROLLABLE_MENU);
    const QList<RecentStreamEntry> entries = recent_stream_entries(
        hooks_.recent_channels(), tr_window(QT_TRANSLATE_NOOP("MainWindow", "Stream")));
    if (entries.isEmpty()) {
        auto *none
            = new QAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "No recent streams")), menu);
        none->setEnabled(false);
        menu->addAction(none);
        return menu;
    }
    for (const RecentStreamEntry &entry : entries) {
        auto *action = new QAction(entry.text, menu);
        connect(action, &QAction::triggered, this, [this, entry] {
            hooks_.play_recent(entry.url, entry.name, entry.type, entry.epg_ctx);
        });
        menu->addAction(action);
    }
    return menu;
}

// ---- The right-click menu -------------------------------------------------------------

bool VideoMenu::show_context_menu(const std::optional<QPoint> &global_pos)
{
    // Over the grid the cell under the pointer has its own menu; the spacing
    // between cells gets none.
    if (hooks_.grid_shown()) {
        const QPoint position = global_pos.value_or(QCursor::pos());
        const std::optional<int> cell = hooks_.grid_cell_at(position);
        debug_print(QStringLiteral("[MultiView] Right-click at ") + point_text(position)
            + QStringLiteral(", cell_index=")
            + (cell ? QString::number(*cell) : QStringLiteral("None")));
        if (!cell) {
            debug_print(QStringLiteral("[MultiView] No cell at position - falling through"));
            return false;
        }
        hooks_.show_cell_menu(*cell, position);
        return true;
    }
    MPVWidget *widget = hooks_.player_widget();
    MpvPlayer *player = widget ? widget->player.get() : nullptr;
    if (!player)
        return false;
    if (hooks_.idle()) {
        debug_print(QStringLiteral("video context menu suppressed: placeholder visible"));
        return false;
    }
    QString path;
    try {
        const QVariant value = player->read_property(QStringLiteral("path"));
        path = value.isValid() ? value.toString() : QString();
    } catch (const std::exception &) {
        path.clear();
    }
    const QPoint position = global_pos.value_or(QCursor::pos());
    debug_print(QStringLiteral("video context menu request at ") + point_text(position)
        + QStringLiteral(" path=")
        + (path.isEmpty() ? QStringLiteral("None") : textrules::quoted(path))
        + QStringLiteral(" playback_started=") + flag_text(widget->playback_started.load())
        + QStringLiteral(" placeholder=") + flag_text(hooks_.idle()));

    if (QMenu *open = active_menu_.data())
        open->close();
    active_menu_ = nullptr;

    auto *menu = new QMenu(window_);
    active_menu_ = menu;
    menu->setStyleSheet(SCROLLABLE_MENU);
    hooks_.fill(menu);
    connect(menu, &QMenu::aboutToHide, this, [this, menu] { clear_active(menu); });

    const QPointer<QMenu> guard(menu);
    menu->exec(position);
    debug_print(QStringLiteral("video context menu exec returned"));
    debug_print(QStringLiteral("video context menu shown"));
    if (guard)
        guard->deleteLater();
    return true;
}

QMenu *VideoMenu::active_menu() const
{
    return active_menu_.data();
}

void VideoMenu::set_active_menu(QMenu *menu)
{
    active_menu_ = menu;
}

void VideoMenu::clear_active(QMenu *menu)
{
    // By identity: an older menu hiding after a newer one was recorded
    // leaves the newer record alone.
    if (active_menu_ == menu)
        active_menu_ = nullptr;
}

// ---- Stream Information ---------------------------------------------------------------

std::pair<MpvPlayer *, std::optional<QString>> VideoMenu::current_player_info() const
{
    return hooks_.current_player();
}

QString VideoMenu::build_stream_info_html(const ReportColors &colors) const
{
    const auto [player, address] = current_player_info();
    return build_report_html(
        player != nullptr, address,
        [player](const QString &name) { return mpv_prop(player, name); }, colors);
}

void VideoMenu::show_stream_info_dialog()
{
    if (!current_player_info().first) {
        Prompts::current().information(window_,
            tr_window(QT_TRANSLATE_NOOP("MainWindow", "Stream Info")),
            hooks_.grid_mode()
                ? tr_window(QT_TRANSLATE_NOOP("MainWindow", "No active stream in selected cell."))
                : tr_window(QT_TRANSLATE_NOOP("MainWindow", "No active stream.")));
        return;
    }
    if (StreamInfoDialog *open = stream_info_dialog_.data(); open && open->isVisible()) {
        if (open->windowState() & Qt::WindowMinimized)
            open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->raise();
        open->activateWindow();
        return;
    }

    // The colours of the moment: a later theme change leaves an open report as it is.
    const ThemePalette current = hooks_.palette();
    const ThemePalette pal
        = current.empty() ? theme::palette_for(QStringLiteral("light")) : current;
    const bool dark = hooks_.dark_theme();
    ReportColors colors;
    colors.accent = pal.accent.isEmpty() ? QStringLiteral("#2b7cff") : pal.accent;
    colors.text = pal.text.isEmpty() ? QStringLiteral("#111") : pal.text;
    colors.border = pal.border.isEmpty() ? QStringLiteral("#ccc") : pal.border;
    colors.code_bg = dark ? QStringLiteral("#2f333b") : QStringLiteral("#eef2f7");
    colors.subhead = dark ? QStringLiteral("#30b44a") : QStringLiteral("#238c2e");
    const QString panel = pal.panel.isEmpty() ? QStringLiteral("#fff") : pal.panel;
    const QString style = QStringLiteral("QTextBrowser { background: %1; color: %2; border: 1px "
                                         "solid %3; padding: 10px; } code { font-family: "
                                         "monospace; } a { color: %4; }")
                              .arg(panel, colors.text, colors.border, colors.accent);

    auto *dialog
        = new StreamInfoDialog(style, [this, colors] { return build_stream_info_html(colors); });
    stream_info_dialog_ = dialog;
    QScreen *screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        dialog->resize(int(area.width() * 0.3), int(area.height() * 0.8));
    }
    connect(dialog, &QObject::destroyed, this, [this, dialog] { cleanup_stream_info(dialog); });
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        dialog->timer->stop();
        cleanup_stream_info(dialog);
    });
    fit_window(dialog, window_);
    dialog->show();
}

StreamInfoDialog *VideoMenu::stream_info_dialog() const
{
    return stream_info_dialog_.data();
}

void VideoMenu::cleanup_stream_info(QObject *dialog)
{
    // By identity: a dialog that closes after a newer one opened leaves it alone.
    if (stream_info_dialog_.data() == dialog)
        stream_info_dialog_ = nullptr;
}

} // namespace playermenus
