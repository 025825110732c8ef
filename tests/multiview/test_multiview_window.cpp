// Multi-view in the real main window under Xvfb, on clips served by the
// loopback server and the fake Xtream player API, reached the way the user
// reaches it: View › Multi-View (M) with a channel playing, the layout
// chooser, clicks on cells, the M key with its question box, double-clicks,
// the cell's right-click menu with the channel picker, Exit (after which the
// buffer bar lies over the picture again), closing the window, the
// start-up action in a new window, and Edit in Manage Playlists giving a
// playing cell's account another password.

#include "channels/channel_list_controller.h"
#include "config_store.h"
#include "detail_controller.h"
#include "detail_page.h"
#include "main_window.h"
#include "menu_bar.h"
#include "placeholder_video.h"
#include "playback_controller.h"
#include "player_controls.h"
#include "recorder.h"
#include "xtream_controller.h"

#include "bar_clicks.h"
#include "clips.h"
#include "config_values.h"
#include "credential_store.h"
#include "fake_xtream.h"
#include "fullscreen_keys.h"
#include "layout_thumbnail.h"
#include "loopback_server.h"
#include "menu_bar.h"
#include "menu_clicks.h"
#include "multiview_controller.h"
#include "multiview_widget.h"
#include "network_controller.h"
#include "overlay_controller.h"
#include "player_reaper.h"
#include "prompts.h"
#include "small_widgets.h"
#include "sources_controller.h"
#include "temp_home.h"
#include "window_fixture.h"
#include "channel_picker_dialog.h"
#include "channels/parental_pin.h"
#include "playback/deinterlace.h"
#include "platform/runtime.h"
#include "floating_toolbar.h"
#include "video_menu.h"
#include "channel_rows.h"
#include "playlist_manager_dialog.h"
#include "source_dialogs.h"
#include "user_lists_controller.h"
#include "when_modal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <memory>

#include <sys/stat.h>

using settings::Json;

namespace {
constexpr int WAIT_MS = 20000;

// The account's password holds every character a stream address has to
// encode; the panel serves the picker's channel only where it is encoded.
const QString PASSWORD = QStringLiteral("s3c#r%et?/&+@ ü");
const QString XT_100 = QStringLiteral("/joe/s3c%23r%25et%3F%2F%26%2B%40%20%C3%BC/100");
const QString XT_101 = QStringLiteral("/joe/s3c%23r%25et%3F%2F%26%2B%40%20%C3%BC/101");

// Players are made and ended off the interface thread: an object made there
// with a parent of the interface thread is a fault, whichever test meets it.
std::atomic<int> cross_thread_children { 0 };
QtMessageHandler previous_handler = nullptr;
void watch_messages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("Cannot create children for a parent that is in a "
                                       "different thread")))
        ++cross_thread_children;
    if (previous_handler)
        previous_handler(type, context, message);
}
// A stream's start, up to its audio output, on a loaded machine.
constexpr int STUCK_WAIT_MS = 90000;

struct HookPrompts : Prompts
{
    QStringList warnings;
    QStringList infos;
    std::function<void(QDialog *)> on_dialog;
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        warnings << title + "|" + text;
    }
    void information(QWidget *, const QString &title, const QString &text) override
    {
        infos << title + "|" + text;
    }
    int exec_dialog(QDialog *dialog) override
    {
        if (auto hook = on_dialog)
            hook(dialog);
        return dialog->result();
    }
};

bool muted(MultiViewCell *cell)
{
    try {
        return cell->player_widget->player->get_property("mute").toBool();
    } catch (...) {
        return false;
    }
}

bool playing(MultiViewCell *cell)
{
    return cell->player_widget->playback_started.load();
}

// Shows a chooser handed to the prompts and clicks a layout's thumbnail, or
// the restore button when `layout` is empty.
void choose_in_chooser(QDialog *d, const QString &layout)
{
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d, WAIT_MS));
    if (layout.isEmpty()) {
        auto *restore = d->findChild<QPushButton *>("restoreMultiViewButton");
        QVERIFY(restore);
        QTest::mouseClick(restore, Qt::LeftButton);
        return;
    }
    for (LayoutThumbnailWidget *t : d->findChildren<LayoutThumbnailWidget *>())
        if (t->layout_id == layout) {
            QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
            return;
        }
    QFAIL("no such thumbnail");
}

// Answers a PIN dialog: types the PIN and presses OK, or cancels ("").
void answer_pin(QDialog *d, const QString &pin)
{
    auto *verify = qobject_cast<channels::VerifyPinDialog *>(d);
    QVERIFY(verify);
    if (pin.isEmpty()) {
        d->reject();
        return;
    }
    verify->pin_input->setText(pin);
    d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

void click_box_button(QDialog *d, const QString &text)
{
    auto *box = qobject_cast<QMessageBox *>(d);
    QVERIFY(box);
    for (QAbstractButton *b : box->buttons())
        if (b->text() == text) {
            b->click();
            return;
        }
    QFAIL("no such button");
}
} // namespace

class TestMultiViewWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home;
    std::unique_ptr<LoopbackServer> server;
    std::unique_ptr<FakeXtreamServer> xtream;
    std::unique_ptr<MainWindow> window;
    HookPrompts prompts;
    QString shot_dir, rec_dir, config_file;

    MultiViewWidget *grid() const { return window->_multiview->grid_view; }

    // M as the user presses it in the window: once no box is left open and
    // with the focus out of the search field, which would take the letter
    // (where a window manager puts the focus back after a box differs).
    void press_m()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), WAIT_MS);
        if (qobject_cast<QLineEdit *>(window->focusWidget()))
            window->setFocus();
        QTest::keyClick(window.get(), Qt::Key_M);
    }

    // A new window on the settings as they are, its players silent.
    void open_window()
    {
        window = std::make_unique<MainWindow>();
        QVERIFY(show_player_window(*window));
        window->_multiview->player_created = [](MpvPlayer *p) { p->set_property("ao", "null"); };
    }
    QString url(const char *path) const { return server->url(QString::fromLatin1(path)); }

