#include "guide_display.h"

#include "app_constants.h"
#include "config_values.h"
#include "playlist_policy.h"
#include "small_widgets.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace guide {

namespace {

QDateTime local_time_of(double epoch_seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(epoch_seconds * 1000.0)));
}

// The role a programme label is styled by.
const char ROLE_PROPERTY[] = "epgRole";
const char ROW_PROPERTY[] = "epgRow";
const char CURRENT_ROW[] = "epg_current_item";

} // namespace

// --- rules ---------------------------------------------------------------------------

std::pair<int, int> visible_row_range(int count, int top_row, int bottom_row,
    int viewport_height, int first_row_height, int buffer)
{
    if (count <= 0)
        return { 0, -1 };
    int first = std::max(0, top_row);
    int last = 0;
    if (bottom_row >= 0) {
        last = bottom_row;
    } else {
        // The rows end above the viewport's bottom: estimate from one row.
        const int row_h = first_row_height > 0 ? first_row_height : 24;
        last = first + std::max(1, viewport_height / row_h);
    }
    first = std::max(0, first - buffer);
    last = std::min(count - 1, last + buffer);
    return { first, last };
}

CardStyles card_styles(const ThemePalette &palette)
{
    const QString text = palette.text.isEmpty() ? QStringLiteral("#1a1c1f") : palette.text;
    const QString muted = palette.subtext.isEmpty() ? QStringLiteral("#5b6375") : palette.subtext;
    const QString accent = palette.accent.isEmpty() ? QStringLiteral("#2b7cff") : palette.accent;
    CardStyles s;
    s.channel = QStringLiteral("color:") + text + QStringLiteral("; font-weight:600; font-size:14px;");
    s.event = QStringLiteral("color:") + accent + QStringLiteral("; font-size:12px; padding:2px 0;");
    s.start = QStringLiteral("color:") + muted + QStringLiteral("; font-size:11px;");
    s.end = s.start;
    return s;
}

