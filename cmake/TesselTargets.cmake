# Helpers that every folder uses to declare its targets. Sources are listed explicitly.

# tessel_platform_library(<Lib> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# A stand-in for one of the maker's libraries: headers under platform/<Lib>/, included as <Lib/...>.
function(tessel_platform_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  add_library(platform::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/platform)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# tessel_layer_library(<target> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...] [AUTOMOC])
# A layer of the system itself: includes start at the repository root.
function(tessel_layer_library name)
  cmake_parse_arguments(ARG "AUTOMOC" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(ARG_AUTOMOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  endif()
endfunction()

# tessel_test(<name> SOURCES ... [DEPS ...] [QT] [AUTOMOC] [LOCKS ...])
# One test executable per subsystem folder; every test case runs in its own process under CTest,
# so process-wide singletons start fresh for each case. QT gives the test a QApplication. LOCKS names
# machine-wide resources (a fixed shared-memory key) its cases must not share with other tests at once.
function(tessel_test name)
  cmake_parse_arguments(ARG "AUTOMOC;QT" "" "SOURCES;DEPS;LOCKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE tessel_testmain_qt ${ARG_DEPS})
  else()
    target_link_libraries(${name} PRIVATE tessel_testmain ${ARG_DEPS})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(ARG_AUTOMOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  endif()
  set(properties TIMEOUT 120)
  if(ARG_LOCKS)
    list(APPEND properties RESOURCE_LOCK "${ARG_LOCKS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# tessel_xvfb_test(<case> <target> [FILTER gtest-filter] [TIMEOUT seconds] [WM])
# One case of <target>, named by its gtest name (or the cases that FILTER picks), as a real window on its own X
# server at 1280x1024 (xcb, no GL). WM runs a window manager (openbox) on that server, as a desktop has.
# The leak check skips the X client library's own allocations.
function(tessel_xvfb_test name target)
  cmake_parse_arguments(ARG "WM" "TIMEOUT;FILTER" "" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 180)
  endif()
  set(wm)
  if(ARG_WM)
    set(wm --wm)
  endif()
  if(NOT ARG_FILTER)
    set(ARG_FILTER ${name})
  endif()
  add_test(NAME ${name}
           COMMAND ${PROJECT_SOURCE_DIR}/tests/support/xvfb-run.sh ${wm} env QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none
                   LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/platform/OxelGUIToolkit/xcb.supp
                   $<TARGET_FILE:${target}> --gtest_filter=${ARG_FILTER}
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()

# tessel_bench(<name> SOURCES ... [DEPS ...])
function(tessel_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# tessel_runtime_files(<target> BASE <folder> FILES ...)
# Copies the listed files (relative to BASE) beside the executable at build time, keeping their sub-folders,
# so that bin/ is a working application folder.
function(tessel_runtime_files target)
  cmake_parse_arguments(ARG "" "BASE" "FILES" ${ARGN})
  set(outputs)
  foreach(file IN LISTS ARG_FILES)
    set(out ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${file})
    add_custom_command(OUTPUT ${out}
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ARG_BASE}/${file} ${out}
                       DEPENDS ${ARG_BASE}/${file} VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target}_runtime_files ALL DEPENDS ${outputs})
  add_dependencies(${target} ${target}_runtime_files)
endfunction()

# tessel_link_whole(<target> <lib>...)
# Links every object of the static libraries and exports them, for an executable that loads plug-ins: a plug-in
# takes the system's and the stand-ins' symbols from it instead of a copy of its own. (LINK_LIBRARY:WHOLE_ARCHIVE
# refuses a library that also comes in through another's dependencies.)
function(tessel_link_whole target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  set(files)
  foreach(lib IN LISTS ARGN)
    list(APPEND files "$<TARGET_FILE:${lib}>")
  endforeach()
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${files} "LINKER:--no-whole-archive")
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
endfunction()
