// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <utility>

#include "engine/tabledisplay.h"
#include "resources/resourcelibrary.h"
#include "toolkit/picturenames.h"
#include "toolkit/soundnames.h"
#include "ui/twips.h"
#include "ui/version.h"

#include "announcer.h"
#include "controlwidgets.h"
#include "qtmediaplayer.h"
#include "tableaccessibility.h"
#include "tablefonts.h"
#include "tableview.h"

namespace quorvel::table {
namespace {

// The restored placement of the design.
constexpr QRect kRestored = twipsRect(60, 465, 11400, 10830);
// A window manager maximises a window within a few frames; after this, nobody will.
constexpr int kWindowManagerGraceMs = 300;

}  // namespace

Form1::Form1(QWidget* parent) : Form1(nullptr, nullptr, parent) {}

Form1::Form1(std::unique_ptr<toolkit::PictureLoader> pictures, QWidget* parent)
    : Form1(std::move(pictures), nullptr, parent) {}

Form1::Form1(WindowDirectory& windows, QWidget* parent) : Form1(nullptr, &windows, parent) {}

Form1::Form1(std::unique_ptr<toolkit::PictureLoader> pictures, WindowDirectory* windows,
             QWidget* parent)
    : QMainWindow(parent),
      injectedPictures_(std::move(pictures)),
      mediaPlayer1_(new QtMediaPlayer(
          QStringLiteral("MediaPlayer1"),
          QString::fromLatin1(toolkit::sounds::kStandby.data(), toolkit::sounds::kStandby.size()),
          this)),
      mediaPlayer2_(new QtMediaPlayer(QStringLiteral("MediaPlayer2"), QString(), this)),
      machine_(
          model_, *mediaPlayer1_,
          injectedPictures_ ? *injectedPictures_ : static_cast<toolkit::PictureLoader&>(store_),
          random_),
      view_(new TableView(model_, store_, this)),
      windows_(windows) {
    setObjectName(QStringLiteral("Form1"));
    installFontSubstitutions();
    setWindowTitle(QString::fromLatin1(version::kTableCaption));
    setWindowIcon(resources::tableIcon());
    setCursor(resources::pointingHandCursor(devicePixelRatioF()));
    // The design's size is the inside and its place the frame's corner, as for every
    // window; the frame is the window manager's to add.
    move(kRestored.topLeft());
    resize(kRestored.size());

    setCentralWidget(view_);
    buildMenu();
    model_.setPresenter(view_);
    machine_.setMotionPlayer(&view_->motionClock());
    machine_.setStepListener([this](const std::exception_ptr& failure) { stepEnded(failure); });
    connectControls();
    // A screen reader reads the game from the machine, and hears each step of it.
    view_->setMachine(&machine_);
    std::array<QWidget*, 5> cards{};
    for (int position = 0; position < 5; ++position) {
        cards.at(static_cast<std::size_t>(position)) = view_->widgetFor(model_.card(position));
    }
    announcer_ = new Announcer(machine_, *this, cards);
    // While the cards move, the table's controls and its menu take no input.
    for (toolkit::Control* control : model_.allControls()) {
        if (QWidget* widget = view_->widgetFor(*control)) {
            widget->installEventFilter(this);
        }
    }
    menuBar()->installEventFilter(this);
    Form_Load();
}

Form1::~Form1() {
    // A dialog closed now may still act on the table (the colour dialog applies its
    // colour): it must find the machine and the view in place.
    emit unloading();
    // The announcer watches the machine, and the view's widgets read the model: both
    // go before the members do, ahead of the window's other children.
    delete announcer_;
    model_.setPresenter(nullptr);
    delete view_;
}

void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!maximiseChecked_ && windowState().testFlag(Qt::WindowMaximized)) {
        maximiseChecked_ = true;
        QTimer::singleShot(kWindowManagerGraceMs, this, &Form1::fillScreenUnlessMaximised);
    }
}

