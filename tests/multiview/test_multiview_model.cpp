// The layout table and its invariants, the replacement layout for a saved
// grid whose layout is gone, the chooser's thumbnail rectangles, the saved
// state read from any shape and written without passwords (a stream whose
// account waits for its password kept as saved), a cell's address after an
// edit of its account's password, and the window mapping probe with and
// without its library.

#include "changed_password.h"
#include "channel_picker_loader.h"
#include "multiview_layouts.h"
#include "multiview_state.h"
#include "password_rows.h"
#include "window_probe.h"

#include <QtTest>

using settings::Json;

namespace {
// The first account is made to need encoding: its password holds '@' and '/', and its name a space
// that turns into %20 inside a marker. Its server ends in a slash, while the addresses in the
// tests carry just one slash after the port, so matching has to cope with both spellings.
const Json ACCOUNTS = Json::array({
    { { "name", "Home TV" }, { "server", "http://tv.example:8080/" }, { "username", "joe" },
        { "password", "p@ss/w" } },
    { { "name", "Other" }, { "server", "http://other.example" }, { "username", "ann" },
        { "password", "zz" } } });
}

// JSON written with single quotes, which moc reads without trouble.
Json J(QByteArray text)
{
    // Every single quote is replaced, so a text passed in cannot contain an apostrophe as data.
    // Malformed JSON throws here instead of reaching the code under test.
    return Json::parse(text.replace('\'', '"').toStdString());
}

// Each slot whose name ends in _data fills the rows for the test of the same name, which then runs
// once per row. The tests build their own states and share only the constant accounts and the
// global window probe, which the probe tests set before they use it.
class TestMultiViewModel : public QObject
{
    Q_OBJECT

private slots:
    void every_layout_tiles_its_grid()
    {
        // Number of cells of each layout, by position in the layout order. A layout that is added
        // or moved needs its entry here at the same index, and the two sizes of 9 below follow the
        // table too.
        const QList<int> counts { 2, 2, 4, 3, 3, 4, 6, 9, 12 };
        const QStringList &order = multiview::MULTIVIEW_LAYOUT_ORDER();
        QCOMPARE(order.size(), 9);
        // A set drops duplicates, so an equal size proves that no id is listed twice.
        QCOMPARE(QSet<QString>(order.begin(), order.end()).size(), 9);
        for (int i = 0; i < order.size(); ++i) {
            const MultiViewLayout *l = multiview::find_layout(order[i]);
            QVERIFY(l);
            QCOMPARE(l->id, order[i]);
            QCOMPARE(l->cells.size(), counts[i]);
            QCOMPARE(l->cells[0].row, 0);
            QCOMPARE(l->cells[0].col, 0);
            // One counter per grid position, stored row by row. In a grid four columns wide, row 1
            // and column 1 have index 1 * 4 + 1 = 5.
            QList<int> covered(l->grid_rows * l->grid_cols, 0);
            for (const MultiViewLayoutCell &c : l->cells)
                for (int r = c.row; r < c.row + c.rowspan; ++r)
                    for (int k = c.col; k < c.col + c.colspan; ++k) {
                        // Must come before the increment: a span that leaves the grid ends the
                        // test here instead of writing outside the list.
                        QVERIFY2(r < l->grid_rows && k < l->grid_cols, qPrintable(l->id));
                        ++covered[r * l->grid_cols + k];
                    }
            // A counter of 0 would be a gap in the grid and 2 an overlap of two cells.
            QVERIFY2(std::all_of(covered.begin(), covered.end(), [](int n) { return n == 1; }),
                qPrintable(l->id));
        }
        // The ids give columns first, then rows: "3x2" has two rows and "4x3" four columns.
        QCOMPARE(multiview::find_layout("3x2")->grid_rows, 2);
        QCOMPARE(multiview::find_layout("4x3")->grid_cols, 4);
        // Cells are numbered row by row, so cell 5 of four columns lies in row 5 / 4 = 1 and
        // column 5 % 4 = 1.
        QCOMPARE(multiview::find_layout("4x3")->cells[5].row, 1);
        QCOMPARE(multiview::find_layout("4x3")->cells[5].col, 1);
        QVERIFY(!multiview::find_layout("5x5"));
    }

