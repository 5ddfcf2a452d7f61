# cmake -DBUILD=DIR -DSOURCE=DIR -DROOT=DIR -DVERSION=V -DWINDOW=0|1 -P check_install.cmake
#
# Installs the build into ROOT/usr as a package would and checks the result: exactly the
# expected files (no static library, header or test program slips in), icons of the size
# their folder names, manual pages and changelog that are the sources compressed, the
# AppStream and desktop validators on the installed tree, and programs that run from
# ROOT/usr/bin without writing anything beside themselves.
set(prefix ${ROOT}/usr)
set(work ${ROOT}-work)
file(REMOVE_RECURSE ${ROOT} ${work})
file(MAKE_DIRECTORY ${work})

function(run what)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${work}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what} failed (${status}):\n${output}${errors}")
    endif()
    set(output "${output}" PARENT_SCOPE)
    set(errors "${errors}" PARENT_SCOPE)
endfunction()

run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

set(sizes 16 22 24 32 48 64 128 256)
set(expected
    bin/trivane-cli
    share/man/man6/trivane-cli.6.gz
    share/doc/trivane/copyright
    share/doc/trivane/changelog.gz)
if(WINDOW)
    list(APPEND expected
        bin/trivane
        share/man/man6/trivane.6.gz
        share/applications/trivane.desktop
        share/metainfo/io.trivane.Trivane.metainfo.xml
        share/icons/hicolor/scalable/apps/trivane.svg)
    foreach(size IN LISTS sizes)
        list(APPEND expected share/icons/hicolor/${size}x${size}/apps/trivane.png)
    endforeach()
    if(EXISTS ${SOURCE}/resources/trivane.puz)
        list(APPEND expected share/trivane/trivane.puz)
    endif()
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${installed})
    set(extra ${installed})
    list(REMOVE_ITEM extra ${expected})
    message(FATAL_ERROR "installed files differ\n missing: ${missing}\n not expected: ${extra}")
endif()

# A PNG's width and height are the two big-endian words at bytes 16 to 23.
if(WINDOW)
    foreach(size IN LISTS sizes)
        set(png ${prefix}/share/icons/hicolor/${size}x${size}/apps/trivane.png)
        file(READ ${png} header HEX LIMIT 24)
        string(SUBSTRING "${header}" 0 16 signature)
        string(SUBSTRING "${header}" 32 16 dimensions)
        math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
        string(REGEX REPLACE "^0x" "" side "${side}")
        string(LENGTH "${side}" digits)
        math(EXPR padding "8 - ${digits}")
        string(REPEAT "0" ${padding} zeros)
        if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "${zeros}${side}${zeros}${side}")
            message(FATAL_ERROR "${png} is not a ${size} x ${size} PNG (header ${header})")
        endif()
    endforeach()
endif()

# The compressed files are their sources, compressed without a name or time in the header.
set(compressed share/man/man6/trivane-cli.6.gz=${SOURCE}/resources/man/trivane-cli.6
               share/doc/trivane/changelog.gz=${BUILD}/install-files/changelog)
if(WINDOW)
    list(APPEND compressed share/man/man6/trivane.6.gz=${SOURCE}/resources/man/trivane.6)
endif()
foreach(pair IN LISTS compressed)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 gz)
    list(GET pair 1 original)
    file(READ ${prefix}/${gz} header HEX LIMIT 10)
    if(NOT header MATCHES "^1f8b08000000000002")
        message(FATAL_ERROR "${gz}: not gzip -9n (header ${header})")
    endif()
    run("gzip -dc ${gz}" gzip -dc ${prefix}/${gz})
    file(READ ${original} text)
    if(NOT output STREQUAL text)
        message(FATAL_ERROR "${gz} is not ${original} compressed")
    endif()
endforeach()

# The programs run from the installed tree, from another directory, with a home of their
# own; afterwards the program directory holds nothing but the programs.
set(ENV{HOME} ${work}/home)
set(ENV{XDG_DATA_HOME} ${work}/home/.local/share)
set(ENV{XDG_CONFIG_HOME} ${work}/home/.config)
set(ENV{QT_QPA_PLATFORM} offscreen)
run("trivane-cli --version" ${prefix}/bin/trivane-cli --version)
if(NOT output STREQUAL "trivane-cli ${VERSION}\n")
    message(FATAL_ERROR "trivane-cli --version printed: ${output}")
endif()
run("trivane-cli moves" ${prefix}/bin/trivane-cli moves)
if(NOT output MATCHES "^([1-4][a-d][1-4]-[1-4][a-d][1-4]\n)+$")
    message(FATAL_ERROR "trivane-cli moves printed: ${output}")
endif()
set(programs trivane-cli)
if(WINDOW)
    run("trivane --version" ${prefix}/bin/trivane --version)
    if(NOT output MATCHES "${VERSION}")
        message(FATAL_ERROR "trivane --version printed no version: ${output}${errors}")
    endif()
    run("trivane --help" ${prefix}/bin/trivane --help)
    if(NOT output MATCHES "--data-dir")
        message(FATAL_ERROR "trivane --help does not name --data-dir: ${output}${errors}")
    endif()
    list(APPEND programs trivane)
endif()
file(GLOB beside RELATIVE ${prefix}/bin ${prefix}/bin/*)
list(SORT beside)
list(SORT programs)
if(NOT beside STREQUAL programs)
    message(FATAL_ERROR "the program directory holds ${beside}")
endif()

# The installed desktop files as the desktop sees them.
if(WINDOW)
    run("desktop-file-validate" desktop-file-validate
        ${prefix}/share/applications/trivane.desktop)
    if(NOT output STREQUAL "")
        message(FATAL_ERROR "desktop-file-validate:\n${output}")
    endif()
    run("appstreamcli validate-tree" appstreamcli validate-tree --no-net ${ROOT})
    if(output MATCHES "(^|\n)[EWI]: ")
        message(FATAL_ERROR "appstreamcli validate-tree:\n${output}")
    endif()
endif()
