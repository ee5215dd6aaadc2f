// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <chrono>
#include <unordered_map>
#include <vector>

#include "toolkit/form1model.h"

#include "controlwidgets.h"
#include "picturestore.h"
#include "tablescale.h"

namespace quorvel::table {

// The table as the player sees it: one widget per control of the model, stacked as
// designed, scaled to fit, centred on the table colour. It mirrors every change of
// the model at once and paints it before the game goes on. A motion is held on
// screen for a fixed interval each time a control has moved a design pixel, so it
// can be seen and lasts as long on any screen; while it is held the window stays
// alive to its window system, and input aimed at the table is dropped.
class TableView : public QWidget, public toolkit::Presenter {
    Q_OBJECT

public:
    TableView(toolkit::Form1Model& model, PictureStore& store, QWidget* parent = nullptr);

    void propertyChanged(const toolkit::Control& control, toolkit::Property property) override;

    // Off for tests and benchmarks, which want the moves without the waiting.
    void setPacing(bool on) { pacing_ = on; }
    bool pacing() const { return pacing_; }

    // Called when a game handler is done: input that reached the table while a
    // motion of it was held is dropped, then the table takes input again, and the
    // focus, if its button died, settles on the next live one in Tab order.
    void endMotion();
    // A motion is being held on screen (between its first held step and endMotion).
    bool inMotion() const { return inMotion_; }
    // How many frames of motions have been held on screen so far.
    long heldFrames() const { return heldFrames_; }

    const TableScale& scale() const { return scale_; }
    // The design area; every control's widget is its child.
    QWidget* surface() const { return surface_; }
    QWidget* widgetFor(const toolkit::Control& control) const;

    toolkit::Colour tableColour() const { return tableColour_; }
    void setTableColour(toolkit::Colour colour);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QWidget* widget;
        ControlView* view;
        // Where the control stood, in twips, when a step of it was last held.
        QPoint heldAt;
    };

    template <typename Widget, typename Control, typename... Extra>
    void addWidget(Control& control, Extra&... extra);
    void applyScale();
    void moveControl(const toolkit::Control& control, Entry& entry, bool motionStep);
    void holdUntilNextStep();
    bool isTableInput(QObject* watched, const QEvent* event) const;
    // A focused button that dies hands the focus on to the next live one in Tab
    // order, once the game step that killed it is done.
    void passFocusOn(QWidget* leaving);
    void settleFocusSoon();
    void settleFocus();
    void paintNow(const QRegion& region);

    toolkit::Form1Model& model_;
    PictureStore& store_;
    QWidget* surface_;
    TableScale scale_;
    std::unordered_map<const toolkit::Control*, Entry> entries_;
    toolkit::Colour tableColour_ = 0x000000;
    bool pacing_ = true;
    bool inMotion_ = false;
    long heldFrames_ = 0;
    // The table's buttons in Tab order, and the one after which the focus waits for
    // a button to come alive (-1: it waits for none).
    std::vector<QWidget*> focusOrder_;
    int focusWaitsAfter_ = -1;
    bool settlePosted_ = false;
    std::chrono::steady_clock::time_point nextStep_{};
};

}  // namespace quorvel::table
