// The user's lists: 400 favourites without logos over a loaded playlist of
// 100,000 channels, from the click on "Favorite Streams" to the rows (each
// favourite's logo is looked up in the playlist by address), the first click
// after a load (the address index is built) apart; and one check of a hashed
// parental PIN.

#include "main_window.h"

#include "bench_common.h"
#include "channels/channel_list_controller.h"
#include "channels/parental_pin.h"
#include "channels/sidebar_rows.h"
#include "config_values.h"
#include "temp_home.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <cstdio>
#include <vector>

namespace {

constexpr int CHANNELS = 100000;
constexpr int FAVORITES = 400;
constexpr int ROUNDS = 21;

QListWidgetItem *favorites_row(const MainWindow &w)
{
    for (int i = 0; i < w.sidebar->count(); ++i)
        if (w.sidebar->item(i)->text() == QLatin1String("Favorite Streams"))
            return w.sidebar->item(i);
    return nullptr;
}

bench::Value click_to_rows(MainWindow &w)
{
    w._channel_list->show_categories();
    QListWidgetItem *row = favorites_row(w);
    if (!row)
        return bench::Value::failed("no Favorite Streams row");
    QElapsedTimer t;
    t.start();
    emit w.sidebar->itemClicked(row);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (w.sidebar->count() != FAVORITES) {
        std::fprintf(stderr, "favourites view shows %d rows\n", w.sidebar->count());
        return bench::Value::failed("the view shows another number of rows");
    }
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TempHome home;
    MainWindow w;

    QList<Channel> list;
    list.reserve(CHANNELS);
    for (int i = 0; i < CHANNELS; ++i) {
        list.append(Channel(QStringLiteral("Channel %1").arg(i),
            QStringLiteral("http://example.test:8080/live/user/pass/%1.ts").arg(100000 + i),
            QStringLiteral("Category %1").arg(i % 300)));
    }
    w._channel_list->playlist().channels = list;
    settings::Json favs = settings::Json::array();
    for (int i = 0; i < FAVORITES; ++i)
        favs.push_back(settings::Json { { "url", settings::to_std(list[i * 250].url()) },
            { "name", settings::to_std(*list[i * 250].name()) }, { "category", "" },
            { "logo", "" } });
    w._channel_list->state().user_lists.favorites = favs;
    // No playlist loaded channel has a logo: every favourite is looked up.

    const bench::Value first = click_to_rows(w);
    bench::Rounds ms;
    for (int i = 0; i < ROUNDS; ++i)
        ms.add(click_to_rows(w));

    const QString hashed = channels::hash_pin(QStringLiteral("1234"));
    bench::Rounds verify;
    for (int i = 0; i < 11; ++i) {
        QElapsedTimer t;
        t.start();
        const bool matched = channels::pin_matches(hashed, QStringLiteral("1234"));
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (matched)
            verify.add(ms);
        else
            verify.fail("the PIN did not match its hash");
    }

    bench::figure("favorites_view_400_over_100k_ms", ms.median(), "ms", 1);
    bench::figure("favorites_view_400_over_100k_first_ms", first, "ms", 1);
    bench::figure("parental_pin_verify_ms", verify.median(), "ms", 0);
    return 0;
}
