// The decisions behind the player menus and the Stream Information report,
// without a window: track labels and track menus over fake track lists,
// the ordered filter maps, Recent Streams entries, drop-up placement, the
// bits-per-pixel estimate, the report's formatters and the report itself
// from a table of property values.

#include "player_menu_rules.h"
#include "translations.h"

#include <QTextDocument>
#include <QtTest>

using namespace playermenus;

namespace {

// Makes one entry shaped like an element of mpv's track-list. The map comes in by value, so each
// call works on its own copy, and id and type go in last, so they win over the same keys in extra.
QVariantMap track(long long id, const char *type, QVariantMap extra = {})
{
    extra.insert("id", id);
    extra.insert("type", QString::fromLatin1(type));
    return extra;
}

// Flattens a menu model into one string per row, in menu order, so that a whole menu compares with
// a single QCOMPARE. " [x]" stands for a tick and " off" for a greyed row: a ticked but greyed
// track reads "Stereo / eng [x] off".
QStringList describe(const TrackMenuModel &m)
{
    QStringList out;
    // The model carries only flags for this row. Its wording is written here, so these tests check
    // the row's presence and its tick, not its text.
    if (m.disable_entry)
        out << QStringLiteral("Disable Subtitles%1").arg(m.disable_checked ? " [x]" : "");
    // The placeholder is read only when there are no tracks, and its " off" is fixed here rather
    // than taken from a flag in the model.
    if (m.tracks.isEmpty())
        out << m.placeholder + " off";
    for (const TrackEntry &e : m.tracks)
        out << e.label + (e.checked ? " [x]" : "") + (e.enabled ? "" : " off");
    return out;
}

} // namespace

// The class has no members, so the slots share no state through it. The one that changes the
// application's language puts English back itself, because other slots compare English text.
class TestPlayerMenuRules : public QObject
{
    Q_OBJECT

private slots:
    // The rows walk down the order in which a label is put together: title and language joined
    // with " / ", either one alone, then the codec, then the kind with the track number.
    // "(default)" is added to whichever of these was used.
    void track_labels_data()
    {
        QTest::addColumn<QVariantMap>("entry");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::newRow("title, lang, default") << track(1, "audio",
            { { "title", "Stereo" }, { "lang", "eng" }, { "codec", "aac" }, { "default", true } })
                                              << "audio"
                                              << "Stereo / eng (default)";
        // The codec is given but must not show: ac3 is passed over because a language is there.
        QTest::newRow("lang only")
            << track(2, "audio", { { "lang", "deu" }, { "codec", "ac3" } }) << "audio"
            << "deu";
        QTest::newRow("title only") << track(2, "audio", { { "title", "Commentary" } }) << "audio"
                                    << "Commentary";
        QTest::newRow("codec, default")
            << track(1, "video", { { "codec", "h264" }, { "default", true } }) << "video"
            << "h264 (default)";
        QTest::newRow("audio number") << track(3, "audio") << "audio"
                                      << "Audio 3";
        QTest::newRow("sub number") << track(3, "sub") << "sub"
                                    << "Subtitle 3";
        // This row and the next use the same sub entry as the one before, so only the kind passed
        // in decides the word: "Subtitle" gives the same label as "sub", while "data" is not
        // recognised and leaves the bare number.
        QTest::newRow("kind in capitals") << track(3, "sub") << "Subtitle"
                                          << "Subtitle 3";
        QTest::newRow("other kind") << track(3, "sub") << "data"
                                    << "3";
        QTest::newRow("numbered default") << track(1, "audio", { { "default", true } }) << "audio"
                                          << "Audio 1 (default)";
    }
    void track_labels()
    {
        QFETCH(QVariantMap, entry);
        QFETCH(QString, kind);
        QFETCH(QString, label);
        // Labels are tested through the menu model, not by a call of their own. The entry's own
        // type is passed as the wanted type, so the model's selection by type keeps it whatever
        // kind the row names.
        const TrackMenuModel m
            = track_menu_model({ entry }, entry.value("type").toString(), "", false, kind, true);
        // A failed QCOMPARE returns from the slot, so first() below is never reached with an empty
        // list.
        QCOMPARE(m.tracks.size(), 1);
        QCOMPARE(m.tracks.first().label, label);
    }

