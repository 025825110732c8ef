/*
 * Builds and takes apart stream addresses that carry a user name and password in their path, and
 * swaps the password for a mark and back. The free functions encode single segments and split an
 * address by its shape; StreamLogins, filled from account records, also reads addresses whose
 * credentials break that shape. Playing and storing run alike: split the address, find its record
 * through account or carrier, then rebuild it in join_stream_url with the password or the mark.
 * Records are handed around as pointers into the JSON document, which must outlive them and stay
 * unchanged meanwhile.
 */
#include "config_stream_urls.h"

#include "config_keys.h"
#include "config_values.h"
#include "text_rules.h"

#include <QUrl>

#include <algorithm>
#include <vector>

namespace settings {

namespace {

// How earlier versions wrote a user name or password into an address: only
// "/", "?" and "#" encoded. Entries they stored in clear carry this form.
QString earlier_path_segment(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // A "%" passes through as it is, so this form cannot be undone: "a/b" and "a%2Fb" both give
    // "a%2Fb". It serves for comparing with a known name or password, not for building addresses.
    for (const QChar c : text) {
        if (c == QLatin1Char('/'))
            out += QLatin1String("%2F");
        else if (c == QLatin1Char('?'))
            out += QLatin1String("%3F");
        else if (c == QLatin1Char('#'))
            out += QLatin1String("%23");
        else
            out += c;
    }
    return out;
}

QString join_stream_url(const QString &server, const QString &section, const QString &user_segment,
    const QString &password_segment, const QString &rest)
{
    QString out = server;
    out += QLatin1Char('/');
    if (!section.isEmpty())
        out += section + QLatin1Char('/');
    return out + user_segment + QLatin1Char('/') + password_segment + QLatin1Char('/') + rest;
}

} // namespace

QString stream_path_segment(const QString &text)
{
    // Most user names and passwords need no escape: given back as they are.
    const auto plain = [](QChar c) {
        // ASCII ranges, not a Unicode letter test: "ü" has to be encoded. These are the characters
        // QUrl::toPercentEncoding leaves alone, so the shortcut and the full encoding agree.
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')
            || c == QLatin1Char('.') || c == QLatin1Char('_') || c == QLatin1Char('~');
    };
    if (std::all_of(text.cbegin(), text.cend(), plain))
        return text;
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString decode_stream_path_segment(const QString &segment)
{
    if (!segment.contains(QLatin1Char('%')))
        return segment;
    // The escapes are of UTF-8 bytes; a "%" without two hexadecimal digits
    // (a password written in clear) stays.
    return QString::fromUtf8(textrules::percent_decode(segment.toUtf8()));
}

// Each comparison is needed, as a password may itself hold what looks like an escape. "a%20b" in
// clear decodes to "a b", so just the plain comparison finds it; "a%20/b" in the earlier form is
// "a%20%2Fb", which decodes to "a /b" and is found by the second alone.
bool segment_carries(const QString &segment, const QString &text)
{
    // A record without a password has nothing an address could carry; an empty segment would
    // otherwise match it.
    if (text.isEmpty())
        return false;
    // The encoded form is covered by the decoding.
    return segment == text || segment == earlier_path_segment(text)
        || decode_stream_path_segment(segment) == text;
}

QString stream_login_path(const QString &username, const QString &password)
{
    return stream_path_segment(username) + QLatin1Char('/') + stream_path_segment(password);
}

QString xtream_stream_url(const QString &server, const QString &section, const QString &username,
    const QString &password, const QString &file)
{
    QString base = server;
    // join_stream_url adds its own "/", so one left here would put an empty segment into the path.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return join_stream_url(
        base, section, stream_path_segment(username), stream_path_segment(password), file);
}

// The user name was decoded by the split and is encoded anew here, so the result may spell it
// differently from the address the parts came from.
QString StreamUrlParts::with_password_segment(const QString &segment) const
{
    return join_stream_url(server, section, stream_path_segment(username), segment, rest);
}

QString StreamUrlParts::with_password(const QString &password) const
{
    return with_password_segment(stream_path_segment(password));
}

// Compares the raw segment. xtream_stream_url writes "*" as "%2A", so an address it builds for the
// password "***" does not pass for a masked one.
bool StreamUrlParts::is_masked() const
{
    return password_segment == QLatin1String(STREAM_PASSWORD_MARK);
}

QString StreamUrlParts::masked_url() const
{
    return with_password_segment(QLatin1String(STREAM_PASSWORD_MARK));
}

std::optional<StreamUrlParts> split_stream_url(const QString &url)
{
    // Every address of a settings file passes here on each save, most of
    // them of no such form: the segments are found in place, and only an
    // address of that form is copied.
    const qsizetype scheme_end = url.indexOf(QLatin1String("://"));
    // Covers both no "://" (-1) and an empty scheme (0).
    if (scheme_end <= 0)
        return std::nullopt;
    const qsizetype host_start = scheme_end + 3;
    // The path ends where a query or fragment begins; credentials never hold
    // a bare "?" or "#".
    qsizetype path_end = url.size();
    for (qsizetype k = host_start; k < url.size(); ++k) {
        if (url.at(k) == QLatin1Char('?') || url.at(k) == QLatin1Char('#')) {
            path_end = k;
            break;
        }
    }
    // host, section, user, password, file at the least: the last four "/"
    // of the path start the last four segments.
    qsizetype slash[4];
    qsizetype from = path_end;
    for (int k = 3; k >= 0; --k) {
        const qsizetype at = from > host_start ? url.lastIndexOf(QLatin1Char('/'), from - 1) : -1;
        // Either no "/" is left or the search ran into those of "://": the path has too few
        // segments.
        if (at < host_start)
            return std::nullopt;
        slash[k] = at;
        from = at;
    }
    const auto segment = [&](int k) {
        const qsizetype end = k < 3 ? slash[k + 1] : path_end;
        return QStringView(url).mid(slash[k] + 1, end - slash[k] - 1);
    };
    // The short form fails here, having no section to tell it from an ordinary path;
    // StreamLogins::scan reads it with the help of a known server.
    const QStringView section = segment(0);
    if (section != QLatin1String("live") && section != QLatin1String("movie")
        && section != QLatin1String("series"))
        return std::nullopt;
    if (segment(1).isEmpty() || segment(2).isEmpty() || segment(3).isEmpty())
        return std::nullopt;
    StreamUrlParts parts;
    parts.server = url.left(slash[0]);
    parts.section = section.toString();
    parts.username = decode_stream_path_segment(segment(1).toString());
    // Kept undecoded, unlike the user name: segment_carries has to see the raw text to try its
    // forms, and is_masked looks for the bare mark.
    parts.password_segment = segment(2).toString();
    parts.rest = url.mid(slash[3] + 1);
    return parts;
}

QString normalized_server(const QString &server)
{
    QString s = textrules::strip(server);
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    if (s.isEmpty())
        return QString();
    if (!s.startsWith(QLatin1String("http://")) && !s.startsWith(QLatin1String("https://")))
        s.prepend(QLatin1String("http://"));
    return s;
}

namespace {

// Every account record of the document, in the order a password is looked
// for: the saved accounts, the account opened last, the watch-later copies.
// Reads the keys of LOGIN_RECORD_KEYS.
std::vector<const Json *> account_records(const Json &doc)
{
    // The order carries over into Login::records, where carrier and account take the first record
    // that fits.
    std::vector<const Json *> out;
    if (const Json *list = find_value(doc, keys::XTREAM_ACCOUNTS); list && list->is_array())
        for (const Json &acc : *list)
            out.push_back(&acc);
    // Its kind is not checked here: add passes over whatever is not an object.
    if (const Json *last = find_value(doc, keys::LAST_XTREAM_ACCOUNT))
        out.push_back(last);
    if (const Json *list = find_value(doc, keys::WATCH_LATER); list && list->is_array())
        for (const Json &entry : *list)
            if (const Json *acc = find_value(entry, "account"))
                out.push_back(acc);
    return out;
}

constexpr QStringView SECTIONS[] = { u"live", u"movie", u"series" };

// `word` followed by "/" stands at `at`.
bool stands_at(const QString &url, qsizetype at, QStringView word)
{
    return url.size() > at + word.size() && QStringView(url).mid(at, word.size()) == word
        && url.at(at + word.size()) == QLatin1Char('/');
}

} // namespace

StreamLogins::StreamLogins(const Json &doc)
{
    for (const Json *acc : account_records(doc))
        add(*acc);
}

StreamLogins StreamLogins::of_accounts(const Json &accounts)
{
    StreamLogins out;
    if (accounts.is_array())
        for (const Json &acc : accounts)
            out.add(acc);
    return out;
}

void StreamLogins::add(const Json &record)
{
    if (!record.is_object())
        return;
    const QString server = normalized_server(get_text(record, "server"));
    const QString username = get_text(record, "username");
    if (server.isEmpty() || username.isEmpty())
        return;
    auto at = std::find_if(servers_.begin(), servers_.end(),
        [&](const Server &known) { return known.address == server; });
    if (at == servers_.end()) {
        servers_.push_back(Server { server, server.toStdString(), {}, {} });
        // push_back may move the elements, so the iterator is taken anew.
        at = std::prev(servers_.end());
    }
    if (const auto it = at->by_user.constFind(username); it != at->by_user.cend()) {
        logins_[*it].records.push_back(&record);
        return;
    }
    Login login { username, {}, { &record } };
    if (username.contains(QLatin1Char('/'))) {
        // For "a/b" the encoded and the earlier form are both "a%2Fb"; with the duplicate dropped,
        // "a%2Fb" and "a/b" remain.
        for (const QString &form :
            { stream_path_segment(username), username, earlier_path_segment(username) })
            if (!login.user_forms.contains(form))
                login.user_forms << form;
        at->slashed.push_back(qsizetype(logins_.size()));
    }
    // The size is the index the login is about to get, so this and the slashed entry must come
    // before the push_back. Indexes stay right as logins_ grows, where pointers would not.
    at->by_user.insert(username, qsizetype(logins_.size()));
    logins_.push_back(std::move(login));
}

const StreamLogins::Login *StreamLogins::login_of(
    const QString &server_text, const QString &username) const
{
    // Most addresses name their server as it is stored: normalized only
    // when it is not found so.
    const auto find = [&](const QString &server) -> const Login * {
        for (const Server &known : servers_)
            if (known.address == server) {
                // add keeps one entry per address, so an unknown user name here ends the search.
                const auto it = known.by_user.constFind(username);
                return it == known.by_user.cend() ? nullptr : &logins_[*it];
            }
        return nullptr;
    };
    if (const Login *login = find(server_text))
        return login;
    const QString server = normalized_server(server_text);
    return server == server_text ? nullptr : find(server);
}

std::optional<StreamUrlParts> StreamLogins::scan(const QString &url, const Server &server) const
{
    if (!stands_at(url, 0, server.address))
        return std::nullopt;
    qsizetype at = server.address.size() + 1;
    StreamUrlParts parts;
    // With no section found, parts.section stays empty and `at` stays on the user name: the short
    // form.
    for (const QStringView section : SECTIONS)
        if (stands_at(url, at, section)) {
            parts.section = section.toString();
            at += section.size() + 1;
            break;
        }
    // The user name is the next segment, in any of its forms; one that holds
    // a "/" is found by its forms.
    const Login *login = nullptr;
    qsizetype user_end = url.indexOf(QLatin1Char('/'), at);
    // False both when no "/" follows (-1) and when the segment is empty.
    if (user_end > at) {
        const auto it
            = server.by_user.constFind(decode_stream_path_segment(url.mid(at, user_end - at)));
        if (it != server.by_user.cend())
            login = &logins_[*it];
    }
    for (qsizetype k = 0; !login && k < qsizetype(server.slashed.size()); ++k)
        for (const QString &form : logins_[server.slashed[k]].user_forms)
            if (stands_at(url, at, form)) {
                login = &logins_[server.slashed[k]];
                // The form may span several segments, so the end found above does not hold for it.
                user_end = at + form.size();
                break;
            }
    if (!login)
        return std::nullopt;
    // A password in clear may hold "/", "?" and "#"; a file name holds no
    // "/": the password runs to the last one.
    const qsizetype last = url.lastIndexOf(QLatin1Char('/'));
    // Asks for at least one character of password and one of file name.
    if (last <= user_end + 1 || last + 1 >= url.size())
        return std::nullopt;
    parts.server = url.left(server.address.size());
    parts.username = login->username;
    parts.password_segment = url.mid(user_end + 1, last - user_end - 1);
    parts.rest = url.mid(last + 1);
    return parts;
}

std::optional<StreamUrlParts> StreamLogins::split(const QString &url) const
{
    std::optional<StreamUrlParts> parts = split_stream_url(url);
    if (parts && login_of(parts->server, parts->username))
        return parts;
    for (const Server &server : servers_)
        if (std::optional<StreamUrlParts> found = scan(url, server))
            return found;
    // Still the parts read by shape, if there were any: a well-formed address of an unknown login.
    return parts;
}

const std::vector<const Json *> &StreamLogins::records_of(const StreamUrlParts &parts) const
{
    // Static, so that the reference returned for an unknown login stays valid.
    static const std::vector<const Json *> none;
    const Login *login = login_of(parts.server, parts.username);
    return login ? login->records : none;
}

const Json *StreamLogins::carrier(const StreamUrlParts &parts) const
{
    // The mark is no password, even if a record's password happens to be "***".
    if (parts.is_masked())
        return nullptr;
    for (const Json *acc : records_of(parts))
        if (segment_carries(parts.password_segment, get_text(*acc, "password")))
            return acc;
    return nullptr;
}

const Json *StreamLogins::account(const StreamUrlParts &parts, const QString &account_name) const
{
    const std::vector<const Json *> &records = records_of(parts);
    if (!account_name.isEmpty()) {
        // Records of one login may share a name, such as a saved account and its watch-later copy.
        // The first with a password wins; `named` remembers the first without, in case none has
        // one.
        const Json *named = nullptr;
        for (const Json *acc : records) {
            if (get_text(*acc, "name") != account_name)
                continue;
            if (!get_text(*acc, "password").isEmpty())
                return acc;
            if (!named)
                named = acc;
        }
        if (named)
            return named;
    }
    // Reached with no name given or none matching, as after an account was renamed.
    for (const Json *acc : records)
        if (!get_text(*acc, "password").isEmpty())
            return acc;
    // A record without a password still lets the caller name the account that lacks it.
    return records.empty() ? nullptr : records.front();
}

// A cheap test ahead of split, on the raw UTF-8. False means split would find nothing; true
// promises nothing, as "/live/" may stand anywhere in the text.
bool StreamLogins::may_hold(const std::string &text) const
{
    if (text.find("/live/") != std::string::npos || text.find("/movie/") != std::string::npos
        || text.find("/series/") != std::string::npos)
        return true;
    for (const Server &server : servers_)
        if (text.size() > server.utf8.size()
            && text.compare(0, server.utf8.size(), server.utf8) == 0
            && text[server.utf8.size()] == '/')
            return true;
    return false;
}

QString recorded_account(const Json &doc, const QString &url)
{
    // The address is compared exactly, so it must be given as the entry stores it, mark included.
    // An entry without an account is passed over, and a later one may still answer.
    const auto named = [&](const Json &entry) {
        return entry.is_object() && get_text(entry, "url") == url
            && !get_text(entry, "account").isEmpty();
    };
    if (const Json *last = find_value(doc, keys::LAST_CHANNEL); last && named(*last))
        return get_text(*last, "account");
    for (const char *key : { keys::RECENT_CHANNELS, keys::FAVORITES })
        if (const Json *list = find_value(doc, key); list && list->is_array())
            for (const Json &entry : *list)
                if (named(entry))
                    return get_text(entry, "account");
    return QString();
}

const Json *stream_account(
    const Json &doc, const QString &server, const QString &username, const QString &account_name)
{
    StreamUrlParts parts;
    parts.server = server;
    parts.username = username;
    // account reads just the server and user name of the parts. The record lies in `doc`, so it
    // outlives the temporary StreamLogins.
    return StreamLogins(doc).account(parts, account_name);
}

PlayableStream playable_stream_url(const Json &doc, const QString &url, const QString &account_name)
{
    return playable_stream_url(StreamLogins(doc), url, account_name);
}

PlayableStream playable_stream_url(
    const StreamLogins &logins, const QString &url, const QString &account_name)
{
    const auto parts = logins.split(url);
    if (!parts)
        return { url };
    if (!parts->is_masked()) {
        // A saved account's login in clear, as a playlist or an earlier
        // version wrote it ("#" and all): played as every address is built.
        if (const Json *acc = logins.carrier(*parts))
            return { parts->with_password(get_text(*acc, "password")), {}, acc };
        // No record holds this password, so the address is left untouched.
        return { url };
    }
    const QString &name = account_name;
    PlayableStream out;
    out.account = logins.account(*parts, name);
    const QString password = out.account ? get_text(*out.account, "password") : QString();
    if (!password.isEmpty()) {
        out.url = parts->with_password(password);
        return out;
    }
    if (out.account && !get_text(*out.account, "name").isEmpty())
        out.missing_account = get_text(*out.account, "name");
    else if (!name.isEmpty())
        out.missing_account = name;
    else
        out.missing_account = parts->username + QLatin1Char('@') + parts->server;
    return out;
}

QString stream_url_account(const Json &doc, const QString &url)
{
    const StreamLogins logins(doc);
    const auto parts = logins.split(url);
    const Json *acc = parts ? logins.carrier(*parts) : nullptr;
    return acc ? get_text(*acc, "name") : QString();
}

void record_stream_account(Json &entry, const Json &doc, const QString &url)
{
    // With no account found the entry keeps any "account" it already has. A masked address is such
    // a case, since carrier gives nothing for it.
    if (const QString account = stream_url_account(doc, url); !account.isEmpty())
        entry["account"] = to_std(account);
}

QString stored_stream_url(const Json &doc, const QString &url)
{
    const StreamLogins logins(doc);
    const auto parts = logins.split(url);
    // A password that no record holds stays in the address, as nothing could put it back later. An
    // address already masked also returns here, unchanged.
    if (!parts || !logins.carrier(*parts))
        return url;
    return parts->masked_url();
}

bool same_stream_url(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const auto pa = split_stream_url(a);
    const auto pb = split_stream_url(b);
    if (!pa || !pb)
        return false;
    // At least one side must be masked: two addresses with the passwords "p" and "q" in clear
    // differ, while "***" matches either. Masking both sides also levels out how the user name was
    // encoded.
    return (pa->is_masked() || pb->is_masked()) && pa->masked_url() == pb->masked_url();
}

} // namespace settings
