#pragma once

// The Cleanup dialog: one row per kind of kept data (the user lists in the
// settings, the caches, the media folders) with its size and a "Clear"
// button, and "Clean Up All" behind one question.
//
// Rows come from the window as measures and clearings; the dialog lays them
// out, shows every size through human_size and refreshes a row's size after
// its clearing. A failing clearing is logged; a settings row keeps its size,
// a folder row shows what is left.
//
// Folders are measured and emptied on a worker, one worker at a time, while
// their rows read "…": a large logo cache takes far longer than a frame. The
// folder rows' buttons and "Clean Up All" wait for it.

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;

namespace prefs {

// Measuring and emptying one folder; safe on any thread (they touch no widget
// and nothing of the window).
struct FolderWork
{
    std::function<qint64()> measure;
    std::function<void()> empty;
};

struct CleanupRow
{
    QString label; // translated
    // A settings row: the bytes it takes now, read on the interface thread.
    std::function<qint64()> measure;
    // A folder row: its work for the folder as it is now, asked on the
    // interface thread each time the row is measured or emptied.
    std::function<FolderWork()> folder;
    // The row's own "Clear" on the interface thread: its question, if any,
    // and what the window holds; false when refused (nothing changes). A
    // folder row's files follow on the worker. None: clears without asking.
    std::function<bool(QWidget *dialog)> clear;
    // The same without a question, for "Clean Up All". None: nothing to do.
    std::function<void()> clear_quietly;
    // A folder row, on the interface thread once its files are gone;
    // `own_clear` when its own "Clear" emptied it rather than Clean Up All.
    std::function<void(bool own_clear)> after_files;
};

class CleanupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CleanupDialog(QList<CleanupRow> rows, QWidget *parent = nullptr);

    // Row i's size label and "Clear" button, in the order the rows came.
    QList<QLabel *> size_labels;
    QList<QPushButton *> clear_buttons;
    QPushButton *clean_all_button = nullptr;

    void _clear_row(int index);
    void _clear_all();
    // Whether the worker still measures or empties folders.
    bool busy() const { return busy_; }

private:
    // Empties (when `empty`) and then measures the folder rows `indices` on
    // one worker; their sizes read "…" meanwhile.
    void _run_folders(const QList<int> &indices, bool empty, bool own_clear);
    void _show_size(int index);
    void _show_bytes(int index, qint64 bytes);
    void _set_busy(bool busy);

    QList<CleanupRow> rows_;
    bool busy_ = false;
};

} // namespace prefs
