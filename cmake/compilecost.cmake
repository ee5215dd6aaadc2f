# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Precompiled headers. Most of what a window's source costs to compile is reading Qt's
# and GoogleTest's headers, the same in every file, so each target of several sources
# that links them reads the most used of them once. The program's own headers are never
# precompiled. Sources still include what they use: the static analysis reads them
# without these headers (scripts/static-analysis.sh).
option(QUORVEL_PRECOMPILE "Precompile Qt's and GoogleTest's headers per target" ON)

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

function(quorvel_precompile_directory directory)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
            continue()
        endif()
        # A PCH costs about one source's reading: worth it from three sources on.
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        list(LENGTH sources count)
        if(count LESS 3)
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
        quorvel_precompile_directory("${subdirectory}")
    endforeach()
endfunction()

if(QUORVEL_PRECOMPILE)
    quorvel_precompile_directory("${PROJECT_SOURCE_DIR}")
endif()
