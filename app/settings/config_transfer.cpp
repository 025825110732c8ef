#include "config_transfer.h"

#include "config_keys.h"
#include "config_secrets.h"
#include "config_store.h"
#include "config_values.h"

#include <QCoreApplication>
#include <QFile>
#include <QUuid>

namespace settings {

Json read_import_file(const QString &path, qint64 max_bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw TransferError(QStringLiteral("%1: '%2'").arg(f.errorString(), path));
    // Read one byte past the limit rather than trusting the size: a pipe or a
    // file that grows has none worth believing.
    const QByteArray bytes = f.read(max_bytes + 1);
    if (f.error() != QFileDevice::NoError)
        throw TransferError(QStringLiteral("%1: '%2'").arg(f.errorString(), path));
    if (bytes.size() > max_bytes)
        throw TransferError(
            QCoreApplication::translate("ConfigTransfer", "The file is larger than %1 MiB.")
                .arg(max_bytes / (1024 * 1024)));
    Json doc;
    try {
        doc = parse_json(bytes);
    } catch (const std::exception &e) {
        throw TransferError(QString::fromUtf8(e.what()));
    }
    if (!doc.is_object())
        throw TransferError(QCoreApplication::translate(
            "ConfigTransfer", "Config file must contain a JSON object."));
    return doc;
}

void import_document(ConfigStore &store, Json doc)
{
    fill_secrets(doc, *store.credentials());
    store.replace_config(std::move(doc));
    store.save(true);
}

QByteArray export_text(
    const Json &doc, const PinProtector &protect_pin, const platform::OsName &os_name)
{
    Json out = without_secrets(doc);
    auto pin = out.find(keys::PARENTAL_PIN);
    if (pin != out.end() && pin->is_string() && !pin->get_ref<const std::string &>().empty()) {
        const QString stored = QString::fromStdString(pin->get<std::string>());
        *pin = to_std(protect_pin ? protect_pin(stored) : QString());
    }
    const bool crlf = platform::_platform(os_name) == QLatin1String("win32");
    return dump_json(out, crlf);
}

void write_export_file(const QString &path, const Json &doc, const PinProtector &protect_pin,
    const platform::OsName &os_name)
{
    try {
        const QByteArray text = export_text(doc, protect_pin, os_name);
        const QString tmp = path + QStringLiteral(".tmp.")
            + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
        write_through_temp(tmp, path, text, os_name);
    } catch (const std::exception &e) {
        throw TransferError(QString::fromUtf8(e.what()));
    }
}

} // namespace settings
