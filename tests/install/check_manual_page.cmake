# cmake -DPAGE=FILE -P check_manual_page.cmake: formats a manual page the way man shows it
# (man --warnings) and with every groff warning on (groff -ww), and fails on any warning.
set(ENV{LC_ALL} C.UTF-8)
set(ENV{MANWIDTH} 80)
foreach(formatter "man;--warnings;-E;UTF-8;-l;-Tutf8;-Z" "groff;-man;-ww;-Tutf8;-z")
    execute_process(COMMAND ${formatter} ${PAGE}
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE warnings)
    if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
        list(GET formatter 0 name)
        message(FATAL_ERROR "${name} on ${PAGE} exited ${status}:\n${warnings}")
    endif()
endforeach()
