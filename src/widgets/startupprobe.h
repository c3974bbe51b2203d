#pragma once

class QWidget;

namespace vexo {

// For the benchmark (tools/bench.sh): once the window has been painted whole and the windowing system has
// it, prints "painted <ns>" on standard output, the monotonic clock in nanoseconds, and ends the program
// there. The game watches its window only when VAVUR_VEXO_STARTUP_PROBE is set.
void watchStartup(QWidget* window);

} // namespace vexo
