# Lists the cases of one test executable into TESSEL_TEST_LIST (removes it when listing fails). Run as a build step
# once the executable is linked, side by side with the rest of the build; ctest's own reading (TesselSuites.cmake)
# lists an executable only when that list is missing or older, one executable after another.
# Needs TESSEL_TEST_EXE, TESSEL_TEST_DIR, TESSEL_TEST_LIST.

execute_process(COMMAND "${TESSEL_TEST_EXE}" --gtest_list_tests
                WORKING_DIRECTORY "${TESSEL_TEST_DIR}" TIMEOUT 60
                OUTPUT_VARIABLE tessel_listing ERROR_VARIABLE tessel_errors RESULT_VARIABLE tessel_result)
if(tessel_result EQUAL 0)
  file(WRITE "${TESSEL_TEST_LIST}" "${tessel_listing}")
else()
  file(REMOVE "${TESSEL_TEST_LIST}")
  message(WARNING "${TESSEL_TEST_EXE} --gtest_list_tests failed (${tessel_result}):\n${tessel_listing}${tessel_errors}")
endif()
