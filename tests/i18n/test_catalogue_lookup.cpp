// The texts the catalogues hold must be the ones the program looks up: a helper that
// translates in another context than the one lupdate files its texts under, or a text
// that reaches tr() through a variable without being marked, stays English whatever
// the catalogue says. Each row calls real code of one such place with German loaded.
#include "app_constants.h"
#include "channel_search.h"
#include "config_store.h"
#include "detail_content.h"
#include "failure_text.h"
#include "guide_display.h"
#include "help_documents.h"
#include "list_sort.h"
#include "parental_pin.h"
#include "playback_rules.h"
#include "player_menu_rules.h"
#include "playlist_fetch_thread.h"
#include "playlist_status.h"
#include "prefs_model.h"
#include "search_box.h"
#include "sidebar_rows.h"
#include "source_rules.h"
#include "translations.h"
#include "ua_proxy_rows.h"
#include "xtream_api.h"
#include "xtream_catalog.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidgetItem>
#include <QTextDocument>
#include <QtTest>

#include <cerrno>
#include <functional>

// German is loaded once for the whole class. Each test then builds a table of calls into the
// program with the exact text expected from each, runs all of them and reports every mismatch
// together. The French test changes the application's language for its own duration and puts
// German back, so neither test depends on the other having run.
class TestCatalogueLookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void texts_reach_the_user_translated();
    void french_typography_reaches_the_user();
};

// If the catalogue does not load, Qt Test skips the test functions, so there is one clear failure
// here and not a list of untranslated texts.
void TestCatalogueLookup::initTestCase()
{
    QVERIFY(translations::load_translation(QCoreApplication::instance(), QStringLiteral("de")));
}

void TestCatalogueLookup::cleanupTestCase()
{
    translations::load_translation(QCoreApplication::instance(), QStringLiteral("en"));
}

