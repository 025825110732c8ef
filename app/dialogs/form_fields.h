#pragma once

// Field helpers the source forms share.

#include "text_rules.h"

#include <QLineEdit>
#include <QSpinBox>

namespace dialogs {

// Whole hours a guide may be shifted by in the editors.
inline constexpr int OFFSET_LIMIT = 24;

// The guide offset box; a stored value out of range shows as the nearest bound.
inline QSpinBox *offset_spin(int value)
{
    auto *spin = new QSpinBox;
    spin->setRange(-OFFSET_LIMIT, OFFSET_LIMIT);
    spin->setSuffix(QStringLiteral(" h"));
    spin->setValue(value);
    return spin;
}

inline QString trimmed(const QLineEdit *edit)
{
    return textrules::strip(edit->text());
}

} // namespace dialogs
