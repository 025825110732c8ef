#include "cleanup_dialog.h"

#include "debug.h"
#include "prompts.h"
#include "screen_fit.h"
#include "source_rules.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace prefs {

namespace {
constexpr int MIN_WIDTH = 420;
constexpr int MIN_HEIGHT = 360;

// Runs one clearing; a failure is logged and reported as "nothing cleared".
bool guarded(const QString &label, const std::function<bool()> &fn)
{
    try {
        return fn();
    } catch (const std::exception &e) {
        platform::debug_print(QStringLiteral("[Cleanup] Could not clear ") + label
            + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    return false;
}
} // namespace

CleanupDialog::CleanupDialog(QList<CleanupRow> rows, QWidget *parent)
    : QDialog(parent)
    , rows_(std::move(rows))
{
    setWindowTitle(tr("Cleanup"));
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    auto *layout = new QVBoxLayout(this);
    auto *info = new QLabel(tr("View storage per section and clear selectively."));
    info->setWordWrap(true);
    layout->addWidget(info);

    auto *grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 0);
    layout->addLayout(grid);
    for (int i = 0; i < rows_.size(); ++i) {
        const int row = grid->rowCount();
        auto *size = new QLabel;
        auto *clear = new QPushButton(tr("Clear"));
        grid->addWidget(new QLabel(rows_[i].label), row, 0);
        grid->addWidget(size, row, 1);
        grid->addWidget(clear, row, 2);
        size_labels << size;
        clear_buttons << clear;
        connect(clear, &QPushButton::clicked, this, [this, i] { _clear_row(i); });
        _show_size(i);
    }

    clean_all_button = new QPushButton(tr("Clean Up All"));
    connect(clean_all_button, &QPushButton::clicked, this, &CleanupDialog::_clear_all);
    layout->addWidget(clean_all_button);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    fit_dialog(this, QList<QObject *> { clean_all_button, buttons });
}

void CleanupDialog::_show_size(int index)
{
    qint64 bytes = 0;
    try {
        bytes = rows_[index].measure();
    } catch (const std::exception &e) {
        platform::debug_print(QStringLiteral("[Cleanup] Could not measure ") + rows_[index].label
            + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    size_labels[index]->setText(dialogs::human_size(double(bytes)));
}

void CleanupDialog::_clear_row(int index)
{
    const CleanupRow &row = rows_[index];
    if (guarded(row.label, [&] { return row.clear(this); }))
        _show_size(index);
}

void CleanupDialog::_clear_all()
{
    const QString text = tr("Are you sure you want to clean up all listed items?")
        + QStringLiteral("\n\n") + tr("This will delete your Tarkel screenshots and video recordings.")
        + QStringLiteral("\n\n") + tr("This will not delete your saved playlists.");
    if (Prompts::current().question(this, tr("Clean Up All"), text) != QMessageBox::Yes)
        return;
    // Every section is tried: one that fails keeps its size and the rest go on.
    for (int i = 0; i < rows_.size(); ++i) {
        const CleanupRow &row = rows_[i];
        if (guarded(row.label, [&] {
                row.clear_quietly();
                return true;
            }))
            _show_size(i);
    }
}

} // namespace prefs
