// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/helpaddress.h"

namespace quorvel::testing {
namespace {

// A current folder and the start address built from it.
struct StartCase {
    const char* folder;
    const char* address;
};

class StartingAddress : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartingAddress, FolderSeparatorAndIndex) {
    // The folder is joined to "/index.html" as it stands, so the root "/" gives "//index.html".
    EXPECT_EQ(shell::startingAddress(QLatin1String(GetParam().folder)),
              QLatin1String(GetParam().address));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, StartingAddress,
    ::testing::Values(StartCase{"/home/player/game", "/home/player/game/index.html"},
                      StartCase{"/", "//index.html"},
                      StartCase{"/opt/quorvel share", "/opt/quorvel share/index.html"}),
    [](const ::testing::TestParamInfo<StartCase>& row) {
        // Test names may hold only letters, digits and underscores, so "/" and blanks become "_":
        // "/opt/quorvel share" is named "folder_opt_quorvel_share".
        std::string name = row.param.folder;
        for (char& c : name) {
            c = c == '/' || c == ' ' ? '_' : c;
        }
        return "folder" + name;
    });

struct UrlCase {
    const char* name;
    const char* address;
    const char* url;
};

class AddressUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(AddressUrl, LocalPathsBecomeFileUrlsOthersStayAsTyped) {
    // Addresses are turned into URLs against the folder "/game". A bare name like playing.html is
    // taken as a file there, blanks around the address are trimmed, doubled separators collapse
    // and a space is encoded as %20. An address that already has a scheme is kept, and an empty
    // one gives an empty URL.
    const QUrl url = shell::addressUrl(QLatin1String(GetParam().address), QStringLiteral("/game"));
    EXPECT_EQ(url.toString(QUrl::FullyEncoded).toStdString(), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressUrl,
    ::testing::Values(
        UrlCase{"absolutePath", "/game/index.html", "file:///game/index.html"},
        UrlCase{"rootWithDoubledSeparator", "//index.html", "file:///index.html"},
        UrlCase{"doubledInside", "/game//help/index.html", "file:///game/help/index.html"},
        UrlCase{"spaces", "/my game/index.html", "file:///my%20game/index.html"},
        UrlCase{"relativeToTheFolder", "playing.html", "file:///game/playing.html"},
        UrlCase{"fileUrl", "file:///game/menu.html", "file:///game/menu.html"},
        UrlCase{"webAddress", "https://example.org/a?b=1#c", "https://example.org/a?b=1#c"},
        UrlCase{"aboutPage", "about:blank", "about:blank"},
        UrlCase{"surroundingBlanks", "  /game/index.html ", "file:///game/index.html"},
        UrlCase{"empty", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

// helpFolder takes the current folder when it holds index.html, otherwise the installed one when
// that holds index.html. Failing both, it falls back to the current folder, which it also does
// when no installed folder is given.
TEST(HelpFolder, CurrentFolderFirstThenTheInstalledHelp) {
    QTemporaryDir current;
    QTemporaryDir installed;
    ASSERT_TRUE(current.isValid() && installed.isValid());
    auto touch = [](const QString& folder) {
        // Creates an empty index.html in the folder given.
        QFile file(QDir(folder).filePath(QStringLiteral("index.html")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(shell::helpFolder(current.path(), installed.path()), current.path());
    touch(installed.path());
    EXPECT_EQ(shell::helpFolder(current.path(), installed.path()), installed.path());
    touch(current.path());
    EXPECT_EQ(shell::helpFolder(current.path(), installed.path()), current.path());
    EXPECT_EQ(shell::helpFolder(current.path(), QString()), current.path());
}

// A help folder with a page, a folder below it, and a link in it that leads out.
struct HelpTree {
    // Builds help/index.html, help/more/page.html and outside/x.html under the temporary base,
    // plus a symbolic link help/door that leads to outside.
    HelpTree() {
        QDir root(base.path());
        root.mkpath(QStringLiteral("help/more"));
        root.mkpath(QStringLiteral("outside"));
        for (const char* name : {"help/index.html", "help/more/page.html", "outside/x.html"}) {
            QFile file(root.filePath(QLatin1String(name)));
            file.open(QIODevice::WriteOnly);
        }
        QFile::link(root.filePath(QStringLiteral("outside")),
                    root.filePath(QStringLiteral("help/door")));
    }
    QString path(const char* relative) const { return QDir(base.path()).filePath(relative); }
    QTemporaryDir base;
};

struct PageCase {
    const char* name;
    const char* url;  // "@" stands for the temporary base folder, "#" for a name too long
                      // for the system
    bool helpPage;
};

class HelpPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(HelpPage, OnlyFilesInTheHelpFolderAndTheStartPage) {
    HelpTree tree;
    ASSERT_TRUE(tree.base.isValid());
    // The markers are replaced before parsing: '@' by the base folder and '#' by 300 'n's.
    const QUrl url(QString::fromLatin1(GetParam().url)
                       .replace('@', tree.base.path())
                       .replace('#', QString(300, QLatin1Char('n'))));
    // The start page lies in another folder, where the game was started, and is missing.
    EXPECT_EQ(shell::isHelpPage(url, tree.path("help"), tree.path("start/index.html")),
              GetParam().helpPage)
        << url.toString().toStdString();
}

// A file URL counts when its path, with ".." and links resolved, lies inside the help folder, even
// when the page is missing or a name is too long. The start page counts only as itself, not its
// neighbours. A link out, a ".." out, a folder whose name merely begins with help, a file URL with
// a host, an encoded zero byte and any other scheme do not count.
INSTANTIATE_TEST_SUITE_P(
    Addresses, HelpPage,
    ::testing::Values(PageCase{"aPage", "file://@/help/index.html", true},
                      PageCase{"withQueryAndFragment", "file://@/help/index.html?q=1#top", true},
                      PageCase{"aPageBelow", "file://@/help/more/page.html", true},
                      PageCase{"aMissingPage", "file://@/help/none.html", true},
                      PageCase{"theStartPage", "file://@/start/index.html", true},
                      PageCase{"besideTheStartPage", "file://@/start/other.html", false},
                      PageCase{"upAndOut", "file://@/help/../outside/x.html", false},
                      PageCase{"aLinkOut", "file://@/help/door/x.html", false},
                      PageCase{"aMissingPageBehindALinkOut", "file://@/help/door/none.html", false},
                      PageCase{"aNameCutShortByAZero", "file://@/help/door/x.html%00", false},
                      PageCase{"aNameTooLongBehindALinkOut", "file://@/help/door/#/x.html", false},
                      PageCase{"aNameTooLongInTheHelp", "file://@/help/more/#/x.html", true},
                      PageCase{"aFolderNamedAlike", "file://@/helpless/index.html", false},
                      PageCase{"aFileHost", "file://example.org@/help/index.html", false},
                      PageCase{"theWeb", "https://example.org/index.html", false},
                      PageCase{"aDataPage", "data:text/html,<p>hi</p>", false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace quorvel::testing
