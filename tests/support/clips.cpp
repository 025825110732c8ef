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

// Makes `file_name` in the data folder once: `make` writes it to the
// temporary path it is given, which is renamed into place when it succeeds.
static QString make_once(const QString &file_name, const std::function<bool(const QString &)> &make)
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
    if (!make(tmp)) {
        QFile::remove(tmp);
        return {};
    }
    QFile::remove(target);
    if (!QFile::rename(tmp, target))
        return {};
    return target;
}

static bool run_ffmpeg(const QStringList &args)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0;
}

// The picture and tone inputs every clip starts from.
static QStringList sources(const QString &secs, const QString &size = QStringLiteral("320x240"))
{
    return { QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("testsrc=size=%1:rate=25:duration=").arg(size) + secs, QStringLiteral("-f"),
        QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("sine=frequency=440:sample_rate=48000:duration=") + secs };
}

static const QStringList CODECS { QStringLiteral("-c:v"), QStringLiteral("libx264"),
    QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-g"),
    QStringLiteral("25"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
    QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("64k") };

static QString generate(const QString &file_name, const QString &format, int seconds)
{
    return make_once(file_name, [&](const QString &tmp) {
        return run_ffmpeg(sources(QString::number(seconds)) + CODECS
            + QStringList { QStringLiteral("-shortest"), QStringLiteral("-f"), format, tmp });
    });
}

QString mkv_tracks_clip(int seconds, bool hostile_title)
{
    const QString name = QStringLiteral("tracks-%1s%2.mkv")
                             .arg(seconds)
                             .arg(hostile_title ? QStringLiteral("-hostile") : QString());
    return make_once(name, [&](const QString &tmp) {
        const QString srt = tmp + QStringLiteral(".srt");
        QFile subs(srt);
        if (!subs.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        subs.write(QStringLiteral("1\n00:00:00,000 --> 00:00:%1,000\nHello\n\n")
                       .arg(seconds, 2, 10, QLatin1Char('0'))
                       .toUtf8());
        subs.close();
        const QString secs = QString::number(seconds);
        const QString title
            = hostile_title ? QString::fromUtf8(HOSTILE_TRACK_TITLE) : QStringLiteral("Stereo");
        const QStringList args = sources(secs)
            + QStringList { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=660:sample_rate=48000:duration=") + secs,
                  QStringLiteral("-i"), srt, QStringLiteral("-map"), QStringLiteral("0:v"),
                  QStringLiteral("-map"), QStringLiteral("1:a"), QStringLiteral("-map"),
                  QStringLiteral("2:a"), QStringLiteral("-map"), QStringLiteral("3:s") }
            + CODECS
            + QStringList { QStringLiteral("-c:s"), QStringLiteral("srt"),
                  QStringLiteral("-metadata:s:a:0"), QStringLiteral("title=") + title,
                  QStringLiteral("-metadata:s:a:0"), QStringLiteral("language=eng"),
                  QStringLiteral("-metadata:s:a:1"), QStringLiteral("language=deu"),
                  QStringLiteral("-metadata:s:s:0"), QStringLiteral("title=English"),
                  QStringLiteral("-metadata:s:s:0"), QStringLiteral("language=eng"),
                  QStringLiteral("-disposition:a:0"), QStringLiteral("default"),
                  QStringLiteral("-disposition:a:1"), QStringLiteral("0"),
                  QStringLiteral("-disposition:s:0"), QStringLiteral("0"), QStringLiteral("-f"),
                  QStringLiteral("matroska"), tmp };
        const bool made = run_ffmpeg(args);
        QFile::remove(srt);
        return made;
    });
}

QString ts_clip(int seconds)
{
    return generate(QStringLiteral("clip-%1s.ts").arg(seconds), QStringLiteral("mpegts"), seconds);
}

QString interlaced_ts_clip(int seconds)
{
    // Fields of a 50 fps picture woven into 25 interlaced frames, top field
    // first, coded as interlaced H.264 (each frame flagged so).
    return make_once(QStringLiteral("interlaced-%1s.ts").arg(seconds), [&](const QString &tmp) {
        const QString secs = QString::number(seconds);
        return run_ffmpeg(QStringList { QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                   QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("testsrc=size=320x240:rate=50:duration=") + secs,
                   QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("sine=frequency=440:sample_rate=48000:duration=") + secs,
                   QStringLiteral("-vf"), QStringLiteral("tinterlace=interleave_top,setfield=tff"),
                   QStringLiteral("-flags"), QStringLiteral("+ildct+ilme") }
            + CODECS
            + QStringList { QStringLiteral("-shortest"), QStringLiteral("-f"),
                QStringLiteral("mpegts"), tmp });
    });
}

int interlaced_frames(const QString &path, int frames)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
            QStringLiteral("v"), QStringLiteral("-read_intervals"),
            QStringLiteral("%+#") + QString::number(frames), QStringLiteral("-show_entries"),
            QStringLiteral("frame=interlaced_frame"), QStringLiteral("-of"),
            QStringLiteral("default=noprint_wrappers=1"), path });
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return -1;
    return int(QString::fromUtf8(ffprobe.readAllStandardOutput()).count(QStringLiteral("interlaced_frame=1")));
}

