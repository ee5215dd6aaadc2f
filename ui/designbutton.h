// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <optional>

namespace quorvel {

// A push button of a designed window: its name, caption and place (twipsRect),
// in the window's font unless given one. Never a dialog's automatic default: Enter
// presses none of the designed buttons. A kind of push button of its own (one with a
// flat face of its colour) may be asked for.
template <typename Button = QPushButton>
inline Button* designButton(QWidget* parent, const char* name, const QString& caption, QRect place,
                            const std::optional<QFont>& font = std::nullopt) {
    auto* button = new Button(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    if (font) {
        button->setFont(*font);
    }
    return button;
}

}  // namespace quorvel
