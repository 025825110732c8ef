#include "startup.h"

#include "config_json.h"
#include "config_store.h"
#include "network_model.h"

#include <QDir>

namespace startup {

void remove_proxy_variables()
{
    for (const char *name : network::PROXY_ENV_VARIABLES)
        qunsetenv(name);
}

StartLanguage read_start_language(const QString &config_dir)
{
    StartLanguage result { QStringLiteral("en") };
    const QString path = QDir(config_dir).filePath(QLatin1String(settings::CONFIG_FILE_NAME));
    settings::FileRead read = settings::read_config_file(path);
    // A damaged file is replaced by its backup when the window loads the
    // settings; the language comes from where the settings will.
    if (read.state == settings::FileState::Unreadable
        || read.state == settings::FileState::NotObject)
        read = settings::read_config_file(settings::backup_path_of(path));
    if (read.state != settings::FileState::Ok)
        return result;
    const settings::Json &doc = read.doc;
    const auto it = doc.find("language");
    if (it == doc.end())
        return result;
    if (it->is_null())
        result.code.reset();
    else if (it->is_string())
        result.code = QString::fromStdString(it->get<std::string>());
    else
        result.code = QString::fromStdString(it->dump());
    return result;
}

bool mpv_failure_is_boxed(const QString &os_name)
{
    return os_name == QLatin1String("win32") || os_name == QLatin1String("darwin");
}

} // namespace startup
