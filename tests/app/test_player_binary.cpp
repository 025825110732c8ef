// The real program on the X display: it opens its window maximised on the
// screen, closes through its close handler when the window manager asks or a
// signal comes, even before its window exists or with boxes open over
// dialogs, ends all the same when its X server stops answering, and leaves
// its settings file behind.

#include "temp_home.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    auto cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

QByteArray property(xcb_connection_t *c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type)
{
    auto cookie = xcb_get_property(c, 0, w, prop, type, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    QByteArray value;
    if (reply && reply->type != XCB_ATOM_NONE)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply)); // in bytes
    free(reply);
    return value;
}

struct Found
{
    xcb_window_t window;
    QRect geometry; // on the screen
    bool maximised_state; // _NET_WM_STATE holds both maximised atoms
};

bool has_maximised_state(xcb_connection_t *c, xcb_window_t w)
{
    const QByteArray state = property(c, w, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    const auto *atoms = reinterpret_cast<const xcb_atom_t *>(state.constData());
    const qsizetype n = state.size() / qsizetype(sizeof(xcb_atom_t));
    const xcb_atom_t vert = atom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horz = atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    return std::find(atoms, atoms + n, vert) != atoms + n
        && std::find(atoms, atoms + n, horz) != atoms + n;
}

// The mapped top-level window of process `pid` titled `title`: a child of
// the root, or deeper when a window manager framed it.
std::optional<Found> find_window(xcb_connection_t *c, xcb_window_t root, xcb_window_t under,
                                 qint64 pid, int depth = 0,
                                 const QByteArray &title = "Tarkel Player")
{
    const xcb_atom_t net_wm_pid = atom(c, "_NET_WM_PID");
    auto tree = xcb_query_tree_reply(c, xcb_query_tree(c, under), nullptr);
    if (!tree)
        return std::nullopt;
    std::optional<Found> found;
    const xcb_window_t *kids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        auto attrs = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, kids[i]),
                                                     nullptr);
        const bool viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attrs);
        if (!viewable)
            continue;
        const QByteArray p = property(c, kids[i], net_wm_pid, XCB_ATOM_ANY);
        if (p.size() != 4 || *reinterpret_cast<const quint32 *>(p.constData()) != quint32(pid)
            || property(c, kids[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY) != title) {
            if (depth < 3)
                found = find_window(c, root, kids[i], pid, depth + 1, title);
            continue;
        }
        auto geo = xcb_get_geometry_reply(c, xcb_get_geometry(c, kids[i]), nullptr);
        auto at = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, kids[i], root, 0, 0), nullptr);
        if (geo && at)
            found = Found { kids[i], QRect(at->dst_x, at->dst_y, geo->width, geo->height),
                has_maximised_state(c, kids[i]) };
        free(geo);
        free(at);
    }
    free(tree);
    return found;
}

// What a window manager sends when the user closes a window.
void send_delete(xcb_connection_t *c, xcb_window_t w)
{
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = atom(c, "WM_PROTOCOLS");
    ev.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev));
    xcb_flush(c);
}

// Opens the X connection the window is looked for on, then starts the
// player (or a program that ends in it through exec) in the environment set
// on `player`, else in the test's.
void connect_and_start(xcb_connection_t *&c, const xcb_screen_t *&screen, QProcess &player,
    const QString &program = QStringLiteral(TARKEL_PLAYER_BIN), const QStringList &args = {})
{
    int screen_no = 0;
    c = xcb_connect(nullptr, &screen_no);
    QVERIFY2(c && !xcb_connection_has_error(c), "no X display");
    screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (player.processEnvironment().isEmpty())
        player.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    player.start(program, args);
    QVERIFY(player.waitForStarted());
}

// A valid settings file of `n` favourites, written as the program writes it.
QByteArray settings_with_favourites(int n)
{
    QByteArray text = "{\n  \"theme\": \"dark\",\n  \"favorites\": [";
    for (int i = 0; i < n; ++i) {
        const QByteArray id = QByteArray::number(i);
        text += (i ? ",\n    {\n" : "\n    {\n");
        text += "      \"url\": \"http://iptv.example.com/live/u/p/" + id + ".ts\",\n";
        text += "      \"name\": \"Channel " + id + "\",\n";
        text += "      \"category\": \"News\",\n      \"logo\": \"\"\n    }";
    }
    return text + "\n  ]\n}";
}

