# Runs trivane-cli render with a board picture OUTPUT that can be written and a captured-pieces
# panel CAPTURED that cannot: it must exit 2 with one line and leave OUTPUT unwritten.
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${CLI} render -o ${OUTPUT} --captured ${CAPTURED}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result STREQUAL "2" OR NOT errors MATCHES "^trivane-cli: cannot write [^\n]+\n$")
    message(FATAL_ERROR "exit ${result}, expected 2 with one line:\n${errors}")
endif()
if(EXISTS ${OUTPUT})
    message(FATAL_ERROR "${OUTPUT} was written although ${CAPTURED} could not be")
endif()
