// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tableview.h"

#include <QApplication>
#include <QResizeEvent>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <thread>

#include "ui/twips.h"

#include "pacing.h"
#include "picturebutton.h"

namespace quorvel::table {

TableView::TableView(toolkit::Form1Model& model, PictureStore& store, QWidget* parent)
    : QWidget(parent), model_(model), store_(store), surface_(new QWidget(this)) {
    setObjectName(QStringLiteral("table"));
    surface_->setObjectName(QStringLiteral("tableSurface"));
    setAutoFillBackground(true);
    surface_->setAutoFillBackground(true);
    setTableColour(tableColour_);

    // Qt stacks later children above earlier ones: the background first, then the
    // pictures and labels from back to front, the buttons above them all.
    const std::vector<toolkit::Control*> order = model_.stackingOrder();
    std::for_each(order.rbegin(), order.rend(), [this](toolkit::Control* control) {
        if (control->kind() == toolkit::ControlKind::Label) {
            addWidget<LabelWidget>(static_cast<toolkit::Label&>(*control));
        } else {
            addWidget<ImageWidget>(static_cast<toolkit::Image&>(*control), store_);
        }
    });
    for (toolkit::CommandButton* button : model_.buttons()) {
        addWidget<PictureButton>(*button, store_);
        focusOrder_.push_back(widgetFor(*button));
    }
    // Tab goes along the buttons as they stand, left to right.
    for (std::size_t i = 1; i < focusOrder_.size(); ++i) {
        QWidget::setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
    }
    // The setting holders exist as widgets too, never shown, so that they can be found.
    addWidget<PictureButton>(model_.SoundCO, store_);
    addWidget<LabelWidget>(model_.gamespeed);
    addWidget<LabelWidget>(model_.Label1);
    applyScale();
}

template <typename Widget, typename Control, typename... Extra>
void TableView::addWidget(Control& control, Extra&... extra) {
    auto* widget = new Widget(control, extra..., surface_);
    widget->setVisible(control.Visible());
    widget->setEnabled(control.Enabled());
    entries_.emplace(&control, Entry{widget, widget, QPoint(control.Left(), control.Top())});
}

QWidget* TableView::widgetFor(const toolkit::Control& control) const {
    auto found = entries_.find(&control);
    return found == entries_.end() ? nullptr : found->second.widget;
}

void TableView::setTableColour(toolkit::Colour colour) {
    tableColour_ = colour;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qtColour(colour));
    setPalette(palette);
    surface_->setPalette(palette);
    update();
}

void TableView::resizeEvent(QResizeEvent*) {
    applyScale();
}

void TableView::applyScale() {
    scale_ = TableScale::fitting(size());
    surface_->setGeometry(scale_.surface());
    for (const auto& [control, entry] : entries_) {
        entry.widget->setGeometry(scale_.toPixels(control->geometry()));
        entry.view->rescale(scale_);
    }
}

void TableView::propertyChanged(const toolkit::Control& control, toolkit::Property property) {
    auto found = entries_.find(&control);
    if (found == entries_.end()) {
        return;
    }
    Entry& entry = found->second;
    QWidget* widget = entry.widget;
    switch (property) {
        case toolkit::Property::Top:
        case toolkit::Property::Left:
            moveControl(control, entry, true);
            return;
        case toolkit::Property::Width:
        case toolkit::Property::Height:
            moveControl(control, entry, false);
            return;
        case toolkit::Property::Visible: {
            const bool wasShown = widget->isVisible();
            widget->setVisible(control.Visible());
            if (wasShown || widget->isVisible()) {
                paintNow(widget->geometry());
            }
            return;
        }
        case toolkit::Property::Enabled:
            if (!control.Enabled()) {
                passFocusOn(widget);
            }
            widget->setEnabled(control.Enabled());
            if (control.Enabled() && focusWaitsAfter_ >= 0) {
                settleFocusSoon();
            }
            break;
        default:
            entry.view->sync(property);
            break;
    }
    if (widget->isVisible()) {
        paintNow(widget->geometry());
    }
}

void TableView::passFocusOn(QWidget* leaving) {
    const auto at = std::find(focusOrder_.begin(), focusOrder_.end(), leaving);
    if (at == focusOrder_.end() || window()->focusWidget() != leaving) {
        return;
    }
    // The focus leaves it for no one until the game step is done: Qt would hand it
    // to the next live button at once, which may be about to die in turn.
    focusWaitsAfter_ = static_cast<int>(at - focusOrder_.begin());
    leaving->clearFocus();
    settleFocusSoon();
}

