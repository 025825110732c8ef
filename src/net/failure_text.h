#pragma once

// The client's failure texts, and the downloads' own refusals, in the
// interface's language.
//
// Failure texts are made, stored and classified in English (the words
// callers look for: "404 Client Error: Not Found for url: ...", "... timed
// out", "... connection ...", "... resolve ..."); only where one is shown
// does it pass through shown_failure, which translates the client's own
// fixed words and keeps what came from elsewhere as it stands: a server's
// reason phrase and pages, host names and addresses. Figures are written
// with the interface language's digit grouping, and a file-system failure
// ("[Errno 28] No space left on device: '<path>'") as the system's reason
// in words, then the path.
//
//   label->setText(tr("Error:") + ' ' + net::shown_failure(error));

#include <QLocale>
#include <QString>

namespace net {

// `text` with the first of the client's failure texts found in it
// translated; anything around it (a caller's heading, a page's gist) is
// left alone.
QString shown_failure(const QString &text);

// A whole number with the digit grouping the figures of shown failures take,
// for a failure text made in the interface's language.
QString shown_figure(long long n);

// The locale whose digit grouping the figures of shown failures take; the
// interface's language sets it when it is put in force (C: English's).
void set_figure_locale(const QLocale &locale);
// That locale, for the punctuation of a failure text made in the
// interface's language by code that sees no interface.
QLocale figure_locale();

} // namespace net
