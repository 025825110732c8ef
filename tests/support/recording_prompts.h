#pragma once

// Boxes answered at once and remembered, for window tests ("kind|title|text"
// per box). Header only: the tests that use it link the application, which
// has Prompts.

#include "prompts.h"

#include <QStringList>

class RecordingPrompts : public Prompts
{
public:
    QStringList seen;
    void information(QWidget *, const QString &title, const QString &text) override
    {
        seen << "information|" + title + "|" + text;
    }
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        seen << "warning|" + title + "|" + text;
    }
};

// Installs a RecordingPrompts for its lifetime.
struct PromptsGuard
{
    RecordingPrompts prompts;
    PromptsGuard() { Prompts::install(&prompts); }
    ~PromptsGuard() { Prompts::install(nullptr); }
};
