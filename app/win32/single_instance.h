// The single-instance guard of the scene: a named system mutex that exists exactly as
// long as a process that claimed it runs.
//
// ClaimSingleInstance creates the mutex and tells whether this process is the first to
// hold it. The handle is never owned, never closed: the system removes the mutex when
// the last process holding it ends. A second claim, from another process or from this
// one, returns false.
#pragma once

namespace orvanel {

bool ClaimSingleInstance(const char* name);

}  // namespace orvanel
