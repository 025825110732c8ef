#include "help_documents.h"

#include <QCoreApplication>

#include <initializer_list>
#include <vector>

#define TT(text) QT_TRANSLATE_NOOP("MainWindow", text)

namespace help {

namespace {

QString tr_(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

QString tr_esc(const char *text)
{
    return esc(tr_(text));
}

// --- the user guide -----------------------------------------------------------

// One list item: an optional label (one name, or two joined as a place in the
// menus) and a text.
struct Item
{
    const char *label = nullptr;
    const char *place = nullptr; // second name of a menu place
    const char *text = nullptr;
};

// One table row: the action (two actions joined by " / " when `action2` is
// given) and the key; `translated_key` marks the few keys that are words.
struct Row
{
    const char *action;
    const char *action2;
    const char *key;
    bool translated_key;
};

struct Block
{
    const char *title = nullptr; // subsection title; none for a section's own list
    std::vector<Item> items;
    std::vector<Row> rows;
    bool header = false; // table with the "Action" / "Shortcut" header row
};

struct Section
{
    const char *title;
    std::vector<Block> blocks;
};

QString item_html(const Item &item)
{
    if (!item.label)
        return QStringLiteral("<li>") + tr_esc(item.text) + QStringLiteral("</li>");
    QString label = tr_esc(item.label);
    if (item.place)
        label += QStringLiteral(" &rarr; ") + tr_esc(item.place);
    return QStringLiteral("<li><b>") + label + QStringLiteral(":</b> ") + tr_esc(item.text)
        + QStringLiteral("</li>");
}

QString table_html(const Block &block)
{
    QString html = QStringLiteral("<table style=\"width:100%; border-collapse:collapse;\">");
    if (block.header) {
        const QString cell = QStringLiteral(
            "<th style=\"text-align:left; padding:4px; border-bottom:2px solid currentColor;\">");
        html += QStringLiteral("<tr>") + cell + tr_esc(TT("Action")) + QStringLiteral("</th>")
            + cell + tr_esc(TT("Shortcut")) + QStringLiteral("</th></tr>");
    }
    for (const Row &row : block.rows) {
        QString action = tr_esc(row.action);
        if (row.action2)
            action += QStringLiteral(" / ") + tr_esc(row.action2);
        const QString key = row.translated_key ? tr_esc(row.key) : esc(QString::fromUtf8(row.key));
        if (block.header)
            html += QStringLiteral("<tr><td>") + action + QStringLiteral("</td><td>") + key
                + QStringLiteral("</td></tr>");
        else
            html += QStringLiteral("<tr><td><b>") + action + QStringLiteral("</b></td><td>") + key
                + QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

QString block_html(const Block &block)
{
    QString html;
    if (block.title)
        html += QStringLiteral("<h4>") + tr_esc(block.title) + QStringLiteral("</h4>");
    if (!block.rows.empty())
        return html + table_html(block);
    html += QStringLiteral("<ul>");
    for (const Item &item : block.items)
        html += item_html(item);
    return html + QStringLiteral("</ul>");
}

const std::vector<Section> &guide_sections()
{
    static const std::vector<Section> sections = {
        { TT("Getting Started"),
            {
                { TT("Adding Playlists"),
                    {
                        { TT("File"), TT("Playlists"),
                            TT("Opens the Playlist Manager where you can add M3U playlists (URL or "
                               "local "
                               "file) and Xtream API accounts.") },
                        { TT("M3U Playlist"), nullptr,
                            TT("Enter a URL or browse for a local .m3u/.m3u8 file. Give it a "
                               "friendly "
                               "name.") },
                        { TT("Xtream API"), nullptr,
                            TT("Enter the server URL, username, and password. The player will "
                               "auto-detect "
                               "Live TV, Movies, and Series categories.") },
                        { TT("Drag & Drop"), nullptr,
                            TT("Drop .m3u files or URLs directly onto the window to load them "
                               "instantly.") },
                    } },
                { TT("Quick Play"),
                    {
                        { TT("File"), TT("Open Stream"),
                            TT("Play any URL or local media file immediately without saving to "
                               "your "
                               "playlist library.") },
                        { TT("File"), TT("History"),
                            TT("Quickly reopen recently loaded playlists and Xtream API "
                               "accounts.") },
                    } },
            } },
        { TT("Navigation"),
            {
                { TT("Sidebar"),
                    {
                        { TT("Categories"), nullptr,
                            TT("Click a category to see its channels/streams.") },
                        { TT("Search"), nullptr,
                            TT("Type in the search box to filter. For regular playlists, choose to "
                               "search "
                               "All, Categories only, or Channels only.") },
                        { TT("Sorting"), nullptr,
                            TT("Click the Sort button to order by Playlist Order, A-Z, Z-A, or "
                               "Natural "
                               "sorting (handles numbers properly).") },
                        { TT("Back"), nullptr,
                            TT("Click the Back button or press Backspace to return to the previous "
                               "view.") },
                    } },
                { TT("Xtream API Navigation"),
                    {
                        { TT("Root View"), nullptr,
                            TT("Shows Live TV, Movies, Series, plus any favorite categories you've "
                               "starred.") },
                        { TT("Live TV"), nullptr,
                            TT("Browse categories, then channels. EPG data shows current/next "
                               "programs "
                               "when available.") },
                        { TT("Movies"), nullptr,
                            TT("Browse by category, click a movie to see details (poster, "
                               "description, "
                               "cast), then Watch.") },
                        { TT("Series"), nullptr,
                            TT("Browse by category, select a series to see seasons, then "
                               "episodes.") },
                    } },
            } },
        { TT("Playback Controls"),
            {
                { TT("Play Menu / Keyboard Shortcuts"), {},
                    {
                        { TT("Play / Pause"), nullptr, "Space", false },
                        { TT("Stop"), nullptr, "Ctrl+S", false },
                        { TT("Frame Step Forward"), nullptr, TT(". (period)"), true },
                        { TT("Frame Step Backward"), nullptr, TT(", (comma)"), true },
                        { TT("Seek -1 / +1 minute"), nullptr, "Ctrl+Down / Ctrl+Up", false },
                        { TT("Seek -10 / +10 minutes"), nullptr, "Page Down / Page Up", false },
                        { TT("Previous Channel"), nullptr, "\u2191 / \u2190 / B", false },
                        { TT("Next Channel"), nullptr, "\u2193 / \u2192 / N", false },
                    } },
                { TT("Speed Control"),
                    {
                        { nullptr, nullptr,
                            TT("Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), "
                               "1.25x, "
                               "1.5x, 1.75x speeds.") },
                    } },
                { TT("Floating Toolbar"),
                    {
                        { nullptr, nullptr,
                            TT("Hover near the bottom of the video to reveal playback controls.") },
                        { nullptr, nullptr,
                            TT("Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, "
                               "Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next "
                               "channel.") },
                    } },
            } },
        { TT("Video Settings"),
            {
                { TT("Video Menu"),
                    {
                        { TT("Track"), nullptr,
                            TT("Select video track if multiple are available.") },
                        { TT("Fullscreen"), nullptr,
                            TT("Toggle with F, F11, or ESC. Also via Video menu.") },
                        { TT("Screenshot"), nullptr,
                            TT("Capture current frame (saved to Screenshots folder).") },
                    } },
                { TT("Video Filters"),
                    {
                        { TT("Deinterlace"), nullptr,
                            TT("Removes interlacing artifacts (enabled by default for IPTV).") },
                        { TT("Postprocessing"), nullptr, TT("General video quality enhancement.") },
                        { TT("Deblock"), nullptr,
                            TT("Reduces blocking artifacts from compression.") },
                        { TT("Dering"), nullptr, TT("Reduces ringing artifacts around edges.") },
                        { TT("Debanding (gradfun)"), nullptr,
                            TT("Smooths color banding in gradients.") },
                        { TT("Add noise"), nullptr, TT("Adds film grain effect.") },
                        { TT("Add black borders"), nullptr, TT("Adds padding around the video.") },
                        { TT("Software scaling"), nullptr, TT("Forces software-based scaling.") },
                        { TT("Autodetect phase"), nullptr,
                            TT("Automatic phase detection for telecined content.") },
                    } },
            } },
        { TT("Audio Settings"),
            {
                { TT("Audio Menu"),
                    {
                        { TT("Track"), nullptr,
                            TT("Select audio track (shortcut: # or Shift+3 to cycle).") },
                        { TT("Mute"), nullptr, TT("Toggle mute via toolbar or context menu.") },
                        { TT("Volume Up/Down"), nullptr, TT("Adjust volume (shortcuts: 0 / 9).") },
                        { TT("Output Device"), nullptr,
                            TT("Select audio output device from available options.") },
                    } },
                { TT("Audio Filters"),
                    {
                        { TT("Extrastereo"), nullptr, TT("Enhances stereo separation.") },
                        { TT("Karaoke"), nullptr, TT("Attempts to remove vocals from music.") },
                        { TT("Headphone optimization"), nullptr,
                            TT("Crossfeed for better headphone listening.") },
                        { TT("Volume normalization"), nullptr,
                            TT("Automatically levels audio volume.") },
                    } },
            } },
        { TT("Subtitles"),
            {
                { nullptr,
                    {
                        { TT("Subtitles"), TT("Track"),
                            TT("Select subtitle track or disable subtitles.") },
                        { TT("Cycle"), nullptr,
                            TT("Press J to cycle through available subtitles, Shift+J to cycle "
                               "backward.") },
                    } },
            } },
        { TT("Library Features"),
            {
                { TT("Favorites"),
                    {
                        { TT("Add to Favorites"), nullptr,
                            TT("Right-click any channel/stream and select Add to Favorites.") },
                        { TT("View Favorites"), nullptr, TT("View menu shows all starred items.") },
                        { TT("Favorite Categories"), nullptr,
                            TT("Star entire categories in Xtream API mode; they appear on the root "
                               "view "
                               "for quick access.") },
                    } },
                { TT("Watch Later"),
                    {
                        { TT("Add"), nullptr,
                            TT("On Xtream API movie/series detail pages, click Watch Later to save "
                               "for "
                               "later.") },
                        { TT("View"), nullptr,
                            TT("View menu Watch Later shows your saved movies and series.") },
                    } },
                { TT("Recent Streams"),
                    {
                        { TT("View"), TT("Recent Streams"),
                            TT("Lists recently played channels for quick replay.") },
                    } },
                { TT("Resume Playback"),
                    {
                        { nullptr, nullptr,
                            TT("VOD content (movies, series episodes) remembers your position.") },
                        { nullptr, nullptr,
                            TT("When reopening, you'll be prompted to resume from where you left "
                               "off.") },
                    } },
            } },
        { TT("Recording"),
            {
                { TT("Recording Menu"),
                    {
                        { TT("Record Streams Automatically"), nullptr,
                            TT("When enabled, recording starts automatically when playback "
                               "begins.") },
                        { TT("Stop Recording"), nullptr,
                            TT("Manually stop the current recording.") },
                        { TT("Open Recordings Folder"), nullptr,
                            TT("Opens the recordings folder in your file manager.") },
                        { TT("Open Screenshots Folder"), nullptr,
                            TT("Opens the screenshots directory.") },
                    } },
                { TT("Recording Modes"),
                    {
                        { TT("Low Latency Recording"), nullptr,
                            TT("Minimal buffering, immediate recording start. Best for stable "
                               "connections.") },
                        { TT("Buffered Recording"), nullptr,
                            TT("Extra cache for smoother recording on unstable connections.") },
                    } },
            } },
        { TT("View Options"),
            {
                { nullptr,
                    {
                        { TT("Toggle Fullscreen"), nullptr,
                            TT("F, F11, or ESC to enter/exit fullscreen.") },
                        { TT("Stream Info"), nullptr,
                            TT("View menu Stream Info shows technical details about the current "
                               "stream.") },
                        { TT("TV Guide"), nullptr,
                            TT("View menu TV Guide opens EPG for the current live channel (when "
                               "available).") },
                        { TT("Light/Dark Mode"), nullptr,
                            TT("Switch between light and dark themes.") },
                        { TT("Preferences"), nullptr, TT("Configure detailed player settings.") },
                    } },
            } },
        // The start-up action and the Cleanup dialog live on the General page
        // of Preferences; the guide names that place.
        { TT("Options & Configuration"),
            {
                { TT("Preferences"),
                    {
                        { TT("General"), TT("Cleanup"),
                            TT("Clear cached data including channel logos, EPG cache, history, "
                               "favorites, and more.") },
                        { TT("General"), TT("Startup Action"),
                            TT("Choose what happens when the player starts.") },
                    } },
                { TT("Configuration"),
                    {
                        { TT("Import Config"), nullptr, TT("Load settings from a backup file.") },
                        { TT("Export Config"), nullptr,
                            TT("Save all settings to a file for backup or transfer.") },
                    } },
            } },
        // The category menu of the channel list names these entries.
        { TT("Parental Controls"),
            {
                { nullptr,
                    {
                        { TT("Protect Categories"), nullptr,
                            TT("Right-click a category and select Add Parental Protection.") },
                        { TT("Access"), nullptr,
                            TT("Protected categories show a lock icon and require PIN entry to "
                               "view.") },
                        { TT("Remove Protection"), nullptr,
                            TT("Right-click and select Remove Parental Protection.") },
                    } },
            } },
        { TT("Keyboard Shortcuts Reference"),
            {
                { nullptr, {},
                    {
                        { TT("Play / Pause"), nullptr, "Space", false },
                        { TT("Stop"), nullptr, "Ctrl+S", false },
                        { TT("Fullscreen"), nullptr, "F / F11 / ESC", false },
                        { TT("Multi-View"), nullptr, "M", false },
                        { TT("Volume Up"), TT("Volume Down"), "0 / 9", false },
                        { TT("Previous Channel"), TT("Next Channel"),
                            TT("\u2191/\u2190 or \u2193/\u2192 or B/N"), true },
                        { TT("Frame step"), TT("Frame back step"), ". / ,", false },
                        { TT("Cycle audio tracks"), nullptr, "# (Shift+3)", false },
                        { TT("Cycle subtitles"), nullptr, "J / Shift+J", false },
                        { TT("New Player"), nullptr, "Ctrl+N", false },
                        { TT("Help"), nullptr, "F1", false },
                    },
                    true },
            } },
        { TT("Tips & Tricks"),
            {
                { nullptr,
                    {
                        { TT("Quick Category Access"), nullptr,
                            TT("Star frequently used Xtream API categories to show them on the "
                               "root "
                               "view.") },
                        { TT("Natural Sorting"), nullptr,
                            TT("Use Natural A-Z sorting to properly order numbered channels.") },
                        { TT("Context Menu"), nullptr,
                            TT("Right-click on the video for quick access to all menu options.") },
                        { TT("EPG Updates"), nullptr,
                            TT("EPG data auto-updates periodically; manual refresh available in "
                               "preferences.") },
                    } },
            } },
    };
    return sections;
}

// --- the shortcut tables ------------------------------------------------------

struct KeyRow
{
    const char *key;
    bool translated_key; // only "Mouse Scroll" is a word
    const char *action;
};

struct KeyTable
{
    const char *title;
    std::vector<KeyRow> rows;
};

const std::vector<KeyTable> &shortcut_tables()
{
    static const std::vector<KeyTable> tables = {
        { TT("Application Shortcuts"),
            {
                { "Ctrl+P", false, TT("Open Playlists") },
                { "Ctrl+O", false, TT("Open Stream") },
                { "Ctrl+G", false, TT("Global TV Guide") },
                { "Ctrl+N", false, TT("New Player") },
                { "F / F11", false, TT("Toggle fullscreen") },
                { "ESC", false, TT("Exit fullscreen") },
                { "Backspace", false, TT("Back to categories") },
            } },
        { TT("Playback Shortcuts"),
            {
                { "Space", false, TT("Play / Pause") },
                { "Ctrl+S", false, TT("Stop") },
                { "R", false, TT("Start/Stop Recording") },
                { ". (period)", false, TT("Frame step forward") },
                { ", (comma)", false, TT("Frame step backward") },
            } },
        { TT("Channel Navigation"),
            {
                { "\u2192 / \u2193 (Right/Down)", false, TT("Next channel") },
                { "\u2190 / \u2191 (Left/Up)", false, TT("Previous channel") },
                { "N", false, TT("Next channel") },
                { "B", false, TT("Previous channel") },
            } },
        { TT("Seeking Shortcuts"),
            {
                { "Ctrl+Left / Ctrl+Right", false, TT("Seek -/+ 10 seconds") },
                { "Ctrl+Down / Ctrl+Up", false, TT("Seek -/+ 1 minute") },
                { "PgDown / PgUp", false, TT("Seek -/+ 10 minutes") },
            } },
        { TT("Volume Shortcuts"),
            {
                { "9 / 0", false, TT("Volume down / up") },
                { TT("Mouse Scroll"), true, TT("Volume up / down") },
            } },
        { TT("Video Shortcuts"),
            {
                { "S", false, TT("Screenshot") },
                { "J / Shift+J", false, TT("Cycle subtitles") },
                { "# (Shift+3)", false, TT("Cycle audio tracks") },
                { "A", false, TT("Cycle aspect ratio") },
                { "I", false, TT("Show statistics (toggle)") },
            } },
    };
    return tables;
}

} // namespace

QString help_guide_html()
{
    QString html = QStringLiteral("<h2 style=\"text-align:center;\">")
        + tr_esc(TT("Tarkel Player Help")) + QStringLiteral("</h2>")
        + QStringLiteral("<p style=\"text-align:center;\"><i>")
        + tr_esc(TT("A comprehensive guide to all features")) + QStringLiteral("</i></p>");
    int number = 0;
    for (const Section &section : guide_sections()) {
        html += QStringLiteral("<hr><h3>") + QString::number(++number) + QStringLiteral(". ")
            + tr_esc(section.title) + QStringLiteral("</h3>");
        for (const Block &block : section.blocks)
            html += block_html(block);
    }
    html += QStringLiteral("<hr><p style=\"text-align:center;\"><i>")
        + tr_esc(TT("For keyboard shortcuts, see Help menu.")) + QStringLiteral("</i></p>");
    return html;
}

QString keyboard_shortcuts_html()
{
    QString html = QStringLiteral("<h2 style=\"text-align: center;\">")
        + tr_esc(TT("Keyboard Shortcuts")) + QStringLiteral("</h2>");
    for (const KeyTable &table : shortcut_tables()) {
        html += QStringLiteral("<h3>") + tr_esc(table.title) + QStringLiteral("</h3>")
            + QStringLiteral("<table width=\"100%\" cellpadding=\"5\">");
        for (const KeyRow &row : table.rows) {
            const QString key
                = row.translated_key ? tr_esc(row.key) : esc(QString::fromUtf8(row.key));
            html += QStringLiteral("<tr><td><b>") + key + QStringLiteral("</b></td><td>")
                + tr_esc(row.action) + QStringLiteral("</td></tr>");
        }
        html += QStringLiteral("</table>");
    }
    return html;
}

} // namespace help
