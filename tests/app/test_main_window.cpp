// The main window as its constructor leaves it: settings read, left pane,
// right pane, overlays, title, and the close that saves pending settings.

#include "channels/channel_list_controller.h"
#include "main_window.h"
#include "config_store.h"
#include "playback_controller.h"
#include "player_controls.h"
#include "sources_controller.h"
#include "stall_watchdog.h"
#include "temp_home.h"

#include "background_worker.h"
#include "config_controller.h"
#include "config_json.h"
#include "file_contents.h"
#include "fsutil.h"
#include "fullscreen_keys.h"
#include "guide_engine.h"
#include "loading_overlay.h"
#include "logo_queue.h"
#include "mpv_widget.h"
#include "overlay_controller.h"
#include "playlist_header.h"
#include "playlist_workers.h"
#include "prompts.h"
#include "recorder.h"
#include "small_widgets.h"
#include "slow_workers.h"
#include "theme_controller.h"
#include "watermark/watermark_overlay.h"
#include "when_modal.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <QtTest>

#include <memory>

namespace {

settings::Json read_settings(const TempHome &home)
{
    QFile f(QDir(home.configDir()).filePath("config.json"));
    if (!f.open(QIODevice::ReadOnly))
        return settings::Json();
    return settings::parse_json(f.readAll());
}

// Installed for its life: keeps the boxes' titles and texts instead of showing them.
struct WarningRecorder : Prompts
{
    QStringList seen;
    WarningRecorder() { Prompts::install(this); }
    ~WarningRecorder() override { Prompts::install(nullptr); }
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        seen << title + "|" + text;
    }
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaults_without_settings_file();
    void closing_takes_an_open_box_with_it();
    void folder_buttons_tell_where_no_file_manager_opens();
    void settings_folder_made_private_at_start();
    void stored_settings_taken_over();
    void damaged_settings_file_data();
    void damaged_settings_file();
    void failed_save_is_told();
    void left_pane();
    void right_pane_and_splitter();
    void video_area_and_overlays();
    void loading_overlay_geometry_and_text();
    void title_precedence();
    void event_filter_passes_other_types();
    void close_writes_pending_settings();
    void close_cancels_and_waits_for_workers();
    void stall_watchdog_runs();

private:
    std::unique_ptr<TempHome> home_;
};

void TestMainWindow::init()
{
    home_ = std::make_unique<TempHome>();
    QVERIFY(home_->isValid());
}

void TestMainWindow::cleanup()
{
    home_.reset();
}

