# orvanel_embedded_files(<target> FUNCTION <name> BASE_DIR <dir> FILES <path>...):
# builds the files into the program. <target> is a static library whose header
# "<target>.h" declares `std::span<const EmbeddedFile> orvanel::<name>()`: the files in
# the order given, each under its path relative to BASE_DIR ("/"-separated, as given),
# ready for an EmbeddedFileSystem (platform/embedded_file_system.h).
#
# The source is written at build time (write_embedded_files.cmake), so a changed file
# rebuilds it. Each file becomes a string literal of escaped bytes: plain C++ for every
# compiler and object format, which compiles a megabyte in a fraction of a second, and
# whose bytes the compiler cache and the dependency scan see, unlike an assembler
# .incbin of the file.
include_guard(GLOBAL)

set(ORVANEL_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/write_embedded_files.cmake)

function(orvanel_embedded_files target)
  cmake_parse_arguments(ARG "" "FUNCTION;BASE_DIR" "FILES" ${ARGN})
  if(NOT ARG_FILES)
    message(FATAL_ERROR "orvanel_embedded_files(${target}): no FILES to build in")
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(inputs "")
  foreach(file IN LISTS ARG_FILES)
    list(APPEND inputs ${ARG_BASE_DIR}/${file})
  endforeach()
  # The list travels in a file: a command line would split it at its ";".
  string(REPLACE ";" "\n" listed "${ARG_FILES}")
  file(WRITE ${out}/files.txt.in "${listed}\n")
  configure_file(${out}/files.txt.in ${out}/files.txt COPYONLY)
  add_custom_command(
    OUTPUT ${out}/${target}.cpp ${out}/${target}.h
    COMMAND ${CMAKE_COMMAND} -DTARGET=${target} -DFUNCTION=${ARG_FUNCTION} -DBASE_DIR=${ARG_BASE_DIR}
            -DLIST=${out}/files.txt -DOUT_DIR=${out} -P ${ORVANEL_EMBED_SCRIPT}
    DEPENDS ${inputs} ${out}/files.txt ${ORVANEL_EMBED_SCRIPT}
    COMMENT "Building ${ARG_FUNCTION}() from ${ARG_BASE_DIR}"
    VERBATIM)
  add_library(${target} STATIC ${out}/${target}.cpp ${out}/${target}.h)
  target_include_directories(${target} PUBLIC ${out})
  target_link_libraries(${target} PUBLIC orvanel_options orvanel_platform)
endfunction()
