// Per-OS player rules: embedding, creation options, after-creation settings,
// window-id text and the local-file test, for every system.

#include "video.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

// The widget's base set before the per-OS rules (Linux/Windows form with a wid).
OptionSet widget_base(bool with_wid = true)
{
    // Insertion order matters here: the tests compare whole option lists in order, so moving a
    // line changes the expected lists of the Windows, macOS and Linux cases.
    OptionSet o;
    if (with_wid)
        o.set("wid", QStringLiteral("1234"));
    o.set("osc", false);
    o.set("player-operation-mode", QStringLiteral("pseudo-gui"));
    o.set("input-default-bindings", false);
    o.set("input-vo-keyboard", false);
    o.set("input-cursor", false);
    // The Windows and macOS rules turn this into auto-safe at the same place in the list; the
    // Linux rules leave it as auto.
    o.set("hwdec", QStringLiteral("auto"));
    o.set("keep-open", true);
    o.set("force-window", false);
    // Windows keeps gpu. The two render embeddings, macOS and Linux, replace the value with libmpv
    // without moving the entry.
    o.set("vo", QStringLiteral("gpu"));
    o.set("keep-open-pause", true);
    o.set("stream-lavf-o", QStringLiteral("reconnect_streamed=1"));
    o.set("screenshot-directory", QStringLiteral("/shots"));
    // Stored as a double, so its text keeps the decimal, 150.0; the integer 0 in the conversion
    // test becomes plain 0.
    o.set("volume-max", 150.0);
    o.set("audio-client-name", QStringLiteral("Tarkel Player"));
    return o;
}

// Flattens a set to name=value strings in entry order, so one QCOMPARE checks the values, their
// text conversion and their order, and a failure shows the first entry that differs.
QStringList texts(const OptionSet &o)
{
    QStringList out;
    for (const auto &[name, value] : o.entries())
        out << name + QLatin1Char('=') + OptionSet::value_text(value);
    return out;
}

} // namespace

// The system is passed to each rule as a string instead of being taken from the build, so the
// Windows, macOS and Linux expectations are all checked on whichever host runs the tests.
class TestVideoRules : public QObject
{
    Q_OBJECT

private slots:
    void embedded_child_windows_only_on_windows()
    {
        // Two children of window 7; the lookup goes through the given table.
        win32::User32 user32;
        // Stands in for the system call. GW_CHILD asks for the first child, so 7 gives 70; other
        // commands are answered as the next sibling, so 70 gives 71, and 71 gives 0, which ends
        // the walk.
        user32.GetWindow = [](uintptr_t hwnd, uint32_t cmd) -> uintptr_t {
            if (cmd == win32::GW_CHILD)
                return hwnd == 7 ? 70 : 0;
            return hwnd == 70 ? 71 : 0;
        };
        // Only 70 is enabled, which is where the True and False in the expected text come from.
        user32.IsWindowEnabled = [](uintptr_t hwnd) { return hwnd == 70 ? 1 : 0; };
        const auto found = check_embedded_child(7, QStringLiteral("win32"), &user32);
        QVERIFY(found.has_value());
        QCOMPARE(child_windows_text(found), QStringLiteral("[(70, True), (71, False)]"));
        // Window 9 has no children. The lookup still succeeded, so the text is an empty list,
        // distinct from the None of a system that was not asked.
        QCOMPARE(child_windows_text(check_embedded_child(9, QStringLiteral("win32"), &user32)),
            QStringLiteral("[]"));
        // A failing lookup gives none, as every other system does without asking.
        win32::User32 broken;
        QVERIFY(!check_embedded_child(7, QStringLiteral("win32"), &broken));
        int asked = 0;
        // The comma expression counts the call and then returns 0, so a lookup on Linux or macOS
        // would show up in the counter even though it finds no window.
        user32.GetWindow = [&](uintptr_t, uint32_t) -> uintptr_t { return ++asked, 0; };
        for (const char *os : { "linux", "darwin" })
            QCOMPARE(child_windows_text(check_embedded_child(7, QString::fromLatin1(os), &user32)),
                QStringLiteral("None"));
        QCOMPARE(asked, 0);
    }

    void option_set_keeps_place_and_converts()
    {
        OptionSet o;
        o.set("a", true);
        o.set("b", 150.0);
        o.set("c", 0);
        o.set("a", false); // replaced in place
        // The second set of a changed its value but not its position, so a=no still precedes b.
        QCOMPARE(texts(o), QStringList({ "a=no", "b=150.0", "c=0" }));
        o.remove("a");
        QCOMPARE(o.names(), QStringList({ "b", "c" }));
    }

