#pragma once

#include <QObject>

class QSocketNotifier;

namespace vexo {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the event loop.
class ShutdownSignals : public QObject {
    Q_OBJECT
public:
    explicit ShutdownSignals(QObject* parent = nullptr);
    ~ShutdownSignals() override;

signals:
    void requested();

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace vexo
