#pragma once

// Small widgets the main window builds on:
//   ElidingButton       push button showing its text shortened in the middle
//   EpgItemDelegate     word-wrapping item delegate with a size cache
//   RecordingIndicator  the 20 x 20 px red dot over the video
//   _MacMenuRoleGuard   keeps macOS from moving menu actions by their titles
//   ElidingLabel        one-line label that shortens its text with "…" to fit
// and tint_icon, which draws a single-colour icon in a theme's colour,
// set_status_text, which keeps a status line's whole text readable, and
// set_field_text, which fills a field so that it shows its text's start.

#include <QHash>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

#include <cstdint>
#include <utility>

class QIcon;
class QLineEdit;
class QMenuBar;

// Every pixel of the icon's pixmap at `size` in `color`, its alpha kept (a
// half-transparent edge stays half-transparent); the icon itself when it is
// null or has no pixmap at that size.
QIcon tint_icon(const QIcon &icon, const QString &color, const QSize &size);

// Shows `text` in a status line and `full` (the text itself when empty) as its
// tooltip: a line that a long error outgrows still has its whole text a
// pointer away.
void set_status_text(QLabel *label, const QString &text, const QString &full = QString());

// Puts `text` into `field` with the cursor at its start: a field narrower
// than its text opens on the text's first words, not scrolled to its end
// with the first glyph cut.
void set_field_text(QLineEdit *field, const QString &text);

// Calls of EpgItemDelegate::sizeHint since start-up, for the stall report. Interface
// thread only.
extern std::int64_t _EPG_SIZEHINT_CALLS;

class ElidingButton : public QPushButton
{
    Q_OBJECT
public:
    // Pixels of the width that frame and padding take from the text.
    static constexpr int CHROME = 26;

    explicit ElidingButton(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return _full_text; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void _apply_elision();

    QString _full_text;
};

// A one-line label that never asks for more width than it is given: the text
// that does not fit ends in "…" instead of running off the window's edge.
// text() stays the whole text; give it a tooltip to read all of it.
class ElidingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as drawn at the present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect _text_rect() const;
};

class EpgItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int _SIZE_CACHE_MAX = 60000;

    explicit EpgItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    int cache_size() const { return int(_size_cache.size()); }

    // What a row lays out of `text`: at most ROW_TEXT_MAX_CHARS of it.
    static QString row_text(const QString &text);

protected:
    // The item's options with its text cut to row_text(), for drawing and
    // sizing alike.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    // (display text, null for an item without one; item width) -> size
    struct Key
    {
        bool has_text;
        QString text;
        int width;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed)
    {
        return qHashMulti(seed, key.has_text, key.text, key.width);
    }

    mutable QHash<Key, QSize> _size_cache;
};

class RecordingIndicator : public QLabel
{
    Q_OBJECT
public:
    static constexpr int SIZE_PX = 20;

    explicit RecordingIndicator(QWidget *parent = nullptr);
};

// Nothing creates one on Linux; it settles menu roles for macOS menu bars.
class _MacMenuRoleGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr const char _MARK[] = "tarkelMenuRoleGuard";

    explicit _MacMenuRoleGuard(QMenuBar *menubar);

    void watch(QWidget *widget);
    void settle(QWidget *widget);
    bool eventFilter(QObject *obj, QEvent *event) override;
};
