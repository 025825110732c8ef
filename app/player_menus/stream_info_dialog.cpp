/*
 * Builds a window around one read-only text view and keeps it filled from a report function. The
 * constructor lays out the view and a button row, renders the first report at once and starts a
 * repeating timer. Each tick calls refresh(), which replaces the whole text and puts the scroll
 * position back. The Copy button takes what the view shows at that moment, without asking for a
 * new report.
 */
#include "stream_info_dialog.h"

#include "debug.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using platform::debug_print;

StreamInfoDialog::StreamInfoDialog(
    const QString &browser_style, std::function<QString()> build_html)
    : QDialog(nullptr)
    , build_html_(std::move(build_html))
{
    // Closing deletes the window, so a plain pointer kept elsewhere dangles afterwards. The timers
    // and widgets are its children and go with it, which ends the refreshing.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowModality(Qt::NonModal);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Stream Information"));
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);

    auto *layout = new QVBoxLayout(this);
    browser = new QTextBrowser(this);
    browser->setReadOnly(true);
    browser->setOpenExternalLinks(false);
    // The report quotes the stream's own texts: a link in one goes nowhere.
    browser->setOpenLinks(false);
    layout->addWidget(browser, 1);

    btns = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(btns, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(btns, &QDialogButtonBox::accepted, this, &QDialog::close);
    copy_btn = new QPushButton(tr("Copy"), this);
    copied_label = new QLabel(tr("Copied to clipboard"), this);
    copied_label->setAlignment(Qt::AlignCenter);
    copied_label->setStyleSheet(QStringLiteral("color: #30b44a; font-weight: 600;"));
    copied_label->hide();
    copy_hide_timer = new QTimer(this);
    copy_hide_timer->setSingleShot(true);
    connect(copy_hide_timer, &QTimer::timeout, copied_label, &QLabel::hide);
    connect(copy_btn, &QPushButton::clicked, this, &StreamInfoDialog::copy_all);
    auto *row = new QHBoxLayout;
    row->addWidget(copy_btn);
    row->addWidget(copied_label);
    row->addStretch(1);
    row->addWidget(btns);
    layout->addLayout(row);

    browser->setStyleSheet(browser_style);
    browser->setHtml(build_html_());

    timer = new QTimer(this);
    timer->setInterval(REFRESH_MS);
    connect(timer, &QTimer::timeout, this, &StreamInfoDialog::refresh);
    timer->start();
}

void StreamInfoDialog::refresh()
{
    // Read before setHtml(), which puts the view back to the top.
    const int position = browser->verticalScrollBar()->value();
    browser->setHtml(build_html_());
    // Once the new text is laid out, its scroll range is known.
    QTimer::singleShot(0, browser, [bar = browser->verticalScrollBar(), position] {
        // A new report may be shorter: with the old position at 500 and a new maximum of 420, the
        // view goes to 420.
        bar->setValue(std::min(position, bar->maximum()));
    });
}

void StreamInfoDialog::copy_all()
{
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard) {
        debug_print(QStringLiteral("Copy stream info failed: no clipboard"));
        return;
    }
    clipboard->setText(browser->toPlainText());
    copied_label->show();
    // Starting a running timer begins its interval again, so a second copy keeps the label up for
    // another full COPIED_SHOWN_MS.
    copy_hide_timer->start(COPIED_SHOWN_MS);
    debug_print(QStringLiteral("Stream info copied to clipboard"));
}
