// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QMenuBar>
#include <QWidget>
#include <memory>
#include <ostream>

#include "table/form1.h"
#include "table/tableaccessibility.h"
#include "table/tableview.h"
#include "toolkit/picturenames.h"

// Texts read as text when a comparison fails.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace quorvel::testing {

// The table's controls by name, left to right (the paytable from the top).
inline constexpr const char* kCards[] = {"Bild1", "Bild2", "Bild3", "Bild4", "Bild5"};
inline constexpr const char* kCoins[] = {"coin1", "coin2", "coin3", "coin4", "coin5"};
inline constexpr const char* kValueLabels[] = {"Wert_rf", "wert_sf", "Wert_4k",
                                               "Wert_fh", "Wert_fl", "Wert_st",
                                               "Wert_3k", "Wert_tp", "Wert_pr"};

// What a screen reader should say of a card picture, worked out from the picture the
// player sees: "Queen of diamonds" for a face, "card back" for a cover, "no card" for
// none. The table names cards from the machine's state; the two must agree.
inline QString seenCard(const QString& picture) {
    if (picture.isEmpty()) {
        return QStringLiteral("no card");
    }
    for (std::string_view back : toolkit::pictures::kBacks) {
        if (picture == QLatin1String(back.data(), static_cast<qsizetype>(back.size()))) {
            return QStringLiteral("card back");
        }
    }
    for (int code = 1; code <= 52; ++code) {
        if (picture.compare(QString::fromStdString(toolkit::pictures::faceName(code)),
                            Qt::CaseInsensitive) == 0) {
            return table::cardName(code);
        }
    }
    return picture;
}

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
