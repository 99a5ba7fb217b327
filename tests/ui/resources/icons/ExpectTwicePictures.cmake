# Runs IconForge on a copy of the 2x fixture: each PNG gets a 2x picture of exactly twice its sides, listed
# beside it in the same .qrc (once, however often the forge runs), and --check fails on a 2x picture that is
# not listed, missing, of the wrong size or without its line's marker.
set(work ${WORK}/twice)
file(REMOVE_RECURSE ${work})
file(COPY ${FIXTURE}/ DESTINATION ${work})
file(MAKE_DIRECTORY ${work}/Images)

function(forge)
  execute_process(COMMAND ${FORGE} ${ARGN} --map ${work}/IconMap.tsv --root ${work}
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
  message("${output}${errors}")
  set(result ${result} PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# Width and height from a PNG's header.
function(png_size file out)
  file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 w)
  string(SUBSTRING ${header} 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  set(${out} "${w}x${h}" PARENT_SCOPE)
endfunction()

forge()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the forge failed on the fixture")
endif()
file(SHA256 ${work}/Fixture.qrc listed)
forge()
file(SHA256 ${work}/Fixture.qrc again)
if(NOT listed STREQUAL again)
  message(FATAL_ERROR "a second run changed the .qrc")
endif()
file(READ ${work}/Fixture.qrc qrc)
foreach(line
    "<file alias=\"Dot.png\">Images/Dot.png</file>\n        <file alias=\"Dot@2x.png\">Images/Dot@2x.png</file>"
    "<file alias=\"Background\">Images/Background.png</file>\n        <file alias=\"Background@2x\">Images/Background@2x.png</file>"
    "<file>Logo.png</file>\n        <file>Logo@2x.png</file>")
  string(FIND "${qrc}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the .qrc does not list, beside its 1x file:\n${line}\n${qrc}")
  endif()
endforeach()
string(REGEX MATCHALL "@2x" twice "${qrc}")
list(LENGTH twice count)
if(NOT count EQUAL 9)
  message(FATAL_ERROR "expected five 2x lines (nine @2x names), found ${count} @2x names:\n${qrc}")
endif()
foreach(picture "Images/Dot:16x16:32x32" "Images/Tall:23x100:46x200" "Images/Odd:15x13:30x26"
                "Images/Background:21x10:42x20" "Logo:24x24:48x48")
  string(REPLACE ":" ";" picture ${picture})
  list(GET picture 0 name)
  list(GET picture 1 once)
  list(GET picture 2 doubled)
  png_size(${work}/${name}.png size)
  png_size(${work}/${name}@2x.png size2)
  if(NOT size STREQUAL once OR NOT size2 STREQUAL doubled)
    message(FATAL_ERROR "${name}: ${size} and ${size2}, expected ${once} and ${doubled}")
  endif()
endforeach()
forge(--check)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the check failed on what the forge made")
endif()

# Spoil one 2x picture in each way, and list one 2x picture whose 1x path has no line.
string(REPLACE "        <file alias=\"Dot@2x.png\">Images/Dot@2x.png</file>\n" "" qrc "${qrc}")
string(REPLACE "<file>Logo@2x.png</file>" "<file>Logo@2x.png</file>\n        <file alias=\"Stray@2x.png\">Images/Dot@2x.png</file>" qrc "${qrc}")
file(WRITE ${work}/Fixture.qrc "${qrc}")
file(COPY_FILE ${work}/Images/Tall.png ${work}/Images/Tall@2x.png)
file(REMOVE ${work}/Images/Odd@2x.png)
file(COPY_FILE ${PLACEHOLDER} ${work}/Images/Background@2x.png)
forge(--check)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed on spoilt 2x pictures")
endif()
foreach(expected
    "line 3: [^\n]*Fixture.qrc lists no :/Tessel/Twice/Dot@2x.png \\(Images/Dot@2x.png\\) beside Images/Dot.png"
    "line 4: [^\n]*Tall@2x.png does not read as a 46x200 picture"
    "line 5: [^\n]*Odd@2x.png is missing"
    "line 6: [^\n]*Background@2x.png is a placeholder"
    "no entry for :/Tessel/Twice/Stray@2x.png")
  if(NOT errors MATCHES "${expected}")
    message(FATAL_ERROR "not reported: ${expected}")
  endif()
endforeach()
file(REMOVE_RECURSE ${work})
