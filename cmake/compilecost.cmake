# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What compiling costs. Most of what a window's source costs is reading Qt's and
# GoogleTest's headers, the same in every file, so each target of several sources
# compiles them eight at a time as one (a unity build): the headers are read once per
# batch. That costs less than precompiled headers, which remain for a build without
# it. Sources in one target therefore name their file-local helpers apart; the few
# that cannot are compiled alone (SKIP_UNITY_BUILD_INCLUSION). Sources still include
# what they use, though a batch hides one that leans on an earlier source's includes:
# QUORVEL_UNITY=OFF shows it.
option(QUORVEL_UNITY "Compile each target's sources a batch at a time as one" ON)
set(QUORVEL_UNITY_BATCH 8 CACHE STRING "Sources compiled as one")
option(QUORVEL_PRECOMPILE "Without unity builds, precompile Qt's and GoogleTest's headers" ON)
# The test tree gives -O0: a test's own code runs once per check, and optimizing it was
# the largest part of its compile time. What it tests keeps the build's optimization.
set(QUORVEL_TEST_FLAGS "" CACHE STRING "Compiler flags added for the test programs' own sources")
set(quorvel_tests_dir "${PROJECT_SOURCE_DIR}/tests")

set(quorvel_pch_core
    <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject>
    <QPointer> <QString> <QStringList> <QTimer> <QUrl>
    <algorithm> <functional> <memory> <string> <vector>)
set(quorvel_pch_gui <QColor> <QFont> <QGuiApplication> <QImage> <QPainter> <QPixmap>)
set(quorvel_pch_widgets
    <QAbstractButton> <QAction> <QApplication> <QComboBox> <QLabel> <QLineEdit>
    <QMessageBox> <QPushButton> <QWidget>)

# The libraries a target links, directly or through the project's own libraries.
function(quorvel_link_closure target out)
    set(seen "")
    set(pending "${target}")
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen "${current}")
        if(NOT TARGET "${current}")
            continue()
        endif()
        get_target_property(imported "${current}" IMPORTED)
        if(imported)
            continue()
        endif()
        set(links "")
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(more "${current}" ${property})
            if(more)
                list(APPEND links ${more})
            endif()
        endforeach()
        foreach(link IN LISTS links)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(NOT link MATCHES "^\\$<")
                list(APPEND pending "${link}")
            endif()
        endforeach()
    endwhile()
    set(${out} "${seen}" PARENT_SCOPE)
endfunction()

function(quorvel_compile_cost directory)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
            continue()
        endif()
        get_target_property(folder ${target} SOURCE_DIR)
        cmake_path(IS_PREFIX quorvel_tests_dir "${folder}" NORMALIZE is_test)
        if(is_test AND QUORVEL_TEST_FLAGS)
            separate_arguments(flags UNIX_COMMAND "${QUORVEL_TEST_FLAGS}")
            target_compile_options(${target} PRIVATE ${flags})
        endif()
        # Either way costs about one source's reading: worth it from three sources on.
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        list(LENGTH sources count)
        if(count LESS 3)
            continue()
        endif()
        if(QUORVEL_UNITY)
            set_target_properties(${target} PROPERTIES
                UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUORVEL_UNITY_BATCH})
            # g++ takes a source included in another for a header, and warns of a
            # class with a member of a file-local type, which a coroutine's frame is.
            target_compile_options(${target} PRIVATE
                "$<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>")
            continue()
        endif()
        if(NOT QUORVEL_PRECOMPILE)
            continue()
        endif()
        quorvel_link_closure(${target} closure)
        set(headers "")
        if("Qt6::Core" IN_LIST closure OR "Qt6::Gui" IN_LIST closure OR "Qt6::Widgets" IN_LIST closure)
            list(APPEND headers ${quorvel_pch_core})
        endif()
        if("Qt6::Gui" IN_LIST closure OR "Qt6::Widgets" IN_LIST closure)
            list(APPEND headers ${quorvel_pch_gui})
        endif()
        if("Qt6::Widgets" IN_LIST closure)
            list(APPEND headers ${quorvel_pch_widgets})
        endif()
        if("Qt6::Test" IN_LIST closure)
            list(APPEND headers <QTest>)
        endif()
        if("GTest::gtest" IN_LIST closure OR "GTest::gtest_main" IN_LIST closure)
            list(APPEND headers <gtest/gtest.h>)
        endif()
        if(headers)
            target_precompile_headers(${target} PRIVATE ${headers})
            # Without its time stamp, clang's header can be taken from ccache.
            target_compile_options(${target} PRIVATE
                "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        quorvel_compile_cost("${subdirectory}")
    endforeach()
endfunction()

quorvel_compile_cost("${PROJECT_SOURCE_DIR}")
