#include "row_activation.h"

#include "channels/sidebar_rows.h"
#include "text_rules.h"

#include <QListWidgetItem>

namespace channels {

namespace {

QString first_non_empty(const QVariantMap &m, std::initializer_list<const char *> keys)
{
    for (const char *k : keys) {
        const QVariant v = m.value(QLatin1String(k));
        if (!is_empty_value(v))
            return value_text(v);
    }
    return QString();
}

bool is_target(const QVariant &data, const char *type)
{
    return data.typeId() == QMetaType::QVariantMap
           && data.toMap().value(QStringLiteral("type")).toString() == QLatin1String(type);
}

std::optional<QString> search_memory(const QString &typed)
{
    if (textrules::strip(typed).isEmpty())
        return std::nullopt;
    return typed;
}

} // namespace

bool is_empty_value(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().isEmpty();
    case QMetaType::Bool:
        return !v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toLongLong() == 0;
    case QMetaType::Double:
        return v.toDouble() == 0.0;
    case QMetaType::QVariantMap:
        return v.toMap().isEmpty();
    case QMetaType::QVariantList:
        return v.toList().isEmpty();
    default:
        return false;
    }
}

QString value_text(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double)
        return textrules::float_repr(v.toDouble());
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

QString ClickedRow::channel_name() const
{
    const QString raw = value_text(raw_name);
    return raw.isEmpty() ? text : raw;
}

ClickedRow copy_row(const QListWidgetItem *item)
{
    ClickedRow row;
    if (!item)
        return row;
    row.data = item->data(ROLE_DATA);
    row.raw_name = item->data(ROLE_RAW_NAME);
    row.meta = item->data(ROLE_META);
    row.entry_type = item->data(ROLE_ENTRY_TYPE);
    row.text = item->text();
    row.index = item->listWidget() ? item->listWidget()->row(item) : -1;
    return row;
}

QString category_from_row_text(const QString &text)
{
    QString t = text;
    t.remove(QString::fromUtf8(STAR_PREFIX));
    t.remove(QString::fromUtf8(LOCK_PREFIX));
    return textrules::strip(t);
}

