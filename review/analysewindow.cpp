// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysewindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/paytable.h"
#include "resources/resourcelibrary.h"
#include "table/tableaccessibility.h"

#include "cardfaces.h"
#include "handanalysis.h"

namespace quorvel::review {
namespace {

// Card height in the grid, in logical pixels; the icons are 36 wide so that the faces keep their
// 71 by 96 shape.
constexpr int kGridCardHeight = 48;
constexpr int kSuits = 4;
constexpr int kRanks = 13;
constexpr std::size_t kHandSize = 5;

// The opening size; it grows to the minimum size hint where the layout needs more.
constexpr QSize kAnalyserSize{960, 700};

}  // namespace

// Builds the grid, the typed field, the bet and the analysis view, then calls pickedChanged once
// so that the window opens asking for five cards with no analysis shown.
AnalyseWindow::AnalyseWindow(const engine::AnalyzerCache& analysis, const ChartSource& chart,
                             QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName("AnalyseHand");
    setWindowTitle(tr("Quorvel - Analyse a hand"));
    setWindowIcon(resources::tableIcon());
    // The window is destroyed when it is closed, so a caller holding its pointer must not use it
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* cards = new QWidget(this);
    cards->setObjectName("cardGrid");
    cards->setAccessibleName(tr("The 52 cards"));
    // A picked card stands on the selection's colour, so that the five show at a
    // glance; the card the keys are at is framed.
    cards->setStyleSheet(QStringLiteral(
        "QToolButton { border: 2px solid transparent; border-radius: 4px; padding: 2px; }"
        "QToolButton:checked { background: palette(highlight); }"
        "QToolButton:hover { border-color: palette(mid); }"
        "QToolButton:focus { border: 2px dashed palette(text); }"));
    auto* grid = new QGridLayout(cards);
    grid->setSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int suit = 0; suit < kSuits; ++suit) {
        for (int rank = 0; rank < kRanks; ++rank) {
            const engine::CardCode code = engine::cardCode(suit, rank);
            auto* button = new QToolButton(cards);
            button->setObjectName(QStringLiteral("card") +
                                  QString::fromStdString(engine::shortName(code)));
            button->setCheckable(true);
            button->setAutoRaise(true);
            button->setIcon(QIcon(smallFace(code, kGridCardHeight, devicePixelRatioF())));
            // The same rounding as widthFor in cardfaces: at height 48 the width is (48 * 71 + 48)
            // / 96 = 36.
            button->setIconSize(QSize((kGridCardHeight * 71 + 48) / 96, kGridCardHeight));
            button->setAccessibleName(table::cardName(code));
            button->setToolTip(table::cardName(code));
            // One stop for Tab in the whole grid; the arrows move within it.
            button->setFocusPolicy(suit == 0 && rank == 0 ? Qt::StrongFocus : Qt::ClickFocus);
            // The window filters every card button's events, which is how the arrows and Enter
            // reach moveInGrid and toggle.
            button->installEventFilter(this);
            // Each toggle, whether by mouse, Space or Enter, goes through cardToggled with this
            // button's code.
            connect(button, &QToolButton::toggled, this,
                    [this, code](bool on) { cardToggled(code, on); });
            grid->addWidget(button, suit, rank);
            // grid_ is indexed by code - 1, and moveInGrid reads an index as row * 13 + column.
            grid_[static_cast<std::size_t>(code - 1)] = button;
        }
    }

    typed_ = new QLineEdit(this);
    typed_->setObjectName("typedHand");
    //: An example of a typed hand: the letters stay as they are in every language.
    typed_->setPlaceholderText(tr("e.g. AH KH QH JH 9S"));
    typed_->setToolTip(
        tr("Five cards as rank and suit: ranks A K Q J T 9 to 2, suits H D S C (hearts, "
           "diamonds, spades, clubs)"));
    auto* typedLabel = new QLabel(tr("&Cards:"), this);
    typedLabel->setBuddy(typed_);
    // textEdited fires only on the player's own edits, not on setText, so pickedChanged rewriting
    // the field does not call typed again.
    connect(typed_, &QLineEdit::textEdited, this, &AnalyseWindow::typed);

