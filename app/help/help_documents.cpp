/*
 * Builds the user guide and the keyboard shortcut reference as HTML strings for the help dialogs.
 * Their content sits in two static trees of plain structs that hold untranslated source texts;
 * translation and escaping happen only while the HTML is put together, so each call gives the
 * language current at that moment. For the guide, control runs from sections to blocks and from
 * there to a table or a bullet list, each level returning its piece of markup. The shortcut
 * reference walks its own, flatter tables in one loop. The trees are filled on first use and only
 * read afterwards, so the documents can be asked for in either order.
 */
#include "help_documents.h"

#include "menu_rules.h"
#include "translations.h"

#include <QCoreApplication>

#include <initializer_list>
#include <vector>

namespace help {

namespace {

// The texts below are marked in the "MainWindow" context, where this translates them.
QString tr_(const char *text)
{
    // The lookup runs at every call and follows the translators installed at that moment. A text
    // without a translation comes back as its English source. The context has to match the one in
    // the QT_TRANSLATE_NOOP marks below, or their entries would not be found.
    return QCoreApplication::translate("MainWindow", text);
}

// Makes a text fit to stand inside markup by turning ampersands, angle brackets and double quotes
// into entities. It must run once per text: a second pass would escape the entities of the first,
// and the reader would see their names.
QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// Translates first and escapes second, because the lookup needs the raw source: Drag & Drop is
// looked up with its bare ampersand and only then becomes Drag &amp; Drop. A translation therefore
// cannot bring markup of its own; a tag in it would show as literal characters.
QString tr_esc(const char *text)
{
    return esc(tr_(text));
}

// --- the user guide -----------------------------------------------------------

// One list item: an optional label (one name, or two joined as a place in the
// menus) and a text.
struct Item
{
    // When null, the item is drawn as its text alone and place is not looked at, as in the Speed
    // Control block.
    const char *label = nullptr;
    // Takes effect only together with a label: File and Playlists are translated one by one and
    // drawn with an arrow between them.
    const char *place = nullptr; // second name of a menu place
    // Each guide item sets a text; null is only the default of an omitted member. The pointers in
    // these structs refer to string literals, so there is nothing to own or free.
    const char *text = nullptr;
};

// One table row: the action (two actions joined by " / " when `action2` is
// given) and the key; `translated_key` marks the few keys that are words.
struct Row
{
    // The members are filled by position in guide_sections(), so a new order here would change
    // what each entry there means, and all rows would have to follow.
    const char *action;
    // Null for a row with one action. With two, their order has to follow the key text: Volume Up
    // and Volume Down go with "0 / 9", so 0 is up and 9 is down.
    const char *action2;
    // Text for display only. No shortcut is bound from it, so when a binding changes elsewhere
    // this text has to be changed by hand.
    const char *key;
    // True sends the key through tr_esc and needs a QT_TRANSLATE_NOOP mark around the literal, as
    // ". (period)" has. False shows the key as written, so in the guide Ctrl+S stays Ctrl+S in
    // every language.
    bool translated_key;
};

// A part of a section, drawn as a table or as a bullet list but not as both. Blocks are filled by
// position too, so a table block passes {} for the items to reach the rows.
struct Block
{
    const char *title = nullptr; // subsection title; none for a section's own list
    std::vector<Item> items;
    // A single row is enough to make the block a table; its items are then left out of the output.
    std::vector<Row> rows;
    // Also decides how the action column looks: plain under a header row, bold without one. It has
    // no effect on a block without rows.
    bool header = false; // table with the "Action" / "Shortcut" header row
};

// One numbered chapter of the guide. The number is not stored: help_guide_html counts while
// walking the list, so a section's place in the list is what numbers it.
struct Section
{
    const char *title;
    std::vector<Block> blocks;
};

// Returns one bullet, either the text alone or a bold label followed by the text. The words go
// through tr_esc piece by piece, and tags and arrow are put around the escaped pieces.
QString item_html(const Item &item)
{
    if (!item.label)
        return QStringLiteral("<li>") + tr_esc(item.text) + QStringLiteral("</li>");
    // Escaped before the arrow is added. Escaping the joined label instead would also escape the
    // ampersand of the arrow entity, and the reader would see the entity's name in place of an
    // arrow. File with Open Stream gives, untranslated, File &rarr; Open Stream.
    QString label = tr_esc(item.label);
    if (item.place)
        label += QStringLiteral(" &rarr; ") + tr_esc(item.place);
    // labelled() receives the whole label, place and arrow included, so it is given HTML and not
    // plain text. Its result goes inside the bold tags and the item's text stays outside. No space
    // is put between the two here, so any gap has to come from labelled() or from the text.
    return QStringLiteral("<li><b>") + translations::labelled(label) + QStringLiteral("</b>")
        + tr_esc(item.text) + QStringLiteral("</li>");
}

// Builds a two-column table from the block's rows and header flag; the title is written by
// block_html before this is called. No rows would give a table without any entries, but block_html
// does not come here in that case.
QString table_html(const Block &block)
{
    QString html = QStringLiteral("<table style=\"width:100%; border-collapse:collapse;\">");
    if (block.header) {
        // Both headings open with the same tag, so it is written once and used twice; a change of
        // style reaches both columns.
        const QString cell = QStringLiteral(
            "<th style=\"text-align:left; padding:4px; border-bottom:2px solid currentColor;\">");
        // QT_TRANSLATE_NOOP only marks the literal for the translation tools and yields it
        // unchanged; tr_esc does the translating at run time.
        html += QStringLiteral("<tr>") + cell + tr_esc(QT_TRANSLATE_NOOP("MainWindow", "Action"))
            + QStringLiteral("</th>") + cell + tr_esc(QT_TRANSLATE_NOOP("MainWindow", "Shortcut"))
            + QStringLiteral("</th></tr>");
    }
    for (const Row &row : block.rows) {
        // Each action is looked up by itself and the slash is joined on afterwards, so Volume Up
        // and Volume Down remain two separate texts for translators and can share entries with
        // other places that use the same words.
        QString action = tr_esc(row.action);
        if (row.action2)
            action += QStringLiteral(" / ") + tr_esc(row.action2);
        // Keys such as the up arrow lie outside ASCII and take several bytes in UTF-8, so reading
        // them as Latin-1 would show wrong characters. Word keys go through the translation
        // instead. Both ways end in escaping, as the key is put straight into a cell.
        const QString key = row.translated_key ? tr_esc(row.key) : esc(QString::fromUtf8(row.key));
        // In the table with a header, the two volume actions give one plain cell "Volume Up /
        // Volume Down" and one cell "0 / 9". Without a header, as under Playback Controls, Stop is
        // set in bold, which tells the action column from the keys where no heading does.
        if (block.header)
            html += QStringLiteral("<tr><td>") + action + QStringLiteral("</td><td>") + key
                + QStringLiteral("</td></tr>");
        else
            html += QStringLiteral("<tr><td><b>") + action + QStringLiteral("</b></td><td>") + key
                + QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

// Draws the subsection title, if there is one, and then the block's content. The title is already
// in html when either branch returns, so tables and lists get the same heading.
QString block_html(const Block &block)
{
    QString html;
    // A null title writes no heading at all, so the list follows the section's own heading
    // directly, as in Subtitles and Tips & Tricks.
    if (block.title)
        html += QStringLiteral("<h4>") + tr_esc(block.title) + QStringLiteral("</h4>");
    // Returns before the list is opened, so a table never ends up between list tags. Items given
    // along with rows would be dropped without a message.
    if (!block.rows.empty())
        return html + table_html(block);
    // The list is opened without asking whether there are items, so a block with neither rows nor
    // items would give an empty list. The blocks in guide_sections() each have one or the other.
    html += QStringLiteral("<ul>");
    for (const Item &item : block.items)
        html += item_html(item);
    return html + QStringLiteral("</ul>");
}

// The guide's content as data, in reading order. The reference points to one static list that
// lives until the program ends, so callers need no copy, and being const it cannot be changed by
// them.
const std::vector<Section> &guide_sections()
{
    // Filled on the first call and reused afterwards; the language guards this initialisation
    // should two threads arrive together. The list has to hold source texts: calling tr_() in here
    // would freeze the language of the first call for the rest of the run.
    static const std::vector<Section> sections = {
        { QT_TRANSLATE_NOOP("MainWindow", "Getting Started"),
            {
                { QT_TRANSLATE_NOOP("MainWindow", "Adding Playlists"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "File"),
                            QT_TRANSLATE_NOOP("MainWindow", "Playlists"),
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Opens the Playlist Manager where you can add M3U playlists (URL "
                                "or "
                                "local "
                                "file) and Xtream API accounts.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "M3U Playlist"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Enter a URL or browse for a local .m3u/.m3u8 file. Give it a "
                                "friendly "
                                "name.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Xtream API"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Enter the server URL, username, and password. The player will "
                                "auto-detect "
                                "Live TV, Movies, and Series categories.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Drag & Drop"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Drop .m3u files or URLs directly onto the window to load them "
                                "instantly.") },
                    } },
                { QT_TRANSLATE_NOOP("MainWindow", "Quick Play"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "File"),
                            QT_TRANSLATE_NOOP("MainWindow", "Open Stream"),
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Play any URL or local media file immediately without saving to "
                                "your "
                                "playlist library.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "File"),
                            QT_TRANSLATE_NOOP("MainWindow", "History"),
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Quickly reopen recently loaded playlists and Xtream API "
                                "accounts.") },
                    } },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "Navigation"),
            {
                { QT_TRANSLATE_NOOP("MainWindow", "Sidebar"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Categories"), nullptr,
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Click a category to see its channels/streams.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Search"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Type in the search box to filter. For regular playlists, choose "
                                "to "
                                "search "
                                "All, Categories only, or Channels only.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Sorting"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Click the Sort button to order by Playlist Order, A-Z, Z-A, or "
                                "Natural "
                                "sorting (handles numbers properly).") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Back"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Click the Back button or press Backspace to return to the "
                                "previous "
                                "view.") },
                    } },
                { QT_TRANSLATE_NOOP("MainWindow", "Xtream API Navigation"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Root View"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Shows Live TV, Movies, Series, plus any favorite categories "
                                "you've "
                                "starred.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Live TV"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Browse categories, then channels. EPG data shows current/next "
                                "programs "
                                "when available.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Movies"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Browse by category, click a movie to see details (poster, "
                                "description, "
                                "cast), then Watch.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Series"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Browse by category, select a series to see seasons, then "
                                "episodes.") },
                    } },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "Playback Controls"),
            {
                { QT_TRANSLATE_NOOP("MainWindow", "Play Menu / Keyboard Shortcuts"), {},
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Play / Pause"), nullptr, "Space",
                            false },
                        { QT_TRANSLATE_NOOP("MainWindow", "Stop"), nullptr, "Ctrl+S", false },
                        { QT_TRANSLATE_NOOP("MainWindow", "Frame Step Forward"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow", ". (period)"), true },
                        { QT_TRANSLATE_NOOP("MainWindow", "Frame Step Backward"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow", ", (comma)"), true },
                        { QT_TRANSLATE_NOOP("MainWindow", "Seek -1 / +1 minute"), nullptr,
                            "Ctrl+Down / Ctrl+Up", false },
                        { QT_TRANSLATE_NOOP("MainWindow", "Seek -10 / +10 minutes"), nullptr,
                            "Page Down / Page Up", false },
                        { QT_TRANSLATE_NOOP("MainWindow", "Previous Channel"), nullptr,
                            "\u2191 / \u2190 / B", false },
                        { QT_TRANSLATE_NOOP("MainWindow", "Next Channel"), nullptr,
                            "\u2193 / \u2192 / N", false },
                    } },
                { QT_TRANSLATE_NOOP("MainWindow", "Speed Control"),
                    {
                        { nullptr, nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), "
                                "1.25x, "
                                "1.5x, 1.75x speeds.") },
                    } },
                { QT_TRANSLATE_NOOP("MainWindow", "Floating Toolbar"),
                    {
                        { nullptr, nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Hover near the bottom of the video to reveal playback "
                                "controls.") },
                        { nullptr, nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, "
                                "Fullscreen, Screenshot, Audio track, Subtitle track, "
                                "Previous/Next "
                                "channel.") },
                    } },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "Video Settings"),
            {
                { QT_TRANSLATE_NOOP("MainWindow", "Video Menu"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Track"), nullptr,
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Select video track if multiple are available.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Fullscreen"), nullptr,
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Toggle with F, F11, or ESC. Also via Video menu.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Screenshot"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Capture current frame (saved to Screenshots folder).") },
                    } },
                { QT_TRANSLATE_NOOP("MainWindow", "Video Filters"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Deinterlace"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Removes interlacing artifacts (enabled by default for IPTV).") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Postprocessing"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow", "General video quality enhancement.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Deblock"), nullptr,
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Reduces blocking artifacts from compression.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Dering"), nullptr,
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Reduces ringing artifacts around edges.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Debanding (gradfun)"), nullptr,
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Smooths color banding in gradients.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Add noise"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow", "Adds film grain effect.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Add black borders"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow", "Adds padding around the video.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Software scaling"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow", "Forces software-based scaling.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Autodetect phase"), nullptr,
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Automatic phase detection for telecined content.") },
                    } },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "Audio Settings"),
            {
                { QT_TRANSLATE_NOOP("MainWindow", "Audio Menu"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Track"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Select audio track (shortcut: # or Shift+3 to cycle).") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Mute"), nullptr,
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Toggle mute via toolbar or context menu.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Volume Up/Down"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow", "Adjust volume (shortcuts: 0 / 9).") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Output Device"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Select audio output device from available options.") },
                    } },
                { QT_TRANSLATE_NOOP("MainWindow", "Audio Filters"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Extrastereo"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow", "Enhances stereo separation.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Karaoke"), nullptr,
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Attempts to remove vocals from music.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Headphone optimization"), nullptr,
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Crossfeed for better headphone listening.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Volume normalization"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow", "Automatically levels audio volume.") },
                    } },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "Subtitles"),
            {
                { nullptr,
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Subtitles"),
                            QT_TRANSLATE_NOOP("MainWindow", "Track"),
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Select subtitle track or disable subtitles.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Cycle"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Press J to cycle through available subtitles, Shift+J to cycle "
                                "backward.") },
                    } },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "Library Features"),
            {
                { QT_TRANSLATE_NOOP("MainWindow", "Favorites"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Add to Favorites"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Right-click any channel/stream and select Add to Favorites.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "View Favorites"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow", "View menu shows all starred items.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Favorite Categories"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Star entire categories in Xtream API mode; they appear on the "
                                "root "
                                "view "
                                "for quick access.") },
                    } },
                { QT_TRANSLATE_NOOP("MainWindow", "Watch Later"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Add"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "On Xtream API movie/series detail pages, click Watch Later to "
                                "save "
                                "for "
                                "later.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "View"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "View menu Watch Later shows your saved movies and series.") },
                    } },
                { QT_TRANSLATE_NOOP("MainWindow", "Recent Streams"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "View"),
                            QT_TRANSLATE_NOOP("MainWindow", "Recent Streams"),
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Lists recently played channels for quick replay.") },
                    } },
                { QT_TRANSLATE_NOOP("MainWindow", "Resume Playback"),
                    {
                        { nullptr, nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "VOD content (movies, series episodes) remembers your position.") },
                        { nullptr, nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "When reopening, you'll be prompted to resume from where you left "
                                "off.") },
                    } },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "Recording"),
            {
                { QT_TRANSLATE_NOOP("MainWindow", "Recording Menu"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Record Streams Automatically"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "When enabled, recording starts automatically when playback "
                                "begins.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Stop Recording"), nullptr,
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Manually stop the current recording.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Open Recordings Folder"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Opens the recordings folder in your file manager.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Open Screenshots Folder"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow", "Opens the screenshots directory.") },
                    } },
                { QT_TRANSLATE_NOOP("MainWindow", "Recording Modes"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Low Latency Recording"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Minimal buffering, immediate recording start. Best for stable "
                                "connections.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Buffered Recording"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Extra cache for smoother recording on unstable connections.") },
                    } },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "View Options"),
            {
                { nullptr,
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Toggle Fullscreen"), nullptr,
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "F, F11, or ESC to enter/exit fullscreen.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Stream Info"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "View menu Stream Info shows technical details about the current "
                                "stream.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "TV Guide"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "View menu TV Guide opens EPG for the current live channel (when "
                                "available).") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Light/Dark Mode"), nullptr,
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Switch between light and dark themes.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Preferences"), nullptr,
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Configure detailed player settings.") },
                    } },
            } },
        // The start-up action and the Cleanup dialog live on the General page
        // of Preferences; the guide names that place.
        { QT_TRANSLATE_NOOP("MainWindow", "Options & Configuration"),
            {
                { QT_TRANSLATE_NOOP("MainWindow", "Preferences"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "General"),
                            QT_TRANSLATE_NOOP("MainWindow", "Cleanup"),
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Clear cached data including channel logos, EPG cache, history, "
                                "favorites, and more.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "General"),
                            QT_TRANSLATE_NOOP("MainWindow", "Startup Action"),
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "Choose what happens when the player starts.") },
                    } },
                { QT_TRANSLATE_NOOP("MainWindow", "Configuration"),
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Import Config"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow", "Load settings from a backup file.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Export Config"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Save all settings to a file for backup or transfer.") },
                    } },
            } },
        // The category menu of the channel list names these entries.
        { QT_TRANSLATE_NOOP("MainWindow", "Parental Controls"),
            {
                { nullptr,
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Protect Categories"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Right-click a category and select Add Parental Protection.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Access"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Protected categories show a lock icon and require PIN entry to "
                                "view.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Remove Protection"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Right-click and select Remove Parental Protection.") },
                    } },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "Keyboard Shortcuts Reference"),
            {
                { nullptr, {},
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Play / Pause"), nullptr, "Space",
                            false },
                        { QT_TRANSLATE_NOOP("MainWindow", "Stop"), nullptr, "Ctrl+S", false },
                        { QT_TRANSLATE_NOOP("MainWindow", "Fullscreen"), nullptr, "F / F11 / ESC",
                            false },
                        { QT_TRANSLATE_NOOP("MainWindow", "Multi-View"), nullptr, "M", false },
                        { QT_TRANSLATE_NOOP("MainWindow", "Volume Up"),
                            QT_TRANSLATE_NOOP("MainWindow", "Volume Down"), "0 / 9", false },
                        { QT_TRANSLATE_NOOP("MainWindow", "Previous Channel"),
                            QT_TRANSLATE_NOOP("MainWindow", "Next Channel"),
                            QT_TRANSLATE_NOOP(
                                "MainWindow", "\u2191/\u2190 or \u2193/\u2192 or B/N"),
                            true },
                        { QT_TRANSLATE_NOOP("MainWindow", "Frame step"),
                            QT_TRANSLATE_NOOP("MainWindow", "Frame back step"), ". / ,", false },
                        { QT_TRANSLATE_NOOP("MainWindow", "Cycle audio tracks"), nullptr,
                            "# (Shift+3)", false },
                        { QT_TRANSLATE_NOOP("MainWindow", "Cycle subtitles"), nullptr,
                            "J / Shift+J", false },
                        { QT_TRANSLATE_NOOP("MainWindow", "New Player"), nullptr, "Ctrl+N", false },
                        { QT_TRANSLATE_NOOP("MainWindow", "Help"), nullptr, "F1", false },
                    },
                    true },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "Tips & Tricks"),
            {
                { nullptr,
                    {
                        { QT_TRANSLATE_NOOP("MainWindow", "Quick Category Access"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Star frequently used Xtream API categories to show them on the "
                                "root "
                                "view.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Natural Sorting"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Use Natural A-Z sorting to properly order numbered channels.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "Context Menu"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "Right-click on the video for quick access to all menu options.") },
                        { QT_TRANSLATE_NOOP("MainWindow", "EPG Updates"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow",
                                "EPG data auto-updates periodically; manual refresh available in "
                                "preferences.") },
                    } },
            } },
    };
    // Many of the texts above are split over adjacent literals, which the compiler joins into one
    // string. That joined string is the key of the translation lookup, so a changed word, comma or
    // space no longer matches an existing translation, and the text shows in English until the
    // translation is updated too. A missing space at the end of a literal would run two words
    // together.
    return sections;
}

