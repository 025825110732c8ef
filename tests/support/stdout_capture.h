#pragma once

#include <QByteArray>

// Sends the process's standard output to a temporary file for the life of the
// object (or until take()), so a test can read what the code under test printed.
// What was never taken is written out when the object goes, so the message of
// a check that failed while capturing still shows.
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;

    // Restores standard output and returns everything written meanwhile.
    QByteArray take();

private:
    int saved_fd_ = -1;
    QByteArray path_;
};
