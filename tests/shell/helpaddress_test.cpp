#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "helpaddress.h"

namespace quorvel::testing {
namespace {

struct StartCase {
    const char* folder;
    const char* address;
};

class StartingAddress : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartingAddress, FolderSeparatorAndIndex) {
    EXPECT_EQ(shell::startingAddress(QLatin1String(GetParam().folder)),
              QLatin1String(GetParam().address));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, StartingAddress,
    ::testing::Values(StartCase{"/home/player/game", "/home/player/game/index.html"},
                      StartCase{"/", "//index.html"},
                      StartCase{"/opt/quorvel share", "/opt/quorvel share/index.html"}));

struct UrlCase {
    const char* name;
    const char* address;
    const char* url;
};

class AddressUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(AddressUrl, LocalPathsBecomeFileUrlsOthersStayAsTyped) {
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

TEST(HelpFolder, CurrentFolderFirstThenTheInstalledHelp) {
    QTemporaryDir current;
    QTemporaryDir installed;
    ASSERT_TRUE(current.isValid() && installed.isValid());
    auto touch = [](const QString& folder) {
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

}  // namespace
}  // namespace quorvel::testing
