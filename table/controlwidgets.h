// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <optional>

#include "toolkit/control.h"
#include "ui/qtcolour.h"

#include "picturestore.h"
#include "tablescale.h"

namespace quorvel::table {

inline QString qtPictureName(const toolkit::PictureRef& picture) {
    return QString::fromStdString(picture.name);
}

// A picture as the table's widgets draw it: the store's drawing for the table's
// factor on a screen of the given ratio, at a size in logical pixels. Scaled once
// here, so that a paint, a motion step's too, only copies pixels. Null when there
// is nothing to draw.
QPixmap drawnPicture(PictureStore& store, const toolkit::PictureRef& picture, double factor,
                     double ratio, QSizeF logical);

// A widget that shows one control of the model. The view tells it which property
// changed; it reads the new value from the control.
class ControlView {
public:
    virtual ~ControlView() = default;
    virtual void sync(toolkit::Property property) = 0;
    virtual void rescale(const TableScale& scale) = 0;
};

// A label: its caption in its font and colour, on a transparent or coloured back.
class LabelWidget : public QWidget, public ControlView {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(int foreColor READ foreColor)
    Q_PROPERTY(int backColor READ backColor)

public:
    LabelWidget(const toolkit::Label& label, QWidget* parent);

    QString text() const { return text_; }
    int foreColor() const { return static_cast<int>(label_.ForeColor()); }
    int backColor() const { return static_cast<int>(label_.BackColor()); }

    void sync(toolkit::Property property) override;
    void rescale(const TableScale& scale) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const toolkit::Label& label_;
    QString text_;
    // The colour last synced: a screen reader hears of a change.
    int foreColor_;
    QFont font_;
};

// An image control: its picture at the table's scale from the top-left corner, or
// stretched over the whole control. Reports mouse presses and left clicks. A card the
// view makes a focus stop takes Space as a left click, and shows a focus mark while
// the keyboard is in use, as the table's buttons do.
class ImageWidget : public QWidget, public ControlView {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture)
    Q_PROPERTY(bool stretch READ stretch)

public:
    ImageWidget(const toolkit::Image& image, PictureStore& store, QWidget* parent);

    QString picture() const { return qtPictureName(image_.Picture()); }
    bool stretch() const { return image_.Stretch(); }

    void sync(toolkit::Property property) override;
    void rescale(const TableScale& scale) override;

    // What a left click does, for a player who acts through a screen reader or Space.
    void click();

    // It has the focus and the keyboard moved it there.
    bool showsFocusMark() const;

signals:
    void mousePressed(Qt::MouseButton button);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void render();
    const QPixmap& rendered();

    const toolkit::Image& image_;
    // The picture last synced: a write of the same one changes nothing a reader hears.
    QString picture_;
    PictureStore& store_;
    double factor_ = 1.0;
    // Drawn when first painted, so that a hidden image or a size about to change
    // costs nothing.
    std::optional<QPixmap> rendered_;
    bool leftDown_ = false;
};

}  // namespace quorvel::table