void Form1::closeEvent(QCloseEvent* event) {
    // The close box unloads the table like any window. But a disabled window takes no
    // input, and on the desktop this machine was made for, a disabled window cannot
    // be closed: while a settings dialog, the info box or the start screen holds the
    // table, or a game step is under way, the window manager's close is refused and
    // nothing changes. Those windows work on the table and would be left with none.
    // Closes from the program (Quit, unloading) go through.
    if (event->spontaneous() && (!isEnabled() || busy())) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void Form1::fillScreenUnlessMaximised() {
    // On an X server without a window manager (a kiosk, a virtual display) a request
    // to maximise goes unheard; the table then takes the screen by itself.
    if (!windowState().testFlag(Qt::WindowMaximized) || screen() == nullptr) {
        return;
    }
    const QRect available = screen()->availableGeometry();
    const QSize frame = frameGeometry().size();
    if (frame.width() < available.width() - 16 && frame.height() < available.height() - 16) {
        setGeometry(available);
    }
}

void Form1::Form_Load() {
    // The start screen, still in its own load step, becomes visible now.
    if (windows_ != nullptr) {
        windows_->show(WindowDirectory::Window::frmSplash);
    }
    model_.coin3.setPicture(
        toolkit::PictureRef::resource(std::string(toolkit::pictures::coinTile(3))));
    model_.coin2.setPicture(
        toolkit::PictureRef::resource(std::string(toolkit::pictures::coinTile(2))));
    model_.coin1.setPicture(
        toolkit::PictureRef::resource(std::string(toolkit::pictures::coinTile(1))));
}

void Form1::connectControls() {
    using Model = toolkit::Form1Model;
    struct ButtonLink {
        toolkit::CommandButton Model::*control;
        void (Form1::*handler)();
    };
    static constexpr ButtonLink kButtons[] = {
        {&Model::coin1, &Form1::coin1_Click},
        {&Model::coin2, &Form1::coin2_Click},
        {&Model::coin3, &Form1::coin3_Click},
        {&Model::coin4, &Form1::coin4_Click},
        {&Model::coin5, &Form1::coin5_Click},
        {&Model::GIVE, &Form1::GIVE_Click},
        {&Model::Comm_Take, &Form1::Comm_Take_Click},
        {&Model::Comm_Gamble, &Form1::Comm_Gamble_Click},
        {&Model::red, &Form1::red_Click},
        {&Model::Black, &Form1::Black_Click},
    };
    for (const ButtonLink& link : kButtons) {
        auto* widget = static_cast<QAbstractButton*>(view_->widgetFor(model_.*link.control));
        connect(widget, &QAbstractButton::clicked, this, link.handler);
    }
    // The first two cards answer any mouse button as it goes down; the other three a
    // left click, as the design has it.
    auto card = [this](toolkit::Image& control) {
        return static_cast<ImageWidget*>(view_->widgetFor(control));
    };
    connect(card(model_.Bild1), &ImageWidget::mousePressed, this, &Form1::Bild1_MouseDown);
    connect(card(model_.Bild2), &ImageWidget::mousePressed, this, &Form1::Bild2_MouseDown);
    connect(card(model_.Bild3), &ImageWidget::clicked, this, &Form1::Bild3_Click);
    connect(card(model_.Bild4), &ImageWidget::clicked, this, &Form1::Bild4_Click);
    connect(card(model_.Bild5), &ImageWidget::clicked, this, &Form1::Bild5_Click);
}

void Form1::setSettings(const engine::Settings& settings) {
    machine_.setSettings(settings);
    view_->setTableColour(settings.backColour);
}

void Form1::setSoundOn(bool on) {
    engine::Settings settings = machine_.settings();
    settings.soundOn = on;
    machine_.setSettings(settings);
}

void Form1::setGameSpeed(int speed) {
    engine::Settings settings = machine_.settings();
    settings.speed = speed;
    machine_.setSettings(settings);
}

void Form1::setCover(std::string_view id) {
    engine::Settings settings = machine_.settings();
    settings.cover = id;
    machine_.setSettings(settings);
}

void Form1::setBackColor(toolkit::Colour colour) {
    engine::Settings settings = machine_.settings();
    settings.backColour = colour;
    setSettings(settings);
}

void Form1::setBackgroundPicture(const std::string& path) {
    engine::Settings settings = machine_.settings();
    settings.backgroundPicture = path;
    machine_.setSettings(settings, engine::Machine::PictureLoad::Always);
}

void Form1::setMotionPacing(bool on) {
    machine_.setMotionPlayer(on ? &view_->motionClock() : nullptr);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (!busy()) {
        return QMainWindow::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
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
            // Dropped rather than kept for later: every click acts on what the
            // player has seen.
            return true;
        default:
            return QMainWindow::eventFilter(watched, event);
    }
}

void Form1::runGame(const std::function<void()>& action) {
    // A window that holds the table (a settings dialog, the info box, the start
    // screen) has disabled it: no game is played then, by whatever way the action
    // came, a screen reader's included.
    if (busy() || !isEnabled()) {
        return;
    }
    stepRunning_ = true;
    view_->beginStep();
    try {
        action();
    } catch (const std::exception& failure) {
        recoverFromFailure(QString::fromUtf8(failure.what()), false);
        return;
    } catch (...) {
        recoverFromFailure(tr("An unknown fault."), false);
        return;
    }
    if (!machine_.inMotion()) {
        endStep();
    }
}

void Form1::endStep() {
    stepRunning_ = false;
    // What the step brought is said before the focus settles, so that a reader says
    // it first and where the focus went after it.
    announcer_->stepEnded();
    view_->endStep();
}

void Form1::stepEnded(const std::exception_ptr& failure) {
    // Told from the motion clock's frame: the player hears of a failure from the
    // event loop, never from inside the frame.
    if (!failure) {
        if (recovering_) {
            QMetaObject::invokeMethod(this, &Form1::tellRecovery, Qt::QueuedConnection);
        } else {
            endStep();
        }
        return;
    }
    QString reason = tr("An unknown fault.");
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& thrown) {
        reason = QString::fromUtf8(thrown.what());
    } catch (...) {
    }
    if (recovering_) {
        // Showing the given-up game's ending failed too. The money and the coins
        // were settled before it.
        try {
            engine::setCoinsEnabled(model_, true);
        } catch (...) {
            // The view cannot show them; the model has them enabled all the same.
        }
        QMetaObject::invokeMethod(this, &Form1::tellRecovery, Qt::QueuedConnection);
        return;
    }
    recoverFromFailure(reason, true);
}

