#pragma once

// What the Xtream window tests share: boxes answered and recorded instead of
// shown, and a file's bytes.

#include "prompts.h"

#include <QFile>
#include <QStringList>

struct RecordingPrompts : Prompts
{
    QStringList boxes; // "warning|title|text", "information|title|text"
    QString open_answer; // what the file chooser picks ("" cancels)
    QString get_open_file_name(
        QWidget *, const QString &, const QString &, const QString &) override
    {
        return open_answer;
    }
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
