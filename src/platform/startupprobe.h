#pragma once

#include <QObject>

class QWidget;

namespace vexo {

// For the benchmark (tools/bench.sh): once the watched window has been painted whole and the windowing
// system has it, prints "painted <ns>" on standard output, the monotonic clock in nanoseconds, and ends
// the program. The game watches its window only when VAVUR_VEXO_STARTUP_PROBE is set.
class StartupProbe : public QObject {
    Q_OBJECT
public:
    static void watch(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    bool m_seen = false;
};

} // namespace vexo
