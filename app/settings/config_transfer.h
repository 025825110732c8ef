#pragma once

// The settings document as a file of the user's choosing: reading a file to
// import and taking it into the store, and writing an export. The window
// runs the dialogs and shows the boxes; the messages of TransferError are the
// plain reasons it shows after its own fixed text.
//
// An export holds what the settings file would hold: no password (they stay
// in the credential store) and the parental PIN only in its protected form.
// It is written through a temporary file and one atomic move, owner-only, so
// a failed export leaves an earlier file at that path as it was.

#include "config_json.h"
#include "os.h"

#include <QString>

#include <functional>
#include <stdexcept>

namespace settings {

class ConfigStore;

class TransferError : public std::runtime_error
{
public:
    explicit TransferError(const QString &message)
        : std::runtime_error(message.toStdString())
        , message(message)
    { }
    QString message;
};

// Reads and parses an import file as the settings file is read: only a
// regular file of at most `max_bytes` (larger files are refused before they
// are read), within the settings reader's nesting and value bounds. Throws
// TransferError, saying in words what is wrong and where, for a file that
// cannot be read, is not a regular file, is too large, is empty, is not
// text, is not JSON (at a line and column), is not a JSON object, or holds a
// known key whose value is not of the kind that key holds (the message
// names the first such key).
Json read_import_file(const QString &path, qint64 max_bytes = SETTINGS_MAX_BYTES);

// What keeps a text from being read as JSON, and where, in the interface's
// language: the parser's own message is English and names its internals.
// `blank`: the text holds nothing but white space (is_blank_json).
QString json_error_text(const JsonError &e, bool blank);
bool is_blank_json(const QByteArray &bytes);

// Makes `doc` the whole settings document: its names are cut and its values
// capped as a file's are when read (cap_stored_document), empty passwords are filled from
// the credential store, every pending change is dropped, and the document is
// written over the settings file as it stands (a failure of that save is
// reported by the store itself). Passwords the file held in clear go to the
// credential store and leave the settings file once it holds them. Throws
// TransferError, the store untouched, for a document whose saved form would
// be larger than the store reads a settings file (SETTINGS_MAX_BYTES): what
// is imported reads back at the next start and exports to a file that
// imports again.
void import_document(ConfigStore &store, Json doc);

// Gives the protected form of a stored parental PIN: unchanged when it is
// protected already, "" when it cannot protect one kept in clear.
using PinProtector = std::function<QString(const QString &plain)>;

// The text of an export of `doc`: the settings file's layout, passwords
// empty, stored addresses masked, a clear parental PIN protected (dropped
// when `protect_pin` is empty or fails).
QByteArray export_text(const Json &doc, const PinProtector &protect_pin,
    const platform::OsName &os_name = std::nullopt);

// Writes export_text() to `path`, streamed, without a copy of `doc`. Throws
// TransferError; the file at `path` is then as it was. An export that would
// be larger than `max_bytes` or hold more values than a settings file may
// (what Import Config and the start refuse) is refused in those words,
// before it reaches `path`.
void write_export_file(const QString &path, const Json &doc, const PinProtector &protect_pin,
    const platform::OsName &os_name = std::nullopt, qint64 max_bytes = SETTINGS_MAX_BYTES);

// write_export_file() of the store's settings, capped as the store reads a
// settings file; settings of a large list are written on a worker
// (ConfigStore::read_in_background). `done` gets the failure, "" for none,
// once the file is written, on this thread.
void export_settings(ConfigStore &store, const QString &path, const PinProtector &protect_pin,
    const std::function<void(const QString &failure)> &done,
    const platform::OsName &os_name = std::nullopt);

} // namespace settings
