// The filter entries of the Video and Audio menus on the real libmpv under
// Xvfb, while a channel plays: each one, chosen from the menu bar, runs on
// this machine's libavfilter (the picture and the sound go on, the player
// keeps it), comes off again, and the next channel starts with sound.
// Karaoke takes the centre out of the sound. A filter the player cannot run
// is undone, unticked and named on the status line, also when it was chosen
// with nothing playing and only the next start shows that it cannot run.

#include "main_window.h"
#include "menu_bar.h"
#include "player_menu_rules.h"
#include "tracks_menu.h"

#include "clips.h"
#include "floating_toolbar.h"
#include "menu_clicks.h"
#include "mpv_widget.h"
#include "platform/runtime.h"
#include "playback_controller.h"
#include "player_props.h"
#include "recording_prompts.h"
#include "window_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
constexpr int WAIT_MS = 20000;
constexpr char METER[] = "@meter:lavfi=[astats=metadata=1:reset=1]";

struct Entry
{
    bool video;
    playermenus::FilterToggle row;
};

QList<Entry> catalogue()
{
    QList<Entry> out;
    for (const auto &row : playermenus::VIDEO_FILTERS)
        out << Entry { true, row };
    for (const auto &row : playermenus::AUDIO_FILTERS)
        out << Entry { false, row };
    return out;
}
} // namespace

class TestFilterCatalogue : public QObject, WindowFixture
{
    Q_OBJECT

    RecordingPrompts prompts;
    int next_row = 0;

    MPVWidget *video() const { return window->videoWidget; }

    QVariant prop(const QString &name) const { return playerprops::prop(video(), name); }
    double time_pos() const { return playerprops::time_pos(video()); }
    // Sound and picture reach their outputs.
    bool has_sound() const { return !prop("audio-params/format").toString().isEmpty(); }
    bool has_picture() const { return prop("video-out-params/w").toInt() > 0; }

    // The other channel row, clicked as the user does; its address.
    QString click_next_channel()
    {
        next_row = 1 - next_row;
        QListWidgetItem *item = window->sidebar->item(next_row);
        click_item(window->sidebar, item);
        return item->data(Qt::UserRole).toString();
    }
    // True once `url` plays on past its first second with sound and picture.
    bool plays(const QString &url)
    {
        return QTest::qWaitFor(
            [&] {
                return video()->current_url.load() == std::optional<QString>(url)
                    && video()->playback_started.load() && time_pos() > 1.0 && has_sound()
                    && has_picture();
            },
            WAIT_MS);
    }
    bool next_channel_plays() { return plays(click_next_channel()); }

    // The level of the sound after the audio filters, in dB, from a meter
    // put behind them for the reading.
    double sound_level()
    {
        try {
            video()->player->command({ "af", "add", METER });
        } catch (const std::exception &) {
            return 1000.0;
        }
        double level = 0;
        const bool read = QTest::qWaitFor(
            [&] {
                const QVariantMap m = prop("af-metadata/meter").toMap();
                const QString text = m.value("lavfi.astats.Overall.RMS_level").toString();
                if (text.isEmpty())
                    return false;
                level = text == "-inf" ? -1000.0 : text.toDouble();
                return true;
            },
            WAIT_MS);
        try {
            video()->player->command({ "af", "remove", METER });
        } catch (const std::exception &) {
            return 1000.0;
        }
        return read ? level : 1000.0;
    }

    bool choose(bool video_list, const QString &label)
    {
        return menuclicks::choose_in_bar(
            *window, video_list ? "Video" : "Audio", { "Filters", label });
    }

public:
    // The program's own first step: GL contexts in one share group.
    static void initMain() { platform::prepare_process(); }

private slots:
    void initTestCase()
    {
        home = std::make_unique<TempHome>();
        const QString clip = testclips::ts_clip(30);
        QVERIFY(!clip.isEmpty());
        server = std::make_unique<LoopbackServer>();
        server->serve_file("/a.ts", clip, "video/MP2T");
        server->serve_file("/b.ts", clip, "video/MP2T");
        QVERIFY(open_window(prompts));
        show_channel_rows(
            *window, { { "Alpha", server->url("/a.ts") }, { "Beta", server->url("/b.ts") } });
        QVERIFY(next_channel_plays());
    }

    void cleanupTestCase() { close_window(); }

