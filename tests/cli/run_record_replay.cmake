# Records that trivane-cli writes read back through replay to the same final position and
# status line: the games of selfplay --record (against what --verbose printed) and a game that
# play saved (against what show printed). CLI, WORK (a scratch directory), INPUT (play's input).
cmake_policy(SET CMP0007 NEW)
set(records ${WORK}/records)
file(REMOVE_RECURSE ${records})
file(MAKE_DIRECTORY ${records})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
        ERROR_VARIABLE errors WORKING_DIRECTORY ${WORK})
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${ARGN}: exit ${result}\n${output}${errors}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

run(${CLI} selfplay --level 2 --games 2 --seed 5 --verbose --record ${records}
    --data-dir ${WORK})
# The result lines hold semicolons, which a list would split at.
string(REPLACE ";" "<semicolon>" lines "${output}")
string(REPLACE "\n" ";" lines "${lines}")
file(GLOB written ${records}/*.txt)
list(SORT written)
list(LENGTH written count)
if(NOT count EQUAL 2)
    message(FATAL_ERROR "selfplay --games 2 wrote ${count} records: ${written}")
endif()
foreach(game 0 1)
    # Each game printed its result line and the two lines of its final position.
    math(EXPR first "${game} * 3")
    math(EXPR white "${first} + 1")
    math(EXPR black "${first} + 2")
    list(GET lines ${first} result)
    list(GET lines ${white} whiteLine)
    list(GET lines ${black} blackLine)
    string(REPLACE "<semicolon>" ";" result "${result}")
    string(REGEX REPLACE "; half-moves [0-9]+$" "" status "${result}")
    list(GET written ${game} record)
    run(${CLI} replay ${record})
    set(expected "${whiteLine}\n${blackLine}\nstatus line: ${status}\n")
    if(NOT output STREQUAL expected)
        message(FATAL_ERROR "replay of ${record}:\n${output}\nselfplay ended with:\n${expected}")
    endif()
endforeach()

set(saved ${WORK}/played_record.txt)
file(REMOVE ${saved})
execute_process(COMMAND ${CLI} play --white human --black human --data-dir ${WORK}
    INPUT_FILE ${INPUT} OUTPUT_VARIABLE played WORKING_DIRECTORY ${WORK})
if(NOT played MATCHES "saved: played_record.txt\n(.*)$")
    message(FATAL_ERROR "play did not save its record:\n${played}")
endif()
string(REGEX REPLACE "^.*saved: played_record.txt\n" "" shown "${played}")
run(${CLI} replay ${saved})
if(NOT output STREQUAL shown)
    message(FATAL_ERROR "replay of the saved game:\n${output}\nplay showed:\n${shown}")
endif()