// --- the shortcut tables ------------------------------------------------------

struct KeyRow
{
    // Comes first here, while Row starts with the action, so entries cannot be moved unchanged
    // between the guide and these tables. With translated_key false, it is written with English
    // key names, such as Ctrl+Left, and handed to menus::native_key_hint when the document is
    // built.
    const char *key;
    // True for "Mouse Scroll" and also for ". (period)" and ", (comma)" in the tables below. Such
    // keys are translated as whole texts and do not pass through native_key_hint.
    bool translated_key; // only "Mouse Scroll" is a word
    // There is no second action as in Row; a row for two keys describes both in one text. The
    // order has to agree: "Seek -/+ 10 seconds" stands beside "Ctrl+Left / Ctrl+Right", so the
    // minus belongs to Left and the plus to Right.
    const char *action;
};

// One headed table of the shortcut reference. Unlike a Section it gets no number and has no blocks
// in between; its rows come directly under the title.
struct KeyTable
{
    const char *title;
    std::vector<KeyRow> rows;
};

// Share of the shortcut tables' width their key column takes: room for the
// longest key text ("Strg+Links / Strg+Rechts") in every language.
constexpr int KEY_COLUMN_PERCENT = 45;

// The content of the shortcut reference, apart from the guide's own key tables. Some keys stand in
// both: Space, Ctrl+S, B and N are listed here, under Playback Controls and in the guide's
// Keyboard Shortcuts Reference. A changed key has to be edited in each of these places, since
// nothing ties them together.
const std::vector<KeyTable> &shortcut_tables()
{
    // Kept for the whole run like the guide's sections, and for the same reason holding source
    // texts only. Titles, actions and key names are put into the current language by
    // keyboard_shortcuts_html, so a change of language needs no new list.
    static const std::vector<KeyTable> tables = {
        { QT_TRANSLATE_NOOP("MainWindow", "Application Shortcuts"),
            {
                { "Ctrl+P", false, QT_TRANSLATE_NOOP("MainWindow", "Open Playlists") },
                { "Ctrl+O", false, QT_TRANSLATE_NOOP("MainWindow", "Open Stream") },
                { "Ctrl+G", false, QT_TRANSLATE_NOOP("MainWindow", "Global TV Guide") },
                { "Ctrl+N", false, QT_TRANSLATE_NOOP("MainWindow", "New Player") },
                { "F / F11", false, QT_TRANSLATE_NOOP("MainWindow", "Toggle fullscreen") },
                { "ESC", false, QT_TRANSLATE_NOOP("MainWindow", "Exit fullscreen") },
                { "Backspace", false, QT_TRANSLATE_NOOP("MainWindow", "Back to categories") },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "Playback Shortcuts"),
            {
                { "Space", false, QT_TRANSLATE_NOOP("MainWindow", "Play / Pause") },
                { "Ctrl+S", false, QT_TRANSLATE_NOOP("MainWindow", "Stop") },
                { "R", false, QT_TRANSLATE_NOOP("MainWindow", "Start/Stop Recording") },
                { QT_TRANSLATE_NOOP("MainWindow", ". (period)"), true,
                    QT_TRANSLATE_NOOP("MainWindow", "Frame step forward") },
                { QT_TRANSLATE_NOOP("MainWindow", ", (comma)"), true,
                    QT_TRANSLATE_NOOP("MainWindow", "Frame step backward") },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "Channel Navigation"),
            {
                { "\u2192 / \u2193 (Right/Down)", false,
                    QT_TRANSLATE_NOOP("MainWindow", "Next channel") },
                { "\u2190 / \u2191 (Left/Up)", false,
                    QT_TRANSLATE_NOOP("MainWindow", "Previous channel") },
                { "N", false, QT_TRANSLATE_NOOP("MainWindow", "Next channel") },
                { "B", false, QT_TRANSLATE_NOOP("MainWindow", "Previous channel") },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "Seeking Shortcuts"),
            {
                { "Ctrl+Left / Ctrl+Right", false,
                    QT_TRANSLATE_NOOP("MainWindow", "Seek -/+ 10 seconds") },
                { "Ctrl+Down / Ctrl+Up", false,
                    QT_TRANSLATE_NOOP("MainWindow", "Seek -/+ 1 minute") },
                { "PgDown / PgUp", false, QT_TRANSLATE_NOOP("MainWindow", "Seek -/+ 10 minutes") },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "Volume Shortcuts"),
            {
                { "9 / 0", false, QT_TRANSLATE_NOOP("MainWindow", "Volume down / up") },
                { QT_TRANSLATE_NOOP("MainWindow", "Mouse Scroll"), true,
                    QT_TRANSLATE_NOOP("MainWindow", "Volume up / down") },
            } },
        { QT_TRANSLATE_NOOP("MainWindow", "Video Shortcuts"),
            {
                { "S", false, QT_TRANSLATE_NOOP("MainWindow", "Screenshot") },
                { "J / Shift+J", false, QT_TRANSLATE_NOOP("MainWindow", "Cycle subtitles") },
                { "# (Shift+3)", false, QT_TRANSLATE_NOOP("MainWindow", "Cycle audio tracks") },
                { "A", false, QT_TRANSLATE_NOOP("MainWindow", "Cycle aspect ratio") },
                { "I", false, QT_TRANSLATE_NOOP("MainWindow", "Show statistics (toggle)") },
            } },
    };
    // Tables and rows appear in the order given above; nothing sorts or merges them. "Next
    // channel" therefore shows twice under Channel Navigation, once for the arrow keys and once
    // for N.
    return tables;
}

} // namespace