// A row fails when its text stays English, and also when a figure, a separator or a part that must
// be kept as it came is wrong, since whole strings are compared. Rows that could return a whole
// page return a short marker when all is well.
void TestCatalogueLookup::texts_reach_the_user_translated()
{
    // The call is stored and not its result, so the text is made in the loop below, where a
    // mismatch can be reported under the row's name.
    const struct
    {
        const char *where;
        std::function<QString()> shown;
        QString expected;
    } rows[] = {
        { "channels: search box",
            [] { return channels::xtream_search_placeholder(QStringLiteral("live")); },
            QStringLiteral("Sender durchsuchen\u2026") },
        { "channels: search note", [] { return channels::search_note_text(5, 1200); },
            QStringLiteral("Die ersten 5 von 1.200 Treffern werden angezeigt. Geben Sie mehr ein, "
                           "um die Suche einzugrenzen.") },
        { "channels: pseudo rows",
            [] {
                // The items belong to no list widget, so the row has to delete them itself, after
                // it has copied the text. value(0) gives null for an empty list, which then shows
                // up as a mismatch and not as a crash.
                const QList<QListWidgetItem *> items = channels::make_pseudo_rows();
                const QString first = items.value(0) ? items.value(0)->text() : QString();
                qDeleteAll(items);
                return first;
            },
            QStringLiteral("Favorisierte Streams") },
        { "playermenus", [] { return playermenus::format_track_list({}, QStringLiteral("audio")); },
            QStringLiteral("Keine") },
        { "prefs", [] { return prefs::proxy_test_failure(QStringLiteral("x"), {}, true).text; },
            QStringLiteral("Fehler: Verbindung abgelehnt") },
        { "playback", [] { return playback::track_number_label(QStringLiteral("sub"), 2); },
            QStringLiteral("Untertitel 2") },
        { "sources", [] { return sources::_human_age(30); },
            QStringLiteral("Gerade aktualisiert") },
        { "dialogs", [] { return dialogs::fmt_epoch(settings::Json()); },
            QStringLiteral("Unbekannt") },
        { "dialogs: account rows",
            [] {
                const QString html = dialogs::xtream_info_html(
                    settings::Json::object(), QStringLiteral("u"), QStringLiteral("s"));
                // Cuts out the third part between the line breaks, counted from 0. The account
                // data is an empty object, so the status has nothing to show but a dash behind its
                // label.
                return html.section(QStringLiteral("<br>"), 2, 2);
            },
            QStringLiteral("<b>Status:</b> -") },
        { "guide", [] { return guide::listing_status(3); },
            QStringLiteral("3 Sendungen (zwischengespeichert)") },
        { "help",
            [] {
                // Reduces the page to one word when a German heading is found in it. Otherwise the
                // first 200 characters go into the failure message, enough to see which language
                // came out.
                return help::help_guide_html().contains(QStringLiteral("Erste Schritte"))
                    ? QStringLiteral("translated")
                    : help::help_guide_html().left(200);
            },
            QStringLiteral("translated") },
        { "sort menu",
            [] {
                // The table holds the English label, which is translated only when it is shown.
                // The context given here must be the one the text is filed under, or the lookup
                // falls back to English.
                return QCoreApplication::translate(
                    "MainWindow", channels::SORT_MENU_ENTRIES[0].label);
            },
            QStringLiteral("Playlist-Reihenfolge") },
        { "open stream filter",
            [] {
                // Only the word before the first blank is compared, so the file patterns that
                // follow can change without touching this row.
                return QCoreApplication::translate("MainWindow", playback::MEDIA_FILE_FILTER)
                    .section(QLatin1Char(' '), 0, 0);
            },
            QStringLiteral("Mediendateien") },
        { "network",
            [] {
                auto [container, getter] = network::build_ua_proxy_rows(
                    settings::Json::object(), QStringLiteral("UA"), {});
                // The box is found by its object name. If that name changes, the pointer is null
                // and the row reports an empty text.
                auto *check = container->findChild<QCheckBox *>(QStringLiteral("ua_check"));
                const QString text = check ? check->text() : QString();
                // Deletes the check box along with its container, so the text has to be copied
                // first.
                delete container;
                return text;
            },
            QStringLiteral("Eigener User-Agent") },
        { "xtream: film added", [] { return xtream::added_text(QStringLiteral("1797501306")); },
            QStringLiteral("Donnerstag, 17. Dez. 2026") },
        { "xtream: rating with the language's decimal separator",
            [] {
                // The server sends the rating as text with a point; the German display needs a
                // comma, so the figure is put into the language's form and not merely passed on.
                return xtream::movie_facts(
                    settings::Json { { "info", { { "rating", "3.8" } } } }, settings::Json())
                    .rating;
            },
            QStringLiteral("3,8") },
        // Failure texts: the client's own words translated, the server's
        // words and the address kept, whatever stands around them.
        { "net: error status with a page's gist",
            [] {
                // Three kinds of text in one message: the status words and "for url" are
                // translated, while the address and the server's own sentence behind the dash stay
                // as they are. The line break after "Failed:" has to survive as well.
                return net::shown_failure(QStringLiteral(
                    "Failed:\n500 Server Error: Internal Server Error for url: http://h/x?a=1 "
                    "\u2014 Down: The panel database is not reachable."));
            },
            QStringLiteral("Failed:\n500 Serverfehler: Interner Serverfehler für URL: "
                           "http://h/x?a=1 \u2014 Down: The panel database is not reachable.") },
        { "net: a standard reason phrase, a server's own one",
            [] {
                // "Not Found" is a standard reason phrase and has a translation; "Account Expired"
                // is the server's own wording and must not be touched, though the words round it
                // are translated in both.
                return net::shown_failure(
                           QStringLiteral("404 Client Error: Not Found for url: http://h/x"))
                    + QLatin1Char('|')
                    + net::shown_failure(
                        QStringLiteral("403 Client Error: Account Expired for url: http://h/x"));
            },
            QStringLiteral("404 Client-Fehler: Nicht gefunden für URL: http://h/x|"
                           "403 Client-Fehler: Account Expired für URL: http://h/x") },
        { "net: broken connection with libcurl's words",
            [] {
                // The reason from libcurl stands between the client's own sentence and the
                // address, so each of the three parts has to be recognised separately.
                return net::shown_failure(QStringLiteral(
                    "The connection was broken: Empty reply from server for url: http://h/x"));
            },
            QStringLiteral("Die Verbindung wurde unterbrochen: Leere Antwort vom Server für URL: "
                           "http://h/x") },
        { "net: a time-out",
            [] {
                // The 5.0 keeps its point, unlike the rating above, because it is carried over
                // from the failure text unchanged.
                return net::shown_failure(
                    QStringLiteral("Read timed out. (read timeout=5.0) for url: http://h/x"));
            },
            QStringLiteral(
                "Zeitüberschreitung beim Lesen. (Lesezeitlimit=5.0) für URL: http://h/x") },
        { "net: a request refused before it was sent",
            [] {
                // Here "for url" becomes "an URL" and not "für URL", so the sentence and its link
                // to the address are translated together. The masked password passes through
                // unchanged.
                return net::shown_failure(QStringLiteral(
                    "The request is too large to be sent for url: http://h/x?password=***"));
            },
            QStringLiteral("Die Anfrage ist zu groß zum Senden an URL: http://h/x?password=***") },
        { "net: a playlist refused for its channels",
            [] {
                // Takes the text from the function that composes it, so a change of its English
                // wording that the translation does not follow shows up here. The figure comes out
                // grouped the German way.
                return net::shown_failure(
                    playlist_too_many_channels_text(M3U_PLAYLIST_MAX_CHANNELS));
            },
            QStringLiteral("Die Playlist enthält mehr als 2.000.000 Sender") },
        { "net: a full disk in the system's words",
            [] {
                // The reason is translated and the path follows it in brackets, unchanged.
                return net::shown_failure(
                    sources::file_error_text(ENOSPC, QStringLiteral("/home/u/playlists")));
            },
            QStringLiteral("Kein Speicherplatz mehr auf dem Gerät (/home/u/playlists)") },
        { "net: a cache folder that cannot be written",
            [] {
                return net::shown_failure(
                    playlist_cache_write_text(EROFS, QStringLiteral("/home/u/playlist_cache")));
            },
            QStringLiteral("Die Playlist konnte nicht im Cache-Ordner /home/u/playlist_cache "
                           "gespeichert werden: Schreibgeschütztes Dateisystem") },
        { "sources: the cache folder in the header",
            [] {
                // The header has little room, so the summary drops both the path and the system's
                // reason and keeps only what went wrong.
                return sources::_playlist_error_summary(
                    playlist_cache_write_text(EROFS, QStringLiteral("/c")));
            },
            QStringLiteral("In den Cache-Ordner kann nicht geschrieben werden") },
        { "sources: an entry without an address",
            [] { return sources::playlist_no_address_text(); },
            QStringLiteral("Diese gespeicherte Playlist hat keine Adresse. Geben Sie unter "
                           "„Playlists verwalten“ mit „Bearbeiten“ eine ein.") },
        { "net: text that is no failure of the client",
            [] { return net::shown_failure(QStringLiteral("disk full")); },
            QStringLiteral("disk full") },
        { "prefs: the proxy refused the tunnel, in a standard phrase and its own",
            [] {
                // Runs one phrase through the whole message. The two standard phrases, 403
                // Forbidden and 407, are translated, while "Blocked By Policy" is the proxy's own
                // and is kept, even though it comes with the same number 403.
                const auto shown = [](const char *phrase) {
                    return prefs::proxy_test_failure(
                        QStringLiteral("The proxy refused the tunnel: %1 for url: https://h/ip")
                            .arg(QLatin1String(phrase)),
                        {}, false, false)
                        .text;
                };
                return shown("403 Forbidden") + '|' + shown("407 Proxy Authentication Required")
                    + '|' + shown("403 Blocked By Policy");
            },
            QStringLiteral("Fehler: Der Proxy hat den Tunnel abgelehnt: 403 Verboten für URL: "
                           "https://h/ip|"
                           "Fehler: Der Proxy hat den Tunnel abgelehnt: 407 "
                           "Proxy-Authentifizierung erforderlich für URL: https://h/ip|"
                           "Fehler: Der Proxy hat den Tunnel abgelehnt: 403 Blocked By Policy "
                           "für URL: https://h/ip") },
        { "settings: why the settings file could not be read",
            [] {
                using K = settings::ReadFailure::Kind;
                settings::ReadFailure json;
                json.kind = K::Json;
                json.json = settings::JsonError(settings::JsonError::Kind::Syntax, "x", 3, 7);
                QStringList reasons;
                // The order here is the order of the five expected sentences. Each kind uses only
                // its own details: the system error takes its reason from EACCES and is the one
                // that names the path, and the size limit of 256 * 1024 * 1024 bytes is shown as
                // 256 MiB.
                for (const settings::ReadFailure &f :
                    { json, settings::ReadFailure { K::NamedPipe },
                        settings::ReadFailure { K::Device },
                        settings::ReadFailure { K::System, EACCES },
                        settings::ReadFailure { K::TooLarge, 0, 256LL * 1024 * 1024 } })
                    reasons << settings::read_failure_text(f, QStringLiteral("/c/config.json"));
                return reasons.join('|');
            },
            QStringLiteral("Die Datei ist in Zeile 3, Spalte 7 kein gültiges JSON.|"
                           "Die Datei ist eine benannte Pipe, keine reguläre Datei.|"
                           "Die Datei ist ein Gerät, keine reguläre Datei.|"
                           "Zugriff verweigert (/c/config.json)|"
                           "Die Datei ist größer als 256 MiB.") },
        { "help: shortcut keys named as the menus name them",
            [] {
                // Turns the page into plain text first, so that tags or entities inside a key's
                // name cannot hide it from the search.
                QTextDocument doc;
                doc.setHtml(help::keyboard_shortcuts_html());
                const QString text = doc.toPlainText();
                QStringList missing;
                // These are the names German keyboards and menus use. All of them must be found;
                // if one is missing, the row returns the whole text so that the failure shows what
                // stands there.
                for (const char *key : { "Strg+P", "Leertaste", "Bild abwärts / Bild aufwärts",
                         "J / Umschalt+J", "Rücktaste", "ESC", ". (Punkt)" })
                    if (!text.contains(QString::fromUtf8(key)))
                        missing << QString::fromUtf8(key);
                return missing.isEmpty() ? QStringLiteral("native") : text;
            },
            QStringLiteral("native") },
        { "menus: the previous channel is not Back",
            [] {
                // "Previous" and "Back" are joined in one row because both could be rendered by
                // the same German word; the expected text keeps them apart.
                return QCoreApplication::translate("MainWindow", "Previous") + QStringLiteral(" / ")
                    + QCoreApplication::translate("MainWindow", "Back");
            },
            QStringLiteral("Vorheriger / Zurück") },
        { "sources: a refused refresh in the header",
            [] {
                return sources::_playlist_error_summary(
                    playlist_too_many_channels_text(M3U_PLAYLIST_MAX_CHANNELS));
            },
            QStringLiteral("Zu viele Sender (über 2.000.000)") },
        { "dialogs: sizes in the language's units",
            [] { return dialogs::human_size(1.5 * 1024 * 1024); }, QStringLiteral("1,5 MB") },
        { "prefs: a background rate", [] { return prefs::rate_choice_text(262144); },
            QStringLiteral("256 KB/s") },
        { "playermenus: a bitrate", [] { return playermenus::fmt_bitrate(2500000); },
            QStringLiteral("2,50 Mbit/s") },
        // Shortened by the program as the label shortens: one ellipsis sign.
        { "prefs: a long proxy failure",
            [] {
                // 60 characters are too long for the message, so it is cut. Only the last two
                // characters are compared: a cut marked with three full stops would give ".." here
                // and not a letter followed by the single sign.
                return prefs::proxy_test_failure(QString(60, QLatin1Char('e')), {}).text.right(2);
            },
            QStringLiteral("e\u2026") },
        { "xtream: answer without data",
            [] {
                // The server answered with a web page, so the message takes the page's title as
                // the reason and keeps it in the server's words.
                return xtream::invalid_answer("<title>Gesperrt</title>", QStringLiteral("u"), {})
                    .message();
            },
            QStringLiteral("Der Server hat keine Daten geliefert: Gesperrt") },
        { "xtream: refused account",
            [] {
                // The text exists only in the exception. If nothing is thrown, the empty string
                // returned below differs from the expected text, so a missing refusal fails the
                // row too.
                try {
                    xtream::check_refusal(settings::Json { { "user_info", { { "auth", 0 } } } });
                } catch (const xtream::XtreamError &e) {
                    return e.message();
                }
                return QString();
            },
            QStringLiteral("Der Server hat dieses Konto abgelehnt (user_info auth 0): Prüfen Sie "
                           "Benutzername, Passwort und Abonnement.") },
        { "xtream: no account", [] { return xtream::no_account_error().message(); },
            QStringLiteral("Kein Xtream-Konto eingerichtet") },
        // What keeps an answer from being read, and where, in words.
        { "xtream: an answer that is not JSON",
            [] {
                try {
                    xtream::read_items_answer("[{\"stream_id\": 1,\n x}]", QStringLiteral("u"),
                        QStringLiteral("live"), {});
                } catch (const xtream::XtreamError &e) {
                    return net::shown_failure(e.message());
                }
                return QString();
            },
            QStringLiteral("Ungültige JSON-Antwort von u: Ungültiges JSON-Dokument: es ist kein "
                           "gültiges JSON in Zeile 2, Spalte 2") },
        { "net: a body cut short",
            [] {
                try {
                    // The text is nine characters long and stops inside the array, so the place is
                    // column 10, just past its end. A body that breaks off is worded differently
                    // from one that holds a wrong character.
                    net::decode_json("{\"a\": [1,");
                } catch (const std::exception &e) {
                    return net::shown_failure(QString::fromUtf8(e.what()));
                }
                return QString();
            },
            QStringLiteral("Ungültiges JSON-Dokument: es bricht in Zeile 1, Spalte 10 ab") },
        { "xtream: a cap with its figure grouped",
            [] {
                // One entry more than the cap of 1000 passed below, each with its own id from 1 to
                // 1001.
                settings::Json answer = settings::Json::array();
                for (int i = 0; i < 1001; ++i)
                    answer.push_back({ { "category_id", i + 1 }, { "category_name", "c" } });
                try {
                    xtream::parse_categories(answer, 1000);
                } catch (const xtream::XtreamError &e) {
                    return e.message();
                }
                return QString();
            },
            QStringLiteral("Die Antwort listet mehr als 1.000 Kategorien auf") },
        { "net: the guide reader's words and place",
            [] {
                return net::shown_failure(QStringLiteral(
                    "The TV guide could not be read: mismatched tag: line 3, column 14"));
            },
            QStringLiteral("Das TV-Programm konnte nicht gelesen werden: nicht übereinstimmendes "
                           "Tag in Zeile 3, Spalte 14") },
        { "dialogs: a refused guide in Manage Playlists",
            [] {
                // The failure is kept in English in the playlist's data and translated when it is
                // shown, so it follows a later change of language. The plain 5000000 in the stored
                // text is grouped on the way.
                return dialogs::guide_status_part(settings::Json { { "epg_last_error",
                    "The TV guide could not be read: the guide holds more than 5000000 "
                    "programmes" } });
            },
            QStringLiteral("Fehler: Das TV-Programm konnte nicht gelesen werden: das TV-Programm "
                           "enthält mehr als 5.000.000 Sendungen") },
        { "net: a download that is no guide",
            [] {
                return net::shown_failure(QStringLiteral("The server did not return a TV guide"));
            },
            QStringLiteral("Der Server hat kein TV-Programm geliefert") },
        { "net: the channel picker's loader",
            [] {
                // Differs from the row above in more than its last words, so each sentence needs
                // an entry of its own in the catalogue.
                return net::shown_failure(
                    QStringLiteral("The server did not answer with a stream list"));
            },
            QStringLiteral("Der Server hat keine Streamliste geliefert") },
        // A path may hold ": "; the reason is the known one after it.
        { "net: a cache folder with a colon in its path",
            [] {
                // Splitting at the first ": " would end the folder at "/home/u/a" and take
                // "b/cache" for part of the reason, which would then not be recognised.
                return net::shown_failure(
                    playlist_cache_write_text(EROFS, QStringLiteral("/home/u/a: b/cache")));
            },
            QStringLiteral("Die Playlist konnte nicht im Cache-Ordner /home/u/a: b/cache "
                           "gespeichert werden: Schreibgeschütztes Dateisystem") },
        { "net: a file's reason before a path with a colon",
            [] {
                // Here the reason comes first and the path is quoted, and the path contains quotes
                // as well. It has to run from the first quote to the last one, or it would end
                // before the "b".
                return net::shown_failure(
                    QStringLiteral("Permission denied: '/home/u/a: 'b'/guide.xml'"));
            },
            QStringLiteral("Zugriff verweigert (/home/u/a: 'b'/guide.xml)") },
        { "net: an unknown reason stays as it came",
            [] { return net::shown_failure(QStringLiteral("Disk on fire: '/home/u/guide.xml'")); },
            QStringLiteral("Disk on fire: '/home/u/guide.xml'") },
    };
    // Mismatches are collected and not asserted one by one, so a single run shows every wrong text
    // of the table.
    QStringList wrong;
    for (const auto &row : rows) {
        const QString shown = row.shown();
        // The three values are filled in by one arg() call, so a percent sign with a digit inside
        // a shown text is not taken for another place to fill.
        if (shown != row.expected)
            wrong << QStringLiteral("%1: \"%2\", expected \"%3\"")
                         .arg(QLatin1String(row.where), shown, row.expected);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// French sets a no-break space before ":" and inside its units, and writes
// sizes in octets, as the texts the program composes show.
void TestCatalogueLookup::french_typography_reaches_the_user()
{
    // Checked before the guard is set up: if French does not load, the test ends here and no row
    // is compared in the wrong language.
    QVERIFY(translations::load_translation(QCoreApplication::instance(), QStringLiteral("fr")));
    // Brings back the German that initTestCase loaded. A failing check returns from the function
    // early, and the guard runs then too.
    const auto back = qScopeGuard(
        [] { translations::load_translation(QCoreApplication::instance(), QStringLiteral("de")); });
    // Named because a no-break space looks like an ordinary one in a string literal, and the
    // difference between them is what this test is about.
    const QString nbsp(QChar(0x00a0));
    // The sizes use steps of 1024: 1.5 * 1024 * 1024 bytes are 1,5 Mo, and 2097152 is 2 * 1024 *
    // 1024 and so 2 Mo/s without decimals. The expected strings are joined from pieces to make
    // each no-break space visible.
    const struct
    {
        const char *where;
        std::function<QString()> shown;
        QString expected;
    } rows[] = {
        { "sizes", [] { return dialogs::human_size(1.5 * 1024 * 1024); }, "1,5" + nbsp + "Mo" },
        { "background rate", [] { return prefs::rate_choice_text(2097152); }, "2" + nbsp + "Mo/s" },
        { "refused refresh",
            [] {
                // The expected figure is formatted by QLocale and not typed in, since the
                // character that separates the groups in French depends on the locale data in use.
                return sources::_playlist_error_summary(
                    playlist_too_many_channels_text(M3U_PLAYLIST_MAX_CHANNELS));
            },
            "Trop de chaînes (plus de " + QLocale(QLocale::French).toString(2000000) + ")" },
        { "refused playlist file",
            [] { return net::shown_failure(playlist_too_large_text(M3U_PLAYLIST_MAX_BYTES)); },
            "La liste de lecture dépasse " + QLocale(QLocale::French).toString(1024) + nbsp
                + "Mo" },
        { "full disk",
            [] {
                // A message without a colon or a unit gets no no-break space; the blank before the
                // bracket is an ordinary one.
                return net::shown_failure(
                    sources::file_error_text(ENOSPC, QStringLiteral("/home/u/playlists")));
            },
            QString::fromUtf8("Plus d'espace disponible sur le périphérique (/home/u/playlists)") },
        { "answer that is not JSON",
            [] {
                try {
                    // "[1]" is a complete document, so the error is the "x" after it, the fifth
                    // character. This is the wording for invalid text, not the one for a body that
                    // breaks off.
                    net::decode_json("[1] x");
                } catch (const std::exception &e) {
                    return net::shown_failure(QString::fromUtf8(e.what()));
                }
                return QString();
            },
            "Document JSON invalide" + nbsp
                + ": ce n'est pas du JSON valide à la ligne 1, colonne 5" },
        { "guide reader",
            [] {
                // Column 0 stays 0: the reader's place is passed on as it is and not shifted to
                // count from 1.
                return net::shown_failure(QStringLiteral(
                    "The TV guide could not be read: no element found: line 1, column 0"));
            },
            "Le guide TV n'a pas pu être lu" + nbsp
                + ": aucun élément trouvé à la ligne 1, colonne 0" },
        { "proxy failure",
            [] { return prefs::proxy_test_failure(QStringLiteral("x"), {}, true).text; },
            "Erreur" + nbsp + ": Connexion refusée" },
        { "PIN prompt",
            [] {
                // The dialog is built but not shown, which is enough to create its labels. The
                // caption is passed in without a colon, so the dialog adds the colon itself and
                // has to put the French space before it.
                channels::VerifyPinDialog box(
                    nullptr, QCoreApplication::translate("MainWindow", "Enter PIN"), QString(), {});
                const QList<QLabel *> labels = box.findChildren<QLabel *>();
                // Without any label the row returns an empty text and fails by comparison, where
                // first() on an empty list would be invalid.
                return labels.isEmpty() ? QString() : labels.first()->text();
            },
            "Saisir le code PIN" + nbsp + ":" },
    };
    QStringList wrong;
    for (const auto &row : rows) {
        const QString shown = row.shown();
        if (shown != row.expected)
            wrong << QStringLiteral("%1: \"%2\", expected \"%3\"")
                         .arg(QLatin1String(row.where), shown, row.expected);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// Unlike a main without a GUI, this one creates the application object that the check box, the
// list items and the PIN dialog need, and it is the instance the translations are loaded into.
QTEST_MAIN(TestCatalogueLookup)
#include "test_catalogue_lookup.moc"
