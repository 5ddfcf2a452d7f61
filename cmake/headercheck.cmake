# Every header compiles on its own (one generated one-line source file per header), and all of
# them compile together in one translation unit, which finds two definitions of one name. Only
# compiled, never linked; built with the rest when TRIVANE_HEADER_CHECK is on.
file(GLOB_RECURSE TRIVANE_CHECKED_HEADERS CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     ${PROJECT_SOURCE_DIR}/board/*.h ${PROJECT_SOURCE_DIR}/search/*.h ${PROJECT_SOURCE_DIR}/game/*.h
     ${PROJECT_SOURCE_DIR}/display/*.h ${PROJECT_SOURCE_DIR}/dialogs/*.h
     ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/cli/*.h ${PROJECT_SOURCE_DIR}/tests/*.h)
list(SORT TRIVANE_CHECKED_HEADERS)

set(header_check_dir ${PROJECT_BINARY_DIR}/headercheck)
set(header_check_sources)
set(all_headers_text "")
foreach(header ${TRIVANE_CHECKED_HEADERS})
    string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
    set(source ${header_check_dir}/${source})
    # Written only when it changes, so that a new cmake run rebuilds nothing.
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    list(APPEND header_check_sources ${source})
    string(APPEND all_headers_text "#include \"${header}\"\n")
endforeach()
file(CONFIGURE OUTPUT ${header_check_dir}/all_headers.cpp CONTENT "${all_headers_text}")
list(APPEND header_check_sources ${header_check_dir}/all_headers.cpp)

add_library(trivane_header_check OBJECT ${header_check_sources})
target_include_directories(trivane_header_check PRIVATE ${PROJECT_SOURCE_DIR}
                                                        ${PROJECT_SOURCE_DIR}/tests)
# For the include directories and definitions of everything the headers include.
target_link_libraries(trivane_header_check PRIVATE trivane_app trivane_app_test_support
                                                   trivane_test_support Qt6::Test)
