#pragma once

// The detail page of an Xtream film or series: page 1 of the right pane.
// It holds the page's widgets, the description of the title it shows, its
// two actions (Watch, Watch Later) and the artwork loaders of the page on
// screen. The main window fills it; this class only keeps it consistent
// (setting an action enables its buttons, clearing resets every part).

#include "config_json.h"

#include <QImage>
#include <QLabel>
#include <QSet>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <functional>

class QComboBox;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QVBoxLayout;

namespace xtream {

class ArtworkLoader;

// A thumbnail: a press of any mouse button asks for the full picture.
class ArtworkThumbnail : public QLabel
{
    Q_OBJECT
public:
    ArtworkThumbnail(const QImage &full, const QImage &thumb, const QString &title,
        QWidget *parent = nullptr);
    const QImage full;
    const QString title; // the page title when the thumbnail was made

signals:
    void pressed(const QImage &full, const QString &title);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class DetailPage : public QWidget
{
    Q_OBJECT
public:
    explicit DetailPage(QWidget *parent = nullptr);
    ~DetailPage() override;

    QLabel *detailTitle = nullptr;
    QPushButton *detailHeaderWatchLater = nullptr;
    QWidget *detailImagesWidget = nullptr;
    QHBoxLayout *detailImagesLayout = nullptr;
    QTextBrowser *detailSummary = nullptr;
    QWidget *detailMetaFrame = nullptr;
    QComboBox *detailSeasonsCombo = nullptr;
    QListWidget *detailEpisodesList = nullptr;
    QTextBrowser *detailEpisodeInfo = nullptr;
    QPushButton *detailBackToSeriesButton = nullptr;
    QPushButton *detailWatchLaterButton = nullptr;
    QPushButton *detailWatchButton = nullptr;

    std::function<void()> detailWatchCallback;
    std::function<void()> detailWatchLaterCallback;
    // {"type": "movie"} or {"type": "series", "series_id", "episodes", "info"};
    // empty while no page was built for the open source.
    settings::Json context = settings::Json::object();
    QString context_type() const;

    // Resets every part of the page; the context stays.
    void clear();
    void set_watch_callback(std::function<void()> fn);
    void set_watch_later_callback(std::function<void()> fn);
    // Both Watch Later buttons show together.
    void set_watch_later_shown(bool shown);

    // Fetches the pictures in order and appends a thumbnail for each that
    // loads; an earlier page's loaders are cancelled by clear().
    void load_artwork(const QStringList &urls, const QSize &max_size);
    int artwork_loaders() const { return int(loaders_.size()); }
    // Cancels the loaders; they end by themselves and report nothing.
    void cancel_artwork();

    // The first page shown in a run would pay for polishing, laying out and
    // painting the page's widgets and its first rich text while the user
    // waits. Once the window has been on screen for a while, the page, still
    // hidden and never filled, is filled with a sample, drawn off screen and
    // emptied again, one short step per event-loop turn. Showing or filling
    // the page first ends it at once; the page is left as it was.
    // True once the sample was drawn and taken away again.
    bool warmed_up() const { return warm_done_; }

signals:
    void thumbnailPressed(const QImage &full, const QString &title);
    void artworkFailed(const QString &url, const QString &message);
    // A loader of the page on screen has ended (tests wait for it).
    void artworkDone();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void warm_up_tick();
    void end_warm_up();
    void reset_parts();
    void add_thumbnail(const QImage &full, const QImage &thumb, const QString &title);
    QSet<ArtworkLoader *> loaders_;
    quint64 generation_ = 0;
    QTimer warm_timer_;
    int warm_visible_ticks_ = 0;
    int warm_step_ = -1; // -1: not filled with the sample
    bool used_ = false; // cleared for a page or shown
    bool warm_done_ = false;
};

} // namespace xtream
