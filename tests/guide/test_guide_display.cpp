// The rules and widgets of the guide display: which rows are refreshed, the
// card's colours and logo fitting, a row's metadata, the guide context's
// completion, the programme rows' texts, and the panel's placement, row
// sizing and theme.

#include "guide_display.h"
#include "guide_theme_colors.h"
#include "text_caps.h"
#include "user_lists.h"

#include "m3u_parser.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using guide::GuidePanel;

class TestGuideDisplay : public QObject
{
    Q_OBJECT

private slots:
    void visible_range_data();
    void visible_range();
    void card_colours();
    void logo_fitting_data();
    void logo_fitting();
    void row_metadata();
    void context_completion();
    void listing_rows();
    void panel_placement_data();
    void panel_placement();
    void panel_rows_sized_to_list();
    void panel_theme_restyles_rows();
    void panel_rows_drawn_and_clicked();
    void long_words_wrap_in_the_panel();
    void card_rows_drawn_and_sized();
};

namespace {

// A guide list of programmes (start, stop, title, desc) on one arena.
guide::ProgrammeList make_list(const QList<std::tuple<double, double, QString, QString>> &rows)
{
    auto arena = std::make_shared<guide::TextArena>();
    std::vector<guide::ProgrammeEntry> entries;
    for (const auto &[s, e, title, desc] : rows) {
        const QByteArray t = title.toUtf8();
        const QByteArray d = desc.toUtf8();
        entries.push_back({ s, e, arena->add(std::string_view(t.constData(), size_t(t.size()))),
            arena->add(std::string_view(d.constData(), size_t(d.size()))) });
    }
    return guide::ProgrammeList(std::move(entries), arena);
}

// The lines a programme row of the panel shows: time, title, description.
QStringList lines_of(const GuidePanel &panel, int row)
{
    const QListWidgetItem *item = panel.epgList->item(row);
    QStringList out { item->data(guide::ROLE_LISTING_TIME).toString(),
        item->data(guide::ROLE_LISTING_TITLE).toString() };
    const QString desc = item->data(guide::ROLE_LISTING_DESC).toString();
    if (!desc.isEmpty())
        out << desc;
    return out;
}

double at(const QString &local)
{
    return double(QDateTime::fromString(local, "yyyy-MM-dd HH:mm").toSecsSinceEpoch());
}

// Whether anything is drawn in `area` of `image` over its background `under`.
bool ink_in(const QImage &image, const QRect &area, const QColor &under)
{
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - under.red()) + std::abs(c.green() - under.green())
                    + std::abs(c.blue() - under.blue())
                > 60)
                return true;
        }
    return false;
}

} // namespace

void TestGuideDisplay::visible_range_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("viewport_h");
    QTest::addColumn<int>("row_h");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("empty list") << 0 << -1 << -1 << 600 << 40 << 0 << -1;
    // Rows end above the bottom: 0 + 600 / 40, plus 8, cut to the last row.
    QTest::newRow("five short rows") << 5 << 0 << -1 << 600 << 40 << 0 << 4;
    QTest::newRow("middle of a long list") << 1000 << 100 << 120 << 600 << 30 << 92 << 128;
    QTest::newRow("near the top") << 1000 << 3 << 23 << 600 << 30 << 0 << 31;
    QTest::newRow("at the end") << 1000 << 980 << 999 << 600 << 30 << 972 << 999;
    // A height of 0 counts as 24: 0 + 480 / 24 = 20, plus 8.
    QTest::newRow("row height 0") << 1000 << 0 << -1 << 480 << 0 << 0 << 28;
    QTest::newRow("no row at the top") << 10 << -1 << -1 << 100 << 40 << 0 << 9;
}

void TestGuideDisplay::visible_range()
{
    QFETCH(int, count);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, viewport_h);
    QFETCH(int, row_h);
    QFETCH(int, first);
    QFETCH(int, last);
    const auto range = guide::visible_row_range(count, top, bottom, viewport_h, row_h);
    QCOMPARE(range.first, first);
    QCOMPARE(range.second, last);
}

