# Project-wide build settings, shared by every target of ours.
include_guard(GLOBAL)

# Our own code builds warning-free; third-party code (googletest) does not get these.
add_library(orvanel_options INTERFACE)
target_compile_options(orvanel_options INTERFACE -Wall -Wextra -Wpedantic -Werror)
target_include_directories(orvanel_options INTERFACE ${PROJECT_SOURCE_DIR})
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 at -O3 takes libstdc++'s own string concatenation for an overlapping copy
  # ("\"" + text, GCC bug 105329); the warning is wrong there and cannot be avoided locally.
  target_compile_options(orvanel_options INTERFACE -Wno-restrict)
endif()
if(WIN32)
  # Narrow ANSI API throughout: the settings and file names are ANSI byte strings.
  target_compile_definitions(orvanel_options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
endif()

if(ORVANEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

if(WIN32)
  # 64-bit Windows aligns the stack to 16 bytes, and MinGW-w64's GCC does not realign it
  # for the 32- and 64-byte vectors of the AVX paths: an aligned move of such a vector
  # spilled to the stack faults half of the time, and without optimisation every vector
  # value is spilled. Keeping vector code free of spills cannot be promised (an
  # unoptimised build spills every named value), so no aligned vector move is emitted at
  # all: the assembler writes each as its unaligned twin, which is as fast on aligned
  # data. Debian's compiler already does so for its own spills; this holds for any
  # compiler and for aligned loads and stores written by hand. The Windows tests check
  # the binaries for aligned wide moves and run the AVX paths in an unoptimised build.
  add_compile_options(-Wa,-muse-unaligned-vector-move)
  # One self-contained executable: no MinGW runtime DLLs to ship next to it.
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()

# orvanel_library(name SOURCES ... DEPS ...): a portable core library with our options.
function(orvanel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC orvanel_options ${ARG_DEPS})
  target_precompile_headers(${name} REUSE_FROM orvanel_core_headers)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
endfunction()

# orvanel_resource_objects(name RC file.rc DEPENDS files...): compiled Windows resources
# as an OBJECT library. The files the script embeds are listed so that a changed picture
# or manifest rebuilds it; resource scripts name them from the repository root.
function(orvanel_resource_objects name)
  cmake_parse_arguments(ARG "" "RC" "DEPENDS" ${ARGN})
  add_library(${name} OBJECT ${ARG_RC})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_source_files_properties(${ARG_RC} PROPERTIES OBJECT_DEPENDS "${ARG_DEPENDS}")
endfunction()