QPixmap fit_pixmap(const QPixmap &pixmap, const QSize &box)
{
    if (pixmap.isNull() || box.isEmpty())
        return QPixmap();
    return pixmap.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

long long offset_hours(const Json &record, const char *key)
{
    const Json *value = settings::find_value(record, key);
    if (!value)
        return 0;
    return sources::whole_number_of(*value).value_or(0);
}

QString card_clock(double epoch_seconds)
{
    return local_time_of(epoch_seconds).toString(QStringLiteral("HH:mm"));
}

QString listing_time_range(double start, double stop)
{
    return local_time_of(start).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        + QStringLiteral("  -  ") + local_time_of(stop).toString(QStringLiteral("HH:mm:ss"));
}

bool is_context(const Json &ctx)
{
    return ctx.is_object() && !ctx.empty();
}

Json completed_context(Json ctx, const std::optional<Json> &loaded_account, long long open_offset)
{
    if (!is_context(ctx))
        return ctx;
    if (!ctx.contains("offset")) {
        const Json *own = settings::find_value(ctx, "account");
        const bool has_own = own && settings::truth(*own);
        if (has_own && !own->is_object())
            return ctx; // an account that is no record: leave it as it is
        const Json *account = has_own ? own
            : loaded_account && loaded_account->is_object() && !loaded_account->empty()
            ? &*loaded_account
            : nullptr;
        if (account) {
            const Json *value = settings::find_value(*account, "epg_offset");
            long long offset = 0;
            if (value && settings::truth(*value)) {
                const std::optional<long long> whole = sources::whole_number_of(*value);
                if (!whole)
                    return ctx; // an offset that is no whole number
                offset = *whole;
            }
            ctx["offset"] = offset;
        } else {
            // A playlist channel: the open playlist's offset, as its card uses.
            ctx["offset"] = open_offset;
        }
    }
    const QString tvg_name = settings::get_text(ctx, "tvg_name");
    const QString channel_name = settings::get_text(ctx, "channel_name");
    if (tvg_name.isEmpty() && !channel_name.isEmpty())
        ctx["tvg_name"] = channel_name.toStdString();
    return ctx;
}

ListingTexts listing_texts(
    double start, double stop, const QString &title, const QString &desc, long long offset)
{
    const double shift = double(offset) * 3600.0;
    ListingTexts t;
    t.time = listing_time_range(start - shift, stop - shift);
    t.title = textrules::strip(title);
    t.desc = textrules::strip(desc);
    if (t.title.isEmpty() && !t.desc.isEmpty())
        t.title = t.desc;
    if (t.title.isEmpty())
        t.title = QCoreApplication::translate("MainWindow", "(No title)");
    return t;
}

QString listing_status(qsizetype count)
{
    if (count == 1)
        return QCoreApplication::translate("MainWindow", "1 programme (cached)");
    return QCoreApplication::translate("MainWindow", "{n} programmes (cached)")
        .replace(QStringLiteral("{n}"), QString::number(count));
}

// --- the now-playing card ------------------------------------------------------------

NowPlayingCard::NowPlayingCard()
    : QWidget(nullptr)
{
    setProperty("_is_epg_widget", true);
    // A subclass paints the theme's background only when asked to; without it
    // the row's own text would show through the card.
    setAttribute(Qt::WA_StyledBackground, true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    layout->setAlignment(Qt::AlignVCenter);

    iconLabel = new QLabel;
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setFixedSize(CHANNEL_ICON_W, CHANNEL_ICON_H);
    iconLabel->setAlignment(Qt::AlignCenter);
    iconLabel->setScaledContents(false);
    iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(iconLabel, 0, Qt::AlignVCenter);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    layout->addLayout(column, 1);

    channelLabel = new QLabel;
    channelLabel->setObjectName(QStringLiteral("channelLabel"));
    channelLabel->setWordWrap(true);
    column->addWidget(channelLabel);
    eventLabel = new QLabel;
    eventLabel->setObjectName(QStringLiteral("eventLabel"));
    eventLabel->setWordWrap(true);
    column->addWidget(eventLabel);

    auto *times = new QHBoxLayout;
    times->setContentsMargins(0, 0, 0, 0);
    times->setSpacing(6);
    column->addLayout(times);
    const auto time_label = [](const char *name) {
        auto *label = new QLabel(QStringLiteral("--:--"));
        label->setObjectName(QLatin1String(name));
        label->setMinimumWidth(40);
        label->setStyleSheet(QStringLiteral("color: #7a8ba6; font-size: 11px;"));
        return label;
    };
    startLabel = time_label("startLabel");
    times->addWidget(startLabel, 0);
    progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("progress"));
    progress->setRange(0, 100);
    progress->setTextVisible(false);
    progress->setFixedHeight(10);
    progress->setMinimumWidth(80);
    times->addWidget(progress, 1);
    endLabel = time_label("endLabel");
    times->addWidget(endLabel, 0);
}

bool is_card(const QWidget *widget)
{
    return widget && widget->property("_is_epg_widget").toBool();
}

CardRows::CardRows(QListWidget *list, QObject *parent)
    : QObject(parent)
    , list_(list)
{
    scroll_timer = new QTimer(this);
    scroll_timer->setSingleShot(true);
    scroll_timer->setInterval(EPG_SCROLL_DEBOUNCE_MS);
    minute_timer = new QTimer(this);
    minute_timer->setInterval(VISIBLE_EPG_REFRESH_MS);
}

void CardRows::note(QListWidgetItem *item)
{
    const QModelIndex index = list_->indexFromItem(item);
    if (index.isValid())
        rows_.append(QPersistentModelIndex(index));
}

QList<QListWidgetItem *> CardRows::take_far(int first, int last)
{
    QList<QListWidgetItem *> far;
    QList<QPersistentModelIndex> kept;
    for (const QPersistentModelIndex &index : std::as_const(rows_)) {
        if (!index.isValid())
            continue; // the row was removed with its card
        const int row = index.row();
        if (row < first - CARD_KEEP_ROWS || row > last + CARD_KEEP_ROWS) {
            if (QListWidgetItem *item = list_->item(row))
                far.append(item);
        } else {
            kept.append(index);
        }
    }
    rows_ = kept;
    return far;
}

// --- the guide panel -----------------------------------------------------------------

GuidePanel::GuidePanel(QWidget *container)
    : QWidget(container)
{
    setObjectName(QStringLiteral("epgPanel"));
    setAttribute(Qt::WA_StyledBackground, true);
    setVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    epgLogo = new QLabel;
    epgLogo->setFixedSize(28, 28);
    epgLogo->setScaledContents(false);
    epgLogo->setAlignment(Qt::AlignCenter);
    epgLogo->setVisible(false);
    header->addWidget(epgLogo, 0, Qt::AlignTop);
    epgTitle = new QLabel(QCoreApplication::translate("MainWindow", "TV Guide"));
    epgTitle->setWordWrap(true);
    epgTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    epgTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    epgTitle->setMinimumWidth(0);
    header->addWidget(epgTitle, 1, Qt::AlignTop);
    epgCloseButton = new QPushButton(QStringLiteral("X"));
    epgCloseButton->setFixedSize(26, 26);
    header->addWidget(epgCloseButton, 0, Qt::AlignTop);
    layout->addLayout(header);

    epgStatus = new QLabel(QString());
    epgStatus->setWordWrap(true);
    layout->addWidget(epgStatus);

    epgList = new QListWidget;
    epgList->setWordWrap(true);
    epgList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    epgList->setTextElideMode(Qt::ElideNone);
    epgList->setItemDelegate(new EpgItemDelegate(epgList));
    layout->addWidget(epgList);
}

int GuidePanel::fill(const ProgrammeList &programmes, double shifted_now, long long offset)
{
    epgList->clear();
    int running_row = -1;
    for (qsizetype i = 0; i < programmes.size(); ++i) {
        const ProgrammeEntry &p = programmes.entry(i);
        const ListingTexts t
            = listing_texts(p.start, p.stop, programmes.title(i), programmes.desc(i), offset);
        const bool running = p.start <= shifted_now && shifted_now <= p.stop;

        auto *row = new QWidget;
        row->setProperty(ROW_PROPERTY, true);
        row->setAttribute(Qt::WA_StyledBackground, true);
        if (running) {
            row->setObjectName(QLatin1String(CURRENT_ROW));
            running_row = int(epgList->count());
        }
        auto *row_layout = new QVBoxLayout(row);
        row_layout->setContentsMargins(6, 6, 6, 6);
        row_layout->setSpacing(2);
        const auto add_label = [&](const QString &text, const char *role, QSizePolicy::Policy v) {
            auto *label = new QLabel(text);
            label->setProperty(ROLE_PROPERTY, QLatin1String(role));
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setSizePolicy(QSizePolicy::Expanding, v);
            row_layout->addWidget(label);
        };
        add_label(t.time, "time", QSizePolicy::Preferred);
        add_label(t.title, "title", QSizePolicy::Preferred);
        if (!t.desc.isEmpty())
            add_label(t.desc, "desc", QSizePolicy::MinimumExpanding);

        auto *item = new QListWidgetItem;
        epgList->addItem(item);
        epgList->setItemWidget(item, row);
    }
    if (running_row >= 0)
        epgList->scrollToItem(epgList->item(running_row), QAbstractItemView::PositionAtTop);
    return running_row;
}

void GuidePanel::apply_theme(const GuideThemeColors &c)
{
    setStyleSheet(QStringLiteral("#epgPanel { background: %1; border: 1px solid %2; "
                                 "border-radius: 8px; }")
                      .arg(c.panel_bg, c.panel_border));
    epgTitle->setStyleSheet(QStringLiteral("color: %1; font-weight: 700; padding: 4px 8px; "
                                           "border-radius: 8px; background: %2; "
                                           "border: 1px solid %3;")
                                .arg(c.title_text, c.title_bg, c.title_border));
    epgStatus->setStyleSheet(QStringLiteral("color: %1;").arg(c.status_text));
    if (epgLogo)
        epgLogo->setStyleSheet(QStringLiteral("border: 1px solid %1; border-radius: 8px; "
                                              "background: %2;")
                                   .arg(c.logo_border, c.logo_bg));
    for (QPushButton *button : findChildren<QPushButton *>()) {
        if (button->text() != QLatin1String("X"))
            continue;
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; "
                                             "border: none; border-radius: 4px; "
                                             "padding: 4px 6px; }\n"
                                             "QPushButton:hover { background: %3; }")
                                  .arg(c.close_bg, c.close_text, c.close_hover));
        button->update();
    }
    restyle_items(c);
    update();
    epgTitle->update();
    epgStatus->update();
    if (epgLogo)
        epgLogo->update();
}

