/*
 * Describes a native X11 window and its children as one line of text, and judges from that text
 * whether the window is on screen. Both public functions share one X11Probe, and window_is_mapped
 * parses what describe_video_window returns. The opening parenthesis of failure texts and the
 * container's place as first part are therefore a contract between them.
 */
#include "window_probe.h"

#include <QList>
#include <QStringList>

namespace multiview {

X11Probe &_X11_PROBE()
{
    static X11Probe probe;
    return probe;
}

namespace {
QString map_state_name(int state)
{
    // These are X11's own map_state values; an unviewable window is itself mapped but has an
    // unmapped ancestor.
    switch (state) {
    case 0:
        return QStringLiteral("UNMAPPED");
    case 1:
        return QStringLiteral("UNVIEWABLE");
    case 2:
        return QStringLiteral("VIEWABLE");
    default:
        return QStringLiteral("?");
    }
}
} // namespace

QString describe_video_window(unsigned long parent_wid)
{
    X11Probe &probe = _X11_PROBE();
    if (probe.off || parent_wid == 0)
        return QString();
    if (!probe.lib) {
        probe.off = true;
        return QString();
    }
    try {
        X11WindowAttributes attrs;
        if (!probe.lib->get_attributes(parent_wid, &attrs))
            return QStringLiteral("(container not readable)");
        QList<unsigned long> children;
        if (!probe.lib->query_tree(parent_wid, &children))
            return QStringLiteral("(could not read the window tree)");
        QStringList parts;
        parts << QStringLiteral("container 0x%1 %2x%3 %4")
                     .arg(QString::number(parent_wid, 16))
                     .arg(attrs.width)
                     .arg(attrs.height)
                     .arg(map_state_name(attrs.map_state));
        if (children.isEmpty())
            parts << QStringLiteral("NO VIDEO WINDOW INSIDE IT");
        for (unsigned long child : children) {
            X11WindowAttributes c;
            // A child may be gone between the tree query and this read, so it is left out and the
            // rest is still described.
            if (!probe.lib->get_attributes(child, &c))
                continue;
            parts << QStringLiteral("video 0x%1 %2x%3+%4+%5 %6")
                         .arg(QString::number(child, 16))
                         .arg(c.width)
                         .arg(c.height)
                         .arg(c.x)
                         .arg(c.y)
                         .arg(map_state_name(c.map_state));
        }
        return parts.join(QStringLiteral("; "));
    } catch (const std::exception &e) {
        return QStringLiteral("(probe failed: ") + QString::fromUtf8(e.what()) + QStringLiteral(")");
    }
}

bool window_is_mapped(unsigned long wid)
{
    if (_X11_PROBE().off || wid == 0)
        return true;
    const QString text = describe_video_window(wid);
    if (text.isEmpty() || text.startsWith(QLatin1Char('(')))
        return true;
    // Only the container's own part, before the first semicolon, decides; the children's states do
    // not count. The leading space matters because UNVIEWABLE ends in the same word: "container
    // 0x1a 640x360 UNVIEWABLE" gives false, the same text with VIEWABLE gives true.
    return text.section(QLatin1Char(';'), 0, 0).contains(QLatin1String(" VIEWABLE"));
}

} // namespace multiview
