// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <unordered_map>
#include <vector>

#include "toolkit/form1model.h"

namespace quorvel::engine {
class Machine;
}

#include "controlwidgets.h"
#include "motionclock.h"
#include "picturestore.h"
#include "tablescale.h"

namespace quorvel::table {

// The table as the player sees it: one widget per control of the model, stacked as
// designed, scaled to fit, centred on the table colour. It mirrors every change of
// the model and paints it with the event loop's next frame. Its motion clock plays
// the game's motions a frame at a time, so they last as long on any screen.
class TableView : public QWidget, public toolkit::Presenter {
    Q_OBJECT

public:
    TableView(toolkit::Form1Model& model, PictureStore& store, QWidget* parent = nullptr);

    void propertyChanged(const toolkit::Control& control, toolkit::Property property) override;

    MotionClock& motionClock() { return clock_; }
    // How many frames of motions have been held on screen so far.
    long heldFrames() const { return clock_.heldFrames(); }

    // A game step begins, and ends with all its motions: while it runs, the focus
    // of a button or card that died waits; at its end it settles on the next live one
    // in Tab order.
    void beginStep() { stepRunning_ = true; }
    void endStep();

    const TableScale& scale() const { return scale_; }
    // The design area; every control's widget is its child.
    QWidget* surface() const { return surface_; }
    QWidget* widgetFor(const toolkit::Control& control) const;

    // The game the table shows, which a screen reader reads: the cards, the holds,
    // the lit line and the gamble card come from its state, never from the pictures
    // and colours that show them. None until it is given.
    void setMachine(const engine::Machine* machine) { machine_ = machine; }
    const engine::Machine* machine() const { return machine_; }

    toolkit::Colour tableColour() const { return tableColour_; }
    void setTableColour(toolkit::Colour colour);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry {
        QWidget* widget;
        ControlView* view;
    };

    template <typename Widget, typename Control, typename... Extra>
    void addWidget(Control& control, Extra&... extra);
    void applyScale();
    void moveControl(const toolkit::Control& control, Entry& entry);
    // A focused button or card that dies hands the focus on to the next live one in
    // Tab order, once the game step that killed it is done.
    void passFocusOn(QWidget* leaving);
    void settleFocusSoon();
    void settleFocus();
    // Where the focus goes for a live control it comes to: the coin of the last bet
    // for any coin, else the control itself.
    QWidget* lastBetsCoin(QWidget* coin) const;

    toolkit::Form1Model& model_;
    PictureStore& store_;
    const engine::Machine* machine_ = nullptr;
    QWidget* surface_;
    TableScale scale_;
    std::unordered_map<const toolkit::Control*, Entry> entries_;
    toolkit::Colour tableColour_ = 0x000000;
    MotionClock clock_;
    bool stepRunning_ = false;
    // The table's cards and buttons in Tab order, and the one after which the focus
    // waits for one to come alive (-1: it waits for none).
    std::vector<QWidget*> focusOrder_;
    int focusWaitsAfter_ = -1;
    bool settlePosted_ = false;
};

}  // namespace quorvel::table
