// The channel picker of a multi-view cell with its loader, against the
// loopback server and the fake Xtream player API: the sources it lists and
// the one it opens first, a playlist file and a served playlist, the tree
// and its search, an Xtream account's categories and channels with the
// remembered source, and the failures (refused login, bad JSON, empty body,
// a 404 whose address carries credentials, Escape during an endless answer).

#include "channel_picker_dialog.h"
#include "channel_picker_loader.h"
#include "config_values.h"
#include "fake_xtream.h"
#include "loopback_server.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using settings::Json;

namespace {
// Only a hang misses it: a loaded machine may take seconds for a step.
constexpr int WAIT_MS = 30000;
// Three channels: one in each of two groups and one with no group, whose name holds a byte that is
// not valid UTF-8. The same bytes are written to disk and served over HTTP, so both ways of
// loading can be held to the same result.
const char PLAYLIST[] = "#EXTM3U\n"
                        "#EXTINF:-1 group-title=\"News\" tvg-logo=\"http://logo/n1.png\",News One\n"
                        "http://example.invalid/n1.ts\n"
                        "#EXTINF:-1 group-title=\"Sport\",Sport One\n"
                        "http://example.invalid/s1.ts\n"
                        "#EXTINF:-1,Loose \xff Channel\n"
                        "http://example.invalid/l1.ts\n";

QStringList combo_texts(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Gives only the outermost rows: the groups with their counts for a playlist, but the channels
// themselves for an Xtream category, which is shown without groups.
QStringList top_texts(const QTreeWidget *t)
{
    QStringList out;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        out << t->topLevelItem(i)->text(0);
    return out;
}
} // namespace

// Runs the dialog, or its loader thread alone, against servers that live as long as the whole test
// run. The dialog loads in the background, so the tests wait for the status text or for _loading
// to drop before they look at the tree. Because the servers are shared, a test that replaces the
// category answer puts it back, and most request counts are compared with one taken just before.
class TestChannelPicker : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // The fake Xtream server is built on this one, so this one is declared first and destroyed
    // last.
    std::unique_ptr<LoopbackServer> server;
    std::unique_ptr<FakeXtreamServer> xtream;
    QString playlist_path;
    // Holds what a dialog last handed to save_last_source. It outlives each test, so a test that
    // checks it needs a choice of its own to have written it.
    Json saved_source;

    // Wraps a test's playlists and accounts in the form the dialog takes. A null last source means
    // nothing is remembered. The category lock callbacks are left unset here; the test that needs
    // them fills them in. The save callback captures this object, so it must outlive the dialog.
    PickerSources sources(const Json &playlists, const Json &accounts, const Json &last = Json())
    {
        PickerSources s;
        s.saved_playlists = playlists;
        s.accounts = accounts;
        s.last_source = last;
        s.entry_source = [](const Json &e) { return settings::get_text(e, "value"); };
        s.save_last_source = [this](const Json &v) { saved_source = v; };
        return s;
    }

