# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh prefix and checks the layout a desktop needs:
# the program and its tool in games/, the help's web engine plugin, sounds, help,
# sample pictures, the icon at every size, manual pages, software centre metadata
# and a launcher that starts the game by its name, found on the path.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P installlayout.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    games/quorvel
    games/quorvel-analyze
    lib/quorvel/libquorvel_webengine.so
    share/quorvel/index.html
    share/quorvel/search.html
    share/quorvel/searchindex.js
    share/quorvel/strategychart.json
    share/quorvel/help.css
    share/quorvel/cards/HERZACE.png
    share/quorvel/WInner.wav
    share/quorvel/RedAlert2.wav
    share/quorvel/felt.jpg
    share/applications/io.github.quorvel.Quorvel.desktop
    share/metainfo/io.github.quorvel.Quorvel.metainfo.xml
    share/man/man6/quorvel.6.gz
    share/man/man6/quorvel-analyze.6.gz
)
# Each language's help, with its own strategy page and search, and its manual pages.
foreach(language de fr)
    list(APPEND expected share/quorvel/${language}/index.html share/quorvel/${language}/search.html
         share/quorvel/${language}/strategy.html share/quorvel/${language}/searchindex.js
         share/man/${language}/man6/quorvel.6.gz share/man/${language}/man6/quorvel-analyze.6.gz)
endforeach()
foreach(edge 16 22 24 32 48 64 128 256)
    list(APPEND expected "share/icons/hicolor/${edge}x${edge}/apps/quorvel.png")
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The launcher names no folder: the same file serves every prefix whose games/ is on
# the path (/usr/games, /usr/local/games), and the game finds its data from its own
# folder wherever it is started.
file(READ "${PREFIX}/share/applications/io.github.quorvel.Quorvel.desktop" launcher)
string(FIND "${launcher}" "${PREFIX}" prefix_at)
if(launcher MATCHES "\nPath=" OR NOT prefix_at EQUAL -1)
    message(FATAL_ERROR "the launcher names a folder:\n${launcher}")
endif()
foreach(line "Exec=quorvel" "Icon=quorvel" "Type=Application" "StartupWMClass=Quorvel")
    string(FIND "${launcher}" "${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the launcher lacks '${line}':\n${launcher}")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