public:
    // The program's own first step: GL contexts in one share group.
    static void initMain() { platform::prepare_process(); }

private slots:
    void initTestCase()
    {
        previous_handler = qInstallMessageHandler(watch_messages);
        home = std::make_unique<TempHome>();
        shot_dir = home->filePath("shots");
        home->env().set("IPTV_SCREENSHOTS_DIR", shot_dir);
        rec_dir = home->filePath("rec");
        home->env().set("IPTV_RECORDINGS_DIR", rec_dir);
        const QString clip = testclips::ts_clip(8);
        QVERIFY(!clip.isEmpty());
        server = std::make_unique<LoopbackServer>();
        for (const QString &p :
            { QString("/a.ts"), QString("/b.ts"), QString("/c.ts"), QString("/d.ts"), XT_100 })
            server->serve_file(p.toUtf8(), clip, "video/MP2T");
        xtream = std::make_unique<FakeXtreamServer>(*server);
        xtream->add_account("joe", PASSWORD);
        xtream->set_categories("live", "[{\"category_id\":\"1\",\"category_name\":\"News\"}]");
        xtream->set_answer("get_live_streams", "1", FakeXtreamServer::live_streams(2, 100, "Xnews"));
        settings::install_credential_store(std::make_shared<settings::MemoryCredentialStore>());
        const Json account { { "name", "Home" }, { "username", "joe" },
            { "password", settings::to_std(PASSWORD) },
            { "server", xtream->server_url().toStdString() } };
        QVERIFY(home->write_settings(QByteArray::fromStdString(
            Json { { "xtreamAccounts", Json::array({ account }) } }.dump())));
        config_file = QDir(home->configDir()).filePath("config.json");
        Prompts::install(&prompts);

        open_window();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!window->_menu_bar->restore_multiview_action->isEnabled());
    }

    void init() { cross_thread_children = 0; }
    void cleanup() { QCOMPARE(cross_thread_children.load(), 0); }

    void cleanupTestCase()
    {
        prompts.on_dialog = {};
        if (window) {
            if (window->_multiview->grid_view)
                window->_multiview->grid_view->cleanup();
            window->videoWidget->cleanup();
        }
        window.reset();
        Prompts::install(nullptr);
        settings::install_credential_store(nullptr);
        qInstallMessageHandler(previous_handler);
    }

    void view_menu_enters_with_the_playing_channel()
    {
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        window->_playback->play_channel(url("/a.ts"), QStringLiteral("Alpha"));
        QVERIFY(started.wait(WAIT_MS) || started.count() > 0);

        // A guide panel left open over the video does not stay over the grid.
        QVERIFY(window->epgPanel);
        window->epgPanel->show();
        prompts.on_dialog = [](QDialog *d) { choose_in_chooser(d, "2x2"); };
        QMenu *view = menuclicks::open_bar_menu(*window, "View");
        QVERIFY(view);
        QVERIFY(menuclicks::choose(view, { "Multi-View (M)" }));
        QTRY_VERIFY(window->_multiview->active);
        prompts.on_dialog = {};
        QVERIFY(!window->epgPanel->isVisible());
        QVERIFY(!window->videoWidget->isVisible());
        QVERIFY(window->videoWidget->player->get_property("idle-active").toBool());
        QCOMPARE(grid()->cells.size(), 4);
        QCOMPARE(grid()->geometry(), window->video_container->rect());
        QCOMPARE(grid()->cells[0]->channel_url, url("/a.ts"));
        QCOMPARE(grid()->cells[0]->channel_name, QStringLiteral("Alpha"));
        QTRY_VERIFY_WITH_TIMEOUT(playing(grid()->cells[0]), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!grid()->players_pending(), WAIT_MS);
        // The sound rule reaches the cells' players queued: waited for.
        QTRY_VERIFY(!muted(grid()->cells[0]));
        for (int i = 1; i < 4; ++i)
            QTRY_VERIFY(muted(grid()->cells[i]));
        // Players made off the interface thread still get deinterlacing.
        for (MultiViewCell *c : grid()->cells)
            QTRY_VERIFY(playback::deinterlace_in_chain(c->player_widget->player->get_property("vf")));

        // A click on another cell moves the sound there.
        QTest::mouseClick(grid()->cells[1]->player_widget, Qt::LeftButton, {},
            grid()->cells[1]->player_widget->rect().center());
        QCOMPARE(grid()->active_cell_index, 1);
        QTRY_VERIFY(muted(grid()->cells[0]));
        QTRY_VERIFY(!muted(grid()->cells[1]));
    }

    // The grid cannot record: R and the toolbar's button say so, and the
    // stopped main player behind the grid writes no file.
    void recording_in_the_grid_is_refused_with_the_box()
    {
        prompts.infos.clear();
        QTest::keyClick(window.get(), Qt::Key_R);
        window->floatingToolbar->record_btn->click();
        const QString box = "Recording|Recording is not available in Multi-View mode.\n"
                            "Exit Multi-View to record.";
        QCOMPARE(prompts.infos, (QStringList { box, box }));
        QVERIFY(!window->_recorder->active);
        QVERIFY(!window->recordIndicator->isVisible());
        QVERIFY(!window->floatingToolbar->record_btn->isChecked());
        window->_recorder->update_menu_state();
        QVERIFY(!window->_menu_bar->toggle_record_action->isEnabled());
        QCOMPARE(QDir(rec_dir).entryList(QDir::Files), QStringList());
    }

    void a_played_channel_goes_to_the_active_cell()
    {
        // The source's network settings reach every cell's player.
        const Json entry { { "userAgent", Json { { "enabled", true }, { "value", "CellAgent/3" } } } };
        window->_network->apply_entry_to_players(entry);
        window->_playback->play_channel(url("/b.ts"), QStringLiteral("Beta"));
        QCOMPARE(grid()->cells[1]->channel_url, url("/b.ts"));
        QVERIFY(window->videoWidget->player->get_property("idle-active").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(playing(grid()->cells[1]), WAIT_MS);
        QTRY_VERIFY(!muted(grid()->cells[1]));
        bool seen = false;
        for (const LoopbackServer::Request &r : server->requests())
            if (r.path == "/b.ts") {
                QCOMPARE(r.header("user-agent"), QByteArray("CellAgent/3"));
                seen = true;
            }
        QVERIFY(seen);

        // The screenshot is the active cell's.
        window->_controls->take_screenshot();
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(shot_dir).entryList(QDir::Files).isEmpty(), WAIT_MS);
    }

    void the_cell_menu_puts_an_xtream_channel_in_its_cell()
    {
        MultiViewCell *cell = grid()->cells[3];
        prompts.on_dialog = [](QDialog *d) {
            auto *picker = qobject_cast<ChannelPickerDialog *>(d);
            QVERIFY(picker);
            picker->show();
            QVERIFY(QTest::qWaitFor([&] { return picker->category_combo->count() > 1 && !picker->_loading; }, WAIT_MS));
            picker->category_combo->setCurrentIndex(1);
            QVERIFY(QTest::qWaitFor([&] { return picker->tree->topLevelItemCount() == 2 && !picker->_loading; }, WAIT_MS));
            picker->tree->setCurrentItem(picker->tree->topLevelItem(0));
            QTest::mouseClick(picker->select_btn, Qt::LeftButton);
        };
        menuclicks::when_popup_shown(this, [](QMenu *menu) {
            QVERIFY(menu);
            QCOMPARE(menu->objectName(), QStringLiteral("multiViewCellMenu"));
            QVERIFY(!menuclicks::find_entry(menu, "Remove Stream"));
            QVERIFY(menuclicks::find_entry(menu, "Maximize Cell"));
            QVERIFY(menuclicks::choose(menu, { "Change Stream..." }));
        });
        QTest::mouseClick(cell, Qt::RightButton, {}, QPoint(3, 3));
        const QString xt = xtream->server_url() + XT_100;
        QTRY_COMPARE_WITH_TIMEOUT(cell->channel_url, xt, WAIT_MS);
        prompts.on_dialog = {};
        QCOMPARE(cell->channel_name, QStringLiteral("Xnews 1"));
        QTRY_VERIFY_WITH_TIMEOUT(playing(cell), WAIT_MS);
        // Loaded muted; the sound stays where it was.
        QCOMPARE(grid()->active_cell_index, 1);
        QTest::qWait(300);
        QTRY_VERIFY(muted(cell));
        QTRY_VERIFY(!muted(grid()->cells[1]));
    }

    void m_changes_the_layout_carrying_the_streams()
    {
        // Streams in cells 1 and 3 (cell 0 emptied from its menu).
        menuclicks::when_popup_shown(this, [](QMenu *menu) {
            QVERIFY(menu);
            QVERIFY(menuclicks::choose(menu, { "Remove Stream" }));
        });
        window->_multiview->last_menu_time = 0;
        QTest::mouseClick(grid()->cells[0], Qt::RightButton, {}, QPoint(3, 3));
        QTRY_VERIFY(grid()->cells[0]->channel_url.isEmpty());

        int step = 0;
        prompts.on_dialog = [&step](QDialog *d) {
            if (step++ == 0)
                click_box_button(d, "Change Layout");
            else
                choose_in_chooser(d, "1x2_horizontal");
        };
        press_m();
        QTRY_COMPARE(grid()->get_layout_id(), QStringLiteral("1x2_horizontal"));
        prompts.on_dialog = {};
        QCOMPARE(grid()->cells.size(), 2);
        QCOMPARE(grid()->cells[0]->channel_url, url("/b.ts"));
        QCOMPARE(grid()->cells[1]->channel_url, xtream->server_url() + XT_100);
        QCOMPARE(grid()->active_cell_index, 0);
        for (MultiViewCell *c : grid()->cells)
            QTRY_VERIFY_WITH_TIMEOUT(playing(c), WAIT_MS);
        // The new players carry the source's User-Agent too: the last
        // request of the carried Xtream stream came from a new cell.
        QByteArray agent;
        for (const LoopbackServer::Request &r : server->requests())
            if (r.path == XT_100.toUtf8())
                agent = r.header("user-agent");
        QCOMPARE(agent, QByteArray("CellAgent/3"));
    }

    // After a layout change the keys are the window's shortcuts again, also
    // once a window manager hands the focus back to the window: M asks its
    // question (Cancel here) and no letter lands in the search field.
    void keys_after_a_layout_change_are_shortcuts()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), WAIT_MS);
        window->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), WAIT_MS);
        QVERIFY(!window->searchEdit->hasFocus());
        QStringList asked;
        prompts.on_dialog = [&asked](QDialog *d) {
            asked << d->windowTitle();
            click_box_button(d, "Cancel");
        };
        QTest::keyClick(window->windowHandle(), Qt::Key_M);
        prompts.on_dialog = {};
        QCOMPARE(asked, QStringList { "Multi-View" });
        QCOMPARE(window->searchEdit->text(), QString());
        QCOMPARE(grid()->get_layout_id(), QStringLiteral("1x2_horizontal"));
    }

    void maximise_and_restore_keep_the_streams_running()
    {
        const int hits_b = server->hits("/b.ts");
        MultiViewCell *cell = grid()->cells[0];
        QTest::mouseDClick(cell->player_widget, Qt::LeftButton, {}, cell->player_widget->rect().center());
        QVERIFY(grid()->is_cell_maximized());
        QVERIFY(grid()->is_chrome_hidden());
        QVERIFY(!grid()->cells[1]->isVisible());
        QTRY_VERIFY(window->_fullscreen_keys->is_fullscreen());
        QVERIFY(window->_multiview->cell_fullscreen);
        QTRY_COMPARE(grid()->geometry(), window->video_container->rect());
        // Hidden cells take no right-click.
        QCOMPARE(window->_multiview->cell_at_pos(cell->mapToGlobal(cell->rect().center())), 0);
        QTest::mouseDClick(cell->player_widget, Qt::LeftButton, {}, cell->player_widget->rect().center());
        QVERIFY(!grid()->is_cell_maximized());
        QTRY_VERIFY(!window->_fullscreen_keys->is_fullscreen());
        QVERIFY(grid()->cells[1]->isVisible());
        QCOMPARE(server->hits("/b.ts"), hits_b);
        QVERIFY(playing(cell) && playing(grid()->cells[1]));
        QVERIFY(!cell->player_widget->player->get_property("idle-active").toBool());
        // A spot on the spacing between cells is no cell.
        const QPoint gap = grid()->mapToGlobal(QPoint(grid()->cells[0]->geometry().right() + 3, 50));
        QCOMPARE(window->_multiview->cell_at_pos(gap), std::nullopt);
    }

    // In fullscreen the pointer goes blank over the grid and its cells as
    // over the single player, and comes back on leaving.
    void the_pointer_hides_over_the_grid_in_fullscreen()
    {
        const QList<QWidget *> targets = [this] {
            QList<QWidget *> out { grid() };
            for (MultiViewCell *c : grid()->cells)
                out << c << c->player_widget;
            return out;
        }();
        window->_fullscreen_keys->cursor_hide_delay_ms = 300;
        QTest::keyClick(window->windowHandle(), Qt::Key_F);
        QTRY_VERIFY_WITH_TIMEOUT(window->_fullscreen_keys->is_fullscreen(), WAIT_MS);
        QCursor::setPos(grid()->cells[0]->mapToGlobal(grid()->cells[0]->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(window->_fullscreen_keys->cursor_hidden(), WAIT_MS);
        QCOMPARE(window->windowHandle()->cursor().shape(), Qt::BlankCursor);
        // Each carries the blank cursor itself, not only through the video
        // area: a player drawing into a window of its own inherits nothing.
        for (QWidget *w : targets) {
            QVERIFY2(w->testAttribute(Qt::WA_SetCursor), qPrintable(w->metaObject()->className()));
            QCOMPARE(w->cursor().shape(), Qt::BlankCursor);
        }
        window->_fullscreen_keys->cursor_hide_delay_ms = CURSOR_HIDE_DELAY_MS;
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!window->_fullscreen_keys->is_fullscreen(), WAIT_MS);
        for (QWidget *w : targets)
            QVERIFY(!w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() != Qt::BlankCursor);
        QTRY_COMPARE(grid()->geometry(), window->video_container->rect());
    }

    void video_menu_requests_over_the_grid_go_to_the_cells()
    {
        // A right-click on the spacing between cells opens no menu at all.
        // Measured at each use: a window manager may still be resizing the window.
        const auto gap = [this] { return QPoint(grid()->cells[0]->geometry().right() + 3, 50); };
        window->_multiview->last_menu_time = 0;
        QTest::mouseClick(grid(), Qt::RightButton, {}, gap());
        QTest::qWait(300);
        QVERIFY(!QApplication::activePopupWidget());
        {
            // A menu that opens all the same is closed, so that the check fails instead of hanging.
            bool opened = false;
            QTimer closer;
            connect(&closer, &QTimer::timeout, this, [&opened] {
                if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                    opened = true;
                    menu->close();
                }
            });
            closer.start(10);
            QVERIFY(!window->_video_menu->show_context_menu(grid()->mapToGlobal(gap())));
            QVERIFY(!opened);
            QVERIFY(!QApplication::activePopupWidget());
        }

        // Over a cell the video menu's request opens that cell's own menu.
        MultiViewCell *cell = grid()->cells[1];
        QString shown;
        menuclicks::when_popup_shown(this, [&shown](QMenu *menu) {
            QVERIFY(menu);
            shown = menu->objectName();
            QVERIFY(menuclicks::find_entry(menu, "Remove Stream"));
            menu->close();
        });
        QVERIFY(window->_video_menu->show_context_menu(cell->mapToGlobal(cell->rect().center())));
        QTRY_COMPARE_WITH_TIMEOUT(shown, QStringLiteral("multiViewCellMenu"), WAIT_MS);

        // Stream Info describes the active cell, not the hidden main player.
        const MultiViewCell *active = grid()->cells[grid()->active_cell_index];
        const auto [player, address] = window->_video_menu->current_player_info();
        QVERIFY(player);
        QCOMPARE(player, active->player_widget->player.get());
        QCOMPARE(address.value_or(QString()), active->channel_url);
    }

    void exit_resumes_the_active_cell_and_saves_the_grid()
    {
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        prompts.on_dialog = [](QDialog *d) { click_box_button(d, "Exit Multi-View"); };
        press_m();
        prompts.on_dialog = {};
        QVERIFY(!window->_multiview->active);
        QVERIFY(!window->_multiview->grid_view);
        QVERIFY(window->videoWidget->isVisible());
        QCOMPARE(window->videoWidget->current_url.load().value_or(QString()), url("/b.ts"));
        QVERIFY(started.wait(WAIT_MS) || started.count() > 0);
        // The player is back under the overlays: a click on the buffer bar
        // near its start seeks back.
        const auto position = [this] {
            const QVariant t = window->videoWidget->snapshot().time_pos;
            return t.isValid() ? t.toDouble() : -1.0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(window->_overlay_ctl->bar_can_seek() && position() > 3, WAIT_MS);
        QVERIFY(barclicks::click_buffer_bar(*window, 0.05));
        QTRY_VERIFY_WITH_TIMEOUT(position() >= 0 && position() < 2, WAIT_MS);
        QVERIFY(window->_menu_bar->restore_multiview_action->isEnabled());
        const auto file_text = [this] {
            QFile f(config_file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!file_text().contains("s3c"), 30000);
        const QByteArray text = file_text();
        QVERIFY(text.contains("lastMultiView"));
        QVERIFY(text.contains("1x2_horizontal"));
        QVERIFY2(!text.contains("s3c"), text.constData());
        const auto state = window->_multiview->saved_state();
        QVERIFY(state);
        QCOMPARE(state->streams[1].url, xtream->server_url() + XT_100);
    }

    // Restored from a film page, the grid shows in the right pane, Back and
    // the lists lay no idle picture over it, and leaving shows the film page
    // again.
    void restore_from_a_film_page_shows_the_grid_and_leaves_back_to_it()
    {
        xtream->set_answer("get_vod_info", "77", R"({"info":{"genre":"Drama","plot":"Plot."}})");
        window->_xtream_controller->load_account("Home", "joe", PASSWORD, xtream->server_url());
        window->_detail->show_movie("77", "Clip", QVariantMap());
        QTRY_VERIFY_WITH_TIMEOUT(window->_channel_list->state().showing_detail, WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), WAIT_MS);
        const auto idle_shown = [this] {
            const QWidget *clip = window->_playback->placeholder_video();
            return (window->videoPlaceholder && window->videoPlaceholder->isVisible())
                || (clip && clip->isVisible());
        };

        QVERIFY(menuclicks::choose_in_bar(*window, "View", { "Restore Last Multi-View" }));
        QTRY_VERIFY_WITH_TIMEOUT(window->_multiview->active, WAIT_MS);
        QCOMPARE(window->rightStack->currentIndex(), 0);
        QVERIFY(!window->_channel_list->state().showing_detail);
        QVERIFY(grid()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(playing(grid()->cells[0]), WAIT_MS);
        QVERIFY(!idle_shown());
        // Nor do the lists that show the video page.
        QTest::mouseClick(window->backButton, Qt::LeftButton);
        QVERIFY(menuclicks::choose_in_bar(*window, "View", { "View Favorites" }));
        QTRY_VERIFY(window->_channel_list->state().showing_favorites);
        QVERIFY(grid()->isVisible());
        QVERIFY(!idle_shown());
        QTest::mouseClick(window->backButton, Qt::LeftButton);

        prompts.on_dialog = [](QDialog *d) { click_box_button(d, "Exit Multi-View"); };
        press_m();
        prompts.on_dialog = {};
        QVERIFY(!window->_multiview->active);
        QCOMPARE(window->rightStack->currentIndex(), 1);
        QVERIFY(window->_channel_list->state().showing_detail);
        QVERIFY(window->detailContainer->detailSummary->toPlainText().contains("Drama"));
    }

    void restore_then_close_saves_and_resumes_nothing()
    {
        // The chooser offers the saved grid.
        prompts.on_dialog = [](QDialog *d) { choose_in_chooser(d, QString()); };
        press_m();
        prompts.on_dialog = {};
        QVERIFY(window->_multiview->active);
        QCOMPARE(grid()->get_layout_id(), QStringLiteral("1x2_horizontal"));
        // Cell 0 holds its saved stream, which replaced the main player's.
        QCOMPARE(grid()->cells[0]->channel_url, url("/b.ts"));
        QTRY_COMPARE_WITH_TIMEOUT(
            grid()->cells[1]->channel_url, xtream->server_url() + XT_100, WAIT_MS);
        grid()->set_active_cell(1);
        // The toolbar's button asks the same question; Cancel changes nothing.
        QVERIFY(!window->floatingToolbar->multiview_btn->isHidden());
        prompts.on_dialog = [](QDialog *d) { click_box_button(d, "Cancel"); };
        window->floatingToolbar->multiview_btn->click();
        prompts.on_dialog = {};
        QVERIFY(window->_multiview->active);
        QCOMPARE(grid()->active_cell_index, 1);

        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        window->close();
        QVERIFY(!window->_multiview->active);
        QTest::qWait(300);
        QCOMPARE(started.count(), 0);
        const auto state = window->_multiview->saved_state();
        QVERIFY(state);
        QCOMPARE(state->active_cell, 1);
    }

    void the_start_up_action_restores_in_a_new_window()
    {
        window->videoWidget->cleanup();
        window.reset();
        {
            QFile f(config_file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            Json doc = Json::parse(f.readAll().toStdString());
            doc["startupAction"] = "lastMultiView";
            f.close();
            QVERIFY(home->write_settings(QByteArray::fromStdString(doc.dump())));
        }
        open_window();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window->_menu_bar->restore_multiview_action->isEnabled());
        window->_sources->run_startup_action();
        QTRY_VERIFY(window->_multiview->active);
        QCOMPARE(grid()->get_layout_id(), QStringLiteral("1x2_horizontal"));
        QCOMPARE(grid()->cells[0]->channel_url, url("/b.ts"));
        QCOMPARE(grid()->cells[1]->channel_url, xtream->server_url() + XT_100);
        QCOMPARE(grid()->active_cell_index, 1);
        QTRY_VERIFY_WITH_TIMEOUT(playing(grid()->cells[1]), WAIT_MS);
        // The toolbar's Stop leaves without resuming.
        window->_toolbar_stop();
        QVERIFY(!window->_multiview->active);
        QVERIFY(window->_playback->should_show_placeholder());
    }

    // View › Restore Last Multi-View fills the saved grid's Xtream cell with
    // the password encoded, and leaving with that cell active plays it in the
    // main player; the file holds the password nowhere afterwards.
    void restored_xtream_cell_plays_and_leaves_no_password_behind()
    {
        QVERIFY(!window->_multiview->active);
        const QString xt = xtream->server_url() + XT_100;
        const auto asked_for = [this] {
            int n = 0;
            for (const LoopbackServer::Request &r : server->requests())
                n += r.path == XT_100.toUtf8() ? 1 : 0;
            return n;
        };
        const int before = asked_for();
        QVERIFY(menuclicks::choose_in_bar(*window, "View", { "Restore Last Multi-View" }));
        QTRY_VERIFY_WITH_TIMEOUT(window->_multiview->active, WAIT_MS);
        QCOMPARE(grid()->cells[1]->channel_url, xt);
        QTRY_VERIFY_WITH_TIMEOUT(playing(grid()->cells[1]), WAIT_MS);
        QVERIFY(asked_for() > before);
        QTest::mouseClick(grid()->cells[1], Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(grid()->active_cell_index, 1);

        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        prompts.on_dialog = [](QDialog *d) { click_box_button(d, "Exit Multi-View"); };
        press_m();
        prompts.on_dialog = {};
        QVERIFY(!window->_multiview->active);
        QCOMPARE(window->videoWidget->current_url.load().value_or(QString()), xt);
        QVERIFY(started.wait(WAIT_MS) || started.count() > 0);
        const auto file_text = [this] {
            QFile f(config_file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const auto stored_last = [&] {
            const Json saved = Json::parse(file_text().toStdString(), nullptr, false);
            return settings::get_text(settings::get_map(saved, "lastChannel"), "url");
        };
        QTRY_COMPARE_WITH_TIMEOUT(stored_last(), xtream->server_url() + "/joe/***/100", 30000);
        const QByteArray text = file_text();
        QVERIFY2(!text.contains("s3c"), text.constData());
        const Json saved = Json::parse(text.toStdString());
        QCOMPARE(settings::get_text(saved["recentChannels"][0], "url"),
            xtream->server_url() + "/joe/***/100");
        window->_toolbar_stop();
    }

    // A saved grid with a channel of a protected category asks for the PIN
    // once before that cell plays; refused, the cell stays empty.
    void restoring_a_protected_channel_asks_for_the_pin()
    {
        if (window->_multiview->active)
            window->_toolbar_stop();
        window->_config_store->update_value(
            "parentalPin", settings::to_std(channels::hash_pin("1234")));
        window->_config_store->update_value("protectedCategories", Json::array({ "Kids" }));
        const Json state { { "layout_id", "2x2" }, { "active_cell", 0 },
            { "streams",
                Json::array({ Json { { "url", url("/c.ts").toStdString() }, { "name", "Cartoons" },
                                  { "logo", "" }, { "category", "Kids" } },
                    Json { { "url", url("/d.ts").toStdString() }, { "name", "Puppets" },
                        { "logo", "" }, { "category", "Kids" } },
                    Json { { "url", url("/a.ts").toStdString() }, { "name", "Alpha" }, { "logo", "" } } }) } };
        window->_config_store->update_value("lastMultiView", state);
        window->_menu_bar->restore_multiview_action->setEnabled(true);

        int asked = 0;
        prompts.on_dialog = [&](QDialog *d) {
            ++asked;
            answer_pin(d, QString());
        };
        window->_menu_bar->restore_multiview_action->trigger();
        QTRY_VERIFY(window->_multiview->active);
        QCOMPARE(asked, 1);
        QCOMPARE(grid()->cells[0]->channel_url, QString());
        QCOMPARE(grid()->cells[1]->channel_url, QString());
        QCOMPARE(grid()->cells[2]->channel_url, url("/a.ts"));
        window->_toolbar_stop();

        window->_config_store->update_value("lastMultiView", state);
        asked = 0;
        prompts.on_dialog = [&](QDialog *d) {
            ++asked;
            answer_pin(d, "1234");
        };
        window->_menu_bar->restore_multiview_action->trigger();
        prompts.on_dialog = {};
        QTRY_VERIFY(window->_multiview->active);
        QCOMPARE(asked, 1);
        QCOMPARE(grid()->cells[0]->channel_url, url("/c.ts"));
        QCOMPARE(grid()->cells[1]->channel_url, url("/d.ts"));
        QTRY_VERIFY_WITH_TIMEOUT(playing(grid()->cells[0]), WAIT_MS);
        // The saved grid keeps the category for the next restore.
        window->_toolbar_stop();
        const auto saved = window->_multiview->saved_state();
        QVERIFY(saved);
        QCOMPARE(saved->streams[0].category, QStringLiteral("Kids"));
        QCOMPARE(saved->streams[2].category, QString());
        window->_config_store->update_value("protectedCategories", Json::array());
        window->_config_store->update_value("parentalPin", "");
    }

    // The cell menu's channel picker on a protected Xtream category: the
    // remembered category asks before it loads (refused here), choosing it
    // asks again; with the PIN its channel goes to the cell, and the saved
    // grid keeps the category.
    void the_picker_asks_before_a_protected_category_opens()
    {
        window->_config_store->update_value(
            "parentalPin", settings::to_std(channels::hash_pin("1234")));
        window->_config_store->update_value("protectedCategories", Json::array({ "News" }));
        prompts.on_dialog = [](QDialog *d) { choose_in_chooser(d, "2x2"); };
        press_m();
        QTRY_VERIFY(window->_multiview->active);

        int asked = 0;
        prompts.on_dialog = [&](QDialog *d) {
            if (qobject_cast<channels::VerifyPinDialog *>(d)) {
                ++asked;
                answer_pin(d, asked == 1 ? QString() : QStringLiteral("1234"));
                return;
            }
            auto *picker = qobject_cast<ChannelPickerDialog *>(d);
            QVERIFY(picker);
            picker->show();
            QVERIFY(QTest::qWaitFor([&] { return asked == 1 && !picker->_loading; }, WAIT_MS));
            QCOMPARE(picker->category_combo->itemText(1), QString::fromUtf8("🔒 News"));
            QCOMPARE(picker->category_combo->currentIndex(), 0);
            QCOMPARE(picker->tree->topLevelItemCount(), 0);
            picker->category_combo->setCurrentIndex(1);
            QCOMPARE(asked, 2);
            QVERIFY(QTest::qWaitFor([&] { return picker->tree->topLevelItemCount() == 2 && !picker->_loading; }, WAIT_MS));
            picker->tree->setCurrentItem(picker->tree->topLevelItem(1));
            QTest::mouseClick(picker->select_btn, Qt::LeftButton);
        };
        MultiViewCell *cell = grid()->cells[2];
        QTimer::singleShot(0, this, [] {
            QVERIFY(QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }, WAIT_MS));
            QVERIFY(menuclicks::choose(qobject_cast<QMenu *>(QApplication::activePopupWidget()), { "Change Stream..." }));
        });
        QTest::mouseClick(cell, Qt::RightButton, {}, QPoint(3, 3));
        const QString xt = xtream->server_url() + XT_101;
        QTRY_COMPARE_WITH_TIMEOUT(cell->channel_url, xt, WAIT_MS);
        prompts.on_dialog = {};
        QCOMPARE(asked, 2);
        window->_toolbar_stop();
        const auto saved = window->_multiview->saved_state();
        QVERIFY(saved);
        QCOMPARE(saved->streams[2].url, xt);
        QCOMPARE(saved->streams[2].category, QStringLiteral("News"));
        window->_config_store->update_value("protectedCategories", Json::array());
        window->_config_store->update_value("parentalPin", "");
    }

    void leaving_while_players_are_still_being_made()
    {
        // The players of a grid are made off the interface thread and taken
        // one per turn; leaving between two of them ends those taken and
        // those still being made, and takes no more.
        QList<MultiViewStream> nine;
        for (int i = 0; i < 9; ++i)
            nine.append({ url("/c.ts"), QStringLiteral("C%1").arg(i), QString() });
        struct Count
        {
            int made = 0;
            int at_exit = -1;
        };
        const auto count = std::make_shared<Count>();
        MainWindow *w = window.get();
        window->_multiview->player_created = [count, w](MpvPlayer *p) {
            p->set_property("ao", "null");
            if (++count->made == 2)
                QTimer::singleShot(0, w, [count, w] {
                    count->at_exit = count->made;
                    w->_multiview->leave(false, false);
                });
        };
        // Twice: the second entry comes while the first grid still ends.
        for (int round = 0; round < 2; ++round) {
            *count = Count();
            window->_multiview->restore_state({ "3x3", nine, 4 });
            QVERIFY(window->_multiview->active);
            const QPointer<MultiViewWidget> entered = grid();
            QVERIFY(entered);
            QVERIFY(entered->players_pending());
            QList<QPointer<MultiViewCell>> cells;
            for (MultiViewCell *c : entered->cells)
                cells << c;
            QTRY_VERIFY_WITH_TIMEOUT(!window->_multiview->active, WAIT_MS);
            QVERIFY(count->at_exit >= 2 && count->at_exit < 9);
            if (round == 0)
                continue;
            QTRY_VERIFY_WITH_TIMEOUT(!entered, WAIT_MS);
            for (const QPointer<MultiViewCell> &c : cells)
                QVERIFY(!c);
            QCOMPARE(count->made, count->at_exit);
        }
        window->_multiview->player_created = [](MpvPlayer *p) { p->set_property("ao", "null"); };
        QVERIFY(!window->_multiview->grid_view);
        QVERIFY(window->_multiview->retiring_grid.isNull());
        // Every ended player is gone, none hangs.
        QVERIFY(multiview::join_ending_players(WAIT_MS));
    }

    void a_core_that_does_not_answer_holds_neither_leaving_nor_closing()
    {
        // A player's audio output that never finishes starting (its file is a
        // pipe nobody reads) keeps its core busy for good: leaving multi-view,
        // then closing the window, go on without it.
        const QString fifo = home->filePath("stuck-cell.pcm");
        const QString main_fifo = home->filePath("stuck-main.pcm");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(::mkfifo(QFile::encodeName(main_fifo).constData(), 0600), 0);
        const auto stuck_ao = [](MpvPlayer *p, const QString &file) {
            p->set_property("ao-pcm-file", file);
            p->set_property("ao", "pcm");
        };
        window->_multiview->player_created = [&](MpvPlayer *p) { stuck_ao(p, fifo); };
        const int stranded = MpvPlayer::stranded_count();
        window->_multiview->restore_state({ "1x2_horizontal",
            { { url("/a.ts"), "A", QString() }, { url("/b.ts"), "B", QString() } }, 1 });
        QVERIFY(window->_multiview->active);
        const QPointer<MultiViewWidget> entered = grid();
        for (MultiViewCell *cell : entered->cells)
            QTRY_VERIFY_WITH_TIMEOUT(cell->player_widget->player, WAIT_MS);
        // One stuck core shows it (on a loaded machine the other's stream
        // may still be starting); each that is stuck at the leave stays behind.
        // Stuck means silent for longer than the leave waits: a core only
        // slow on a busy machine answers the leave and is not left behind.
        const auto any_stuck = [&] {
            for (MultiViewCell *cell : entered->cells)
                if (!cell->player_widget->player->answers_within(
                        2 * MultiViewWidget::RETIRE_WAIT_MS))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(any_stuck(), STUCK_WAIT_MS);

        prompts.on_dialog = [](QDialog *d) { click_box_button(d, "Exit Multi-View"); };
        press_m();
        prompts.on_dialog = {};
        QVERIFY(!window->_multiview->active);
        // The grid ends while the event loop turns; its stuck players are
        // left behind, and the active cell's stream plays in the main player.
        QTRY_VERIFY_WITH_TIMEOUT(!entered, WAIT_MS);
        const int after_leave = MpvPlayer::stranded_count();
        QVERIFY(after_leave >= stranded + 1 && after_leave <= stranded + 2);
        QTRY_VERIFY_WITH_TIMEOUT(window->videoWidget->playback_started.load(), WAIT_MS);
        window->_multiview->player_created = [](MpvPlayer *p) { p->set_property("ao", "null"); };

        // The main player's core stuck the same way: closing the window ends.
        MpvPlayer *main_player = window->videoWidget->player.get();
        stuck_ao(main_player, main_fifo); // the playing file's audio output starts anew
        QTRY_VERIFY_WITH_TIMEOUT(
            !main_player->answers_within(2 * MPVWidget::CORE_ANSWER_WAIT_MS), STUCK_WAIT_MS);
        window->close();
        QVERIFY(!window->isVisible());
        QVERIFY(!window->videoWidget->player);
        QCOMPARE(MpvPlayer::stranded_count(), after_leave + 1);
    }

    // Restoring a grid with channels of two protected categories asks for
    // the PIN twice in a row (real boxes here). Closing the window while the
    // first is open rejects it, and the second is never opened: the restore
    // ends and nothing holds the quit.
    void closing_during_the_first_of_two_boxes_opens_no_second()
    {
        window.reset(); // closed by the test before
        open_window();
        if (QTest::currentTestFailed())
            return;
        window->_config_store->update_value(
            "parentalPin", settings::to_std(channels::hash_pin("1234")));
        window->_config_store->update_value("protectedCategories", Json::array({ "Kids", "News" }));
        window->_config_store->update_value("lastMultiView",
            Json { { "layout_id", "1x2_horizontal" }, { "active_cell", 0 },
                { "streams",
                    Json::array({ Json { { "url", url("/c.ts").toStdString() },
                                      { "name", "Cartoons" }, { "logo", "" },
                                      { "category", "Kids" } },
                        Json { { "url", url("/d.ts").toStdString() }, { "name", "Headlines" },
                            { "logo", "" }, { "category", "News" } } }) } });
        window->_menu_bar->restore_multiview_action->setEnabled(true);

        Prompts::install(nullptr);
        int boxes = 0;
        bool closed = false;
        QTimer watch;
        watch.setInterval(5);
        QPointer<QWidget> last;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *pin = qobject_cast<channels::VerifyPinDialog *>(QApplication::activeModalWidget());
            if (!pin || !pin->isVisible() || pin == last)
                return;
            last = pin;
            if (++boxes == 1)
                closed = window->close();
            else
                pin->reject(); // the fault: a second box after the close
        });
        watch.start();
        window->_menu_bar->restore_multiview_action->trigger();
        watch.stop();
        Prompts::install(&prompts);

        QVERIFY(closed);
        QCOMPARE(boxes, 1);
        QVERIFY(!window->isVisible());
        QVERIFY(!window->_multiview->active);
        QVERIFY(!QApplication::activeModalWidget());
        // Any later box for the closed window answers as rejected at once.
        QVERIFY(Prompts::refuses(window.get()));
    }

    // An account's password changed with Edit while its channel plays in
    // the active cell: the cell plays on, leaving resumes it with the new
    // password, and the recent entry and the last channel made from it keep
    // their account, so a click on the recent entry sends the new one too.
    void an_edited_password_reaches_the_cell_and_its_entries()
    {
        window.reset();
        open_window();
        if (QTest::currentTestFailed())
            return;
        const qsizetype warned = prompts.warnings.size();
        const QString old_password = QStringLiteral("b0b#neu");
        const QString new_password = QStringLiteral("n€w#p 2+");
        const QString clip = testclips::ts_clip(8);
        for (const QString &password : { old_password, new_password }) {
            xtream->add_account("ann", password);
            xtream->serve_stream("live", "ann", password, "5", "ts", clip);
        }
        Json accounts = window->_config_store->get_list("xtreamAccounts");
        accounts.push_back({ { "name", "Ann" }, { "username", "ann" },
            { "password", settings::to_std(old_password) },
            { "server", xtream->server_url().toStdString() } });
        window->_config_store->update_value("xtreamAccounts", accounts);
        window->_config_store->update_value("lastMultiView",
            Json { { "layout_id", "1x2_horizontal" }, { "active_cell", 1 },
                { "streams",
                    Json::array({ Json { { "url", url("/a.ts").toStdString() },
                                      { "name", "Alpha" }, { "logo", "" } },
                        Json { { "url",
                                   xtream->server_url().toStdString()
                                       + "/live/{xtream-account:Ann}/5.ts" },
                            { "name", "Ann 5" }, { "logo", "" } } }) } });
        window->_menu_bar->restore_multiview_action->setEnabled(true);
        const auto asked = [this] { return xtream->passwords_for("live", "5.ts"); };
        QVERIFY(menuclicks::choose_in_bar(*window, "View", { "Restore Last Multi-View" }));
        QTRY_VERIFY_WITH_TIMEOUT(window->_multiview->active, WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(playing(grid()->cells[1]), WAIT_MS);
        QCOMPARE(asked().value(0), old_password);

        bool edited = false;
        when_modal("Manage Playlists", [&](QDialog *dialog) {
            auto *d = qobject_cast<dialogs::PlaylistManagerDialog *>(dialog);
            d->xtream_list->setCurrentItem(
                d->xtream_list->findItems("Ann", Qt::MatchExactly).value(0));
            when_modal("Xtream API Account", [&](QDialog *form) {
                form->findChild<QLineEdit *>("xtream_pass_input")->setText(new_password);
                form->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
                edited = true;
            });
            QTest::mouseClick(d->edit_xtream_button, Qt::LeftButton);
            d->accept();
        });
        window->_source_dialogs->show_playlist_manager();
        QVERIFY(edited);
        const QString moved = xtream->server_url() + "/live/ann/n%E2%82%ACw%23p%202%2B/5.ts";
        QCOMPARE(grid()->cells[1]->channel_url, moved);
        QVERIFY(playing(grid()->cells[1]));

        const qsizetype before_leaving = asked().size();
        prompts.on_dialog = [](QDialog *d) { click_box_button(d, "Exit Multi-View"); };
        press_m();
        prompts.on_dialog = {};
        QVERIFY(!window->_multiview->active);
        QTRY_VERIFY_WITH_TIMEOUT(asked().size() > before_leaving, WAIT_MS);
        QCOMPARE(asked().value(before_leaving), new_password);
        QCOMPARE(prompts.warnings.size(), warned);
        const Json &recent = window->_channel_list->state().user_lists.recent_channels;
        QCOMPARE(settings::get_text(recent[0], "account"), QStringLiteral("Ann"));
        QCOMPARE(settings::get_text(
                     settings::get_map(window->_config_store->config(), "lastChannel"), "account"),
            QStringLiteral("Ann"));

        window->_toolbar_stop();
        const qsizetype before_click = asked().size();
        window->_lists->show_recent_channels();
        const auto found = window->sidebar->findItems("Ann 5", Qt::MatchStartsWith);
        QVERIFY(!found.isEmpty());
        click_item(window->sidebar, found.first());
        QTRY_VERIFY_WITH_TIMEOUT(asked().size() > before_click, WAIT_MS);
        QCOMPARE(asked().value(before_click), new_password);
        window->_toolbar_stop();
    }
};

QTEST_MAIN(TestMultiViewWindow)
#include "test_multiview_window.moc"
