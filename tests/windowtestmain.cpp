// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include "permissions.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns about every window it cannot size to its hints or
// raise.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints")) ||
        message.contains(QLatin1String("does not support raise"))) {
        return;
    }
    defaultHandler(type, context, message);
}

}  // namespace

// The main of every window test program: one application object for the whole run.
// They run offscreen, also when the build lists them, where no test environment is set.
int main(int argc, char* argv[]) {
    quorvel::testing::dropPermissionOverride(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
