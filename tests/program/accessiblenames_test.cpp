// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window of the program read as a screen reader reads it, through Qt's
// accessibility: each control a player uses, and each picture that means something,
// has a name; what the dialogs show by colour alone is said in words too.
#include <gtest/gtest.h>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <vector>

#include "app/programwindows.h"
#include "meters/meters.h"
#include "shell/windows.h"
#include "table/form1.h"

#include "fakebrowser.h"

// Names read as text when a comparison fails.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace quorvel::testing {
namespace {

using Window = shell::Windows::Window;

// Collects, in arrival order, the objectName of every object that raised a NameChanged
// accessibility event. It is a function-local static, so one list is shared by every test; the
// fixture clears it after start-up, and a test clears it again before each step it counts.
std::vector<QString>& nameChanges() {
    static std::vector<QString> changed;
    return changed;
}

// Installed as Qt's accessibility update handler, so it sees each update event in place of the
// handler it displaces. Events with no object are dropped, because there is no name to record.
void recordNameChanges(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged && event->object() != nullptr) {
        nameChanges().push_back(event->object()->objectName());
    }
}

// As a screen reader switches it on: the platform's accessibility becomes active.
void setAccessibilityActive(bool active) {
    // Does nothing when the platform integration offers no accessibility backend; the tests then
    // run against the interfaces without an active platform.
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        platform->setActive(active);
    }
}

// Fixture holding the program's windows with accessibility switched on. Members are built in
// declaration order: meters, then windows, then previous_. So the name-change handler goes in only
// after the windows exist, and before the constructor body starts them.
class AccessibleWindows : public ::testing::Test {
protected:
    AccessibleWindows()
        : windows({}, [] { return std::make_unique<FakeBrowser>(); }),
          previous_(QAccessible::installUpdateHandler(recordNameChanges)) {
        // Accessibility goes on before the windows are registered and started, so their interfaces
        // are created while it is active.
        setAccessibilityActive(true);
        app::registerProgramWindows(windows, meters);
        windows.start();
        windows.form1().setMotionPacing(false);
        windows.form1().setSoundOn(false);
        settle();
        // Start-up raises its own name changes; clearing here leaves only those caused by the
        // test.
        nameChanges().clear();
    }
    // Each dialog is unloaded explicitly while the table still exists. The settle then lets the
    // deferred deletions run before accessibility is switched off and the previous handler is
    // restored.
    ~AccessibleWindows() override {
        // Closed as the player closes them, before the table goes.
        for (Window window : {Window::Dialog, Window::Dialog2, Window::Dialog4, Window::frmOptions,
                              Window::frmOptions1, Window::frmSplash, Window::frmSplash1,
                              Window::frmBrowser, Window::Statistics, Window::Highscore}) {
            // Presumably does nothing when the window is not open; the shown code calls it for all
            // ten windows whatever the test opened.
            windows.unload(window);
        }
        settle();
        setAccessibilityActive(false);
        QAccessible::installUpdateHandler(previous_);
    }

    // processEvents alone does not run deleteLater() deletions outside an event loop. They are
    // flushed explicitly, and events raised by those deletions are then processed by the second
    // pass.
    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // START on the start screen: it goes, and the table takes the player's clicks.
    void start() {
        // The start screen is open from windows.start(), so load() hands back that open window.
        QTest::mouseClick(windows.load(Window::frmSplash)->findChild<QAbstractButton*>("Command1"),
                          Qt::LeftButton);
        settle();
    }

    void command(const char* name) {
        auto* action = windows.form1().findChild<QAction*>(QLatin1String(name));
        // An ASSERT inside a helper only leaves the helper, which is why the parameterised test
        // wraps this call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        settle();
    }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros cannot be used in a function
    // that returns a value. A missing widget yields nullptr, and callers then ASSERT on that.
    static QAccessibleInterface* face(QWidget* window, const char* name) {
        auto* widget = window->findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget == nullptr ? nullptr : QAccessible::queryAccessibleInterface(widget);
    }
    // A missing widget gives an empty string, so the comparison fails and prints both sides
    // instead of dereferencing null.
    static std::string name(QWidget* window, const char* object) {
        QAccessibleInterface* interface = face(window, object);
        return interface == nullptr ? std::string()
                                    : interface->text(QAccessible::Name).toStdString();
    }

