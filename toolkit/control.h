// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel::toolkit {

// Colours are 0x00BBGGRR: blue in the high byte, red in the low byte.
using Colour = std::uint32_t;

enum class Property {
    Caption,
    ForeColor,
    BackColor,
    Enabled,
    Visible,
    Top,
    Left,
    Width,
    Height,
    Picture,
};

std::string_view propertyName(Property property);

using PropertyValue = std::variant<bool, std::int32_t, Colour, std::string>;

enum class ControlKind { Label, CommandButton, Image };

class Control;

// Receives every property write of the controls it watches, in order.
class Presenter {
public:
    virtual ~Presenter() = default;
    virtual void propertyChanged(const Control& control, Property property) = 0;
};

struct Font {
    std::string family;
    double pointSize = 8.25;
    bool bold = false;
};

enum class Alignment { Left, Right, Center };

// Position and size in twips from the window's inner top-left corner.
struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A picture is named, never held: a resource name ("herzace", "101") or a file path.
// The view turns the name into pixels; an empty name is no picture.
struct PictureRef {
    enum class Source { None, Resource, File };
    Source source = Source::None;
    std::string name;

    static PictureRef resource(std::string name) { return {Source::Resource, std::move(name)}; }
    static PictureRef file(std::string path) { return {Source::File, std::move(path)}; }
    bool empty() const { return source == Source::None; }
    bool operator==(const PictureRef&) const = default;
};

// A control of a window as a plain object. Each write is reported, even one that
// repeats the current value: motions rely on every step reaching the screen.
class Control {
public:
    Control(ControlKind kind, std::string name, Geometry geometry, int index = -1);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    Control(Control&&) = default;
    Control& operator=(Control&&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    // "held1(2)" for a member of a control array, the plain name otherwise.
    std::string qualifiedName() const;

    int Left() const { return geometry_.left; }
    int Top() const { return geometry_.top; }
    int Width() const { return geometry_.width; }
    int Height() const { return geometry_.height; }
    const Geometry& geometry() const { return geometry_; }
    bool Enabled() const { return enabled_; }
    bool Visible() const { return visible_; }
    const std::string& ToolTipText() const { return toolTip_; }

    void setLeft(int value);
    void setTop(int value);
    void setWidth(int value);
    void setHeight(int value);
    void setEnabled(bool value);
    void setVisible(bool value);
    void setToolTipText(std::string text) { toolTip_ = std::move(text); }

    void setPresenter(Presenter* presenter) { presenter_ = presenter; }

    virtual PropertyValue value(Property property) const;

protected:
    void notify(Property property);

private:
    ControlKind kind_;
    std::string name_;
    int index_;
    Geometry geometry_;
    bool enabled_ = true;
    bool visible_ = true;
    std::string toolTip_;
    Presenter* presenter_ = nullptr;
};

class Label : public Control {
public:
    Label(std::string name, Geometry geometry, std::string caption, Colour foreColor, Font font,
          Alignment alignment = Alignment::Left);

    const std::string& Caption() const { return caption_; }
    Colour ForeColor() const { return foreColor_; }
    Colour BackColor() const { return backColor_; }
    const Font& font() const { return font_; }
    Alignment alignment() const { return alignment_; }
    // Transparent labels (the design's BackStyle 0) never show their BackColor.
    bool transparent() const { return transparent_; }

    void setCaption(std::string text);
    void setForeColor(Colour colour);
    void setBackColor(Colour colour);
    void setTransparent(bool transparent) { transparent_ = transparent; }

    PropertyValue value(Property property) const override;

private:
    std::string caption_;
    Colour foreColor_;
    Colour backColor_ = 0x0FAC0F;
    Font font_;
    Alignment alignment_;
    bool transparent_ = true;
};

// A command button of the graphical style: back colour plus normal, pressed and
// disabled pictures.
class CommandButton : public Control {
public:
    CommandButton(std::string name, Geometry geometry, Colour backColor);

    const std::string& Caption() const { return caption_; }
    Colour BackColor() const { return backColor_; }
    const PictureRef& Picture() const { return picture_; }
    const PictureRef& DownPicture() const { return downPicture_; }
    const PictureRef& DisabledPicture() const { return disabledPicture_; }

    void setCaption(std::string text);
    void setBackColor(Colour colour);
    void setPicture(PictureRef picture);
    // Design-time pictures: set before the window is shown, never changed by the game.
    void setDownPicture(PictureRef picture) { downPicture_ = std::move(picture); }
    void setDisabledPicture(PictureRef picture) { disabledPicture_ = std::move(picture); }

    PropertyValue value(Property property) const override;

private:
    std::string caption_;
    Colour backColor_;
    PictureRef picture_;
    PictureRef downPicture_;
    PictureRef disabledPicture_;
};

class Image : public Control {
public:
    Image(std::string name, Geometry geometry, bool stretch = false, int index = -1);

    const PictureRef& Picture() const { return picture_; }
    bool Stretch() const { return stretch_; }
    void setPicture(PictureRef picture);

    PropertyValue value(Property property) const override;

private:
    PictureRef picture_;
    bool stretch_;
};

}  // namespace quorvel::toolkit