    bet_ = new QSpinBox(this);
    bet_->setObjectName("betChoice");
    bet_->setRange(engine::kMinBet, engine::kMaxBet);
    bet_->setValue(engine::kMaxBet);
    auto* betLabel = new QLabel(tr("&Bet:"), this);
    betLabel->setBuddy(bet_);
    // A new bet redraws the analysis; passing false also rewrites the field from picked_, which
    // drops a half-typed or refused entry.
    connect(bet_, &QSpinBox::valueChanged, this, [this] { pickedChanged(false); });

    auto* clear = new QPushButton(tr("&New hand"), this);
    clear->setObjectName("newHand");
    connect(clear, &QPushButton::clicked, this, [this] {
        picked_.clear();
        for (QToolButton* button : grid_) {
            // Blocked so that unchecking a picked button does not run cardToggled against a
            // picked_ already emptied.
            const QSignalBlocker quiet(button);
            button->setChecked(false);
        }
        typed_->clear();
        pickedChanged(false);
    });

    problem_ = new QLabel(this);
    problem_->setObjectName("handProblem");
    problem_->setWordWrap(true);

    analysis_ = new HandAnalysisView(analysis, chart, this);

    auto* closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setObjectName("closeAnalysis");
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto* entry = new QHBoxLayout;
    entry->addWidget(typedLabel);
    entry->addWidget(typed_, 1);
    entry->addSpacing(12);
    entry->addWidget(betLabel);
    entry->addWidget(bet_);
    entry->addSpacing(12);
    entry->addWidget(clear);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cards, 0, Qt::AlignHCenter);
    layout->addLayout(entry);
    layout->addWidget(problem_);
    layout->addWidget(analysis_, 1);
    layout->addLayout(bottom);
    resize(kAnalyserSize.expandedTo(minimumSizeHint()));
    // With nothing picked yet, this shows "Pick 5 more cards." and clears the analysis.
    pickedChanged(false);
    // A player begins by typing or picking; the field says how to type a hand.
    typed_->setFocus(Qt::OtherFocusReason);
}

void AnalyseWindow::setHand(const std::array<engine::CardCode, 5>& dealt, int bet) {
    picked_.assign(dealt.begin(), dealt.end());
    for (std::size_t i = 0; i < grid_.size(); ++i) {
        // Unblocked, every button whose state changes would call cardToggled and redo the
        // analysis; blocking leaves a single pickedChanged at the end.
        const QSignalBlocker quiet(grid_[i]);
        grid_[i]->setChecked(std::find(dealt.begin(), dealt.end(),
                                       static_cast<engine::CardCode>(i + 1)) != dealt.end());
    }
    {
        const QSignalBlocker quiet(bet_);
        // The bet is clamped to the spin box's range and set quietly, so the analysis runs once
        // below rather than once for the bet and again for the cards.
        bet_->setValue(std::clamp(bet, engine::kMinBet, engine::kMaxBet));
    }
    pickedChanged(false);
    // A hand handed on is there to be read: the player starts on its best hold.
    if (analysis_->holds()->rowCount() > 0) {
        analysis_->holds()->setFocus(Qt::OtherFocusReason);
    }
}

QString AnalyseWindow::problem() const {
    return problem_->text();
}

void AnalyseWindow::cardToggled(engine::CardCode code, bool on) {
    const auto at = std::find(picked_.begin(), picked_.end(), code);
    // Only a card not yet in picked_ is added, and only a card in it is removed, so repeated
    // toggles cannot duplicate or lose a card.
    if (on && at == picked_.end()) {
        if (picked_.size() == kHandSize) {
            // A sixth card is refused where it was picked, and the player told why.
            QToolButton* button = grid_[static_cast<std::size_t>(code - 1)];
            // Unchecked quietly, so this undo does not call cardToggled again with on false.
            const QSignalBlocker quiet(button);
            button->setChecked(false);
            problem_->setText(tr("A hand has five cards: let one go first."));
            // Returning before pickedChanged keeps the message shown and leaves the five cards'
            // analysis in place.
            return;
        }
        picked_.push_back(code);
    } else if (!on && at != picked_.end()) {
        picked_.erase(at);
    }
    pickedChanged(false);
}

