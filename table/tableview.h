#pragma once

#include <QWidget>
#include <chrono>
#include <unordered_map>

#include "toolkit/form1model.h"

#include "controlwidgets.h"
#include "picturestore.h"
#include "tablescale.h"

namespace quorvel::table {

// The table as the player sees it: one widget per control of the model, stacked as
// designed, scaled to fit, centred on the table colour. It mirrors every change of
// the model at once and paints it before the game goes on; the steps of a motion
// are also held on screen for a fixed interval, so that they can be seen.
class TableView : public QWidget, public toolkit::Presenter {
    Q_OBJECT

public:
    TableView(toolkit::Form1Model& model, PictureStore& store, QWidget* parent = nullptr);

    void propertyChanged(const toolkit::Control& control, toolkit::Property property) override;

    // Off for tests and benchmarks, which want the moves without the waiting.
    void setPacing(bool on) { pacing_ = on; }
    bool pacing() const { return pacing_; }

    const TableScale& scale() const { return scale_; }
    // The design area; every control's widget is its child.
    QWidget* surface() const { return surface_; }
    QWidget* widgetFor(const toolkit::Control& control) const;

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
    void moveControl(const toolkit::Control& control, const Entry& entry, bool motionStep);
    void holdUntilNextStep() const;
    void paintNow(const QRegion& region);

    toolkit::Form1Model& model_;
    PictureStore& store_;
    QWidget* surface_;
    TableScale scale_;
    std::unordered_map<const toolkit::Control*, Entry> entries_;
    toolkit::Colour tableColour_ = 0x000000;
    bool pacing_ = true;
    std::chrono::steady_clock::time_point nextStep_{};
};

}  // namespace quorvel::table
