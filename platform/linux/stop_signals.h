// StopSignals: SIGTERM (xscreensaver ending a hack), SIGINT and SIGHUP turned into a
// descriptor that becomes readable, so that a loop waiting in poll() sees them as it
// sees its other input and ends in its own time, never inside a signal handler.
//
// Once caught, every such signal writes one byte to a pipe that no one reads, so the
// descriptor stays readable. One per process: a signal has one handler.
#pragma once

namespace orvanel {

// The descriptor to watch; -1 when the pipe cannot be made.
int CatchStopSignals();

}  // namespace orvanel
