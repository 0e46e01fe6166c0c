# The sample fleet's files, named one by one: what the installer ships and what the
# program builds in comes from this list, never from whatever else lies in fleet/ (a
# ship made in the dialog while scripts/run.sh points the settings there, say).
# art_files_tests checks that the list is exactly what the art generator writes.
include_guard(GLOBAL)

set(ORVANEL_FLEET_DIR ${PROJECT_SOURCE_DIR}/fleet)
set(ORVANEL_FLEET_SHIPS Corsair Drifter Halberd Kestrel Leviathan Mantis Obelisk Seraph Wasp)
set(ORVANEL_FLEET_PLANETS Ashfall Boreas Cinder Halcyon Jovara Thalassa)

# Paths relative to fleet/, "/"-separated, ships (ship file, then picture) before planets.
set(ORVANEL_FLEET_FILES "")
foreach(ship IN LISTS ORVANEL_FLEET_SHIPS)
  list(APPEND ORVANEL_FLEET_FILES Ships/${ship}.shp Ships/${ship}.bmp)
endforeach()
foreach(planet IN LISTS ORVANEL_FLEET_PLANETS)
  list(APPEND ORVANEL_FLEET_FILES Planets/${planet}.bmp)
endforeach()
