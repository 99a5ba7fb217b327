# Helpers that every folder uses to declare its targets. Sources are listed explicitly.

# The layers and the stand-ins are shared libraries where TESSEL_SHARED_LIBS is on (the ci preset): each test
# executable then holds only its own cases, and every process still loads one copy of each stand-in and of each
# layer, so it has one simulated world and one set of singletons. Off, they are static and the executable links
# them whole (one self-contained client).
option(TESSEL_SHARED_LIBS "Build the layers and the stand-ins as shared libraries" OFF)

# tessel_system_library(<target> <sources>...): the library of a layer or a stand-in. The export macro that
# CMake defines for a shared library's sources is left out, so that a source compiles the same either way and
# hits the compiler cache of the other kind.
function(tessel_system_library name)
  if(TESSEL_SHARED_LIBS)
    add_library(${name} SHARED ${ARGN})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    set_property(GLOBAL APPEND PROPERTY TESSEL_SYSTEM_LIBRARIES ${name})
  else()
    add_library(${name} STATIC ${ARGN})
  endif()
endfunction()

# tessel_platform_library(<Lib> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# A stand-in for one of the maker's libraries: headers under platform/<Lib>/, included as <Lib/...>.
function(tessel_platform_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  tessel_system_library(${name} ${ARG_SOURCES})
  add_library(platform::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/platform)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# tessel_layer_library(<target> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...] [AUTOMOC])
# A layer of the system itself: includes start at the repository root.
function(tessel_layer_library name)
  cmake_parse_arguments(ARG "AUTOMOC" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  tessel_system_library(${name} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(ARG_AUTOMOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/TesselEntryMemory.cmake)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/tests/entry-memory.txt)

# tessel_test(<name> SOURCES ... [DEPS ...] [QT] [AUTOMOC] [LOCKS ...] [TIMEOUT seconds] [PER_CASE [suites...]] [WHOLE])
# One test executable per subsystem folder. CTest runs each test suite in one process (entry <Suite>, running
# <Suite>.*); the test main gives every case a fresh start in that process (see tests/support/TestMain.cpp).
# WHOLE runs every suite of the executable in one process instead (entry <name>), for a small executable whose
# suites each take a second or two: most of that is the process start and the leak checker's scan at exit, which
# it then pays once. gtest names a failing case in the entry's output ("[  FAILED  ] Suite.Case"). Only for an
# executable that passes whole in any order (--gtest_shuffle --gtest_repeat=2) and stays well under a minute.
# QT gives the test a QApplication. LOCKS names resources its suites must not share with other tests at once.
# TIMEOUT is each entry's limit (default 600 s, for a long suite on a loaded two-core machine). PROCESSORS is how many of
# ctest's parallel slots each entry takes (default 1): more for suites whose processes need gigabytes. PER_CASE keeps one
# process per case, for the named suites or, with no name, for every suite of the executable: only for a suite
# whose cases do not yet stand alone in one process, while it is mended.
function(tessel_test name)
  cmake_parse_arguments(ARG "AUTOMOC;QT;WHOLE" "TIMEOUT;PROCESSORS" "SOURCES;DEPS;LOCKS;PER_CASE" ${ARGN})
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
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  set(per_case "${ARG_PER_CASE}")
  if("PER_CASE" IN_LIST ARG_KEYWORDS_MISSING_VALUES)
    set(per_case ALL)
  endif()
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${name}")
  file(GENERATE OUTPUT "${base}_suites.cmake" CONTENT
"set(TESSEL_TEST_NAME [==[${name}]==])
set(TESSEL_TEST_EXE [==[$<TARGET_FILE:${name}>]==])
set(TESSEL_TEST_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(TESSEL_TEST_LIST [==[${base}_cases.txt]==])
set(TESSEL_PER_CASE [==[${per_case}]==])
set(TESSEL_TEST_WHOLE [==[${ARG_WHOLE}]==])
set(TESSEL_TEST_TIMEOUT [==[${ARG_TIMEOUT}]==])
set(TESSEL_TEST_LOCKS [==[${ARG_LOCKS}]==])
set(TESSEL_TEST_PROCESSORS [==[${ARG_PROCESSORS}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/TesselSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_suites.cmake")
  # The cases are listed as soon as the executable is linked, beside the rest of the build: on a fresh build folder
  # ctest would otherwise list every executable, one after another, before its first test. Listing is no test:
  # no leak check at its exit.
  add_custom_command(TARGET ${name} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                             ASAN_OPTIONS=intercept_tls_get_addr=0:detect_leaks=0
                             ${CMAKE_COMMAND} -DTESSEL_TEST_EXE=$<TARGET_FILE:${name}>
                             -DTESSEL_TEST_DIR=${CMAKE_CURRENT_BINARY_DIR} -DTESSEL_TEST_LIST=${base}_cases.txt
                             -P ${PROJECT_SOURCE_DIR}/cmake/TesselListCases.cmake
                     VERBATIM)
endfunction()

# tessel_test_fixture(<name> SOURCES ... [DEPS ...])
# Test support that several test executables share (a simulated world, a fresh database), compiled once. An
# executable that links it holds its objects whole, as if it listed the sources itself: an object library, where an
# archive would drop an object nobody calls into (a global registration). DEPS are what the sources compile against.
# The executables link those libraries themselves, in their own order: the order of the shared libraries on a link
# line is the order they load and start in, and a fixture leaves it as it was.
function(tessel_test_fixture name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES "")
endfunction()

# tessel_xvfb_test(<case> <target> [FILTER gtest-filter] [TIMEOUT seconds] [WM])
# One case of <target>, named by its gtest name (or the cases that FILTER picks), as a real window on its own X
# server at 1280x1024 (xcb, no GL). WM runs a window manager (openbox) on that server, as a desktop has.
# The leak check skips the X client library's own allocations.
function(tessel_xvfb_test name target)
  cmake_parse_arguments(ARG "WM" "TIMEOUT;FILTER;PROCESSORS" "" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 180)
  endif()
  if(NOT ARG_PROCESSORS)
    set(ARG_PROCESSORS 2)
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
  # A program on an X server of its own, often a whole client under the sanitizers: two of ctest's parallel slots
  # unless PROCESSORS says otherwise (a single window's screenshot takes one).
  tessel_entry_memory(${target} ${ARG_FILTER} memory)
  set(needs "memory:${memory}")
  if(ARG_WM)
    # A desktop walk reads what is drawn as it is drawn: only a few at once (tests/resources.json), so a busy
    # machine does not keep their windows from painting. Counted as two slots as well, so that fewer other
    # entries load the machine beside them: with one, a walk's client has been seen to paint too late.
    set(needs "desktop:1,${needs}")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} PROCESSORS ${ARG_PROCESSORS}
                                           RESOURCE_GROUPS "${needs}")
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
# refuses a library that also comes in through another's dependencies.) Shared libraries are linked as they are:
# the plug-in finds their one copy loaded with the executable.
function(tessel_link_whole target)
  set(libs ${ARGN})
  # The demo plug-in seeds the discovery network beside the device world: whoever carries the one carries the other.
  if("platform::DaxoSDK" IN_LIST libs AND NOT "platform::Pelor" IN_LIST libs)
    list(APPEND libs platform::Pelor)
  endif()
  target_link_libraries(${target} PRIVATE ${libs})
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  if(TESSEL_SHARED_LIBS)
    return()
  endif()
  # One option group per call: CMake drops repeated options, so a second call's own --whole-archive and
  # --no-whole-archive would be dropped as copies of the first's and its archives linked as ordinary ones.
  set(group "LINKER:--whole-archive")
  foreach(lib IN LISTS libs)
    string(APPEND group ",$<TARGET_FILE:${lib}>")
  endforeach()
  target_link_options(${target} PRIVATE "${group},--no-whole-archive")
endfunction()

# tessel_untangle_system_libraries()
# Links between the shared layers and stand-ins as the static ones had them. Whoever links a library links the
# libraries it links, private ones too, as with a static library: a test that calls a stand-in which only the
# layer links still finds it. Shared libraries may not link each other in a circle, as static ones do: each link
# inside a circle becomes a link of whoever uses the library (the executable then loads both, and binds their
# calls to each other), and the library still compiles with the other's include folders and definitions. Called
# once, after the folders of the layers and stand-ins.
function(tessel_untangle_system_libraries)
  if(NOT TESSEL_SHARED_LIBS)
    return()
  endif()
  get_property(libs GLOBAL PROPERTY TESSEL_SYSTEM_LIBRARIES)
  # Direct links of each library to the others, by real target name.
  foreach(lib IN LISTS libs)
    set(direct_${lib})
    get_target_property(links ${lib} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(link IN LISTS links)
      if(TARGET "${link}")
        get_target_property(real "${link}" ALIASED_TARGET)
        if(NOT real)
          set(real "${link}")
        endif()
        if(real IN_LIST libs AND NOT real STREQUAL lib)
          list(APPEND direct_${lib} "${real}")
        endif()
      endif()
    endforeach()
    set(reach_${lib} ${direct_${lib}})
  endforeach()
  # What each library reaches, to a fixed point.
  set(changed TRUE)
  while(changed)
    set(changed FALSE)
    foreach(lib IN LISTS libs)
      set(before ${reach_${lib}})
      foreach(next IN LISTS before)
        list(APPEND reach_${lib} ${reach_${next}})
      endforeach()
      list(REMOVE_DUPLICATES reach_${lib})
      list(LENGTH before n_before)
      list(LENGTH reach_${lib} n_after)
      if(NOT n_before EQUAL n_after)
        set(changed TRUE)
      endif()
    endforeach()
  endwhile()
  foreach(lib IN LISTS libs)
    get_target_property(links ${lib} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    set(kept)
    set(moved)
    foreach(link IN LISTS links)
      set(real "")
      if(TARGET "${link}")
        get_target_property(real "${link}" ALIASED_TARGET)
        if(NOT real)
          set(real "${link}")
        endif()
      endif()
      if(real AND real IN_LIST libs AND NOT real STREQUAL lib)
        set_property(TARGET ${lib} APPEND PROPERTY INTERFACE_LINK_LIBRARIES "$<LINK_ONLY:${real}>")
      endif()
      if(real AND real IN_LIST libs AND NOT real STREQUAL lib AND lib IN_LIST reach_${real})
        list(APPEND moved ${real})
      else()
        list(APPEND kept "${link}")
      endif()
    endforeach()
    if(NOT moved)
      continue()
    endif()
    set_property(TARGET ${lib} PROPERTY LINK_LIBRARIES "${kept}")
    foreach(other IN LISTS moved)
      set_property(TARGET ${lib} APPEND PROPERTY INCLUDE_DIRECTORIES
                   "$<TARGET_PROPERTY:${other},INTERFACE_INCLUDE_DIRECTORIES>")
      set_property(TARGET ${lib} APPEND PROPERTY COMPILE_DEFINITIONS
                   "$<TARGET_PROPERTY:${other},INTERFACE_COMPILE_DEFINITIONS>")
    endforeach()
  endforeach()
endfunction()
