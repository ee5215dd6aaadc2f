# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles through ccache when it is installed, unless a launcher was given: the build
# folders of the test command compile many sources alike, and a new clone reuses what
# an earlier one compiled. Paths are taken relative to the source folder and the build
# folder is left out of the key, so that the same compilation matches in any build
# folder of any clone; the precompiled headers (compilecost.cmake) are trusted for
# their macros and time stamps, which ccache otherwise declines to cache. A unity batch
# names its sources by their full path, so it is found again only from a clone in the
# same folder; the sources compiled alone are found from any.
option(QUORVEL_CCACHE "Compile through ccache when it is installed" ON)
if(QUORVEL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(QUORVEL_CCACHE_PROGRAM ccache)
    find_program(QUORVEL_ENV_PROGRAM env)
    if(QUORVEL_CCACHE_PROGRAM AND QUORVEL_ENV_PROGRAM)
        set(CMAKE_CXX_COMPILER_LAUNCHER
            "${QUORVEL_ENV_PROGRAM}"
            "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
            "CCACHE_NOHASHDIR=true"
            "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
            "${QUORVEL_CCACHE_PROGRAM}")
    endif()
endif()