void TestGuideDisplay::card_colours()
{
    // Before the first palette: fixed colours, the muted one of its own.
    const guide::CardLook none = guide::card_look(ThemePalette(), "light");
    QCOMPARE(none.text, QString("#1a1c1f"));
    QCOMPARE(none.accent, QString("#2b7cff"));
    QCOMPARE(none.muted, QString("#5b6375"));
    const ThemePalette dark_palette = theme::palette_for("dark");
    const guide::CardLook dark = guide::card_look(dark_palette, "dark");
    QCOMPARE(dark.text, dark_palette.text);
    QCOMPARE(dark.accent, dark_palette.accent);
    // The bar in the colours of the window's other progress bars.
    QCOMPARE(dark.bar, theme::progress_bar_colours(dark_palette, "dark"));
    QVERIFY(theme::progress_bar_stylesheet(dark_palette, "dark").contains(dark.bar.track));

    // A new card shows placeholders until it is filled; a row without one has none.
    const guide::CardData card;
    QCOMPARE(card.start, QString("--:--"));
    QCOMPARE(card.end, QString("--:--"));
    QVERIFY(card.logo.isNull());
    QListWidgetItem plain("row");
    QVERIFY(!guide::card_of(&plain));
    QVERIFY(!guide::card_of(nullptr));
    QVERIFY(!guide::take_card(&plain));
    guide::set_card(&plain, card);
    QCOMPARE(guide::card_of(&plain), card);
    QVERIFY(guide::take_card(&plain));
    QVERIFY(!guide::card_of(&plain));
}

void TestGuideDisplay::logo_fitting_data()
{
    QTest::addColumn<QSize>("logo");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("square logo in a card") << QSize(96, 96) << QSize(48, 28) << QSize(28, 28);
    QTest::newRow("wide logo in a card") << QSize(200, 50) << QSize(48, 28) << QSize(48, 12);
    QTest::newRow("card logo in the panel header") << QSize(48, 28) << QSize(28, 28)
                                                   << QSize(28, 16);
    QTest::newRow("null picture") << QSize() << QSize(48, 28) << QSize();
}

void TestGuideDisplay::logo_fitting()
{
    QFETCH(QSize, logo);
    QFETCH(QSize, box);
    QFETCH(QSize, shown);
    QPixmap source;
    if (logo.isValid()) {
        source = QPixmap(logo);
        source.fill(Qt::red);
    }
    const QPixmap fitted = guide::fit_pixmap(source, box);
    QCOMPARE(fitted.isNull(), !shown.isValid());
    if (shown.isValid())
        QCOMPARE(fitted.size(), shown);
}

void TestGuideDisplay::row_metadata()
{
    // A map is taken as it is.
    const QVariantMap map { { "name", "X" }, { "epg_channel_id", "x.id" } };
    QCOMPARE(channels::row_meta(map), map);
    // A channel without logo or guide id gives both as none.
    const Channel ch = parse_m3u(QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"G\",One\nhttp://h/1\n"))
                           .value(0);
    const QVariantMap from_channel = channels::row_meta(QVariant::fromValue(ch));
    QCOMPARE(from_channel.value("name"), QVariant("One"));
    QCOMPARE(from_channel.value("category"), QVariant("G"));
    QVERIFY(from_channel.value("logo").isNull());
    QVERIFY(from_channel.value("tvg_id").isNull());
    // A resume key and nothing give no name, logo or guide id.
    for (const QVariant &v : { QVariant("movie:1"), QVariant() }) {
        const QVariantMap m = channels::row_meta(v);
        QVERIFY(m.value("name").toString().isEmpty());
        QVERIFY(m.value("tvg_id").isNull());
        QVERIFY(m.value("logo").isNull());
    }
}