    // The server address gets two extra slashes on purpose: the channel address checked later must
    // come out without them. It reads xtream, so it can be called only after initTestCase(). The
    // default password is the one the fake account accepts; any other makes the login fail.
    Json account(const QString &name, const QString &password = QStringLiteral("s3cret"))
    {
        return { { "name", settings::to_std(name) }, { "server", settings::to_std(xtream->server_url() + "//") },
            { "username", "joe" }, { "password", settings::to_std(password) } };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        playlist_path = dir.filePath("list.m3u");
        QFile f(playlist_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(PLAYLIST);
        f.close();
        server = std::make_unique<LoopbackServer>();
        server->route("/list.m3u", LoopbackServer::Response { .body = PLAYLIST, .content_type = "audio/x-mpegurl" });
        // A valid header with no entries: a download that succeeds and still yields no channel.
        server->route("/void.m3u", LoopbackServer::Response { .body = "#EXTM3U\n", .content_type = "audio/x-mpegurl" });
        xtream = std::make_unique<FakeXtreamServer>(*server);
        xtream->add_account("joe", "s3cret");
        // One id is a string and the other a number, so the picker has to cope with both forms.
        xtream->set_categories("live",
            "[{\"category_id\":\"1\",\"category_name\":\"News\"},{\"category_id\":2,\"category_name\":\"Film\"}]");
        // The arguments are the number of channels, the first stream id and the name stem: three
        // channels from id 100, the first named "Xnews 1".
        xtream->set_answer("get_live_streams", "1", FakeXtreamServer::live_streams(3, 100, "Xnews"));
        xtream->set_answer("get_live_streams", "2", FakeXtreamServer::live_streams(2, 200, "Film"));
    }

    void cleanupTestCase()
    {
        // The Xtream fake goes before the server it was built on.
        xtream.reset();
        server.reset();
    }

    void lists_every_source_and_opens_the_current_list()
    {
        // A playlist whose address was too long to use is no source.
        PickerSources s = sources({ { "b list", { { "value", "x" } } }, { "B list", { { "value", "y" } } },
                                      { "Held", settings::held_value(Json { { "value", "z" } }) } },
            Json::array({ account("Home"), { { "server", "http://named.by.server" }, { "username", "u" }, { "password", "p" } } }));
        // The groups are given out of order and one is empty, so the tree has to sort them and
        // find a heading for the channel without a group.
        s.current_channels
            = { Channel("One", "http://a/1", "Zeta"), Channel("Two", "http://a/2", "alpha"),
                  Channel(QString::fromUtf8("ΑΧΕΛΩΟΣ"), "http://a/3", "") };
        ChannelPickerDialog d(s);
        // The current list comes first, then the playlists, then the accounts. "B list" stands
        // before "b list", the held playlist is absent, and the account without a name is shown by
        // its server address.
        QCOMPARE(combo_texts(d.source_combo),
            (QStringList { "Current: Current Playlist", "Playlist: B list", "Playlist: b list",
                "Xtream API: Home", "Xtream API: http://named.by.server" }));
        // Building the dialog only picks the source. Loading needs the event loop, which first
        // runs in the wait on the next line, so the prompt is still there.
        QCOMPARE(d.status_label->text(), QStringLiteral("Select a source to load channels..."));
        QTRY_COMPARE(d.status_label->text(), QStringLiteral("3 channels"));
        // Grouped, by code point: capitals first; three groups open expanded.
        QCOMPARE(top_texts(d.tree), (QStringList { "Uncategorized (1)", "Zeta (1)", "alpha (1)" }));
        QVERIFY(d.tree->topLevelItem(0)->isExpanded());
        QVERIFY(!d.select_btn->isEnabled());
        // A search matches names and group names, ignoring case.
        d.search_input->setText("ZET");
        // Only the group name matches here, since the channel in Zeta is called "One".
        QCOMPARE(top_texts(d.tree), (QStringList { "Zeta (1)" }));
        d.search_input->setText("two");
        // The reverse case: the channel name matches and brings its group along, with the count of
        // matching rows.
        QCOMPARE(top_texts(d.tree), (QStringList { "alpha (1)" }));
        // A final sigma matches the capital one.
        d.search_input->setText(QString::fromUtf8("Αχελωος"));
        // Lower-casing a capital sigma gives the ordinary small one, never the final form, so this
        // match needs case folding on both sides.
        QCOMPARE(top_texts(d.tree), (QStringList { "Uncategorized (1)" }));
        // Back to a filter that leaves one group with one channel, so the first child below is
        // known to be "Two".
        d.search_input->setText("two");
        // A category row selected cannot be chosen; a channel row can.
        d.tree->setCurrentItem(d.tree->topLevelItem(0));
        QVERIFY(!d.select_btn->isEnabled());
        d.tree->setCurrentItem(d.tree->topLevelItem(0)->child(0));
        QVERIFY(d.select_btn->isEnabled());
        QSignalSpy chosen(&d, &ChannelPickerDialog::channel_selected);
        // The click is handled before it returns, so the signal, the result and the saved source
        // can be checked at once, without a wait.
        d.select_btn->click();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen[0][0].toString(), QStringLiteral("http://a/2"));
        QCOMPARE(chosen[0][1].toString(), QStringLiteral("Two"));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The current list has no name to remember, so null is saved in its place.
        QCOMPARE(QString::fromStdString(saved_source.dump()), QStringLiteral("{\"type\":\"current\",\"name\":null}"));
    }

