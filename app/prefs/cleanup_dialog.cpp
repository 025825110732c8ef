#include "cleanup_dialog.h"

#include "debug.h"
#include "prompts.h"
#include "screen_fit.h"
#include "source_rules.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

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
    _show_bytes(index, bytes);
}

void CleanupDialog::_show_bytes(int index, qint64 bytes)
{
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
        + QStringLiteral("\n\n")
        + tr("This will delete your Tarkel screenshots and video recordings.")
        + QStringLiteral("\n\n") + tr("This will not delete your saved playlists.");
    if (Prompts::current().question(this, tr("Clean Up All"), text) != QMessageBox::Yes)
        return;
    // Every section is tried: one that fails keeps its size and the rest go on.
    QList<int> with_files;
    for (int i = 0; i < rows_.size(); ++i) {
        const CleanupRow &row = rows_[i];
        const bool cleared = guarded(row.label, [&] {
            row.clear_quietly();
            return true;
        });
        if (cleared && row.clear_files) {
            with_files << i;
            size_labels[i]->setText(QStringLiteral("\u2026"));
        } else if (cleared) {
            _show_size(i);
        }
    }
    if (with_files.isEmpty())
        return;

    // The folders are emptied and measured on a worker: a large logo cache
    // takes far longer than a frame. It touches no widget; its results reach
    // the labels only while the dialog lives.
    struct Job
    {
        int index;
        QString label;
        std::function<void()> clear;
        std::function<qint64()> measure;
    };
    QList<Job> jobs;
    for (int i : with_files)
        jobs.append({ i, rows_[i].label, rows_[i].clear_files, rows_[i].measure_files });
    auto results = std::make_shared<QList<std::pair<int, qint64>>>();
    QThread *worker = QThread::create([jobs, results] {
        for (const Job &job : jobs) {
            if (guarded(job.label, [&] {
                    job.clear();
                    return true;
                }))
                results->append({ job.index, job.measure() });
        }
    });
    clearing_ = true;
    clean_all_button->setEnabled(false);
    connect(worker, &QThread::finished, this, [this, results] {
        for (const auto &[index, bytes] : *results) {
            _show_bytes(index, bytes);
            if (rows_[index].after_files)
                guarded(rows_[index].label, [&] {
                    rows_[index].after_files();
                    return true;
                });
        }
        clearing_ = false;
        clean_all_button->setEnabled(true);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

} // namespace prefs
