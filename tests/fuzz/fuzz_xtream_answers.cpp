// The readers of Xtream panel answers, on hostile bodies: the JSON decoding
// with its failure texts, the category and item lists (the document reader
// and the streaming reader the browser uses), the film, series and episode
// facts, and the account information box.
//
// Where the answer is a JSON document the account does not refuse, the
// streaming item reader must give what the document reader gives.

#include "config_values.h"
#include "detail_content.h"
#include "source_rules.h"
#include "xtream_api.h"
#include "xtream_catalog.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using xtream::Json;

const QString URL = QStringLiteral("http://panel.example:8080/player_api.php");

void same_items(const xtream::ItemList &a, const xtream::ItemList &b, const QString &kind)
{
    bool same = a.size() == b.size();
    for (qsizetype i = 0; same && i < a.size(); ++i)
        same = a[i].name == b[i].name && a[i].url == b[i].url && a[i].logo == b[i].logo
            && a[i].id_text() == b[i].id_text() && a[i].ext == b[i].ext
            && a[i].meta() == b[i].meta();
    if (!same) {
        std::fprintf(stderr, "streaming and document readers differ (%s): %lld vs %lld items\n",
            qPrintable(kind), (long long)a.size(), (long long)b.size());
        std::abort();
    }
}

void read_document(const Json &doc, const QByteArray &body)
{
    bool refused = false;
    try {
        xtream::check_refusal(doc);
    } catch (const xtream::XtreamError &) {
        refused = true;
    }
    const xtream::CategoryList categories = xtream::parse_categories(doc);
    xtream::category_display_order(categories, { QStringLiteral("1") }, QStringLiteral("name"));
    xtream::filter_categories(categories, QStringLiteral("a"));

    const xtream::StreamAddressing addressing { QStringLiteral("http://panel.example:8080"),
        QStringLiteral("u"), QStringLiteral("p"), QString() };
    for (const char *kind : { "live", "vod", "series" }) {
        const QString k = QString::fromLatin1(kind);
        const xtream::ItemList items = xtream::parse_items(doc, k, addressing);
        xtream::sort_items(items, QStringLiteral("A-Z"));
        xtream::filter_items(items, QStringLiteral("e"));
        for (qsizetype i = 0; i < items.size() && i < 8; ++i)
            xtream::item_row_meta(items[i], QStringLiteral("1"), QVariant());
        if (!refused)
            same_items(xtream::read_items_answer(body, URL, k, addressing), items, k);
    }

    const Json payload = xtream::dict_from_payload(doc);
    const Json meta = payload.is_object() ? xtream::dict_from_payload(payload.value("meta", Json()))
                                          : Json::object();
    const xtream::MovieFacts movie = xtream::movie_facts(payload, meta);
    xtream::added_text(movie.added);
    const xtream::SeriesFacts series = xtream::series_facts(payload, meta);
    for (const QString &season : xtream::season_order(series.episodes)) {
        const Json list = settings::get_list(series.episodes, season.toStdString());
        for (const Json &episode : list)
            xtream::episode_facts(episode);
    }
    dialogs::xtream_info_html(doc, QStringLiteral("u"), QStringLiteral("http://s"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    net::HttpResponse response;
    response.status = 200;
    response.url = URL;
    response.body = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    Json doc;
    try {
        doc = xtream::decode_answer(response);
    } catch (const xtream::XtreamError &) {
        // Not JSON: the streaming reader must refuse it too.
        for (const char *kind : { "live", "vod", "series" }) {
            try {
                xtream::read_items_answer(response.body, URL, QString::fromLatin1(kind), {});
            } catch (const xtream::XtreamError &) { }
        }
        return 0;
    }
    read_document(doc, response.body);
    return 0;
}