// Assembles the guide anew at each call and keeps no finished copy, which would go out of date
// with a change of language. The result is a fragment without html or body tags, which
// QTextBrowser::setHtml accepts; HelpController::show_help passes it on that way.
QString help_guide_html()
{
    // Size and centring are set by the tags here, and only the words come from translations. A
    // translator can thus change the title and the line below it, but not their look.
    QString html = QStringLiteral("<h2 style=\"text-align:center;\">")
        + tr_esc(QT_TRANSLATE_NOOP("MainWindow", "Tarkel Player Help")) + QStringLiteral("</h2>")
        + QStringLiteral("<p style=\"text-align:center;\"><i>")
        + tr_esc(QT_TRANSLATE_NOOP("MainWindow", "A comprehensive guide to all features"))
        + QStringLiteral("</i></p>");
    // Counts across all sections and is never reset, as blocks have no numbers of their own.
    int number = 0;
    for (const Section &section : guide_sections()) {
        // Incremented before use, so the first heading reads "1. Getting Started" and the tenth
        // "10. Options & Configuration". The number stays outside the translated title: inserting
        // a section renumbers all later ones without touching a translation.
        html += QStringLiteral("<hr><h3>") + QString::number(++number) + QStringLiteral(". ")
            + tr_esc(section.title) + QStringLiteral("</h3>");
        // The blocks follow in list order below the heading. A section without blocks would show
        // its heading and nothing else.
        for (const Block &block : section.blocks)
            html += block_html(block);
    }
    // The closing line has a rule above it like the sections but stays outside the numbering. It
    // names the Help menu in its own words, so it has to be kept in step with _build_help_menu,
    // where the entry is added.
    html += QStringLiteral("<hr><p style=\"text-align:center;\"><i>")
        + tr_esc(QT_TRANSLATE_NOOP("MainWindow", "For keyboard shortcuts, see Help menu."))
        + QStringLiteral("</i></p>");
    return html;
}

