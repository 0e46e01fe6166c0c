// The single-instance guard when several starts race for it.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/win32/single_instance.h"

namespace orvanel {
namespace {

// Threads of one process race as processes do: every claim but one must lose, however
// close together they come. Each round has a name of its own, since claims are never
// given back while the process lives. The starts are lined up by spinning on a counter:
// std::latch, whose wait this compiler's library builds on Windows without a futex, now
// and then missed its wake-up and hung the test program (about one run in a hundred).
TEST(SingleInstance, OfStartsRacingForTheNameExactlyOneWins) {
  constexpr int kRounds = 30;
  constexpr int kStarts = 6;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    const std::string name =
        "OrvanelSingleInstanceTest-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(round);
    std::atomic<int> arrived = 0;
    std::atomic<int> winners = 0;
    std::vector<std::thread> starts;
    for (int i = 0; i < kStarts; ++i) {
      starts.emplace_back([&] {
        ++arrived;
        while (arrived < kStarts) std::this_thread::yield();
        if (ClaimSingleInstance(name.c_str())) ++winners;
      });
    }
    for (std::thread& start : starts) start.join();
    ASSERT_EQ(winners, 1);
  }
}

// A mutex of that name that this process may not open is still another scene's: say, one
// started with other rights.
TEST(SingleInstance, AMutexThisProcessMayNotOpenIsAnotherScenes) {
  const std::string name = "OrvanelSingleInstanceTest-" + std::to_string(GetCurrentProcessId()) + "-closed";
  ACL noAccess{};
  ASSERT_TRUE(InitializeAcl(&noAccess, sizeof noAccess, ACL_REVISION));
  SECURITY_DESCRIPTOR descriptor{};
  ASSERT_TRUE(InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION));
  ASSERT_TRUE(SetSecurityDescriptorDacl(&descriptor, TRUE, &noAccess, FALSE));
  SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
  ASSERT_NE(CreateMutexA(&attributes, FALSE, name.c_str()), nullptr);
  ASSERT_EQ(OpenMutexA(MUTEX_ALL_ACCESS, FALSE, name.c_str()), nullptr);

  EXPECT_FALSE(ClaimSingleInstance(name.c_str()));
}

}  // namespace
}  // namespace orvanel
