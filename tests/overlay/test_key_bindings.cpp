// The player's shortcut table and the libmpv names of the keys it hands on.

#include "key_bindings.h"

#include <QTest>

using namespace overlay;

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(overlay::KeyAction)

class TestKeyBindings : public QObject
{
    Q_OBJECT

private slots:
    void table_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<KeyAction>("action");
        QTest::addColumn<double>("seconds");
        const Qt::KeyboardModifiers none, ctrl(Qt::ControlModifier), shift(Qt::ShiftModifier),
            alt(Qt::AltModifier);
        QTest::newRow("space") << int(Qt::Key_Space) << " " << none << false
                               << KeyAction::TogglePause << 0.0;
        QTest::newRow("shift+s") << int(Qt::Key_S) << "S" << shift << false << KeyAction::Screenshot
                                 << 0.0;
        QTest::newRow("ctrl+s") << int(Qt::Key_S) << "\x13" << ctrl << false << KeyAction::Stop
                                << 0.0;
        QTest::newRow("ctrl+shift+s")
            << int(Qt::Key_S) << "\x13" << (ctrl | shift) << false << KeyAction::Stop << 0.0;
        QTest::newRow("9") << int(Qt::Key_9) << "9" << none << false << KeyAction::VolumeDown
                           << 0.0;
        QTest::newRow("0") << int(Qt::Key_0) << "0" << none << false << KeyAction::VolumeUp << 0.0;
        QTest::newRow("ctrl+f") << int(Qt::Key_F) << "\x06" << ctrl << false
                                << KeyAction::ToggleFullscreen << 0.0;
        QTest::newRow("f11") << int(Qt::Key_F11) << "" << none << false
                             << KeyAction::ToggleFullscreen << 0.0;
        QTest::newRow("alt+p") << int(Qt::Key_P) << "p" << alt << false << KeyAction::TogglePip
                               << 0.0;
        QTest::newRow("ctrl+m") << int(Qt::Key_M) << "\r" << ctrl << false
                                << KeyAction::ToggleMultiview << 0.0;
        QTest::newRow("escape fullscreen")
            << int(Qt::Key_Escape) << "\x1b" << none << true << KeyAction::ExitFullscreen << 0.0;
        QTest::newRow("escape window")
            << int(Qt::Key_Escape) << "\x1b" << none << false << KeyAction::None << 0.0;
        QTest::newRow("ctrl+right")
            << int(Qt::Key_Right) << "" << ctrl << false << KeyAction::Seek << 10.0;
        QTest::newRow("ctrl+down")
            << int(Qt::Key_Down) << "" << ctrl << false << KeyAction::Seek << -60.0;
        QTest::newRow("ctrl+pgup")
            << int(Qt::Key_PageUp) << "" << ctrl << false << KeyAction::Seek << 600.0;
        QTest::newRow("shift+right")
            << int(Qt::Key_Right) << "" << shift << false << KeyAction::NextChannel << 0.0;
        QTest::newRow("alt+up") << int(Qt::Key_Up) << "" << alt << false
                                << KeyAction::PreviousChannel << 0.0;
        QTest::newRow("j") << int(Qt::Key_J) << "j" << none << false << KeyAction::CycleSubtitles
                           << 0.0;
        QTest::newRow("text j, other key")
            << int(Qt::Key_unknown) << "j" << none << false << KeyAction::None << 0.0;
        QTest::newRow("b") << int(Qt::Key_B) << "b" << none << false << KeyAction::PreviousChannel
                           << 0.0;
        QTest::newRow("r") << int(Qt::Key_R) << "r" << none << false << KeyAction::ToggleRecording
                           << 0.0;
        QTest::newRow("backspace")
            << int(Qt::Key_Backspace) << "\b" << none << false << KeyAction::Back << 0.0;
        QTest::newRow("backtick") << int(Qt::Key_QuoteLeft) << "`" << ctrl << false
                                  << KeyAction::Swallow << 0.0;
        QTest::newRow("tilde") << int(Qt::Key_AsciiTilde) << "~" << shift << false
                               << KeyAction::Swallow << 0.0;
        QTest::newRow("home") << int(Qt::Key_Home) << "" << none << false << KeyAction::None << 0.0;
    }

    void table()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(bool, fullscreen);
        QFETCH(KeyAction, action);
        QFETCH(double, seconds);
        const KeyRow row = match_key(key, text, mods, fullscreen);
        QCOMPARE(row.action, action);
        if (action == KeyAction::Seek)
            QCOMPARE(row.seconds, seconds);
        if (action != KeyAction::None)
            QVERIFY(!row.diagnostic.isEmpty());
    }

    void typed_shortcuts()
    {
        // The keys a list's type-ahead gives up: shortcuts that type a
        // character, without Ctrl, Alt or Meta.
        const Qt::KeyboardModifiers none, shift(Qt::ShiftModifier), keypad(Qt::KeypadModifier);
        const struct
        {
            int key;
            const char *text;
            Qt::KeyboardModifiers mods;
            bool typed;
        } rows[] = {
            { Qt::Key_P, "p", none, true },
            { Qt::Key_N, "N", shift, true },
            { Qt::Key_Space, " ", none, true },
            { Qt::Key_9, "9", keypad, true },
            { Qt::Key_Period, ".", none, true },
            { Qt::Key_D, "d", none, false }, // no shortcut: the list's
            { Qt::Key_P, "p", Qt::AltModifier, false },
            { Qt::Key_S, "\x13", Qt::ControlModifier, false },
            { Qt::Key_Down, "", none, false }, // moves in the list
            { Qt::Key_Backspace, "\b", none, false },
            { Qt::Key_F11, "", none, false },
        };
        for (const auto &r : rows)
            QVERIFY2(is_typed_shortcut(r.key, QString::fromLatin1(r.text), r.mods) == r.typed,
                r.text);
    }

    void subtitle_direction_and_lines()
    {
        QCOMPARE(match_key(Qt::Key_J, "J", Qt::ShiftModifier, false).direction, -1);
        QCOMPARE(match_key(Qt::Key_J, "J", Qt::ShiftModifier, false).diagnostic,
            QStringLiteral("Action: cycle subtitles dir=-1"));
        QCOMPARE(match_key(Qt::Key_Down, "", {}, false).diagnostic,
            QStringLiteral("Action: next channel (Down Arrow)"));
    }

    void forwarded_names_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<QString>("name"); // empty: none
        const Qt::KeyboardModifiers none, ctrl(Qt::ControlModifier), shift(Qt::ShiftModifier);
        QTest::newRow("home") << int(Qt::Key_Home) << "" << none << "HOME";
        QTest::newRow("ctrl+home") << int(Qt::Key_Home) << "" << ctrl << "ctrl+HOME";
        QTest::newRow("ctrl+shift+home")
            << int(Qt::Key_Home) << "" << (ctrl | shift) << "shift+ctrl+HOME";
        QTest::newRow("all") << int(Qt::Key_End) << ""
                             << (shift | ctrl | Qt::AltModifier | Qt::MetaModifier)
                             << "shift+ctrl+alt+meta+END";
        QTest::newRow("a") << int(Qt::Key_A) << "a" << none << "a";
        QTest::newRow("shift+a") << int(Qt::Key_A) << "A" << shift << "A";
        QTest::newRow("ctrl+a") << int(Qt::Key_A) << "\x01" << ctrl << "ctrl+a";
        QTest::newRow("ctrl+shift+a")
            << int(Qt::Key_A) << "\x01" << (ctrl | shift) << "shift+ctrl+a";
        QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << none << "ENTER";
        QTest::newRow("shift+3") << int(Qt::Key_NumberSign) << "#" << shift << "#";
        QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << ";" << none << ";";
        QTest::newRow("quote") << int(Qt::Key_QuoteDbl) << "\"" << shift << "\"";
        QTest::newRow("backslash text") << int(Qt::Key_Backslash) << "\\" << none << "\\";
        QTest::newRow("f5") << int(Qt::Key_F5) << "" << none << "";
        QTest::newRow("control char, no name") << int(Qt::Key_unknown) << "\x07" << none << "";
        QTest::newRow("zero-width space")
            << int(Qt::Key_unknown) << QString(QChar(0x200b)) << none << "";
    }

    void forwarded_names()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(QString, name);
        QStringList log;
        const auto got = mpv_key_name(key, text, mods, &log);
        QCOMPARE(got.value_or(QString()), name);
        QVERIFY(!log.isEmpty());
    }

    void modifier_names()
    {
        QCOMPARE(format_modifiers({}), QStringList { "None" });
        QCOMPARE(format_modifiers(Qt::MetaModifier | Qt::ShiftModifier | Qt::ControlModifier),
            (QStringList { "Shift", "Ctrl", "Meta" }));
    }
};

QTEST_APPLESS_MAIN(TestKeyBindings)
#include "test_key_bindings.moc"
