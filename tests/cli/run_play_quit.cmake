# Runs trivane-cli play with a move and a quit right behind it (CLI, ARGS, INPUT): the quit is
# taken up while the computer thinks about its reply, so the program ends without one. The
# entered move itself may or may not have been played by then.
execute_process(COMMAND ${CLI} ${ARGS} INPUT_FILE ${INPUT}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "exit ${result}\nstdout:\n${output}\nstderr:\n${errors}")
endif()
string(REGEX MATCHALL "move: [^\n]*" moves "${output}")
if(moves AND NOT moves STREQUAL "move: 1a2-1b3")
    message(FATAL_ERROR "the computer replied before the quit was taken up:\n${output}")
endif()