void TestGuideDisplay::context_completion()
{
    using guide::Json;
    const Json account = { { "name", "A" }, { "epg_offset", 2 } };
    const Json loaded = { { "name", "L" }, { "epg_offset", "-1" } };
    struct Case
    {
        const char *what;
        Json ctx;
        std::optional<Json> loaded;
        long long open_offset;
        Json offset; // null: none set
        Json tvg_name;
    };
    const QList<Case> cases {
        { "own account", { { "account", account }, { "channel_name", "C" } }, loaded, 5, 2, "C" },
        { "loaded account", { { "channel_name", "C" }, { "tvg_name", "T" } }, loaded, 5, -1, "T" },
        { "playlist channel: the open playlist's offset",
            { { "account", nullptr }, { "channel_name", "C" } }, std::nullopt, 3, 3, "C" },
        { "stored offset kept", { { "offset", 7 }, { "account", account } }, loaded, 0, 7, nullptr },
        { "fraction cut toward zero",
            { { "account", { { "n", 1 }, { "epg_offset", -2.7 } } }, { "channel_name", "C" } },
            std::nullopt, 0, -2, "C" },
        { "account that is no record", { { "account", "x" }, { "channel_name", "C" } }, loaded, 0,
            nullptr, nullptr },
        { "offset text that is no number",
            { { "account", { { "epg_offset", "two" } } }, { "channel_name", "C" } }, std::nullopt,
            0, nullptr, nullptr },
    };
    for (const Case &c : cases) {
        const Json done = guide::completed_context(c.ctx, c.loaded, c.open_offset);
        QVERIFY2((done.contains("offset") ? done["offset"] : Json()) == c.offset, c.what);
        QVERIFY2((done.contains("tvg_name") ? done["tvg_name"] : Json()) == c.tvg_name, c.what);
    }
    QVERIFY(!guide::is_context(Json::object()));
    QVERIFY(!guide::is_context(Json()));
    QVERIFY(guide::completed_context(Json::object(), loaded, 1).empty());
}

void TestGuideDisplay::listing_rows()
{
    const double s = at("2025-03-14 20:00");
    const double e = at("2025-03-14 21:30");
    struct Case
    {
        const char *what;
        QString title, desc;
        long long offset;
        QString time, shown_title, shown_desc;
    };
    const QList<Case> cases {
        { "plain", " News ", " Today ", 0, "2025-03-14 20:00:00  -  21:30:00", "News", "Today" },
        // Guide times minus the offset: the local times of the clock.
        { "offset +2", "News", "", 2, "2025-03-14 18:00:00  -  19:30:00", "News", "" },
        { "offset -1", "News", "", -1, "2025-03-14 21:00:00  -  22:30:00", "News", "" },
        { "description only", "  ", "Story", 0, "2025-03-14 20:00:00  -  21:30:00", "Story",
            "Story" },
        { "neither", "", " ", 0, "2025-03-14 20:00:00  -  21:30:00", "(No title)", "" },
    };
    for (const Case &c : cases) {
        const guide::ListingTexts t = guide::listing_texts(s, e, c.title, c.desc, c.offset);
        QVERIFY2(t.time == c.time, c.what);
        QVERIFY2(t.title == c.shown_title, c.what);
        QVERIFY2(t.desc == c.shown_desc, c.what);
    }
    QCOMPARE(guide::listing_status(1), QString("1 programme (cached)"));
    QCOMPARE(guide::listing_status(300), QString("300 programmes (cached)"));
    QCOMPARE(guide::card_clock(at("2025-03-14 07:05")), QString("07:05"));
}

void TestGuideDisplay::panel_placement_data()
{
    QTest::addColumn<QSize>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("1000x700") << QSize(1000, 700) << QRect(705, 14, 280, 670);
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(1368, 14, 537, 1050);
    QTest::newRow("640x150: taller than the container") << QSize(640, 150)
                                                        << QRect(365, 14, 260, 200);
    QTest::newRow("narrower than the panel") << QSize(200, 400) << QRect(-75, 14, 260, 370);
}