void GuidePanel::restyle_items(const GuideThemeColors &c)
{
    if (!epgList)
        return;
    // One sheet for the list and every programme row: a row is styled by its
    // object name, a label by its role, so no row needs a sheet of its own.
    QString css = QStringLiteral(
        "QListWidget { background-color: %1; color: %2; border: 1px solid %3; "
        "border-radius: 8px; }\n"
        "QListWidget::item { padding: 6px; }\n"
        "QListWidget::item:selected { background: %4; color: %2; border-radius: 8px; "
        "border: 1px solid %5; }\n")
                      .arg(c.list_bg, c.text, c.list_border, c.selected_bg, c.selected_border);
    css += QStringLiteral("QWidget[epgRow=\"true\"] { background: transparent; }\n"
                          "QWidget#epg_current_item { background: %1; border: 1px solid %2; "
                          "border-radius: 6px; }\n")
               .arg(c.current_bg, c.current_border);
    const auto label_rules = [](const QString &scope, const QString &text, const QString &sub) {
        return QStringLiteral(
            "%1QLabel[epgRole=\"time\"] { font-weight: 600; padding: 2px 4px; color: %2; "
            "background: transparent; border: none; }\n"
            "%1QLabel[epgRole=\"title\"] { font-size: 13px; padding: 2px 4px; color: %2; "
            "background: transparent; border: none; }\n"
            "%1QLabel[epgRole=\"desc\"] { color: %3; font-size: 12px; padding: 3px 4px; "
            "background: transparent; border: none; }\n")
            .arg(scope, text, sub);
    };
    css += label_rules(QString(), c.text, c.subtext);
    css += label_rules(QStringLiteral("QWidget#epg_current_item "), c.current_text,
        c.current_subtext);
    if (css == list_style_)
        return;
    list_style_ = css;
    epgList->setStyleSheet(css);
    epgList->update();
    epgList->viewport()->update();
}

