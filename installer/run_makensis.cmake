# Runs makensis on the setup script; the saver's size is known only once it is built.
file(SIZE ${SCR} scr_bytes)
math(EXPR scr_kb "(${scr_bytes} + 1023) / 1024")
execute_process(
  COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} -DSCR=${SCR} -DSCR_KB=${scr_kb} -DICON=${ICON}
          -DFLEET_NSH=${FLEET_NSH} -DOUTFILE=${OUTFILE} ${NSI}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "makensis failed (${result})")
endif()
