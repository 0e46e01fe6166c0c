# Precompiled headers. Most of the time of a compile here goes to reading the standard
# library's headers, and in a test GoogleTest's too: the portable core's libraries read
# them once a build from orvanel_core_headers, the test programs from
# orvanel_test_headers. A target that reuses one is compiled with exactly its flags:
# GCC would ignore a header made with others, and -Winvalid-pch makes that an error.
include_guard(GLOBAL)
if(ORVANEL_FUZZ)
  # The fuzzers compile the libraries with options of their own (fuzz/CMakeLists.txt).
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()
set(orvanel_standard_headers
  <algorithm> <array> <cstddef> <cstdint> <cstring> <functional> <map> <memory> <optional>
  <span> <stdexcept> <string> <string_view> <utility> <vector>)

# CMake makes a target's precompiled header only when the target has a source of its own.
set(anchor ${CMAKE_BINARY_DIR}/precompiled_headers.cpp)
file(CONFIGURE OUTPUT ${anchor} CONTENT "")
add_library(orvanel_core_headers OBJECT ${anchor})
target_link_libraries(orvanel_core_headers PRIVATE orvanel_options)
target_precompile_headers(orvanel_core_headers PRIVATE ${orvanel_standard_headers})

if(ORVANEL_TESTS)
  add_library(orvanel_test_headers OBJECT ${anchor})
  target_link_libraries(orvanel_test_headers PRIVATE orvanel_test_options GTest::gtest)
  target_precompile_headers(orvanel_test_headers PRIVATE ${orvanel_standard_headers} <gtest/gtest.h>)
endif()