    void replacement_layout_by_stream_count()
    {
        // The index is the number of streams. Sizes without an exact match go up to the next one:
        // five streams take the six cells of "3x2", seven the nine of "3x3". Where several layouts
        // have the same number of cells the choice is fixed, for example "2x2" and not "1+3" for
        // four.
        const QStringList expected { "1x2_horizontal", "1x2_horizontal", "1x2_horizontal",
            "1+2_left", "2x2", "3x2", "3x2", "3x3", "3x3", "3x3", "4x3", "4x3", "4x3" };
        for (int n = 0; n <= 12; ++n) {
            const MultiViewLayout *l = multiview::smallest_layout_for(n);
            QVERIFY(l);
            QCOMPARE(l->id, expected[n]);
        }
        // The largest layout has twelve cells, so thirteen streams get a null pointer.
        QVERIFY(!multiview::smallest_layout_for(13));
    }

    void restore_plan_of_a_gone_layout()
    {
        // Each stream carries its number in address and name, so a moved one can still be
        // recognised.
        auto stream = [](int i) {
            return MultiViewStream { QStringLiteral("http://s/%1").arg(i), QStringLiteral("S%1").arg(i), {} };
        };
        // Sparse positions close up; the active stream is followed.
        MultiViewState sparse { "5x5", { stream(0), {}, {}, {}, stream(4), {}, {}, stream(7) }, 7 };
        // Streams 0, 4 and 7 move to positions 0, 1 and 2, and three streams ask for "1+2_left".
        // The active index 7 becomes 2 because it follows its stream, not its old position.
        auto plan = multiview::plan_restore(sparse);
        QVERIFY(plan && plan->replaced);
        QCOMPARE(plan->layout->id, QStringLiteral("1+2_left"));
        QCOMPARE(plan->streams.size(), 3);
        QCOMPARE(plan->streams[1].url, QStringLiteral("http://s/4"));
        QCOMPARE(plan->streams[2].url, QStringLiteral("http://s/7"));
        QCOMPARE(plan->active_cell, 2);
        // An empty active cell leaves cell 0 active.
        sparse.active_cell = 5;
        // Position 5 holds no stream, so there is nothing to follow.
        QCOMPARE(multiview::plan_restore(sparse)->active_cell, 0);
        // Thirteen streams fit nowhere.
        MultiViewState many { "gone", {}, 0 };
        for (int i = 0; i < 13; ++i)
            many.streams << stream(i);
        QVERIFY(!multiview::plan_restore(many));
        // With twelve left the same state fits again, which puts the limit exactly between 12 and
        // 13.
        many.streams.removeLast();
        QCOMPARE(multiview::plan_restore(many)->layout->id, QStringLiteral("4x3"));
        // A layout of the table is kept with its streams as saved.
        MultiViewState own { "3x3", { {}, stream(1) }, 1 };
        // "3x3" is in the table, so nothing is closed up: the empty position 0 stays and the
        // active index 1 still points at the same stream.
        plan = multiview::plan_restore(own);
        QVERIFY(plan && !plan->replaced);
        QCOMPARE(plan->layout->id, QStringLiteral("3x3"));
        QCOMPARE(plan->streams.size(), 2);
        QVERIFY(plan->streams[0].url.isEmpty());
        QCOMPARE(plan->active_cell, 1);
        // No id reads as 2x2.
        QCOMPARE(multiview::plan_restore({ "", { stream(0) }, 0 })->layout->id, QStringLiteral("2x2"));
    }

