#include "multiview_state.h"

#include "config_values.h"
#include "text_caps.h"

#include <QUrl>

namespace multiview {

namespace {
const QString MARKER_HEAD = QStringLiteral("{xtream-account:");

QString strip_slashes(QString s)
{
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

bool same_segment(const QString &segment, const QString &value)
{
    if (value.isEmpty())
        return false;
    return segment == value || QUrl::fromPercentEncoding(segment.toUtf8()) == value;
}

QString marker_for(const QString &account_name)
{
    return MARKER_HEAD + QString::fromLatin1(QUrl::toPercentEncoding(account_name))
        + QLatin1Char('}');
}
} // namespace

QString protect_url(const QString &url, const settings::Json &accounts)
{
    if (!accounts.is_array())
        return url;
    for (const settings::Json &acc : accounts) {
        const QString server = strip_slashes(settings::get_text(acc, "server"));
        const QString user = settings::get_text(acc, "username");
        const QString pass = settings::get_text(acc, "password");
        const QString name = settings::get_text(acc, "name");
        if (server.isEmpty() || user.isEmpty() || pass.isEmpty() || name.isEmpty())
            continue;
        if (!url.startsWith(server + QLatin1Char('/')))
            continue;
        QStringList segments = url.mid(server.size() + 1).split(QLatin1Char('/'));
        for (int i = 0; i + 1 < segments.size(); ++i) {
            if (same_segment(segments[i], user) && same_segment(segments[i + 1], pass)) {
                segments.replace(i, marker_for(name));
                segments.removeAt(i + 1);
                return server + QLatin1Char('/') + segments.join(QLatin1Char('/'));
            }
        }
    }
    return url;
}

QString refill_url(const QString &url, const settings::Json &accounts)
{
    const qsizetype at = url.indexOf(MARKER_HEAD);
    if (at < 0)
        return url;
    const qsizetype end = url.indexOf(QLatin1Char('}'), at);
    if (end < 0)
        return QString();
    // Account names are cut where the settings are read; an address saved
    // before names the account whole.
    const QString name = textcaps::capped(
        QUrl::fromPercentEncoding(
            url.mid(at + MARKER_HEAD.size(), end - at - MARKER_HEAD.size()).toLatin1()),
        textcaps::NAME_MAX_CHARS);
    if (accounts.is_array()) {
        for (const settings::Json &acc : accounts) {
            if (settings::get_text(acc, "name") != name)
                continue;
            const QString user = settings::get_text(acc, "username");
            const QString pass = settings::get_text(acc, "password");
            if (user.isEmpty() || pass.isEmpty())
                break;
            return url.left(at) + user + QLatin1Char('/') + pass + url.mid(end + 1);
        }
    }
    return QString(); // the account is gone: the address cannot be rebuilt
}

int count_with_url(const QList<MultiViewStream> &streams)
{
    int n = 0;
    for (const MultiViewStream &s : streams)
        n += s.url.isEmpty() ? 0 : 1;
    return n;
}

std::optional<RestorePlan> plan_restore(const MultiViewState &state)
{
    const QString id = state.layout_id.isEmpty() ? QStringLiteral("2x2") : state.layout_id;
    if (const MultiViewLayout *layout = find_layout(id))
        return RestorePlan { layout, state.streams, state.active_cell, false };
    const MultiViewLayout *layout = smallest_layout_for(count_with_url(state.streams));
    if (!layout)
        return std::nullopt;
    RestorePlan plan { layout, {}, 0, true };
    for (int i = 0; i < state.streams.size(); ++i) {
        if (state.streams[i].url.isEmpty())
            continue;
        if (i == state.active_cell)
            plan.active_cell = int(plan.streams.size());
        plan.streams.append(state.streams[i]);
    }
    return plan;
}

std::optional<MultiViewState> read_state(const settings::Json &value, const settings::Json &accounts)
{
    if (!value.is_object() || value.empty())
        return std::nullopt;
    MultiViewState state;
    state.layout_id = settings::get_text(value, "layout_id");
    const settings::Json *streams = settings::find_value(value, "streams");
    if (state.layout_id.isEmpty() || !streams || !streams->is_array() || streams->empty())
        return std::nullopt;
    for (const settings::Json &entry : *streams) {
        MultiViewStream s;
        if (entry.is_object()) {
            s.url = refill_url(settings::get_text(entry, "url"), accounts);
            s.name = settings::get_text(entry, "name");
            s.logo = settings::get_text(entry, "logo");
            s.category = settings::get_text(entry, "category");
        }
        state.streams.append(s);
    }
    if (count_with_url(state.streams) == 0)
        return std::nullopt;
    const settings::Json *active = settings::find_value(value, "active_cell");
    state.active_cell = active && active->is_number_integer() ? active->get<int>() : 0;
    return state;
}

settings::Json state_to_json(const MultiViewState &state, const settings::Json &accounts)
{
    settings::Json streams = settings::Json::array();
    for (const MultiViewStream &s : state.streams) {
        settings::Json entry { { "url", settings::to_std(protect_url(s.url, accounts)) },
            { "name", settings::to_std(s.name) }, { "logo", settings::to_std(s.logo) } };
        if (!s.category.isEmpty())
            entry["category"] = settings::to_std(s.category);
        streams.push_back(std::move(entry));
    }
    return { { "layout_id", settings::to_std(state.layout_id) }, { "streams", streams },
        { "active_cell", state.active_cell } };
}

} // namespace multiview
