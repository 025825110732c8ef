#pragma once

// Workers for shut-down tests and benchmarks: one that ignores its cancel
// flag, like a download stuck in a read, and one that honours it at once.
// Header only: their users link the application, which has BackgroundWorker.

#include "background_worker.h"

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>

// Ignores its cancel flag until let go (or for 20 s).
class StubbornWorker : public BackgroundWorker
{
public:
    std::atomic<bool> let_go { false };

protected:
    void run() override
    {
        QDeadlineTimer stuck(20000);
        while (!let_go && !stuck.hasExpired())
            QThread::msleep(2);
    }
};

// Ends as soon as it sees its cancel flag.
class PromptWorker : public BackgroundWorker
{
protected:
    void run() override
    {
        while (!isCancelled())
            QThread::msleep(2);
    }
};
