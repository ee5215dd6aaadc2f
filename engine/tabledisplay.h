// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "toolkit/form1model.h"

#include "paytable.h"

// The table's small operations: how the machine's figures show on its controls.
namespace quorvel::engine {

// The paytable value label of a category, which also shows the current win.
toolkit::Label& valueLabel(toolkit::Form1Model& form, Category category);
// Each paytable value at the bet.
void scalePaytable(toolkit::Form1Model& form, int bet);
// Every paytable value back to grey: nothing lit.
void greyPaytable(toolkit::Form1Model& form);
// The credits in Wert_cr: green above 0, white at 0, red below.
void showCredits(toolkit::Form1Model& form, std::int32_t credits);
void setCoinsEnabled(toolkit::Form1Model& form, bool enabled);

}  // namespace quorvel::engine
