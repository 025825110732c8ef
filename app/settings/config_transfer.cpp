#include "config_transfer.h"

#include "config_keys.h"
#include "config_names.h"
#include "config_secrets.h"
#include "config_store.h"
#include "config_values.h"

#include <QCoreApplication>
#include <QFile>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settings {

namespace {

// Why a value of `key`'s kind is refused.
QString wrong_kind_text(const KeyInfo &key)
{
    const char *text = nullptr;
    switch (key.kind) {
    case KeyKind::Switch:
        text = QT_TRANSLATE_NOOP("ConfigTransfer", "The value of \"%1\" is not true or false.");
        break;
    case KeyKind::Number:
        text = QT_TRANSLATE_NOOP("ConfigTransfer", "The value of \"%1\" is not a number.");
        break;
    case KeyKind::Text:
        text = QT_TRANSLATE_NOOP("ConfigTransfer", "The value of \"%1\" is not text.");
        break;
    case KeyKind::List:
        text = QT_TRANSLATE_NOOP("ConfigTransfer", "The value of \"%1\" is not a list.");
        break;
    case KeyKind::Record:
        text = QT_TRANSLATE_NOOP("ConfigTransfer", "The value of \"%1\" is not an object.");
        break;
    }
    return QCoreApplication::translate("ConfigTransfer", text).arg(QString::fromLatin1(key.name));
}

QString file_error(const QString &reason, const QString &path)
{
    return QStringLiteral("%1: '%2'").arg(reason, path);
}

} // namespace

Json read_import_file(const QString &path, qint64 max_bytes)
{
    // Opened without waiting and checked before anything is read: a pipe or a
    // device would hold the window until something writes to it, or forever.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw TransferError(file_error(QString::fromLocal8Bit(std::strerror(errno)), path));
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw TransferError(
            file_error(QCoreApplication::translate("ConfigTransfer", "Not a regular file"), path));
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw TransferError(file_error(f.errorString(), path));
    }
    // Read one byte past the limit rather than trusting the size: a file that
    // grows has none worth believing.
    const QByteArray bytes = f.read(max_bytes + 1);
    if (f.error() != QFileDevice::NoError)
        throw TransferError(file_error(f.errorString(), path));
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
    // The import replaces the whole document: one whose known keys hold
    // something their readers would not take is not a settings file of ours.
    if (const KeyInfo *wrong = first_key_of_wrong_kind(doc))
        throw TransferError(wrong_kind_text(*wrong));
    return doc;
}

void import_document(ConfigStore &store, Json doc)
{
    cap_stored_document(doc);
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
