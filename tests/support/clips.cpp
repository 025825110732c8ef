#include "clips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>

#include <functional>

namespace testclips {

QString data_dir()
{
    QString dir = qEnvironmentVariable("TARKEL_TEST_DATA");
    if (dir.isEmpty())
        dir = QDir::temp().filePath(QStringLiteral("tarkel-testdata"));
    QDir().mkpath(dir);
    return dir;
}

// Makes `file_name` in the data folder once. `args` gives ffmpeg's arguments
// without the output (it may write input files beside the clip first); ffmpeg
// writes under a temporary name that is renamed into place.
static QString generate(const QString &file_name, const std::function<QStringList()> &args)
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
    QStringList all { QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error") };
    all << args() << tmp;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), all);
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) {
        QFile::remove(tmp);
        return {};
    }
    QFile::remove(target);
    if (!QFile::rename(tmp, target))
        return {};
    return target;
}

static QString generate(const QString &file_name, const QString &format, int seconds)
{
    const QString secs = QString::number(seconds);
    return generate(file_name, [&] {
        return QStringList { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=size=320x240:rate=25:duration=") + secs, QStringLiteral("-f"),
            QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=48000:duration=") + secs,
            QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
            QStringLiteral("ultrafast"), QStringLiteral("-g"), QStringLiteral("25"),
            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"),
            QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("64k"),
            QStringLiteral("-shortest"), QStringLiteral("-f"), format };
    });
}

QString ts_clip(int seconds)
{
    return generate(QStringLiteral("clip-%1s.ts").arg(seconds), QStringLiteral("mpegts"), seconds);
}

QString mp4_clip(int seconds)
{
    return generate(QStringLiteral("clip-%1s.mp4").arg(seconds), QStringLiteral("mp4"), seconds);
}

QString subtitled_clip(int seconds)
{
    const QString base = mp4_clip(seconds);
    if (base.isEmpty())
        return {};
    const QString name = QStringLiteral("clip-%1s-subs.mkv").arg(seconds);
    return generate(name, [&] {
        QStringList args { QStringLiteral("-i"), base };
        for (const char *lang : { "eng", "deu" }) {
            const QString srt = QDir(data_dir()).filePath(name + QLatin1Char('.')
                + QLatin1String(lang) + QStringLiteral(".srt"));
            QFile file(srt);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                for (int i = 0; i < seconds; ++i)
                    file.write(QStringLiteral("%1\n00:00:%2,000 --> 00:00:%2,900\n%3 %1\n\n")
                                   .arg(i + 1)
                                   .arg(i, 2, 10, QLatin1Char('0'))
                                   .arg(QLatin1String(lang))
                                   .toUtf8());
            }
            args << QStringLiteral("-i") << srt;
        }
        args << QStringLiteral("-map") << QStringLiteral("0") << QStringLiteral("-map")
             << QStringLiteral("1") << QStringLiteral("-map") << QStringLiteral("2")
             << QStringLiteral("-c") << QStringLiteral("copy") << QStringLiteral("-c:s")
             << QStringLiteral("srt") << QStringLiteral("-metadata:s:s:0")
             << QStringLiteral("language=eng") << QStringLiteral("-metadata:s:s:1")
             << QStringLiteral("language=deu") << QStringLiteral("-f")
             << QStringLiteral("matroska");
        return args;
    });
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
