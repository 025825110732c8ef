// The menu bar of the real main window (offscreen): every menu's entries,
// keys and states against one table, the settings the checkable entries
// start from (and never write while the window is built), the theme and
// recording-mode pairs, the keys Ctrl+O and Ctrl+N, menus rebuilt at every
// opening without piling up objects, the shared value-bound entries and the
// record of the open video menu.

#include "main_window.h"
#include "channels/recent_menu.h"
#include "menu_bar.h"
#include "menu_clicks.h"
#include "playback_controller.h"
#include "player_menus.h"
#include "recorder.h"
#include "relauncher.h"
#include "temp_home.h"
#include "theme_controller.h"
#include "video_menu.h"

#include "config_json.h"
#include "config_store.h"
#include "open_stream_dialog.h"
#include "prompts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <set>

namespace {

// One line per entry: "-" for a separator, else the text, then
// "{shortcut}", "[ ]" or "[x]" for a checkable entry, ">" for a submenu,
// "off" when disabled and "hidden" when not visible.
QString describe(const QAction *a)
{
    // A separator returns before its state is read, so a hidden or disabled one still shows as a
    // plain "-". Several in a row stay in the list, as in the View table.
    if (a->isSeparator())
        return QStringLiteral("-");
    // The text is kept raw, with any key hint after a tab, so "Stop\tCtrl+S" is one text while a
    // bound key adds braces, as in "Open Stream {Ctrl+O}". Parts are joined by single spaces in a
    // fixed order, and the expected strings depend on that order: "Show Floating Player Toolbar
    // [x] off hidden".
    QStringList parts { a->text() };
    if (!a->shortcut().isEmpty())
        parts << "{" + a->shortcut().toString() + "}";
    if (a->isCheckable())
        parts << (a->isChecked() ? "[x]" : "[ ]");
    if (a->menu<QMenu *>())
        parts << ">";
    if (!a->isEnabled())
        parts << "off";
    if (!a->isVisible())
        parts << "hidden";
    return parts.join(' ');
}

// Reads the entries as they are now and triggers no filling. A menu built at its opening must go
// through open() first, or the list is empty or out of date.
QStringList entries(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        out << describe(a);
    return out;
}

// Matches the whole text, tab hint included, so the audio track menu is found only as "Track\t# /
// Shift+3". The result is null when no entry has the text or the first match has no submenu, and
// most callers use it unchecked, so a renamed entry crashes the test instead of failing a
// comparison.
QMenu *submenu(const QMenu *menu, const QString &text)
{
    for (const QAction *a : menu->actions())
        if (a->text() == text)
            return a->menu<QMenu *>();
    return nullptr;
}

using menuclicks::bar_menu;

// Same exact match as submenu(), but returns the action itself, or null when there is none.
QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// What opening a menu does before it is drawn.
void open(QMenu *menu)
{
    // The signal is emitted directly, so the slots that fill the menu run before this returns.
    // Nothing is shown and no event loop is needed.
    emit menu->aboutToShow();
}

// Counts all descendants, not only direct children. Objects given to deleteLater() stay in the
// tree until their event is handled, so those events are sent first; without that, a correct
// rebuild would look like growth.
int object_count(const QObject &root)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return int(root.findChildren<QObject *>().size());
}

// The set is ordered, so keys come out alphabetically, and lists compared with it must be written
// in that order.
std::set<std::string> dirty(const MainWindow &w)
{
    return w._config_store->dirty_keys();
}

// Takes the place of the message boxes, which would wait for a click nobody makes. Only titles are
// kept, in the order they arrive.
struct SilentPrompts : Prompts
{
    QStringList warnings;
    void warning(QWidget *, const QString &title, const QString &) override { warnings << title; }
};

} // namespace

// Qt Test runs init() and cleanup() around every test function and every data row. Each test
// builds its own MainWindow as a local, so the window is gone before cleanup() takes its home
// away.
class TestMenuBar : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home_;
    // One object serves the whole run and nothing empties its list, so a check on the warnings
    // also sees those of earlier tests.
    SilentPrompts prompts_;

