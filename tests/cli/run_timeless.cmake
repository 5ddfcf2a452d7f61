# Runs trivane-cli (CLI, ARGS) and compares its standard output byte for byte with EXPECTED, or
# with the part of EXPECTED under the line SECTION (up to the next "level " line). Only the
# fields that depend on the machine's speed are taken out first: times and the rates per second.
execute_process(COMMAND ${CLI} ${ARGS}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "exit ${result}\nstdout:\n${output}\nstderr:\n${errors}")
endif()
string(REGEX REPLACE " time [0-9.]+ s nps [0-9]+\n" "\n" output "${output}")
string(REGEX REPLACE "  time +[0-9.]+ s\n" "\n" output "${output}")
string(REGEX REPLACE "(bench: [0-9]+ nodes) [0-9.]+ s [0-9]+ nps\n" "\\1\n" output "${output}")
string(REGEX REPLACE "(positions entered: [0-9]+) \\([0-9]+ per second\\)\n" "\\1\n" output
    "${output}")

file(READ ${EXPECTED} expected)
if(SECTION)
    string(FIND "${expected}" "${SECTION}\n" start)
    if(start LESS 0)
        message(FATAL_ERROR "no \"${SECTION}\" in ${EXPECTED}")
    endif()
    string(LENGTH "${SECTION}\n" header)
    math(EXPR start "${start} + ${header}")
    string(SUBSTRING "${expected}" ${start} -1 expected)
    string(FIND "${expected}" "\nlevel " end)
    if(end GREATER_EQUAL 0)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${expected}" 0 ${end} expected)
    endif()
endif()
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "output differs from ${EXPECTED} ${SECTION}:\n${output}\nexpected:\n${expected}")
endif()
