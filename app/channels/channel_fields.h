#pragma once

// Reading the optional text fields of a channel record the same way whether
// a field is held as a plain text or as an optional one.

#include <QString>
#include <QVariant>

#include <optional>
#include <type_traits>

namespace channels {

template <typename T>
QString field_text(const T &v)
{
    if constexpr (std::is_convertible_v<const T &, QString>)
        return QString(v);
    else
        return v ? QString(*v) : QString();
}

// The field as a stored value: none stays an empty QVariant.
template <typename T>
QVariant field_variant(const T &v)
{
    if constexpr (std::is_convertible_v<const T &, QString>)
        return QVariant(QString(v));
    else
        return v ? QVariant(QString(*v)) : QVariant();
}

} // namespace channels