    void embed_mode_per_os_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("mode");
        QTest::newRow("windows") << "win32"
                                 << "wid";
        QTest::newRow("macos") << "darwin"
                               << "render";
        // Linux draws through the render API so Qt overlays stay above the video.
        QTest::newRow("linux") << "linux"
                               << "render";
        // A system name with no case of its own gets the render embedding; wid is expected for
        // win32 alone.
        QTest::newRow("other") << "freebsd"
                               << "render";
    }
    void embed_mode_per_os()
    {
        QFETCH(QString, os);
        QFETCH(QString, mode);
        QCOMPARE(embed_mode(os), mode);
    }

    void ctor_options_windows()
    {
        const OptionSet base = widget_base();
        // The first flag adds the msg-level entry, the second marks the placeholder player and
        // adds stop-screensaver.
        const OptionSet o = mpv_ctor_options(base, true, false, QStringLiteral("win32"));
        // Changed values such as hwdec stay in place, while screenshot-directory is taken out and
        // comes back under the name screenshot-dir among the appended entries, after the load
        // switches.
        QCOMPARE(texts(o),
            QStringList({ "wid=1234", "osc=no", "player-operation-mode=pseudo-gui",
                "input-default-bindings=no", "input-vo-keyboard=no", "input-cursor=no",
                "hwdec=auto-safe", "keep-open=yes", "force-window=no", "vo=gpu",
                "keep-open-pause=yes", "stream-lavf-o=reconnect_streamed=1", "volume-max=150.0",
                "audio-client-name=Tarkel Player", "ytdl=no", "load-stats-overlay=no",
                "load-console=no", "load-commands=no", "load-auto-profiles=no", "load-select=no",
                "load-context-menu=no", "load-positioning=no", "screenshot-dir=/shots",
                "gpu-api=d3d11", "msg-level=vo/gpu/win32=v,vo/gpu/d3d11=v,vo/gpu=v" }));
        QCOMPARE(base, widget_base()); // the input is left alone
        // The placeholder's set also keeps the screensaver running; debug off adds no levels.
        const OptionSet p = mpv_ctor_options(base, false, true, QStringLiteral("win32"));
        QCOMPARE(p.value("stop-screensaver").toString(), QStringLiteral("no"));
        QVERIFY(!p.contains("msg-level"));
        // With both flags off, neither addition is made: stop-screensaver depends on the
        // placeholder flag, not on debug being off.
        QVERIFY(!mpv_ctor_options(base, false, false, QStringLiteral("win32"))
                     .contains("stop-screensaver"));
    }

    void ctor_options_macos()
    {
        const OptionSet o = mpv_ctor_options(widget_base(), true, false, QStringLiteral("darwin"));
        // Besides wid, the macOS rules drop osc, player-operation-mode and force-window from the
        // base, and append video-timing-offset.
        QCOMPARE(texts(o),
            QStringList({ "input-default-bindings=no", "input-vo-keyboard=no", "input-cursor=no",
                "hwdec=auto-safe", "keep-open=yes", "vo=libmpv", "keep-open-pause=yes",
                "stream-lavf-o=reconnect_streamed=1", "volume-max=150.0",
                "audio-client-name=Tarkel Player", "video-timing-offset=0", "screenshot-dir=/shots",
                "msg-level=vo/libmpv=v,vo/gpu=v" }));
    }

    void ctor_options_linux()
    {
        // The render embedding: no wid, frames handed to us (vo libmpv).
        const OptionSet o = mpv_ctor_options(widget_base(), true, false, QStringLiteral("linux"));
        // Apart from the added log levels, only two things differ from the base: wid is gone and
        // vo is libmpv. The name screenshot-directory is kept here.
        QCOMPARE(texts(o),
            QStringList({ "osc=no", "player-operation-mode=pseudo-gui", "input-default-bindings=no",
                "input-vo-keyboard=no", "input-cursor=no", "hwdec=auto", "keep-open=yes",
                "force-window=no", "vo=libmpv", "keep-open-pause=yes",
                "stream-lavf-o=reconnect_streamed=1", "screenshot-directory=/shots",
                "volume-max=150.0", "audio-client-name=Tarkel Player",
                "msg-level=vo/gpu/x11=v,vo/gpu=v" }));
        QVERIFY(!mpv_ctor_options(widget_base(), false, false, QStringLiteral("linux"))
                     .contains("msg-level"));
    }

    void after_create_per_os()
    {
        // A player that refuses curl-enabled (a build without that option).
        QStringList sent;
        // Records the setting before throwing, so a refused option still appears in the sent list.
        auto set = [&](const QString &name, const QString &value) {
            sent << name + QLatin1Char('=') + value;
            if (name == QLatin1String("curl-enabled"))
                throw std::runtime_error("option not found");
        };
        // The return value names the refused options. The refusal must not stop the rest:
        // tls-verify comes after curl-enabled and is still sent.
        QCOMPARE(mpv_after_create(set, QStringLiteral("win32")), QStringList({ "curl-enabled" }));
        QCOMPARE(sent,
            QStringList({ "osd-bar=no", "input-cursor=no", "cursor-autohide=no", "curl-enabled=no",
                "tls-verify=yes" }));
        sent.clear();
        // The same refusing setter reports nothing here, because curl-enabled is not sent on
        // macOS.
        QCOMPARE(mpv_after_create(set, QStringLiteral("darwin")), QStringList());
        QCOMPARE(sent,
            QStringList(
                { "osd-bar=no", "input-cursor=no", "cursor-autohide=no", "tls-verify=yes" }));
        sent.clear();
        QCOMPARE(mpv_after_create(set, QStringLiteral("linux")), QStringList());
        QVERIFY(sent.isEmpty());
    }

    void wid_value_per_os()
    {
        // Wider than 32 bits on purpose. Windows keeps the low 32 bits, 0x34567890 or 878082192;
        // the other systems print the whole number, 78187493520.
        const unsigned long long big = 0x1234567890ULL;
        QCOMPARE(wid_value(big, QStringLiteral("win32")), QString::number(0x34567890ULL));
        QCOMPARE(wid_value(big, QStringLiteral("linux")), QString::number(big));
        QCOMPARE(wid_value(big, QStringLiteral("darwin")), QString::number(big));
    }

    void local_path_windows_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("tested"); // "" when the file system must not be asked
        QTest::newRow("drive") << R"(C:\Videos\a.mp4)"
                               << R"(C:\Videos\a.mp4)";
        // Two conversions in one row: the slash before the drive letter goes, and %20 is decoded
        // to a space.
        QTest::newRow("file url drive") << "file:///C:/My%20Videos/a.mp4"
                                        << "C:/My Videos/a.mp4";
        // A host in a file URL becomes the server of a UNC path, except localhost, which the next
        // row drops.
        QTest::newRow("file url unc") << "file://server/share/a.ts"
                                      << "//server/share/a.ts";
        QTest::newRow("file url localhost") << "file://localhost/C:/a.ts"
                                            << "C:/a.ts";
        QTest::newRow("unc") << R"(\\server\share\a.ts)"
                             << R"(\\server\share\a.ts)";
        QTest::newRow("network") << "http://example.com/a.ts"
                                 << "";
        QTest::newRow("rtsp") << "rtsp://cam/stream"
                              << "";
        QTest::newRow("empty") << ""
                               << ".";
    }
    void local_path_windows()
    {
        QFETCH(QString, url);
        QFETCH(QString, tested);
        QStringList asked;
        // The injected check says yes to each path, so the result depends only on how the address
        // is classified, and the recorded list shows the exact path after conversion.
        const bool result = is_local_path(url, QStringLiteral("win32"), [&](const QString &p) {
            asked << p;
            return true;
        });
        if (tested.isEmpty()) {
            QVERIFY(!result);
            QVERIFY(asked.isEmpty());
        } else {
            QVERIFY(result);
            // Comparing the whole list also proves that the file system was asked just once.
            QCOMPARE(asked, QStringList({ tested }));
        }
    }

    void local_path_elsewhere()
    {
        QTemporaryDir dir;
        const QString plain = dir.filePath("a b.mp4");
        const QString escaped = dir.filePath("a%20b.mp4");
        // Only the escaped name is created. Were %20 decoded, the lookup would go to "a b.mp4",
        // which does not exist, and the next check would fail.
        QFile(escaped).open(QIODevice::WriteOnly);
        // Escapes are left in place: the file URL names "a%20b.mp4".
        QVERIFY(is_local_path(QStringLiteral("file://") + escaped, QStringLiteral("linux")));
        QVERIFY(!is_local_path(QStringLiteral("file://") + plain, QStringLiteral("linux")));
        QVERIFY(is_local_path(escaped, QStringLiteral("linux")));
        // A directory counts as a local path too, not just a regular file.
        QVERIFY(is_local_path(dir.path(), QStringLiteral("linux")));
        QVERIFY(!is_local_path(QStringLiteral("http://127.0.0.1/a.ts"), QStringLiteral("linux")));
        QVERIFY(!is_local_path(QString(), QStringLiteral("linux")));
        QVERIFY(!is_local_path(dir.filePath("missing.ts"), QStringLiteral("darwin")));
    }
};

// The rules need no widgets or display, so this runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestVideoRules)
#include "test_video_rules.moc"