// A real box (no answering seam) is open in its own event loop when the
// window closes, and a notice that came by itself is shown beside it: both
// go, the box's exec() returns, nothing stays shown. The notice runs no loop
// of its own, blocks no window, and stays when the box it came over goes.
void TestMainWindow::closing_takes_an_open_box_with_it()
{
    Prompts::install(nullptr);
    MainWindow w;
    w.show();
    const auto shown_notice = []() -> QMessageBox * {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(top);
                box && box->isVisible() && box->windowTitle() == "Passwords Not Available")
                return box;
        return nullptr;
    };
    QPointer<QMessageBox> notice;
    bool returned = false;
    when_modal(QStringLiteral("Config Save Failed"), [&](QDialog *box) {
        w._config->credential_store_failed(settings::CachedCredentialStore::ReadFailed,
            settings::CachedCredentialStore::StoreLocked, QStringLiteral("locked"));
        notice = shown_notice();
        QVERIFY(notice);
        // Over the open box, and not kept from input by it.
        QCOMPARE(notice->parentWidget(), box);
        QCOMPARE(QApplication::activeModalWidget(), box);
        box->accept();
    });
    QTimer::singleShot(0, &w, [&] {
        w._config->show_save_failed(QStringLiteral("/x/config.json"), QStringLiteral("disk full"));
        returned = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(returned, 20000);
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->parentWidget(), &w);
    QCOMPARE(notice->detailedText(), QStringLiteral("locked"));
    QVERIFY(!QApplication::activeModalWidget());

    returned = false;
    bool closed = false;
    bool box_went = false;
    when_modal(QStringLiteral("Config Save Failed"), [&](QDialog *box) {
        QPointer<QDialog> guard(box);
        closed = w.close();
        box_went = !guard || !guard->isVisible();
    });
    QTimer::singleShot(0, &w, [&] {
        w._config->show_save_failed(QStringLiteral("/x/config.json"), QStringLiteral("disk full"));
        returned = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(returned, 20000);
    QVERIFY(closed);
    QVERIFY(box_went);
    QVERIFY(!notice || !notice->isVisible());
    QVERIFY(!w.isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    // Later boxes for the closing window, or for no window, are answered as
    // rejected without showing; another window's are not, nor a closed
    // window's once it is shown again.
    QWidget other;
    QVERIFY(Prompts::refuses(&w));
    QVERIFY(Prompts::refuses(nullptr));
    QVERIFY(!Prompts::refuses(&other));
    QCOMPARE(Prompts::current().question(&w, "Again?", "Again?",
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel),
        QMessageBox::Cancel);
    Prompts::close_open_boxes(&other);
    QVERIFY(Prompts::refuses(&other));
    other.show();
    QVERIFY(!Prompts::refuses(&other));
}

// Where no file manager can be started (none on the search path), the
// folder buttons say so in a real box that names the folder, and the box is
// as wide as its title needs.
void TestMainWindow::folder_buttons_tell_where_no_file_manager_opens()
{
    Prompts::install(nullptr);
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toLocal8Bit());
    const auto restore = qScopeGuard([&path] { qputenv("PATH", path); });
    qputenv("IPTV_SCREENSHOTS_DIR", QDir(home_->path()).filePath("shots").toLocal8Bit());
    qputenv("IPTV_RECORDINGS_DIR", QDir(home_->path()).filePath("recs").toLocal8Bit());
    const auto unset = qScopeGuard([] {
        qunsetenv("IPTV_SCREENSHOTS_DIR");
        qunsetenv("IPTV_RECORDINGS_DIR");
    });
    MainWindow w;
    w.show();
    const struct
    {
        QString title;
        QString folder;
        std::function<void()> press;
    } buttons[] = {
        { "Open Screenshots Folder", w.videoWidget->screenshot_dir,
            [&w] { w._controls->open_screenshots_folder(); } },
        { "Open Recordings Folder", QDir(home_->path()).filePath("recs"),
            [&w] { w._recorder->open_recordings_folder(); } },
    };
    for (const auto &button : buttons) {
        QString text;
        int width = 0;
        int title_width = 0;
        when_modal(button.title, [&](QDialog *box) {
            text = box->findChild<QLabel *>("qt_msgbox_label")->text();
            width = box->width();
            title_width = box->fontMetrics().horizontalAdvance(button.title);
        });
        button.press();
        QCOMPARE(text,
            "No file manager could open the folder:\n" + QDir::toNativeSeparators(button.folder));
        QVERIFY2(width > title_width, qPrintable(QString("%1 <= %2").arg(width).arg(title_width)));
        QVERIFY(QFileInfo(button.folder).isDir());
    }
    // A title far longer than its text widens the box.
    int width = 0;
    const QString long_title = QString::fromUtf8("Información de la cuenta de Xtream API");
    when_modal(long_title, [&width](QDialog *box) { width = box->width(); });
    Prompts::current().information(&w, long_title, "-");
    QVERIFY(width > w.fontMetrics().horizontalAdvance(long_title));
}

void TestMainWindow::defaults_without_settings_file()
{
    MainWindow w;
    QCOMPARE(w._config_store->config_dir(), home_->configDir());
    QCOMPARE(w._config_store->config_path(), QDir(home_->configDir()).filePath("config.json"));
    QVERIFY(!w._controls->saved_volume());
    QVERIFY(w._watermark->watermark_enabled);
    QVERIFY(w._recorder->show_indicator());
    QCOMPARE(w._theme->name, QString("light"));
    QCOMPARE(w.xtream_live_extension, QString("ts"));
    QVERIFY(!w._recorder->record_enabled());
    QVERIFY(w._recorder->low_latency());
    QCOMPARE(w._channel_list->state().category_sort_order, QString("playlist"));
    QCOMPARE(w._channel_list->state().channel_sort_order, QString("playlist"));
    QCOMPARE(w._sources->current.startup_action, QString("lastPlaylist"));
    QCOMPARE(w._channel_list->state().search_scope, QString("all"));
    QVERIFY(w._channel_list->state().showing_categories);
    QCOMPARE(w._channel_list->state().xtream_level, QString("root"));
    QCOMPARE(w._channel_list->state().current_channel_index, -1);
    QVERIFY(!w._fullscreen_keys->is_fullscreen());
    QCOMPARE(w.windowTitle(), QString("Tarkel Player"));
    QVERIFY(w.acceptDrops());
    // Applying the theme leaves one debounced save pending.
    QVERIFY(w._config_store->save_timer() && w._config_store->save_timer()->isActive());
    QCOMPARE(w._config_store->save_timer()->interval(), settings::CONFIG_WRITE_DEBOUNCE_MS);
    QCOMPARE(w._theme->palette, theme::palette_for("light"));
    QVERIFY(w.default_icon && !w.default_icon->isNull());
    QVERIFY(w._logo_queue && w._logo_queue->sidebar == w.sidebar);
    QVERIFY(!w._logo_queue->icon_queue_timer->isActive());
    QVERIFY(w._playlist_workers && w._playlist_workers->isEmpty());
    // The first start creates the settings folder with the logo cache in it.
    QVERIFY(QFileInfo(QDir(home_->configDir()).filePath("icon_cache")).isDir());
    // Record-all off: no recordings folder is made.
    QVERIFY(!QFileInfo::exists(w._recorder->record_dir()));
}

void TestMainWindow::settings_folder_made_private_at_start()
{
    // A tree an earlier version left readable by everyone, a link out of it,
    // and the file the link points at, which is not the program's to narrow.
    const QDir cfg(home_->configDir());
    const QString outside = home_->filePath("shared.txt");
    const QStringList files = { "config.json", "epg_cache/guide.xml", "epg_cache/guide.idx",
        "playlist_cache/list.m3u", "icon_cache/a.png", "playlists/mine.m3u" };
    const QStringList dirs = { ".", "epg_cache", "playlist_cache", "icon_cache", "playlists" };
    QVERIFY(home_->write_settings("{}"));
    for (const QString &dir : dirs)
        QVERIFY(cfg.mkpath(dir));
    for (const QString &name : files + QStringList { outside }) {
        QFile f(name == outside ? outside : cfg.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Append));
    }
    QVERIFY(QFile::link(outside, cfg.filePath("epg_cache/link.xml")));
    const auto wide_file = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::ReadOther;
    const auto wide_dir
        = wide_file | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    for (const QString &name : files + QStringList { outside })
        QVERIFY(QFile::setPermissions(name == outside ? outside : cfg.filePath(name), wide_file));
    for (const QString &dir : dirs)
        QVERIFY(QFile::setPermissions(cfg.filePath(dir), wide_dir));

    const auto mode = [](const QString &path) {
        // The bits Qt reports for the owner as "user" too.
        return (QFileInfo(path).permissions()
            & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser))
            .toInt();
    };
    const int owner_file = (QFileDevice::ReadOwner | QFileDevice::WriteOwner).toInt();
    const int owner_dir = owner_file | QFileDevice::ExeOwner;
    MainWindow w;
    for (const QString &name : files)
        QTRY_COMPARE_WITH_TIMEOUT(mode(cfg.filePath(name)), owner_file, 30000);
    for (const QString &dir : dirs)
        QTRY_COMPARE_WITH_TIMEOUT(mode(cfg.filePath(dir)), owner_dir, 30000);
    QCOMPARE(mode(outside), int(wide_file.toInt()));

    // A guide cache folder made during the run, and a file put in it.
    QDir(cfg.filePath("epg_cache")).removeRecursively();
    QVERIFY(platform::make_private_dir(cfg.filePath("epg_cache")));
    QCOMPARE(mode(cfg.filePath("epg_cache")), owner_dir);
    const QString tmp = cfg.filePath("epg_cache/new.xml.tmp");
    {
        QFile f(tmp);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.setPermissions(wide_file));
    }
    platform::replace_private_file(tmp, cfg.filePath("epg_cache/new.xml"));
    QCOMPARE(mode(cfg.filePath("epg_cache/new.xml")), owner_file);
}

