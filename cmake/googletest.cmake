# GoogleTest. On Linux, Debian's prebuilt library (libgtest-dev): the sanitizers check
# our code, which needs no instrumented copy of the framework to link with. For MinGW,
# built once for every Windows test program from the sources that Debian's googletest
# package ships, the same version.
include_guard(GLOBAL)
if(WIN32)
  set(ORVANEL_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(${ORVANEL_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest 1.12 REQUIRED CONFIG)
endif()

# The test programs' own code. For Windows it is compiled at -O1: its speed does not
# matter, the libraries under test keep the build's optimisation, and at -O2 and above
# GCC 12 takes libstdc++'s string concatenation in a test, read from the precompiled
# header, for a write out of bounds (-Warray-bounds).
add_library(orvanel_test_options INTERFACE)
target_link_libraries(orvanel_test_options INTERFACE orvanel_options)
if(WIN32)
  target_compile_options(orvanel_test_options INTERFACE -O1)
endif()

# orvanel_wine_apart(var NAME name [DPI dpi] COMMAND command...): in var, the command
# line that runs `command` in a Wine prefix and on an X display of its own, made for the
# test `name` (scripts/wine-apart.sh), with Wine's system at `dpi` if given. Such a test
# shares neither the display nor the prefix's registry, so it runs beside every other.
function(orvanel_wine_apart var)
  cmake_parse_arguments(ARG "" "NAME;DPI" "COMMAND" ${ARGN})
  set(command ${PROJECT_SOURCE_DIR}/scripts/wine-apart.sh)
  if(ARG_DPI)
    list(APPEND command --dpi ${ARG_DPI})
  endif()
  set(${var} ${command} ${ARG_NAME} ${ARG_COMMAND} PARENT_SCOPE)
endfunction()

# orvanel_test(name SOURCES ... DEPS ... [LABELS ...] [LOCKS ...] [OWN_DISPLAY] [SHARDS n]
#              [COMPILE_OPTIONS ...] [PIXEL_PATHS path...]):
# one test executable, one CTest test, since under Wine each start costs a process.
# Its sources read the precompiled test headers, unless COMPILE_OPTIONS compiles them
# with options of their own.
# OWN_DISPLAY (Windows) runs it in a Wine prefix and on an X display of its own
# (orvanel_wine_apart): for tests that open windows, use the pointer or the keyboard, or
# read the screen. LOCKS names what the test shares with others that run at the same
# time, so that CTest runs them one after another. The registry is not shared: on
# Windows each test program works on a current user's key of its own
# (tests/support/win32/own_current_user.h).
# With SHARDS the program runs as n CTest tests, name.1 to name.n, each with its part of
# the cases, side by side.
# With PIXEL_PATHS the executable runs once for each named path of the pixel operations
# (scalar, sse2, avx2, avx512), as the CTest tests name.path; one that the processor
# cannot run is reported as skipped.
function(orvanel_test name)
  cmake_parse_arguments(ARG "OWN_DISPLAY" "SHARDS" "SOURCES;DEPS;LABELS;LOCKS;PIXEL_PATHS;COMPILE_OPTIONS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE orvanel_test_options ${ARG_DEPS})
  # A test file's compile goes mostly to generating the same GoogleTest and standard
  # library templates as every other file of its program: compiled together, they are
  # generated once.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  if(ARG_COMPILE_OPTIONS)
    target_compile_options(${name} PRIVATE ${ARG_COMPILE_OPTIONS})
  else()
    target_precompile_headers(${name} REUSE_FROM orvanel_test_headers)
  endif()
  if(WIN32)
    target_link_libraries(${name} PRIVATE orvanel_own_current_user)
  endif()
  set(properties "")
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  if(ARG_LOCKS)
    # Escaped, so that several locks stay one value of the property.
    string(REPLACE ";" "\\;" locks "${ARG_LOCKS}")
    list(APPEND properties RESOURCE_LOCK "${locks}")
  endif()
  set(environment "ORVANEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(NOT ARG_PIXEL_PATHS)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    if(ARG_OWN_DISPLAY OR ARG_SHARDS)
      # It waits for what a screen shows, or is among the longest: started first, so
      # that the short tests fill the time around it.
      list(APPEND properties COST 100)
    endif()
    set(shards 1)
    if(ARG_SHARDS)
      set(shards ${ARG_SHARDS})
    endif()
    foreach(shard RANGE 1 ${shards})
      set(test ${name})
      set(shard_environment "")
      if(shards GREATER 1)
        # GoogleTest's own sharding: each test takes every n-th case of the program.
        set(test ${name}.${shard})
        math(EXPR index "${shard} - 1")
        set(shard_environment ";GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
      endif()
      set(command ${name} --gtest_brief=1)
      if(ARG_OWN_DISPLAY AND WIN32)
        orvanel_wine_apart(command NAME ${test}
          COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}> --gtest_brief=1)
      endif()
      add_test(NAME ${test} COMMAND ${command})
      set_tests_properties(${test} PROPERTIES ${properties} ENVIRONMENT "${environment}${shard_environment}")
    endforeach()
    return()
  endif()
  target_link_libraries(${name} PRIVATE orvanel_pixel_path_main)
  foreach(path IN LISTS ARG_PIXEL_PATHS)
    add_test(NAME ${name}.${path} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}.${path} PROPERTIES ${properties}
      ENVIRONMENT "${environment};ORVANEL_PIXEL_PATH=${path}"
      SKIP_RETURN_CODE 77)
  endforeach()
endfunction()