    // The controls and pictures under an interface, shown, that a reader finds
    // without a name. The help's page is the web engine's own affair.
    static void unnamed(QAccessibleInterface* interface, QStringList& found) {
        // Walks the tree depth first. The continue statements skip the whole subtree of an
        // invisible child or of the help page, not just the child itself.
        for (int i = 0; i < interface->childCount(); ++i) {
            QAccessibleInterface* child = interface->child(i);
            if (child == nullptr || child->state().invisible) {
                continue;
            }
            const QObject* object = child->object();
            if (object != nullptr && object->objectName() == QLatin1String("brwWebBrowser")) {
                continue;
            }
            // Only these roles must carry a name. Children with any other role are not reported,
            // but the walk still descends into them at the recursive call below.
            switch (child->role()) {
                case QAccessible::Button:
                case QAccessible::CheckBox:
                case QAccessible::RadioButton:
                case QAccessible::ComboBox:
                case QAccessible::List:
                case QAccessible::EditableText:
                case QAccessible::Graphic:
                case QAccessible::StaticText:
                case QAccessible::Table:
                case QAccessible::Chart:
                    // A name made only of spaces counts as missing. An entry reads like "Command1
                    // (role 43)", with the role as its number and "?" when the interface has no
                    // object.
                    if (child->text(QAccessible::Name).trimmed().isEmpty()) {
                        found << QStringLiteral("%1 (role %2)")
                                     .arg(object != nullptr ? object->objectName()
                                                            : QStringLiteral("?"))
                                     .arg(child->role());
                    }
                    break;
                default:
                    break;
            }
            unnamed(child, found);
        }
    }
    // An empty result means every control and picture is named. Because the tests compare it with
    // "", a failure prints the full list of offenders.
    static std::string unnamedIn(QWidget* window) {
        QStringList found;
        unnamed(QAccessible::queryAccessibleInterface(window), found);
        return found.join(QStringLiteral(", ")).toStdString();
    }

    // Declared before windows, so the meters are built first and destroyed last.
    meters::Meters meters;
    shell::Windows windows;

private:
    // The handler that was installed before recordNameChanges; the destructor puts it back.
    QAccessible::UpdateHandler previous_;
};

struct OpenedWindow {
    const char* name;
    // Null means the window is tested as it stands at start-up, without pressing START.
    const char* command;  // the table's menu entry; none for the start screen
    Window window;
};

void PrintTo(const OpenedWindow& row, std::ostream* out) {
    *out << row.name;
}

// Combines the fixture with one OpenedWindow row per instantiated test.
class EveryWindow : public AccessibleWindows, public ::testing::WithParamInterface<OpenedWindow> {};

TEST_P(EveryWindow, NamesEveryControlAndPicture) {
    if (GetParam().command != nullptr) {
        start();
        ASSERT_NO_FATAL_FAILURE(command(GetParam().command));
    }
    // Returns the window the menu command opened. For the start screen it is the window start-up
    // already opened.
    QWidget* window = windows.load(GetParam().window);
    ASSERT_NE(window, nullptr);
    window->show();
    settle();
    EXPECT_EQ(unnamedIn(window), "");
}

// Each test takes its name from the row's name field, so every row needs a distinct name made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    ScreenReader, EveryWindow,
    ::testing::Values(OpenedWindow{"StartScreen", nullptr, Window::frmSplash},
                      OpenedWindow{"InfoBox", "Info", Window::frmSplash1},
                      OpenedWindow{"Help", "ohelp", Window::frmBrowser},
                      OpenedWindow{"Sound", "soundconf", Window::Dialog},
                      OpenedWindow{"GameSpeed", "gspeed", Window::Dialog2},
                      OpenedWindow{"Colour", "backcolor", Window::frmOptions},
                      OpenedWindow{"Cover", "deckblatt", Window::frmOptions1},
                      OpenedWindow{"BackgroundPicture", "backgroundpicture", Window::Dialog4},
                      OpenedWindow{"Statistics", "showstat", Window::Statistics},
                      OpenedWindow{"Highscore", "showhi", Window::Highscore}),
    [](const ::testing::TestParamInfo<OpenedWindow>& row) { return std::string(row.param.name); });

TEST_F(AccessibleWindows, TheTableNamesItsControlsToo) {
    start();
    EXPECT_EQ(unnamedIn(&windows.form1()), "");
}

// The start screen is open before START, so its logo can be checked first; the info box's logo is
// reached through the Info command afterwards.
TEST_F(AccessibleWindows, TheLogosAreDescribed) {
    QWidget* splash = windows.load(Window::frmSplash);
    QAccessibleInterface* logo = face(splash, "Image1(101)");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->role(), QAccessible::Graphic);
    EXPECT_EQ(logo->text(QAccessible::Name), "Quorvel");
    EXPECT_TRUE(logo->text(QAccessible::Description).contains(QLatin1String("QUORVEL")));

    start();
    command("Info");
    QAccessibleInterface* infoLogo = face(windows.load(Window::frmSplash1), "Image1");
    ASSERT_NE(infoLogo, nullptr);
    EXPECT_EQ(infoLogo->text(QAccessible::Name), "Quorvel");
}

