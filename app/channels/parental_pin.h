#pragma once

// The parental PIN: how it is stored, checked and asked for. One PIN guards
// every protected category. The settings file holds it only as an Argon2id
// hash (libsodium's crypto_pwhash_str, interactive limits, marked
// "$argon2id$"); a PIN an older file holds as typed is still accepted, by a
// comparison whose time does not depend on where the texts differ, and is
// replaced by its hash. No PIN text is logged.

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;

namespace channels {

// How much work a new hash takes. The program keeps libsodium's interactive
// limits; tests that go through many PIN checks choose the least argon2id
// allows, since 64 MiB for every hash adds up on a busy machine. A stored
// hash names the limits it was made with, and checking it follows those.
enum class PinHashCost { Interactive, Least };
void set_pin_hash_cost(PinHashCost cost);

// True when `stored` is in the hashed form (no four-digit text can be).
bool is_hashed_pin(const QString &stored);
// The hashed form of `pin`, with a fresh salt; "" when hashing failed.
QString hash_pin(const QString &pin);
// True when `typed` is the PIN that `stored` holds (hashed or plain form).
bool pin_matches(const QString &stored, const QString &typed);
// "" when `pin` is exactly four digits, else the message to show.
QString new_pin_error(const QString &pin, const QString &confirm);

// "Set Parental PIN": two fields, checked on OK; `store` receives the new
// PIN's hashed form before the dialog is accepted.
class SetPinDialog : public QDialog
{
    Q_OBJECT
public:
    SetPinDialog(QWidget *parent, std::function<void(const QString &hashed)> store);

    QLineEdit *pin_input = nullptr;
    QLineEdit *confirm_input = nullptr;
    QLabel *error_label = nullptr;
    void _validate();

private:
    std::function<void(const QString &)> store_;
};

// "Parental PIN Required": one field checked against the PIN read when the
// dialog opened; a plain stored PIN is handed to `upgrade` as its hash.
class VerifyPinDialog : public QDialog
{
    Q_OBJECT
public:
    VerifyPinDialog(QWidget *parent, const QString &title, const QString &stored,
        std::function<void(const QString &hashed)> upgrade);

    QLineEdit *pin_input = nullptr;
    QLabel *error_label = nullptr;
    bool result = false;
    void _check();

private:
    QString stored_;
    std::function<void(const QString &)> upgrade_;
};

} // namespace channels