    void entry_runs_and_comes_off_data()
    {
        QTest::addColumn<int>("index");
        const QList<Entry> all = catalogue();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].row.label) << i;
    }

    void entry_runs_and_comes_off()
    {
        QFETCH(int, index);
        const Entry entry = catalogue().at(index);
        const QString key = QString::fromLatin1(entry.row.state_key);
        const FilterFlags &flags = entry.video ? video()->_vf_flags : video()->_af_flags;
        QSignalSpy refused(video(), &MPVWidget::filterRefused);

        QVERIFY(choose(entry.video, entry.row.label));
        QVERIFY(playermenus::filter_is_on(flags, key));
        const double at = time_pos();
        QTRY_VERIFY_WITH_TIMEOUT(time_pos() > at + 1.0, WAIT_MS);
        QVERIFY(has_sound());
        QVERIFY(has_picture());
        QCOMPARE(refused.count(), 0);
        QVERIFY(playermenus::filter_is_on(flags, key));
        if (key == "add_borders") // 20 px on each side of the 320x240 picture
            QTRY_COMPARE_WITH_TIMEOUT(prop("video-out-params/w").toInt(), 360, WAIT_MS);
        // The filter stays on for the next channel, which starts with it.
        QVERIFY(next_channel_plays());
        QCOMPARE(refused.count(), 0);
        QVERIFY(playermenus::filter_is_on(flags, key));

        QVERIFY(choose(entry.video, entry.row.label));
        QVERIFY(!playermenus::filter_is_on(flags, key));
        const double off_at = time_pos();
        QTRY_VERIFY_WITH_TIMEOUT(time_pos() > off_at + 1.0, WAIT_MS);
        QVERIFY(has_sound());
        QCOMPARE(refused.count(), 0);
    }

    // The test tone sits in the centre: Karaoke takes it out, and nothing
    // else of the sound chain goes with it.
    void karaoke_takes_the_centre_out()
    {
        const double plain = sound_level();
        QVERIFY2(plain > -40 && plain < 0, qPrintable(QString::number(plain)));
        QVERIFY(choose(false, "Karaoke"));
        const double karaoke = sound_level();
        QVERIFY2(karaoke < -80, qPrintable(QString::number(karaoke)));
        QVERIFY(has_sound());
        QVERIFY(choose(false, "Karaoke"));
        QVERIFY(sound_level() > -40);
    }

    void refused_filter_is_undone_data()
    {
        QTest::addColumn<bool>("video_list");
        QTest::addColumn<bool>("idle"); // chosen with nothing playing
        QTest::addColumn<QString>("filter");
        QTest::newRow("audio, playing") << false << false << "lavfi=[stereotools=karaoke=1]";
        QTest::newRow("video, playing") << true << false << "lavfi=[dering]";
        QTest::newRow("audio, idle") << false << true << "lavfi=[stereotools=karaoke=1]";
        QTest::newRow("video, idle") << true << true << "lavfi=[dering]";
    }

    // A filter the player cannot run, with another one on before it: the
    // list goes back to that one, the entry loses its mark, the status line
    // names it, and the next channel plays with sound and picture.
    void refused_filter_is_undone()
    {
        QFETCH(bool, video_list);
        QFETCH(bool, idle);
        QFETCH(QString, filter);
        const Entry good
            = catalogue().at(video_list ? 1 : int(std::size(playermenus::VIDEO_FILTERS)) + 2);
        QVERIFY(choose(video_list, good.row.label));
        const FilterFlags &flags = video_list ? video()->_vf_flags : video()->_af_flags;
        const FilterFlags before = flags;
        QVERIFY(playermenus::filter_is_on(before, good.row.state_key));
        if (idle) {
            window->floatingToolbar->stop_btn->click();
            QTRY_VERIFY_WITH_TIMEOUT(prop("idle-active").toBool(), WAIT_MS);
        }

        QMenu holder;
        QAction *bad = video_list
            ? window->_tracks->build_vf_toggle(&holder, "Broken", "broken", "broken", filter)
            : window->_tracks->build_af_toggle(&holder, "Broken", "broken", filter);
        bad->setChecked(true);
        const QString said = video_list ? "Filter failed: Broken" : "Audio filter failed: Broken";
        if (!idle) {
            QTRY_VERIFY_WITH_TIMEOUT(!bad->isChecked(), WAIT_MS);
            QCOMPARE(flags, before);
            QCOMPARE(window->statusLabel->text(), said);
            QVERIFY(window->statusLabel->isVisible());
        }
        const QString url = click_next_channel();
        // Said once the stream shows: a start clears the status line.
        if (idle)
            QTRY_COMPARE_WITH_TIMEOUT(window->statusLabel->text(), said, WAIT_MS);
        QVERIFY(plays(url));
        QVERIFY(!bad->isChecked());
        QCOMPARE(flags, before);
        QVERIFY(!window->_playback->offline_playback_active());

        QVERIFY(choose(video_list, good.row.label));
        QVERIFY(flags.isEmpty());
    }
};

QTEST_MAIN(TestFilterCatalogue)
#include "test_filter_catalogue.moc"
