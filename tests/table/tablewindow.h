// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QMenuBar>
#include <QWidget>
#include <memory>

#include "table/form1.h"
#include "table/tableview.h"

namespace quorvel::testing {

// The table's controls by name, left to right (the paytable from the top).
inline constexpr const char* kCards[] = {"Bild1", "Bild2", "Bild3", "Bild4", "Bild5"};
inline constexpr const char* kCoins[] = {"coin1", "coin2", "coin3", "coin4", "coin5"};
inline constexpr const char* kValueLabels[] = {"Wert_rf", "wert_sf", "Wert_4k",
                                               "Wert_fh", "Wert_fl", "Wert_st",
                                               "Wert_3k", "Wert_tp", "Wert_pr"};

// The table window as the start screen leaves it, shown offscreen with its table
// area sized as asked (1024 x 721 is the design, pixel for pixel), motions unpaced.
struct TableWindow {
    explicit TableWindow(QSize inner = QSize(1024, 721),
                         std::unique_ptr<toolkit::PictureLoader> pictures = nullptr)
        : form(std::move(pictures)) {
        form.setCover("101");
        form.setMotionPacing(false);
        form.show();
        resizeInner(inner);
    }

    void resizeInner(QSize inner) {
        form.resize(inner.width(), inner.height() + form.menuBar()->sizeHint().height());
        QApplication::processEvents();
        // The menu bar takes what it takes; make up the difference once.
        const QSize off = inner - form.view().size();
        if (off != QSize(0, 0)) {
            form.resize(form.size() + off);
            QApplication::processEvents();
        }
    }

    template <typename Widget = QWidget>
    Widget* widget(const char* name) {
        return form.findChild<Widget*>(QLatin1String(name));
    }

    table::Form1 form;
};

}  // namespace quorvel::testing