    void track_menus_data()
    {
        QTest::addColumn<QVariantList>("tracks");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("include_disable");
        QTest::addColumn<bool>("allow_single");
        QTest::addColumn<QStringList>("shown");

        // Ids count separately for each type, as in mpv: 1 is at once a video, an audio and a
        // subtitle track. A model that matched on the id alone would list or tick the wrong one.
        const QVariantList two { track(1, "video", { { "codec", "h264" } }),
            track(1, "audio", { { "title", "Stereo" }, { "lang", "eng" } }),
            track(2, "audio", { { "lang", "deu" } }), track(1, "sub", { { "title", "English" } }) };
        QTest::newRow("empty audio")
            << QVariantList() << "audio"
            << "" << false << false << QStringList({ "No audio tracks off" });
        QTest::newRow("empty video")
            << QVariantList() << "video"
            << "" << false << false << QStringList({ "No video tracks off" });
        // The disable row does not depend on there being tracks: it is shown and ticked above the
        // greyed placeholder.
        QTest::newRow("empty subtitles with disable")
            << QVariantList() << "sub"
            << "no" << true << true
            << QStringList({ "Disable Subtitles [x]", "No subtitle tracks off" });
        // With allow_single false a lone track offers no choice, so it is greyed, yet it keeps its
        // tick as the current one.
        QTest::newRow("single audio is greyed")
            << QVariantList({ two.at(1) }) << "audio"
            << "1" << false << false << QStringList({ "Stereo / eng [x] off" });
        QTest::newRow("single subtitle stays selectable")
            << two << "sub"
            << "" << true << true << QStringList({ "Disable Subtitles [x]", "English" });
        QTest::newRow("sid 0 counts as off")
            << two << "sub"
            << "0" << true << true << QStringList({ "Disable Subtitles [x]", "English" });
        QTest::newRow("sid 1") << two << "sub"
                               << "1" << true << true
                               << QStringList({ "Disable Subtitles", "English [x]" });
        QTest::newRow("two audio, second current")
            << two << "audio"
            << "2" << false << false << QStringList({ "Stereo / eng", "deu [x]" });
        // Without the disable row, "no" leaves the menu with no tick at all; it does not fall back
        // to the first track.
        QTest::newRow("no matches nothing")
            << two << "audio"
            << "no" << false << false << QStringList({ "Stereo / eng", "deu" });
    }
    void track_menus()
    {
        QFETCH(QVariantList, tracks);
        QFETCH(QString, type);
        QFETCH(QString, current);
        QFETCH(bool, include_disable);
        QFETCH(bool, allow_single);
        QFETCH(QStringList, shown);
        // The kind is left unset because each audio and subtitle track in the table has a title or
        // a language, so no label here needs the numbered form.
        QCOMPARE(describe(track_menu_model(
                     tracks, type, current, include_disable, QString(), allow_single)),
            shown);
    }

    // Covers the forms a track property can take: a number becomes its digits, while false, which
    // mpv gives for a track that is switched off, and an invalid value both become empty text. The
    // word "no" passes through unchanged, and the menu model handles it.
    void selection_texts()
    {
        QCOMPARE(selection_text(QVariant(2LL)), QStringLiteral("2"));
        QCOMPARE(selection_text(QVariant(false)), QString());
        QCOMPARE(selection_text(QVariant()), QString());
        QCOMPARE(selection_text(QVariant("no")), QStringLiteral("no"));
    }

