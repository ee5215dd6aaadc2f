// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDrag>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

#include "dialog4.h"
#include "drivelist.h"
#include "filelist.h"
#include "folderlist.h"

namespace quorvel::dialogs {

void Dialog4::File1_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint place) {
    // The marker: as wide as the list, one text line high, centred on the pointer.
    const int h = fontMetrics().height();
    Label1_->setGeometry(File1_->x(), File1_->y() + place.y() - h / 2, File1_->width(), h);

    // The name goes into the text field before the drag starts: the drag holds the
    // mouse until the button is released, and the pressed name should show at once.
    Text1_->setText(File1_->FileName());

    auto* drag = new QDrag(Label1_);
    auto* marker = new QMimeData;
    marker->setData(kMarkerType, File1_->FileName().toUtf8());
    drag->setMimeData(marker);

    // The drag shows the outline of the marker's rectangle; the marker itself
    // stays hidden.
    const qreal ratio = devicePixelRatioF();
    QPixmap outline(Label1_->size() * ratio);
    outline.setDevicePixelRatio(ratio);
    outline.fill(Qt::transparent);
    {
        QPainter painter(&outline);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(QRect(QPoint(0, 0), Label1_->size()).adjusted(0, 0, -1, -1));
    }
    drag->setPixmap(outline);
    drag->setHotSpot(QPoint(place.x(), h / 2));
    runDrag(*drag);
}

void Dialog4::runDrag(QDrag& drag) {
    drag.exec(Qt::MoveAction);
}

void Dialog4::Form_DragOver(QWidget* source, int state) {
    setNoDropPointer(source, state);
}

void Dialog4::Dir1_DragOver(QWidget* source, int state) {
    setNoDropPointer(source, state);
}

void Dialog4::Drive1_DragOver(QWidget* source, int state) {
    setNoDropPointer(source, state);
}

void Dialog4::setNoDropPointer(QWidget* source, int state) {
    if (source == nullptr) {
        return;
    }
    if (state == 0) {
        source->setCursor(Qt::ForbiddenCursor);
    } else if (state == 1) {
        source->unsetCursor();
    }
}

bool Dialog4::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragLeave && type != QEvent::DragMove &&
        type != QEvent::Drop) {
        return SettingsDialog::eventFilter(watched, event);
    }
    int state = -1;
    if (type == QEvent::DragEnter) {
        const auto* enter = static_cast<QDragEnterEvent*>(event);
        if (enter->mimeData() != nullptr && enter->mimeData()->hasFormat(kMarkerType)) {
            state = 0;
        }
    } else if (type == QEvent::DragLeave) {
        state = 1;
    }
    if (state >= 0) {
        if (watched == Drive1_) {
            Drive1_DragOver(Label1_, state);
        } else if (watched == Dir1_->viewport()) {
            Dir1_DragOver(Label1_, state);
        } else {
            Form_DragOver(Label1_, state);
        }
    }
    // Nothing here takes a drop, so the drag keeps its no-drop pointer.
    event->ignore();
    return true;
}

}  // namespace quorvel::dialogs
