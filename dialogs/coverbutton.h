#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

#include "toolkit/control.h"

namespace quorvel::dialogs {

// A command button of the graphical style that shows a card back: its normal
// picture, the pressed one while held down and the disabled one while disabled,
// on its back colour. Without a disabled picture of its own it shows the
// platform's greyed rendering of the normal one.
class CoverButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString shownPicture READ shownPicture)
    Q_PROPERTY(int backColor READ backColorValue)

public:
    CoverButton(const QString& picture, const QString& downPicture, const QString& disabledPicture,
                toolkit::Colour backColor, QWidget* parent);

    QString picture() const { return picture_; }
    QString downPicture() const { return downPicture_; }
    QString disabledPicture() const { return disabledPicture_; }
    toolkit::Colour BackColor() const { return backColor_; }
    // The picture drawn now; "greyed <name>" for the platform's greyed rendering.
    QString shownPicture() const;

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmapFor(const QString& name) const;
    QPixmap shownPixmap() const;
    int backColorValue() const { return static_cast<int>(backColor_); }

    QString picture_;
    QString downPicture_;
    QString disabledPicture_;
    toolkit::Colour backColor_;
};

}  // namespace quorvel::dialogs
