// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlatformSurfaceEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWebEngineView>
#include <QWindow>

#include "shell/browserplugin.h"
#include "shell/frmbrowser.h"

#include "permissions.h"

namespace quorvel::testing {
namespace {

const QString kIdle = QStringLiteral("Quorvel - Helpbrowser");
const QString kBusy = QStringLiteral("Processing...");
// The engine's first start on a loaded machine may take its time.
constexpr int kWaitMs = 90000;

// Whether the engine's sandbox switch came from outside, which would hide the path
// a player who runs the game as root takes.
bool sandboxSwitchedOffOutside = false;

// The help as the player sees it: the game folder current, the real plugin.
struct RealHelp {
    explicit RealHelp(const QString& folder = QStringLiteral(QUORVEL_DATA_DIR))
        : before(QDir::currentPath()) {
        QDir::setCurrent(folder);
        window = std::make_unique<shell::frmBrowser>(
            shell::loadWebBrowser({QStringLiteral(QUORVEL_PLUGIN_DIR)}, shell::helpPages()));
        QObject::connect(window.get(), &QWidget::windowTitleChanged,
                         [this](const QString& title) { captions << title; });
        // The engine starts in the component's frame on a later turn of the loop.
        static_cast<void>(QTest::qWaitFor(
            [this] { return (view = window->findChild<QWebEngineView*>()); }, kWaitMs));
    }
    ~RealHelp() {
        window.reset();
        QDir::setCurrent(before);
    }

    bool settledOn(const QString& page) {
        return QTest::qWaitFor(
            [&] {
                return window->windowTitle() == kIdle && view->url().fileName() == page &&
                       !window->brwWebBrowser().Busy();
            },
            kWaitMs);
    }

    QString before;
    std::unique_ptr<shell::frmBrowser> window;
    QWebEngineView* view = nullptr;
    QStringList captions;
};

// The window shows before the engine starts in it, and the engine joins it without
// the window being destroyed and made again, which the player would see flicker.
TEST(RealHelpBrowser, ItsWindowIsMadeOnceAndTheEngineJoinsIt) {
    QDir::setCurrent(QStringLiteral(QUORVEL_DATA_DIR));
    shell::frmBrowser window(
        shell::loadWebBrowser({QStringLiteral(QUORVEL_PLUGIN_DIR)}, shell::helpPages()));
    EXPECT_EQ(window.findChild<QWebEngineView*>(), nullptr) << "the engine starts later";
    // Shown by the load step, before any turn of the loop lets the engine start.
    window.Form_Load();
    QWindow* shown = window.windowHandle();
    ASSERT_NE(shown, nullptr);
    const WId first = window.winId();
    struct SurfaceWatch : QObject {
        int destroyed = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::PlatformSurface &&
                static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                    QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
                ++destroyed;
            }
            return false;
        }
    } watch;
    shown->installEventFilter(&watch);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QWebEngineView* view = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            view = window.findChild<QWebEngineView*>();
            return view != nullptr && view->url().fileName() == QLatin1String("index.html") &&
                   window.windowTitle() == kIdle;
        },
        kWaitMs));
    QTest::qWait(200);
    EXPECT_EQ(watch.destroyed, 0);
    EXPECT_EQ(window.windowHandle(), shown);
    EXPECT_EQ(window.winId(), first);
    EXPECT_TRUE(view->isVisible());
    shown->removeEventFilter(&watch);
}

// Readied while the game is idle, quietly where the plugin is missing.
TEST(RealHelpBrowser, IsPreparedAheadAndQuietWithoutItsPlugin) {
    const bool before = shell::webBrowserPrepared();
    QTemporaryDir empty;
    shell::prepareWebBrowser({empty.path()});
    QTest::qWait(100);
    EXPECT_EQ(shell::webBrowserPrepared(), before) << "nothing to prepare from";

    shell::prepareWebBrowser({QStringLiteral(QUORVEL_PLUGIN_DIR)});
    EXPECT_TRUE(QTest::qWaitFor([] { return shell::webBrowserPrepared(); }, kWaitMs));
    // A help opened now finds the engine ready, and opens as before.
    RealHelp help;
    ASSERT_NE(help.view, nullptr);
    help.window->Form_Load();
    EXPECT_TRUE(help.settledOn(QStringLiteral("index.html")));
}

