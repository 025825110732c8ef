#pragma once

// Whether a cell's native video window is on screen yet. The probe needs the
// X client library and a display connection of its own; nothing opens them,
// so at its first request for a real window it switches itself off and every
// window counts as mapped from then on. It never fails its caller: whenever
// it cannot tell, the window counts as mapped.

#include <QList>
#include <QString>

#include <functional>

namespace multiview {

// The X calls the probe makes, as the window system would answer them.
struct X11WindowAttributes
{
    int x = 0, y = 0, width = 0, height = 0, map_state = 0;
};
struct X11ProbeLibrary
{
    // false: the attributes could not be read.
    std::function<bool(unsigned long wid, X11WindowAttributes *out)> get_attributes;
    // false: the tree could not be read.
    std::function<bool(unsigned long wid, QList<unsigned long> *children)> query_tree;
};

struct X11Probe
{
    const X11ProbeLibrary *lib = nullptr;
    bool off = false;
};
X11Probe &_X11_PROBE();

QString describe_video_window(unsigned long parent_wid);
bool window_is_mapped(unsigned long wid);

} // namespace multiview
