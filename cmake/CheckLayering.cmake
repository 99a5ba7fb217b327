# Fails when a lower layer includes a higher one: logical/ looks only at itself and platform/, platform/ at
# nothing of the system, controller/ at nothing of the play window or the user interface, playwindow/ at nothing
# of the user interface. Prints each offending include as <file>:<line>.
#   cmake -DROOT=<source tree> -P CheckLayering.cmake
if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "CheckLayering: ROOT must name the source tree")
endif()

# <folder> <folders it must not include, as one regular-expression alternative>.
set(rules
  "logical" "ui|controller|playwindow|app|plugins|tests|bench"
  "platform" "logical|ui|controller|playwindow|app|plugins|tests|bench"
  "controller" "ui|playwindow|app|plugins|tests|bench"
  "playwindow" "ui|app|plugins|tests|bench")

# Includes that a layer may make of a higher one, by layer: the resource-management widgets that the play window's
# dialogs are built with, which themselves include nothing of the system but the toolkit, and the header-only font
# step of the shared widgets, which includes nothing but Qt.
set(allowed_playwindow
    "[<\"]ui/(resources/(GroupComboBox|CombinationModelWithClearItem)|Public/PublicWidget/FontStepDown)\\.h[>\"]")

set(violations 0)
list(LENGTH rules count)
math(EXPR last "${count} - 1")
foreach(index RANGE 0 ${last} 2)
  math(EXPR next "${index} + 1")
  list(GET rules ${index} layer)
  list(GET rules ${next} forbidden)
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" LIST_DIRECTORIES false
       "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.hpp" "${ROOT}/${layer}/*.c" "${ROOT}/${layer}/*.cc"
       "${ROOT}/${layer}/*.cpp" "${ROOT}/${layer}/*.cxx")
  list(SORT sources)
  # A path from the root, or one that climbs out of the folder with "../".
  set(pattern "^[ \t]*#[ \t]*include[ \t]*[<\"](\\./)?(\\.\\./)*(${forbidden})/")
  foreach(source IN LISTS sources)
    # Lines are read raw, empty ones included, so that the count gives the line number. Brackets and
    # backslashes would join list items, and no include this looks for holds one.
    file(READ "${ROOT}/${source}" text)
    string(REGEX REPLACE "[][\\;]" "_" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      string(REPLACE "/" "_" allowed_key "${layer}")
      if(line MATCHES "${pattern}" AND NOT (DEFINED allowed_${allowed_key} AND line MATCHES "${allowed_${allowed_key}}"))
        string(STRIP "${line}" shown)
        message("${source}:${number}: ${layer}/ must not include ${CMAKE_MATCH_3}/: ${shown}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "CheckLayering: ${violations} include(s) against the layering")
endif()
message("CheckLayering: no include against the layering")
