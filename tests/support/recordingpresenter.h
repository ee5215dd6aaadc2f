// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "toolkit/control.h"

namespace quorvel::testing {

// Keeps every property write in order, so a test can check a whole sequence:
// step counts, end positions, which label turned white and when.
class RecordingPresenter : public toolkit::Presenter {
public:
    struct Change {
        std::string control;  // qualified name, "held1(0)" for array members
        toolkit::Property property;
        toolkit::PropertyValue value;
        bool operator==(const Change&) const = default;
    };

    void propertyChanged(const toolkit::Control& control, toolkit::Property property) override;

    const std::vector<Change>& changes() const { return changes_; }
    void clear() { changes_.clear(); }

    // The values written to one property of one control, in order.
    std::vector<toolkit::PropertyValue> valuesOf(const std::string& control,
                                                 toolkit::Property property) const;
    // The names of the controls whose property was written, in order.
    std::vector<std::string> controlsWriting(toolkit::Property property) const;

private:
    std::vector<Change> changes_;
};

}  // namespace quorvel::testing