// Builds the document that HelpController::show_keyboard_shortcuts displays. It writes its rows
// itself and does not use table_html, because here the key comes first and in bold, the columns
// have a set width, and key names are adapted to the language.
QString keyboard_shortcuts_html()
{
    QString html = QStringLiteral("<h2 style=\"text-align: center;\">")
        + tr_esc(QT_TRANSLATE_NOOP("MainWindow", "Keyboard Shortcuts")) + QStringLiteral("</h2>");
    // The titles of these tables are not numbered, so adding or moving one affects nothing but the
    // order on screen.
    for (const KeyTable &table : shortcut_tables()) {
        // Each table takes the full width. The key column is a percentage of its table, so this
        // common width is what lets the columns line up from one section to the next.
        html += QStringLiteral("<h3>") + tr_esc(table.title) + QStringLiteral("</h3>")
            + QStringLiteral("<table width=\"100%\" cellpadding=\"5\">");
        // arg() works on the opening tags alone, before key and action are joined on: %1 becomes
        // 45 and the percent sign after it stays, giving a width of 45%. Texts joined later are
        // not searched for place markers, so a percent sign in a translation is kept. For Ctrl+P
        // the row then holds the key in bold and "Open Playlists" in plain type. The key is
        // escaped last, after native_key_hint has seen its raw text.
        for (const KeyRow &row : table.rows) {
            // Keys named as the menus name them, in the language's words.
            const QString key = row.translated_key
                ? tr_esc(row.key)
                : esc(menus::native_key_hint(QString::fromUtf8(row.key)));
            // One width for the key column of every table: the actions of
            // all sections start at one x.
            html += QStringLiteral("<tr><td width=\"%1%\"><b>").arg(KEY_COLUMN_PERCENT) + key
                + QStringLiteral("</b></td><td>") + tr_esc(row.action)
                + QStringLiteral("</td></tr>");
        }
        // Closed inside the loop, before the next title is written; otherwise the following
        // heading would land inside this table.
        html += QStringLiteral("</table>");
    }
    // A fragment for setHtml like the guide, but without a closing line, so the last table ends
    // the document.
    return html;
}

} // namespace help
