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
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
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
    // A text run up to the next "<": where it ends, or where a reference
    // or character cut off at the end starts.
    qsizetype text(const char *p, qsizetype n, bool final);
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
    // The names of the open elements, one after another, and where each ends.
    std::string open_names_;
    std::vector<size_t> open_ends_;
    QByteArray carry_; // a unit cut off at the end of the last piece
    QByteArray tail_; // a character cut off, while only checking the encoding
    qint64 channels_ = 0;
    qint64 programmes_ = 0;
    qint64 elements_ = 0;
};

// An ElementCounter fed on a thread of its own, so that a download runs at
// the pace of the network and the disk rather than that of the count. The
// pieces are copied; a writer ahead by more than a few pieces waits.
class CountingThread
{
public:
    CountingThread();
    // Drops what is still queued and ends the thread.
    ~CountingThread();
    CountingThread(const CountingThread &) = delete;
    CountingThread &operator=(const CountingThread &) = delete;

    void feed(const char *data, qsizetype size);
    // Waits until every piece fed is counted and ends the input.
    const ElementCounter &finish();

private:
    void run();
    void stop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<QByteArray> queue_;
    std::vector<QByteArray> spare_; // counted pieces, their buffers reused
    bool closed_ = false; // no more pieces: count what is queued and end
    bool dropped_ = false; // end without counting the rest
    std::atomic<bool> wants_more_ { true };
    ElementCounter counter_;
    std::thread thread_;
};

// The same count with the full XML reader, from the device's position on:
// (channels, programmes) of the elements ended before the first fault or
// the end of the input. Every EPG_INDEX_YIELD_EVERY elements it lets other
// threads run; `cancelled`, when given, stops it after the element that ends
// next.
std::pair<qint64, qint64> count_with_reader(
    QIODevice &device, const std::atomic<bool> *cancelled = nullptr);

} // namespace guide
