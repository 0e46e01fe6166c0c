#include "app/win32/single_instance.h"

#include <windows.h>

namespace orvanel {

bool ClaimSingleInstance(const char* name) {
  // One call that both creates and tells whether the mutex was there already. Opening
  // it first and creating it when that fails leaves a gap between the two calls, in
  // which two scenes started together both find no mutex and both run.
  const HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
  if (mutex == nullptr) {
    // A mutex this process may not open (one made by a process with other rights) is
    // still a scene running; any other failure leaves nothing to guard with, and a
    // screen saver that does not start would be the worse outcome.
    return GetLastError() != ERROR_ACCESS_DENIED;
  }
  return GetLastError() != ERROR_ALREADY_EXISTS;
}

}  // namespace orvanel
