# Runs makensis on the setup script, once the saver is built (its size goes into the
# uninstall entry) and the fleet's list is written as NSIS macros with each file's
# SHA-256 as it is now: the installer records that hash for every fleet file it places.
file(SIZE ${SCR} scr_bytes)
math(EXPR scr_kb "(${scr_bytes} + 1023) / 1024")

string(REPLACE "|" ";" fleet_files "${FLEET_FILES}")
set(nsh "!macro FleetFiles\n")
foreach(file IN LISTS fleet_files)
  file(SHA256 ${FLEET_DIR}/${file} hash)
  string(REPLACE "/" "\\" name "${file}")
  string(APPEND nsh "  !insertmacro PlaceFleetFile \"${name}\" \"${FLEET_DIR}/${file}\" ${hash}\n")
endforeach()
string(APPEND nsh "!macroend\n")
file(WRITE ${FLEET_NSH} "${nsh}")

execute_process(
  COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} -DSCR=${SCR} -DSCR_KB=${scr_kb} -DICON=${ICON}
          -DFLEET_NSH=${FLEET_NSH} -DOUTFILE=${OUTFILE} ${NSI}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "makensis failed (${result})")
endif()