private slots:
    void init()
    {
        // The home must exist before a window is built, since the window loads its settings while
        // it is constructed. Tests with their own settings call write_settings() between these two
        // steps.
        home_ = std::make_unique<TempHome>();
        Prompts::install(&prompts_);
    }
    void cleanup()
    {
        // Also removes a prompts object that a test installed in place of prompts_, so no pointer
        // to a local of that test is left for the next one.
        Prompts::install(nullptr);
        home_.reset();
    }

    void every_menu_against_the_table();
    void checks_come_from_the_settings_and_write_nothing_data();
    void checks_come_from_the_settings_and_write_nothing();
    void theme_pair_keeps_the_chosen_entry_checked();
    void dark_theme_reaches_the_bar_and_the_indicators();
    void recording_mode_pair_keeps_the_chosen_entry_checked();
    void recording_entry_follows_the_menu_opening();
    void keys_open_stream_and_new_player();
    void the_bar_opens_a_menu_under_the_pointer();
    void rebuilt_menus_list_each_entry_once_and_stay_flat();
    void audio_without_a_player();
    void shared_entries_carry_their_values();
    void recent_streams_menu_lists_the_stored_list();
    void video_menu_record_follows_the_open_menu();
};

void TestMenuBar::every_menu_against_the_table()
{
    MainWindow w;
    QStringList titles;
    for (const QAction *a : w.menuBar()->actions())
        titles << a->text();
    QCOMPARE(
        titles, QStringList({ "File", "View", "Play", "Video", "Audio", "Recording", "Help" }));

    QMenu *file = bar_menu(w, "File");
    QCOMPARE(entries(file),
        QStringList({ "Playlists {Ctrl+P}", "Open Stream {Ctrl+O}", "History >", "-", "Config >",
            "-", "New Player {Ctrl+N}" }));
    QCOMPARE(entry(file, "New Player")->toolTip(),
        QStringLiteral("Open another independent player window"));
    // Compares pointers, not texts: the menu kept as a member must be the very one hanging in the
    // bar, or later updates would go to a menu nobody sees.
    QCOMPARE(submenu(file, "History"), w._menu_bar->history_menu);
    QCOMPARE(entries(w._menu_bar->history_menu), QStringList({ "(empty) off" }));

    QMenu *view = bar_menu(w, "View");
    QCOMPARE(entries(view),
        QStringList({ "Toggle Fullscreen (F11/F/ESC)", "Picture-in-Picture (P)", "Multi-View (M)",
            "Restore Last Multi-View off", "-", "View Playlists", "View Favorites",
            "View Watch Later", "-", "Recent Streams >", "-", "Stream Info", "TV Guide off",
            "Global TV Guide {Ctrl+G}", "-", "Light Mode [x]", "Dark Mode [ ]", "-", "-",
            "Show Floating Player Toolbar [x] off hidden", "-", "Preferences" }));
    QCOMPARE(submenu(view, "Recent Streams"), w._menu_bar->recent_menu);
    QCOMPARE(entries(w._menu_bar->recent_menu), QStringList({ "(no recent streams) off" }));
    // The switch of Preferences is in no menu.
    QVERIFY(w._menu_bar->record_indicator_action->isCheckable()
        && w._menu_bar->record_indicator_action->isChecked());
    QVERIFY(!w._menu_bar->record_indicator_action->isVisible());
    QVERIFY(w._menu_bar->record_indicator_action->associatedObjects().isEmpty());

    // Empty until they first open.
    QCOMPARE(bar_menu(w, "Play"), w._menu_bar->play_menu);
    QCOMPARE(bar_menu(w, "Video"), w._menu_bar->video_menu);
    QCOMPARE(bar_menu(w, "Audio"), w._menu_bar->audio_menu);
    QVERIFY(w._menu_bar->play_menu->actions().isEmpty());
    QVERIFY(w._menu_bar->video_menu->actions().isEmpty());
    QVERIFY(w._menu_bar->audio_menu->actions().isEmpty());

    open(w._menu_bar->play_menu);
    // Qt draws what follows the tab in the shortcut column without binding a key, which is why
    // none of these lines has braces.
    QCOMPARE(entries(w._menu_bar->play_menu),
        QStringList({ "Play / Pause\tSpace", "Stop\tCtrl+S", "Frame step\t.", "Frame back step\t,",
            "-", "-10 seconds\tCtrl+Left", "+10 seconds\tCtrl+Right", "-1 minute\tCtrl+Down",
            "+1 minute\tCtrl+Up", "-10 minutes\tPgDown", "+10 minutes\tPgUp", "-", "Speed >", "-",
            "Previous\tB", "Next\tN" }));
    QCOMPARE(entries(submenu(w._menu_bar->play_menu, "Speed")),
        QStringList({ "Normal speed", "0.25x", "0.5x", "0.75x", "1.25x", "1.5x", "1.75x" }));

    open(w._menu_bar->video_menu);
    QCOMPARE(entries(w._menu_bar->video_menu),
        QStringList({ "Track >", "Filters >", "-", "Fullscreen\tF / F11 / ESC", "Screenshot\tS" }));
    // The submenu is looked up after the opening, because the video menu has no entries before it.
    QCOMPARE(
        entries(submenu(w._menu_bar->video_menu, "Track")), QStringList({ "No video tracks off" }));
    QCOMPARE(entries(submenu(w._menu_bar->video_menu, "Filters")),
        QStringList({ "Deinterlace [ ]", "-", "Postprocessing [ ]", "Deblock [ ]", "Dering [ ]",
            "Debanding (gradfun) [ ]", "Add noise [ ]", "Add black borders [ ]",
            "Software scaling [ ]", "Autodetect phase [ ]" }));

    open(w._menu_bar->audio_menu);
    QCOMPARE(entries(w._menu_bar->audio_menu),
        QStringList({ "Track\t# / Shift+3 >", "Filters >", "-", "Mute [ ]", "-", "Volume Up\t0",
            "Volume Down\t9", "-", "Output Device >" }));
    QCOMPARE(entries(submenu(w._menu_bar->audio_menu, "Track\t# / Shift+3")),
        QStringList({ "No audio tracks off" }));
    // The height is capped so that a stream with many tracks does not give a menu taller than the
    // screen allows.
    QCOMPARE(submenu(w._menu_bar->audio_menu, "Track\t# / Shift+3")->maximumHeight(), 360);
    QCOMPARE(entries(submenu(w._menu_bar->audio_menu, "Filters")),
        QStringList({ "Extrastereo [ ]", "Karaoke [ ]", "Headphone optimization [ ]",
            "Volume normalization [ ]" }));
    // Opening the Audio menu only creates this submenu. Its devices are listed when the submenu
    // itself opens.
    QVERIFY(submenu(w._menu_bar->audio_menu, "Output Device")->actions().isEmpty());

    QMenu *recording = bar_menu(w, "Recording");
    QCOMPARE(entries(recording),
        QStringList({ "Start Recording\tR off", "-", "Record Streams Automatically [ ]", "-",
            "Open Recordings Folder", "Open Screenshots Folder", "-", "Low Latency Recording [x]",
            "Buffered Recording [ ]" }));
    QCOMPARE(entry(recording, "Start Recording\tR"), w._menu_bar->toggle_record_action);
    QCOMPARE(w._menu_bar->record_action, entry(recording, "Record Streams Automatically"));

    QCOMPARE(entries(bar_menu(w, "Help")),
        QStringList({ "View Help (F1)", "Keyboard Shortcuts", "-", "Send Feedback",
            "Privacy Policy", "-", "About" }));

    // Only these entries bind keys of their own; every hint is text.
    int bound = 0;
    // The search covers every action below the window, in menus or not. The tables above show four
    // keys in braces (Ctrl+P, Ctrl+O, Ctrl+N, Ctrl+G); the fifth sits on an action they do not
    // list. Binding another key anywhere in the window changes this count.
    for (const QAction *a : w.findChildren<QAction *>())
        bound += a->shortcut().isEmpty() ? 0 : 1;
    QCOMPARE(bound, 5);
}