TEST(RealHelpBrowser, OpensTheHelpFollowsALinkAndGoesBack) {
    RealHelp help;
    ASSERT_NE(help.view, nullptr) << "the web engine plugin did not load";

    help.window->Form_Load();
    help.window->resize(800, 600);
    ASSERT_TRUE(help.settledOn(QStringLiteral("index.html")))
        << help.captions.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(help.captions.contains(kBusy));
    EXPECT_EQ(help.captions.indexOf(kBusy), 0);
    EXPECT_EQ(help.view->title(), QStringLiteral("Quorvel Help"));
    EXPECT_EQ(help.view->url(),
              QUrl::fromLocalFile(QDir(QStringLiteral(QUORVEL_DATA_DIR)).filePath("index.html")));

    // A click of the player's own: the engine lets Back skip pages that a script
    // opened without one.
    QPoint link;
    help.view->page()->runJavaScript(
        QStringLiteral("var r = document.querySelector('nav a[href=\\'playing.html\\']')"
                       "            .getBoundingClientRect();"
                       "[Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)];"),
        [&](const QVariant& result) {
            const QVariantList xy = result.toList();
            if (xy.size() == 2) {
                link = QPoint(xy[0].toInt(), xy[1].toInt());
            }
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !link.isNull(); }, kWaitMs));
    QWidget* surface = help.view->focusProxy() != nullptr ? help.view->focusProxy() : help.view;
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, link);
    ASSERT_TRUE(help.settledOn(QStringLiteral("playing.html")));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return help.view->title() == QStringLiteral("How to play - Quorvel Help"); },
        kWaitMs));

    help.captions.clear();
    auto* toolBar = help.window->findChild<QToolBar*>(QStringLiteral("tbToolBar"));
    auto* back = help.window->findChild<QAction*>(QStringLiteral("Back"));
    QTest::mouseClick(toolBar->widgetForAction(back), Qt::LeftButton);
    ASSERT_TRUE(help.settledOn(QStringLiteral("index.html")))
        << help.captions.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(help.view->title(), QStringLiteral("Quorvel Help"));
}

TEST(RealHelpBrowser, SearchPageFindsWordsInThePages) {
    RealHelp help;
    ASSERT_NE(help.view, nullptr);
    help.window->Form_Load();
    ASSERT_TRUE(help.settledOn(QStringLiteral("index.html")));
    auto* toolBar = help.window->findChild<QToolBar*>(QStringLiteral("tbToolBar"));
    QTest::mouseClick(toolBar->widgetForAction(help.window->findChild<QAction*>("Search")),
                      Qt::LeftButton);
    ASSERT_TRUE(help.settledOn(QStringLiteral("search.html")));

    QString found;
    help.view->page()->runJavaScript(
        QStringLiteral("var box = document.getElementById('search-words');"
                       "box.value = 'gamble';"
                       "box.dispatchEvent(new Event('input'));"
                       "Array.from(document.querySelectorAll('.hit a'))"
                       "     .map(function (a) { return a.getAttribute('href'); }).join(' ');"),
        [&](const QVariant& result) { found = result.toString(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !found.isEmpty(); }, kWaitMs));
    EXPECT_TRUE(found.contains(QStringLiteral("gamble.html"))) << found.toStdString();
}

// Run as root, the engine works without its sandbox, and the help keeps it to its
// own pages: an address typed into the box that leads elsewhere is refused, and the
// page stays.
struct TypedAddress {
    const char* name;
    const char* address;
    // The page shown after it, by file name; empty for a page outside the help.
    const char* shows;
};

