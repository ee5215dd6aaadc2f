// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturebutton.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <utility>

#include "designtext.h"
#include "tableaccessibility.h"

namespace quorvel::table {

// The public constructor always builds the table's style; the button's control stays owned by the
// caller, so it must outlive this widget.
PictureButton::PictureButton(const toolkit::CommandButton& button, PictureStore& store,
                             QWidget* parent)
    : PictureButton(button, store, Style::Table, parent) {}

// The delegated constructor binds button_ to the pointee before the pointer is moved into
// ownControl_. Moving a unique_ptr leaves the object at the same address, so the reference stays
// valid for the widget's life.
PictureButton::PictureButton(std::unique_ptr<const toolkit::CommandButton> button,
                             PictureStore& store, Style style, QWidget* parent)
    : PictureButton(*button, store, style, parent) {
    ownControl_ = std::move(button);
}

PictureButton::PictureButton(const toolkit::CommandButton& button, PictureStore& store, Style style,
                             QWidget* parent)
    : QAbstractButton(parent), button_(button), store_(store), style_(style) {
    // The object name and texts are copied from the control once here; later Caption changes reach
    // the widget only through sync().
    setObjectName(QString::fromStdString(button.qualifiedName()));
    setText(shownText(button.Caption()));
    setToolTip(shownText(button.ToolTipText()));
    if (style == Style::Table) {
        // Tab reaches the table's buttons and Space presses them, as any button's;
        // the focus mark shows only once the keyboard has moved the focus.
        setFocusPolicy(Qt::StrongFocus);
        // Their pictures say what they do; a screen reader needs it in words.
        nameTableButton(*this);
    }
}

// Qt sets WA_KeyboardFocusChange on the window when the focus moves by keyboard, and
// mousePressEvent clears it, so the mark needs both the focus and a keyboard move since the last
// click.
bool PictureButton::showsFocusMark() const {
    return style_ == Style::Table && hasFocus() &&
           window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    // A player back on the mouse sees no focus mark until the next Tab.
    if (style_ == Style::Table) {
        // The attribute belongs to the window, so one click hides the mark on every table button,
        // not only this one.
        window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    }
    QAbstractButton::mousePressEvent(event);
}

// Disabled wins over Down, so a button disabled while held shows its disabled look.
PictureButton::Look PictureButton::look() const {
    // The table's buttons show the control's own state, not the window's.
    const bool enabled = style_ == Style::Table ? button_.Enabled() : isEnabled();
    if (!enabled) {
        return Look::Disabled;
    }
    return isDown() ? Look::Down : Look::Normal;
}

// An empty picture for Down or Disabled falls back to the normal picture; Normal returns Picture()
// either way.
const toolkit::PictureRef& PictureButton::pictureFor(Look look) const {
    const toolkit::PictureRef& own = look == Look::Down       ? button_.DownPicture()
                                     : look == Look::Disabled ? button_.DisabledPicture()
                                                              : button_.Picture();
    return own.empty() ? button_.Picture() : own;
}

// Only a classic button without its own disabled picture is greyed; a table button in the same
// case just shows its normal picture.
bool PictureButton::greyed(Look look) const {
    return style_ == Style::Classic && look == Look::Disabled && button_.DisabledPicture().empty();
}

QString PictureButton::shownPicture() const {
    const Look current = look();
    if (greyed(current)) {
        return QStringLiteral("greyed ") + picture();
    }
    return qtPictureName(pictureFor(current));
}

// Only Caption and Picture change what is drawn; a Picture change drops all three cached looks,
// since any of them may fall back to it.
void PictureButton::sync(toolkit::Property property) {
    switch (property) {
        case toolkit::Property::Caption:
            setText(shownText(button_.Caption()));
            break;
        case toolkit::Property::Picture:
            render();
            break;
        default:
            break;
    }
}

// The new factor takes effect when each look is next painted, through rendered().
void PictureButton::rescale(const TableScale& scale) {
    factor_ = scale.factor();
    render();
}

void PictureButton::render() {
    rendered_.fill(std::nullopt);
    update();
}

// The slot is filled on first use at the design size times the factor, e.g. 40x30 at 1.5 gives
// 60x45 logical pixels. The returned reference lasts until render() empties the slots.
const QPixmap& PictureButton::rendered(Look look) {
    std::optional<QPixmap>& slot = rendered_[static_cast<std::size_t>(look)];
    if (!slot) {
        const toolkit::PictureRef& picture = pictureFor(look);
        slot = drawnPicture(store_, picture, factor_, devicePixelRatioF(),
                            QSizeF(store_.designSize(picture)) * factor_);
    }
    return *slot;
}

// The hint reports the current size, so it follows whatever geometry the widget was given.
QSize PictureButton::sizeHint() const {
    return size();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor back = qtColour(button_.BackColor());
    painter.fillRect(rect(), back);

    const Look current = look();
    const bool down = current == Look::Down;
    // The pixmap is copied because greying replaces it, which leaves the cached picture untouched.
    QPixmap pixmap = rendered(current);
    if (greyed(current)) {
        QStyleOption option;
        option.initFrom(this);
        pixmap = style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
    }
    if (!pixmap.isNull()) {
        const QSizeF logical = pixmap.deviceIndependentSize();
        // The corner centres the picture in logical pixels: an 80x60 button with a 60x45 picture
        // gives (10, 7.5), which rounds to (10, 8).
        QPoint corner =
            QPointF((width() - logical.width()) / 2.0, (height() - logical.height()) / 2.0)
                .toPoint();
        if (down && style_ == Style::Classic) {
            corner += QPoint(1, 1);
        }
        painter.drawPixmap(corner, pixmap);
    }

    // A raised bevel, sunk while held down: the classic one of one-pixel lines,
    // the table's one design pixel wide at any scale.
    if (style_ == Style::Classic) {
        // Top and left are white and bottom and right black while raised; the colours swap while
        // held down.
        const QRect whole = rect();
        painter.setPen(down ? QColor(Qt::black) : QColor(Qt::white));
        painter.drawLine(whole.topLeft(), whole.topRight() - QPoint(1, 0));
        painter.drawLine(whole.topLeft(), whole.bottomLeft() - QPoint(0, 1));
        painter.setPen(down ? QColor(Qt::white) : QColor(Qt::black));
        painter.drawLine(whole.bottomLeft(), whole.bottomRight());
        painter.drawLine(whole.topRight(), whole.bottomRight());
    } else {
        // The table bevel is one design pixel rounded to device pixels, at least 1. A factor of
        // 2.4 gives 2, and 0.4 would give 0, which becomes 1.
        const int edge = std::max(1, qRound(factor_));
        // value() runs 0 to 255; below 64, lighter() and darker() barely differ from the back
        // colour, so fixed greys are used instead.
        const bool dim = back.value() < 64;  // black has no lighter or darker shade
        const QColor highlight = dim ? QColor(0x80, 0x80, 0x80) : back.lighter(150);
        const QColor shadow = dim ? QColor(0x20, 0x20, 0x20) : back.darker(200);
        const QColor topLeft = down ? shadow : highlight;
        const QColor bottomRight = down ? highlight : shadow;
        painter.fillRect(0, 0, width(), edge, topLeft);
        painter.fillRect(0, 0, edge, height(), topLeft);
        painter.fillRect(0, height() - edge, width(), edge, bottomRight);
        painter.fillRect(width() - edge, 0, edge, height(), bottomRight);
        if (showsFocusMark()) {
            // Black dotted with white inside the bevel: seen on every tile and colour.
            const QRectF mark =
                QRectF(rect()).adjusted(2.5 * edge, 2.5 * edge, -2.5 * edge, -2.5 * edge);
            painter.setPen(QPen(Qt::black, edge));
            painter.drawRect(mark);
            painter.setPen(QPen(Qt::white, edge, Qt::DotLine));
            painter.drawRect(mark);
        }
    }
}

}  // namespace quorvel::table
