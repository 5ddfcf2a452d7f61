# The saved games, puzzle files, data files and settings, included once by the top-level
# CMakeLists.txt, before cli/ and app/, which link them.
#
# trivane_slotformat: the slot tables and the text form of their files, standard library only,
#   so that the fuzz build (without Qt) reads files the way the program does.
# trivane_atomicfile: reading only regular files and replacing whole files atomically, standard
#   library and POSIX only, so that the command-line tool writes files the way the program does.
# trivane_files: the files on disk, the data directory lock and trivane.ini (Qt Core).
# trivane_slotdialogs: "Save Game and Describe it", "Restore Described Game" and "Puzzles"
#   (Qt Widgets); the option dialogs are in dialogs/ and so in trivane_dialogs.
add_library(trivane_slotformat STATIC ${CMAKE_CURRENT_LIST_DIR}/slotformat.cpp)
target_link_libraries(trivane_slotformat PUBLIC trivane_engine)

add_library(trivane_atomicfile STATIC ${CMAKE_CURRENT_LIST_DIR}/atomicfile.cpp)
target_include_directories(trivane_atomicfile PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)

if(TRIVANE_GUI)
    add_library(trivane_files STATIC
        ${CMAKE_CURRENT_LIST_DIR}/datafiles.cpp
        ${CMAKE_CURRENT_LIST_DIR}/gameslots.cpp
        ${CMAKE_CURRENT_LIST_DIR}/settingsstore.cpp)
    target_link_libraries(trivane_files PUBLIC trivane_slotformat trivane_atomicfile Qt6::Core)

    add_library(trivane_slotdialogs STATIC ${CMAKE_CURRENT_LIST_DIR}/slotdialogs.cpp)
    set_target_properties(trivane_slotdialogs PROPERTIES AUTOMOC ON)
    target_link_libraries(trivane_slotdialogs PUBLIC trivane_files Qt6::Widgets)
endif()
