#pragma once

// The saved multi-view grid (settings key "lastMultiView"): layout id, one
// stream per cell and the active cell. Stream addresses of saved Xtream
// accounts carry the account's user name and password in their path; those
// two segments are stored as a marker naming the account and refilled from
// the account when read, so the settings file never holds the password.

#include "config_json.h"
#include "multiview_widget.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct MultiViewState
{
    QString layout_id;
    QList<MultiViewStream> streams;
    int active_cell = 0;
};

namespace multiview {

// A value of any shape: a state when it is a non-empty object with a
// layout id, a non-empty stream list and at least one stream that plays;
// none otherwise. Entries that are not objects read as empty streams; a
// non-integer active cell reads as 0. Markers are refilled from `accounts`
// (the saved Xtream account records, those still without their password
// included): a stream whose account has no password keeps its saved address
// and waits for it (waiting_account); one whose account is gone loses its
// address.
std::optional<MultiViewState> read_state(const settings::Json &value, const settings::Json &accounts);
// The record to store, credentials replaced by markers.
settings::Json state_to_json(const MultiViewState &state, const settings::Json &accounts);

// The address with a saved account's user name and password replaced by the
// account's marker (unchanged when no saved account's pair is in its path),
// and back.
QString protect_url(const QString &url, const settings::Json &accounts);
QString refill_url(const QString &url, const settings::Json &accounts);
// The account a marked address waits for: the one its marker names when
// that account is among `accounts` with its user name and without its
// password; "" otherwise.
QString awaited_account(const QString &url, const settings::Json &accounts);
// The accounts the markers of a saved state's streams name, in order.
QStringList marked_accounts(const settings::Json &value);

// Streams with an address (waiting ones included), and those that play.
int count_with_url(const QList<MultiViewStream> &streams);
int count_playable(const QList<MultiViewStream> &streams);

// The grid a saved state opens as: its own layout with its streams as saved;
// for a layout that no longer exists, the smallest one that holds the saved
// streams, the streams closed up in cell order and the active one following
// its stream (none when no layout is large enough). A missing layout id
// reads as "2x2".
struct RestorePlan
{
    const MultiViewLayout *layout = nullptr;
    QList<MultiViewStream> streams;
    int active_cell = 0;
    bool replaced = false;
};
std::optional<RestorePlan> plan_restore(const MultiViewState &state);

} // namespace multiview
