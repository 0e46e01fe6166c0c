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

# orvanel_test(name SOURCES ... DEPS ... [LABELS ...] [PIXEL_PATHS path...]): one test
# executable, one CTest test, since under Wine each start costs a process. With
# PIXEL_PATHS the executable runs once for each named path of the pixel operations
# (scalar, sse2, avx2, avx512), as the CTest tests name.path; one that the processor
# cannot run is reported as skipped.
function(orvanel_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS;PIXEL_PATHS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE orvanel_options ${ARG_DEPS})
  set(environment "ORVANEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(NOT ARG_PIXEL_PATHS)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "${environment}")
    return()
  endif()
  target_link_libraries(${name} PRIVATE orvanel_pixel_path_main)
  foreach(path IN LISTS ARG_PIXEL_PATHS)
    add_test(NAME ${name}.${path} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}.${path} PROPERTIES
      LABELS "${ARG_LABELS}"
      ENVIRONMENT "${environment};ORVANEL_PIXEL_PATH=${path}"
      SKIP_RETURN_CODE 77)
  endforeach()
endfunction()