TEST_F(AccessibleWindows, TheSpeedLampSaysTheSpeedInWords) {
    start();
    // Speed 50 is set before the dialog opens, so the lamp starts at "normal".
    windows.form1().setGameSpeed(50);
    command("gspeed");
    QWidget* dialog = windows.load(Window::Dialog2);
    QAccessibleInterface* lamp = face(dialog, "Shape1");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->role(), QAccessible::StaticText);
    EXPECT_EQ(lamp->text(QAccessible::Name), "Game speed: normal");

    // The order slow, fast, normal makes each click change the lamp's name. A repeat of the
    // current speed would raise no NameChanged, and the count of exactly 1 would fail.
    const struct {
        const char* button;
        const char* name;
    } choices[] = {{"Command1", "Game speed: slow"},
                   {"Command3", "Game speed: fast"},
                   {"Command2", "Game speed: normal"}};
    for (const auto& choice : choices) {
        nameChanges().clear();
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QLatin1String(choice.button)),
                          Qt::LeftButton);
        EXPECT_EQ(lamp->text(QAccessible::Name), QLatin1String(choice.name));
        // Counts the events raised by Shape1 since the list was cleared just before the click. One
        // event per change is required, neither none nor a duplicate.
        EXPECT_EQ(std::count(nameChanges().begin(), nameChanges().end(), QStringLiteral("Shape1")),
                  1)
            << choice.button;
    }
}

TEST_F(AccessibleWindows, TheColoursAndBacksAreNamedInWords) {
    start();
    command("backcolor");
    QWidget* colours = windows.load(Window::frmOptions);
    EXPECT_EQ(name(colours, "change_to_green"), "Green");
    EXPECT_EQ(name(colours, "change_to_black"), "Black");
    EXPECT_EQ(name(colours, "change_to_blue"), "Navy blue");
    EXPECT_EQ(name(colours, "Command4"), "Dark red");
    // The sample shows the table's colour, black at the start.
    EXPECT_EQ(name(colours, "Label_backcolor"), "Chosen colour: black");
    QTest::mouseClick(colours->findChild<QAbstractButton*>(QStringLiteral("change_to_blue")),
                      Qt::LeftButton);
    EXPECT_EQ(name(colours, "Label_backcolor"), "Chosen colour: navy blue");
    // OK closes the colour dialog and gives the table back, so the cover dialog can be opened
    // next.
    QTest::mouseClick(colours->findChild<QAbstractButton*>(QStringLiteral("cmdOK")),
                      Qt::LeftButton);
    settle();

    command("deckblatt");
    QWidget* covers = windows.load(Window::frmOptions1);
    EXPECT_EQ(name(covers, "Command1"), "Card back with a sword");
    EXPECT_EQ(name(covers, "Command3"), "Card back with an ornament");
    EXPECT_EQ(name(covers, "Command2"), "Card back with an ornament and a solid border");
    EXPECT_EQ(name(covers, "Command4"), "Card back with an ornament and a striped border");
}

TEST_F(AccessibleWindows, TheCreditChartIsDescribedInWords) {
    start();
    command("showstat");
    QWidget* statistics = windows.load(Window::Statistics);
    QAccessibleInterface* chart = face(statistics, "creditChart");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->text(QAccessible::Name), "Credit balance chart");
    // Before any game the chart describes itself with a fixed sentence instead of figures.
    EXPECT_EQ(chart->text(QAccessible::Description), "No game played yet.");

    // Two games at one coin: what the chart draws is said in figures.
    for (int game = 0; game < 2; ++game) {
        // coin1 places a one-coin bet and GIVE deals. Comm_Take is enabled only when the hand pays
        // something, and clicking it ends that game.
        QTest::mouseClick(windows.form1().findChild<QWidget*>(QStringLiteral("coin1")),
                          Qt::LeftButton);
        QTest::mouseClick(windows.form1().findChild<QWidget*>(QStringLiteral("GIVE")),
                          Qt::LeftButton);
        if (auto* take = windows.form1().findChild<QWidget*>(QStringLiteral("Comm_Take"));
            take->isEnabled()) {
            QTest::mouseClick(take, Qt::LeftButton);
        }
        settle();
    }
    // Only the fixed start is checked, because the later figures depend on the cards dealt.
    const QString description = chart->text(QAccessible::Description);
    EXPECT_TRUE(
        description.startsWith(QLatin1String("The credits after each of 2 games: from 0 to ")))
        << description.toStdString();
}

}  // namespace
}  // namespace quorvel::testing
