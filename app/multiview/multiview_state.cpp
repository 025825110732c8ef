/*
 * Turns the multi-view grid into a storable record and back, keeping account logins out of the
 * stored addresses. Saving runs a playing stream's address through protect_url, which swaps the
 * login for a marker; read_state reverses that through refill_url and falls back to
 * awaited_account when the password is not there yet. plan_restore then picks the layout for a
 * state that was read. Nothing is kept between calls, so the account records passed in decide how
 * an address comes out.
 */
#include "multiview_state.h"

#include "config_stream_urls.h"
#include "config_values.h"
#include "text_caps.h"

#include <QUrl>

namespace multiview {

namespace {
const QString MARKER_HEAD = QStringLiteral("{xtream-account:");

QString marker_for(const QString &account_name)
{
    // Percent-encoding turns a brace or slash in the name into %7D or %2F, so the first closing
    // brace after the head is the marker's own and the marker stays one path segment. The name "My
    // TV" gives {xtream-account:My%20TV}.
    return MARKER_HEAD + QString::fromLatin1(QUrl::toPercentEncoding(account_name))
        + QLatin1Char('}');
}

// The account the address's marker names, and where the marker stands; none
// for an address without a whole marker.
struct Marker
{
    QString account;
    qsizetype at = -1;
    qsizetype end = -1;
};
std::optional<Marker> marker_in(const QString &url)
{
    const qsizetype at = url.indexOf(MARKER_HEAD);
    if (at < 0)
        return std::nullopt;
    const qsizetype end = url.indexOf(QLatin1Char('}'), at);
    // A head without its closing brace differs from no marker at all: this result has a value with
    // at = -1, which makes refill_url return an empty address, while nullopt makes it return the
    // address as it came.
    if (end < 0)
        return Marker {};
    // Account names are cut where the settings are read; an address saved
    // before names the account whole.
    const QString name = textcaps::capped(
        QUrl::fromPercentEncoding(
            url.mid(at + MARKER_HEAD.size(), end - at - MARKER_HEAD.size()).toLatin1()),
        textcaps::NAME_MAX_CHARS);
    return Marker { name, at, end };
}
} // namespace

QString protect_url(const QString &url, const settings::Json &accounts)
{
    const settings::StreamLogins logins = settings::StreamLogins::of_accounts(accounts);
    const std::optional<settings::StreamUrlParts> parts = logins.split(url);
    if (!parts || parts->is_masked())
        return url;
    // The account whose password the address carries; for an older password
    // its login's first account, which refills it with the current one.
    const auto usable = [](const settings::Json *acc) {
        // A marker finds its account by name and is refilled with its password, so a record
        // lacking either can't stand in for the login.
        return acc && !settings::get_text(*acc, "name").isEmpty()
            && !settings::get_text(*acc, "password").isEmpty();
    };
    const settings::Json *account = logins.carrier(*parts);
    if (!usable(account)) {
        account = nullptr;
        for (const settings::Json *acc : logins.records_of(*parts))
            if (usable(acc)) {
                account = acc;
                break;
            }
    }
    if (!account)
        return url;
    QString out = parts->server + QLatin1Char('/');
    if (!parts->section.isEmpty())
        out += parts->section + QLatin1Char('/');
    return out + marker_for(settings::get_text(*account, "name")) + QLatin1Char('/') + parts->rest;
}

QString refill_url(const QString &url, const settings::Json &accounts)
{
    const std::optional<Marker> marker = marker_in(url);
    if (!marker)
        return url;
    if (marker->at >= 0 && accounts.is_array()) {
        for (const settings::Json &acc : accounts) {
            if (settings::get_text(acc, "name") != marker->account)
                continue;
            const QString user = settings::get_text(acc, "username");
            const QString pass = settings::get_text(acc, "password");
            // The first record with the name settles it: if that one is incomplete, later ones of
            // the same name are not tried.
            if (user.isEmpty() || pass.isEmpty())
                break;
            // Encoded as every stream address carries them.
            return url.left(marker->at) + settings::stream_login_path(user, pass)
                + url.mid(marker->end + 1);
        }
    }
    return QString(); // the account is gone: the address cannot be rebuilt
}

QString awaited_account(const QString &url, const settings::Json &accounts)
{
    const std::optional<Marker> marker = marker_in(url);
    if (!marker || marker->at < 0 || !accounts.is_array())
        return QString();
    // Also judged by the first record with this name. One that lacks the user name too gives "",
    // so read_state treats its stream like one whose account is gone.
    for (const settings::Json &acc : accounts)
        if (settings::get_text(acc, "name") == marker->account)
            return !settings::get_text(acc, "username").isEmpty()
                    && settings::get_text(acc, "password").isEmpty()
                ? marker->account
                : QString();
    return QString();
}

QStringList marked_accounts(const settings::Json &value)
{
    QStringList names;
    const settings::Json *streams = settings::find_value(value, "streams");
    if (!streams || !streams->is_array())
        return names;
    for (const settings::Json &entry : *streams)
        if (const auto marker
            = entry.is_object() ? marker_in(settings::get_text(entry, "url")) : std::nullopt;
            marker && marker->at >= 0 && !names.contains(marker->account))
            names << marker->account;
    return names;
}

int count_with_url(const QList<MultiViewStream> &streams)
{
    int n = 0;
    for (const MultiViewStream &s : streams)
        n += s.url.isEmpty() ? 0 : 1;
    return n;
}

int count_playable(const QList<MultiViewStream> &streams)
{
    int n = 0;
    // The conditional binds looser than ||, so either an empty address or an awaited account makes
    // the stream add 0.
    for (const MultiViewStream &s : streams)
        n += s.url.isEmpty() || !s.waiting_account.isEmpty() ? 0 : 1;
    return n;
}

std::optional<RestorePlan> plan_restore(const MultiViewState &state)
{
    const QString id = state.layout_id.isEmpty() ? QStringLiteral("2x2") : state.layout_id;
    // The streams go through with their empty entries, because each position is a cell of this
    // same layout.
    if (const MultiViewLayout *layout = find_layout(id))
        return RestorePlan { layout, state.streams, state.active_cell, false };
    const MultiViewLayout *layout = smallest_layout_for(count_with_url(state.streams));
    if (!layout)
        return std::nullopt;
    RestorePlan plan { layout, {}, 0, true };
    for (int i = 0; i < state.streams.size(); ++i) {
        if (state.streams[i].url.isEmpty())
            continue;
        // plan.streams.size() is the place the stream is about to take. With addresses A, none, B,
        // C and active cell 2, three are counted, 1+2_left is chosen, B lands at 1 and the active
        // cell becomes 1. If the active cell had no address, it stays 0.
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
    // One stream is appended per entry, whatever its shape, so list positions keep matching cell
    // indexes.
    for (const settings::Json &entry : *streams) {
        MultiViewStream s;
        if (entry.is_object()) {
            const QString saved = settings::get_text(entry, "url");
            s.url = refill_url(saved, accounts);
            // An empty result can mean nothing saved, a gone account or a missing password. Only
            // the last puts the saved address back, marker included, so it can be refilled later.
            if (s.url.isEmpty()) {
                s.waiting_account = awaited_account(saved, accounts);
                if (!s.waiting_account.isEmpty())
                    s.url = saved;
            }
            s.name = settings::get_text(entry, "name");
            s.logo = settings::get_text(entry, "logo");
            s.category = settings::get_text(entry, "category");
        }
        state.streams.append(s);
    }
    // Streams that only wait don't count here, so a state made up of them alone reads as none.
    if (count_playable(state.streams) == 0)
        return std::nullopt;
    const settings::Json *active = settings::find_value(value, "active_cell");
    state.active_cell = active && active->is_number_integer() ? active->get<int>() : 0;
    return state;
}

settings::Json state_to_json(const MultiViewState &state, const settings::Json &accounts)
{
    settings::Json streams = settings::Json::array();
    // Empty streams are written too, since read_state takes an entry's position for its cell.
    for (const MultiViewStream &s : state.streams) {
        // A waiting stream's address is still the saved one.
        const QString url = s.waiting_account.isEmpty() ? protect_url(s.url, accounts) : s.url;
        settings::Json entry { { "url", settings::to_std(url) },
            { "name", settings::to_std(s.name) }, { "logo", settings::to_std(s.logo) } };
        if (!s.category.isEmpty())
            entry["category"] = settings::to_std(s.category);
        streams.push_back(std::move(entry));
    }
    return { { "layout_id", settings::to_std(state.layout_id) }, { "streams", streams },
        { "active_cell", state.active_cell } };
}

} // namespace multiview
