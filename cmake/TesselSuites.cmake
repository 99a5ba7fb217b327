# Run by CTest before the tests: registers the cases of one test executable, one entry per test suite (one process
# runs all of the suite's cases), or one entry per case for the suites named per case. The list of cases is kept
# beside the executable, written by its build (TesselListCases.cmake), and read again here whenever it is missing
# or older than the executable.
# Set by the include file that tessel_test writes: TESSEL_TEST_EXE, TESSEL_TEST_DIR, TESSEL_TEST_LIST,
# TESSEL_TEST_NAME, TESSEL_PER_CASE (ALL, or the suites to run per case), TESSEL_TEST_WHOLE (one entry, named after
# the executable, runs every suite that is not run per case), TESSEL_TEST_TIMEOUT, TESSEL_TEST_LOCKS,
# TESSEL_TEST_PROCESSORS. Each entry takes its share of the memory budget (TesselEntryMemory.cmake).

cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/TesselEntryMemory.cmake")

if(NOT EXISTS "${TESSEL_TEST_EXE}")
  add_test("${TESSEL_TEST_NAME}_NOT_BUILT" "${TESSEL_TEST_NAME}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${TESSEL_TEST_LIST}" OR "${TESSEL_TEST_EXE}" IS_NEWER_THAN "${TESSEL_TEST_LIST}")
  include("${CMAKE_CURRENT_LIST_DIR}/TesselListCases.cmake")
endif()
if(NOT EXISTS "${TESSEL_TEST_LIST}")
  add_test("${TESSEL_TEST_NAME}_LIST_FAILED" "${TESSEL_TEST_EXE}" --gtest_list_tests)
  return()
endif()
file(READ "${TESSEL_TEST_LIST}" listing)

set(properties TIMEOUT ${TESSEL_TEST_TIMEOUT})
if(TESSEL_TEST_LOCKS)
  list(APPEND properties RESOURCE_LOCK "${TESSEL_TEST_LOCKS}")
endif()
if(TESSEL_TEST_PROCESSORS)
  list(APPEND properties PROCESSORS "${TESSEL_TEST_PROCESSORS}")
endif()

# One entry: <name> runs the cases that <filter> picks; a disabled suite or case stays listed, not run.
function(tessel_add_entry name filter)
  add_test("${name}" "${TESSEL_TEST_EXE}" "--gtest_filter=${filter}")
  tessel_entry_memory("${TESSEL_TEST_NAME}" "${filter}" memory)
  set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${TESSEL_TEST_DIR}" ${properties}
                                            RESOURCE_GROUPS "memory:${memory}")
  if(filter MATCHES "^DISABLED_|/DISABLED_|\\.DISABLED_")
    set_tests_properties("${name}" PROPERTIES DISABLED TRUE)
  endif()
endfunction()

string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(whole_suites 0)
set(whole_skip "")
foreach(line IN LISTS lines)
  # "Suite.", "Prefix/Suite/0.  # TypeParam = T", "  Case", "  Case/1  # GetParam() = 4"
  string(REGEX REPLACE "[ ]*#.*$" "" line "${line}")
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    set(per_case FALSE)
    if(TESSEL_PER_CASE STREQUAL "ALL" OR suite IN_LIST TESSEL_PER_CASE)
      set(per_case TRUE)
    endif()
    if(NOT per_case)
      # A suite of the same name in another executable gets the executable's name in front.
      set(name "${suite}")
      get_property(taken GLOBAL PROPERTY TESSEL_SUITE_ENTRIES)
      if(name IN_LIST taken)
        set(name "${TESSEL_TEST_NAME}:${suite}")
      endif()
      set_property(GLOBAL APPEND PROPERTY TESSEL_SUITE_ENTRIES "${name}")
      # In a whole executable a disabled suite keeps its own entry, so that it is still listed as not run.
      if(NOT TESSEL_TEST_WHOLE OR suite MATCHES "^DISABLED_|/DISABLED_")
        tessel_add_entry("${name}" "${suite}.*")
      else()
        math(EXPR whole_suites "${whole_suites} + 1")
      endif()
    elseif(TESSEL_TEST_WHOLE AND NOT suite MATCHES "^DISABLED_|/DISABLED_")
      list(APPEND whole_skip "${suite}.*")
    endif()
  elseif(line MATCHES "^  ([A-Za-z0-9_/]+)$" AND suite AND per_case)
    tessel_add_entry("${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()

# gtest leaves disabled suites and cases out of "*" by itself; the suites run per case are left out by name.
if(whole_suites GREATER 0)
  set(filter "*")
  if(whole_skip)
    list(JOIN whole_skip ":" skip)
    string(APPEND filter "-${skip}")
  endif()
  tessel_add_entry("${TESSEL_TEST_NAME}" "${filter}")
endif()
