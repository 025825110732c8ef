#include "json_variant.h"

#include "config_values.h"

#include <QVariantList>
#include <QVariantMap>

namespace settings {

QVariant to_variant(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return to_qstring(value.get_ref<const std::string &>());
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return qlonglong(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return qulonglong(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::object: {
        QVariantMap map;
        for (auto it = value.begin(); it != value.end(); ++it)
            map.insert(to_qstring(it.key()), to_variant(it.value()));
        return map;
    }
    case Json::value_t::array: {
        QVariantList list;
        list.reserve(qsizetype(value.size()));
        for (const Json &v : value)
            list.append(to_variant(v));
        return list;
    }
    default:
        return QVariant();
    }
}

Json from_variant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return Json();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return std::int64_t(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong:
        return std::uint64_t(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QVariantMap: {
        Json obj = Json::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            obj[to_std(it.key())] = from_variant(it.value());
        return obj;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Json arr = Json::array();
        for (const QVariant &v : value.toList())
            arr.push_back(from_variant(v));
        return arr;
    }
    default:
        return to_std(value.toString());
    }
}

} // namespace settings
