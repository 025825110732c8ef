#include "clips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>

namespace testclips {

QString data_dir()
{
    QString dir = qEnvironmentVariable("TARKEL_TEST_DATA");
    if (dir.isEmpty())
        dir = QDir::temp().filePath(QStringLiteral("tarkel-testdata"));
    QDir().mkpath(dir);
    return dir;
}

static QString generate(const QString &file_name, const QString &format, int seconds)
{
    const QDir dir(data_dir());
    const QString target = dir.filePath(file_name);
    if (QFileInfo(target).size() > 0)
        return target;
    QLockFile lock(dir.filePath(file_name + QStringLiteral(".lock")));
    lock.setStaleLockTime(120000);
    if (!lock.lock())
        return {};
    if (QFileInfo(target).size() > 0)
        return target; // another test process made it while we waited
    const QString tmp = target + QStringLiteral(".part");
    const QString secs = QString::number(seconds);
    QStringList args { QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("testsrc=size=320x240:rate=25:duration=") + secs, QStringLiteral("-f"),
        QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("sine=frequency=440:sample_rate=48000:duration=") + secs,
        QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
        QStringLiteral("ultrafast"), QStringLiteral("-g"), QStringLiteral("25"),
        QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"),
        QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("64k"),
        QStringLiteral("-shortest"), QStringLiteral("-f"), format, tmp };
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) {
        QFile::remove(tmp);
        return {};
    }
    QFile::remove(target);
    if (!QFile::rename(tmp, target))
        return {};
    return target;
}

QString ts_clip(int seconds)
{
    return generate(QStringLiteral("clip-%1s.ts").arg(seconds), QStringLiteral("mpegts"), seconds);
}

QString mp4_clip(int seconds)
{
    return generate(QStringLiteral("clip-%1s.mp4").arg(seconds), QStringLiteral("mp4"), seconds);
}

ProbeResult probe(const QString &path)
{
    ProbeResult result;
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
            QStringLiteral("format=duration,format_name"), QStringLiteral("-of"),
            QStringLiteral("default=noprint_wrappers=1"), path });
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return result;
    const QStringList lines
        = QString::fromUtf8(ffprobe.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("duration="))) {
            bool ok = false;
            const double d = line.mid(9).toDouble(&ok);
            if (ok)
                result.duration = d;
        } else if (line.startsWith(QLatin1String("format_name="))) {
            result.format_name = line.mid(12).trimmed();
        }
    }
    return result;
}

} // namespace testclips