    // Switching an entry names the entry, not the filter list the player
    // gets (which ran off the picture): "Karaoke on", "Add black borders off".
    void filter_messages_name_the_entry_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("filter");
        // The rows come from the menu tables themselves, so an entry added to either table is
        // tested without a change here.
        for (const auto &row : VIDEO_FILTERS)
            QTest::newRow(row.label)
                << QString::fromLatin1(row.label) << QString::fromLatin1(row.filter_string);
        for (const auto &row : AUDIO_FILTERS)
            QTest::newRow(row.label)
                << QString::fromLatin1(row.label) << QString::fromLatin1(row.filter_string);
    }
    void filter_messages_name_the_entry()
    {
        QFETCH(QString, label);
        QFETCH(QString, filter);
        QCOMPARE(filter_switched_text(label, true), label + " on");
        QCOMPARE(filter_switched_text(label, false), label + " off");
        QVERIFY(!filter_switched_text(label, true).contains(filter));
    }

    // switch_filter hands back the new map, so each result must be assigned. The key identifies
    // the entry, and the filter text is what gets joined with commas. The order matters because
    // mpv runs the filters in the order of the list.
    void filter_maps_keep_switch_order()
    {
        FilterFlags flags;
        flags = switch_filter(flags, "deblock", "lavfi=[deblock]", true);
        flags = switch_filter(flags, "debanding", "lavfi=[gradfun]", true);
        QCOMPARE(filter_list_text(flags), QStringLiteral("lavfi=[deblock],lavfi=[gradfun]"));
        QVERIFY(filter_is_on(flags, "deblock"));
        flags = switch_filter(flags, "deblock", "lavfi=[deblock]", false);
        QCOMPARE(filter_list_text(flags), QStringLiteral("lavfi=[gradfun]"));
        QVERIFY(!filter_is_on(flags, "deblock"));
        flags = switch_filter(flags, "deblock", "lavfi=[deblock]", true);
        // Switching off gives up the place: deblock was first, was removed, and now comes back
        // behind gradfun.
        QCOMPARE(filter_list_text(flags), QStringLiteral("lavfi=[gradfun],lavfi=[deblock]"));
        // Switching on again keeps the place; off of an absent key changes nothing.
        flags = switch_filter(flags, "debanding", "lavfi=[gradfun]", true);
        flags = switch_filter(flags, "karaoke", "x", false);
        QCOMPARE(filter_list_text(flags), QStringLiteral("lavfi=[gradfun],lavfi=[deblock]"));
        QCOMPARE(filter_list_text({}), QString());
    }

    void recent_streams_entries()
    {
        // Five elements go in and four come out. The plain string is dropped because it is not an
        // object, so the indexes shift after it: e[3] is the fifth element pushed.
        settings::Json recent = settings::Json::array();
        recent.push_back({ { "name", "Rock & Pop" }, { "url", "http://h/1" }, { "type", "live" },
            { "epg_ctx", { { "stream_id", 7 } } } });
        recent.push_back({ { "name", "" }, { "url", "http://h/2" }, { "type", "movie" } });
        recent.push_back({ { "url", "" } });
        recent.push_back("junk");
        recent.push_back({ { "name", 5 }, { "url", "http://h/5" } });
        const QList<RecentStreamEntry> e = recent_stream_entries(recent, "Stream");
        QCOMPARE(e.size(), 4);
        // Qt reads a single & in a menu text as the mark of a shortcut letter, so the shown text
        // doubles it. The name keeps the plain form for use outside the menu.
        QCOMPARE(e[0].text, QStringLiteral("Rock && Pop"));
        QCOMPARE(e[0].name, QStringLiteral("Rock & Pop"));
        QCOMPARE(e[0].type, std::optional<QString>("live"));
        QCOMPARE(e[0].epg_ctx["stream_id"].get<int>(), 7);
        QCOMPARE(e[1].name, QStringLiteral("http://h/2"));
        QCOMPARE(e[2].name, QStringLiteral("Stream"));
        // Missing fields stay recognisable as missing: the type is an empty optional and the guide
        // context is a null value, not an empty object.
        QVERIFY(!e[2].type);
        QVERIFY(e[2].epg_ctx.is_null());
        // The stored name is the number 5. A name that is not a string is passed over for the
        // address, and the conversion must not throw.
        QCOMPARE(e[3].name, QStringLiteral("http://h/5"));

        // Twelve entries are cut to ten from the end, since "0" is still first. All of them share
        // one address, so equal addresses are not merged either.
        settings::Json many = settings::Json::array();
        for (int i = 0; i < 12; ++i)
            many.push_back({ { "name", std::to_string(i) }, { "url", "u" } });
        const auto ten = recent_stream_entries(many, "Stream");
        QCOMPARE(ten.size(), 10);
        QCOMPARE(ten.first().name, QStringLiteral("0"));
        QVERIFY(recent_stream_entries(settings::Json::object(), "Stream").isEmpty());
    }

    // The menu's lower edge overlaps the button's point by 2 px. For "room above" the top is 900 +
    // 2 - 100 = 802, and the greatest height is the room from the screen's top down to that edge,
    // 900 + 2 - 0 = 902.
    void dropup_placement_data()
    {
        QTest::addColumn<QPoint>("button");
        QTest::addColumn<QSize>("hint");
        QTest::addColumn<QRect>("area"); // null: on no screen
        QTest::addColumn<QPoint>("top_left");
        QTest::addColumn<int>("max_height");
        const QRect screen(0, 0, 1920, 1040);
        QTest::newRow("room above")
            << QPoint(500, 900) << QSize(200, 100) << screen << QPoint(500, 802) << 902;
        // A menu 200 wide at x 1850 would end at 2050, so it moves left to 1920 - 200 = 1720. That
        // is x plus width: QRect::right() is 1919 here and would give 1719.
        QTest::newRow("near the right edge")
            << QPoint(1850, 900) << QSize(200, 100) << screen << QPoint(1720, 802) << 902;
        // Only 60 + 2 = 62 px are free above for a menu of 300, so it starts at the screen's top
        // and is limited to 62.
        QTest::newRow("little room")
            << QPoint(10, 60) << QSize(200, 300) << screen << QPoint(10, 0) << 62;
        // The room is -2 + 2 = 0. A limit of zero would leave nothing to see, so the whole screen
        // height of 1040 applies instead.
        QTest::newRow("no room") << QPoint(10, -2) << QSize(200, 300) << screen << QPoint(10, 0)
                                 << 1040;
        // With no screen to fit into, nothing is clamped: x stays at -5000, the top is 400 + 2 -
        // 100 = 302, and the limit is the menu's own height.
        QTest::newRow("on no screen")
            << QPoint(-5000, 400) << QSize(200, 100) << QRect() << QPoint(-5000, 302) << 100;
    }
    void dropup_placement()
    {
        QFETCH(QPoint, button);
        QFETCH(QSize, hint);
        QFETCH(QRect, area);
        QFETCH(QPoint, top_left);
        QFETCH(int, max_height);
        // The namespace must be written out: inside this slot the bare name finds the slot itself,
        // which hides the function of the same name.
        const DropupPlacement place = playermenus::dropup_placement(
            button, hint, area.isNull() ? std::nullopt : std::optional<QRect>(area));
        QCOMPARE(place.top_left, top_left);
        QCOMPARE(place.max_height, max_height);
    }

    void bits_per_pixel()
    {
        // "NV12" shows that case does not matter. A name that is not known gives no value rather
        // than 0, so a caller can tell a missing estimate from a figure.
        const QList<std::pair<QVariant, std::optional<int>>> cases { { "NV12", 12 },
            { "d3d11", 12 }, { "p010le", 24 }, { "uyvy422", 16 }, { "nv24", 24 }, { "bgra", 32 },
            { "gray", 8 }, { "gbrp", 8 }, { "yuv420p10", std::nullopt }, { "", std::nullopt },
            { QVariant(), std::nullopt }, { "weird", std::nullopt } };
        for (const auto &[name, bits] : cases)
            QCOMPARE(estimate_bpp_from_pixfmt(name), bits);
    }

    void formatters()
    {
        QCOMPARE(fmt_bitrate(4500000), QStringLiteral("4.50 Mbps"));
        QCOMPARE(fmt_bitrate(128000), QStringLiteral("128 kbps"));
        // The unit is chosen from the raw value before rounding: 999600 is below a million, so it
        // stays in kbps and rounds up to 1000.
        QCOMPARE(fmt_bitrate(999600), QStringLiteral("1000 kbps"));
        QCOMPARE(fmt_bitrate(1000000), QStringLiteral("1.00 Mbps"));
        // 1.125 is exact in binary, so this is a true tie, and it goes to the even digit: 1.12,
        // not 1.13. The report tests below use the same bitrate and expect the same figure.
        QCOMPARE(fmt_bitrate(1125000), QStringLiteral("1.12 Mbps"));
        QCOMPARE(fmt_bitrate(0), QStringLiteral("N/A"));
        QCOMPARE(fmt_bitrate(QVariant()), QStringLiteral("N/A"));
        QCOMPARE(fmt_bitrate("fast"), QStringLiteral("fast"));
        QCOMPARE(fmt_aspect(1.7777, 1920, 1080), QStringLiteral("1.78"));
        // Without a usable aspect value the ratio comes from the size: 1920 / 1080 = 1.778,
        // written 1.78. When the size cannot be used either, the result is N/A.
        QCOMPARE(fmt_aspect("", 1920, 1080), QStringLiteral("1.78"));
        QCOMPARE(fmt_aspect("", "", 1080), QStringLiteral("N/A"));
        QCOMPARE(fmt_dim(1920, 1080), QStringLiteral("1920x1080"));
        QCOMPARE(fmt_dim("", 1080), QStringLiteral("N/A"));
        QCOMPARE(sample_rate_text(48000), QStringLiteral("48.0 kHz"));
        QCOMPARE(sample_rate_text(44100), QStringLiteral("44.1 kHz"));
        // The type of the value decides, not its content: the number 44100 is turned into kHz,
        // while text is shown as it came.
        QCOMPARE(sample_rate_text("44100"), QStringLiteral("44100"));
        QCOMPARE(sample_rate_text(QVariant()), QStringLiteral("N/A"));
        const QVariantList tracks { track(
                                        1, "audio", { { "title", "English" }, { "lang", "eng" } }),
            track(2, "audio", { { "lang", "ger" } }), track(3, "audio") };
        // The labels follow the same rules as the menu's, down to the numbered "Audio 3", and are
        // joined with commas.
        QCOMPARE(format_track_list(tracks, "audio"), QStringLiteral("English / eng, ger, Audio 3"));
        QCOMPARE(format_track_list(tracks, "sub"), QStringLiteral("None"));
        // The id is matched within the type. Without a selection the first track of that type is
        // taken, and a type with no tracks gives an empty map.
        QCOMPARE(pick_track(tracks, "audio", "2").value("lang").toString(), QStringLiteral("ger"));
        QCOMPARE(pick_track(tracks, "audio", "").value("id").toLongLong(), 1);
        QVERIFY(pick_track(tracks, "sub", "1").isEmpty());
    }

    // In another language every figure takes its decimal sign and every
    // row its colon, in the window and in the copied text.
    void report_in_the_language_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("rows");
        // French puts a no-break space before the colon and the unit, German has neither. Each row
        // ends in a line break, so the value must match to the end of its line and not merely
        // begin the same way.
        QTest::newRow("fr") << "fr"
                            << QStringList { "Dimensions\u00a0: 1920x1080\n",
                                   "Format d'image\u00a0: 1,78\n",
                                   "Fréquence d'échantillonnage\u00a0: 44,1\u00a0kHz\n",
                                   "Débit moyen\u00a0: 1,12\u00a0Mbit/s\n" };
        QTest::newRow("de") << "de"
                            << QStringList { "Abmessungen: 1920x1080\n", "Seitenverhältnis: 1,78\n",
                                   "Abtastrate: 44,1 kHz\n",
                                   "Durchschnittliche Bitrate: 1,12 Mbit/s\n" };
    }
    void report_in_the_language()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, rows);
        QVERIFY(translations::load_translation(qApp, code));
        // A failed check leaves the slot early, so the return to English hangs on a guard. Without
        // it the slots that follow would compare their English texts with another language.
        const auto english = qScopeGuard([] { translations::load_translation(qApp, "en"); });
        const QVariantMap props {
            { "video-params", QVariantMap { { "w", 1920 }, { "h", 1080 } } },
            { "audio-params", QVariantMap { { "samplerate", 44100 } } },
            { "audio-bitrate", 1125000 },
        };
        QTextDocument doc;
        doc.setHtml(build_report_html(
            true, std::nullopt, [&props](const QString &n) { return props.value(n); },
            ReportColors {}));
        // The raw text: the plain one writes every no-break space as a blank.
        QString text = doc.toRawText();
        // In the raw text QTextDocument marks a break inside a block with U+2028 and the end of a
        // block with U+2029. Both become a plain line break so that the expected rows match either
        // way.
        text.replace(QChar::LineSeparator, '\n').replace(QChar::ParagraphSeparator, '\n');
        for (const QString &row : rows)
            QVERIFY2(text.contains(row), qPrintable(row + " in:\n" + text));
    }

    void report_from_properties()
    {
        const ReportColors colors { "#acc", "#txt", "#brd", "#code", "#sub" };
        // There is no audio-params entry, so the sample rate has to come from the track's
        // demux-samplerate, 48000 giving "48.0 kHz". With sid false, "subrip" can still only come
        // from the one subtitle track.
        QVariantMap props {
            { "track-list",
                QVariantList { track(1, "video", { { "codec", "h264" } }),
                    track(1, "audio",
                        { { "title", "<b>Stereo</b>" }, { "lang", "eng" }, { "codec", "aac" },
                            { "demux-samplerate", 48000 }, { "demux-channels", "stereo" },
                            { "demux-channel-count", 2 } }),
                    track(2, "audio", { { "lang", "deu" } }),
                    track(1, "sub", { { "title", "English" }, { "codec", "subrip" } }) } },
            { "vid", 1LL },
            { "aid", 1LL },
            { "sid", false },
            { "video-params",
                QVariantMap { { "w", 1920 }, { "h", 1080 }, { "aspect", 1.7777 },
                    { "hw-pixelformat", "nv12" } } },
            { "audio-bitrate", 1125000 },
        };
        // The lambda refers to props, which must outlive it. A name that is not in the table
        // yields an invalid QVariant, and the report shows that as N/A.
        const PropertyReader reader = [&props](const QString &n) { return props.value(n); };
        // The word "secret" stands both in the login before the host and in the path, so both
        // places must be masked for the check on the visible text to pass.
        const QString html = build_report_html(
            true, QString("http://user:secret@h/live/user/secret/1.ts"), reader, colors);
        // Rendering the markup turns it into what a reader sees. The title's tags must appear
        // there as literal characters: unescaped they would be taken as formatting and vanish from
        // the text.
        const QString text = [&] {
            QTextDocument doc;
            doc.setHtml(html);
            return doc.toPlainText();
        }();
        for (const char *expected : { "1920x1080", "1.78", "h264", "48.0 kHz", "1.12 Mbps",
                 "<b>Stereo</b> / eng, deu", "English", "subrip" })
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        QVERIFY(!html.contains("<b>Stereo</b>")); // escaped in the markup
        QVERIFY(!text.contains("secret"));
        QVERIFY(html.contains("color:#acc"));
        // Gamma missing, bits per pixel estimated from the hardware format.
        QVERIFY(text.contains("\nGamma: N/A\n"));
        QVERIFY(text.contains("\nBits Per Pixel: 12\n"));
        // Headings stand on their own lines, apart from the fields under them.
        QVERIFY2(text.contains("Video\nGeneral\nDimensions: 1920x1080\n"), qPrintable(text));
        // Without the audio parameters both channel rows read the track.
        QVERIFY(text.contains("\nLayout\nAudio Channels: stereo\nChannel Count: 2\n"));

        // A player that plays nothing.
        const QString idle = build_report_html(
            true, std::nullopt, [](const QString &) { return QVariant(); }, colors);
        QTextDocument doc;
        doc.setHtml(idle);
        const QString idle_text = doc.toPlainText();
        QVERIFY(idle_text.contains("URL\nN/A"));
        QVERIFY(idle_text.contains("Tracks: None"));
        QVERIFY(idle_text.contains("Default: No"));
        QVERIFY(idle_text.contains("Dimensions: N/A\n"));

        // The first argument decides alone: false gives this short page although the reader still
        // has values, while true with an empty reader, as above, gives the full report filled with
        // N/A.
        QCOMPARE(build_report_html(false, std::nullopt, reader, colors),
            QStringLiteral("<h3>No active stream</h3><p>Select a cell with an active stream.</p>"));
    }
};

// The macro creates the application object before any slot runs. The language test hands qApp to
// the translation loader, and QTextDocument needs a GUI application for its fonts.
QTEST_MAIN(TestPlayerMenuRules)
#include "test_player_menu_rules.moc"
