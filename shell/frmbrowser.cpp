// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmbrowser.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <array>

#include "languages/languages.h"
#include "resources/resourcelibrary.h"
#include "toolkit/picturenames.h"
#include "ui/twips.h"

#include "browserlayout.h"
#include "browserplugin.h"
#include "helpaddress.h"

namespace quorvel::shell {
namespace {

// Design places, in twips.
constexpr int kToolBarHeight = 540;
constexpr int kAddressPanelHeight = 675;
constexpr int kBrowserLeft = 50;
// 540 + 675 = 1215 twips, so the browser view starts right below the toolbar and the address panel
// that Form_Resize stacks above it.
constexpr int kBrowserTop = kToolBarHeight + kAddressPanelHeight;
constexpr int kLabelLeft = 45, kLabelTop = 60, kLabelWidth = 3075, kLabelHeight = 255;
constexpr int kAddressLeft = 45, kAddressTop = 360, kAddressWidth = 3795, kAddressHeight = 315;
// The design's place of the frame's corner on the screen, and the size inside it.
constexpr int kLeft = 3060, kTop = 3345, kWidth = 6540, kHeight = 5130;
// The busy poll runs every 5 ms. It runs from each navigation or button press until timTimer_Timer
// finds the component idle.
constexpr int kTimerIntervalMs = 5;

// Each button's key, its tooltip (German in the original, and in English too) and
// what a screen reader calls it.
struct ToolButton {
    const char* key;
    const char* toolTip;
    const char* name;
};
// The order matters: buildToolBar pairs entry i with toolkit::pictures::kToolbar[i]. Reordering
// these entries swaps their pictures unless that list changes too.
constexpr std::array<ToolButton, 6> kToolButtons{{
    {"Back", QT_TRANSLATE_NOOP("quorvel::shell::frmBrowser", "Zurück"),
     QT_TRANSLATE_NOOP("quorvel::shell::frmBrowser", "Back")},
    {"Forward", QT_TRANSLATE_NOOP("quorvel::shell::frmBrowser", "Vorwärts"),
     QT_TRANSLATE_NOOP("quorvel::shell::frmBrowser", "Forward")},
    {"Stop", QT_TRANSLATE_NOOP("quorvel::shell::frmBrowser", "Abbrechen"),
     QT_TRANSLATE_NOOP("quorvel::shell::frmBrowser", "Stop")},
    {"Refresh", QT_TRANSLATE_NOOP("quorvel::shell::frmBrowser", "Aktualisieren"),
     QT_TRANSLATE_NOOP("quorvel::shell::frmBrowser", "Refresh")},
    {"Home", QT_TRANSLATE_NOOP("quorvel::shell::frmBrowser", "Startseite"),
     QT_TRANSLATE_NOOP("quorvel::shell::frmBrowser", "Home")},
    {"Search", QT_TRANSLATE_NOOP("quorvel::shell::frmBrowser", "Suchen"),
     QT_TRANSLATE_NOOP("quorvel::shell::frmBrowser", "Search")},
}};

// Failures of the component leave the window as it was; the handler goes on.
template <typename Action>
void ignoringFailures(Action&& action) {
    // Only std::exception and its subclasses are swallowed; any other thrown type still leaves the
    // handler.
    try {
        action();
    } catch (const std::exception&) {
    }
}

}  // namespace

// Members are initialised in their declaration order in the header. File1 needs tbToolBar and
// lblAddress needs picAddress already built, so that order must keep parents ahead of their
// children.
frmBrowser::frmBrowser(std::unique_ptr<WebBrowser> browser, QWidget* parent)
    : QWidget(parent, Qt::Window),
      brwWebBrowser_(std::move(browser)),
      tbToolBar(new QToolBar(this)),
      File1(new QWidget(tbToolBar)),
      picAddress(new QWidget(this)),
      lblAddress(new QLabel(tr("&Adress:"), picAddress)),
      cboAddress(new QComboBox(picAddress)),
      timTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowIcon(resources::tableIcon());
    move(px(kLeft), px(kTop));
    resize(px(kWidth), px(kHeight));

    buildToolBar();
    // The file list serves only for its Path: the current folder at creation.
    File1->setObjectName(QStringLiteral("File1"));
    // This records the current folder at construction time. Form_Load reads it later, so a change
    // of folder in between does not move the help.
    File1->setProperty("Path", QDir::currentPath());
    File1->setGeometry(twipsRect(5280, 480, 375, 285));
    File1->hide();

