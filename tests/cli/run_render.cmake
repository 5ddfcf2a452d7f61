# Runs trivane-cli render (with the further arguments ARGS, none for the standard position) into
# OUTPUT and compares it with GOLDEN.
execute_process(COMMAND ${CLI} render -o ${OUTPUT} ${ARGS} RESULT_VARIABLE result
    ERROR_VARIABLE errors)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "exit ${result}:\n${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${GOLDEN} RESULT_VARIABLE same)
if(NOT same STREQUAL "0")
    message(FATAL_ERROR "${OUTPUT} differs from ${GOLDEN}")
endif()
