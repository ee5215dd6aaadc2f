// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coverbutton.h"

#include <memory>

#include "table/picturestore.h"

namespace quorvel::dialogs {
namespace {

// The cover buttons show only the program's own pictures, found by name: one
// store serves them all.
table::PictureStore& programPictures() {
    static table::PictureStore store;
    return store;
}

toolkit::PictureRef resource(const QString& name) {
    return name.isEmpty() ? toolkit::PictureRef()
                          : toolkit::PictureRef::resource(name.toStdString());
}

std::unique_ptr<const toolkit::CommandButton> coverControl(const QString& picture,
                                                           const QString& downPicture,
                                                           const QString& disabledPicture,
                                                           toolkit::Colour backColor) {
    auto control = std::make_unique<toolkit::CommandButton>("", toolkit::Geometry{}, backColor);
    control->setPicture(resource(picture));
    control->setDownPicture(resource(downPicture));
    control->setDisabledPicture(resource(disabledPicture));
    return control;
}

}  // namespace

CoverButton::CoverButton(const QString& picture, const QString& downPicture,
                         const QString& disabledPicture, toolkit::Colour backColor, QWidget* parent)
    : PictureButton(coverControl(picture, downPicture, disabledPicture, backColor),
                    programPictures(), Style::Classic, parent) {}

void CoverButton::paintEvent(QPaintEvent* event) {
    // No view rescales a dialog: the button draws its pictures for the screen it
    // is on, again when that changes.
    if (ratio_ != devicePixelRatioF()) {
        ratio_ = devicePixelRatioF();
        render();
    }
    PictureButton::paintEvent(event);
}

}  // namespace quorvel::dialogs
