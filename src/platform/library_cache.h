#pragma once

// System libraries loaded by name on first use and kept loaded for the life of
// the process. Nothing is linked at build time; a load that fails is not
// remembered, so the next request tries again.

#include <QHash>
#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

class LibraryCache
{
public:
    // Loads the library of a name or throws OSError.
    using Loader = std::function<std::shared_ptr<QLibrary>(const QString &name)>;

    explicit LibraryCache(Loader loader)
        : loader_(std::move(loader))
    { }

    // The same object for every request of the same name.
    QLibrary &get(const QString &name);
    bool contains(const QString &name) const { return libs_.contains(name); }
    qsizetype size() const { return libs_.size(); }

private:
    Loader loader_;
    QHash<QString, std::shared_ptr<QLibrary>> libs_;
};

} // namespace platform
