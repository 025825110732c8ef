#pragma once

// The Cleanup dialog: one row per kind of kept data (the user lists in the
// settings, the caches, the media folders) with its size and a "Clear"
// button, and "Clean Up All" behind one question.
//
// Rows come from the window as measures and clearings; the dialog lays them
// out, shows every size through human_size and refreshes a row's size after
// its clearing. A failing clearing is logged and leaves its size as it was.

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;

namespace prefs {

struct CleanupRow
{
    QString label; // translated
    // The bytes the section takes now.
    std::function<qint64()> measure;
    // The row's own "Clear" (it may ask first, over the dialog); false when
    // nothing was cleared and the size is to stay as shown.
    std::function<bool(QWidget *dialog)> clear;
    // The same without a question of its own, for "Clean Up All". A row
    // with files leaves their removal to `clear_files`.
    std::function<void()> clear_quietly;
    // Folders only (safe on any thread): removes the section's files and
    // measures again; "Clean Up All" runs these on a worker while the rows
    // read "…", then `after_files` on the interface thread.
    std::function<void()> clear_files;
    std::function<qint64()> measure_files;
    std::function<void()> after_files;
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
    // Whether Clean Up All's worker still runs.
    bool clearing() const { return clearing_; }

private:
    void _show_size(int index);
    void _show_bytes(int index, qint64 bytes);

    QList<CleanupRow> rows_;
    bool clearing_ = false;
};

} // namespace prefs
