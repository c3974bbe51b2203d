#include "sessionbus.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QtGlobal>

namespace vexo {

void avoidSessionBusLaunch()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return;
    // An address that refuses at once, where an unset one means "launch a bus".
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/no-session-bus");
}

std::future<void> connectSessionBusAhead()
{
    return std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
}

} // namespace vexo