    void thumbnail_rectangles()
    {
        using R = QList<std::array<int, 4>>;
        auto rects = [](const char *id) {
            R out;
            for (const auto &r : multiview::thumbnail_rects(*multiview::find_layout(id), 100, 70))
                out.append({ r.x, r.y, r.w, r.h });
            return out;
        };
        // With a margin of 8 and a gap of 4, two columns are (100 - 16 - 4) / 2 = 40 wide and two
        // rows (70 - 16 - 4) / 2 = 25 high; the second column starts at 8 + 40 + 4 = 52. The outer
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(rects("2x2"), (R { { 8, 8, 40, 25 }, { 52, 8, 40, 25 }, { 8, 37, 40, 25 }, { 52, 37, 40, 25 } }));
        // Three rows share 70 - 16 - 8 = 46 pixels, rounded down to 15 each, and start at 8, 27
        // and 46. The tall cell is 54 high, the full inner height, and not 3 * 15 + 8 = 53, so a
        // span is not the sum of rounded rows.
        QCOMPARE(rects("1+3"), (R { { 8, 8, 40, 54 }, { 52, 8, 40, 15 }, { 52, 27, 40, 15 }, { 52, 46, 40, 15 } }));
        const R grid = rects("4x3");
        QCOMPARE(grid.size(), 12);
        QCOMPARE(grid[0], (std::array<int, 4> { 8, 8, 18, 15 }));
        // Four columns are (84 - 12) / 4 = 18 wide. Cell 7 is row 1, column 3, so x is 8 + 3 * 22
        // = 74 and y is 8 + 19 = 27.
        QCOMPARE(grid[7], (std::array<int, 4> { 74, 27, 18, 15 }));
        QCOMPARE(grid[11], (std::array<int, 4> { 74, 46, 18, 15 }));
        const auto big = multiview::thumbnail_rects(*multiview::find_layout("1+3"), 100, 70);
        // The cell that spans the rows is marked big; a grid of equal cells such as "3x3" below
        // marks none.
        QVERIFY(big[0].big && !big[1].big);
        for (const auto &r : multiview::thumbnail_rects(*multiview::find_layout("3x3"), 100, 70))
            QVERIFY(!r.big);
    }

