#pragma once

// Whether the system's default keyring is locked. A locked keyring whose
// unlock prompt was dismissed (or could not be shown) answers a read as if it
// held no such entry, and refuses a write with a message of its own; this
// tells such an answer from a keyring that really holds nothing, so the user
// is told to unlock it rather than to enter the password again.

#include <QObject>

#include <functional>

namespace settings {

// Asks without waiting; `done` runs on `context`'s thread with the answer:
// false where there is no default keyring, or no way to tell.
void ask_if_default_keyring_locked(QObject *context, std::function<void(bool locked)> done);

} // namespace settings
