// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "permissions.h"

// The saved files' tests: as the program, named "Quorvel", and bound by permission
// bits as a player is, so that a locked folder stays locked.
int main(int argc, char* argv[]) {
    quorvel::testing::dropPermissionOverride(argv);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