void TestGuideDisplay::panel_placement()
{
    QFETCH(QSize, container);
    QFETCH(QRect, geometry);
    QWidget host;
    host.resize(container);
    GuidePanel panel(&host);
    QVERIFY(!panel.isVisible());
    panel.place_in(host.rect());
    QCOMPARE(panel.geometry(), geometry);
    QVERIFY(!panel.isVisible());
}

void TestGuideDisplay::panel_rows_sized_to_list()
{
    QWidget host;
    host.resize(1000, 700);
    GuidePanel panel(&host);
    // The title reserves the logo's room only while the logo is shown.
    panel.place_in(host.rect());
    QCOMPARE(panel.epgTitle->maximumWidth(), 226);
    host.show();
    panel.show();
    panel.set_logo(QPixmap(QSize(48, 28)));
    QVERIFY(panel.epgLogo->isVisible());
    QCOMPARE(panel.epgLogo->pixmap().size(), QSize(28, 16));
    panel.place_in(host.rect());
    QCOMPARE(panel.epgTitle->maximumWidth(), 190);
    panel.set_logo(QPixmap());
    QVERIFY(!panel.epgLogo->isVisible());

    const double now = at("2025-03-14 12:30");
    const guide::ProgrammeList list = make_list({
        { at("2025-03-14 11:00"), at("2025-03-14 12:00"), "Early", "" },
        { at("2025-03-14 12:00"), at("2025-03-14 13:00"), "Noon", "Lunch news" },
        { at("2025-03-14 13:00"), at("2025-03-14 14:00"), "Late", "A long description" },
    });
    QCOMPARE(panel.fill(list, now, 0), 1);
    QCOMPARE(panel.epgList->count(), 3);
    // A row without description has two lines.
    QCOMPARE(lines_of(panel, 0).size(), 2);
    QCOMPARE(lines_of(panel, 1), QStringList({ guide::listing_time_range(at("2025-03-14 12:00"),
                                                   at("2025-03-14 13:00")),
                                     "Noon", "Lunch news" }));
    QVERIFY(panel.is_running(1));
    QVERIFY(!panel.is_running(2));

    QList<int> row2_heights;
    for (const auto &[viewport_w, row_w, label_w] :
        { std::tuple { 100, 160, 148 }, std::tuple { 300, 284, 272 } }) {
        panel.epgList->viewport()->resize(viewport_w, 300);
        panel.relayout_items();
        QCOMPARE(panel.rows->item_width(), row_w);
        QCOMPARE(panel.rows->text_width(), label_w);
        const QSize hint
            = panel.rows->sizeHint(QStyleOptionViewItem(), panel.epgList->model()->index(1, 0));
        QCOMPARE(hint.width(), row_w);
        row2_heights << panel.rows->sizeHint(QStyleOptionViewItem(),
                                      panel.epgList->model()->index(2, 0))
                            .height();
    }
    // Text wider than the row wraps: the narrow list made that row taller.
    QVERIFY(row2_heights.at(0) > row2_heights.at(1));
    // The list lays each row out at the size the delegate measures.
    const QModelIndex index = panel.epgList->model()->index(1, 0);
    QTRY_COMPARE(panel.epgList->visualRect(index).height(),
        panel.rows->sizeHint(QStyleOptionViewItem(), index).height());

    // A description longer than a row lays out is measured as its cut.
    QString huge;
    while (huge.size() < 3 * textcaps::ROW_TEXT_MAX_CHARS)
        huge += QStringLiteral("word ");
    const QModelIndex late = panel.epgList->model()->index(2, 0);
    const auto height_with = [&](const QString &desc) {
        panel.epgList->item(2)->setData(guide::ROLE_LISTING_DESC, desc);
        panel.rows->forget_heights();
        return panel.rows->sizeHint(QStyleOptionViewItem(), late).height();
    };
    QCOMPARE(height_with(huge), height_with(huge.left(textcaps::ROW_TEXT_MAX_CHARS)));
}

