#include "startup.h"

#include "config_json.h"
#include "config_store.h"

#include <QDir>
#include <QFile>

namespace startup {

void remove_proxy_variables()
{
    for (const char *name : PROXY_VARIABLES)
        qunsetenv(name);
}

StartLanguage read_start_language(const QString &config_dir)
{
    StartLanguage result{QStringLiteral("en")};
    QFile file(QDir(config_dir).filePath(QLatin1String(settings::CONFIG_FILE_NAME)));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return result;
    try {
        const settings::Json doc = settings::parse_json(file.readAll());
        if (!doc.is_object())
            return result;
        const auto it = doc.find("language");
        if (it == doc.end())
            return result;
        if (it->is_null())
            result.code.reset();
        else if (it->is_string())
            result.code = QString::fromStdString(it->get<std::string>());
        else
            result.code = QString::fromStdString(it->dump());
    } catch (...) {
        // Unreadable or not JSON: English, silently.
    }
    return result;
}

bool mpv_failure_is_boxed(const QString &os_name)
{
    return os_name == QLatin1String("win32") || os_name == QLatin1String("darwin");
}

} // namespace startup
