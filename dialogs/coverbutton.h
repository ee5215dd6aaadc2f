// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "table/picturebutton.h"
#include "toolkit/control.h"

namespace quorvel::dialogs {

// A classic picture button that shows a card back: its normal picture, the
// pressed one while held down and the disabled one while disabled, on its back
// colour. Without a disabled picture of its own it shows the platform's greyed
// rendering of the normal one. The dialog names and places it.
class CoverButton : public table::PictureButton {
    Q_OBJECT

public:
    CoverButton(const QString& picture, const QString& downPicture, const QString& disabledPicture,
                toolkit::Colour backColor, QWidget* parent);

    toolkit::Colour BackColor() const { return control().BackColor(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double ratio_ = 0.0;  // the screen's, when the pictures were drawn
};

}  // namespace quorvel::dialogs
