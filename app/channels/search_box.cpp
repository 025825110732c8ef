#include "search_box.h"

#include "text_rules.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QWidget>

namespace channels {

namespace {
// lupdate files the tr() texts of namespace functions under the namespace name.
QString tr(const char *text)
{
    return QCoreApplication::translate("channels", text);
}
} // namespace

void set_search_state(QLineEdit *edit, QWidget *scope_button, bool xtream_mode, bool enabled,
                      const std::optional<QString> &placeholder,
                      const std::optional<QString> &tooltip, bool clear_text)
{
    if (edit) {
        edit->setEnabled(enabled);
        if (placeholder && !placeholder->isEmpty())
            edit->setPlaceholderText(*placeholder);
        edit->setToolTip(tooltip ? *tooltip : QString());
        if (clear_text)
            edit->clear();
    }
    if (scope_button)
        scope_button->setVisible(!xtream_mode);
}

void apply_item_tooltip(QListWidgetItem *item, const std::optional<QString> &text)
{
    if (!item)
        return;
    item->setToolTip(textrules::strip(text.value_or(QString())));
}

QString xtream_search_placeholder(const std::optional<QString> &kind)
{
    const QString k = kind.value_or(QString());
    if (k == QLatin1String("live"))
        return tr("Search channels...");
    if (k == QLatin1String("vod"))
        return tr("Search movies...");
    if (k == QLatin1String("series"))
        return tr("Search series...");
    return tr("Search streams...");
}

QString xtream_kind_label(const std::optional<QString> &kind)
{
    if (!kind)
        return QString();
    if (*kind == QLatin1String("live"))
        return tr("LIVE TV");
    if (*kind == QLatin1String("vod"))
        return tr("MOVIES");
    if (*kind == QLatin1String("series"))
        return tr("SERIES");
    return kind->toUpper();
}

} // namespace channels