// Whether process `pid` has `path` open.
bool has_open(qint64 pid, const QString &path)
{
    const QByteArray wanted = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd :
        fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t n
            = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target);
        if (n > 0 && QByteArray(target, int(n)) == wanted)
            return true;
    }
    return false;
}

// Waits up to a minute for the mapped window of `player` titled `title`.
std::optional<Found> wait_for_window(xcb_connection_t *c, const xcb_screen_t *screen,
    const QProcess &player, const QByteArray &title)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000 && player.state() == QProcess::Running) {
        if (std::optional<Found> found
            = find_window(c, screen->root, screen->root, player.processId(), 0, title))
            return found;
        QTest::qWait(100);
    }
    return std::nullopt;
}

// Gives `window` the keyboard focus and types `keys` (xdotool's key names)
// into it, as a person at the keyboard would; false when xdotool failed.
bool type_into(const Found &window, const QString &keys)
{
    return QProcess::execute(QStringLiteral("xdotool"),
               QStringList {
                   "windowfocus", "--sync", QString::number(window.window), "key", "--delay", "50" }
                   + keys.split(' ', Qt::SkipEmptyParts))
        == 0;
}

// The player's environment: no session bus, so no credential store (and no
// keyring prompt of one started on this display) takes part.
QProcessEnvironment without_session_bus(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home + "/no-bus");
    return env;
}

} // namespace

class TestPlayerBinary : public QObject
{
    Q_OBJECT

private slots:
    void opens_maximised_and_closes_cleanly();
    void terminate_while_a_box_is_open();
    void terminate_while_starting();
    void terminate_with_nested_boxes_data();
    void terminate_with_nested_boxes();
    void terminate_while_the_interface_is_stuck();
    void read_only_settings_folder();
};

