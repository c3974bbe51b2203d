#pragma once

#include <future>

namespace vexo {

// Where the desktop session has no message bus, the libraries that look for one (Qt's, SDL's) would each
// run dbus-launch to start one: the process is told there is none instead. Runs first in main, while
// the program has a single thread.
void avoidSessionBusLaunch();
// The first window shown has the desktop's accessibility support ask for the session bus, and waits while
// it connects. Called once the application object exists, this connects on a worker meanwhile, so that
// the bus is there, or known to be missing, when the window asks. The worker is waited for when the
// future goes.
[[nodiscard]] std::future<void> connectSessionBusAhead();

} // namespace vexo
