# The script tests: pytest modules that drive real programs on displays of their own.
include_guard(GLOBAL)

# orvanel_pytest_modules(PREFIX prefix FOLDER folder [WINE_APART] [SHARDS module n ...]
#                        [ARGUMENTS argument...] [ENVIRONMENT name=value...]
#                        [LABELS label...] [TIMEOUT seconds]):
# one CTest test for each test_*.py of folder, named prefix and the module's name without
# test_, so that the modules run side by side. A module named in SHARDS runs as n tests,
# prefix_module.1 to .n, each with its own part of the module's tests (pytest_shards.py):
# for the modules that would otherwise be the last to end. WINE_APART runs each in a Wine
# prefix and on a display of its own (orvanel_wine_apart).
#
# They spend most of their time waiting for what a screen shows, so they start before
# the unit tests, which fill the time the waiting leaves free.
function(orvanel_pytest_modules)
  cmake_parse_arguments(ARG "WINE_APART" "PREFIX;FOLDER;TIMEOUT" "SHARDS;ARGUMENTS;ENVIRONMENT;LABELS" ${ARGN})
  set(properties COST 100)
  foreach(property ENVIRONMENT LABELS TIMEOUT)
    if(ARG_${property})
      # Escaped, so that a list stays one value of the property.
      string(REPLACE ";" "\\;" value "${ARG_${property}}")
      list(APPEND properties ${property} "${value}")
    endif()
  endforeach()
  file(GLOB modules CONFIGURE_DEPENDS RELATIVE ${ARG_FOLDER} ${ARG_FOLDER}/test_*.py)
  foreach(module IN LISTS modules)
    string(REGEX REPLACE "^test_(.*)\\.py$" "\\1" stem ${module})
    list(FIND ARG_SHARDS ${stem} at)
    set(shards 1)
    if(at GREATER -1)
      math(EXPR at "${at} + 1")
      list(GET ARG_SHARDS ${at} shards)
    endif()
    foreach(shard RANGE 1 ${shards})
      set(name ${ARG_PREFIX}${stem})
      if(shards GREATER 1)
        string(APPEND name .${shard})
      endif()
      set(command ${ORVANEL_PYTHON} -m pytest -q -p no:cacheprovider -p pytest_shards
        ${ARG_FOLDER}/${module} --shard ${shard}/${shards} ${ARG_ARGUMENTS})
      if(ARG_WINE_APART)
        orvanel_wine_apart(command NAME ${name} COMMAND ${command})
      endif()
      add_test(NAME ${name} COMMAND ${command})
      set_tests_properties(${name} PROPERTIES ${properties}
        ENVIRONMENT_MODIFICATION "PYTHONPATH=path_list_prepend:${PROJECT_SOURCE_DIR}/tests/support/pytest")
    endforeach()
  endforeach()
endfunction()