void TestMenuBar::checks_come_from_the_settings_and_write_nothing_data()
{
    QTest::addColumn<QByteArray>("json");
    // The two stored columns hold the value as JSON text, and an empty string stands for a missing
    // key. That keeps a stored null ("null") apart from no value at all ("").
    QTest::addColumn<QString>("stored_record");
    QTest::addColumn<QString>("stored_low_latency");
    // What start-up stores: only what the file lacks or holds otherwise (the
    // theme applied, the mute the floating toolbar's first sync reads from
    // the player).
    QTest::addColumn<QStringList>("stored_again");

    // The file already holds the theme that gets applied, so "theme" is not written again and only
    // "muted" is.
    QTest::newRow("record all, buffered, dark")
        << QByteArray(R"({"recordEnabled": true, "lowLatencyRecording": false,
                          "theme": "dark"})")
        << "true"
        << "false" << QStringList { "muted" };
    // Values of the wrong type are read as defaults but left in the file: "yes" keeps its quotes
    // and null stays null. Only the theme is replaced, because 7 names none and the one applied is
    // stored.
    QTest::newRow("wrong types and junk")
        << QByteArray(R"({"recordEnabled": "yes", "lowLatencyRecording": null,
                          "playlistHistory": [1, {"url": 5}, null, "http://h/x.m3u"],
                          "recentChannels": "junk", "theme": 7})")
        << "\"yes\""
        << "null" << QStringList { "muted", "theme" };
    QTest::newRow("absent") << QByteArray("{}") << ""
                            << "" << QStringList { "muted", "theme" };
}

