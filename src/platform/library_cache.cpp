/*
 * Looks a library up by name, runs the loader on a miss, and stores the result only after it
 * succeeds.
 */
#include "library_cache.h"

#include "fsutil.h"

namespace platform {

QLibrary &LibraryCache::get(const QString &name)
{
    const auto it = libs_.constFind(name);
    if (it != libs_.constEnd())
        return **it;
    std::shared_ptr<QLibrary> lib = loader_(name);
    if (!lib)
        throw OSError(QStringLiteral("cannot load ") + name);
    libs_.insert(name, lib);
    return *lib;
}

} // namespace platform