void AnalyseWindow::typed(const QString& text) {
    std::vector<engine::CardCode> cards;
    QString problem;
    const QStringList words =
        text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const std::optional<engine::CardCode> code = engine::parseCard(word.toStdString());
        if (!code) {
            //: %1 is what was typed in place of a card.
            problem = tr("Not a card: \u201c%1\u201d. A card is a rank (A K Q J T 9 to 2) and a "
                         "suit (H D S C), as in AH or 9S.")
                          .arg(word);
            // Reading stops at the first bad or repeated word, so only that one is reported.
            break;
        }
        if (std::find(cards.begin(), cards.end(), *code) != cards.end()) {
            //: %1 is the card, "AH".
            problem = tr("%1 is typed twice.").arg(word.toUpper());
            break;
        }
        cards.push_back(*code);
    }
    // The count is checked only when every word was a card; fewer than five passes here and is
    // asked about by pickedChanged.
    if (problem.isEmpty() && cards.size() > kHandSize) {
        //: %1 the number of cards typed, more than five.
        problem = tr("A hand has five cards, not %1.").arg(cards.size());
    }
    // On a problem, picked_ and the grid keep the last good hand while the analysis is cleared.
    if (!problem.isEmpty()) {
        problem_->setText(problem);
        analysis_->showNothing(tr("No hand chosen."));
        return;
    }
    // Any valid prefix is taken at once: typing "AH KH" checks those two buttons as the player
    // goes.
    picked_ = cards;
    for (std::size_t i = 0; i < grid_.size(); ++i) {
        const QSignalBlocker quiet(grid_[i]);
        grid_[i]->setChecked(std::find(cards.begin(), cards.end(),
                                       static_cast<engine::CardCode>(i + 1)) != cards.end());
    }
    // true keeps the field as the player typed it, so their spacing and case are not rewritten
    // under the cursor.
    pickedChanged(true);
}

void AnalyseWindow::pickedChanged(bool fromTyping) {
    // From the grid, the bet or a handed-on hand, the field is rebuilt from picked_ in picked
    // order.
    if (!fromTyping) {
        QStringList names;
        for (engine::CardCode code : picked_) {
            names << QString::fromStdString(engine::shortName(code));
        }
        typed_->setText(names.join(QLatin1Char(' ')));
    }
    // Below five cards, the analysis is cleared and the message counts what is missing: three
    // picked gives "Pick 2 more cards."
    if (picked_.size() < kHandSize) {
        const auto missing = static_cast<int>(kHandSize - picked_.size());
        problem_->setText(missing == 1 ? tr("Pick one more card.")
                                       //: %1 the number of cards still to pick, 2 to 5.
                                       : tr("Pick %1 more cards.").arg(missing));
        analysis_->showNothing(tr("No hand chosen."));
        return;
    }
    problem_->clear();
    // picked_ holds exactly five here: cardToggled refuses a sixth, typed refuses more than five
    // and setHand copies five.
    std::array<engine::CardCode, 5> dealt{};
    std::copy(picked_.begin(), picked_.end(), dealt.begin());
    analysis_->showHand(dealt, bet_->value());
}

bool AnalyseWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QToolButton*>(watched);
    if (button == nullptr) {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        // The card last at is where Tab comes back to.
        for (QToolButton* other : grid_) {
            // Only one button at a time is a Tab stop: the one just focused, so Tab leaves the
            // grid and comes back to the same card.
            other->setFocusPolicy(other == button ? Qt::StrongFocus : Qt::ClickFocus);
        }
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Left:
                moveInGrid(button, 0, -1);
                // Returning true keeps the key from the button, so the grid's own wrap is the only
                // move.
                return true;
            case Qt::Key_Right:
                moveInGrid(button, 0, 1);
                return true;
            case Qt::Key_Up:
                moveInGrid(button, -1, 0);
                return true;
            case Qt::Key_Down:
                moveInGrid(button, 1, 0);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Enter and Return toggle like a click, through toggled and cardToggled; other
                // keys, Space among them, go on to the button.
                button->toggle();
                return true;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AnalyseWindow::moveInGrid(QToolButton* from, int rows, int columns) {
    const auto at = std::find(grid_.begin(), grid_.end(), from);
    if (at == grid_.end()) {
        return;
    }
    const auto index = static_cast<int>(at - grid_.begin());
    // Round the edges, as a player going on past the last card expects the first.
    const int row = (index / kRanks + rows + kSuits) % kSuits;
    const int column = (index % kRanks + columns + kRanks) % kRanks;
    const int to = row * kRanks + column;
    // The new button takes focus as Tab would, and its FocusIn moves the single Tab stop to it.
    grid_[static_cast<std::size_t>(to)]->setFocus(Qt::TabFocusReason);
}

}  // namespace quorvel::review
