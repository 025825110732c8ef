// Takes the README's pictures of the real main window on content it makes
// itself: a playlist of twelve channels in three categories with logos,
// generated clips and a guide, all served by the loopback server, and a fake
// Xtream panel with one film. Run under X (scripts/screenshots.sh):
//
//   screenshot_driver OUT_DIR light|dark
//
// writes OUT_DIR/<view>-<theme>.png for the channel list with a channel
// playing, the TV guide window, the 2x2 multi-view, an Xtream film page and
// Preferences.

#include "main_window.h"
#include "playback_controller.h"

#include "channels/channel_list_controller.h"
#include "clips.h"
#include "config_json.h"
#include "credential_store.h"
#include "detail_controller.h"
#include "fake_xtream.h"
#include "guide_engine.h"
#include "guide_sources.h"
#include "loopback_server.h"
#include "mpv_widget.h"
#include "multiview_cell.h"
#include "multiview_controller.h"
#include "multiview_widget.h"
#include "overlay_controller.h"
#include "prefs_controller.h"
#include "prompts.h"
#include "sources_controller.h"
#include "temp_home.h"
#include "tv_guide_window.h"
#include "floating_toolbar.h"
#include "xtream_controller.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimeZone>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The limit for each wait that names none of its own, not for the whole run.
constexpr int WAIT_MS = 60000;
const QSize WINDOW_SIZE(1280, 800);

// One row describes a channel for the playlist, its logo and the guide together. The colour is
// written as alpha, red, green, blue, and the alpha must be ff for a solid tile.
struct DemoChannel
{
    const char *name;
    const char *group;
    unsigned colour;
    // The guide picks a title by a remainder of four, so every row needs all four.
    const char *shows[4];
};

// A row's position is its identity: it makes the guide id, the logo path and the stream path, and
// main picks rows by number. Eight rows are in "Popular", and main waits for exactly that count.
// Names go into the playlist and the guide unescaped, so they must hold no markup characters, and
// they need single blanks between words.
const DemoChannel CHANNELS[] = {
    { "News 24", "Popular", 0xffc0392b,
        { "Morning Briefing", "World at Noon", "Newsroom", "Late Edition" } },
    { "World Report", "Popular", 0xff2c3e50,
        { "Global Desk", "Correspondents", "The Week", "Headlines" } },
    { "Business Live", "News", 0xff16a085,
        { "Markets Open", "Money Talk", "Trading Floor", "Closing Bell" } },
    { "Weather Now", "Popular", 0xff2980b9,
        { "Forecast", "Storm Watch", "Travel Weather", "Outlook" } },
    { "Sports One", "Popular", 0xff27ae60,
        { "Match Day", "Highlights", "Locker Room", "Sports Desk" } },
    { "Football Plus", "Popular", 0xff8e44ad,
        { "Premier Replay", "Goal Rush", "Tactics Board", "Cup Night" } },
    { "Tennis TV", "Sports", 0xffd35400,
        { "Centre Court", "Rally Review", "Open Round 2", "Baseline" } },
    { "Motor Racing", "Sports", 0xff7f8c8d,
        { "Grand Prix", "Pit Lane", "Qualifying", "Race Review" } },
    { "Classic Cinema", "Popular", 0xff6d4c41,
        { "The Silent Hour", "Casablanca Nights", "Old Harbour", "Noir Week" } },
    { "Action Movies", "Movies", 0xffb71c1c,
        { "Fast Lane", "Last Stand", "Night Chase", "Iron Fist" } },
    { "Family Films", "Popular", 0xfff39c12,
        { "The Lost Kite", "Robot Pals", "Summer Camp", "Star Garden" } },
    { "Documentary", "Popular", 0xff1e8449,
        { "Wild Coasts", "Deep Oceans", "Mountain Life", "City Lights" } },
};

// The playlist and the guide both take their ids from here, which is how programmes find their
// channel: row 0 is "ch0.example" in both.
QString slug(int index)
{
    return QStringLiteral("ch%1.example").arg(index);
}