void TestMenuBar::checks_come_from_the_settings_and_write_nothing()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, stored_record);
    QFETCH(QString, stored_low_latency);
    QFETCH(QStringList, stored_again);
    // Must come before the window is built, which is when the settings are read.
    QVERIFY(home_->write_settings(json));

    MainWindow w;
    // The entries are compared with the objects that own the state, not with the file, so these
    // lines hold for every row, junk included. The values expected of each row are fixed further
    // down.
    QCOMPARE(w._menu_bar->record_action->isChecked(), bool(w._recorder->record_enabled()));
    QCOMPARE(w._menu_bar->low_latency_action->isChecked(), w._recorder->low_latency());
    QCOMPARE(w._menu_bar->buffered_recording_action->isChecked(), !w._recorder->low_latency());
    QCOMPARE(w._menu_bar->dark_mode_action->isChecked(), w._theme->name == "dark");
    QCOMPARE(w._menu_bar->light_mode_action->isChecked(), w._theme->name == "light");
    // Building the menus switched nothing: the stored values stay as they
    // were, and no stream was started.
    QStringList changed;
    // The keys arrive sorted, so "muted" has to stand before "theme" in the expected list.
    for (const std::string &key : dirty(w))
        changed << QString::fromStdString(key);
    QCOMPARE(changed, stored_again);
    const auto stored = [&](const char *key) {
        return w.config().contains(key) ? QString::fromStdString(w.config()[key].dump())
                                        : QString();
    };
    QCOMPARE(stored("recordEnabled"), stored_record);
    QCOMPARE(stored("lowLatencyRecording"), stored_low_latency);
    QVERIFY(!w.videoWidget->current_url.load());
    QVERIFY(!w._playback->player_busy());

    // Rows are told apart by name. A renamed row falls through to the last branch and is checked
    // against the defaults, so names here and in the data function must change together. Wrapping
    // the literal makes this compare characters, not two pointers.
    if (QTest::currentDataTag() == QLatin1String("record all, buffered, dark")) {
        QVERIFY(w._recorder->record_enabled());
        QVERIFY(!w._recorder->low_latency());
        QVERIFY(w._menu_bar->dark_mode_action->isChecked());
    } else if (QTest::currentDataTag() == QLatin1String("wrong types and junk")) {
        // Of the four history items only the last is a string, so the number, the object with a
        // numeric url and the null are dropped. The recent list is a string, not an array, and
        // counts as empty.
        QCOMPARE(entries(w._menu_bar->history_menu), QStringList({ "http://h/x.m3u" }));
        QCOMPARE(entries(w._menu_bar->recent_menu), QStringList({ "(no recent streams) off" }));
        QVERIFY(w._menu_bar->light_mode_action->isChecked());
    } else {
        QVERIFY(w._menu_bar->low_latency_action->isChecked());
        QVERIFY(!w._menu_bar->record_action->isChecked());
    }
}

void TestMenuBar::theme_pair_keeps_the_chosen_entry_checked()
{
    MainWindow w;
    // trigger() acts like a click: a checkable action flips its own check first and then reports
    // the choice.
    w._menu_bar->dark_mode_action->trigger();
    QCOMPARE(w._theme->name, QStringLiteral("dark"));
    QVERIFY(w._menu_bar->dark_mode_action->isChecked());
    QVERIFY(!w._menu_bar->light_mode_action->isChecked());
    // Choosing the checked entry: the toolkit unchecks it, the theme checks it again.
    w._menu_bar->dark_mode_action->trigger();
    QVERIFY(w._menu_bar->dark_mode_action->isChecked());
    QVERIFY(!w._menu_bar->light_mode_action->isChecked());
    w._menu_bar->light_mode_action->trigger();
    QCOMPARE(w._theme->name, QStringLiteral("light"));
    QVERIFY(w._menu_bar->light_mode_action->isChecked());
    QVERIFY(!w._menu_bar->dark_mode_action->isChecked());
    // The choice must reach the settings as well as the menu, or the next start would come up in
    // the old theme.
    QCOMPARE(QString::fromStdString(w.config()["theme"].get<std::string>()), "light");
}

namespace {

// Darkest-to-lightest spread of an unchecked indicator as drawn, in grey
// levels: a box that shows has an edge that stands out from its inside and
// from the ground around it.
template <typename Button> int indicator_spread(Button *button, QStyle::SubElement element)
{
    // The option carries the button's size, palette and state, from which the style works out
    // where it draws the indicator. Without it the rectangle would not match this button.
    QStyleOptionButton option;
    option.initFrom(button);
    // The rectangle is in widget coordinates and is used below as pixel positions in the grabbed
    // image, which fits a pixel ratio of 1.
    const QRect box = button->style()->subElementRect(element, &option, button);
    const QImage image = button->grab().toImage();
    // Starting from the opposite ends lets the first pixel set both values. An edge of grey 140 on
    // a ground of 40 gives 100, just enough for the callers. An empty rectangle gives 0 - 255 =
    // -255 and fails their check.
    int low = 255;
    int high = 0;
    // QRect's bottom() and right() are the last pixels inside, hence <= in both loops.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            low = std::min(low, grey);
            high = std::max(high, grey);
        }
    return high - low;
}

