// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>

#include "toolkit/control.h"

namespace quorvel::dialogs {

// A command button of the graphical style without caption or picture: a raised
// face of its back colour, sunken while held down.
class SwatchButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(int backColor READ backColorValue)

public:
    SwatchButton(toolkit::Colour face, QWidget* parent);

    toolkit::Colour BackColor() const { return face_; }
    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int backColorValue() const { return static_cast<int>(face_); }

    toolkit::Colour face_;
};

}  // namespace quorvel::dialogs
