# Runs trivane-cli render (with the further arguments ARGS, none for the standard position) into
# OUTPUT and checks that it decodes to the pixels of GOLDEN; with CAPTURED and CAPTURED_GOLDEN
# (ARGS then holds --captured CAPTURED) the panel is checked the same way.
execute_process(COMMAND ${CLI} render -o ${OUTPUT} ${ARGS} RESULT_VARIABLE result
    ERROR_VARIABLE errors)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "exit ${result}:\n${errors}")
endif()
set(pairs "${OUTPUT}|${GOLDEN}")
if(CAPTURED)
    list(APPEND pairs "${CAPTURED}|${CAPTURED_GOLDEN}")
endif()
foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" files "${pair}")
    execute_process(COMMAND ${SAME_PIXELS} ${files} RESULT_VARIABLE same OUTPUT_VARIABLE how
        ERROR_VARIABLE how)
    if(NOT same STREQUAL "0")
        message(FATAL_ERROR "${files}: ${how}")
    endif()
endforeach()