// Measures the first unchecked box and radio button of a dialog, then closes it.
struct IndicatorPrompts : SilentPrompts
{
    // -1 means not measured yet. It lets only the first fitting button be taken, and a dialog
    // without one fails the check for at least 100.
    int box = -1;
    int radio = -1;
    int exec_dialog(QDialog *dialog) override
    {
        // Showing the dialog lays it out and applies the style, so the buttons have their real
        // size and colours when they are measured.
        dialog->show();
        // Checked buttons are passed over because the mark alone would give a wide spread, and
        // disabled ones because they are drawn fainter on purpose.
        for (QCheckBox *b : dialog->findChildren<QCheckBox *>())
            if (box < 0 && !b->isChecked() && b->isEnabled())
                box = indicator_spread(b, QStyle::SE_CheckBoxIndicator);
        for (QRadioButton *b : dialog->findChildren<QRadioButton *>())
            if (radio < 0 && !b->isChecked() && b->isEnabled())
                radio = indicator_spread(b, QStyle::SE_RadioButtonIndicator);
        // Answers as if the user had cancelled, without starting a loop that would wait for input.
        return QDialog::Rejected;
    }
};

} // namespace

void TestMenuBar::dark_theme_reaches_the_bar_and_the_indicators()
{
    MainWindow w;
    w.resize(900, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Past the last title: the bar's own ground, as it is on the screen (a
    // fresh rendering would hide a bar that was not painted again).
    const auto bar_ground = [&w] {
        // Theme changes reach the screen through queued events, so these have to run before the
        // picture is taken.
        QCoreApplication::processEvents();
        const QRect bar = w.menuBar()->geometry();
        const QImage shot = w.screen()->grabWindow(w.winId()).toImage();
        // Six pixels in from the right edge, at mid-height. At the width of 900 set above, the
        // titles do not reach that far, so the pixel shows only the background.
        return QColor(shot.pixel(bar.right() - 6, bar.center().y())).name();
    };
    QCOMPARE(bar_ground(), QStringLiteral("#ffffff"));
    QVERIFY(menuclicks::choose_in_bar(w, "View", { "Dark Mode" }));
    QCOMPARE(w._theme->name, QStringLiteral("dark"));
    QCOMPARE(bar_ground(), QStringLiteral("#2b2d33"));

    IndicatorPrompts measured;
    // Has to be in place before Preferences is chosen, since the measuring happens inside
    // exec_dialog(). The dark theme is still on at that point.
    Prompts::install(&measured);
    QVERIFY(menuclicks::choose_in_bar(w, "View", { "Preferences" }));
    // The measured number is printed on failure, so a faint box (say 40) can be told from one
    // never found (-1).
    QVERIFY2(measured.box >= 100, qPrintable(QString::number(measured.box)));
    QVERIFY2(measured.radio >= 100, qPrintable(QString::number(measured.radio)));

    QVERIFY(menuclicks::choose_in_bar(w, "View", { "Light Mode" }));
    QCOMPARE(bar_ground(), QStringLiteral("#ffffff"));
}

void TestMenuBar::recording_mode_pair_keeps_the_chosen_entry_checked()
{
    MainWindow w;
    // With no stored key, low latency is the default and its entry starts checked.
    QVERIFY(w._menu_bar->low_latency_action->isChecked());
    QVERIFY(!w.config().contains("lowLatencyRecording"));
    w._menu_bar->low_latency_action->trigger();
    QVERIFY(w._menu_bar->low_latency_action->isChecked());
    QVERIFY(!w._menu_bar->buffered_recording_action->isChecked());
    QVERIFY(w._recorder->low_latency());
    // The same value is written again.
    QCOMPARE(w.config()["lowLatencyRecording"], settings::Json(true));
    // Choosing the default explicitly stores it: the key was absent before and is now marked for
    // saving.
    QVERIFY(dirty(w).count("lowLatencyRecording"));

    w._menu_bar->buffered_recording_action->trigger();
    QVERIFY(!w._recorder->low_latency());
    QVERIFY(w._menu_bar->buffered_recording_action->isChecked());
    QVERIFY(!w._menu_bar->low_latency_action->isChecked());
    QCOMPARE(w.config()["lowLatencyRecording"], settings::Json(false));
}

void TestMenuBar::recording_entry_follows_the_menu_opening()
{
    MainWindow w;
    QMenu *recording = bar_menu(w, "Recording");
    // States set elsewhere are put right when the menu opens.
    w._menu_bar->toggle_record_action->setText("stale");
    w._menu_bar->toggle_record_action->setEnabled(true);
    open(recording);
    QCOMPARE(w._menu_bar->toggle_record_action->text(), QStringLiteral("Start Recording\tR"));
    QVERIFY(!w._menu_bar->toggle_record_action->isEnabled());
    // The flag is set by hand, so no stream or file is involved. The entry reads it only when the
    // menu opens, hence the second open().
    w._recorder->active = true;
    open(recording);
    QCOMPARE(w._menu_bar->toggle_record_action->text(), QStringLiteral("Stop Recording\tR"));
    QVERIFY(w._menu_bar->toggle_record_action->isEnabled());
    w._recorder->active = false;
    // The checks are not touched by opening.
    w._menu_bar->record_action->blockSignals(true);
    // With signals blocked, the check changes but no slot hears of it, so entry and recorder now
    // disagree. An opening that refreshed the checks would undo this and show up below.
    w._menu_bar->record_action->setChecked(true);
    w._menu_bar->record_action->blockSignals(false);
    open(recording);
    QVERIFY(w._menu_bar->record_action->isChecked());
    QVERIFY(w._menu_bar->low_latency_action->isChecked());
}

void TestMenuBar::keys_open_stream_and_new_player()
{
    MainWindow w;
    int launches = 0;
    QStringList launched;
    // Replaces the start of a real process. The callback reports success by returning true and
    // gets an error pointer to fill in when it fails.
    w._relauncher->set_launch([&](const QStringList &cmd, QString *) {
        ++launches;
        launched = cmd;
        return true;
    });
    w.show();
    w.activateWindow();
    // Shortcuts of a window fire only while it is active, so a key sent earlier would be lost.
    QVERIFY(QTest::qWaitForWindowActive(&w));

    int dialogs = 0;
    // Queued before the key press because the dialog blocks inside keyClick() with its own event
    // loop. The timer fires in that loop and rejects the dialog, which lets keyClick() return;
    // queued afterwards, it would never get its turn.
    QTimer::singleShot(0, this, [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<OpenStreamDialog *>(top); d && d->isVisible()) {
                ++dialogs;
                d->reject();
            }
    });
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(dialogs, 1);

    w.activateWindow(); // back from the closed dialog
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(launches, 1);
    // The command starts with this program's own path, so the new player is another instance of
    // the same program.
    QCOMPARE(launched.first(), QCoreApplication::applicationFilePath());
    QVERIFY(prompts_.warnings.isEmpty());

    // A launch that fails is said in a box.
    w._relauncher->set_launch([](const QStringList &, QString *error) {
        *error = QStringLiteral("no such program");
        return false;
    });
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    // The list was checked to be empty above, so this also proves that exactly one box appeared.
    QCOMPARE(prompts_.warnings, QStringList({ "New Player" }));
}

