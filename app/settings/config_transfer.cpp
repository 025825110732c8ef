#include "config_transfer.h"

#include "config_keys.h"
#include "config_names.h"
#include "config_secrets.h"
#include "config_store.h"
#include "config_values.h"
#include "failure_text.h"
#include "file_failure.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QFile>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <memory>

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
    // In the interface language's punctuation; this layer sees no interface.
    const QLocale locale = net::figure_locale();
    return textrules::labelled(reason, textrules::quote_name(path, locale), locale);
}

} // namespace

bool is_blank_json(const QByteArray &bytes)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    return std::all_of(bytes.begin(), bytes.end(), blank);
}

QString json_error_text(const JsonError &e, bool blank)
{
    using K = JsonError::Kind;
    if (e.kind == K::Syntax && blank)
        return QCoreApplication::translate("ConfigTransfer", "The file is empty.");
    switch (e.kind) {
    case K::NotText:
        return QCoreApplication::translate(
            "ConfigTransfer", "The file is not text: it holds binary data at line %1, column %2.")
            .arg(e.line)
            .arg(e.column);
    case K::ByteOrderMark:
        return QCoreApplication::translate("ConfigTransfer",
            "The file starts with a byte-order mark, which a settings file never has.");
    case K::TooDeep:
        return QCoreApplication::translate(
            "ConfigTransfer", "The file is nested deeper than %1 levels at line %2, column %3.")
            .arg(JSON_MAX_DEPTH)
            .arg(e.line)
            .arg(e.column);
    case K::TooManyValues:
        return QCoreApplication::translate(
            "ConfigTransfer", "The file holds more than %1 million values.")
            .arg(JSON_MAX_VALUES / 1000000);
    case K::Syntax:
    case K::NotWritable:
        break;
    }
    return QCoreApplication::translate(
        "ConfigTransfer", "The file is not valid JSON at line %1, column %2.")
        .arg(e.line)
        .arg(e.column);
}

Json read_import_file(const QString &path, qint64 max_bytes)
{
    using Outcome = platform::CappedFileRead::Outcome;
    // A pipe or a device would hold the window until something writes to
    // it, or forever: refused before anything opens it.
    platform::CappedFileRead read = platform::read_capped_file(path, max_bytes);
    switch (read.outcome) {
    case Outcome::Ok:
        break;
    case Outcome::Missing:
        throw TransferError(net::shown_failure(file_error_text(ENOENT, path)));
    case Outcome::Failed:
        throw TransferError(net::shown_failure(file_error_text(read.error, path)));
    case Outcome::NotRegular:
        throw TransferError(
            file_error(QCoreApplication::translate("ConfigTransfer", "Not a regular file"), path));
    case Outcome::TooLarge:
        throw TransferError(
            QCoreApplication::translate("ConfigTransfer", "The file is larger than %1 MiB.")
                .arg(max_bytes / (1024 * 1024)));
    }
    Json doc;
    try {
        doc = parse_json(read.bytes);
    } catch (const JsonError &e) {
        throw TransferError(json_error_text(e, is_blank_json(read.bytes)));
    }
    read.bytes = QByteArray(); // not held beside the document from here on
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
    // A value held is written back as it stands and never reaches the
    // credential store: one taken in here keeps no password in clear.
    cap_stored_document(doc, &blank_secrets_within);
    blank_held_passwords(doc);
    // The document's values were counted as it was read.
    if (const QString refusal
        = settings_too_large_text(store.saved_size(doc), 0, store.max_file_bytes());
        !refusal.isEmpty())
        throw TransferError(refusal);
    fill_secrets(doc, *store.credentials());
    store.replace_config(std::move(doc));
    store.save(true);
}

namespace {

// An export over the cap stops as soon as it passes it.
struct PastCap
{
};

// Hands `sink` the export of `doc`, with the lists `lists` lends among its
// members, piece by piece: passwords empty, stored addresses masked, a clear
// parental PIN protected. `values` receives the values written.
void write_export(const Json &doc, const std::vector<VerbatimMember> &lists,
    const PinProtector &protect_pin, bool crlf, const JsonSink &sink, long long *values)
{
    const SecretFreeMembers secret_free(doc);
    const MemberForm form = [&](const std::string &key, const Json &value, bool element,
                                Json &scratch) -> const Json & {
        if (!element && key == keys::PARENTAL_PIN && value.is_string()
            && !value.get_ref<const std::string &>().empty()) {
            const QString stored = QString::fromStdString(value.get<std::string>());
            scratch = to_std(protect_pin ? protect_pin(stored) : QString());
            return scratch;
        }
        return secret_free.form(key, value, element, scratch);
    };
    dump_json(doc, lists, form, crlf, sink, values);
}

bool crlf_on(const platform::OsName &os_name)
{
    return platform::_platform(os_name) == QLatin1String("win32");
}

} // namespace

QByteArray export_text(
    const Json &doc, const PinProtector &protect_pin, const platform::OsName &os_name)
{
    QByteArray out;
    write_export(
        doc, {}, protect_pin, crlf_on(os_name),
        [&](std::string_view piece) { out.append(piece.data(), qsizetype(piece.size())); },
        nullptr);
    return out;
}

namespace {

void write_export_file(const QString &path, const Json &doc,
    const std::vector<VerbatimMember> &lists, const PinProtector &protect_pin,
    const platform::OsName &os_name, qint64 max_bytes)
{
    const QString tmp = path + QStringLiteral(".tmp.")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    // Streamed into the temporary file, never one text in memory, and
    // stopped once past what Import Config and the start read: the file at
    // `path` is replaced only by an export that imports back.
    qint64 bytes = 0;
    long long values = 0;
    try {
        write_through_temp(
            tmp, path,
            [&](const JsonSink &write) {
                write_export(
                    doc, lists, protect_pin, crlf_on(os_name),
                    [&](std::string_view piece) {
                        bytes += qint64(piece.size());
                        if (bytes > max_bytes)
                            throw PastCap();
                        write(piece);
                    },
                    &values);
                if (values > JSON_MAX_VALUES)
                    throw PastCap();
            },
            os_name);
    } catch (const PastCap &) {
        throw TransferError(settings_too_large_text(bytes, values, max_bytes));
    } catch (const std::exception &e) {
        throw TransferError(QString::fromUtf8(e.what()));
    }
}

} // namespace

void write_export_file(const QString &path, const Json &doc, const PinProtector &protect_pin,
    const platform::OsName &os_name, qint64 max_bytes)
{
    write_export_file(path, doc, {}, protect_pin, os_name, max_bytes);
}

void export_settings(ConfigStore &store, const QString &path, const PinProtector &protect_pin,
    const std::function<void(const QString &failure)> &done, const platform::OsName &os_name)
{
    auto failure = std::make_shared<QString>();
    const qint64 max_bytes = store.max_file_bytes();
    store.read_in_background(
        [=](const Json &doc, const std::vector<VerbatimMember> &lists) {
            try {
                write_export_file(path, doc, lists, protect_pin, os_name, max_bytes);
            } catch (const TransferError &e) {
                *failure = e.message;
            }
        },
        [=] { done(*failure); });
}

} // namespace settings
