// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <array>
#include <memory>
#include <optional>

#include "controlwidgets.h"

namespace quorvel::table {

// A command button of the graphical style: its back colour with a bevel, and its
// normal picture, the pressed one while held down, the disabled one while disabled.
// A look without a picture of its own shows the normal picture, except that a
// classic button greys it.
class PictureButton : public QAbstractButton, public ControlView {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture)
    Q_PROPERTY(QString downPicture READ downPicture)
    Q_PROPERTY(QString disabledPicture READ disabledPicture)
    Q_PROPERTY(QString shownPicture READ shownPicture)
    Q_PROPERTY(int backColor READ backColor)

public:
    enum class Look { Normal, Down, Disabled };
    // The table's buttons show their control's state, so a disabled window (a
    // dialog is open) leaves them looking as they were; their bevel is shaded from
    // the back colour, and a focus mark shows inside it while the keyboard is in
    // use. The dialogs' classic buttons grey with their window, press their picture
    // in by a pixel and have a white and black bevel.
    enum class Style { Table, Classic };

    PictureButton(const toolkit::CommandButton& button, PictureStore& store, QWidget* parent);

    QString picture() const { return qtPictureName(button_.Picture()); }
    QString downPicture() const { return qtPictureName(button_.DownPicture()); }
    QString disabledPicture() const { return qtPictureName(button_.DisabledPicture()); }
    int backColor() const { return static_cast<int>(button_.BackColor()); }

    Look look() const;
    // The name of the picture drawn in the current look; empty when none.
    QString shownPicture() const;

    void sync(toolkit::Property property) override;
    void rescale(const TableScale& scale) override;

    QSize sizeHint() const override;

    // The table's button has the focus and the keyboard moved it there.
    bool showsFocusMark() const;

protected:
    // A button that no model holds keeps its control itself.
    PictureButton(std::unique_ptr<const toolkit::CommandButton> button, PictureStore& store,
                  Style style, QWidget* parent);

    const toolkit::CommandButton& control() const { return button_; }
    // Forgets the pictures drawn so far: each is drawn anew for the table's factor and
    // the widget's screen when it is next shown.
    void render();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    PictureButton(const toolkit::CommandButton& button, PictureStore& store, Style style,
                  QWidget* parent);

    const toolkit::PictureRef& pictureFor(Look look) const;
    // The platform's greyed rendering of the normal picture stands in for a missing
    // disabled one.
    bool greyed(Look look) const;

    std::unique_ptr<const toolkit::CommandButton> ownControl_;
    const toolkit::CommandButton& button_;
    PictureStore& store_;
    Style style_;
    double factor_ = 1.0;
    // The picture of a look drawn when first painted: a start-up pays only for the
    // looks on screen, once, at the window's final size.
    const QPixmap& rendered(Look look);

    std::array<std::optional<QPixmap>, 3> rendered_;  // by Look
};

}  // namespace quorvel::table