void TestMenuBar::the_bar_opens_a_menu_under_the_pointer()
{
    MainWindow w;
    w.resize(900, 600);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QMenuBar *bar = w.menuBar();
    // Sends a real mouse click to the middle of the title, so the opening goes through the toolkit
    // and not through open().
    const auto click_title = [bar](QMenu *menu) {
        QTest::mouseClick(
            bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    };
    click_title(w._menu_bar->play_menu);
    // The popup may need a few turns of the event loop to appear, so the check is repeated until
    // it holds or times out.
    QTRY_VERIFY(w._menu_bar->play_menu->isVisible());
    QVERIFY(entry(w._menu_bar->play_menu, "+1 minute\tCtrl+Up"));
    // An open popup takes the mouse for itself, so it must be gone before the next title is
    // clicked.
    w._menu_bar->play_menu->close();
    QTRY_VERIFY(!w._menu_bar->play_menu->isVisible());

    click_title(w._menu_bar->audio_menu);
    QTRY_VERIFY(w._menu_bar->audio_menu->isVisible());
    QMenu *devices = submenu(w._menu_bar->audio_menu, "Output Device");
    QVERIFY(devices);
    // The position is in the coordinates of the Audio menu, the widget that receives this click,
    // and no longer in those of the bar.
    QTest::mouseClick(w._menu_bar->audio_menu, Qt::LeftButton, {},
        w._menu_bar->audio_menu->actionGeometry(devices->menuAction()).center());
    QTRY_VERIFY(devices->isVisible());
    QVERIFY(!devices->actions().isEmpty());
    w._menu_bar->audio_menu->close();
    QTRY_VERIFY(!w._menu_bar->audio_menu->isVisible());
}

void TestMenuBar::rebuilt_menus_list_each_entry_once_and_stay_flat()
{
    MainWindow w;
    for (QMenu *menu :
        { w._menu_bar->play_menu, w._menu_bar->video_menu, w._menu_bar->audio_menu }) {
        // The first opening fills the menu and two more rebuild it. If old entries were not
        // cleared, the list would be three times as long.
        open(menu);
        const QStringList first = entries(menu);
        open(menu);
        open(menu);
        QCOMPARE(entries(menu), first);
    }
    QMenu *devices = submenu(w._menu_bar->audio_menu, "Output Device");
    open(devices);
    const QStringList listed = entries(devices);
    open(devices);
    QCOMPARE(entries(devices), listed);

    // Counted only after every menu has been filled once, so the first filling is not taken for
    // growth. One object left behind per round would add 1000.
    const int before = object_count(w);
    for (int i = 0; i < 1000; ++i) {
        open(w._menu_bar->play_menu);
        open(w._menu_bar->video_menu);
        open(w._menu_bar->audio_menu);
        // Looked up anew in each round, because opening the Audio menu rebuilds its entries and
        // may replace this submenu.
        open(submenu(w._menu_bar->audio_menu, "Output Device"));
    }
    QCOMPARE(object_count(w), before);
}

void TestMenuBar::audio_without_a_player()
{
    MainWindow w;
    // Drops the player while the window lives on, as the next check confirms. The menus must cope
    // with that.
    w.videoWidget->cleanup();
    QVERIFY(!w.videoWidget->player);
    open(w._menu_bar->audio_menu);
    QMenu *devices = submenu(w._menu_bar->audio_menu, "Output Device");
    open(devices);
    QCOMPARE(entries(devices), QStringList({ "(no player) off" }));
    QCOMPARE(entries(submenu(w._menu_bar->audio_menu, "Track\t# / Shift+3")),
        QStringList({ "No audio tracks off" }));
    QVERIFY(!entry(w._menu_bar->audio_menu, "Mute")->isChecked());
    // Choosing Mute or Extrastereo reaches no player and stores nothing (the
    // toolbar's first sync stored the mute while the player still existed).
    const settings::Json muted = w.config().value("muted", settings::Json());
    entry(w._menu_bar->audio_menu, "Mute")->trigger();
    submenu(w._menu_bar->audio_menu, "Filters")->actions().first()->trigger();
    // Reading with a null default makes the comparison work whether or not the key was ever
    // stored.
    QCOMPARE(w.config().value("muted", settings::Json()), muted);

    open(w._menu_bar->video_menu);
    // The first filter is Deinterlace, whose setting must not be stored when there is no player to
    // apply it to.
    submenu(w._menu_bar->video_menu, "Filters")->actions().first()->trigger();
    QVERIFY(!w.config().contains("deinterlaceEnabled"));
    // Play entries stay present and do nothing.
    open(w._menu_bar->play_menu);
    // Passes if nothing crashes. Separators and the Speed entry have no command of their own, so
    // they are skipped and the speeds are triggered one by one below.
    for (QAction *a : w._menu_bar->play_menu->actions())
        if (!a->isSeparator() && !a->menu<QMenu *>())
            a->trigger();
    for (QAction *a : submenu(w._menu_bar->play_menu, "Speed")->actions())
        a->trigger();
}

void TestMenuBar::shared_entries_carry_their_values()
{
    MainWindow w;
    QMenu menu;

    // Entries as the rules list them, each choosing its own device.
    const QVariantList devices { QVariantMap {
                                     { "name", "auto" }, { "description", "Autoselect device" } },
        QVariantMap { { "name", "pulse/sink&1" } } };
    // No current device is given, and the "auto" entry ends up checked. The second device has no
    // description, so its name serves as the label.
    w._player_menus->add_audio_device_entries(&menu, devices, QVariant());
    QCOMPARE(entries(&menu), QStringList({ "Autoselect device [x]", "pulse/sink&1 [ ]" }));

    // An invalid value, an empty list and a plain string all give one disabled placeholder, even
    // though a current device is named.
    for (const QVariant &bad : { QVariant(), QVariant(QVariantList()), QVariant("x") }) {
        QMenu empty;
        w._player_menus->add_audio_device_entries(&empty, bad, QVariant("alsa/2"));
        QCOMPARE(entries(&empty), QStringList({ "(no devices) off" }));
    }

    // The pairs of the right-click menu start from the state of the moment.
    w._theme->set_theme("dark");
    w._recorder->set_recording_buffer_mode(false);
    QMenu pairs;
    // Theme and mode are set first because new entries take their checks when they are created.
    // The pair comes back in the order listed, light before dark.
    const auto [light, dark] = w._player_menus->add_theme_entries(&pairs);
    const auto [low, buffered] = w._player_menus->add_recording_mode_entries(&pairs);
    QCOMPARE(entries(&pairs),
        QStringList({ "Light Mode [ ]", "Dark Mode [x]", "Low Latency Recording [ ]",
            "Buffered Recording [x]" }));
    light->trigger();
    QCOMPARE(w._theme->name, QStringLiteral("light"));
    // Both pairs show one shared state, so a choice in this menu must move the check in the bar
    // too.
    QVERIFY(w._menu_bar->light_mode_action->isChecked());
    low->trigger();
    QVERIFY(w._recorder->low_latency());
    QVERIFY(w._menu_bar->low_latency_action->isChecked()
        && !w._menu_bar->buffered_recording_action->isChecked());
    Q_UNUSED(dark);
    Q_UNUSED(buffered);

    // One Speed builder for every Play menu: the same entries wherever it is put.
    QMenu play;
    QMenu *speed = w._player_menus->add_speed_menu(&play);
    // The parent owns the submenu, so it goes away with the menu it was put in.
    QCOMPARE(speed->parent(), &play);
    open(w._menu_bar->play_menu);
    QCOMPARE(entries(speed), entries(submenu(w._menu_bar->play_menu, "Speed")));
}

void TestMenuBar::recent_streams_menu_lists_the_stored_list()
{
    const QByteArray stored = R"({"recentChannels": [
        {"name": " Rock & Pop ", "url": "http://h/1"},
        {"name": "", "url": "http://h/2"},
        "http://h/3",
        {"name": "no address"}]})";
    QVERIFY(home_->write_settings(stored));
    MainWindow w;
    // The first name is trimmed, its & is doubled because a single one would mark a keyboard
    // mnemonic, and the suffix goes to the first place. An empty name falls back to the address, a
    // bare string is taken as an address, and the item without one is left out.
    QCOMPARE(entries(w._menu_bar->recent_menu),
        QStringList({ "Rock && Pop (Last played)", "http://h/2", "http://h/3" }));
    // The data keeps the trimmed name with a single &, since the doubling is only for display.
    QCOMPARE(w._menu_bar->recent_menu->actions().first()->data().toMap(),
        QVariantMap({ { "url", "http://h/1" }, { "name", "Rock & Pop" } }));

    // A new playback goes first and moves the suffix with it.
    w._recent->add_recent_channel("Jazz", "http://h/4");
    // No opening is needed here: adding a channel rebuilds the menu at once.
    QCOMPARE(entries(w._menu_bar->recent_menu),
        QStringList({ "Jazz (Last played)", "Rock && Pop", "http://h/2", "http://h/3" }));
    const int before = object_count(w);
    for (int i = 0; i < 50; ++i)
        w._recent->update_recent_menu();
    QCOMPARE(object_count(w), before);
}

