#pragma once

#include <QByteArray>

// Sends the process's standard output to a temporary file for the life of the
// object (or until take()), so a test can read what the code under test printed.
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
