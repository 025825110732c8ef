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

void log_failure(const QString &what, const QString &label, const std::exception &e)
{
    platform::debug_print(QStringLiteral("[Cleanup] Could not ") + what + QLatin1Char(' ') + label
        + QStringLiteral(": ") + QString::fromUtf8(e.what()));
}

// Runs one clearing; a failure is logged and reported as "nothing cleared".
bool guarded(const QString &label, const std::function<bool()> &fn)
{
    try {
        return fn();
    } catch (const std::exception &e) {
        log_failure(QStringLiteral("clear"), label, e);
    }
    return false;
}

// A failing measure is logged and counts as nothing.
qint64 measured(const QString &label, const std::function<qint64()> &fn)
{
    try {
        return fn();
    } catch (const std::exception &e) {
        log_failure(QStringLiteral("measure"), label, e);
    }
    return 0;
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
    QList<int> folders;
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
        if (rows_[i].folder)
            folders << i;
        else
            _show_size(i);
    }

    clean_all_button = new QPushButton(tr("Clean Up All"));
    connect(clean_all_button, &QPushButton::clicked, this, &CleanupDialog::_clear_all);
    layout->addWidget(clean_all_button);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    _run_folders(folders, false, false);
    fit_dialog(this, QList<QObject *> { clean_all_button, buttons });
}

void CleanupDialog::_show_size(int index)
{
    _show_bytes(index, measured(rows_[index].label, rows_[index].measure));
}

void CleanupDialog::_show_bytes(int index, qint64 bytes)
{
    size_labels[index]->setText(dialogs::human_size(double(bytes)));
}

void CleanupDialog::_set_busy(bool busy)
{
    busy_ = busy;
    clean_all_button->setEnabled(!busy);
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].folder)
            clear_buttons[i]->setEnabled(!busy);
}

void CleanupDialog::_clear_row(int index)
{
    const CleanupRow &row = rows_[index];
    if (row.folder && busy_)
        return;
    if (!guarded(row.label, [&] { return !row.clear || row.clear(this); }))
        return;
    if (row.folder)
        _run_folders({ index }, true, true);
    else
        _show_size(index);
}

void CleanupDialog::_clear_all()
{
    if (busy_)
        return;
    const QString text = tr("Are you sure you want to clean up all listed items?")
        + QStringLiteral("\n\n")
        + tr("This will delete your Tarkel screenshots and video recordings.")
        + QStringLiteral("\n\n") + tr("This will not delete your saved playlists.");
    if (Prompts::current().question(this, tr("Clean Up All"), text) != QMessageBox::Yes)
        return;
    // Every section is tried: one that fails keeps its size and the rest go on.
    QList<int> folders;
    for (int i = 0; i < rows_.size(); ++i) {
        const CleanupRow &row = rows_[i];
        const bool cleared = guarded(row.label, [&] {
            if (row.clear_quietly)
                row.clear_quietly();
            return true;
        });
        if (cleared && row.folder)
            folders << i;
        else if (cleared)
            _show_size(i);
    }
    _run_folders(folders, true, false);
}

void CleanupDialog::_run_folders(const QList<int> &indices, bool empty, bool own_clear)
{
    struct Job
    {
        int index;
        QString label;
        FolderWork work;
    };
    QList<Job> jobs;
    for (int i : indices) {
        FolderWork work;
        if (!guarded(rows_[i].label, [&] {
                work = rows_[i].folder();
                return true;
            }))
            continue;
        jobs.append({ i, rows_[i].label, std::move(work) });
        size_labels[i]->setText(QStringLiteral("\u2026"));
    }
    if (jobs.isEmpty())
        return;

    // The worker touches no widget; its results reach the labels only while
    // the dialog lives. A folder that could not be emptied is measured all
    // the same: the row shows what is left.
    struct Result
    {
        int index;
        bool emptied;
        qint64 bytes;
    };
    auto results = std::make_shared<QList<Result>>();
    QThread *worker = QThread::create([jobs, empty, results] {
        for (const Job &job : jobs) {
            const bool emptied = empty && guarded(job.label, [&] {
                job.work.empty();
                return true;
            });
            results->append({ job.index, emptied, measured(job.label, job.work.measure) });
        }
    });
    _set_busy(true);
    connect(worker, &QThread::finished, this, [this, results, own_clear] {
        for (const Result &r : *results) {
            _show_bytes(r.index, r.bytes);
            const CleanupRow &row = rows_[r.index];
            if (r.emptied && row.after_files)
                guarded(row.label, [&] {
                    row.after_files(own_clear);
                    return true;
                });
        }
        _set_busy(false);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

} // namespace prefs