void TestPlayerBinary::opens_maximised_and_closes_cleanly()
{
    TempHome home;
    QVERIFY(home.isValid());

    xcb_connection_t *c = nullptr;
    const xcb_screen_t *screen = nullptr;
    QProcess player;
    connect_and_start(c, screen, player);
    if (QTest::currentTestFailed())
        return;

    std::optional<Found> win;
    QElapsedTimer clock;
    clock.start();
    const QRect whole(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    // Shown, then maximised: over the whole screen without a window manager;
    // with one, in the maximised state it gave, inside the screen.
    const auto maximised = [&] {
        return win && (win->geometry == whole || (win->maximised_state && whole.contains(win->geometry)));
    };
    while (clock.elapsed() < 60000) {
        win = find_window(c, screen->root, screen->root, player.processId());
        if (maximised())
            break;
        QTest::qWait(100);
        QVERIFY2(player.state() == QProcess::Running, player.readAllStandardError().constData());
    }
    QVERIFY2(win, "the window was never mapped");
    QVERIFY2(maximised(), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                         .arg(win->geometry.x())
                                         .arg(win->geometry.y())
                                         .arg(win->geometry.width())
                                         .arg(win->geometry.height())));
    // Most of the screen, whatever the frame took.
    QVERIFY(win->geometry.width() * 10 >= whole.width() * 9);
    QVERIFY(win->geometry.height() * 10 >= whole.height() * 8);

    // Let it paint, then keep a picture of the screen for whoever looks.
    QTest::qWait(500);
    const QString shots = qEnvironmentVariable("TARKEL_TEST_DATA", QDir::tempPath());
    QDir().mkpath(shots);
    const QString shot = QDir(shots).filePath("player_window.png");
    QFile::remove(shot);
    QCOMPARE(QProcess::execute("import", {"-window", "root", shot}), 0);
    QVERIFY(QFileInfo(shot).size() > 0);

    send_delete(c, win->window);
    QVERIFY(player.waitForFinished(20000));
    const QByteArray err = player.readAllStandardError();
    QCOMPARE(player.exitStatus(), QProcess::NormalExit);
    QVERIFY2(player.exitCode() == 0, err.constData());
    QVERIFY2(!err.contains("Destroyed while"), err.constData());
    QVERIFY2(!err.contains("leaked"), err.constData());

    // Settings from this run (at least the applied theme) are in the file.
    QFile settings(QDir(home.configDir()).filePath("config.json"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("\"theme\": \"light\""));
    xcb_disconnect(c);
}

// A damaged settings file opens a box at start; SIGTERM then ends the
// program through its close handler, box and all, with its normal exit code.
void TestPlayerBinary::terminate_while_a_box_is_open()
{
    TempHome home;
    QVERIFY(home.isValid());
    QDir().mkpath(home.configDir());
    QFile damaged(QDir(home.configDir()).filePath("config.json"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("{ not json");
    damaged.close();

    xcb_connection_t *c = nullptr;
    const xcb_screen_t *screen = nullptr;
    QProcess player;
    connect_and_start(c, screen, player);
    if (QTest::currentTestFailed())
        return;

    QElapsedTimer clock;
    clock.start();
    std::optional<Found> box;
    while (!box && clock.elapsed() < 60000) {
        box = find_window(c, screen->root, screen->root, player.processId(), 0, "Settings Reset");
        if (!box)
            QTest::qWait(100);
        QVERIFY2(player.state() == QProcess::Running, player.readAllStandardError().constData());
    }
    QVERIFY2(box, "the box was never mapped");

    QCOMPARE(::kill(pid_t(player.processId()), SIGTERM), 0);
    QVERIFY(player.waitForFinished(30000));
    const QByteArray err = player.readAllStandardError();
    QCOMPARE(player.exitStatus(), QProcess::NormalExit);
    QVERIFY2(player.exitCode() == 0, err.constData());
    // The close handler ran: the reset settings were written again.
    QFile settings(QDir(home.configDir()).filePath("config.json"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("\"theme\": \"light\""));
    xcb_disconnect(c);
}

// SIGTERM while the program still reads its settings, before its window
// exists: it ends through its close handler with its normal exit code, and
// leaves its settings file whole and no lock or temporary file behind.
void TestPlayerBinary::terminate_while_starting()
{
    TempHome home;
    QVERIFY(home.isValid());
    // Large enough that reading it takes a while.
    constexpr int FAVOURITES = 70000;
    QVERIFY(home.write_settings(settings_with_favourites(FAVOURITES)));
    const QString path = QDir(home.configDir()).filePath("config.json");

    QProcess player;
    player.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    player.start(QStringLiteral(TARKEL_PLAYER_BIN), {});
    QVERIFY(player.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    while (!has_open(player.processId(), path)) {
        QVERIFY2(player.state() == QProcess::Running, player.readAllStandardError().constData());
        QVERIFY2(clock.elapsed() < 60000, "the settings file was never read");
        QThread::usleep(500);
    }
    QCOMPARE(::kill(pid_t(player.processId()), SIGTERM), 0);

    QVERIFY(player.waitForFinished(90000));
    const QByteArray err = player.readAllStandardError();
    QVERIFY2(player.exitStatus() == QProcess::NormalExit, err.constData());
    QVERIFY2(player.exitCode() == 0, err.constData());
    QVERIFY2(!err.contains("terminate called"), err.constData());

    QFile settings(path);
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(settings.readAll(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QCOMPARE(doc.object().value("favorites").toArray().size(), FAVOURITES);
    const QStringList left
        = QDir(home.configDir())
              .entryList({ "config.lock", "config.tmp.*" }, QDir::Files | QDir::Hidden);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
}

// SIGTERM while Manage Playlists is open with a box over it, or a form and a
// box over that, each running its own event loop inside the one below: the
// program ends through its close handler with its normal exit code and saves
// its settings as a normal close does.
void TestPlayerBinary::terminate_with_nested_boxes_data()
{
    QTest::addColumn<QString>("manager_keys"); // typed into Manage Playlists
    QTest::addColumn<QByteArray>("form"); // the form they open, if any
    QTest::addColumn<QString>("form_keys");
    QTest::addColumn<QByteArray>("box"); // the box that ends up on top

    // Edit with no playlist selected.
    QTest::newRow("box over Manage Playlists")
        << "Tab Tab Tab space" << QByteArray() << QString() << QByteArray("No Selection");
    // Add, then OK with the name left empty.
    QTest::newRow("box over a form over Manage Playlists")
        << "Tab Tab space" << QByteArray("Add Playlist") << "Return" << QByteArray("Playlist");
}

void TestPlayerBinary::terminate_with_nested_boxes()
{
    QFETCH(QString, manager_keys);
    QFETCH(QByteArray, form);
    QFETCH(QString, form_keys);
    QFETCH(QByteArray, box);
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    TempHome home;
    QVERIFY(home.isValid());

    xcb_connection_t *c = nullptr;
    const xcb_screen_t *screen = nullptr;
    QProcess player;
    player.setProcessEnvironment(without_session_bus(home.path()));
    connect_and_start(c, screen, player);
    if (QTest::currentTestFailed())
        return;
    const auto disconnect = qScopeGuard([c] { xcb_disconnect(c); });

    const std::optional<Found> main = wait_for_window(c, screen, player, "Tarkel Player");
    QVERIFY2(main, player.readAllStandardError().constData());
    QVERIFY(type_into(*main, "ctrl+p"));
    const std::optional<Found> manager = wait_for_window(c, screen, player, "Manage Playlists");
    QVERIFY2(manager, "Manage Playlists never opened");
    QVERIFY(type_into(*manager, manager_keys));
    if (!form.isEmpty()) {
        const std::optional<Found> opened = wait_for_window(c, screen, player, form);
        QVERIFY2(opened, form.constData());
        QVERIFY(type_into(*opened, form_keys));
    }
    QVERIFY2(wait_for_window(c, screen, player, box), box.constData());

    QCOMPARE(::kill(pid_t(player.processId()), SIGTERM), 0);
    QVERIFY(player.waitForFinished(30000));
    const QByteArray err = player.readAllStandardError();
    QVERIFY2(player.exitStatus() == QProcess::NormalExit, err.constData());
    QVERIFY2(player.exitCode() == 0, err.constData());
    QFile settings(QDir(home.configDir()).filePath("config.json"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("\"theme\": \"light\""));
}

// SIGTERM while the interface thread is stuck for good: its X server stops
// answering, so the thread waits inside a call to it and never reaches the
// close handler. The process still ends, as the signal ends a program that
// does not catch it, and says why; the settings file stays as it was saved
// and the next start reads it and closes normally.
void TestPlayerBinary::terminate_while_the_interface_is_stuck()
{
    TempHome home;
    QVERIFY(home.isValid());
    constexpr int FAVOURITES = 3;
    QVERIFY(home.write_settings(settings_with_favourites(FAVOURITES)));
    const QString path = QDir(home.configDir()).filePath("config.json");
    const auto favourites_kept = [&path] {
        QFile settings(path);
        if (!settings.open(QIODevice::ReadOnly))
            return false;
        const QJsonDocument doc = QJsonDocument::fromJson(settings.readAll());
        return doc.object().value("favorites").toArray().size() == FAVOURITES;
    };

    // An X server of the test's own, which it can stop.
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"),
        { "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp" });
    QVERIFY(xvfb.waitForStarted());
    const auto end_xvfb = qScopeGuard([&xvfb] {
        ::kill(pid_t(xvfb.processId()), SIGCONT);
        xvfb.kill();
        xvfb.waitForFinished();
    });
    while (!xvfb.canReadLine())
        QVERIFY2(xvfb.waitForReadyRead(30000), "Xvfb gave no display number");
    const QByteArray display = ':' + xvfb.readLine().trimmed();

    int screen_no = 0;
    xcb_connection_t *c = xcb_connect(display.constData(), &screen_no);
    QVERIFY2(c && !xcb_connection_has_error(c), display.constData());
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    QProcess player;
    QProcessEnvironment env = without_session_bus(home.path());
    env.insert("DISPLAY", QString::fromLatin1(display));
    player.setProcessEnvironment(env);
    player.start(QStringLiteral(TARKEL_PLAYER_BIN), {});
    QVERIFY(player.waitForStarted());
    const std::optional<Found> main = wait_for_window(c, screen, player, "Tarkel Player");
    xcb_disconnect(c);
    QVERIFY2(main, player.readAllStandardError().constData());

    QCOMPARE(::kill(pid_t(xvfb.processId()), SIGSTOP), 0);
    QCOMPARE(::kill(pid_t(player.processId()), SIGTERM), 0);
    QVERIFY(player.waitForFinished(120000));
    const QByteArray err = player.readAllStandardError();
    QVERIFY2(player.exitStatus() == QProcess::CrashExit, err.constData());
    QCOMPARE(player.exitCode(), int(SIGTERM));
    QVERIFY2(err.contains("the interface did not answer"), err.constData());
    QVERIFY(favourites_kept());

    QProcess again;
    again.setProcessEnvironment(without_session_bus(home.path()));
    xcb_connection_t *c2 = nullptr;
    const xcb_screen_t *screen2 = nullptr;
    connect_and_start(c2, screen2, again);
    if (QTest::currentTestFailed())
        return;
    const auto disconnect = qScopeGuard([c2] { xcb_disconnect(c2); });
    QVERIFY2(wait_for_window(c2, screen2, again, "Tarkel Player"),
        again.readAllStandardError().constData());
    QCOMPARE(::kill(pid_t(again.processId()), SIGTERM), 0);
    QVERIFY(again.waitForFinished(30000));
    const QByteArray again_err = again.readAllStandardError();
    QVERIFY2(again.exitStatus() == QProcess::NormalExit, again_err.constData());
    QVERIFY2(again.exitCode() == 0, again_err.constData());
    QVERIFY(favourites_kept());
}

// A settings folder that refuses every write (a read-only mount of its own,
// which also holds for root) and holds no cache folder yet: the program
// starts, says in a box that it cannot save its settings there, and ends
// normally.
void TestPlayerBinary::read_only_settings_folder()
{
    if (QProcess::execute("unshare", { "--map-root-user", "--mount", "true" }) != 0)
        QSKIP("no mount namespace here to make a read-only folder");
    TempHome home;
    QVERIFY(home.isValid());
    const QString cfg = home.configDir();
    QVERIFY(QDir().mkpath(cfg));

    xcb_connection_t *c = nullptr;
    const xcb_screen_t *screen = nullptr;
    QProcess player;
    // unshare and sh hand the process on with exec: its id is the player's.
    connect_and_start(c, screen, player, "unshare",
        { "--map-root-user", "--mount", "sh", "-c",
            R"(mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && exec "$2")", "sh", cfg,
            QStringLiteral(TARKEL_PLAYER_BIN) });
    if (QTest::currentTestFailed())
        return;

    QElapsedTimer clock;
    clock.start();
    std::optional<Found> box;
    while (!box && clock.elapsed() < 60000 && player.state() == QProcess::Running) {
        box = find_window(
            c, screen->root, screen->root, player.processId(), 0, "Config Save Failed");
        if (!box)
            QTest::qWait(100);
    }
    QVERIFY2(box, player.readAllStandardError().constData());
    // The folder really refused: the logo cache was never made.
    QVERIFY(!QFileInfo::exists(QDir(cfg).filePath("icon_cache")));

    QCOMPARE(::kill(pid_t(player.processId()), SIGTERM), 0);
    QVERIFY(player.waitForFinished(30000));
    const QByteArray err = player.readAllStandardError();
    QCOMPARE(player.exitStatus(), QProcess::NormalExit);
    QVERIFY2(player.exitCode() == 0, err.constData());
    QVERIFY2(!err.contains("terminate called"), err.constData());
    xcb_disconnect(c);
}

QTEST_GUILESS_MAIN(TestPlayerBinary)
#include "test_player_binary.moc"
