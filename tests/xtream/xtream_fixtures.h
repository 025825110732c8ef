#pragma once

// What the Xtream window tests share: boxes answered and recorded instead of
// shown, and a file's bytes.

#include "prompts.h"

#include <QFile>
#include <QStringList>

struct RecordingPrompts : Prompts
{
    QStringList boxes; // "warning|title|text", "information|title|text"
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        boxes << "warning|" + title + "|" + text;
    }
    void information(QWidget *, const QString &title, const QString &text) override
    {
        boxes << "information|" + title + "|" + text;
    }
};

inline QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
