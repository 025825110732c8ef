#pragma once

// The watermark's build constants: the maker's signed list endpoint and the
// default entry's link (both from CMake's TARKEL_SITE_ORIGIN), the shipped
// rows (none: the default image stands in) and the default image.

#include "watermark_rules.h"

#include <QList>
#include <QString>

namespace watermark {

extern const char WATERMARK_MANIFEST_URL[];
extern const char DEFAULT_WATERMARK_CLICK_URL[];
inline const QList<ShippedRow> SHIPPED_WATERMARKS {};
// "watermark.gif" among the program's resources.
QString DEFAULT_WATERMARK_PATH();

} // namespace watermark