void TestGuideDisplay::panel_theme_restyles_rows()
{
    QWidget host;
    host.resize(800, 600);
    GuidePanel panel(&host);
    const double now = at("2025-03-14 12:30");
    // A shared boundary: both programmes run at 12:00 exactly.
    const guide::ProgrammeList list = make_list({
        { at("2025-03-14 11:00"), at("2025-03-14 12:00"), "Morning", "" },
        { at("2025-03-14 12:00"), at("2025-03-14 13:00"), "Noon", "" },
        { at("2025-03-14 13:00"), at("2025-03-14 14:00"), "Late", "" },
    });
    QCOMPARE(panel.fill(list, at("2025-03-14 12:00"), 0), 1);
    QVERIFY(panel.is_running(0));
    QCOMPARE(panel.fill(list, now, 0), 1);

    const auto label_colour = [&panel](int row) {
        return panel.rows->text_colour(panel.epgList->model()->index(row, 0));
    };
    host.show();
    panel.show();
    const GuideThemeColors light = guide_theme_colors("light");
    const GuideThemeColors dark = guide_theme_colors("dark");
    panel.apply_theme(light);
    QTRY_COMPARE(label_colour(1), light.current_text);
    QCOMPARE(label_colour(0), light.text);
    QListWidgetItem *running = panel.epgList->item(1);
    panel.apply_theme(dark);
    // The same rows take the new colours.
    QCOMPARE(panel.epgList->item(1), running);
    QTRY_COMPARE(label_colour(1), dark.current_text);
    QCOMPARE(label_colour(0), dark.text);
    QVERIFY(panel.styleSheet().startsWith("#epgPanel {"));
    QVERIFY(panel.epgCloseButton->styleSheet().contains(dark.close_bg));
    // Only the button whose text is exactly "X" is styled.
    auto *other = new QPushButton("Xx", &panel);
    panel.apply_theme(light);
    QVERIFY(other->styleSheet().isEmpty());
}

