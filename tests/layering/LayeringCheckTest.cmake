# Runs the layering check on a small fixture tree: the planted includes fail it, each named by file and line;
# the same tree without them passes.
#   cmake -DCHECK=<CheckLayering.cmake> -DFIXTURE=<fixture tree> -DWORK=<scratch folder> -P LayeringCheckTest.cmake
function(run_check root result lines)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${root} -P "${CHECK}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCHALL "[^\n]*:[0-9]+: [^\n]*" found "${out}${err}")
  set(${result} ${rc} PARENT_SCOPE)
  set(${lines} "${found}" PARENT_SCOPE)
endfunction()

run_check("${FIXTURE}" rc found)
set(expected
  "logical/Alarm/Planted.cpp:5: logical/ must not include ui/: #include \"ui/MainWindow/MainWindow.h\""
  "logical/Entity/Node.h:3: logical/ must not include controller/: #  include \"../../controller/Plugin/PluginManager.h\""
  "logical/Entity/Node.h:5: logical/ must not include playwindow/: #include \"playwindow/ui/StreamPlayWindow.h\""
  "platform/Lib/Lib.h:4: platform/ must not include logical/: #include <logical/Entity/Camera.h>"
  "platform/Vistrel/ClientAlarmEventPool.h:4: platform/ must not include logical/: #include \"logical/Alarm/Alarm.h\""
  "platform/Vistrel/Facade.cpp:4: platform/ must not include logical/: #include \"logical/Alarm/Alarm.h\""
  "platform/Vistrel/Facade.cpp:5: platform/ must not include controller/: #include \"controller/Plugin/ICamera.h\""
  "controller/Plugin/Planted.cpp:2: controller/ must not include playwindow/: #include \"playwindow/controller/LiveView/LiveViewEvent.h\""
  "playwindow/ui/Planted.cpp:3: playwindow/ must not include ui/: #include \"../../ui/MainWindow/MainWindow.h\"")
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with planted includes")
endif()
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found "${found}")
  message(FATAL_ERROR "the check reported\n  ${found}")
endif()

file(REMOVE_RECURSE "${WORK}")
file(COPY "${FIXTURE}/" DESTINATION "${WORK}")
file(REMOVE "${WORK}/logical/Alarm/Planted.cpp" "${WORK}/logical/Entity/Node.h" "${WORK}/platform/Lib/Lib.h"
     "${WORK}/platform/Vistrel/ClientAlarmEventPool.h" "${WORK}/controller/Plugin/Planted.cpp"
     "${WORK}/playwindow/ui/Planted.cpp")
# The facade keeps its includes of the stand-ins and of the plug-in interfaces.
file(WRITE "${WORK}/platform/Vistrel/Facade.cpp"
     "#include <Vistrel/ClientAlarmEventPool.h>\n#include <PluginAPI/Plugin/ICamera.h>\n")
run_check("${WORK}" rc found)
if(NOT rc EQUAL 0 OR found)
  message(FATAL_ERROR "the check refused a clean tree (${rc}): ${found}")
endif()