QByteArray png_bytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A round-cornered tile in the channel's colour with its initials.
QByteArray logo_png(const DemoChannel &channel)
{
    // The image keeps an alpha channel and starts out transparent, so the corners outside the
    // rounded tile show what lies beneath.
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(4, 4, 88, 88), 18, 18);
    p.fillPath(tile, QColor::fromRgba(channel.colour));
    // First letters; a number is kept whole ("News 24": "N24").
    QString initials;
    for (const QString &word : QString::fromUtf8(channel.name).split(QLatin1Char(' ')))
        initials += word.front().isDigit() ? word : word.left(1);
    QFont font = p.font();
    font.setBold(true);
    // More letters get a smaller font to fit the tile: "N24" is drawn at 28 pixels, "WR" at 34, a
    // lone "D" at 44.
    font.setPixelSize(initials.size() > 2 ? 28 : initials.size() > 1 ? 34 : 44);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, initials.left(3));
    return png_bytes(image);
}

// A film poster: a dusk gradient, a sun and the title.
QByteArray poster_png()
{
    QImage image(240, 360, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 360);
    sky.setColorAt(0, QColor(0x1a, 0x23, 0x7e));
    sky.setColorAt(0.6, QColor(0xe6, 0x7e, 0x22));
    sky.setColorAt(1, QColor(0x2c, 0x3e, 0x50));
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(0xf9, 0xe7, 0x9f));
    p.setPen(Qt::NoPen);
    // The sun reaches down to 261, and the dark strip painted after it starts at 250. The order of
    // the two makes it look half set.
    p.drawEllipse(QPointF(120, 215), 46, 46);
    p.fillRect(QRect(0, 250, 240, 110), QColor(0x1b, 0x26, 0x31));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(28);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 30, 240, 90), Qt::AlignCenter | Qt::TextWordWrap, "THE LONG\nVOYAGE");
    return png_bytes(image);
}

