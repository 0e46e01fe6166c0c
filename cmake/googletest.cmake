# GoogleTest, built from the sources that Debian's googletest package ships, so that
# the native (sanitized) and the MinGW builds both get a matching copy.
include_guard(GLOBAL)
set(ORVANEL_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
if(WIN32)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
endif()
add_subdirectory(${ORVANEL_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# orvanel_test(name SOURCES ... DEPS ... [LABELS ...] [LOCKS ...] [PIXEL_PATHS path...]):
# one test executable, one CTest test, since under Wine each start costs a process.
# LOCKS names what the test shares with others that run at the same time, so that CTest
# runs them one after another: `display` (windows, the pointer and the keyboard of the
# X display). The registry is not shared: on Windows each test program works on a
# current user's key of its own (tests/support/win32/own_current_user.h).
# With PIXEL_PATHS the executable runs once for each named path of the pixel operations
# (scalar, sse2, avx2, avx512), as the CTest tests name.path; one that the processor
# cannot run is reported as skipped.
function(orvanel_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS;LOCKS;PIXEL_PATHS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE orvanel_options ${ARG_DEPS})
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
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ${properties} ENVIRONMENT "${environment}")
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