void GuidePanel::relayout_items()
{
    if (!epgList)
        return;
    const int item_w = std::max(160, epgList->viewport()->width() - 16);
    const int text_w = std::max(120, item_w - 12);
    const int label_w = std::max(80, text_w);
    for (int i = 0; i < epgList->count(); ++i) {
        QListWidgetItem *item = epgList->item(i);
        QWidget *row = epgList->itemWidget(item);
        if (!row)
            continue;
        row->setMinimumWidth(item_w);
        row->setMaximumWidth(item_w);
        for (QLabel *label : row->findChildren<QLabel *>()) {
            label->setWordWrap(true);
            label->setMinimumWidth(label_w);
            label->setMaximumWidth(label_w);
        }
        if (row->layout())
            row->layout()->activate();
        item->setSizeHint(QSize(item_w, row->sizeHint().height() + 8));
    }
    epgList->doItemsLayout();
}

void GuidePanel::place_in(const QRect &container)
{
    const int width = std::max(MIN_WIDTH, int(0.28 * container.width()));
    const int height = std::max(MIN_HEIGHT, container.height() - 30);
    const int x = container.right() - width - MARGIN;
    const int y = container.top() + MARGIN;
    setGeometry(x, y, width, height);
    if (epgTitle) {
        const int inner = std::max(160, width - 20);
        int reserved = 0;
        if (epgLogo && epgLogo->isVisible())
            reserved += epgLogo->width() + 8;
        if (epgCloseButton)
            reserved += epgCloseButton->width() + 8;
        epgTitle->setMaximumWidth(std::max(140, inner - reserved));
    }
    if (isVisible())
        raise();
}

void GuidePanel::set_logo(const QPixmap &pixmap)
{
    const QPixmap scaled = fit_pixmap(pixmap, epgLogo->size());
    if (scaled.isNull()) {
        epgLogo->setPixmap(QPixmap());
        epgLogo->setVisible(false);
        return;
    }
    epgLogo->setPixmap(scaled);
    epgLogo->setVisible(true);
}

void GuidePanel::scroll_to_current()
{
    for (int i = 0; i < epgList->count(); ++i) {
        QWidget *row = epgList->itemWidget(epgList->item(i));
        if (row && row->objectName() == QLatin1String(CURRENT_ROW)) {
            epgList->scrollToItem(epgList->item(i), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

} // namespace guide