void TestMainWindow::stored_settings_taken_over()
{
    const QByteArray stored = R"({"volume": "55", "watermarkEnabled": null,
        "showRecordIndicator": "Yes", "theme": "blue", "xtreamLiveExtension": "",
        "categorySortOrder": "natural_desc", "channelSortOrder": "sideways",
        "startupAction": "none", "recordEnabled": true, "lowLatencyRecording": false})";
    QVERIFY(home_->write_settings(stored));
    MainWindow w;
    QCOMPARE(w._controls->saved_volume(), std::optional<double>(55.0));
    // null is false; only an absent key gives the default
    QVERIFY(!w._watermark->watermark_enabled);
    QVERIFY(w._recorder->show_indicator());
    // Any theme but "dark" ends as "light", and is written back.
    QCOMPARE(w._theme->name, QString("light"));
    QCOMPARE(w.config().value("theme", ""), "light");
    QCOMPARE(w.xtream_live_extension, QString("ts"));
    QCOMPARE(w._channel_list->state().category_sort_order, QString("natural_desc"));
    QCOMPARE(w._channel_list->state().channel_sort_order,
        QString("sideways")); // unknown orders are kept
    QCOMPARE(w._sources->current.startup_action, QString("none"));
    QVERIFY(w._recorder->record_enabled());
    QVERIFY(!w._recorder->low_latency());
    // Record-all needs its folder (with missing parents) before anything plays.
    QVERIFY(QFileInfo(w._recorder->record_dir()).isDir());

    // A volume that is no number reads as none.
    home_.reset();
    home_ = std::make_unique<TempHome>();
    QVERIFY(home_->write_settings(R"({"volume": "abc", "xtreamLiveExtension": "m3u8"})"));
    MainWindow w2;
    QVERIFY(!w2._controls->saved_volume());
    QCOMPARE(w2.xtream_live_extension, QString("m3u8"));
}