void TestMenuBar::video_menu_record_follows_the_open_menu()
{
    MainWindow w;
    w.show();
    // Two right-clicks in quick succession: each menu is recorded while it
    // is built and clears the record when it hides, if it is still its own.
    const auto record = [&w](QMenu *menu) {
        w._video_menu->set_active_menu(menu);
        // The menu is captured so that clear_active() can compare it with the record. Using the
        // window as context ends the connection when the window is destroyed.
        connect(menu, &QMenu::aboutToHide, &w, [&w, menu] { w._video_menu->clear_active(menu); });
        menu->popup(w.mapToGlobal(QPoint(40, 40)));
    };
    auto *first = new QMenu(&w);
    first->addAction("one");
    auto *second = new QMenu(&w);
    second->addAction("two");

    record(first);
    QTRY_VERIFY(first->isVisible());
    record(second);
    QTRY_VERIFY(second->isVisible());
    first->hide(); // the older menu hides after the newer one was recorded
    // Had the first menu cleared the record unconditionally when it hid, this would be null while
    // the second one is still open.
    QCOMPARE(w._video_menu->active_menu(), second);
    second->hide();
    QVERIFY(!w._video_menu->active_menu());
}

// Supplies main() with an application object and runs the private slots in the order they are
// declared. The include after it is needed because the Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(TestMenuBar)
#include "test_menu_bar.moc"
