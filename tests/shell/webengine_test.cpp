#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolBar>
#include <QWebEngineView>

#include "browserplugin.h"
#include "frmbrowser.h"

namespace quorvel::testing {
namespace {

const QString kIdle = QStringLiteral("Quorvel - Helpbrowser");
const QString kBusy = QStringLiteral("Processing...");
// The engine's first start on a loaded machine may take its time.
constexpr int kWaitMs = 90000;

// The help as the player sees it: the game folder current, the real plugin.
struct RealHelp {
    RealHelp() : before(QDir::currentPath()) {
        QDir::setCurrent(QStringLiteral(QUORVEL_DATA_DIR));
        window = std::make_unique<shell::frmBrowser>(
            shell::loadWebBrowser({QStringLiteral(QUORVEL_PLUGIN_DIR)}, shell::helpPages()));
        QObject::connect(window.get(), &QWidget::windowTitleChanged,
                         [this](const QString& title) { captions << title; });
        view = window->findChild<QWebEngineView*>(QStringLiteral("brwWebBrowser"));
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

}  // namespace
}  // namespace quorvel::testing

int main(int argc, char* argv[]) {
    // As in the program: the engine comes from its plugin after the application,
    // which has not set up shared drawing contexts for it.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
