# Runs trivane-cli selfplay (CLI, ARGS) one game after the other and with --jobs JOBS: every
# game runs on a game object of its own, so the output is the same byte for byte.
execute_process(COMMAND ${CLI} ${ARGS} RESULT_VARIABLE result OUTPUT_VARIABLE alone)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "exit ${result} without --jobs")
endif()
execute_process(COMMAND ${CLI} ${ARGS} --jobs ${JOBS}
    RESULT_VARIABLE result OUTPUT_VARIABLE together ERROR_VARIABLE errors)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "exit ${result} with --jobs ${JOBS}\nstdout:\n${together}\nstderr:\n${errors}")
endif()
if(alone STREQUAL "")
    message(FATAL_ERROR "no output")
endif()
if(NOT together STREQUAL alone)
    message(FATAL_ERROR "--jobs ${JOBS} printed\n${together}\ninstead of\n${alone}")
endif()
