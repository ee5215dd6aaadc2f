// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control.h"

#include <array>

namespace quorvel::toolkit {

// Indexes by enumerator order, so the array must list the names in the enum's order.
// std::array::at throws std::out_of_range for a value outside the ten.
std::string_view propertyName(Property property) {
    static constexpr std::array<std::string_view, 10> names = {
        "Caption", "ForeColor", "BackColor", "Enabled", "Visible",
        "Top",     "Left",      "Width",     "Height",  "Picture",
    };
    return names.at(static_cast<std::size_t>(property));
}

Control::Control(ControlKind kind, std::string name, Geometry geometry, int index)
    : kind_(kind), name_(std::move(name)), index_(index), geometry_(geometry) {}

// index_ below 0 marks a lone control. An array member gets its index appended, so name held1 with
// index 2 gives held1(2).
std::string Control::qualifiedName() const {
    if (index_ < 0) {
        return name_;
    }
    return name_ + "(" + std::to_string(index_) + ")";
}

// Every setter calls this after storing its value, so a presenter that reads value() sees the new
// one. With no presenter the write is only stored.
void Control::notify(Property property) {
    if (presenter_ != nullptr) {
        presenter_->propertyChanged(*this, property);
    }
}

// There is no comparison with the old value, so a repeated write is still reported.
void Control::setLeft(int value) {
    geometry_.left = value;
    notify(Property::Left);
}

void Control::setTop(int value) {
    geometry_.top = value;
    notify(Property::Top);
}

void Control::setWidth(int value) {
    geometry_.width = value;
    notify(Property::Width);
}

void Control::setHeight(int value) {
    geometry_.height = value;
    notify(Property::Height);
}

void Control::setEnabled(bool value) {
    enabled_ = value;
    notify(Property::Enabled);
}

void Control::setVisible(bool value) {
    visible_ = value;
    notify(Property::Visible);
}

// Answers the properties every control has. Caption, the colours and Picture fall to the default
// empty string unless a subclass overrides them.
PropertyValue Control::value(Property property) const {
    switch (property) {
        case Property::Enabled:
            return enabled_;
        case Property::Visible:
            return visible_;
        case Property::Top:
            return geometry_.top;
        case Property::Left:
            return geometry_.left;
        case Property::Width:
            return geometry_.width;
        case Property::Height:
            return geometry_.height;
        default:
            return std::string{};
    }
}

// The back colour starts at the header's default and transparent starts true, so only caption,
// fore colour, font and alignment come from the arguments.
Label::Label(std::string name, Geometry geometry, std::string caption, Colour foreColor, Font font,
             Alignment alignment)
    : Control(ControlKind::Label, std::move(name), geometry),
      caption_(std::move(caption)),
      foreColor_(foreColor),
      font_(std::move(font)),
      alignment_(alignment) {}

void Label::setCaption(std::string text) {
    caption_ = std::move(text);
    notify(Property::Caption);
}

void Label::setForeColor(Colour colour) {
    foreColor_ = colour;
    notify(Property::ForeColor);
}

void Label::setBackColor(Colour colour) {
    backColor_ = colour;
    notify(Property::BackColor);
}

// Caption and both colours come from the label; anything else falls through to Control::value.
PropertyValue Label::value(Property property) const {
    switch (property) {
        case Property::Caption:
            return caption_;
        case Property::ForeColor:
            return foreColor_;
        case Property::BackColor:
            return backColor_;
        default:
            return Control::value(property);
    }
}

// Only the back colour comes from the design here; caption and all three pictures start empty.
CommandButton::CommandButton(std::string name, Geometry geometry, Colour backColor)
    : Control(ControlKind::CommandButton, std::move(name), geometry), backColor_(backColor) {}

void CommandButton::setCaption(std::string text) {
    caption_ = std::move(text);
    notify(Property::Caption);
}

void CommandButton::setBackColor(Colour colour) {
    backColor_ = colour;
    notify(Property::BackColor);
}

void CommandButton::setPicture(PictureRef picture) {
    picture_ = std::move(picture);
    notify(Property::Picture);
}

// Picture reports only the name, not its source, so a resource and a file with the same name
// report alike.
PropertyValue CommandButton::value(Property property) const {
    switch (property) {
        case Property::Caption:
            return caption_;
        case Property::BackColor:
            return backColor_;
        case Property::Picture:
            return picture_.name;
        default:
            return Control::value(property);
    }
}

Image::Image(std::string name, Geometry geometry, bool stretch, int index)
    : Control(ControlKind::Image, std::move(name), geometry, index), stretch_(stretch) {}

void Image::setPicture(PictureRef picture) {
    picture_ = std::move(picture);
    notify(Property::Picture);
}

// Only Picture is added; a Caption or a colour asked of an Image still gets Control's empty
// string.
PropertyValue Image::value(Property property) const {
    if (property == Property::Picture) {
        return picture_.name;
    }
    return Control::value(property);
}

}  // namespace quorvel::toolkit
