# Runs IconForge --check on the placeholder fixture: it must fail and name both pictures.
execute_process(COMMAND ${FORGE} --check --map ${FIXTURE}/IconMap.tsv --root ${FIXTURE}
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
message("${output}${errors}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed on placeholders")
endif()
if(NOT errors MATCHES "Letter.png is a placeholder")
  message(FATAL_ERROR "the letter square with a table line was not reported")
endif()
if(NOT errors MATCHES "no entry for :/Tessel/Fixture/Unlisted.png")
  message(FATAL_ERROR "the picture without a table line was not reported")
endif()
