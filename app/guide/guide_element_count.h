#pragma once

// A fast count of the channel and programme elements of a guide, for the
// counting pass after a download.
//
// A full XML reader decodes every byte into UTF-16 and builds a token for
// every piece of text, which makes the pass many times slower than the
// download itself. Guides are plain documents, so this counter checks them
// byte by byte for the shapes they take (elements, attributes, text with the
// predefined and numeric references, comments, CDATA, processing
// instructions, an XML declaration naming UTF-8, a DOCTYPE without internal
// subset) and counts every element when it ends. Anything else (another
// encoding, a namespace prefix, an entity of a DTD, a fault that a reader
// might take differently) makes it unsure, and then only the full reader's
// count stands. Where it is sure, its counts are the full reader's: every
// element that ends before the first fault or the end of the input.
//
//   ElementCounter counter;
//   while (...) counter.feed(data, size);   // pieces of any size
//   counter.finish();
//   if (!counter.unsure()) use(counter.channels(), counter.programmes());

#include <QByteArray>
#include <QIODevice>
#include <QtGlobal>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace guide {

class ElementCounter
{
public:
    // The next bytes of the document. False once the counter is unsure or
    // has seen the whole document.
    bool feed(const char *data, qsizetype size);
    // The input has ended (a truncated document keeps the counts reached).
    void finish();

    bool unsure() const { return unsure_; }
    qint64 channels() const { return channels_; }
    qint64 programmes() const { return programmes_; }
    qint64 elements() const { return elements_; }

private:
    enum class Stage { Prolog, Root, Epilog };
    // The bytes of whole units from the front of [p, p + n): text runs and
    // markup. With `final` false a unit cut off at the end is left over.
    qsizetype scan(const char *p, qsizetype n, bool final);
    qsizetype text(const char *p, qsizetype n, bool whole);
    qsizetype markup(const char *p, qsizetype n, bool final);
    qsizetype start_tag(const char *p, qsizetype n);
    qsizetype end_tag(const char *p, qsizetype n);
    qsizetype declaration(const char *p, qsizetype n, bool final);
    void count(const char *name, qsizetype size);
    // A fault, or a shape this counter leaves to the full reader.
    qsizetype give_up();
    // Only tests that the bytes decode as UTF-8 (what the full reader still
    // does after the root element's end, or over a unit cut off at the end).
    void check_encoding(const char *p, qsizetype n);

    Stage stage_ = Stage::Prolog;
    bool at_start_ = true; // nothing read yet (a byte-order mark may come)
    bool decl_allowed_ = true; // the XML declaration may still come
    bool doctype_seen_ = false;
    bool unsure_ = false;
    bool done_ = false;
    bool checking_only_ = false; // a fault after the root element
    std::vector<std::string> open_;
    QByteArray carry_; // a unit cut off at the end of the last piece
    QByteArray tail_; // a character cut off, while only checking the encoding
    qint64 channels_ = 0;
    qint64 programmes_ = 0;
    qint64 elements_ = 0;
};

// The same count with the full XML reader, from the device's position on:
// (channels, programmes) of the elements ended before the first fault or
// the end of the input. Every EPG_INDEX_YIELD_EVERY elements it lets other
// threads run; `cancelled`, when given, stops it after the element that ends
// next.
std::pair<qint64, qint64> count_with_reader(
    QIODevice &device, const std::atomic<bool> *cancelled = nullptr);

} // namespace guide