    picAddress->setObjectName(QStringLiteral("picAddress"));
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    lblAddress->setGeometry(twipsRect(kLabelLeft, kLabelTop, kLabelWidth, kLabelHeight));
    lblAddress->setBuddy(cboAddress);
    cboAddress->setObjectName(QStringLiteral("cboAddress"));
    cboAddress->setAccessibleName(tr("Address"));
    cboAddress->setEditable(true);
    cboAddress->lineEdit()->setAccessibleName(tr("Address"));
    // The list holds the start address only; what is typed is opened, not listed,
    // and not completed from the list either.
    cboAddress->setInsertPolicy(QComboBox::NoInsert);
    cboAddress->setCompleter(nullptr);
    cboAddress->setGeometry(twipsRect(kAddressLeft, kAddressTop, kAddressWidth, kAddressHeight));
    // Key presses in the address box reach eventFilter first. That is how Enter is caught before
    // the combo box handles it.
    cboAddress->lineEdit()->installEventFilter(this);
    connect(cboAddress, &QComboBox::activated, this, &frmBrowser::cboAddress_Click);

    QWidget* view = brwWebBrowser_->widget();
    // From here the view is a Qt child of this window, and ~QWidget would delete it. That is why
    // the destructor releases the component earlier, in its own body.
    view->setParent(this);
    view->setObjectName(QStringLiteral("brwWebBrowser"));
    view->move(px(kBrowserLeft), px(kBrowserTop));
    // The callback holds this. The destructor clears it before the component goes.
    brwWebBrowser_->setDownloadComplete([this] { brwWebBrowser_DownloadComplete(); });

    timTimer->setObjectName(QStringLiteral("timTimer"));
    timTimer->setInterval(kTimerIntervalMs);
    connect(timTimer, &QTimer::timeout, this, &frmBrowser::timTimer_Timer);

    // The first layout happens here, before the window is ever shown or resized.
    Form_Resize();
}

frmBrowser::~frmBrowser() {
    // No timer tick may reach the component while it is being torn down.
    timTimer->stop();
    // The component's widget is our child; the component must not outlive it nor
    // be called while it goes.
    brwWebBrowser_->setDownloadComplete({});
    // This runs in the derived destructor body, before ~QWidget deletes the child view. So the
    // component is destroyed while its widget still exists.
    brwWebBrowser_.reset();
}

void frmBrowser::buildToolBar() {
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setIconSize(QSize(24, 24));
    tbToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    for (std::size_t i = 0; i < kToolButtons.size(); ++i) {
        const ToolButton& button = kToolButtons[i];
        QAction* action = tbToolBar->addAction(
            QIcon(resources::picture(toolkit::pictures::kToolbar[i], devicePixelRatioF())),
            QString());
        action->setObjectName(QLatin1String(button.key));
        // The untranslated key is stored as the action's data. tbToolBar_ButtonClick dispatches on
        // it, not on the translated tooltip.
        action->setData(QLatin1String(button.key));
        action->setToolTip(frmBrowser::tr(button.toolTip));
        // widgetForAction can return null; without a widget the size and accessible name are
        // skipped.
        if (QWidget* widget = tbToolBar->widgetForAction(action)) {
            widget->setFixedSize(31, 30);
            // Only a picture and a German tooltip show; a screen reader says its job.
            widget->setAccessibleName(frmBrowser::tr(button.name));
        }
    }
    connect(tbToolBar, &QToolBar::actionTriggered, this, &frmBrowser::tbToolBar_ButtonClick);
}

int frmBrowser::ScaleWidth() const {
    // The window's pixel width converted to twips; ScaleHeight does the same for the height.
    return twips(width());
}

int frmBrowser::ScaleHeight() const {
    return twips(height());
}

