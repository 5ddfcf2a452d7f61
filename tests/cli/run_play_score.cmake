# Runs trivane-cli play against the computer at level 1, whose searches add random noise of up
# to 20 pawns to every root move (CLI, ARGS, INPUT, WORK), and checks every score the status
# line showed for a position against trivane-cli eval of that position: the noise is no part
# of the score a player is shown.
execute_process(COMMAND ${CLI} ${ARGS} INPUT_FILE ${INPUT}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "exit ${result}\nstdout:\n${output}\nstderr:\n${errors}")
endif()
# Each "show" prints White's line, Black's line and the status line.
string(REGEX MATCHALL "[^\n]*\n[^\n]*\nstatus line: [^\n]*" shown "${output}")
list(LENGTH shown count)
if(count LESS 2)
    message(FATAL_ERROR "expected two positions shown:\n${output}")
endif()
set(index 0)
foreach(block IN LISTS shown)
    string(REGEX MATCH "^([^\n]*\n[^\n]*)\nstatus line: .*\\[score +(-?[0-9]+)\\.([0-9][0-9])\\]$"
        matched "${block}")
    if(NOT matched)
        message(FATAL_ERROR "no score in:\n${block}")
    endif()
    set(position "${CMAKE_MATCH_1}")
    set(cents "${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
    math(EXPR cents "${cents}")
    set(file ${WORK}/play_score_${index}.txt)
    file(WRITE ${file} "${position}\n")
    execute_process(COMMAND ${CLI} eval -p ${file} RESULT_VARIABLE result OUTPUT_VARIABLE value)
    string(STRIP "${value}" value)
    # The status line shows the evaluation times 0.005, to two places.
    math(EXPR expected "${value} / 2")
    math(EXPR difference "${cents} - ${expected}")
    if(difference GREATER 1 OR difference LESS -1)
        message(FATAL_ERROR "the status line shows ${cents} hundredths, the evaluation of the "
            "position is ${value} (${expected} hundredths):\n${block}")
    endif()
    math(EXPR index "${index} + 1")
endforeach()
