#include "coverbutton.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "resources/resourcelibrary.h"

#include "settingsdialog.h"

namespace quorvel::dialogs {

CoverButton::CoverButton(const QString& picture, const QString& downPicture,
                         const QString& disabledPicture, toolkit::Colour backColor, QWidget* parent)
    : QAbstractButton(parent),
      picture_(picture),
      downPicture_(downPicture),
      disabledPicture_(disabledPicture),
      backColor_(backColor) {
    setToolTip(QString());
}

QString CoverButton::shownPicture() const {
    if (!isEnabled()) {
        return disabledPicture_.isEmpty() ? QStringLiteral("greyed ") + picture_ : disabledPicture_;
    }
    return isDown() ? downPicture_ : picture_;
}

QPixmap CoverButton::pixmapFor(const QString& name) const {
    return resources::picture(name, devicePixelRatioF());
}

QPixmap CoverButton::shownPixmap() const {
    if (!isEnabled() && disabledPicture_.isEmpty()) {
        QStyleOption option;
        option.initFrom(this);
        return style()->generatedIconPixmap(QIcon::Disabled, pixmapFor(picture_), &option);
    }
    return pixmapFor(shownPicture());
}

void CoverButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect whole = rect();
    painter.fillRect(whole, qtColour(backColor_));

    const QPixmap shown = shownPixmap();
    if (!shown.isNull()) {
        const QSize size = shown.deviceIndependentSize().toSize();
        QRect place(QPoint(0, 0), size);
        place.moveCenter(whole.center());
        if (isDown()) {
            place.translate(1, 1);
        }
        painter.drawPixmap(place, shown);
    }

    // The classic bevel, turned in while held down.
    const bool down = isDown();
    painter.setPen(down ? QColor(Qt::black) : QColor(Qt::white));
    painter.drawLine(whole.topLeft(), whole.topRight() - QPoint(1, 0));
    painter.drawLine(whole.topLeft(), whole.bottomLeft() - QPoint(0, 1));
    painter.setPen(down ? QColor(Qt::white) : QColor(Qt::black));
    painter.drawLine(whole.bottomLeft(), whole.bottomRight());
    painter.drawLine(whole.topRight(), whole.bottomRight());
}

}  // namespace quorvel::dialogs
