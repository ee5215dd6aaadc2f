#include "picturebutton.h"

#include <QPainter>
#include <algorithm>

namespace quorvel::table {

PictureButton::PictureButton(const toolkit::CommandButton& button, PictureStore& store,
                             QWidget* parent)
    : QAbstractButton(parent), button_(button), store_(store) {
    setObjectName(QString::fromStdString(button.qualifiedName()));
    setText(QString::fromStdString(button.Caption()));
    setToolTip(QString::fromStdString(button.ToolTipText()));
    // The machine is played with the mouse; a focus frame would sit on the tiles.
    setFocusPolicy(Qt::NoFocus);
}

PictureButton::Look PictureButton::look() const {
    // The control's own state, not the window's: a disabled window (a dialog is
    // open) leaves its buttons looking as they were.
    if (!button_.Enabled()) {
        return Look::Disabled;
    }
    return isDown() ? Look::Down : Look::Normal;
}

const toolkit::PictureRef& PictureButton::pictureFor(Look look) const {
    const toolkit::PictureRef& own = look == Look::Down       ? button_.DownPicture()
                                     : look == Look::Disabled ? button_.DisabledPicture()
                                                              : button_.Picture();
    return own.empty() ? button_.Picture() : own;
}

QString PictureButton::shownPicture() const {
    return qtPictureName(pictureFor(look()));
}

void PictureButton::sync(toolkit::Property property) {
    switch (property) {
        case toolkit::Property::Caption:
            setText(QString::fromStdString(button_.Caption()));
            break;
        case toolkit::Property::Picture:
            render();
            break;
        default:
            break;
    }
}

void PictureButton::rescale(const TableScale& scale) {
    factor_ = scale.factor();
    render();
}

void PictureButton::render() {
    const double ratio = devicePixelRatioF();
    for (Look each : {Look::Normal, Look::Down, Look::Disabled}) {
        const toolkit::PictureRef& picture = pictureFor(each);
        rendered_[static_cast<std::size_t>(each)] = drawnPicture(
            store_, picture, factor_, ratio, QSizeF(store_.designSize(picture)) * factor_);
    }
}

QSize PictureButton::sizeHint() const {
    return size();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor back = qtColour(button_.BackColor());
    painter.fillRect(rect(), back);

    const Look current = look();
    const QPixmap& pixmap = rendered_[static_cast<std::size_t>(current)];
    if (!pixmap.isNull()) {
        const QSizeF logical = pixmap.deviceIndependentSize();
        const QPointF corner((width() - logical.width()) / 2.0,
                             (height() - logical.height()) / 2.0);
        painter.drawPixmap(corner.toPoint(), pixmap);
    }

    // A raised bevel, sunk while held down, one design pixel wide at any scale.
    const int edge = std::max(1, qRound(factor_));
    const bool dim = back.value() < 64;  // black has no lighter or darker shade
    const QColor highlight = dim ? QColor(0x80, 0x80, 0x80) : back.lighter(150);
    const QColor shadow = dim ? QColor(0x20, 0x20, 0x20) : back.darker(200);
    const QColor topLeft = current == Look::Down ? shadow : highlight;
    const QColor bottomRight = current == Look::Down ? highlight : shadow;
    painter.fillRect(0, 0, width(), edge, topLeft);
    painter.fillRect(0, 0, edge, height(), topLeft);
    painter.fillRect(0, height() - edge, width(), edge, bottomRight);
    painter.fillRect(width() - edge, 0, edge, height(), bottomRight);
}

}  // namespace quorvel::table
