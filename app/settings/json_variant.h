#pragma once

// JSON values as Qt variants and back, for data that travels on list rows
// and through signals: objects become QVariantMap (keys in their JSON order
// are not kept by QVariantMap), arrays QVariantList, integers qlonglong,
// other numbers double, null an invalid QVariant.

#include "config_json.h"

#include <QVariant>

namespace settings {

QVariant to_variant(const Json &value);
Json from_variant(const QVariant &value);

} // namespace settings
