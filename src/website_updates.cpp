/*
 * Decides whether a feed block announces a release newer than the running one, and tells the user
 * about it in a box. newer_release has the verifier turn the block into claims, checks their form
 * and address, and compares versions through the reader it is handed; the pair it returns supplies
 * the version and address that show_update_box displays and opens. The only state kept between
 * calls is the caller's update_notified flag.
 */
#include "website_updates.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace website_updates {

namespace {

bool is_digits(const QString &s)
{
    // std::all_of is true for an empty range, so without this "1..2", which splits into "1", ""
    // and "2", would pass as a release version.
    if (s.isEmpty())
        return false;
    return std::all_of(
        s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// "^\d+\.\d+\.\d+$" over the whole text, ASCII digits.
bool is_release_version(const QString &v)
{
    const QStringList parts = v.split(QLatin1Char('.'));
    return parts.size() == 3 && std::all_of(parts.begin(), parts.end(), is_digits);
}

// Whole numbers written without leading zeros compare by length, then digit
// by digit.
std::strong_ordering compare_numbers(const std::string &a, const std::string &b)
{
    // More digits means a larger number only because VersionTuple has stripped the zeros: "10"
    // beats "9", which plain text order would reverse.
    if (a.size() != b.size())
        return a.size() <=> b.size();
    const int c = a.compare(b);
    return c < 0 ? std::strong_ordering::less
                 : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

} // namespace

VersionTuple::VersionTuple(const std::vector<std::string> &digit_pieces)
{
    pieces_.reserve(digit_pieces.size());
    for (const std::string &p : digit_pieces) {
        const std::size_t first = p.find_first_not_of('0');
        // "007" is kept as "7"; a piece of zeros only, or an empty one, becomes "0". The defaulted
        // operator== compares these texts, so it agrees with <=> only while they stay stripped.
        pieces_.push_back(first == std::string::npos ? std::string("0") : p.substr(first));
    }
}

std::strong_ordering VersionTuple::operator<=>(const VersionTuple &other) const
{
    return std::lexicographical_compare_three_way(pieces_.begin(), pieces_.end(),
        other.pieces_.begin(), other.pieces_.end(), compare_numbers);
}

std::optional<std::pair<QString, QString>> newer_release(const Json &block,
    const dist::UpdatePolicy &policy, const manifest_verify::ManifestVerifier &verifier,
    const QString &running, const VersionReader &version_tuple, const Logger &debug_print)
{
    Json claims;
    try {
        claims = verifier.verify_manifest(block, Json(policy.appcast_kind.toStdString()));
    } catch (const manifest_verify::ManifestError &e) {
        // Only the error's class name is logged, not its message.
        debug_print(QStringLiteral("[UPDATE] appcast rejected: ") + QLatin1String(e.class_name()));
        return std::nullopt;
    } catch (const std::exception &) {
        debug_print(QStringLiteral("[UPDATE] appcast rejected: Exception"));
        return std::nullopt;
    }
    // From here on a block the verifier accepted can still yield nothing, and does so without a
    // log line.
    const auto version_it = claims.find("version");
    const auto url_it = claims.find("url");
    if (version_it == claims.end() || url_it == claims.end() || !version_it->is_string()
        || !url_it->is_string())
        return std::nullopt;
    const QString latest = QString::fromStdString(version_it->get<std::string>());
    const QString url = QString::fromStdString(url_it->get<std::string>());
    if (!is_release_version(latest))
        return std::nullopt;
    if (!url.startsWith(policy.url_prefix) || !url.endsWith(policy.url_suffix))
        return std::nullopt;
    if (version_tuple(latest) > version_tuple(running)) {
        debug_print(QStringLiteral("[UPDATE] newer version ") + latest
            + QStringLiteral(" available (running ") + running + QLatin1Char(')'));
        return std::make_pair(latest, url);
    }
    return std::nullopt;
}

QWidget *show_update_box(QWidget *win, bool &update_notified, const QString &title,
    const QString &version, const QString &url, const QString &running)
{
    if (update_notified)
        return nullptr;
    // The flag belongs to the caller, so it outlasts the box: closing the box does not let a
    // second one appear.
    update_notified = true;
    auto *box = new QMessageBox(win);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(title);
    // The placeholders are filled in after the lookup, since the translation is found by the
    // unchanged source text.
    box->setText(QCoreApplication::translate(
        "MainWindow", "A new version is available: {v}. You are running {c}.")
                     .replace(QStringLiteral("{v}"), version)
                     .replace(QStringLiteral("{c}"), running));
    QPushButton *download = box->addButton(
        QCoreApplication::translate("MainWindow", "Download"), QMessageBox::AcceptRole);
    box->addButton(QMessageBox::Close);
    box->setModal(false);
    // The url is captured by value because this function returns before a button is clicked; with
    // the box as context, the connection ends with it.
    QObject::connect(box, &QMessageBox::buttonClicked, box, [download, url](QAbstractButton *b) {
        if (b == download)
            QDesktopServices::openUrl(QUrl(url));
    });
    box->show();
    return box;
}

} // namespace website_updates