void Form1::recoverFromFailure(const QString& reason, bool fromFrame) {
    // The game cannot go on from where it broke: the machine ends it as it ends any
    // game, so no half-dealt hand can be drawn or paid, and gives back only a bet the
    // game had not yet paid or lost. A win already paid, or a gamble already lost,
    // stays as it is.
    recovering_ = true;
    failureReason_ = reason;
    const std::int32_t creditsAtFailure = machine_.state().credits;
    try {
        givenBack_ = machine_.abandonGame();
    } catch (...) {
        // Showing the ending failed too. The money and the coins were settled before
        // it; what went back is what the credits gained.
        givenBack_ =
            static_cast<std::int32_t>(std::int64_t{machine_.state().credits} - creditsAtFailure);
        try {
            engine::setCoinsEnabled(model_, true);
        } catch (...) {
            // The view cannot show them; the model has them enabled all the same.
        }
    }
    // The ending's banner is a motion: the player is told once it has dropped.
    if (machine_.inMotion()) {
        return;
    }
    if (fromFrame) {
        QMetaObject::invokeMethod(this, &Form1::tellRecovery, Qt::QueuedConnection);
    } else {
        tellRecovery();
    }
}

void Form1::tellRecovery() {
    endStep();
    const QString settlement =
        givenBack_ > 0 ? tr("Your bet of %1 has been given back.").arg(givenBack_)
                       : tr("Nothing has been given back: no bet of this game was left open.");
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorvel"),
                    tr("The game ran into a fault and could not go on:\n%1\n\n"
                       "%2 Press a coin button to play again.")
                        .arg(failureReason_, settlement),
                    QMessageBox::Ok, this);
    box.exec();
    recovering_ = false;
}

void Form1::betCoins(int bet) {
    runGame([this, bet] { machine_.placeBet(bet); });
}
void Form1::coin1_Click() {
    betCoins(1);
}
void Form1::coin2_Click() {
    betCoins(2);
}
void Form1::coin3_Click() {
    betCoins(3);
}
void Form1::coin4_Click() {
    betCoins(4);
}
void Form1::coin5_Click() {
    betCoins(5);
}

void Form1::GIVE_Click() {
    runGame([this] { machine_.draw(); });
}
void Form1::Comm_Take_Click() {
    runGame([this] { machine_.takeWin(); });
}
void Form1::Comm_Gamble_Click() {
    runGame([this] { machine_.startGamble(); });
}
void Form1::red_Click() {
    runGame([this] { machine_.gambleTurn(engine::GambleChoice::Red); });
}
void Form1::Black_Click() {
    runGame([this] { machine_.gambleTurn(engine::GambleChoice::Black); });
}

void Form1::holdCard(int position) {
    runGame([this, position] { machine_.toggleHold(position); });
}
void Form1::Bild1_MouseDown(Qt::MouseButton) {
    holdCard(0);
}
void Form1::Bild2_MouseDown(Qt::MouseButton) {
    holdCard(1);
}
void Form1::Bild3_Click() {
    holdCard(2);
}
void Form1::Bild4_Click() {
    holdCard(3);
}
void Form1::Bild5_Click() {
    holdCard(4);
}

}  // namespace quorvel::table
