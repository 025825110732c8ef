/*
 * Builds a parentless form of two rows, each a check box that switches the field beside it on and
 * off, together with a getter that reads both rows back. The caller's entry fills the rows once;
 * from then on the widgets alone hold the state, and the getter takes it from them on each call
 * and returns new records. The getter only holds guarded pointers, so the caller must keep the
 * container for as long as it wants real answers.
 */
#include "ua_proxy_rows.h"

#include "config_values.h"
#include "small_widgets.h"
#include "text_rules.h"
#include "theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace network {

std::pair<QWidget *, UaProxyGetter> build_ua_proxy_rows(
    const settings::Json &entry, const QString &default_user_agent, QStringList proxy_names)
{
    // lupdate files these texts under the namespace name.
    const auto tr
        = [](const char *text) { return QCoreApplication::translate("network", text); };
    const settings::Json ua = settings::get_map(entry, "userAgent");
    const settings::Json proxy = settings::get_map(entry, "proxy");

    auto *container = new QWidget;
    container->setProperty(theme::FORM_ROW_PROPERTY, true);
    auto *form = new QFormLayout(container);
    form->setContentsMargins(0, 0, 0, 0);

    auto *ua_check = new QCheckBox(tr("Custom User-Agent"));
    ua_check->setObjectName(QStringLiteral("ua_check"));
    ua_check->setChecked(settings::get_bool(ua, "enabled"));
    auto *ua_input = new QLineEdit;
    set_field_text(ua_input, settings::get_text(ua, "value"));
    ua_input->setObjectName(QStringLiteral("ua_input"));
    ua_input->setPlaceholderText(default_user_agent);
    // The box was ticked before the connection below existed, so the first state is set by hand;
    // later changes come through the signal.
    ua_input->setEnabled(ua_check->isChecked());
    QObject::connect(ua_check, &QCheckBox::toggled, ua_input, &QWidget::setEnabled);

    auto *proxy_check = new QCheckBox(tr("Use proxy"));
    proxy_check->setObjectName(QStringLiteral("proxy_check"));
    proxy_check->setChecked(settings::get_bool(proxy, "enabled"));
    auto *proxy_combo = new QComboBox;
    proxy_combo->setObjectName(QStringLiteral("proxy_combo"));
    proxy_combo->addItem(tr("Select saved proxy..."), QString());
    std::sort(proxy_names.begin(), proxy_names.end(), textrules::codepoint_less);
    for (const QString &name : proxy_names)
        proxy_combo->addItem(name, name);
    const QString wanted = settings::get_text(proxy, "name");
    if (!wanted.isEmpty()) {
        // Found by its data, which is the bare name. A name that is no longer in the list gives -1
        // and leaves the prompt selected, so the getter then returns an empty name.
        const int index = proxy_combo->findData(wanted);
        if (index >= 0)
            proxy_combo->setCurrentIndex(index);
    }
    proxy_combo->setEnabled(proxy_check->isChecked());
    QObject::connect(proxy_check, &QCheckBox::toggled, proxy_combo, &QWidget::setEnabled);

    form->addRow(ua_check, ua_input);
    form->addRow(proxy_check, proxy_combo);

    UaProxyGetter getter
        = [ua_check = QPointer(ua_check), ua_input = QPointer(ua_input),
              proxy_check = QPointer(proxy_check), proxy_combo = QPointer(proxy_combo)]() {
              settings::Json out = settings::Json::object();
              // If one of the widgets has been deleted, the result is an object without either
              // key, not records filled with blanks.
              if (!ua_check || !ua_input || !proxy_check || !proxy_combo)
                  return out;
              // The text is returned even when the box is off: unticked with "abc" gives enabled
              // false and value "abc", so the text is not lost.
              out["userAgent"] = { { "enabled", ua_check->isChecked() },
                  { "value", settings::to_std(textrules::strip(ua_input->text())) } };
              out["proxy"] = { { "enabled", proxy_check->isChecked() },
                  { "name", settings::to_std(proxy_combo->currentData().toString()) } };
              return out;
          };
    return { container, getter };
}

} // namespace network