    void malformed_saved_state_reads_as_none_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("not an object") << QByteArray("[1,2]");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("no layout") << QByteArray("{'streams':[{'url':'http://a/x'}]}");
        QTest::newRow("layout not text") << QByteArray("{'layout_id':3,'streams':[{'url':'http://a/x'}]}");
        QTest::newRow("streams not a list") << QByteArray("{'layout_id':'2x2','streams':{'url':'x'}}");
        QTest::newRow("empty streams") << QByteArray("{'layout_id':'2x2','streams':[]}");
        // Entries without a usable address do not count as streams, so a list made up of them is
        // treated like an empty one.
        QTest::newRow("only empty urls") << QByteArray("{'layout_id':'2x2','streams':[{'url':''},7,null]}");
        // The marker names an account that is not in the list. Its address is emptied, and with no
        // other stream left the whole state reads as none.
        QTest::newRow("only a gone account") << QByteArray(
            "{'layout_id':'2x2','streams':[{'url':'http://gone/{xtream-account:Gone}/1'}]}");
    }
    void malformed_saved_state_reads_as_none()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!multiview::read_state(J(json), ACCOUNTS));
    }

    void odd_entries_read_as_empty_streams()
    {
        // Bad entries keep their position as empty streams, so the good one stays at index 1. An
        // active cell given as text falls back to 0. The layout id "x" is not checked while
        // reading; finding a replacement for it is the work of plan_restore().
        const auto s = multiview::read_state(J(
            "{'layout_id':'x','streams':[5,{'url':'http://a/1','name':'A'},{'url':7}],'active_cell':'2'}"),
            ACCOUNTS);
        QVERIFY(s);
        QCOMPARE(s->streams.size(), 3);
        QVERIFY(s->streams[0].url.isEmpty() && s->streams[2].url.isEmpty());
        QCOMPARE(s->streams[1].name, QStringLiteral("A"));
        QCOMPARE(s->active_cell, 0);
    }

    void saved_addresses_carry_no_password()
    {
        // Stream 0 has the long /live/ form of an account address, stream 2 the short form of the
        // picker. Stream 3 carries the second account's login but on a different host, so it must
        // not be matched.
        MultiViewState state { "2x2",
            { { "http://tv.example:8080/live/joe/p%40ss%2Fw/12.ts", "News", "" },
                { "", "", "" },
                { "http://tv.example:8080/joe/p%40ss%2Fw/7", "Picker", "http://logo/x.png" },
                { "http://plain.example/live/ann/zz/1.ts", "Not an account of that server", "" } },
            2 };
        const Json stored = multiview::state_to_json(state, ACCOUNTS);
        const std::string text = stored.dump();
        QVERIFY(text.find("p%40ss") == std::string::npos);
        // The marker takes the place of the user name as well as the password.
        QVERIFY(text.find("joe") == std::string::npos);
        QCOMPARE(QString::fromStdString(stored["streams"][0]["url"].get<std::string>()),
            QStringLiteral("http://tv.example:8080/live/{xtream-account:Home%20TV}/12.ts"));
        // Another server's address is left as it is (it is no saved account's).
        QCOMPARE(QString::fromStdString(stored["streams"][3]["url"].get<std::string>()),
            state.streams[3].url);
        QCOMPARE(stored["active_cell"].get<int>(), 2);

        // Reading with the same accounts turns the markers back into full addresses, so saving and
        // loading gives the state it started from.
        const auto back = multiview::read_state(stored, ACCOUNTS);
        QVERIFY(back);
        QCOMPARE(back->layout_id, QStringLiteral("2x2"));
        // Refilled encoded, as the addresses were built.
        QCOMPARE(back->streams[0].url, state.streams[0].url);
        QCOMPARE(back->streams[2].url, state.streams[2].url);
        QCOMPARE(back->streams[2].logo, QStringLiteral("http://logo/x.png"));
        QCOMPARE(back->active_cell, 2);
        // The account gone: its streams lose their address, the others stay.
        const auto without = multiview::read_state(stored, Json::array());
        QVERIFY(without);
        QVERIFY(without->streams[0].url.isEmpty());
        QCOMPARE(without->streams[3].url, state.streams[3].url);
    }

    // A saved grid of an account whose password holds any character: the
    // stored record holds none of its forms, and each cell comes back with
    // the address as it is built, also one that was put in unencoded.
    void saved_grid_of_any_password_data()
    {
        // The rows supply a password and the path segment it is expected to become once encoded.
        add_password_rows();
    }
    void saved_grid_of_any_password()
    {
        QFETCH(QString, password);
        QFETCH(QString, segment);
        const QString server = "http://tv.example:8080";
        const Json accounts
            = Json::array({ { { "name", "Home" }, { "server", server.toStdString() },
                { "username", "joe" }, { "password", password.toStdString() } } });
        const QString live = server + "/live/joe/" + segment + "/12.ts";
        const QString picked = server + "/joe/" + segment + "/7";
        // Ties the row's segment to what the picker really builds, so the comparisons below rest
        // on the same encoding.
        QCOMPARE(ChannelPickerLoadThread::stream_url(server, "joe", password, "7"), picked);
        // The third stream has the password unencoded, which may put characters such as '/' into
        // the path. It must still be recognised as this account's.
        MultiViewState state { "2x2",
            { { live, "News", "" }, { picked, "Picker", "" },
                { server + "/live/joe/" + password + "/12.ts", "In clear", "" } },
            0 };
        const Json stored = multiview::state_to_json(state, accounts);
        // Searches for a piece of the password that encoding leaves unchanged. This only tells
        // something for passwords that contain "Pw", so a new row needs it too.
        QVERIFY2(stored.dump().find("Pw") == std::string::npos, stored.dump().c_str());
        const auto back = multiview::read_state(stored, accounts);
        QVERIFY(back);
        QCOMPARE(back->streams[0].url, live);
        QCOMPARE(back->streams[1].url, picked);
        // The address put in unencoded comes back in the encoded form, equal to the first stream
        // and not to its own input.
        QCOMPARE(back->streams[2].url, live);

        // The grid saved after the account was removed (the controller adds
        // the removed records to the saved ones): its name stands for the
        // password, which no saved account refills.
        Json with_removed = Json::array();
        // Holds the same records as `accounts`, in the role of accounts that are already removed
        // but still known while saving.
        for (const Json &gone : accounts)
            with_removed.push_back(gone);
        const Json after = multiview::state_to_json(state, with_removed);
        QVERIFY2(after.dump().find("Pw") == std::string::npos, after.dump().c_str());
        const auto gone = multiview::read_state(after, Json::array());
        // No state, no streams or an empty first address all pass. The order matters, since each
        // test guards the access after it.
        QVERIFY(!gone || gone->streams.isEmpty() || gone->streams[0].url.isEmpty());
    }

    // An account whose password the credential store did not give back:
    // its cells keep their saved address and wait for it, the grid saved
    // again holds them as they were, and once the password is there they
    // read back playable. A grid of nothing but waiting cells is no grid to
    // restore; an account that is gone still loses its cells.
    void a_stream_waits_for_its_accounts_password()
    {
        // A marker in place of user name and password, the form in which state_to_json() stores an
        // account's address.
        const QString marked = "http://other.example/live/{xtream-account:Other}/3.ts";
        const Json stored = J("{'layout_id':'2x2','active_cell':1,'streams':["
                              "{'url':'http://tv.example:8080/{xtream-account:Home%20TV}/7',"
                              "'name':'Home','logo':''},"
                              "{'url':'"
            + marked.toUtf8() + "','name':'Waits','logo':'http://logo/w.png'}]}");
        Json locked = ACCOUNTS;
        // The account is still listed and only its password is empty. That difference makes its
        // cells wait, where a missing account would cost them their address.
        locked[1]["password"] = "";
        const auto state = multiview::read_state(stored, locked);
        QVERIFY(state);
        // The other account has its password, so its cell is refilled as usual next to the waiting
        // one.
        QCOMPARE(state->streams[0].url, QStringLiteral("http://tv.example:8080/joe/p%40ss%2Fw/7"));
        QCOMPARE(state->streams[0].waiting_account, QString());
        QCOMPARE(state->streams[1].url, marked);
        QCOMPARE(state->streams[1].waiting_account, QStringLiteral("Other"));
        QCOMPARE(state->streams[1].logo, QStringLiteral("http://logo/w.png"));
        // A waiting cell has an address, its marker, but cannot be played, hence two with an
        // address and one playable.
        QCOMPARE(multiview::count_with_url(state->streams), 2);
        QCOMPARE(multiview::count_playable(state->streams), 1);

        // Saved while the password is absent, the marker goes through unchanged. Without this, one
        // start with a locked store would lose the cell for good.
        const Json again = multiview::state_to_json(*state, locked);
        QCOMPARE(again["streams"][1]["url"], Json(marked.toStdString()));
        const auto unlocked = multiview::read_state(again, ACCOUNTS);
        QVERIFY(unlocked);
        QCOMPARE(unlocked->streams[1].url, QStringLiteral("http://other.example/live/ann/zz/3.ts"));
        QCOMPARE(unlocked->streams[1].waiting_account, QString());

        // Removing entry 0 takes away the only playable stream, so the waiting one alone yields no
        // state.
        Json only_waiting = stored;
        only_waiting["streams"].erase(0);
        QVERIFY(!multiview::read_state(only_waiting, locked));
        // Here the second account is missing altogether, not just without its password, so the
        // cell loses its address and waits for nothing.
        const auto gone = multiview::read_state(stored, Json::array({ ACCOUNTS[0] }));
        QVERIFY(gone);
        QVERIFY(gone->streams[1].url.isEmpty() && gone->streams[1].waiting_account.isEmpty());
    }

    // The addresses a cell holds after an edit of its account's password:
    // those of that login carrying the old password take the new one, in
    // each form a cell gets them; any other address or edit leaves them.
    void cell_address_after_a_password_edit_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("after");
        // An empty text stands for "no new address", so a row that expects no change does not
        // repeat its own address.
        QTest::addColumn<QString>("expected"); // "": left as it is
        // The new password holds a non-ASCII sign, '#', a space and '+', which must come out as
        // %E2%82%AC, %23, %20 and %2B. The server also has a trailing slash that the old record
        // lacks, and this must not count as a different server.
        const QByteArray edited = "{'name':'Acc','server':'http://tv:8/','username':'joe',"
                                  "'password':'n\u20acw#p 2+'}";
        QTest::newRow("long form") << "http://tv:8/live/joe/b0b%23neu/1.ts" << edited
                                   << "http://tv:8/live/joe/n%E2%82%ACw%23p%202%2B/1.ts";
        QTest::newRow("picker's short form") << "http://tv:8/joe/b0b%23neu/100" << edited
                                             << "http://tv:8/joe/n%E2%82%ACw%23p%202%2B/100";
        // The old password is found with its '#' unencoded as well, and the new one is written
        // encoded in either case.
        QTest::newRow("password in clear") << "http://tv:8/live/joe/b0b#neu/1.ts" << edited
                                           << "http://tv:8/live/joe/n%E2%82%ACw%23p%202%2B/1.ts";
        // User and server match but the password is not the old one, so the address is not taken
        // for one that the edit covers.
        QTest::newRow("another password") << "http://tv:8/live/joe/other/1.ts" << edited << "";
        QTest::newRow("another user") << "http://tv:8/live/ann/b0b%23neu/1.ts" << edited << "";
        QTest::newRow("another server") << "http://tv2:8/live/joe/b0b%23neu/1.ts" << edited << "";
        // The asterisks are not the old password, so a masked address is never filled in with the
        // new one.
        QTest::newRow("masked") << "http://tv:8/live/joe/***/1.ts" << edited << "";
        QTest::newRow("a playlist's address") << "http://tv:8/a.ts" << edited << "";
        // With a changed user name it is a different login, and the old address is not carried
        // over to it.
        QTest::newRow("user name edited too")
            << "http://tv:8/live/joe/b0b%23neu/1.ts"
            << QByteArray("{'name':'Acc','server':'http://tv:8','username':'jo','password':'x'}")
            << "";
        // An empty new password gives nothing to put in, so the old address stays.
        QTest::newRow("password cleared")
            << "http://tv:8/live/joe/b0b%23neu/1.ts"
            << QByteArray("{'name':'Acc','server':'http://tv:8','username':'joe','password':''}")
            << "";
    }
    void cell_address_after_a_password_edit()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, after);
        QFETCH(QString, expected);
        const Json before
            = J("{'name':'Acc','server':'http://tv:8','username':'joe','password':'b0b#neu'}");
        const std::optional<QString> moved
            = settings::url_with_edited_password(url, before, J(after));
        // No value means the address is left alone; it becomes the empty text that the rows use
        // for this.
        QCOMPARE(moved.value_or(QString()), expected);
    }

    void picker_address_keeps_its_shape()
    {
        // The slashes after the server shrink to one. '/', '?', '#' and '%' in the password are
        // encoded, as otherwise they would split the path, start a query or fragment, or read as
        // an escape.
        QCOMPARE(ChannelPickerLoadThread::stream_url("http://s:1///", "a b", "p/w?x#y%z", "42"),
            QStringLiteral("http://s:1/a%20b/p%2Fw%3Fx%23y%25z/42"));
    }

    void probe_without_library_switches_off()
    {
        // A reference to the probe that the functions under test use, so the reset below reaches
        // them and `off` can be watched from here.
        multiview::X11Probe &probe = multiview::_X11_PROBE();
        probe = {};
        // Window 0 means there is no window to ask about. The answer is "mapped" without touching
        // the library, which is why the probe is not switched off yet.
        QVERIFY(multiview::window_is_mapped(0));
        QVERIFY(!probe.off);
        QCOMPARE(multiview::describe_video_window(0), QString());
        // The first real window id needs the library. As there is none, the probe switches itself
        // off and still answers "mapped", so a missing library never makes a window look hidden.
        QVERIFY(multiview::window_is_mapped(0x1c0));
        QVERIFY(probe.off);
        // The same answer has to come from the probe once it is off.
        QVERIFY(multiview::window_is_mapped(0x1c0));
    }

    void probe_reads_the_window_tree_data()
    {
        QTest::addColumn<int>("container_state");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("tree");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("mapped");
        // States 0, 1 and 2 are X11's unmapped, unviewable and viewable. The text gives each
        // window's size and, for the video, its position after plus signs, so x = -5 and y = 0
        // read "+-5+0".
        QTest::newRow("viewable with a video")
            << 2 << true << true << "container 0x1c0 320x180 VIEWABLE; video 0x1c4 320x180+-5+0 VIEWABLE" << true;
        QTest::newRow("unviewable") << 1 << true << true
                                    << "container 0x1c0 320x180 UNVIEWABLE; video 0x1c4 320x180+-5+0 VIEWABLE"
                                    << false;
        QTest::newRow("unmapped") << 0 << true << true
                                  << "container 0x1c0 320x180 UNMAPPED; video 0x1c4 320x180+-5+0 VIEWABLE" << false;
        // A state outside the three known ones is printed as "?" and does not count as mapped;
        // only 2 does.
        QTest::newRow("odd state") << 7 << true << true
                                   << "container 0x1c0 320x180 ?; video 0x1c4 320x180+-5+0 VIEWABLE" << false;
        // A window that cannot be read counts as mapped, because a failed query is no proof that
        // it is hidden.
        QTest::newRow("unreadable") << 2 << false << true << "(container not readable)" << true;
        // The window tree is needed only for the description, so its failure leaves the mapped
        // answer as it is.
        QTest::newRow("no tree") << 2 << true << false << "(could not read the window tree)" << true;
    }
    void probe_reads_the_window_tree()
    {
        QFETCH(int, container_state);
        QFETCH(bool, readable);
        QFETCH(bool, tree);
        QFETCH(QString, text);
        QFETCH(bool, mapped);
        multiview::X11ProbeLibrary lib;
        // Stands in for the X11 call: 0x1c0 is the container with the row's state, and any other
        // id is the video window, viewable and shifted 5 pixels to the left.
        lib.get_attributes = [&](unsigned long wid, multiview::X11WindowAttributes *out) {
            if (wid == 0x1c0) {
                *out = { 0, 0, 320, 180, container_state };
                // The attributes are filled in even when the row says unreadable, so the caller
                // has to go by the return value and not by the contents.
                return readable;
            }
            *out = { -5, 0, 320, 180, 2 };
            return true;
        };
        // Lists one child, the video window, also when it reports failure; here too only the
        // return value counts.
        lib.query_tree = [&](unsigned long, QList<unsigned long> *children) {
            *children = { 0x1c4 };
            return tree;
        };
        // The probe holds a pointer to `lib`, so the replacement of query_tree further down takes
        // effect without setting the probe again.
        multiview::_X11_PROBE() = { &lib, false };
        QCOMPARE(multiview::describe_video_window(0x1c0), text);
        QCOMPARE(multiview::window_is_mapped(0x1c0), mapped);
        // From here on the query succeeds but finds no child, which is a different case from a
        // query that fails.
        lib.query_tree = [](unsigned long, QList<unsigned long> *children) {
            children->clear();
            return true;
        };
        // Only the first row gets this exact text: the others have a different container state or
        // stop earlier at an unreadable window, and the row without a tree is left out as well.
        if (readable && tree && container_state == 2)
            QCOMPARE(multiview::describe_video_window(0x1c0),
                QStringLiteral("container 0x1c0 320x180 VIEWABLE; NO VIDEO WINDOW INSIDE IT"));
        // `lib` is local to this function, so the global probe is emptied before the function
        // returns.
        multiview::_X11_PROBE() = {};
    }
};

QTEST_GUILESS_MAIN(TestMultiViewModel)
#include "test_multiview_model.moc"