    void keys_choose_or_cancel_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("on_channel");
        // A QDialog result, or -1 where the dialog must stay open. Accepted is 1 and Rejected is
        // 0, so -1 cannot be mistaken for either.
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("chosen");
        QTest::newRow("Return on a channel") << int(Qt::Key_Return) << true << int(QDialog::Accepted) << 1;
        QTest::newRow("Enter on a channel") << int(Qt::Key_Enter) << true << int(QDialog::Accepted) << 1;
        QTest::newRow("Escape on a channel") << int(Qt::Key_Escape) << true << int(QDialog::Rejected) << 0;
        // A category row holds no channel: the dialog stays open.
        QTest::newRow("Return on a category") << int(Qt::Key_Return) << false << -1 << 0;
    }

    void keys_choose_or_cancel()
    {
        QFETCH(int, key);
        QFETCH(bool, on_channel);
        QFETCH(int, result);
        QFETCH(int, chosen);
        // With no playlists or accounts the current list is the only source, so it is the one that
        // loads.
        PickerSources s = sources(Json::object(), Json::array());
        s.current_channels = { Channel("One", "http://a/1", "News"), Channel("Two", "http://a/2", "News") };
        ChannelPickerDialog d(s);
        QSignalSpy finished(&d, &QDialog::finished);
        QSignalSpy picked(&d, &ChannelPickerDialog::channel_selected);
        d.show();
        QTRY_COMPARE(d.status_label->text(), QStringLiteral("2 channels"));
        // A disabled widget takes neither focus nor keys, so the channel count alone is not enough
        // to go on.
        QTRY_VERIFY(d.tree->isEnabled());
        d.tree->setFocus();
        // The keyboard's way: onto the group, then down to its second row.
        QTest::keyClick(d.tree, Qt::Key_Home);
        if (on_channel) {
            // Home stands on the group row; the first Down reaches "One" and the second "Two",
            // which is why the chosen address ends in 2. This works only while the group is
            // expanded.
            QTest::keyClick(d.tree, Qt::Key_Down);
            QTest::keyClick(d.tree, Qt::Key_Down);
        }
        QTest::keyClick(d.tree, Qt::Key(key));
        QCOMPARE(picked.count(), chosen);
        if (chosen)
            QCOMPARE(picked[0][0].toString(), QStringLiteral("http://a/2"));
        // For a key that must do nothing, the absence of the finished signal is checked as well as
        // the dialog still being on screen.
        if (result < 0) {
            QCOMPARE(finished.count(), 0);
            QVERIFY(d.isVisible());
        } else {
            QCOMPARE(finished.count(), 1);
            QCOMPARE(d.result(), result);
        }
    }

    void no_source_at_all()
    {
        ChannelPickerDialog d(sources(Json::object(), Json::array()));
        // The entry for the current list is missing too, because there are no current channels.
        QCOMPARE(d.source_combo->count(), 0);
        QCOMPARE(d.status_label->text(), QStringLiteral("No playlists or accounts configured."));
    }

    void playlists_from_a_file_and_from_an_address()
    {
        // Four kinds of source: a path, an address, an empty value that cannot be loaded, and an
        // address whose list has no channels.
        const Json playlists = { { "Disk", { { "value", settings::to_std(playlist_path) } } },
            { "Web", { { "value", settings::to_std(server->url("/list.m3u")) } } },
            { "Empty", { { "value", "" } } },
            { "Void", { { "value", settings::to_std(server->url("/void.m3u")) } } } };
        // The remembered playlist opens first.
        ChannelPickerDialog d(sources(playlists, Json::array(), { { "type", "playlist" }, { "name", "Web" } }));
        QTRY_COMPARE(d.source_combo->currentText(), QStringLiteral("Playlist: Web"));
        QTRY_COMPARE_WITH_TIMEOUT(d.status_label->text(), QStringLiteral("3 channels"), WAIT_MS);
        // An exact count, which holds because no earlier test asks for this path. It shows that
        // the remembered source was loaded once, not once for the start and again for the
        // selection.
        QCOMPARE(server->hits("/list.m3u"), 1);
        QCOMPARE(top_texts(d.tree), (QStringList { "News (1)", "Sport (1)", "Uncategorized (1)" }));
        // With no current list, the playlists start at index 0 in name order: Disk, Empty, Void,
        // Web.
        d.source_combo->setCurrentIndex(0); // Disk
        // Straight after the switch, the old rows may not stand there as if they belonged to the
        // new source.
        QVERIFY(d.tree->topLevelItemCount() == 0 || d._loading);
        // The status text cannot be waited for here: the list before also ended with "3 channels",
        // so a stale text would pass at once.
        QTRY_VERIFY_WITH_TIMEOUT(!d._loading, WAIT_MS);
        QCOMPARE(d.status_label->text(), QStringLiteral("3 channels"));
        // The invalid byte is dropped, the rest of the name kept.
        QCOMPARE(d.tree->topLevelItem(2)->child(0)->text(0), QStringLiteral("Loose  Channel"));
        d.source_combo->setCurrentIndex(1); // Empty
        QCOMPARE(d.status_label->text(), QStringLiteral("No source URL for playlist."));
        // With nothing to fetch no load is started, and the message is there as soon as the
        // selection changes.
        QVERIFY(!d._loading);
        // A playlist without channels says so over its empty tree.
        d.source_combo->setCurrentIndex(d.source_combo->findText("Playlist: Void"));
        QTRY_VERIFY_WITH_TIMEOUT(!d._loading, WAIT_MS);
        QCOMPARE(d.status_label->text(), QStringLiteral("This playlist has no channels."));
        QCOMPARE(d.tree->topLevelItemCount(), 0);
    }

    void a_failed_download_shows_a_masked_text()
    {
        // No route answers this path, so the server replies 404, and the error text quotes the
        // address with its query.
        const QString address = server->url("/missing.m3u?username=joe&password=s3cret");
        ChannelPickerDialog d(sources({ { "Web", { { "value", settings::to_std(address) } } } }, Json::array()));
        QTRY_VERIFY_WITH_TIMEOUT(d.status_label->text().startsWith("Error: 404 Client Error: "), WAIT_MS);
        // The parameter stays visible with its value replaced, so the message still tells which
        // address failed.
        QVERIFY(d.status_label->text().contains("password=***"));
        QVERIFY(!d.status_label->text().contains("s3cret"));
        QVERIFY(!d.loading_overlay->isVisible());
        // The source list is usable again after a failure, so the user can pick another source.
        QVERIFY(d.source_combo->isEnabled());
    }

    void xtream_categories_then_channels()
    {
        // Clears what an earlier test saved, so the check at the end can only pass on a value
        // saved here.
        saved_source = Json();
        ChannelPickerDialog d(sources(Json::object(), Json::array({ account("Home") }),
            { { "type", "xtream" }, { "name", "Home" }, { "category_id", 2 } }));
        // The remembered category (a number) loads without the user.
        QTRY_COMPARE_WITH_TIMEOUT(d.status_label->text(), QStringLiteral("2 channels"), WAIT_MS);
        QCOMPARE(d.category_combo->currentText(), QStringLiteral("Film"));
        // Within an Xtream category the channels are the top rows themselves, with no group above
        // them and no count.
        QCOMPARE(top_texts(d.tree), (QStringList { "Film 1", "Film 2" }));
        QCOMPARE(d.search_input->placeholderText(), QStringLiteral("Search within category..."));
        // Another category; the request carries the picker's User-Agent.
        d.category_combo->setCurrentIndex(1);
        // The count changes from 2 to 3 here, so the status text is a sure sign that the new
        // category has arrived.
        QTRY_COMPARE_WITH_TIMEOUT(d.status_label->text(), QStringLiteral("3 channels"), WAIT_MS);
        const auto requests = xtream->api_requests();
        QCOMPARE(requests.last().param("action"), QStringLiteral("get_live_streams"));
        QCOMPARE(requests.last().param("category_id"), QStringLiteral("1"));
        QCOMPARE(requests.last().user_agent, QByteArray("IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)"));
        QSignalSpy chosen(&d, &ChannelPickerDialog::channel_selected);
        // Emitting the tree's signal stands in for a real double click, so the dialog need not be
        // shown.
        emit d.tree->itemDoubleClicked(d.tree->topLevelItem(0), 0);
        QCOMPARE(chosen.count(), 1);
        // The address is made of server, user name, password and stream id. The account's two
        // trailing slashes are gone, and 100 is the first id of this category.
        QCOMPARE(chosen[0][0].toString(), xtream->server_url() + "/joe/s3cret/100");
        QCOMPARE(chosen[0][1].toString(), QStringLiteral("Xnews 1"));
        // The id is saved in the form the server sent it, here a string, whereas the remembered
        // one at the start was a number.
        QCOMPARE(QString::fromStdString(saved_source.dump()),
            QStringLiteral("{\"type\":\"xtream\",\"name\":\"Home\",\"category_id\":\"1\"}"));
    }

    // Protected categories stay locked until the PIN opens them: a playlist
    // group shows as one row without its channels (also to the search), an
    // Xtream category asks before its channels load. A refused PIN leaves
    // everything locked and loads nothing.
    void protected_categories_ask_for_the_pin()
    {
        QStringList asked;
        // The unlock callback captures this by reference, so changing it later changes the reply
        // the open dialog gets.
        bool answer = false;
        PickerSources s = sources(Json::object(), Json::array({ account("Home") }));
        s.current_channels = { Channel("Cartoons", "http://a/c", "Kids"),
            Channel("Puppets", "http://a/p", "Kids"), Channel("Daily", "http://a/d", "News") };
        // One rule by category name covers both a playlist group and an Xtream category.
        s.is_protected = [](const QString &c) { return c == "Kids" || c == "Film"; };
        s.unlock = [&](const QString &c) {
            asked << c;
            return answer;
        };
        ChannelPickerDialog d(s);
        // The total still includes the two locked channels, although the tree does not show them.
        QTRY_COMPARE(d.status_label->text(), QStringLiteral("3 channels"));
        QCOMPARE(top_texts(d.tree), (QStringList { QString::fromUtf8("🔒 Kids"), "News (1)" }));
        QCOMPARE(d.tree->topLevelItem(0)->childCount(), 0);
        // This would match "Cartoons", but a hit would give away a locked channel, so nothing is
        // shown.
        d.search_input->setText("cart");
        QCOMPARE(top_texts(d.tree), QStringList());
        // The group's own name can still be found, and its row stays locked.
        d.search_input->setText("kid");
        QCOMPARE(top_texts(d.tree), QStringList { QString::fromUtf8("🔒 Kids") });
        emit d.tree->itemDoubleClicked(d.tree->topLevelItem(0), 0);
        QCOMPARE(asked, QStringList { "Kids" });
        QCOMPARE(top_texts(d.tree), QStringList { QString::fromUtf8("🔒 Kids") });
        answer = true;
        emit d.tree->itemDoubleClicked(d.tree->topLevelItem(0), 0);
        // The search "kid" is still set. It matches the group name, so both channels appear, not
        // only those whose names match.
        QCOMPARE(top_texts(d.tree), QStringList { "Kids (2)" });
        QVERIFY(d.tree->topLevelItem(0)->isExpanded());
        // Open for the rest of the dialog: the search asks no more.
        d.search_input->setText("pup");
        QCOMPARE(top_texts(d.tree), QStringList { "Kids (1)" });
        // Two in all: the refused attempt and the granted one.
        QCOMPARE(asked.size(), 2);
        d.tree->setCurrentItem(d.tree->topLevelItem(0)->child(0));
        // The plain category name, without the lock mark or the count seen in the row's text.
        QCOMPARE(d.selected_category(), QStringLiteral("Kids"));

        // Xtream: the locked category is marked; refusing leaves the
        // placeholder and sends no request for its channels.
        asked.clear();
        answer = false;
        d.source_combo->setCurrentIndex(1);
        // Three entries: the placeholder and the two categories. Waiting for _loading as well
        // makes sure that the category request is over before requests are counted.
        QTRY_VERIFY_WITH_TIMEOUT(d.category_combo->count() == 3 && !d._loading, WAIT_MS);
        QCOMPARE(combo_texts(d.category_combo),
            (QStringList { "-- Select a category --", "News", QString::fromUtf8("🔒 Film") }));
        const qsizetype before = xtream->api_requests().size();
        d.category_combo->setCurrentIndex(2);
        QCOMPARE(asked, QStringList { "Film" });
        // A refusal puts the selection back on the placeholder. Besides looking right, this lets
        // the next attempt work: a combo box reports a change of index only when the index really
        // changes, so choosing 2 again would otherwise do nothing.
        QCOMPARE(d.category_combo->currentIndex(), 0);
        QCOMPARE(d.tree->topLevelItemCount(), 0);
        QCOMPARE(xtream->api_requests().size(), before);
        answer = true;
        d.category_combo->setCurrentIndex(2);
        QTRY_COMPARE_WITH_TIMEOUT(d.status_label->text(), QStringLiteral("2 channels"), WAIT_MS);
        d.tree->setCurrentItem(d.tree->topLevelItem(0));
        // The chosen category is known from the combo box here, since the channel rows have no
        // parent, and again it comes without the lock mark.
        QCOMPARE(d.selected_category(), QStringLiteral("Film"));
    }

    void xtream_failures_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("body");
        // The body is left null because this row never uses it: the login fails before the
        // category answer matters.
        QTest::newRow("refused login") << "wrong" << QByteArray();
        QTest::newRow("bad json") << "s3cret" << QByteArray("{oops");
        QTest::newRow("empty body") << "s3cret" << QByteArray("");
    }
    void xtream_failures()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, body);
        // Only the rows with the right password replace the category answer; with the wrong one
        // the refusal comes from the account check.
        if (password == "s3cret")
            xtream->set_raw("get_live_categories", QString(), { .body = body, .content_type = "application/json" });
        ChannelPickerDialog d(sources(Json::object(), Json::array({ account("Home", password) })));
        QTRY_VERIFY_WITH_TIMEOUT(d.status_label->text().startsWith("Error: "), WAIT_MS);
        // Covers the mistyped password as well as the right one: neither may show up in an error
        // text.
        QVERIFY(!d.status_label->text().contains(password));
        QVERIFY(!d.loading_overlay->isVisible());
        QVERIFY(!d._loading);
        QVERIFY(d.source_combo->isEnabled());
        // Each row leaves the shared server answering normally again, or the next test would start
        // with a broken category list.
        xtream->set_categories("live",
            "[{\"category_id\":\"1\",\"category_name\":\"News\"},{\"category_id\":2,\"category_name\":\"Film\"}]");
    }

    void escape_during_an_endless_answer_cancels_it()
    {
        // Headers, then a blank now and then without end: the read time-out
        // never fires, so only a cancel can end the transfer.
        xtream->set_raw("get_live_categories", QString(),
            { .body = " ", .content_type = "application/json", .bytes_per_second = 20,
                .endless = true });
        // A failed check returns from the function at once, so a guard is used to put the
        // categories back on every way out.
        auto forget = qScopeGuard([this] {
            xtream->set_categories("live",
                "[{\"category_id\":\"1\",\"category_name\":\"News\"},"
                "{\"category_id\":2,\"category_name\":\"Film\"}]");
        });
        // Hits add up over the whole run, so the wait below looks for one more than there were
        // before.
        const int before = xtream->hits("get_live_categories");
        // On the heap, because the test has to delete the dialog while its loader may still be
        // running.
        auto *d = new ChannelPickerDialog(sources(Json::object(), Json::array({ account("Home") })));
        d->show();
        QSignalSpy chosen(d, &ChannelPickerDialog::channel_selected);
        // Escape has to arrive in the middle of a transfer, so the server must have seen the
        // request first.
        QTRY_VERIFY_WITH_TIMEOUT(xtream->hits("get_live_categories") > before, WAIT_MS);
        QVERIFY(d->loading_overlay->isVisible());
        // Watches the loader without owning it: a QPointer turns null when the object is deleted,
        // which is what the end of the test waits for.
        const QPointer<ChannelPickerLoadThread> loader = d->_load_thread;
        QVERIFY(loader);
        // Escape returns although the answer never ends: the dialog does not
        // wait for the transfer.
        QTest::keyClick(d, Qt::Key_Escape);
        QCOMPARE(d->result(), int(QDialog::Rejected));
        // The dialog has already let go of its loader, though the thread may need a moment more to
        // stop.
        QVERIFY(!d->_load_thread);
        delete d;
        // The cancel ended the transfer: the loader's thread ends and the
        // loader goes, with nothing chosen.
        QTRY_VERIFY_WITH_TIMEOUT(!loader, WAIT_MS);
        // The spy keeps its count after the dialog is gone, so a late signal would have been
        // recorded.
        QCOMPARE(chosen.count(), 0);
    }

    void loader_reads_text_as_written_data()
    {
        QTest::addColumn<QByteArray>("content_type");
        QTest::addColumn<QByteArray>("name"); // as served
        QTest::newRow("text/plain, UTF-8")
            << QByteArray("text/plain") << QByteArray("Z\xC3\xBCrich");
        // A lone 0xFC byte is not valid UTF-8, so the loader has to read this text as Latin-1. All
        // rows must end in the same name.
        QTest::newRow("text/plain, Latin-1") << QByteArray("text/plain") << QByteArray("Z\xFCrich");
        QTest::newRow("declared UTF-8")
            << QByteArray("audio/x-mpegurl; charset=utf-8") << QByteArray("Z\xC3\xBCrich");
    }

    void loader_reads_text_as_written()
    {
        QFETCH(QByteArray, content_type);
        QFETCH(QByteArray, name);
        // Each row gets a path of its own from its tag, percent-encoded because the tags contain
        // spaces, commas and slashes.
        const QByteArray route = "/" + QByteArray(QTest::currentDataTag()).toPercentEncoding();
        server->route(route,
            { .body = "#EXTM3U\n#EXTINF:-1," + name + "\nhttp://s/1\n",
                .content_type = content_type });
        ChannelPickerLoadThread l("m3u_url", server->url(QString::fromLatin1(route)));
        QSignalSpy got(&l, &ChannelPickerLoadThread::finished_loading);
        l.start();
        QVERIFY(l.wait(WAIT_MS));
        // Waiting for a thread runs no event loop, so anything it queued for this one is handled
        // here, before the signals are counted.
        QCoreApplication::processEvents();
        QCOMPARE(got.count(), 1);
        const auto channels = got.first().first().value<ChannelList>();
        QCOMPARE(channels.size(), 1);
        QCOMPARE(channels.first().name().value_or(QString()), QStringLiteral("Zürich"));
    }

    void loader_edges()
    {
        // Cancelled before it starts: no request, no signal.
        const int before = server->hits("/list.m3u");
        auto *loader = new ChannelPickerLoadThread("m3u_url", server->url("/list.m3u"));
        QSignalSpy done(loader, &ChannelPickerLoadThread::finished_loading);
        // The request to cancel must survive start(): the thread still runs and ends, but fetches
        // nothing.
        loader->cancel();
        loader->start();
        QVERIFY(loader->wait(WAIT_MS));
        QCoreApplication::processEvents();
        QCOMPARE(done.count(), 0);
        QCOMPARE(server->hits("/list.m3u"), before);
        delete loader;
        // An unknown kind ends without a signal; a missing file is an error,
        // and so are a FIFO without a writer and a device, never a read that
        // waits for good or runs without end.
        const QString fifo = dir.filePath("pipe.m3u");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The same missing path appears under two kinds: as "other" it gives no error, as a file
        // it does, so the silence comes from the kind and not from the path.
        const QList<QPair<QString, QString>> reads {
            { "other", dir.filePath("nothing.m3u") },
            { "m3u_file", dir.filePath("nothing.m3u") },
            { "m3u_file", fifo },
            { "m3u_file", "/dev/zero" },
        };
        for (const auto &[kind, path] : reads) {
            ChannelPickerLoadThread l(kind, path);
            QSignalSpy err(&l, &ChannelPickerLoadThread::error_occurred);
            l.start();
            // A read that blocks on the FIFO or never finishes on the device shows up as a
            // time-out here, with the path in the message.
            QVERIFY2(l.wait(WAIT_MS), qPrintable(path));
            QCoreApplication::processEvents();
            QCOMPARE(err.count(), kind == QLatin1String("other") ? 0 : 1);
        }
        // Without a category the stream request sends three parameters.
        ChannelPickerLoadThread all("xtream_streams", QString(), account("Home"));
        QSignalSpy got(&all, &ChannelPickerLoadThread::finished_loading);
        all.start();
        QVERIFY(all.wait(WAIT_MS));
        QCoreApplication::processEvents();
        QCOMPARE(got.count(), 1);
        // The names are compared in order and in full, so an empty category_id sent along would
        // fail the test.
        QCOMPARE(xtream->api_requests().last().names(), (QStringList { "username", "password", "action" }));
    }
};

// Dialogs need a full widget application, which this macro sets up before it runs the tests.
QTEST_MAIN(TestChannelPicker)
#include "test_channel_picker.moc"
