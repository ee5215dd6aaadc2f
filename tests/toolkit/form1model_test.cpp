// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/form1model.h"

#include <gtest/gtest.h>

#include <set>

#include "recordingpresenter.h"

namespace quorvel::toolkit {
namespace {

// One expected label: the name passed to find, the designed caption, geometry in twips, fore
// colour as 0x00BBGGRR and initial visibility.
struct LabelRow {
    const char* name;
    const char* caption;
    Geometry geometry;
    Colour foreColor;
    bool visible;
};

// Each row is looked up by name and compared property by property. The row name streamed into
// every message identifies the label that failed.
TEST(Form1Model, LabelsStartAsDesigned) {
    const LabelRow rows[] = {
        {"Label_royalflush", "ROYAL FLUSH", {3360, 0, 2175, 375}, 0xFF0000, true},
        {"Wert_rf", "250", {6240, 0, 855, 255}, 0x5B5B5B, true},
        {"wert_sf", "50", {6240, 240, 855, 255}, 0x5B5B5B, true},
        {"Wert_fh", "8", {6120, 480, 975, 255}, 0x5B5B5B, true},
        {"Wert_st", "4", {6120, 720, 975, 255}, 0x5B5B5B, true},
        {"Wert_tp", "2", {6120, 960, 975, 255}, 0x5B5B5B, true},
        {"Wert_4k", "25", {11040, 0, 975, 255}, 0x5B5B5B, true},
        {"Wert_fl", "5", {11040, 240, 975, 255}, 0x5B5B5B, true},
        {"Wert_3k", "3", {11040, 480, 975, 255}, 0x5B5B5B, true},
        {"Wert_pr", "1", {11280, 720, 735, 255}, 0x5B5B5B, true},
        {"Label_prjorbetter", "PR J OR BETTER", {8400, 720, 2775, 375}, 0xFF0000, true},
        {"Label_3ofakind", "3 OF A KIND", {8400, 480, 3015, 375}, 0xC00000, true},
        {"Wert_cr", "0", {5640, 7680, 1695, 375}, 0xFFFFFF, true},
        {"Wert_of_win", "0", {7920, 7680, 1695, 375}, 0xFFFFFF, true},
        {"Wert_of_bet", "0", {10560, 7680, 1215, 375}, 0xFFFFFF, true},
        {"Label_credits", "CREDITS", {4320, 7800, 1215, 375}, 0xC00000, true},
        {"YOUWIN", "YOU WIN!", {5880, 2160, 3735, 1215}, 0x00FF00, false},
        {"GameOver", "GAME OVER", {4320, 2760, 6735, 1695}, 0x0000FF, true},
        {"gamespeed", "50", {1920, 1680, 975, 255}, 0x000000, false},
        {"Label1", "Label1", {360, 1680, 15, 255}, 0x000000, false},
    };
    Form1Model form;
    for (const LabelRow& row : rows) {
        // dynamic_cast yields null both for a name find does not know and for a control of another
        // kind. ASSERT_NE then ends the test before any dereference.
        auto* label = dynamic_cast<Label*>(form.find(row.name));
        ASSERT_NE(label, nullptr) << row.name;
        EXPECT_EQ(label->Caption(), row.caption) << row.name;
        EXPECT_EQ(label->Left(), row.geometry.left) << row.name;
        EXPECT_EQ(label->Top(), row.geometry.top) << row.name;
        EXPECT_EQ(label->Width(), row.geometry.width) << row.name;
        EXPECT_EQ(label->Height(), row.geometry.height) << row.name;
        EXPECT_EQ(label->ForeColor(), row.foreColor) << row.name;
        EXPECT_EQ(label->Visible(), row.visible) << row.name;
    }
    // Alignment is outside the rows. Only Wert_rf, a right-aligned value, and Label_royalflush, a
    // left-aligned caption, are sampled.
    EXPECT_EQ(form.Wert_rf.alignment(), Alignment::Right);
    EXPECT_EQ(form.Label_royalflush.alignment(), Alignment::Left);
}

// Each row checks left, width, back colour, enabled state and the picture's name. An empty name
// means the button has no picture at design time.
TEST(Form1Model, ButtonsStartAsDesigned) {
    struct Row {
        const char* name;
        int left, width;
        Colour backColor;
        bool enabled;
        const char* picture;
    };
    const Row rows[] = {
        {"coin5", 4320, 1215, 0x000000, true, "COIN5"},
        {"coin4", 5640, 1215, 0x000000, true, "COIN4"},
        {"coin3", 6960, 1215, 0x000000, true, ""},  // set when the window loads
        {"coin2", 8280, 1215, 0x000000, true, ""},
        {"coin1", 9600, 1215, 0x000000, true, ""},
        {"GIVE", 4320, 1215, 0x808080, false, "DRAW"},
        {"red", 6240, 615, 0xC0C0FF, false, ""},
        {"Comm_Gamble", 6960, 1215, 0x808080, false, "CHANCE"},
        {"Black", 8280, 615, 0x808080, false, ""},
        {"Comm_Take", 9600, 1215, 0x808080, false, "TAKEWIN"},
    };
    Form1Model form;
    for (const Row& row : rows) {
        auto* button = dynamic_cast<CommandButton*>(form.find(row.name));
        ASSERT_NE(button, nullptr) << row.name;
        EXPECT_EQ(button->Left(), row.left) << row.name;
        EXPECT_EQ(button->Width(), row.width) << row.name;
        EXPECT_EQ(button->BackColor(), row.backColor) << row.name;
        EXPECT_EQ(button->Enabled(), row.enabled) << row.name;
        EXPECT_EQ(button->Picture().name, row.picture) << row.name;
    }
    EXPECT_EQ(form.coin3.ToolTipText(), "Deal cards!");
    EXPECT_EQ(form.red.ToolTipText(), "Gamble!");
    EXPECT_EQ(form.Black.ToolTipText(), "");
    EXPECT_TRUE(form.SoundCO.Enabled());
    EXPECT_FALSE(form.SoundCO.Visible());
}

// card(p) is addressed by position 0 to 4. Every card starts disabled, with a PictureRef whose
// source is None, so empty() holds.
TEST(Form1Model, CardsHeldMarksAndBackground) {
    Form1Model form;
    const std::array<std::pair<int, int>, 5> places = {
        {{4200, 5640}, {5640, 5640}, {7080, 5640}, {11280, 6600}, {9960, 5520}}};
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(form.card(p).Left(), places[static_cast<std::size_t>(p)].first);
        EXPECT_EQ(form.card(p).Top(), places[static_cast<std::size_t>(p)].second);
        EXPECT_FALSE(form.card(p).Enabled());
        EXPECT_TRUE(form.card(p).Picture().empty());
    }
    EXPECT_TRUE(form.gamble.Enabled());
    const std::array<int, 5> heldLefts = {4200, 5640, 7080, 8520, 9840};
    for (int i = 0; i < 5; ++i) {
        // held1 is a control array: index i gives the qualified name "held1(i)", for example
        // "held1(3)". Every mark starts hidden and shows the HELD resource.
        const Image& mark = form.held1[static_cast<std::size_t>(i)];
        EXPECT_EQ(mark.qualifiedName(), "held1(" + std::to_string(i) + ")");
        EXPECT_EQ(mark.Left(), heldLefts[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(mark.Visible());
        EXPECT_EQ(mark.Picture().name, "HELD");
    }
    // Image2 is the stretched background; its size is compared in twips.
    EXPECT_TRUE(form.Image2.Stretch());
    EXPECT_EQ(form.Image2.Width(), 15375);
    EXPECT_EQ(form.Image2.Height(), 10815);
}

// Each qualifiedName must be new to the set. A duplicate, such as two held1 members with one
// index, fails and reports that name. The stacking order is checked only at its two ends.
TEST(Form1Model, EveryControlHasOneNameAndOnePlaceInTheStack) {
    Form1Model form;
    std::set<std::string> names;
    for (Control* control : form.allControls()) {
        EXPECT_TRUE(names.insert(control->qualifiedName()).second) << control->qualifiedName();
    }
    EXPECT_EQ(form.stackingOrder().back(), &form.Image2);
    EXPECT_EQ(form.stackingOrder().front(), &form.Label_credits);
    // An unknown name yields nullptr rather than a control.
    EXPECT_EQ(form.find("nothing"), nullptr);
}

// With a presenter attached, each setter reports once per call, including the repeated
// setVisible(true). Expected values are spelled with their exact variant types: bool for Visible,
// int32 for Top and the picture's name string for Picture.
TEST(Presenter, ReceivesEveryWriteInOrderEvenRepeats) {
    Form1Model form;
    testing::RecordingPresenter recorder;
    form.setPresenter(&recorder);
    form.GameOver.setVisible(true);
    form.GameOver.setVisible(true);
    form.Wert_cr.setCaption("-3");
    form.held1[2].setTop(10);
    form.coin1.setPicture(PictureRef::resource("BUTTON1"));

    using Change = testing::RecordingPresenter::Change;
    const std::vector<Change> expected = {
        {"GameOver", Property::Visible, true},
        {"GameOver", Property::Visible, true},
        {"Wert_cr", Property::Caption, std::string("-3")},
        {"held1(2)", Property::Top, std::int32_t{10}},
        {"coin1", Property::Picture, std::string("BUTTON1")},
    };
    EXPECT_EQ(recorder.changes(), expected);
    EXPECT_EQ(propertyName(Property::Picture), "Picture");

    // Detaching with nullptr stops the reports because notify checks for a null presenter. The
    // later caption write therefore leaves the record at five changes.
    form.setPresenter(nullptr);
    form.Wert_cr.setCaption("0");
    EXPECT_EQ(recorder.changes().size(), expected.size());
}

}  // namespace
}  // namespace quorvel::toolkit