QString xml_escape(QString text)
{
    // The ampersand has to go first; otherwise the ones brought in by "&lt;" and "&gt;" would be
    // escaped again.
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

// Three days of half-hour and hour-long programmes from yesterday (UTC) on.
QByteArray guide_xml()
{
    // The local date is read as a UTC day. Starting one day back and running for three covers the
    // present moment in every time zone.
    const QDateTime start(QDate::currentDate().addDays(-1), QTime(0, 0), QTimeZone::utc());
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    int c = 0;
    for (const DemoChannel &channel : CHANNELS) {
        out += "<channel id=\"" + slug(c).toUtf8() + "\"><display-name>" + channel.name
            + "</display-name></channel>\n";
        ++c;
    }
    const auto stamp
        = [](const QDateTime &t) { return t.toString("yyyyMMddHHmmss").toUtf8() + " +0000"; };
    c = 0;
    for (const DemoChannel &channel : CHANNELS) {
        QDateTime t = start;
        int n = 0;
        while (t < start.addDays(3)) {
            // The channel number shifts the pattern, so the rows of the guide do not line up:
            // channel 0 runs 30, 60, 60 minutes and channel 1 runs 60, 60, 30. The titles are
            // shifted in the same way.
            const int minutes = (n + c) % 3 == 0 ? 30 : 60;
            const QDateTime stop = t.addSecs(minutes * 60);
            const QString title = QString::fromUtf8(channel.shows[(n + c) % 4]);
            out += "<programme start=\"" + stamp(t) + "\" stop=\"" + stamp(stop) + "\" channel=\""
                + slug(c).toUtf8() + "\"><title>" + xml_escape(title).toUtf8() + "</title><desc>"
                + xml_escape(title + QStringLiteral(" on ") + QString::fromUtf8(channel.name)
                    + QStringLiteral(": the latest episode."))
                      .toUtf8()
                + "</desc></programme>\n";
            // Each programme starts where the last one stopped, so there are no gaps. The loop
            // checks only the start, so the last may run over: channel 0 ends 30 minutes past the
            // third day.
            t = stop;
            ++n;
        }
        ++c;
    }
    return out + "</tv>\n";
}

// Keeps the event loop turning while it waits, without which the window could neither load nor
// draw. The condition is tested first, so one that already holds costs no time. Returns false once
// the limit has passed.
bool wait_until(const std::function<bool()> &done, int ms = WAIT_MS)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// Lets the window draw a few frames of what is now on it.
void settle(int ms = 1500)
{
    // The condition never holds, so this runs for the full time, and its false result means
    // nothing.
    wait_until([] { return false; }, ms);
}

bool save(const QPixmap &shot, const QString &path)
{
    // An empty picture is reported as a failure and never reaches the disk.
    const bool ok = !shot.isNull() && shot.save(path, "PNG");
    std::fprintf(stderr, "%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Preferences is modal: shot while it is shown, then dismissed.
struct ShootingPrompts : Prompts
{
    QString path;
    bool ok = false;
    int exec_dialog(QDialog *dialog) override
    {
        // Shows the dialog without starting its own modal loop, so control stays here; settle then
        // lets it draw. Returning Rejected tells the caller that it was dismissed. If no dialog is
        // ever opened, ok stays false and the run fails.
        dialog->show();
        settle(800);
        ok = save(dialog->grab(), path);
        return QDialog::Rejected;
    }
};

} // namespace

// Returns 2 for wrong arguments, 1 when the set-up or any wait or picture failed, and 0 otherwise.
int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: screenshot_driver OUT_DIR light|dark\n");
        return 2;
    }
    const QString out_dir = QString::fromLocal8Bit(argv[1]);
    const QString theme = QString::fromLocal8Bit(argv[2]);
    const auto out = [&](const char *view) {
        return QDir(out_dir).filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(view), theme));
    };

    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    TempHome home;
    auto creds = std::make_shared<settings::MemoryCredentialStore>();
    // The store in memory has to be in place before the window is built, so that the run leaves
    // the user's real credentials alone. It is taken out again at the end.
    settings::install_credential_store(creds);

    const QString clip = testclips::ts_clip(60);
    if (clip.isEmpty()) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    LoopbackServer server;
    FakeXtreamServer panel(server);

    // The playlist, its logos and streams.
    QByteArray m3u = "#EXTM3U\n";
    int c = 0;
    for (const DemoChannel &channel : CHANNELS) {
        const QByteArray logo = "/logo/" + QByteArray::number(c) + ".png";
        const QByteArray stream = "/live/" + QByteArray::number(c) + ".ts";
        server.route(logo, { .body = logo_png(channel), .content_type = "image/png" });
        server.serve_file(stream, clip, "video/MP2T");
        // Each channel takes two lines: one with the id, logo, category and name, then the address
        // of its stream.
        m3u += "#EXTINF:-1 tvg-id=\"" + slug(c).toUtf8() + "\" tvg-logo=\""
            + server.url(QString::fromLatin1(logo)).toUtf8() + "\" group-title=\"" + channel.group
            + "\"," + channel.name + "\n" + server.url(QString::fromLatin1(stream)).toUtf8() + "\n";
        ++c;
    }
    server.route("/get.php", { .body = m3u });
    const QString playlist_url = server.url("/get.php?username=demo&password=demo");

    // The guide, cached where the player looks for the playlist's own guide.
    const QString cache_dir = guide::epg_cache_dir(home.configDir());
    QDir().mkpath(cache_dir);
    // The file name is worked out from the playlist's own address, so the guide is found only if
    // the very same address is loaded later. It has to be written before the window exists.
    QFile guide_file(cache_dir + "/"
        + guide::guide_cache_file_name(guide::compute_autodetect_epg_url(playlist_url)));
    if (!guide_file.open(QIODevice::WriteOnly) || guide_file.write(guide_xml()) < 0)
        return 1;
    // Closing pushes the buffered text to disk before the window comes to read it.
    guide_file.close();

    // One film on the panel.
    panel.add_account("demo", "demo");
    server.route("/art/poster.png", { .body = poster_png(), .content_type = "image/png" });
    // The date added is set twelve days before the run, so it does not age as the pictures are
    // taken again. The id "101" below must match the number passed to show_movie.
    const QByteArray film = R"({"info":{"name":"The Long Voyage","movie_image":")"
        + server.url("/art/poster.png").toUtf8()
        + R"(","plot":"A lighthouse keeper sails across the northern sea to bring her brother home, )"
          R"(and finds a coast she no longer knows.","genre":"Drama, Adventure",)"
          R"("releaseDate":"2024-05-17","rating":"7.8","added":")"
        + QByteArray::number(QDateTime::currentSecsSinceEpoch() - 86400 * 12)
        + R"(","cast":"Ada North, Tom Reyes, Lena Holm","director":"Mira Stone",)"
          R"("container_extension":"mp4"}})";
    panel.set_answer("get_vod_info", "101", film);

    settings::Json doc = settings::Json::object();
    doc["theme"] = theme.toStdString();
    // The name "My TV" comes back when the playlist is loaded and in the key of its guide index;
    // all three must agree.
    doc["savedPlaylists"]["My TV"] = { { "mode", "url" }, { "value", playlist_url.toStdString() } };
    if (!home.write_settings(QByteArray::fromStdString(doc.dump())))
        return 1;

    // Declared after the servers and the temporary home, so it is destroyed before them and never
    // outlives what it reads from.
    MainWindow w;
    app.installEventFilter(&w);
    w.resize(WINDOW_SIZE);
    w.show();
    // The results are joined with &=, which always evaluates its right side. A wait that runs out
    // spoils the exit code, but the picture is still taken and the later views still get their
    // turn.
    bool ok = true;

    // The channel list with its now-playing cards, and a channel playing.
    w._sources->load_playlist_from_url(playlist_url, QStringLiteral("My TV"));
    ok &= wait_until(
        [&] { return w._channel_list->playlist().channels.size() == int(std::size(CHANNELS)); });
    ok &= wait_until([&] { return w._guide->_epg_indices.contains(QStringLiteral("playlist::My TV")); });
    w._channel_list->show_channels_for(QStringLiteral("Popular"));
    ok &= wait_until([&] { return w.sidebar->count() == 8; });
    // Sends the sound nowhere, and must be set before playing starts.
    w.videoWidget->player->set_property(QStringLiteral("ao"), QStringLiteral("null"));
    w.sidebar->setCurrentRow(0);
    w._playback->play_channel_at_index(0);
    // A position past three seconds shows that the clip is really running and not just opened.
    ok &= wait_until([&] { return w.videoWidget->snapshot().time_pos.toDouble() > 3; });
    w._overlay_ctl->show_toolbar_for_interaction(false);
    settle();
    ok &= save(w.grab(), out("channels"));

    // The TV guide window.
    w._tv_guide->show();
    // The window pointer may still be null at first, so it is tested before the table's rows.
    ok &= wait_until([&] {
        return w._tv_guide->window() && w._tv_guide->window()->isVisible()
            && w._tv_guide->window()->timeline_table->rowCount() > 0;
    });
    w._tv_guide->window()->resize(WINDOW_SIZE);
    settle(2500);
    ok &= save(w._tv_guide->window()->grab(), out("tvguide"));
    w._tv_guide->window()->close();

    // Four channels side by side (the controls of the single player put away).
    w.floatingToolbar->hide();
    w._overlay_ctl->widgets().bar->hide();
    QList<MultiViewStream> four;
    // These rows are Sports One, World Report, Classic Cinema and Tennis TV, in the order of the
    // cells.
    for (int i : { 4, 1, 8, 6 })
        four.append({ server.url(QStringLiteral("/live/%1.ts").arg(i)),
            QString::fromUtf8(CHANNELS[i].name), QString() });
    // Restoring the grid creates the players, so the hook that silences them has to be set first.
    w._multiview->player_created
        = [](MpvPlayer *p) { p->set_property(QStringLiteral("ao"), QStringLiteral("null")); };
    w._multiview->restore_state({ QStringLiteral("2x2"), four, 0 });
    // Waits for the slowest cell: each one needs a player that has reached two seconds, or the
    // picture would show an empty pane.
    ok &= wait_until([&] {
        MultiViewWidget *grid = w._multiview->grid_view;
        if (!grid || grid->players_pending())
            return false;
        for (MultiViewCell *cell : grid->cells)
            if (!cell->player_widget || cell->player_widget->snapshot().time_pos.toDouble() < 2)
                return false;
        return true;
    });
    settle();
    ok &= save(w.grab(), out("multiview"));
    w._multiview->leave(false, false);

    // A film page of the Xtream panel.
    w._xtream_controller->load_account(QStringLiteral("Demo Panel"), QStringLiteral("demo"),
        QStringLiteral("demo"), panel.server_url());
    w._detail->show_movie(101, QString(), QVariantMap());
    ok &= wait_until([&] { return w._channel_list->state().showing_detail; });
    // The page counts as shown before its poster need have arrived, hence the longer pause.
    settle(2500);
    ok &= save(w.grab(), out("film"));

    // Preferences.
    ShootingPrompts prompts;
    prompts.path = out("preferences");
    // The call that opens Preferences goes through the installed prompts, so this must come before
    // it. The object lives on the stack and is taken out again right after.
    Prompts::install(&prompts);
    w._prefs->show_preferences();
    Prompts::install(nullptr);
    ok &= prompts.ok;

    // The player is shut down while the window and the application still exist.
    w.videoWidget->cleanup();
    settings::install_credential_store(nullptr);
    return ok ? 0 : 1;
}