QString sized_ts_clip(int width, int height, int seconds)
{
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
    return make_once(QStringLiteral("clip-%1-%2s.ts").arg(size).arg(seconds), [&](const QString &tmp) {
        return run_ffmpeg(sources(QString::number(seconds), size) + CODECS
            + QStringList { QStringLiteral("-shortest"), QStringLiteral("-f"),
                QStringLiteral("mpegts"), tmp });
    });
}

QString framed_clip(int width, int height, int seconds)
{
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
    return make_once(QStringLiteral("framed-%1-%2s.mp4").arg(size).arg(seconds), [&](const QString &tmp) {
        const QString band = QString::number(FRAME_BAND);
        const QString bands = QStringLiteral("drawbox=x=0:y=0:w=iw:h=%1:color=red:t=fill,"
                                             "drawbox=x=0:y=ih-%1:w=iw:h=%1:color=red:t=fill,"
                                             "drawbox=x=0:y=0:w=%1:h=ih:color=blue:t=fill,"
                                             "drawbox=x=iw-%1:y=0:w=%1:h=ih:color=lime:t=fill")
                                  .arg(band);
        return run_ffmpeg({ QStringLiteral("-y"), QStringLiteral("-loglevel"),
            QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("color=c=gray:size=%1:rate=25:duration=%2").arg(size).arg(seconds),
            QStringLiteral("-vf"), bands, QStringLiteral("-c:v"), QStringLiteral("libx264"),
            QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"),
            QStringLiteral("yuv420p"), QStringLiteral("-f"), QStringLiteral("mp4"), tmp });
    });
}

QString audio_only_clip(int seconds)
{
    return make_once(QStringLiteral("audio-%1s.ts").arg(seconds), [&](const QString &tmp) {
        return run_ffmpeg({ QStringLiteral("-y"), QStringLiteral("-loglevel"),
            QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=48000:duration=")
                + QString::number(seconds),
            QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
            QStringLiteral("64k"), QStringLiteral("-f"), QStringLiteral("mpegts"), tmp });
    });
}

QString mp4_clip(int seconds, bool index_first)
{
    if (!index_first)
        return generate(
            QStringLiteral("clip-%1s.mp4").arg(seconds), QStringLiteral("mp4"), seconds);
    return make_once(QStringLiteral("clip-%1s-indexed.mp4").arg(seconds), [&](const QString &tmp) {
        return run_ffmpeg(sources(QString::number(seconds)) + CODECS
            + QStringList { QStringLiteral("-shortest"), QStringLiteral("-movflags"),
                QStringLiteral("+faststart"), QStringLiteral("-f"), QStringLiteral("mp4"), tmp });
    });
}

QString subtitled_clip(int seconds)
{
    const QString base = mp4_clip(seconds);
    if (base.isEmpty())
        return {};
    const QString name = QStringLiteral("clip-%1s-subs.mkv").arg(seconds);
    return make_once(name, [&](const QString &tmp) {
        QStringList args { QStringLiteral("-y"), QStringLiteral("-loglevel"),
            QStringLiteral("error"), QStringLiteral("-i"), base };
        QStringList srts;
        for (const char *lang : { "eng", "deu" }) {
            const QString srt = tmp + QLatin1Char('.') + QLatin1String(lang) + QStringLiteral(".srt");
            QFile file(srt);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return false;
            for (int i = 0; i < seconds; ++i)
                file.write(QStringLiteral("%1\n00:00:%2,000 --> 00:00:%2,900\n%3 %1\n\n")
                               .arg(i + 1)
                               .arg(i, 2, 10, QLatin1Char('0'))
                               .arg(QLatin1String(lang))
                               .toUtf8());
            srts << srt;
            args << QStringLiteral("-i") << srt;
        }
        args << QStringLiteral("-map") << QStringLiteral("0") << QStringLiteral("-map")
             << QStringLiteral("1") << QStringLiteral("-map") << QStringLiteral("2")
             << QStringLiteral("-c") << QStringLiteral("copy") << QStringLiteral("-c:s")
             << QStringLiteral("srt") << QStringLiteral("-metadata:s:s:0")
             << QStringLiteral("language=eng") << QStringLiteral("-metadata:s:s:1")
             << QStringLiteral("language=deu") << QStringLiteral("-f")
             << QStringLiteral("matroska") << tmp;
        const bool made = run_ffmpeg(args);
        for (const QString &srt : srts)
            QFile::remove(srt);
        return made;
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
