#include "icon_loader.h"

#include "debug.h"
#include "fsutil.h"
#include "text_rules.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <exception>

namespace {

const char *error_kind_name(net::HttpErrorKind kind)
{
    switch (kind) {
    case net::HttpErrorKind::Status:
        return "HTTPError";
    case net::HttpErrorKind::Timeout:
        return "Timeout";
    case net::HttpErrorKind::Connection:
        return "ConnectionError";
    case net::HttpErrorKind::Resolve:
        return "ConnectionError";
    case net::HttpErrorKind::ProxyRefused:
        return "ProxyError";
    case net::HttpErrorKind::Scheme:
        return "InvalidSchema";
    case net::HttpErrorKind::TooLarge:
    case net::HttpErrorKind::HeadersTooLarge:
        return "TooLarge";
    case net::HttpErrorKind::Redirects:
        return "TooManyRedirects";
    case net::HttpErrorKind::Tls:
        return "SSLError";
    case net::HttpErrorKind::Cancelled:
        return "Cancelled";
    case net::HttpErrorKind::Other:
        break;
    }
    return "RequestException";
}

int base64_value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Lenient Base64: characters outside the alphabet are skipped and decoding
// ends at the "=" that completes a group; an incomplete last group fails.
std::optional<QByteArray> decode_base64_lenient(const QByteArray &in)
{
    QByteArray out;
    unsigned int acc = 0;
    int quad = 0;
    int pads = 0;
    for (char c : in) {
        if (c == '=') {
            if (quad >= 2 && quad + ++pads >= 4) {
                quad = 0;
                break;
            }
            continue;
        }
        int v = base64_value(c);
        if (v < 0)
            continue;
        pads = 0;
        acc = (acc << 6) | unsigned(v);
        ++quad;
        if (quad == 2)
            out.append(char((acc >> 4) & 0xFF));
        else if (quad == 3)
            out.append(char((acc >> 2) & 0xFF));
        else if (quad == 4) {
            out.append(char(acc & 0xFF));
            quad = 0;
            acc = 0;
        }
    }
    if (quad != 0)
        return std::nullopt;
    return out;
}

} // namespace

IconLoader::IconLoader(const QString &logo_url, const QString &cache_dir,
    const std::optional<net::ProxyMap> &proxies, QObject *parent)
    : BackgroundWorker(parent)
    , logo_url(logo_url)
    , cache_dir(cache_dir)
    , proxies(proxies)
{ }

QString IconLoader::cache_file_name(const QString &logo_url)
{
    return QString::fromLatin1(
               QCryptographicHash::hash(logo_url.toUtf8(), QCryptographicHash::Md5).toHex())
        + QStringLiteral(".png");
}

std::optional<QByteArray> IconLoader::decode_data_url(const QString &logo_url)
{
    const qsizetype comma = logo_url.indexOf(QLatin1Char(','));
    if (comma < 0)
        return std::nullopt;
    const QString header = logo_url.left(comma);
    const QByteArray payload = logo_url.mid(comma + 1).toUtf8();
    if (payload.isEmpty())
        return std::nullopt;
    if (header.contains(QLatin1String("base64")))
        return decode_base64_lenient(payload);
    return textrules::percent_decode(payload);
}

bool IconLoader::_is_image_payload(const QByteArray &content, const QString &content_type)
{
    if (content.size() < 12)
        return false;
    static const QByteArray signatures[] = {
        QByteArray("\x89PNG\r\n\x1a\n", 8),
        QByteArray("\xff\xd8\xff", 3),
        QByteArray("GIF87a"),
        QByteArray("GIF89a"),
        QByteArray("BM"),
        QByteArray("II*\0", 4),
        QByteArray("MM\0*", 4),
    };
    for (const QByteArray &sig : signatures)
        if (content.startsWith(sig))
            return true;
    if (content.startsWith("RIFF") && content.mid(8, 4) == "WEBP")
        return true;
    QByteArray head = content.left(512);
    qsizetype i = 0;
    while (i < head.size()
        && (head[i] == ' ' || head[i] == '\t' || head[i] == '\n' || head[i] == '\r'
            || head[i] == '\v' || head[i] == '\f'))
        ++i;
    head = head.mid(i);
    if (head.startsWith("<?xml") || head.startsWith("<svg"))
        return content.left(2048).contains("<svg");
    QString type = content_type.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return type.startsWith(QLatin1String("image/")) && type != QLatin1String("image/svg+xml");
}

void IconLoader::report(const QString &path)
{
    emit_unless_cancelled([&] { emit iconReady(logo_url, path); });
}

void IconLoader::store(const QByteArray &bytes, const QString &path)
{
    // Written beside the target and moved over it, so no reader ever sees a
    // partial file.
    const QString tmp = QDir(cache_dir).filePath(
        QStringLiteral(".%1.%2.tmp")
            .arg(QFileInfo(path).completeBaseName(), QUuid::createUuid().toString(QUuid::Id128)));
    QFile file(tmp);
    if (!file.open(QIODevice::WriteOnly))
        throw platform::OSError(QStringLiteral("cannot write %1: %2").arg(tmp, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.close();
        QFile::remove(tmp);
        throw platform::OSError(QStringLiteral("cannot write %1").arg(tmp));
    }
    file.close();
    try {
        platform::replace_private_file(tmp, path);
    } catch (...) {
        QFile::remove(tmp);
        throw;
    }
}

void IconLoader::run()
{
    if (_cancelled.load())
        return;
    if (logo_url.isEmpty()) {
        report(QString());
        return;
    }
    const QString path = QDir(cache_dir).filePath(cache_file_name(logo_url));

    if (logo_url.startsWith(QLatin1String("data:"))) {
        if (!QFileInfo::exists(path)) {
            try {
                auto bytes = decode_data_url(logo_url);
                if (!bytes || !_is_image_payload(*bytes)) {
                    report(QString());
                    return;
                }
                store(*bytes, path);
            } catch (...) {
                report(QString());
                return;
            }
        }
        report(path);
        return;
    }

    if (QFileInfo::exists(path)) {
        report(path);
        return;
    }
    if (_cancelled.load())
        return;
    try {
        net::HttpRequest req;
        req.url = logo_url;
        req.proxies = proxies;
        req.connect_timeout = TIMEOUT_S;
        req.read_timeout = TIMEOUT_S;
        req.max_body = MAX_BODY_BYTES;
        req.min_bytes_per_read_timeout = MIN_BYTES_PER_TIMEOUT;
        req.total_timeout = deadline_s;
        // A cancel ends the transfer rather than waiting for the server.
        req.cancel = &_cancelled;
        net::HttpResponse resp = net::http_get(req);
        if (_cancelled.load())
            return;
        if (!_is_image_payload(resp.body, QString::fromLatin1(resp.content_type()))) {
            report(QString());
            return;
        }
        store(resp.body, path);
        report(path);
    } catch (const net::HttpError &e) {
        platform::debug_print(QStringLiteral("[Icon] ") + QLatin1String(error_kind_name(e.kind))
            + QStringLiteral(" for ") + platform::redact_head(logo_url, 80) + QStringLiteral(": ")
            + e.message());
        report(QString());
    } catch (const std::exception &e) {
        platform::debug_print(QStringLiteral("[Icon] OSError for ")
            + platform::redact_head(logo_url, 80) + QStringLiteral(": ")
            + QString::fromUtf8(e.what()));
        report(QString());
    }
}
