#pragma once

// Small pieces the benchmarks share: the median and percentiles of the timed
// rounds, the figure lines (a number, or why its step failed), the bounded
// waits and child processes the figures come from, and the X display that the
// benchmarks drawing through OpenGL need.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

// Median of the values (mean of the two middle ones for an even count); -1
// when there are none.
inline double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// The p-th percentile (0 < p <= 100) by nearest rank; -1 when there are none.
inline double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t rank = size_t(std::ceil(p / 100.0 * double(v.size())));
    return v[std::min(v.size() - 1, rank > 0 ? rank - 1 : 0)];
}

// A field of /proc/<pid>/status in KiB ("VmRSS", "VmHWM"); -1 when it
// cannot be read.
inline long status_kib(qint64 pid, const char *field)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The same of this process.
inline long status_kib(const char *field)
{
    return status_kib(qint64(::getpid()), field);
}

// One "FIGURE <name> <value> <unit>" line; `decimals` digits after the point,
// by default two below 10 and none above.
inline void figure(const char *name, double value, const char *unit, int decimals = -1)
{
    const int digits = decimals >= 0 ? decimals : value < 10 ? 2 : 0;
    std::printf("FIGURE %s %.*f %s\n", name, digits, value, unit);
    std::fflush(stdout);
}

// The line of a figure whose step failed or ended early, in place of its
// number: "FIGURE <name> ERROR <why>".
inline void figure_error(const char *name, const char *why)
{
    std::printf("FIGURE %s ERROR %s\n", name, why);
    std::fflush(stdout);
}

// What a figure is taken from: a number, or why the step that gives it
// failed. Arithmetic keeps the first failure, so a figure computed from a
// failed step fails too.
class Value
{
public:
    Value(double value)
        : value_(value)
    { }
    static Value failed(std::string why)
    {
        Value v(0);
        v.why_ = why.empty() ? std::string("failed") : std::move(why);
        return v;
    }
    bool ok() const { return why_.empty(); }
    double operator*() const { return value_; }
    const std::string &why() const { return why_; }
    // This value, or a failure for `why` when `good` is false.
    Value unless_failed(bool good, const char *why) const
    {
        return ok() && !good ? failed(why) : *this;
    }

private:
    double value_;
    std::string why_;
};

inline Value operator/(const Value &a, const Value &b)
{
    if (!a.ok())
        return a;
    if (!b.ok())
        return b;
    return *b != 0 ? Value(*a / *b) : Value::failed("divided by zero");
}

inline Value operator-(const Value &a, const Value &b)
{
    return !a.ok() ? a : !b.ok() ? b : Value(*a - *b);
}

// The figure's number, or its error line.
inline void figure(const char *name, const Value &value, const char *unit, int decimals = -1)
{
    if (value.ok())
        figure(name, *value, unit, decimals);
    else
        figure_error(name, value.why().c_str());
}

// The error line of every figure in `names`, for a run that ended before it
// took them.
inline void figure_errors(std::initializer_list<const char *> names, const char *why)
{
    for (const char *name : names)
        figure_error(name, why);
}

// The timed rounds of a step. A round that failed fails the figures taken
// from them: the median of the rounds that did not fail is not the figure of
// all of them.
class Rounds
{
public:
    void add(double value) { values_.push_back(value); }
    // A failed round; the first reason is kept.
    void fail(const std::string &why)
    {
        if (why_.empty())
            why_ = why;
    }
    // add() of a number, fail() of a failed value.
    void add(const Value &value)
    {
        if (value.ok())
            add(*value);
        else
            fail(value.why());
    }
    bool ok() const { return why_.empty() && !values_.empty(); }
    // Whether a round failed.
    bool failed() const { return !why_.empty(); }
    const std::vector<double> &values() const { return values_; }
    Value median() const { return checked(bench::median(values_)); }
    Value percentile(double p) const { return checked(bench::percentile(values_, p)); }
    Value max() const { return percentile(100); }

private:
    Value checked(double v) const
    {
        if (!why_.empty())
            return Value::failed(why_);
        if (values_.empty())
            return Value::failed("no round ran");
        return v;
    }
    std::vector<double> values_;
    std::string why_;
};

// Runs the event loop until `done` or `ms` have passed; whether it is done.
inline bool wait_until(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// The longest any one wait of a benchmark may take: a step that has not ended
// by then is stuck, and the benchmark says so instead of waiting for ever.
inline constexpr int WAIT_LIMIT_MS = 10 * 60 * 1000;

// Runs `loop` until it quits, at most `ms`. A loop that has not quit by then
// waits for a step that is stuck (a worker thread that cannot be left
// behind): the benchmark names it on stderr and ends with status 3, its
// figures so far printed.
inline void exec_bounded(QEventLoop &loop, int ms = WAIT_LIMIT_MS)
{
    bool over = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        over = true;
        loop.quit();
    });
    limit.start(ms);
    loop.exec();
    if (over) {
        std::fprintf(stderr, "a step did not end within %d s: giving up\n", ms / 1000);
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(3);
    }
}

// Waits for `thread` to end, at most `ms`; one that has not ended by then is
// stuck, and the benchmark ends as exec_bounded does.
inline void wait_bounded(QThread &thread, int ms = WAIT_LIMIT_MS)
{
    if (thread.wait(ms))
        return;
    std::fprintf(stderr, "a worker did not end within %d s: giving up\n", ms / 1000);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(3);
}

// Runs `program` with `args` to its end (at most `ms`) and reads the
// "RESULT <name> <number>" lines it printed; none when it did not start, did
// not end in time, crashed or exited with a status other than 0.
inline std::optional<std::map<std::string, double>> run_child(
    const QString &program, const QStringList &args, int ms = WAIT_LIMIT_MS)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, args);
    if (!child.waitForFinished(ms)) {
        child.kill();
        child.waitForFinished(5000);
        std::fprintf(stderr, "child %s %s did not end\n", qPrintable(program),
            qPrintable(args.join(QLatin1Char(' '))));
        return std::nullopt;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "child %s %s failed\n", qPrintable(program),
            qPrintable(args.join(QLatin1Char(' '))));
        return std::nullopt;
    }
    std::map<std::string, double> out;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 3 && parts[0] == "RESULT")
            out[parts[1].toStdString()] = parts[2].toDouble();
    }
    return out;
}

// A child's result, or a failure when the child failed or did not report it.
inline Value result_of(
    const std::optional<std::map<std::string, double>> &results, const char *name)
{
    if (!results)
        return Value::failed("the child process failed");
    const auto it = results->find(name);
    if (it == results->end())
        return Value::failed(std::string("the child reported no ") + name);
    return it->second;
}

// Puts the process on an X display with software GL. Without a display the
// program runs itself again under xvfb-run and this returns only when that
// could not be started (false).
inline bool ensure_x_display(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::vector<char *> args { const_cast<char *>("xvfb-run"), const_cast<char *>("-a"),
            const_cast<char *>("-s"), const_cast<char *>("-screen 0 1280x720x24") };
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        std::perror("xvfb-run");
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    return true;
}

} // namespace bench
