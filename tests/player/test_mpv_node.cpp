// The QVariant <-> mpv_node converter: every node form survives a round trip,
// including through a real libmpv core, and the player wrapper reports failures.

#include "mpv_player.h"

#include <QTest>

// Checks the conversion between QVariant and mpv_node, first in memory and then through a running
// libmpv core, and that MpvPlayer turns refusals by libmpv into MpvError. In memory the order is
// to_node(), from_node(), free_node(), as the node owns its content until it is freed. The cases
// that create a player choose the null video output, so no window is needed. The last case
// compares the names the program uses with those the loaded library knows.
class TestMpvNode : public QObject
{
    Q_OBJECT

private slots:
    void round_trip_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("none") << QVariant();
        QTest::newRow("flag") << QVariant(true);
        // 1 << 40 is 1099511627776; cut to 32 bits it would come back as 0.
        QTest::newRow("int64") << QVariant(qlonglong(1) << 40);
        QTest::newRow("double") << QVariant(2.5);
        QTest::newRow("text") << QVariant(QStringLiteral("ä/€ text"));
        QTest::newRow("empty list") << QVariant(QVariantList());
        QTest::newRow("empty map") << QVariant(QVariantMap());
        QVariantMap inner { { "w", qlonglong(320) }, { "aspect", 1.333 }, { "name", "x" } };
        QTest::newRow("nested") << QVariant(
            QVariantList { inner, QVariantList { false, QVariant(), 3.0 }, "z" });
    }
    void round_trip()
    {
        QFETCH(QVariant, value);
        mpv_node node;
        mpvnode::to_node(value, &node);
        const QVariant back = mpvnode::from_node(&node);
        // Freed before the comparison, so `back` must hold copies and not point into the node.
        mpvnode::free_node(&node);
        QCOMPARE(node.format, MPV_FORMAT_NONE);
        QCOMPARE(back, value);
    }

    void int_kinds_become_int64_and_unknown_types_text()
    {
        mpv_node node;
        mpvnode::to_node(QVariant(7), &node);
        QCOMPARE(node.format, MPV_FORMAT_INT64);
        QCOMPARE(node.u.int64, qint64(7));
        mpvnode::free_node(&node);
        // The elements survive but the container type does not: a QStringList comes back as a
        // QVariantList.
        mpvnode::to_node(QVariant(QStringList { "a", "b" }), &node);
        QCOMPARE(mpvnode::from_node(&node), QVariant(QVariantList { "a", "b" }));
        mpvnode::free_node(&node);
        mpvnode::to_node(QVariant(QByteArray("raw")), &node);
        QCOMPARE(node.format, MPV_FORMAT_STRING);
        mpvnode::free_node(&node);
    }

    void through_libmpv()
    {
        platform::OptionSet opts;
        opts.set("vo", QStringLiteral("null"));
        opts.set("ao", QStringLiteral("null"));
        auto player = MpvPlayer::create(opts);
        // A list and a number written as nodes read back the same.
        player->set_property_node("volume", 42.5);
        QCOMPARE(player->get_property("volume").toDouble(), 42.5);
        player->set_property_node("mute", true);
        QCOMPARE(player->get_property("mute"), QVariant(true));
        player->set_property_node("stream-lavf-o", QVariantMap { { "reconnect", "1" } });
        QCOMPARE(player->get_property("stream-lavf-o").toMap().value("reconnect"), QVariant("1"));
        QVERIFY(player->get_property("audio-device-list").toList().size() >= 1);
        // Failures are MpvError, never a crash.
        QVERIFY_THROWS_EXCEPTION(MpvError, player->get_property("no-such-property"));
        QVERIFY_THROWS_EXCEPTION(MpvError, player->command({ "no-such-command" }));
        player->terminate();
        player->terminate(); // twice is harmless
        // After terminate() a command has to throw instead of reaching a core that is gone.
        QVERIFY_THROWS_EXCEPTION(MpvError, player->command({ "stop" }));
    }

    // A value given once is not asked for again; a new or refused one is.
    void set_once_asks_only_for_a_change()
    {
        platform::OptionSet opts;
        opts.set("vo", QStringLiteral("null"));
        opts.set("ao", QStringLiteral("null"));
        auto player = MpvPlayer::create(opts);
        QVERIFY(player->set_once("deinterlace", "yes"));
        QCOMPARE(player->get_property_string("deinterlace"), QStringLiteral("yes"));
        // False means that nothing was sent, because "yes" was the last value accepted.
        QVERIFY(!player->set_once("deinterlace", "yes"));
        QVERIFY(player->set_once("deinterlace", "no"));
        QCOMPARE(player->get_property_string("deinterlace"), QStringLiteral("no"));
        QVERIFY_THROWS_EXCEPTION(MpvError, player->set_once("deinterlace", "sideways"));
        // The second attempt must throw as well: had the refused value been remembered, this call
        // would return false.
        QVERIFY_THROWS_EXCEPTION(MpvError, player->set_once("deinterlace", "sideways"));
        // "no" was the last accepted value, yet it is sent again: a refusal also makes the player
        // forget what it had set before.
        QVERIFY(player->set_once("deinterlace", "no"));
        player->terminate();
    }

    void unknown_option_fails_creation()
    {
        platform::OptionSet opts;
        opts.set("vo", QStringLiteral("null"));
        // The other option is valid, so the exception can only come from this unknown name.
        opts.set("no-such-option", QStringLiteral("1"));
        QVERIFY_THROWS_EXCEPTION(MpvError, MpvPlayer::create(opts));
    }

    void vocabulary_is_known_to_libmpv()
    {
        platform::OptionSet opts;
        opts.set("vo", QStringLiteral("null"));
        opts.set("ao", QStringLiteral("null"));
        auto player = MpvPlayer::create(opts);
        // Every property the program names exists (it may be unavailable while idle).
        for (const char *name : mpvnames::PROPERTIES) {
            // Read by the stream information dialog only where the library has it.
            if (QByteArray(name) == "demuxer-bitrate")
                continue;
            mpv_node node;
            const int rc = mpv_get_property(player->handle(), name, MPV_FORMAT_NODE, &node);
            // The node is filled only on success; after an error it is still uninitialised and
            // must not be freed.
            if (rc >= 0)
                mpv_free_node_contents(&node);
            QVERIFY2(rc != MPV_ERROR_PROPERTY_NOT_FOUND, name);
        }
        // Commands are looked up in libmpv's own list, a list of maps with a "name" entry, because
        // running them to see whether they exist would have effects.
        const QVariantList commands = player->get_property("command-list").toList();
        QStringList known;
        for (const QVariant &c : commands)
            known << c.toMap().value("name").toString();
        for (const char *name : mpvnames::COMMANDS)
            QVERIFY2(known.contains(QString::fromLatin1(name)), name);
    }
};

QTEST_GUILESS_MAIN(TestMpvNode)
#include "test_mpv_node.moc"
