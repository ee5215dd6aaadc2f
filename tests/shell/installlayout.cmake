# Installs the build into a fresh prefix and checks the layout a desktop needs:
# the program, the help's web engine plugin, sounds, help, sample pictures, icon
# and a launcher that starts the game in its data folder.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P installlayout.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    bin/quorvel
    lib/quorvel/libquorvel_webengine.so
    share/quorvel/index.html
    share/quorvel/search.html
    share/quorvel/searchindex.js
    share/quorvel/help.css
    share/quorvel/cards/HERZACE.png
    share/quorvel/WInner.wav
    share/quorvel/RedAlert2.wav
    share/quorvel/felt.jpg
    share/applications/quorvel.desktop
    share/icons/hicolor/48x48/apps/quorvel.png
    share/icons/hicolor/256x256/apps/quorvel.png
)
foreach(file IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

file(READ "${PREFIX}/share/applications/quorvel.desktop" launcher)
foreach(line "Exec=${PREFIX}/bin/quorvel" "Path=${PREFIX}/share/quorvel" "Icon=quorvel"
             "Type=Application")
    string(FIND "${launcher}" "${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the launcher lacks '${line}':\n${launcher}")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