void TestMainWindow::damaged_settings_file_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("backup"); // empty: none
    QTest::addColumn<bool>("restored");
    QTest::addColumn<QString>("kind"); // not a file of `content` (put_unreadable_file)
    QTest::addColumn<QString>("reason"); // what the box says of the settings file
    const QByteArray good = R"({"volume": 30, "theme": "dark", "favorites": [{"name": "A"}]})";
    QTest::newRow("truncated") << QByteArray("{\n  \"volume\": 30, \"the") << good << true
                               << QString() << "The file is not valid JSON at line 2, column 21.";
    QTest::newRow("invalid UTF-8")
        << QByteArray("{\"theme\": \"\xc3\"}") << good << true << QString()
        << "The file is not text: it holds binary data at line 1, column 12.";
    QTest::newRow("an array") << QByteArray("[]") << good << true << QString()
                              << "Config file must contain a JSON object.";
    QTest::newRow("empty") << QByteArray() << good << true << QString() << "The file is empty.";
    QTest::newRow("100000 nested [")
        << QByteArray(100000, '[') << good << true << QString()
        << "The file is nested deeper than 512 levels at line 1, column 513.";
    QTest::newRow("backup damaged too") << QByteArray("{") << QByteArray("[1") << false << QString()
                                        << "The file is not valid JSON at line 1, column 2.";
    QTest::newRow("no backup") << QByteArray("\"text\"") << QByteArray() << false << QString()
                               << "Config file must contain a JSON object.";
    // Never opened or read: the window comes at once.
    const struct
    {
        const char *kind;
        const char *reason;
    } unreadable[] = {
        { "named pipe", "The file is a named pipe, not a regular file." },
        { "link to a device", "The file is a device, not a regular file." },
        { "over the size cap", "The file is larger than 256 MiB." },
    };
    for (const auto &u : unreadable)
        QTest::newRow(u.kind) << QByteArray() << good << true << QString(u.kind)
                              << QString(u.reason);
}

