#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <array>

#include "controlwidgets.h"

namespace quorvel::table {

// A command button of the graphical style: its back colour with a bevel, and its
// normal picture, the pressed one while held down, the disabled one while disabled.
// A look without a picture of its own shows the normal picture.
class PictureButton : public QAbstractButton, public ControlView {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture)
    Q_PROPERTY(QString downPicture READ downPicture)
    Q_PROPERTY(QString disabledPicture READ disabledPicture)
    Q_PROPERTY(QString shownPicture READ shownPicture)
    Q_PROPERTY(int backColor READ backColor)

public:
    enum class Look { Normal, Down, Disabled };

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const toolkit::PictureRef& pictureFor(Look look) const;
    void render();

    const toolkit::CommandButton& button_;
    PictureStore& store_;
    double factor_ = 1.0;
    std::array<QPixmap, 3> rendered_;  // by Look
};

}  // namespace quorvel::table
