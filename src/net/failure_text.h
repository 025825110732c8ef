#pragma once

// The client's failure texts, and the downloads' own refusals, in the
// interface's language.
//
// Failure texts are made, stored and classified in English (the words
// callers look for: "404 Client Error: Not Found for url: ...", "... timed
// out", "... connection ...", "... resolve ..."); only where one is shown
// does it pass through shown_failure, which translates the client's own
// fixed words and keeps what came from elsewhere as it stands: a server's
// reason phrase and pages, host names, numbers and addresses.
//
//   label->setText(tr("Error:") + ' ' + net::shown_failure(error));

#include <QString>

namespace net {

// `text` with the first of the client's failure texts found in it
// translated; anything around it (a caller's heading, a page's gist) is
// left alone. English: the text unchanged.
QString shown_failure(const QString &text);

} // namespace net