class RealHelpAsRoot : public ::testing::TestWithParam<TypedAddress> {};

TEST_P(RealHelpAsRoot, GoesOnlyToTheHelpPages) {
    if (::getuid() != 0) {
        GTEST_SKIP() << "only root runs the engine without its sandbox";
    }
    ASSERT_FALSE(sandboxSwitchedOffOutside)
        << "the test must not turn the sandbox off for the program";
    RealHelp help;
    ASSERT_NE(help.view, nullptr);
    help.window->Form_Load();
    ASSERT_TRUE(help.settledOn(QStringLiteral("index.html")));

    auto* box = help.window->findChild<QComboBox*>(QStringLiteral("cboAddress"));
    ASSERT_NE(box, nullptr);
    box->setEditText(QLatin1String(GetParam().address));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    const QString expected = QLatin1String(GetParam().shows);
    if (expected.isEmpty()) {
        // Refused: the engine never leaves the page, so give it time to try.
        QTest::qWait(2000);
        EXPECT_TRUE(help.settledOn(QStringLiteral("index.html")));
        EXPECT_TRUE(help.view->url().isLocalFile());
        EXPECT_EQ(help.view->title(), QStringLiteral("Quorvel Help"));
    } else {
        EXPECT_TRUE(help.settledOn(expected)) << help.view->url().toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    RealHelpBrowser, RealHelpAsRoot,
    ::testing::Values(TypedAddress{"AHelpPage", "paytable.html", "paytable.html"},
                      TypedAddress{"TheSearch", "search.html", "search.html"},
                      TypedAddress{"TheWeb", "https://example.org/", ""},
                      TypedAddress{"AFileOutside", "/etc/os-release", ""},
                      TypedAddress{"UpAndOut", "../CMakeCache.txt", ""}),
    [](const ::testing::TestParamInfo<TypedAddress>& row) { return std::string(row.param.name); });

struct MissingHelp {
    const char* name;
    // Lays the game folder's index.html, or leaves it out.
    void (*lay)(const QString& folder);
    bool byPermission;
    // The engine's code for the failure, on its own page.
    const char* shown;
};

class RealHelpWithoutItsPages : public ::testing::TestWithParam<MissingHelp> {};

TEST_P(RealHelpWithoutItsPages, ShowsTheEnginesOwnPageAndSettles) {
    if (GetParam().byPermission && !permissionBitsApply()) {
        GTEST_SKIP() << "permission bits do not bind this process";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    GetParam().lay(folder.path());
    RealHelp help(folder.path());
    ASSERT_NE(help.view, nullptr);

    help.window->Form_Load();
    ASSERT_TRUE(help.settledOn(QStringLiteral("index.html")))
        << help.captions.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(help.view->url(), QUrl::fromLocalFile(folder.filePath("index.html")));
    QString text;
    help.view->page()->toPlainText([&](const QString& result) { text = result; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }, kWaitMs));
    EXPECT_TRUE(text.contains(QLatin1String(GetParam().shown))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    RealHelpBrowser, RealHelpWithoutItsPages,
    ::testing::Values(MissingHelp{"missing", [](const QString&) {}, false, "ERR_FILE_NOT_FOUND"},
                      MissingHelp{"unreadable",
                                  [](const QString& folder) {
                                      QFile page(QDir(folder).filePath("index.html"));
                                      page.open(QIODevice::WriteOnly);
                                      page.write("<p>Help</p>");
                                      page.close();
                                      page.setPermissions(QFileDevice::WriteOwner);
                                  },
                                  true, "ERR_ACCESS_DENIED"}),
    [](const ::testing::TestParamInfo<MissingHelp>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace quorvel::testing

int main(int argc, char* argv[]) {
    quorvel::testing::sandboxSwitchedOffOutside =
        !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX");
    quorvel::testing::dropPermissionOverride(argv);
    // As in the program: the engine comes from its plugin after the application,
    // which has not set up shared drawing contexts for it.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
