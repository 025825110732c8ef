// The player menus' texts and the Output Device entries, decided without a
// window: key hints, speed texts, literal names and the device list rules.

#include "menu_rules.h"

#include <QtTest>

// Each test hands plain values to the functions under test and compares the whole result, so a
// wrong order fails as well as a wrong text. The device rules are a table: audio_devices_data()
// adds rows of list, current device and expected entries, and Qt Test runs audio_devices() once
// for each row.
class TestMenuRules : public QObject
{
    Q_OBJECT

private slots:
    void labels_and_speeds()
    {
        QCOMPARE(menus::format_menu_label("Next", "N"), QStringLiteral("Next\tN"));
        QCOMPARE(menus::format_menu_label("Speed"), QStringLiteral("Speed"));
        // An empty key hint counts as none: no tab is left at the end of the label.
        QCOMPARE(menus::format_menu_label("Speed", ""), QStringLiteral("Speed"));
        QStringList speeds;
        for (double s : menus::SPEED_PRESETS)
            speeds << menus::speed_label(s);
        QCOMPARE(speeds, QStringList({ "0.25x", "0.5x", "0.75x", "1.25x", "1.5x", "1.75x" }));
        // Qt takes a single ampersand in a menu text as the mnemonic mark, so each one is doubled:
        // one becomes two, two become four.
        QCOMPARE(menus::literal_menu_text("R&B && more"), QStringLiteral("R&&B &&&& more"));
    }

    void audio_devices_data()
    {
        QTest::addColumn<QVariant>("list");
        QTest::addColumn<QVariant>("current");
        QTest::addColumn<QStringList>("expected"); // "text|name|checked"

        const QVariantMap autodev { { "name", "auto" }, { "description", "Autoselect device" } };
        const QVariantMap pulse { { "name", "pulse" }, { "description", "Pulse & Co" } };
        const QVariantMap bare { { "name", "alsa/hw:0" } };
        const QVariantMap blank { { "name", "alsa/x" }, { "description", "" } };

        QTest::newRow("unset device checks auto")
            << QVariant(QVariantList { autodev, pulse }) << QVariant()
            << QStringList({ "Autoselect device|auto|1", "Pulse & Co|pulse|0" });
        QTest::newRow("empty device checks auto")
            << QVariant(QVariantList { autodev }) << QVariant("")
            << QStringList({ "Autoselect device|auto|1" });
        // "Pulse" differs from "pulse" only in case and matches nothing. The fall-back to auto is
        // for an unset or empty device, so here no entry is checked.
        QTest::newRow("named device, exact case")
            << QVariant(QVariantList { autodev, pulse, bare }) << QVariant("Pulse")
            << QStringList(
                   { "Autoselect device|auto|0", "Pulse & Co|pulse|0", "alsa/hw:0|alsa/hw:0|0" });
        // A missing description is replaced by the name, but one that is present and empty stays
        // an empty text.
        QTest::newRow("no description, empty description")
            << QVariant(QVariantList { bare, blank }) << QVariant("alsa/x")
            << QStringList({ "alsa/hw:0|alsa/hw:0|0", "|alsa/x|1" });
        // Records that cannot be read still give an entry each, with empty fields, so an entry's
        // position stays that of its record in the list.
        QTest::newRow("record without a name")
            << QVariant(QVariantList { QVariantMap { { "description", "?" } }, QVariant(3) })
            << QVariant("auto") << QStringList({ "?||0", "||0" });
        QTest::newRow("unset list") << QVariant() << QVariant() << QStringList();
        QTest::newRow("not a list") << QVariant("auto") << QVariant() << QStringList();

        QVariantList many;
        QStringList first30;
        for (int i = 0; i < 31; ++i) {
            many << QVariantMap { { "name", QString("d%1").arg(i) } };
            if (i < 30)
                first30 << QString("d%1|d%1|%2").arg(i).arg(i == 30 ? 1 : 0);
        }
        // The current device d30 is the 31st, at index 30, so it falls outside the cut and no
        // returned entry is checked.
        QTest::newRow("31 devices, the first 30 in order")
            << QVariant(many) << QVariant("d30") << first30;
    }

    void audio_devices()
    {
        QFETCH(QVariant, list);
        QFETCH(QVariant, current);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const menus::AudioDeviceEntry &e : menus::audio_device_entries(list, current))
            got << QString("%1|%2|%3").arg(e.text, e.name).arg(e.checked ? 1 : 0);
        QCOMPARE(got, expected);
    }
};

QTEST_GUILESS_MAIN(TestMenuRules)
#include "test_menu_rules.moc"
