#pragma once

// Links to the maker's web pages: the store-build form of a link, the "?"
// help dots that open a section of the online manual, and opening a page in
// the browser with the clipboard as fallback.

#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QGroupBox;
class QUrl;
class QWidget;

namespace help {

// `url` unchanged outside the store build; in it, "from=mas" inserted before
// the first "#" (after "&" when the part before it holds a "?", else after
// "?"). Nothing else is looked at or encoded.
QString site_link(const QString &url, bool store_build, const QString &store_query);

// Opens an address in the desktop's browser: QDesktopServices::openUrl unless
// a test installed its own opener. True when the browser took it.
using UrlOpener = std::function<bool(const QUrl &)>;
bool open_url(const QUrl &url);
void set_url_opener(UrlOpener opener); // empty restores the default

// Offers `address` to the browser; when that fails, puts it on the clipboard
// and tells the user so in an information box titled `title`. A failure of
// that fallback is logged as `tag` + " could not open or copy: " + error.
void open_site_page(QWidget *parent, const QString &address, const QString &title,
    const QString &text, const QString &tag);

// --- help dots ----------------------------------------------------------------

inline constexpr int HELP_DOT_SIZE = 16;
inline constexpr int HELP_DOT_GAP = 6;
// The title's assumed left edge when the style cannot tell where it is.
inline constexpr int HELP_DOT_FALLBACK_LEFT = 9;

// Where the dot's top-left corner goes: just right of the title rectangle,
// centred on it; without a usable rectangle, after the title's advance and
// centred on the font height. Never above the group box.
QPoint help_dot_position(const std::optional<QRect> &title_rect, int title_advance, int font_height,
    const QSize &dot = QSize(HELP_DOT_SIZE, HELP_DOT_SIZE));

class _Follow;

// The "?" mark after a group box's title. The group box owns the dot, the dot
// owns its follower, which re-places it when the group box is resized, shown,
// or changes font or style.
class HelpDot : public QLabel
{
    Q_OBJECT
public:
    HelpDot(QGroupBox *group, const QString &link, const QString &tooltip);

    // Puts the dot after the group box's title and raises it.
    void place();

    _Follow *_tarkel_follower = nullptr;

private:
    QGroupBox *group_;
};

class _Follow : public QObject
{
    Q_OBJECT
public:
    explicit _Follow(HelpDot *dot);
    // Resize, Show, FontChange and StyleChange re-place the dot; every event
    // still reaches the group box.
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    HelpDot *dot_;
};

} // namespace help