void TableView::settleFocusSoon() {
    if (!settlePosted_) {
        settlePosted_ = true;
        QMetaObject::invokeMethod(this, &TableView::settleFocus, Qt::QueuedConnection);
    }
}

void TableView::settleFocus() {
    settlePosted_ = false;
    // A game step enables its buttons one by one; the focus settles when it is done,
    // so where it lands does not hang on the order they came alive in.
    if (inMotion_ || focusWaitsAfter_ < 0) {
        return;
    }
    if (window()->focusWidget() != nullptr) {
        focusWaitsAfter_ = -1;  // the focus has been put somewhere since
        return;
    }
    const auto index = static_cast<std::size_t>(focusWaitsAfter_);
    for (std::size_t k = 1; k <= focusOrder_.size(); ++k) {
        QWidget* next = focusOrder_[(index + k) % focusOrder_.size()];
        if (next->isEnabled()) {
            next->setFocus(Qt::OtherFocusReason);
            focusWaitsAfter_ = -1;
            return;
        }
    }
    // Every button is dead for now (the coins while the cards are dealt): the focus
    // waits for the next that comes alive.
}

void TableView::moveControl(const toolkit::Control& control, Entry& entry, bool motionStep) {
    QWidget* widget = entry.widget;
    const bool shown = widget->isVisible();
    // A step nobody sees needs no time on screen, and one that has not yet taken the
    // control a design pixel from its last held place needs none either: the slow
    // speed moves a twip a step, and holding each would make a deal last half a minute.
    const QPoint at(control.Left(), control.Top());
    const QPoint moved = at - entry.heldAt;
    if (!pacing_ || !motionStep || !shown) {
        entry.heldAt = at;
    } else if (std::max(std::abs(moved.x()), std::abs(moved.y())) >= kTwipsPerPixel) {
        holdUntilNextStep();
        nextStep_ = std::chrono::steady_clock::now() + kMotionStepInterval;
        entry.heldAt = at;
        ++heldFrames_;
    }
    const QRect before = widget->geometry();
    const QRect after = scale_.toPixels(control.geometry());
    // At the slow speeds most steps move less than a pixel: they keep their time on
    // screen, but there is nothing to paint.
    if (after == before) {
        return;
    }
    widget->setGeometry(after);
    if (shown) {
        paintNow(QRegion(before) + QRegion(after));
    }
}

void TableView::holdUntilNextStep() {
    if (!inMotion_) {
        inMotion_ = true;
        qApp->installEventFilter(this);
    }
    // The window system is answered while the step is on screen: the window repaints
    // when uncovered, follows its window manager and answers its liveness ping. Input
    // for the table arrives here too and is dropped (eventFilter); the steps stay in
    // order because no game handler can start while one runs.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Then only a sleep: a spin that yields near the end hands the core to whatever
    // else is runnable, for a whole time slice of several milliseconds on a busy
    // machine. A sleep wakes at most a timer's slack late, and a waking program takes
    // the core back at once.
    std::this_thread::sleep_until(nextStep_);
}

void TableView::endMotion() {
    if (!inMotion_) {
        settleFocus();
        return;
    }
    // What the window system delivered after the last held step is still the motion's.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(this);
    inMotion_ = false;
    settleFocus();
}

bool TableView::isTableInput(QObject* watched, const QEvent* event) const {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            break;
        default:
            return false;
    }
    // The input reaches the table's window first, then its widget; other windows
    // (the help, the statistics) take input as always.
    const QWidget* table = window();
    if (const auto* widget = qobject_cast<const QWidget*>(watched)) {
        return widget->window() == table;
    }
    return watched == table->windowHandle();
}

bool TableView::eventFilter(QObject* watched, QEvent* event) {
    if (inMotion_ && isTableInput(watched, event)) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TableView::paintNow(const QRegion& region) {
    // A synchronous repaint of the region the control left and the one it entered:
    // the step is on screen (flushed) before the game writes the next one.
    if (surface_->isVisible()) {
        surface_->repaint(region);
    }
}

}  // namespace quorvel::table