void TestGuideDisplay::panel_rows_drawn_and_clicked()
{
    QWidget host;
    host.resize(1000, 700);
    GuidePanel panel(&host);
    panel.place_in(host.rect());
    QList<std::tuple<double, double, QString, QString>> programmes;
    for (int i = 0; i < 40; ++i)
        programmes.append({ at("2025-03-14 00:00") + i * 1800.0,
            at("2025-03-14 00:30") + i * 1800.0, QString("Show %1").arg(i), "" });
    const guide::ProgrammeList list = make_list(programmes);
    // Filled while hidden, the list is scrolled once it is shown.
    QCOMPARE(panel.fill(list, at("2025-03-14 12:10"), 0), 24);
    host.show();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    panel.relayout_items();
    panel.scroll_to_current();
    QTRY_COMPARE(panel.epgList->row(panel.epgList->itemAt(QPoint(4, 4))), 24);

    for (const char *theme : { "dark", "light" }) {
        const GuideThemeColors c = guide_theme_colors(theme);
        panel.apply_theme(c);
        // A click selects the row under the pointer and nothing else.
        const QRect rect = panel.epgList->visualItemRect(panel.epgList->item(25));
        QTest::mouseClick(panel.epgList->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(panel.epgList->selectedItems(), QList { panel.epgList->item(25) });
        // The selected row's frame is the theme's blue, seen through, over the
        // list's background.
        const QImage shot = panel.epgList->viewport()->grab().toImage();
        const QColor frame = shot.pixelColor(rect.left(), rect.center().y());
        const QColor under = QColor::fromString(c.list_bg);
        QVERIFY2(frame.blue() > frame.green() && frame.blue() > frame.red(),
            qPrintable(QString(theme) + " " + frame.name()));
        QVERIFY2(frame != QColor(Qt::blue) && frame != under, qPrintable(frame.name()));
        // The running row is drawn in its own colours.
        const QRect current = panel.epgList->visualItemRect(panel.epgList->item(24));
        QCOMPARE(shot.pixelColor(current.right() - 20, current.center().y()),
            QColor::fromString(c.current_bg));
    }
}

// A word wider than the panel (a name or an address without a blank) goes
// on in the next lines from the panel's edge, in a programme's title and
// description and in the panel's title, instead of being cut off there.
void TestGuideDisplay::long_words_wrap_in_the_panel()
{
    QWidget host;
    host.resize(1000, 700);
    GuidePanel panel(&host);
    panel.place_in(host.rect());
    const QString word = QStringLiteral("Unbroken").repeated(16);
    const guide::ProgrammeList list = make_list({
        { at("2025-03-14 10:00"), at("2025-03-14 11:00"), "Short", "" },
        { at("2025-03-14 11:00"), at("2025-03-14 12:00"), word, "" },
        { at("2025-03-14 13:00"), at("2025-03-14 14:00"), "Short", "http://example.com/" + word },
    });
    panel.fill(list, at("2025-03-14 09:00"), 0);
    const GuideThemeColors colors = guide_theme_colors("dark");
    panel.apply_theme(colors);
    panel.epgTitle->setText("TV Guide - " + word);
    host.show();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    panel.relayout_items();
    const auto rect_of = [&panel](int row) {
        return panel.epgList->visualRect(panel.epgList->model()->index(row, 0));
    };
    QTRY_COMPARE(rect_of(1).height(),
        panel.rows->sizeHint({}, panel.epgList->model()->index(1, 0)).height());

    // Each long text takes three lines or more where a short one takes one.
    QFont title_font = panel.epgList->font();
    title_font.setPixelSize(13);
    QFont desc_font = panel.epgList->font();
    desc_font.setPixelSize(12);
    QVERIFY(rect_of(1).height() >= rect_of(0).height() + 2 * QFontMetrics(title_font).height());
    QVERIFY(rect_of(2).height() >= rect_of(0).height() + 3 * QFontMetrics(desc_font).height());
    // Drawn as measured: the title's last line is written, and nothing runs
    // past the text's width.
    const QImage rows = panel.epgList->viewport()->grab().toImage();
    const QColor under = rows.pixelColor(rect_of(1).left() + 2, rect_of(1).bottom() - 2);
    const QRect row = rect_of(1);
    const int text_right = row.left() + guide::ProgrammeRowDelegate::ROW_MARGIN
        + panel.rows->text_width() - guide::ProgrammeRowDelegate::PAD_X;
    const int last_line = QFontMetrics(title_font).height();
    QVERIFY(ink_in(rows,
        QRect(row.left(),
            row.bottom() - guide::ProgrammeRowDelegate::ITEM_EXTRA
                - guide::ProgrammeRowDelegate::ROW_MARGIN - last_line,
            text_right - row.left(), last_line),
        under));
    QVERIFY(!ink_in(rows, QRect(QPoint(text_right + 1, row.top()), row.bottomRight()), under));

    // The title: as wide as the header lets it be, and as tall as its lines.
    QTRY_VERIFY(panel.epgTitle->height() >= 3 * panel.epgTitle->fontMetrics().height());
    QVERIFY(panel.epgTitle->width() <= panel.epgTitle->maximumWidth());
    QVERIFY(panel.epgTitle->geometry().right() < panel.epgCloseButton->geometry().left());
    const QImage title = panel.epgTitle->grab().toImage();
    const QRect text = panel.epgTitle->contentsRect();
    QVERIFY(ink_in(title,
        QRect(text.left(), text.bottom() - panel.epgTitle->fontMetrics().height() + 1, text.width(),
            panel.epgTitle->fontMetrics().height()),
        QColor::fromString(colors.title_bg)));
}

void TestGuideDisplay::card_rows_drawn_and_sized()
{
    guide::CardListWidget list;
    list.resize(400, 300);
    list.setLayoutMode(QListView::Batched); // as the channel list
    for (int i = 0; i < 500; ++i)
        list.addItem(QString::number(i));
    guide::CardRows rows(&list);
    QCOMPARE(rows.scroll_timer->interval(), 120);
    QVERIFY(rows.scroll_timer->isSingleShot());
    QCOMPARE(rows.minute_timer->interval(), 60000);
    QCOMPARE(list.itemDelegate(), rows.delegate);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const int plain_h = list.visualItemRect(list.item(0)).height();
    QVERIFY(plain_h < rows.delegate->row_height());

    // Cards shown: every row a card row's height, the top row kept at the top.
    QTRY_VERIFY(list.visualItemRect(list.item(499)).isValid()); // all batches laid out
    list.scrollToItem(list.item(200), QAbstractItemView::PositionAtTop);
    QTRY_VERIFY(list.itemAt(QPoint(4, 4)));
    QListWidgetItem *top = list.itemAt(QPoint(4, 4));
    guide::CardData card;
    card.name = "N"; // no title: nothing else in the accent colour
    card.look = guide::card_look(theme::palette_for("dark"), "dark");
    card.percent = 100;
    QPixmap logo(28, 28);
    logo.fill(Qt::red);
    card.logo = logo;
    rows.show_cards();
    guide::set_card(top, card);
    QVERIFY(list.uniformItemSizes());
    QCOMPARE(list.itemAt(QPoint(4, 4)), top);
    for (int r : { 0, 1, 499 })
        QCOMPARE(list.visualItemRect(list.item(r)).height(), rows.delegate->row_height());

    // Drawn: the logo centred in its box, the bar filled to the card's share.
    const auto chunk_pixels = [&] {
        const QRect rect = list.visualItemRect(top);
        const QImage image = list.viewport()->grab(rect).toImage();
        const QColor chunk = QColor::fromString(card.look.bar.chunk);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == chunk ? 1 : 0;
        return std::pair(n, image);
    };
    const auto [full, image] = chunk_pixels();
    QVERIFY2(full > 200, qPrintable(QString::number(full)));
    const int logo_y = rows.delegate->row_height() / 2;
    QCOMPARE(image.pixelColor(guide::CardRowDelegate::MARGIN + guide::CARD_LOGO_W / 2, logo_y),
        QColor(Qt::red));
    card.percent = 50;
    guide::set_card(top, card);
    QTRY_VERIFY(chunk_pixels().first < full * 3 / 4);
    QVERIFY(chunk_pixels().first > full / 4);

    // Cards and icons put on rows further down lay nothing out again: the
    // list stays where it was scrolled to.
    QScrollBar *bar = list.verticalScrollBar();
    const int value = bar->value();
    const int maximum = bar->maximum();
    QVERIFY(value > 100);
    int lowest = maximum;
    const QMetaObject::Connection watch = connect(bar, &QScrollBar::rangeChanged,
        [&lowest](int, int max) { lowest = std::min(lowest, max); });
    for (int r = 201; r < 215; ++r) {
        guide::set_card(list.item(r), card);
        list.item(r)->setIcon(QIcon(logo));
        list.item(r)->setSizeHint(QSize(10, 10));
    }
    QTest::qWait(50);
    disconnect(watch);
    QCOMPARE(lowest, maximum);
    QCOMPARE(bar->value(), value);
    QCOMPARE(list.itemAt(QPoint(4, 4)), top);

    // The same card again tells the list nothing.
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
    guide::set_card(top, card);
    QCOMPARE(changed.count(), 0);

    // A cleared list sizes its next rows as plain rows again.
    list.clear();
    QVERIFY(!list.uniformItemSizes());
    QVERIFY(!rows.delegate->cards_shown());
    list.addItem("again");
    QCOMPARE(list.visualItemRect(list.item(0)).height(), plain_h);
}

QTEST_MAIN(TestGuideDisplay)
#include "test_guide_display.moc"
