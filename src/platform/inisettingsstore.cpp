#include "inisettingsstore.h"

namespace vexo {

IniSettingsStore::IniSettingsStore()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zivirudu"),
                 QStringLiteral("zivirudu"))
{
}

IniSettingsStore::IniSettingsStore(const QString& fileName) : m_settings(fileName, QSettings::IniFormat) {}

QString IniSettingsStore::path(const QString& section, const QString& key)
{
    return section + '/' + key;
}

QString IniSettingsStore::read(const QString& section, const QString& key)
{
    return m_settings.value(path(section, key)).toString();
}

void IniSettingsStore::write(const QString& section, const QString& key, const QString& text)
{
    m_settings.setValue(path(section, key), text);
}

bool IniSettingsStore::sync()
{
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}

} // namespace vexo
