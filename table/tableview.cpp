// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tableview.h"

#include <QResizeEvent>
#include <algorithm>

#include "engine/machine.h"
#include "ui/twips.h"

#include "picturebutton.h"

namespace quorvel::table {

TableView::TableView(toolkit::Form1Model& model, PictureStore& store, QWidget* parent)
    : QWidget(parent),
      model_(model),
      store_(store),
      surface_(new QWidget(this)),
      clock_(surface_, [this](const toolkit::Control& control) {
          const QWidget* widget = widgetFor(control);
          return widget != nullptr && widget->isVisible();
      }) {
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
    // The cards are focus stops too, left to right before the coins: Space holds one.
    // Tab alone brings the focus there; a click holds a card and leaves the focus
    // where it was, so Space after clicks still draws.
    for (int position = 0; position < 5; ++position) {
        QWidget* card = widgetFor(model_.card(position));
        card->setFocusPolicy(Qt::TabFocus);
        focusOrder_.push_back(card);
    }
    for (toolkit::CommandButton* button : model_.buttons()) {
        addWidget<PictureButton>(*button, store_);
        focusOrder_.push_back(widgetFor(*button));
    }
    // Tab goes along the cards, then the buttons as they stand, left to right.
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
    entries_.emplace(&control, Entry{widget, widget});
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
            clock_.placed(control);
            moveControl(control, entry);
            return;
        case toolkit::Property::Width:
        case toolkit::Property::Height:
            moveControl(control, entry);
            return;
        case toolkit::Property::Visible:
            widget->setVisible(control.Visible());
            return;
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
            // Painted with the next frame, as every change is.
            widget->update();
            break;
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
    if (stepRunning_ || focusWaitsAfter_ < 0) {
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
            lastBetsCoin(next)->setFocus(Qt::OtherFocusReason);
            focusWaitsAfter_ = -1;
            return;
        }
    }
    // Every button is dead for now (the coins while the cards are dealt): the focus
    // waits for the next that comes alive.
}

QWidget* TableView::lastBetsCoin(QWidget* coin) const {
    // The coins come alive as a game ends: the focus goes to the last game's bet,
    // which Space then plays again as Enter does, not to the first coin in the row.
    const int bet = machine_ != nullptr ? machine_->state().bet : 0;
    if (bet < 1 || bet > 5) {
        return coin;
    }
    QWidget* last = widgetFor(model_.coin(bet));
    for (int coins = 1; coins <= 5; ++coins) {
        if (coin == widgetFor(model_.coin(coins)) && last->isEnabled()) {
            return last;
        }
    }
    return coin;
}

void TableView::moveControl(const toolkit::Control& control, Entry& entry) {
    // Qt repaints the places the widget left and entered with the next frame.
    entry.widget->setGeometry(scale_.toPixels(control.geometry()));
}

void TableView::endStep() {
    stepRunning_ = false;
    settleFocus();
}

}  // namespace quorvel::table
