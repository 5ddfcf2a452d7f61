# Reads the shared libraries trivane-cli needs (the NEEDED entries of its dynamic section) and
# fails when one of them is a Qt library: the tool must start without loading Qt.
execute_process(COMMAND ${READELF} -d ${CLI} RESULT_VARIABLE result OUTPUT_VARIABLE dynamic
    ERROR_VARIABLE errors)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "readelf failed:\n${errors}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" needed "${dynamic}")
if(NOT needed)
    message(FATAL_ERROR "no NEEDED entries in:\n${dynamic}")
endif()
foreach(entry IN LISTS needed)
    if(entry MATCHES "\\[(libQt[^]]*)\\]")
        message(FATAL_ERROR "trivane-cli links ${CMAKE_MATCH_1}")
    endif()
endforeach()
