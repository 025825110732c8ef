/*
 * Builds both links at compile time by joining string literals, and resolves the image path once,
 * on the first call.
 */
#include "watermark_constants.h"

#include "paths.h"

namespace watermark {

const char WATERMARK_MANIFEST_URL[] = TARKEL_SITE_ORIGIN "/player/watermarks.json";
const char DEFAULT_WATERMARK_CLICK_URL[] = TARKEL_SITE_ORIGIN "/";

QString DEFAULT_WATERMARK_PATH()
{
    static const QString path = platform::get_resource_path(QStringLiteral("watermark.gif"));
    return path;
}

} // namespace watermark
