// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordingpresenter.h"

namespace quorvel::testing {

using toolkit::Control;
using toolkit::Property;
using toolkit::PropertyValue;

// Appends one Change for each write, reading the control's value when notified, so every write
// stays in order, repeats included.
void RecordingPresenter::propertyChanged(const Control& control, Property property) {
    changes_.push_back({control.qualifiedName(), property, control.value(property)});
}

// Scans the whole log; an unknown control or property gives an empty vector, not an error.
std::vector<PropertyValue> RecordingPresenter::valuesOf(const std::string& control,
                                                        Property property) const {
    std::vector<PropertyValue> values;
    for (const Change& change : changes_) {
        if (change.control == control && change.property == property) {
            values.push_back(change.value);
        }
    }
    return values;
}

// A control written twice appears twice, in write order: two writes to one label and one to
// another give three names.
std::vector<std::string> RecordingPresenter::controlsWriting(Property property) const {
    std::vector<std::string> names;
    for (const Change& change : changes_) {
        if (change.property == property) {
            names.push_back(change.control);
        }
    }
    return names;
}

}  // namespace quorvel::testing
