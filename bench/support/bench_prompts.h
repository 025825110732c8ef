#pragma once

// Boxes counted instead of shown, for the benchmarks that run the real
// window. Header only: those benchmarks link the application.

#include "credential_store.h"
#include "prompts.h"

#include <memory>

namespace bench {

struct SilentPrompts : Prompts
{
    int boxes = 0;
    void warning(QWidget *, const QString &, const QString &) override { ++boxes; }
    void information(QWidget *, const QString &, const QString &) override { ++boxes; }
};

// For its lifetime: SilentPrompts answer the boxes and passwords are kept
// in memory, so no box and no system keyring stops a run.
struct QuietWindow
{
    SilentPrompts prompts;
    QuietWindow()
    {
        Prompts::install(&prompts);
        settings::install_credential_store(std::make_shared<settings::MemoryCredentialStore>());
    }
    ~QuietWindow()
    {
        Prompts::install(nullptr);
        settings::install_credential_store(nullptr);
    }
    QuietWindow(const QuietWindow &) = delete;
    QuietWindow &operator=(const QuietWindow &) = delete;
};

} // namespace bench
