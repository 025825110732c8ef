#include "parental_pin.h"

#include "screen_fit.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <sodium.h>

#include <atomic>

namespace channels {

namespace {

constexpr int PIN_LENGTH = 4;
const char HASH_MARK[] = "$argon2id$";

std::atomic<PinHashCost> hash_cost { PinHashCost::Interactive };

// lupdate files the tr() texts of namespace functions under the namespace name.
QString tr(const char *text)
{
    return QCoreApplication::translate("channels", text);
}

bool sodium_ready()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Digests of equal length, so the comparison below takes the same time
// whatever the two texts are.
void digest(const QByteArray &text, unsigned char out[crypto_generichash_BYTES])
{
    crypto_generichash(out, crypto_generichash_BYTES,
        reinterpret_cast<const unsigned char *>(text.constData()), size_t(text.size()), nullptr, 0);
}

QLineEdit *pin_field(const QString &placeholder)
{
    auto *field = new QLineEdit;
    field->setMaxLength(PIN_LENGTH);
    field->setEchoMode(QLineEdit::Password);
    field->setPlaceholderText(placeholder);
    return field;
}

// Hidden until it has something to say: an empty line would only leave a
// gap under the buttons.
QLabel *error_line()
{
    auto *label = new QLabel;
    label->setStyleSheet(QStringLiteral("color: red;"));
    label->setWordWrap(true);
    label->hide();
    return label;
}

void show_error(QLabel *label, const QString &text)
{
    label->setText(text);
    label->show();
}

} // namespace

void set_pin_hash_cost(PinHashCost cost)
{
    hash_cost.store(cost);
}

bool is_hashed_pin(const QString &stored)
{
    return stored.startsWith(QLatin1String(HASH_MARK));
}

QString hash_pin(const QString &pin)
{
    if (!sodium_ready())
        return QString();
    const QByteArray utf8 = pin.toUtf8();
    const bool least = hash_cost.load() == PinHashCost::Least;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), quint64(utf8.size()),
            least ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
            least ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool pin_matches(const QString &stored, const QString &typed)
{
    if (stored.isEmpty() || !sodium_ready())
        return false;
    const QByteArray utf8 = typed.toUtf8();
    if (is_hashed_pin(stored)) {
        const QByteArray hashed = stored.toLatin1();
        return crypto_pwhash_str_verify(hashed.constData(), utf8.constData(), quint64(utf8.size()))
            == 0;
    }
    unsigned char a[crypto_generichash_BYTES], b[crypto_generichash_BYTES];
    digest(stored.toUtf8(), a);
    digest(utf8, b);
    return sodium_memcmp(a, b, sizeof a) == 0;
}

QString new_pin_error(const QString &pin, const QString &confirm)
{
    bool digits = pin.size() == PIN_LENGTH;
    for (const QChar c : pin)
        digits = digits && c.digitValue() >= 0; // Unicode numeric type Decimal or Digit
    if (!digits)
        return tr("PIN must be exactly 4 digits");
    if (confirm != pin)
        return tr("PINs do not match");
    return QString();
}

SetPinDialog::SetPinDialog(QWidget *parent, std::function<void(const QString &)> store)
    : QDialog(parent)
    , store_(std::move(store))
{
    setWindowTitle(tr("Set Parental PIN"));
    setMinimumWidth(300);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Enter new PIN (4 digits):")));
    pin_input = pin_field(tr("0000-9999"));
    pin_input->setObjectName(QStringLiteral("pin_input"));
    layout->addWidget(pin_input);
    layout->addWidget(new QLabel(tr("Confirm PIN:")));
    confirm_input = pin_field(tr("0000-9999"));
    confirm_input->setObjectName(QStringLiteral("confirm_input"));
    layout->addWidget(confirm_input);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    error_label = error_line();
    layout->addWidget(error_label);
    connect(buttons, &QDialogButtonBox::accepted, this, &SetPinDialog::_validate);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    fit_window(this);
}

void SetPinDialog::_validate()
{
    const QString pin = pin_input->text();
    const QString error = new_pin_error(pin, confirm_input->text());
    if (!error.isEmpty()) {
        show_error(error_label, error);
        return;
    }
    const QString hashed = hash_pin(pin);
    if (hashed.isEmpty()) {
        // Never store the PIN as typed: without a hash nothing is stored.
        show_error(error_label, tr("The PIN could not be stored."));
        return;
    }
    store_(hashed);
    accept();
}

VerifyPinDialog::VerifyPinDialog(QWidget *parent, const QString &title, const QString &stored,
    std::function<void(const QString &)> upgrade)
    : QDialog(parent)
    , stored_(stored)
    , upgrade_(std::move(upgrade))
{
    setWindowTitle(tr("Parental PIN Required"));
    setMinimumWidth(280);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("%1:", "the PIN prompt's label before its field").arg(title)));
    pin_input = pin_field(tr("Enter 4-digit PIN"));
    pin_input->setObjectName(QStringLiteral("pin_input"));
    layout->addWidget(pin_input);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    error_label = error_line();
    layout->addWidget(error_label);
    connect(buttons, &QDialogButtonBox::accepted, this, &VerifyPinDialog::_check);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    fit_window(this);
}

void VerifyPinDialog::_check()
{
    const QString typed = pin_input->text();
    if (pin_matches(stored_, typed)) {
        result = true;
        if (!is_hashed_pin(stored_)) {
            const QString hashed = hash_pin(typed);
            if (!hashed.isEmpty())
                upgrade_(hashed);
        }
        accept();
        return;
    }
    show_error(error_label, tr("Incorrect PIN"));
    pin_input->clear();
    pin_input->setFocus();
}

} // namespace channels
