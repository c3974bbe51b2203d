#pragma once

#include "common/ports.h"

#include <QSettings>

namespace vexo {

// The per-user store: $XDG_CONFIG_HOME/zivirudu/zivirudu.ini, values kept as text.
class IniSettingsStore final : public SettingsStore {
public:
    IniSettingsStore();
    // A store in a file of the caller's choosing (tests).
    explicit IniSettingsStore(const QString& fileName);

    QString read(const QString& section, const QString& key) override;
    void write(const QString& section, const QString& key, const QString& text) override;
    bool sync() override;

private:
    static QString path(const QString& section, const QString& key);

    QSettings m_settings;
};

} // namespace vexo
