#pragma once

namespace vexo {

// Where the desktop session has no message bus, the libraries that look for one (Qt's, SDL's) would each
// run dbus-launch to start one: the process is told there is none instead. Runs first in main, while
// the program has a single thread.
void avoidSessionBusLaunch();

} // namespace vexo