void TestMainWindow::damaged_settings_file()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, backup);
    QFETCH(bool, restored);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    WarningRecorder prompts;
    QVERIFY(home_->write_settings(content));
    if (!kind.isEmpty())
        QVERIFY(put_unreadable_file(kind, QDir(home_->configDir()).filePath("config.json"),
            settings::SETTINGS_MAX_BYTES + 1));
    const QString bak = QDir(home_->configDir()).filePath("config.bak");
    if (!backup.isEmpty()) {
        QFile f(bak);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(backup);
    }

    MainWindow w;
    QCOMPARE(w._controls->saved_volume(), restored ? std::optional<double>(30.0) : std::nullopt);
    QCOMPARE(w._theme->name, QString(restored ? "dark" : "light"));
    // Told once, after the window is built, with where the damaged file went.
    QVERIFY(prompts.seen.isEmpty());
    QTRY_COMPARE(prompts.seen.size(), 1);
    QVERIFY2(prompts.seen[0].startsWith(restored ? "Settings Restored|" : "Settings Reset|"),
        qPrintable(prompts.seen[0]));
    const QString kept = w._config_store->recovery()->kept_path;
    QVERIFY(prompts.seen[0].contains(kept));
    // With why it could not be read, for the user to mend what did it.
    QVERIFY2(
        prompts.seen[0].contains("\n\nReason: " + reason + "\n\n"), qPrintable(prompts.seen[0]));
    const QFileInfo kept_info(kept);
    if (kind == "named pipe" || kind == "link to a device") {
        QVERIFY(kind == "named pipe" ? !kept_info.isSymLink() && !kept_info.isFile()
                                     : kept_info.isSymLink());
    } else if (!kind.isEmpty()) {
        QCOMPARE(kept_info.size(), settings::SETTINGS_MAX_BYTES + 1);
    } else {
        QFile damaged(kept);
        QVERIFY(damaged.open(QIODevice::ReadOnly));
        QCOMPARE(damaged.readAll(), content);
    }

    // Two saves later the restored keys and the damaged file are still there.
    w._config_store->update_value("muted", true);
    w._config_store->flush_now();
    w._config_store->update_value("muted", false);
    w._config_store->flush_now();
    const settings::Json saved = read_settings(*home_);
    QCOMPARE(saved.contains("favorites"), restored);
    QCOMPARE(saved.value("muted", true), false);
    QVERIFY(QFileInfo::exists(kept));
    QCOMPARE(prompts.seen.size(), 1);
}

void TestMainWindow::failed_save_is_told()
{
    WarningRecorder prompts;
    MainWindow w;
    // The store emits this once per run, on the interface thread.
    emit w._config_store->saveFailedWarning(
        w._config_store->config_path(), "No space left on device");
    QCOMPARE(prompts.seen,
        QStringList { "Config Save Failed|Could not save settings to:\n"
            + w._config_store->config_path()
            + "\n\nReason: No space left on device\n"
              "Favorites/recents may not persist until this is fixed." });
}

