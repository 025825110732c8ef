#pragma once

// The update check's logic, apart from the window that runs it:
//
//   start_check(win, url, make_fetcher, log)    one feed download, its result to
//                                               win->_on_appcast_fetched
//   newer_release(block, policy, verifier, ...)  the verified (version, address)
//                                               of a newer release, or none
//   show_update_box(...)                        the non-modal new-version box,
//                                               at most once per window
//
// Nothing here reaches for the window's own modules: the window, the fetcher,
// the verifier, the version reader, the logger and the running version are
// all handed in.

#include "dist_channel.h"
#include "manifest_verify.h"

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace website_updates {

using Json = nlohmann::ordered_json;
using Logger = std::function<void(const QString &)>;

// The feed's time-out, in seconds, for connecting and for each read.
inline constexpr double FEED_TIMEOUT_SECONDS = 5.0;

// The dot-separated pieces of a version as whole numbers of any size. Tuples
// compare piece by piece from the left; a tuple that is the beginning of
// another is the lower. The empty tuple (not a version) is below every other.
class VersionTuple
{
public:
    VersionTuple() = default;
    // Each piece a run of decimal digits; leading zeros do not count.
    explicit VersionTuple(const std::vector<std::string> &digit_pieces);

    bool empty() const { return pieces_.empty(); }
    std::size_t size() const { return pieces_.size(); }
    std::strong_ordering operator<=>(const VersionTuple &other) const;
    bool operator==(const VersionTuple &other) const = default;

private:
    std::vector<std::string> pieces_; // without leading zeros ("0" stays "0")
};

using VersionReader = std::function<VersionTuple(const QString &)>;

// (version, installer address) of a release newer than `running`, taken from
// a feed that the verifier accepts for the policy's kind and whose address
// has the policy's prefix and suffix; none otherwise. Only a rejection by the
// verifier is logged.
std::optional<std::pair<QString, QString>> newer_release(const Json &block,
    const dist::UpdatePolicy &policy, const manifest_verify::ManifestVerifier &verifier,
    const QString &running, const VersionReader &version_tuple, const Logger &debug_print);

// Creates the fetcher with make_fetcher(url, FEED_TIMEOUT_SECONDS), sends its
// resultReady to win->_on_appcast_fetched (its error signal goes nowhere),
// keeps it in win->_appcast_fetcher and starts it. A failure on the way is
// logged and ends the check.
template <typename Win, typename MakeFetcher>
void start_check(Win *win, const QString &url, MakeFetcher make_fetcher, const Logger &debug_print)
{
    try {
        auto fetcher = make_fetcher(url, FEED_TIMEOUT_SECONDS);
        using Fetcher = typename decltype(fetcher)::element_type;
        QObject::connect(fetcher.get(), &Fetcher::resultReady, win, &Win::_on_appcast_fetched);
        win->_appcast_fetcher = fetcher;
        fetcher->start();
    } catch (const std::exception &e) {
        debug_print(
            QStringLiteral("[UPDATE] could not start check: ") + QString::fromUtf8(e.what()));
    }
}

// Shows the non-modal box `title`: "A new version is available ..." with
// Download (opens `url` in the browser) and Close, unless `update_notified`
// is already set; sets it. Returns the box, or null when nothing was shown.
QWidget *show_update_box(QWidget *win, bool &update_notified, const QString &title,
    const QString &version, const QString &url, const QString &running);

} // namespace website_updates