void frmBrowser::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void frmBrowser::Form_Load() {
    // Until this runs windowTitle_ is empty. Any caption restore before Form_Load leaves the title
    // blank.
    windowTitle_ = tr("Quorvel - Helpbrowser");
    // Each step is guarded on its own, so a failing step does not skip the ones after it.
    ignoringFailures([this] { show(); });
    ignoringFailures([this] { tbToolBar->update(); });
    ignoringFailures([this] { Form_Resize(); });
    ignoringFailures([this] {
        // The current folder's help, or where that folder has none the installed
        // help that helpPages finds: a desktop's launcher starts the game in the
        // home folder, which has no help.
        const QString pagesFolder = QFileInfo(helpPages().home).path();
        // If finding the folder throws, StartingAddress keeps its previous value. When that value
        // is empty, the navigation block below is skipped.
        StartingAddress = startingAddress(
            helpFolder(File1->property("Path").toString(), pagesFolder, languages::helpFolder()));
    });
    ignoringFailures([this] {
        // 60 + 255 + 15 = 330 twips, at left 50. This moves the box from its design place (45,
        // 360) to 15 twips below the label.
        const int top = kLabelTop + kLabelHeight + 15;
        cboAddress->move(px(50), px(top));
    });
    // With an empty address nothing is listed, no poll starts and nothing is opened.
    if (!StartingAddress.isEmpty()) {
        ignoringFailures([this] { cboAddress->setEditText(StartingAddress); });
        ignoringFailures([this] { cboAddress->addItem(StartingAddress); });
        // The timer starts before Navigate, so "Processing..." can show for the whole first load.
        ignoringFailures([this] { timTimer->start(); });
        ignoringFailures([this] { brwWebBrowser_->Navigate(StartingAddress); });
    }
}

void frmBrowser::resizeEvent(QResizeEvent* event) {
    // The base handler runs first, then the children are laid out for the new size.
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmBrowser::Form_Resize() {
    tbToolBar->setGeometry(0, 0, width(), px(kToolBarHeight));
    picAddress->setGeometry(0, px(kToolBarHeight), width(), px(kAddressPanelHeight));
    const BrowserSizes sizes = resizeRule(ScaleWidth(), ScaleHeight(), kBrowserTop);
    // Only the width follows the window; the box keeps its own height.
    cboAddress->resize(px(sizes.addressWidth), cboAddress->height());
    ignoringFailures([&] {
        brwWebBrowser_->setWidth(sizes.browserWidth);
        brwWebBrowser_->setHeight(sizes.browserHeight);
    });
}

void frmBrowser::timTimer_Timer() {
    bool busy = false;
    // A component that cannot tell counts as idle, so the timer does not poll it forever.
    ignoringFailures([&] { busy = brwWebBrowser_->Busy(); });
    // While busy, every tick sets "Processing..." again. The first idle tick stops the poll and
    // restores the title.
    if (busy) {
        setCaption(tr("Processing..."));
    } else {
        timTimer->stop();
        setCaption(windowTitle_);
    }
}

void frmBrowser::brwWebBrowser_DownloadComplete() {
    // This only restores the caption; the timer keeps running until a tick finds the component
    // idle.
    setCaption(windowTitle_);
}

void frmBrowser::cboAddress_Click() {
    // Polling starts before the navigation, as in Form_Load.
    timTimer->start();
    ignoringFailures([this] { brwWebBrowser_->Navigate(cboAddress->currentText()); });
}

bool frmBrowser::cboAddress_KeyPress(int keyAscii) {
    // 13 is the carriage return that Enter and Return type; every other character passes through.
    if (keyAscii != 13) {
        return false;
    }
    ignoringFailures([this] { cboAddress_Click(); });
    // true makes eventFilter consume the key, so the combo box does not act on Enter as well.
    return true;
}

bool frmBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboAddress->lineEdit() && event->type() == QEvent::KeyPress) {
        // Keys that type nothing (Shift, arrows) give empty text and go straight to the base
        // filter.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty() && cboAddress_KeyPress(text.at(0).unicode())) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmBrowser::tbToolBar_ButtonClick(QAction* button) {
    // The timer starts for every button. Stop halts it again below, and an unknown key leaves it
    // to stop itself at the first idle tick.
    timTimer->start();
    // A null action gives an empty key, which matches no branch.
    const QString key = button != nullptr ? button->data().toString() : QString();
    ignoringFailures([&] {
        if (key == QLatin1String("Back")) {
            brwWebBrowser_->GoBack();
        } else if (key == QLatin1String("Forward")) {
            brwWebBrowser_->GoForward();
        } else if (key == QLatin1String("Refresh")) {
            brwWebBrowser_->Refresh();
        } else if (key == QLatin1String("Home")) {
            brwWebBrowser_->GoHome();
        } else if (key == QLatin1String("Search")) {
            brwWebBrowser_->GoSearch();
        } else if (key == QLatin1String("Stop")) {
            // The caption is reset even when Stop fails: the inner guard lets setCaption run after
            // a throwing Stop.
            timTimer->stop();
            ignoringFailures([this] { brwWebBrowser_->Stop(); });
            setCaption(windowTitle_);
        }
    });
}

}  // namespace quorvel::shell