void TestMainWindow::left_pane()
{
    MainWindow w;
    QCOMPARE(w.searchEdit->placeholderText(), QString("Search streams..."));
    QCOMPARE(w.searchScopeButton->text(), QString("All"));
    QCOMPARE(w.searchScopeButton->minimumWidth(), 120);
    QCOMPARE(w.searchScopeButton->maximumWidth(), 120);
    QVERIFY(w.searchScopeButton->minimumHeight() >= w.searchEdit->sizeHint().height());
    QCOMPARE(w.searchScopeButton->menu(), w.searchScopeMenu);
    QCOMPARE(w.sortButton->maximumWidth(), 120);
    QCOMPARE(w.sortButton->menu(), w.sortMenu);
    QCOMPARE(w.searchScopeMenu->parent(), &w);
    QCOMPARE(w.sortMenu->parent(), &w);

    QCOMPARE(w.sidebar->minimumWidth(), 360);
    QCOMPARE(w.sidebar->iconSize(), QSize(48, 28));
    QCOMPARE(w.sidebar->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(w._sidebar_viewport, w.sidebar->viewport());

    // Top to bottom: playlist header, search row, Back/Sort row, list; the
    // rows keep 6 px free at their right edge.
    auto *layout = qobject_cast<QVBoxLayout *>(w.sidebar_container->layout());
    QVERIFY(layout);
    QCOMPARE(layout->count(), 4);
    QCOMPARE(layout->itemAt(0)->widget(), static_cast<QWidget *>(w._sources->header()));
    QCOMPARE(layout->itemAt(1)->widget(), w.searchEdit->parentWidget());
    QCOMPARE(layout->itemAt(2)->widget(), w.backButton->parentWidget());
    QCOMPARE(layout->itemAt(3)->widget(), w.sidebar);
    auto *back_row = qobject_cast<QHBoxLayout *>(w.backButton->parentWidget()->layout());
    QCOMPARE(back_row->contentsMargins(), QMargins(0, 0, 6, 0));
    QCOMPARE(back_row->stretch(0), 1); // Back takes the rest of the row
    QCOMPARE(back_row->stretch(1), 0);
}

void TestMainWindow::right_pane_and_splitter()
{
    MainWindow w;
    auto *splitter = qobject_cast<QSplitter *>(w.centralWidget());
    QVERIFY(splitter);
    QCOMPARE(splitter->orientation(), Qt::Horizontal);
    QCOMPARE(splitter->handleWidth(), 0);
    QCOMPARE(splitter->count(), 2);
    QCOMPARE(splitter->widget(0), w.sidebar_container.data());
    QCOMPARE(splitter->widget(1)->objectName(), QString("rightContainer"));
    // Width changes go to the right pane; the sidebar keeps its width.
    QCOMPARE(splitter->widget(0)->sizePolicy().horizontalStretch(), 0);
    QCOMPARE(splitter->widget(1)->sizePolicy().horizontalStretch(), 1);

    QCOMPARE(w.rightStack->objectName(), QString("videoStack"));
    QCOMPARE(w.rightStack->currentIndex(), 0);
    QWidget *page = w.rightStack->widget(0);
    QCOMPARE(page->objectName(), QString("videoPage"));
    QCOMPARE(page->layout()->itemAt(0)->widget(), w.statusLabel);
    QCOMPARE(page->layout()->itemAt(1)->widget(), static_cast<QWidget *>(w.video_container));
    QCOMPARE(w.right_layout->itemAt(0)->widget(), w.rightStack);

    // Opaque black backgrounds (the theme's style sheet still decides what is
    // painted on the window's own widgets).
    MainWindow::_make_opaque(nullptr);
    QWidget plain;
    plain.setAttribute(Qt::WA_NoSystemBackground, true);
    MainWindow::_make_opaque(&plain);
    QCOMPARE(plain.palette().color(plain.backgroundRole()), QColor(0, 0, 0));
    QVERIFY(plain.autoFillBackground());
    QVERIFY(plain.testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(!plain.testAttribute(Qt::WA_NoSystemBackground));

    QVERIFY(w.statusLabel->isHidden());
    QCOMPARE(w.statusLabel->maximumHeight(), 30);
    QCOMPARE(w.statusLabel->objectName(), QString("statusLabel"));
    QCOMPARE(w.statusLabel->alignment(), Qt::AlignCenter);
}

void TestMainWindow::video_area_and_overlays()
{
    MainWindow w;
    QCOMPARE(w.video_container->objectName(), QString("videoContainer"));
    QCOMPARE(w.video_container->layout()->count(), 1);
    QCOMPARE(
        w.video_container->layout()->itemAt(0)->widget(), static_cast<QWidget *>(w.videoWidget));
    QVERIFY(w.video_container->hasMouseTracking());

    QCOMPARE(w.recordIndicator->pos(), QPoint(12, 12));
    QVERIFY(w.recordIndicator->isHidden());
    QVERIFY(w._recorder->indicator_on());
    QVERIFY(!w._recorder->active);

    // The idle picture: stretched, black, never taking the mouse.
    QVERIFY(w.videoPlaceholder);
    QVERIFY(w.videoPlaceholder->hasScaledContents());
    QVERIFY(w.videoPlaceholder->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(w.base_placeholder_pixmap && !w.base_placeholder_pixmap->isNull());

    // Loading overlay over the video: the shipped animation, stopped, hidden.
    QVERIFY(w._overlay_ctl->widgets().loading->isHidden());
    QVERIFY(w._overlay_ctl->widgets().loading_movie);
    QCOMPARE(w._overlay_ctl->widgets().loading->movie(), w._overlay_ctl->widgets().loading_movie);
    QCOMPARE(w._overlay_ctl->widgets().loading_movie->state(), QMovie::NotRunning);
    QVERIFY(w._overlay_ctl->widgets().loading->text().isEmpty());
    QCOMPARE(w._overlay_ctl->widgets().loading->styleSheet(), QString("background: rgba(0, 0, 0, 165);"));

    // Buffer bar: 24 px, hidden, fills 0 x 18 at (3, 3), the cache fill above.
    QCOMPARE(w._overlay_ctl->widgets().bar->height(), 24);
    QVERIFY(w._overlay_ctl->widgets().bar->isHidden());
    QCOMPARE(w._overlay_ctl->widgets().progress_fill->geometry(), QRect(3, 3, 0, 18));
    QCOMPARE(w._overlay_ctl->widgets().cache_fill->geometry(), QRect(3, 3, 0, 18));
    const QObjectList kids = w._overlay_ctl->widgets().bar->children();
    QVERIFY(kids.indexOf(w._overlay_ctl->widgets().cache_fill) > kids.indexOf(w._overlay_ctl->widgets().progress_fill));
    for (QLabel *label : { w._overlay_ctl->widgets().time_left, w._overlay_ctl->widgets().cache_label, w._overlay_ctl->widgets().time_right }) {
        QVERIFY(label->isHidden());
        QVERIFY(label->text().isEmpty());
        QCOMPARE(label->parentWidget(), w.video_container);
        QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(label->graphicsEffect()));
    }
    QVERIFY(w._overlay_ctl->widgets().time_left->graphicsEffect() != w._overlay_ctl->widgets().cache_label->graphicsEffect());

    // Shown at once with the spinner's first frame; it animates only once
    // the start has lasted LOADING_ANIMATION_DELAY_MS.
    w.video_container->resize(640, 360);
    w._overlay_ctl->show_loading(true);
    QCOMPARE(w._overlay_ctl->widgets().loading->geometry(), QRect(0, 0, 640, 360));
    QVERIFY(!w._overlay_ctl->widgets().loading->isHidden());
    QCOMPARE(w._overlay_ctl->widgets().loading_movie->currentFrameNumber(), 0);
    QCOMPARE(w._overlay_ctl->widgets().loading_movie->state(), QMovie::NotRunning);
    QTRY_COMPARE(w._overlay_ctl->widgets().loading_movie->state(), QMovie::Running);
    w._overlay_ctl->show_loading(false);
    QVERIFY(w._overlay_ctl->widgets().loading->isHidden());
    QCOMPARE(w._overlay_ctl->widgets().loading_movie->state(), QMovie::NotRunning);
    // A start confirmed before the delay never animates, and a later start
    // begins again at the first frame.
    w._overlay_ctl->show_loading(true);
    QVERIFY(w._overlay_ctl->loading_animation_timer()->isActive());
    w._overlay_ctl->show_loading(false);
    QVERIFY(!w._overlay_ctl->loading_animation_timer()->isActive());
    QCOMPARE(w._overlay_ctl->widgets().loading_movie->state(), QMovie::NotRunning);
    w._overlay_ctl->show_loading(true);
    QCOMPARE(w._overlay_ctl->widgets().loading_movie->currentFrameNumber(), 0);
    w._overlay_ctl->show_loading(false);
}

void TestMainWindow::loading_overlay_geometry_and_text()
{
    MainWindow w;
    QVERIFY(w.loadingOverlay->isHidden());
    QCOMPARE(w.loadingOverlay->parentWidget(), &w);
    QVERIFY(w.loadingOverlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(w.loadingOverlay->label()->text(), QString("Loading..."));
    QVERIFY(w.loadingOverlay->movie());

    // The window is not shown here (no GL on this platform): lay it out and
    // deliver the resize by hand.
    const auto resize_to = [&w](QSize size) {
        const QSize old = w.size();
        w.resize(size);
        w.layout()->activate();
        QResizeEvent ev(size, old);
        QApplication::sendEvent(&w, &ev);
    };
    resize_to(QSize(1000, 700));
    w.loadingOverlay->show_message();
    QCOMPARE(w.loadingOverlay->label()->text(), QString("  Loading...  "));
    QVERIFY(!w.loadingOverlay->isHidden());
    QVERIFY(!w.centralWidget()->geometry().isEmpty());
    QCOMPARE(w.loadingOverlay->geometry(), w.centralWidget()->geometry());
    QCOMPARE(w.loadingOverlay->movie()->state(), QMovie::Running);

    w.loadingOverlay->show_message("Fetching categories");
    QCOMPARE(w.loadingOverlay->label()->text(), QString("  Fetching categories  "));

    // A resize keeps it over the central area.
    resize_to(QSize(1400, 800));
    QCOMPARE(w.centralWidget()->width(), 1400);
    QCOMPARE(w.loadingOverlay->geometry(), w.centralWidget()->geometry());

    w.loadingOverlay->hide_overlay();
    QVERIFY(w.loadingOverlay->isHidden());
    QCOMPARE(w.loadingOverlay->movie()->state(), QMovie::NotRunning);
    QCOMPARE(w.loadingOverlay->label()->text(), QString("  Fetching categories  "));
    w.loadingOverlay->hide_overlay(); // hiding a hidden overlay changes nothing
    QVERIFY(w.loadingOverlay->isHidden());
}

void TestMainWindow::title_precedence()
{
    MainWindow w;
    QLabel detail_title;
    w.detailTitle = &detail_title;

    w._refresh_window_title();
    QCOMPARE(w.windowTitle(), QString("Tarkel Player"));

    w._sources->current.name = "My List";
    w._refresh_window_title();
    QCOMPARE(w.windowTitle(), QString("My List"));

    // The detail page's title while it is shown; an empty one falls through.
    w._channel_list->state().showing_detail = true;
    w._refresh_window_title();
    QCOMPARE(w.windowTitle(), QString("My List"));
    detail_title.setText("A Film");
    w._refresh_window_title();
    QCOMPARE(w.windowTitle(), QString("A Film"));

    w._playback->now.channel_name = QString("News HD");
    w._refresh_window_title();
    QCOMPARE(w.windowTitle(), QString("News HD"));

    w._refresh_window_title("Sports");
    QCOMPARE(w.windowTitle(), QString("Sports"));

    // Empty texts never win.
    w._playback->now.channel_name = QString();
    w._channel_list->state().showing_detail = false;
    w._refresh_window_title(QString());
    QCOMPARE(w.windowTitle(), QString("My List"));
    w.detailTitle = nullptr;
}

void TestMainWindow::event_filter_passes_other_types()
{
    for (QEvent::Type t : { QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
             QEvent::MouseButtonDblClick, QEvent::Wheel, QEvent::ContextMenu, QEvent::Enter,
             QEvent::Leave, QEvent::Resize })
        QVERIFY(MainWindow::_filters_event_type(t));
    for (QEvent::Type t : { QEvent::KeyPress, QEvent::KeyRelease, QEvent::Paint, QEvent::Timer,
             QEvent::MetaCall, QEvent::UpdateRequest, QEvent::Show })
        QVERIFY(!MainWindow::_filters_event_type(t));

    // Installed on the application: every object's events reach it.
    MainWindow w;
    QLineEdit other;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QVERIFY(!w.eventFilter(&other, &key)); // keys are never taken here
}

void TestMainWindow::close_writes_pending_settings()
{
    MainWindow w;
    w._config_store->update_value("volume", 40);
    // The debounce timer has not fired: the close writes the change itself.
    QVERIFY(w.close());
    const settings::Json doc = read_settings(*home_);
    QVERIFY(doc.is_object());
    QCOMPARE(doc.value("volume", 0), 40);
}

void TestMainWindow::close_cancels_and_waits_for_workers()
{
    MainWindow w;
    auto *stubborn = new StubbornWorker;
    auto *prompt = new PromptWorker;
    QPointer<BackgroundWorker> stubborn_alive(stubborn);
    w._guide->_epg_workers.insert(stubborn);
    w._guide->_epg_workers.insert(prompt);
    stubborn->start();
    prompt->start();

    QVERIFY(w.close());
    QVERIFY(prompt->isFinished());
    QVERIFY(stubborn->isCancelled());
    QVERIFY(stubborn->isRunning()); // the close did not wait for it: left to end by itself...
    QCoreApplication::processEvents();
    QVERIFY(stubborn_alive); // ...and never deleted under it
    stubborn->let_go = true;
    QVERIFY(stubborn->wait(30000));
    delete stubborn;
    delete prompt;
}

void TestMainWindow::stall_watchdog_runs()
{
    MainWindow w;
    QVERIFY(w._stall_watchdog);
    QVERIFY(w._stall_watchdog->timer()->isActive());
    QCOMPARE(w._stall_watchdog->timer()->interval(), 16);
    QTest::qWait(50);
    QThread::msleep(150); // the interface thread is blocked
    QTest::qWait(50);
    const QVariantMap report = platform::stall_report(w._stall_watchdog, _EPG_SIZEHINT_CALLS);
    QVERIFY(report.value("worst_ms").toLongLong() >= 140);
    QVERIFY(report.value("over_100ms").toInt() >= 1);
    QVERIFY(report.contains("sizehint_calls"));
    w._stall_watchdog->reset();
    QCOMPARE(
        platform::stall_report(w._stall_watchdog, _EPG_SIZEHINT_CALLS).value("over_100ms").toInt(),
        0);
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
