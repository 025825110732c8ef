#pragma once

// Test clips made with ffmpeg (testsrc picture + sine tone, 320x240), generated
// once per build into $TARKEL_TEST_DATA and shared by every test. Parallel
// test processes wait on a lock file; each clip is written under a temporary
// name and renamed into place, so nobody ever sees half a clip.

#include <QString>

namespace testclips {

// An MPEG-TS clip (H.264 + AAC) of `seconds` seconds; "" when ffmpeg failed.
QString ts_clip(int seconds = 4);
// An MPEG-TS clip whose 25 frames a second are interlaced (top field first)
// and flagged so.
QString interlaced_ts_clip(int seconds = 4);
// How many of the first `frames` video frames ffprobe reads as flagged
// interlaced; -1 when it cannot read the file.
int interlaced_frames(const QString &path, int frames = 10);
// An MPEG-TS clip of another picture size (for instance 640x480, 1920x800).
QString sized_ts_clip(int width, int height, int seconds = 4);
// An MP4 clip of flat grey with a solid band along each edge of the picture
// (left blue, right green, top and bottom red, each FRAME_BAND px wide at
// the given size): whether the whole picture reaches the screen shows at its
// edges.
QString framed_clip(int width, int height, int seconds = 10);
inline constexpr int FRAME_BAND = 24;
// An MPEG-TS clip with the tone only, no video track.
QString audio_only_clip(int seconds = 4);
// The same picture and tone as MP4; with `index_first` its index leads the
// file, so a player reading it straight through (a server without Range)
// can play it.
QString mp4_clip(int seconds = 4, bool index_first = false);
// A Matroska clip with one video track, two audio tracks ("Stereo"/eng,
// default; an untitled deu) and one SRT subtitle ("English"/eng). With
// `hostile_title` the first audio title is markup with a file link.
QString mkv_tracks_clip(int seconds = 6, bool hostile_title = false);
inline constexpr char HOSTILE_TRACK_TITLE[] = "<img src=x><a href=\"file:///etc/passwd\">x</a>";
// The MP4 clip as Matroska with two subtitle tracks ("eng" and "deu"), each a
// line a second.
QString subtitled_clip(int seconds = 10);
// The folder the clips live in ($TARKEL_TEST_DATA, else a temp folder).
QString data_dir();

// Duration in seconds and container names ("mpegts", "mov,mp4,...") of a
// media file as ffprobe reads them; duration < 0 when ffprobe cannot read it.
struct ProbeResult
{
    double duration = -1.0;
    QString format_name;
};
ProbeResult probe(const QString &path);

} // namespace testclips
