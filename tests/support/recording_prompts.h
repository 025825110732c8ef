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
    // The paths the file choosers answer ("" cancels), and each chooser as
    // "open|title|folder" or "save|title|suggested path".
    QString open_answer;
    QString save_answer;
    QStringList choosers;
    QString get_open_file_name(
        QWidget *, const QString &title, const QString &dir, const QString &) override
    {
        choosers << "open|" + title + "|" + dir;
        return open_answer;
    }
    QString get_save_file_name(
        QWidget *, const QString &title, const QString &path, const QString &) override
    {
        choosers << "save|" + title + "|" + path;
        return save_answer;
    }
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
