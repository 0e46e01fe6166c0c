/*
 * Turns stop signals into bytes in a pipe. CatchStopSignals makes the pipe before it installs
 * requestStop, which needs the write end; later calls return the same read end.
 */
#include "platform/linux/stop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace orvanel {

namespace {

int stopPipe[2] = {-1, -1};

void requestStop(int) {
  // The interrupted code may be about to read errno.
  const int interrupted = errno;
  const char byte = 1;
  [[maybe_unused]] const auto written = write(stopPipe[1], &byte, 1);
  errno = interrupted;
}

}  // namespace

int CatchStopSignals() {
  if (stopPipe[0] >= 0) return stopPipe[0];
  // Non-blocking, so that a handler meeting a full pipe drops its byte instead of hanging; the
  // read end is readable by then anyway.
  if (pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  struct sigaction action {};
  action.sa_handler = requestStop;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  return stopPipe[0];
}

}  // namespace orvanel
