#pragma once

#include <string>
#include <vector>

#include "control.h"

namespace quorvel::toolkit {

// Keeps every property write in order, so a test can check a whole sequence:
// step counts, end positions, which label turned white and when.
class RecordingPresenter : public Presenter {
public:
    struct Change {
        std::string control;  // qualified name, "held1(0)" for array members
        Property property;
        PropertyValue value;
        bool operator==(const Change&) const = default;
    };

    void propertyChanged(const Control& control, Property property) override;

    const std::vector<Change>& changes() const { return changes_; }
    void clear() { changes_.clear(); }

    // The values written to one property of one control, in order.
    std::vector<PropertyValue> valuesOf(const std::string& control, Property property) const;
    // The names of the controls whose property was written, in order.
    std::vector<std::string> controlsWriting(Property property) const;

private:
    std::vector<Change> changes_;
};

}  // namespace quorvel::toolkit
