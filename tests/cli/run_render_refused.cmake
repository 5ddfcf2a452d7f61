# Runs trivane-cli render with a board picture OUTPUT that can be written and a captured-pieces
# panel CAPTURED that cannot: it must exit 2 with one line and leave OUTPUT as it was, first
# missing, then holding an older file.
foreach(former IN ITEMS "" "an older picture")
    file(REMOVE ${OUTPUT})
    if(former)
        file(WRITE ${OUTPUT} "${former}")
    endif()
    execute_process(COMMAND ${CLI} render -o ${OUTPUT} --captured ${CAPTURED}
        RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result STREQUAL "2" OR NOT errors MATCHES "^trivane-cli: cannot write [^\n]+\n$")
        message(FATAL_ERROR "exit ${result}, expected 2 with one line:\n${errors}")
    endif()
    if(NOT former AND EXISTS ${OUTPUT})
        message(FATAL_ERROR "${OUTPUT} was written although ${CAPTURED} could not be")
    endif()
    if(former)
        file(READ ${OUTPUT} now)
        if(NOT now STREQUAL former)
            message(FATAL_ERROR "${OUTPUT} was replaced although ${CAPTURED} could not be written")
        endif()
    endif()
endforeach()
