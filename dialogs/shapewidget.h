// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "toolkit/control.h"

namespace quorvel::dialogs {

// A rectangle shape: a one-pixel border around a solid fill.
class ShapeWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int fillColor READ fillColorValue)

public:
    explicit ShapeWidget(QWidget* parent = nullptr);

    toolkit::Colour FillColor() const { return fillColor_; }
    void setFillColor(toolkit::Colour colour);
    toolkit::Colour BorderColor() const { return borderColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int fillColorValue() const { return static_cast<int>(fillColor_); }

    toolkit::Colour fillColor_ = 0x000000;
    toolkit::Colour borderColor_ = 0x000000;
};

}  // namespace quorvel::dialogs