ClickAction decide_click(const ClickedRow &row, const ClickView &view)
{
    ClickAction a;
    const QVariant &data = row.data;
    const QVariantMap target = data.typeId() == QMetaType::QVariantMap ? data.toMap() : QVariantMap();
    const bool search_blank = textrules::strip(view.search_text).isEmpty();

    // A playlist category, in any view.
    if (is_target(data, "category")) {
        a.category = value_text(target.value(QStringLiteral("value")));
        if (a.category.isEmpty())
            return a;
        a.kind = ClickKind::OpenCategory;
        a.search_before_category = search_memory(view.search_text);
        a.clear_search = true;
        return a;
    }

    // An Xtream category found by a search.
    if (is_target(data, "xtream-cat") && !search_blank) {
        a.kind = ClickKind::OpenXtreamCategoryFromSearch;
        a.xtream_kind = value_text(target.value(QStringLiteral("kind")));
        a.xtream_id = value_text(target.value(QStringLiteral("id")));
        a.xtream_name = value_text(target.value(QStringLiteral("name")));
        a.category = a.xtream_name;
        a.search_before_category = search_memory(view.search_text);
        a.clear_search = true;
        return a;
    }

    // A category view.
    if (view.showing_categories && search_blank) {
        if (is_target(data, "xtream-root")) {
            a.kind = ClickKind::LoadXtreamSection;
            a.xtream_kind = value_text(target.value(QStringLiteral("kind")));
        } else if (is_target(data, "xtream-fav-category")) {
            a.kind = ClickKind::OpenXtreamFavCategory;
            a.xtream_kind = value_text(target.value(QStringLiteral("kind")));
            a.xtream_id = value_text(target.value(QStringLiteral("category_id")));
            a.xtream_name = value_text(target.value(QStringLiteral("category_name")));
            a.category = a.xtream_name;
        } else if (is_target(data, "xtream-cat")) {
            a.kind = ClickKind::OpenXtreamCategory;
            a.xtream_kind = value_text(target.value(QStringLiteral("kind")));
            a.xtream_id = value_text(target.value(QStringLiteral("id")));
            a.xtream_name = value_text(target.value(QStringLiteral("name")));
            a.category = a.xtream_name;
        } else if (is_target(data, "pseudo")) {
            const QString value = value_text(target.value(QStringLiteral("value")));
            if (value == QLatin1String("favorites") || value == QLatin1String("recent")
                || value == QLatin1String("watchlater")) {
                a.kind = ClickKind::OpenPseudo;
                a.pseudo = value;
            }
        } else {
            a.kind = ClickKind::OpenCategoryByText;
            a.category = category_from_row_text(row.text);
        }
        return a;
    }

    // The watch-later view.
    if (view.showing_watch_later) {
        if (data.typeId() != QMetaType::QVariantMap)
            return a;
        a.kind = ClickKind::WatchLaterEntry;
        a.entry = target;
        a.entry_type = value_text(target.value(QStringLiteral("type")));
        a.entry_id = a.entry_type == QLatin1String("series")
                         ? first_non_empty(target, {"series_id", "id"})
                         : first_non_empty(target, {"stream_id", "id"});
        a.entry_key = value_text(target.value(QStringLiteral("key")));
        a.name = value_text(target.value(QStringLiteral("name")));
        a.detail_meta = target.value(QStringLiteral("meta")).toMap();
        return a;
    }

    // Channel lists, search results, user lists, Xtream items.
    const QString name = row.channel_name();
    if (view.xtream_mode && row.meta.typeId() == QMetaType::QVariantMap) {
        const QVariantMap meta = row.meta.toMap();
        const QString kind = value_text(meta.value(QStringLiteral("kind")));
        const QVariantMap server = meta.value(QStringLiteral("meta")).toMap();
        a.xt_meta = meta;
        if (kind == QLatin1String("live")) {
            a.url = value_text(data);
            if (a.url.isEmpty())
                return a;
            a.kind = ClickKind::PlayXtreamLive;
            a.name = name;
            a.row_index = row.index;
            return a;
        }
        if (kind == QLatin1String("vod") || kind == QLatin1String("series")) {
            a.xt_meta.reset();
            a.entry_id = kind == QLatin1String("vod")
                             ? first_non_empty(server, {"stream_id", "vod_id", "id"})
                             : first_non_empty(server, {"series_id", "stream_id", "id"});
            if (a.entry_id.isEmpty())
                return a;
            a.kind = kind == QLatin1String("vod") ? ClickKind::XtreamMovieDetail
                                                  : ClickKind::XtreamSeriesDetail;
            a.name = name;
            a.detail_meta = server;
            return a;
        }
    }

    if (is_target(data, "xtream-cat")) {
        a.xt_meta.reset();
        a.kind = ClickKind::XtreamCategoryFallthrough;
        a.xtream_kind = value_text(target.value(QStringLiteral("kind")));
        a.xtream_id = value_text(target.value(QStringLiteral("id")));
        a.xtream_name = value_text(target.value(QStringLiteral("name")));
        a.category = a.xtream_name;
        return a;
    }

    a.user_list_check = view.showing_favorites || view.showing_recent;
    if (view.showing_recent) {
        a.xt_meta.reset();
        if (is_empty_value(data))
            return a;
        a.kind = ClickKind::ReplayRecent;
        a.url = value_text(data);
        a.name = name;
        a.row_index = row.index;
        const QString type = value_text(row.entry_type);
        if ((type == QLatin1String("movie") || type == QLatin1String("series")
             || type == QLatin1String("episode") || type == QLatin1String("vod"))
            && !row.meta.isNull() && row.meta.isValid())
            a.resume_key = value_text(row.meta);
        return a;
    }

    if (data.typeId() == QMetaType::QString && !data.toString().isEmpty()) {
        a.kind = ClickKind::PlayChannel;
        a.url = data.toString();
        a.name = name;
        a.row_index = row.index;
        return a;
    }
    a.xt_meta.reset();
    return a;
}

} // namespace channels
