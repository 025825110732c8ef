// What playback and the overlay's position reports hand to the resume tracker.

#include "main_window.h"

#include "resume_tracker.h"

void MainWindow::_record_resume_position(double pos, double duration)
{
    _resume->record(pos, duration);
}

double MainWindow::_maybe_prompt_resume(const QString &resume_key)
{
    return _resume->ask_resume(resume_key);
}

void MainWindow::_resume_seek_asked(double target)
{
    _resume->seek_asked(target);
}

void MainWindow::_forget_resume_seek()
{
    _resume->forget_seek();
}
