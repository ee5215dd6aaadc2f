// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlwidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "designtext.h"
#include "tableaccessibility.h"
#include "tablefonts.h"

namespace quorvel::table {

// The store draws at factor times ratio, so a table at factor 1.5 on a ratio 2 screen asks for a
// drawing at 3; a logical size of 100 by 40 then needs 200 by 80 device pixels, and only a drawing
// of another size is scaled to it, aspect ignored.
QPixmap drawnPicture(PictureStore& store, const toolkit::PictureRef& picture, double factor,
                     double ratio, QSizeF logical) {
    const QImage drawing = store.image(picture, factor * ratio);
    const QSize device(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    // A picture the store cannot draw, or a size that rounds to nothing (a logical width of 0.2 at
    // ratio 1 gives 0), yields a null pixmap.
    if (drawing.isNull() || device.isEmpty()) {
        return {};
    }
    QPixmap pixmap =
        QPixmap::fromImage(drawing.size() == device ? drawing
                                                    : drawing.scaled(device, Qt::IgnoreAspectRatio,
                                                                     Qt::SmoothTransformation));
    // With the ratio set, 200 by 80 device pixels at ratio 2 paint over 100 by 40 logical ones.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

LabelWidget::LabelWidget(const toolkit::Label& label, QWidget* parent)
    : QWidget(parent), label_(label), text_(shownText(label.Caption())), foreColor_(foreColor()) {
    installTableAccessibility();
    setObjectName(QString::fromStdString(label.qualifiedName()));
    setToolTip(shownText(label.ToolTipText()));
}

void LabelWidget::sync(toolkit::Property property) {
    if (property == toolkit::Property::Caption) {
        const QString before = text_;
        text_ = shownText(label_.Caption());
        // Only a caption that differs is reported; writing the same words again stays silent.
        if (text_ != before) {
            captionChanged(*this);
        }
    } else if (property == toolkit::Property::ForeColor) {
        const int before = foreColor_;
        foreColor_ = foreColor();
        if (foreColor_ != before) {
            foreColourChanged(*this);
        }
    }
}

void LabelWidget::rescale(const TableScale& scale) {
    // The size comes from the design's point size each time, never from the current font, so
    // repeated rescales do not compound.
    font_ = designFont(label_.font(), scale.fontPixels(label_.font().pointSize));
    setFont(font_);
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!label_.transparent()) {
        painter.fillRect(rect(), qtColour(label_.BackColor()));
    }
    painter.setFont(font_);
    painter.setPen(qtColour(label_.ForeColor()));
    // Any alignment other than Right or Center stays left.
    Qt::Alignment alignment = Qt::AlignLeft;
    if (label_.alignment() == toolkit::Alignment::Right) {
        alignment = Qt::AlignRight;
    } else if (label_.alignment() == toolkit::Alignment::Center) {
        alignment = Qt::AlignHCenter;
    }
    // Labels break a caption that is too long at its words and cut what stays outside.
    painter.drawText(rect(), static_cast<int>(alignment | Qt::AlignTop | Qt::TextWordWrap), text_);
}

ImageWidget::ImageWidget(const toolkit::Image& image, PictureStore& store, QWidget* parent)
    : QWidget(parent), image_(image), picture_(picture()), store_(store) {
    installTableAccessibility();
    setObjectName(QString::fromStdString(image.qualifiedName()));
}

void ImageWidget::sync(toolkit::Property property) {
    if (property == toolkit::Property::Picture) {
        // The pixmap is redrawn even for the same name; only the report waits on a difference.
        render();
        const QString before = picture_;
        picture_ = picture();
        if (picture_ != before) {
            pictureChanged(*this);
        }
    }
}

void ImageWidget::rescale(const TableScale& scale) {
    factor_ = scale.factor();
    render();
}

void ImageWidget::resizeEvent(QResizeEvent*) {
    // Only a stretched picture depends on the widget's size; an unstretched one keeps its design
    // size times the factor.
    if (image_.Stretch()) {
        render();
    }
}

void ImageWidget::render() {
    // The pixmap is only dropped here; rendered() draws it anew on the next paint.
    rendered_.reset();
    update();
}

const QPixmap& ImageWidget::rendered() {
    if (!rendered_) {
        const toolkit::PictureRef& picture = image_.Picture();
        QSize logical = size();
        // Unstretched, a design size of 40 by 60 at factor 1.5 gives 60 by 90 logical pixels;
        // stretched, the widget's own size is used.
        if (!image_.Stretch()) {
            const QSize design = store_.designSize(picture);
            logical = QSize(qRound(design.width() * factor_), qRound(design.height() * factor_));
        }
        rendered_ = drawnPicture(store_, picture, factor_, devicePixelRatioF(), logical);
    }
    return *rendered_;
}

void ImageWidget::paintEvent(QPaintEvent*) {
    const QPixmap& pixmap = rendered();
    // A null pixmap paints nothing, not even a focus mark.
    if (pixmap.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap);
    if (showsFocusMark()) {
        // The buttons' mark: black dotted with white, one design pixel wide, inside
        // the card's edge, seen on a face and on every back.
        const int edge = std::max(1, qRound(factor_));
        const QRectF mark = QRectF(pixmap.rect().topLeft(), pixmap.deviceIndependentSize())
                                .adjusted(2.5 * edge, 2.5 * edge, -2.5 * edge, -2.5 * edge);
        painter.setPen(QPen(Qt::black, edge));
        // The solid black pass goes first and the white dots over it, so the line alternates black
        // and white.
        painter.drawRect(mark);
        painter.setPen(QPen(Qt::white, edge, Qt::DotLine));
        painter.drawRect(mark);
    }
}

bool ImageWidget::showsFocusMark() const {
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void ImageWidget::mousePressEvent(QMouseEvent* event) {
    // A player back on the mouse sees no focus mark until the next Tab.
    if (focusPolicy() != Qt::NoFocus) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    }
    // A press of another button clears this, so a release that follows it is no click.
    leftDown_ = event->button() == Qt::LeftButton;
    emit mousePressed(event->button());
}

void ImageWidget::keyPressEvent(QKeyEvent* event) {
    // Space toggles a focused card as a left click does, once however long it is held;
    // every other key goes on to the window.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // Auto-repeats are ignored so that a held Space toggles a card once.
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void ImageWidget::click() {
    // Both signals go out, so a card wired to either (mousePressed or clicked) answers.
    emit mousePressed(Qt::LeftButton);
    emit clicked();
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Only the release point is tested: a press that leaves the card and comes back still clicks.
    const bool click = leftDown_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    leftDown_ = false;
    if (click) {
        emit clicked();
    }
}

}  // namespace quorvel::table
