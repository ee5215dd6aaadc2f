// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <optional>

#include "table/picturestore.h"

#include "tablewindow.h"

namespace quorvel::testing {
namespace {

// The design's places in twips and the start state, written out here rather than
// read from the model, so that a slip in the model or the view shows.
struct StartRow {
    // Which control of the table the row checks, looked up by that name through the table window.
    const char* name;
    // Place and size in twips; the test divides each by 15 to get pixels, so a left of 3360 is
    // expected at x 224.
    int left, top, width, height;
    // Expected both from isVisible and from the widget's own flag under its parent.
    bool visible;
    bool enabled;
    const char* text;     // labels' caption; nullptr for none to check
    const char* picture;  // images' and buttons' picture; nullptr for none to check
};

// One row per control; each row becomes its own test case through StartState below.
const StartRow kStartState[] = {
    {"Label_royalflush", 3360, 0, 2175, 375, true, true, "ROYAL FLUSH", nullptr},
    {"Label_straightflush", 3360, 240, 2655, 375, true, true, "STRAIGHT FLUSH", nullptr},
    {"Label_fullhouse", 3360, 480, 2055, 375, true, true, "FULL HOUSE", nullptr},
    {"Label_straight", 3360, 720, 1575, 375, true, true, "STRAIGHT", nullptr},
    {"Label_twopairs", 3360, 960, 2535, 375, true, true, "TWO PAIRS", nullptr},
    {"Label_4ofakind", 8400, 0, 2415, 375, true, true, "4 OF A KIND", nullptr},
    {"Label_flush", 8400, 240, 2775, 375, true, true, "FLUSH", nullptr},
    {"Label_3ofakind", 8400, 480, 3015, 375, true, true, "3 OF A KIND", nullptr},
    {"Label_prjorbetter", 8400, 720, 2775, 375, true, true, "PR J OR BETTER", nullptr},
    {"Wert_rf", 6240, 0, 855, 255, true, true, "250", nullptr},
    {"wert_sf", 6240, 240, 855, 255, true, true, "50", nullptr},
    {"Wert_fh", 6120, 480, 975, 255, true, true, "8", nullptr},
    {"Wert_st", 6120, 720, 975, 255, true, true, "4", nullptr},
    {"Wert_tp", 6120, 960, 975, 255, true, true, "2", nullptr},
    {"Wert_4k", 11040, 0, 975, 255, true, true, "25", nullptr},
    {"Wert_fl", 11040, 240, 975, 255, true, true, "5", nullptr},
    {"Wert_3k", 11040, 480, 975, 255, true, true, "3", nullptr},
    {"Wert_pr", 11280, 720, 735, 255, true, true, "1", nullptr},
    {"Label_credits", 4320, 7800, 1215, 375, true, true, "CREDITS", nullptr},
    {"Wert_cr", 5640, 7680, 1695, 375, true, true, "0", nullptr},
    {"Label_win", 7200, 7800, 855, 375, true, true, "WIN", nullptr},
    {"Wert_of_win", 7920, 7680, 1695, 375, true, true, "0", nullptr},
    {"Label_bet", 9840, 7800, 735, 375, true, true, "BET", nullptr},
    {"Wert_of_bet", 10560, 7680, 1215, 375, true, true, "0", nullptr},
    {"YOUWIN", 5880, 2160, 3735, 1215, false, true, "YOU WIN!", nullptr},
    {"GameOver", 4320, 2760, 6735, 1695, true, true, "GAME OVER", nullptr},
    {"Signatur", 5400, 10560, 4455, 255, true, true, nullptr, nullptr},
    {"Bild1", 4200, 5640, 1095, 1455, true, false, nullptr, ""},
    {"Bild2", 5640, 5640, 1095, 1455, true, false, nullptr, ""},
    {"Bild3", 7080, 5640, 1095, 1455, true, false, nullptr, ""},
    {"Bild4", 11280, 6600, 1095, 1455, true, false, nullptr, ""},
    {"Bild5", 9960, 5520, 1095, 1455, true, false, nullptr, ""},
    {"gamble", 9600, 5400, 1095, 1455, true, true, nullptr, ""},
    {"held1(0)", 4200, 4200, 1065, 225, false, true, nullptr, "HELD"},
    {"held1(1)", 5640, 4200, 1065, 225, false, true, nullptr, "HELD"},
    {"held1(2)", 7080, 4200, 1065, 225, false, true, nullptr, "HELD"},
    {"held1(3)", 8520, 4200, 1065, 225, false, true, nullptr, "HELD"},
    {"held1(4)", 9840, 4200, 1065, 225, false, true, nullptr, "HELD"},
    {"Image2", 0, 0, 15375, 10815, true, true, nullptr, ""},
    {"coin5", 4320, 8280, 1215, 975, true, true, nullptr, "COIN5"},
    {"coin4", 5640, 8280, 1215, 975, true, true, nullptr, "COIN4"},
    {"coin3", 6960, 8280, 1215, 975, true, true, nullptr, "102"},
    {"coin2", 8280, 8280, 1215, 975, true, true, nullptr, "BUTTON2"},
    {"coin1", 9600, 8280, 1215, 975, true, true, nullptr, "BUTTON1"},
    {"GIVE", 4320, 9480, 1215, 975, true, false, nullptr, "DRAW"},
    {"red", 6240, 9480, 615, 975, true, false, nullptr, ""},
    {"Comm_Gamble", 6960, 9480, 1215, 975, true, false, nullptr, "CHANCE"},
    {"Black", 8280, 9480, 615, 975, true, false, nullptr, ""},
    {"Comm_Take", 9600, 9480, 1215, 975, true, false, nullptr, "TAKEWIN"},
    {"SoundCO", 480, 1560, 855, 375, false, true, "Command1", nullptr},
    {"gamespeed", 1920, 1680, 975, 255, false, true, "50", nullptr},
    {"Label1", 360, 1680, 15, 255, false, true, "101", nullptr},
};

class StartState : public ::testing::TestWithParam<StartRow> {};

// Each case builds a fresh table, so no row sees a state left by another.
TEST_P(StartState, ControlStandsAtItsDesignPlaceInItsStartState) {
    const StartRow& row = GetParam();
    TableWindow table;
    QWidget* widget = table.widget(row.name);
    // A name the table cannot find stops this row at once instead of crashing on a null widget
    // below.
    ASSERT_NE(widget, nullptr) << row.name;
    // The twips-to-pixels check below holds only at a scale of 1.0; any other factor would move
    // every control and fail every row together.
    ASSERT_DOUBLE_EQ(table.form.view().scale().factor(), 1.0);

    // Within one pixel of twips / 15, counted from the table's top-left corner.
    const QRect place = widget->geometry();
    // A tolerance of one pixel allows for rounding, e.g. width 2175 / 15 = 145 exactly but height
    // 375 / 15 = 25 and Wert_rf's width 855 / 15 = 57, while 1065 / 15 = 71 and 1095 / 15 = 73.
    EXPECT_NEAR(place.x(), row.left / 15.0, 1.0);
    EXPECT_NEAR(place.y(), row.top / 15.0, 1.0);
    EXPECT_NEAR(place.width(), row.width / 15.0, 1.0);
    EXPECT_NEAR(place.height(), row.height / 15.0, 1.0);
    // isVisible is true only when every ancestor is shown too, while isVisibleTo(parent) reads the
    // widget's own hidden state; checking both separates a hidden control from a hidden window.
    EXPECT_EQ(widget->isVisible(), row.visible);
    EXPECT_EQ(widget->isVisibleTo(widget->parentWidget()), row.visible);
    EXPECT_EQ(widget->isEnabled(), row.enabled);
    // Rows with nullptr skip this check, as Signatur and the cards do.
    if (row.text != nullptr) {
        EXPECT_EQ(widget->property("text").toString(), QLatin1String(row.text));
    }
    // An empty string in the row expects no picture at all; the name is upper-cased first, so only
    // its letters, not their case, must match.
    if (row.picture != nullptr) {
        EXPECT_EQ(widget->property("picture").toString().toUpper(), QLatin1String(row.picture));
    }
}

// Gtest names may hold only letters, digits and underscores, so every other character becomes '_',
// turning held1(0) into held1_0_.
INSTANTIATE_TEST_SUITE_P(Form1, StartState, ::testing::ValuesIn(kStartState),
                         [](const auto& param) {
                             std::string name = param.param.name;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

struct ColourRow {
    const char* name;
    const char* property;
    // Read back as a plain int; with blue in the high byte, 0xFF0000 is pure blue and 0x0000FF
    // pure red.
    int colour;  // 0x00BBGGRR
};

const ColourRow kStartColours[] = {
    {"Label_royalflush", "foreColor", 0xFF0000},
    {"Label_straightflush", "foreColor", 0xC00000},
    {"Wert_rf", "foreColor", 0x5B5B5B},
    {"Wert_pr", "foreColor", 0x5B5B5B},
    {"Label_credits", "foreColor", 0xC00000},
    {"Wert_cr", "foreColor", 0xFFFFFF},
    {"YOUWIN", "foreColor", 0x00FF00},
    {"GameOver", "foreColor", 0x0000FF},
    {"Signatur", "foreColor", 0x00FFFF},
    {"Label_bet", "backColor", 0x0FAC0F},
    {"coin3", "backColor", 0x000000},
    {"GIVE", "backColor", 0x808080},
    {"red", "backColor", 0xC0C0FF},
    {"Black", "backColor", 0x808080},
};

// One table serves all rows, read before any click, so each colour is the start colour.
TEST(Form1Colours, LabelsAndButtonsReadBackTheirDesignColours) {
    TableWindow table;
    for (const ColourRow& row : kStartColours) {
        QWidget* widget = table.widget(row.name);
        ASSERT_NE(widget, nullptr) << row.name;
        // The row's property name picks foreColor or backColor on the widget, so one table of rows
        // covers both.
        EXPECT_EQ(widget->property(row.property).toInt(), row.colour) << row.name;
    }
}

TEST(Form1Window, CarriesTheDesignCaptionIconCursorAndBlackTable) {
    TableWindow table;
    EXPECT_EQ(table.form.windowTitle(), QStringLiteral("QUORVEL  -  Version 1.55e"));
    EXPECT_FALSE(table.form.windowIcon().isNull());
    // A bitmap shape means the window carries its own cursor picture rather than a standard one.
    EXPECT_EQ(table.form.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(table.form.backColor(), 0x000000u);
    EXPECT_EQ(table.form.view().palette().color(QPalette::Window), QColor(Qt::black));
    // The two media players are looked up by object name among the form's children, so they must
    // exist even with no sound played.
    EXPECT_NE(table.form.findChild<QObject*>(QStringLiteral("MediaPlayer1")), nullptr);
    EXPECT_NE(table.form.findChild<QObject*>(QStringLiteral("MediaPlayer2")), nullptr);
}

TEST(Form1Window, TableColourIsPaintedAroundAndBehindTheTable) {
    // The window is made wider than the design's table so that there is room beside it to paint.
    TableWindow table(QSize(1200, 721));
    // In 0x00BBGGRR the value 0x800000 sets only blue to 0x80, hence the QColor(0, 0, 0x80)
    // expected below.
    table.form.setBackColor(0x800000);  // navy
    const QImage shot = table.form.view().grab().toImage();
    // Beside the table (the extra width) and on the table where nothing stands.
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(QColor(shot.pixel(600, 330)), QColor(0x00, 0x00, 0x80));
    // The setter must store the value unchanged, not only paint it.
    EXPECT_EQ(table.form.backColor(), 0x800000u);
}

struct CoinRow {
    const char* coin;
    int bet;
};

class CoinButton : public ::testing::TestWithParam<CoinRow> {};

// The click is not waited on, so every check below must already hold when mouseClick returns.
TEST_P(CoinButton, ClickPlacesTheBetAndDeals) {
    const CoinRow& row = GetParam();
    TableWindow table;
    auto* coin = table.widget<QAbstractButton>(row.coin);
    ASSERT_NE(coin, nullptr);
    QTest::mouseClick(coin, Qt::LeftButton);

    EXPECT_EQ(table.widget(("Wert_of_bet"))->property("text").toString(), QString::number(row.bet));
    // Credits start at 0, so a bet is shown as a debt: coin3 leaves -3 on the display and in the
    // machine's state.
    EXPECT_EQ(table.widget("Wert_cr")->property("text").toString(), QString::number(-row.bet));
    EXPECT_EQ(table.form.machine().state().credits, -row.bet);
    // While the hand is dealt no further bet may be placed; only DRAW takes the next click.
    for (const char* name : {"coin1", "coin2", "coin3", "coin4", "coin5"}) {
        EXPECT_FALSE(table.widget(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(table.widget("GIVE")->isEnabled());
    EXPECT_FALSE(table.widget("GameOver")->isVisible());
    // Five faces dealt, each at the end of its fall.
    for (const char* name : {"Bild1", "Bild2", "Bild3", "Bild4", "Bild5"}) {
        QWidget* card = table.widget(name);
        EXPECT_TRUE(card->isVisible()) << name;
        EXPECT_TRUE(card->isEnabled()) << name;
        // The deal ends at 5000 twips, about 333.3 px, above Bild1's design top of 5640 twips.
        EXPECT_NEAR(card->y(), 5000 / 15.0, 1.0) << name;
        const QString picture = card->property("picture").toString();
        EXPECT_FALSE(picture.isEmpty()) << name;
        EXPECT_NE(picture, QStringLiteral("101")) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, CoinButton,
                         ::testing::Values(CoinRow{"coin1", 1}, CoinRow{"coin2", 2},
                                           CoinRow{"coin3", 3}, CoinRow{"coin4", 4},
                                           CoinRow{"coin5", 5}),
                         [](const auto& param) { return std::string(param.param.coin); });

// Holding shows as a lift of the card: a held card stands at 300 px, a released one back at its
// dealt place.
TEST(Form1Cards, FirstTwoCardsHoldOnAnyButtonTheOthersOnALeftClickOnly) {
    TableWindow table;
    QTest::mouseClick(table.widget<QAbstractButton>("coin1"), Qt::LeftButton);
    const int dealt = table.widget("Bild1")->y();
    const double lifted = 4500 / 15.0;  // 500 twips above the dealt place

    QTest::mousePress(table.widget("Bild1"), Qt::RightButton);
    QTest::mouseRelease(table.widget("Bild1"), Qt::RightButton);
    EXPECT_NEAR(table.widget("Bild1")->y(), lifted, 1.0);

    // A right click on a card past the second leaves it where it was dealt; a left click lifts it
    // and a second left click lowers it again.
    QTest::mouseClick(table.widget("Bild3"), Qt::RightButton);
    EXPECT_EQ(table.widget("Bild3")->y(), dealt);
    QTest::mouseClick(table.widget("Bild3"), Qt::LeftButton);
    EXPECT_NEAR(table.widget("Bild3")->y(), lifted, 1.0);
    QTest::mouseClick(table.widget("Bild3"), Qt::LeftButton);
    EXPECT_EQ(table.widget("Bild3")->y(), dealt);
}

// Gives the coin tiles as the program does but fails every card picture, so that
// the deal cannot finish.
class BrokenPictures : public toolkit::PictureLoader {
public:
    // Every named picture fails, so any control that loads a picture during the deal throws.
    toolkit::PictureRef resource(std::string_view name) override {
        throw toolkit::PictureError("no picture " + std::string(name));
    }
    // Loading from a file fails as well, so no way of reaching a picture succeeds.
    toolkit::PictureRef file(const std::string& path) override {
        throw toolkit::PictureError("no file " + path);
    }
};

TEST(Form1Failure, DealThatFailsShowsAMessageGivesTheBetBackAndFreesTheCoins) {
    TableWindow table(QSize(1024, 721), std::make_unique<BrokenPictures>());
    std::optional<QString> caption;
    std::optional<QString> text;
    // The zero-delay timer fires once events are processed, which happens inside the message box's
    // own loop while the click is still being handled; if no modal box is active then, nothing is
    // recorded and the assert below fails.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) {
            caption = box->windowTitle();
            text = box->text();
            // Only an OK button is expected on the failure message.
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            box->accept();
        }
    });
    QTest::mouseClick(table.widget<QAbstractButton>("coin4"), Qt::LeftButton);

    ASSERT_TRUE(caption.has_value()) << "no message box";
    EXPECT_EQ(*caption, QStringLiteral("Quorvel"));
    EXPECT_TRUE(text->contains(QStringLiteral("no picture"))) << text->toStdString();
    // The 4 coins taken for the bet were given back, so credits return to their start of 0 rather
    // than -4.
    EXPECT_EQ(table.form.machine().state().credits, 0);
    EXPECT_EQ(table.widget("Wert_cr")->property("text").toString(), QStringLiteral("0"));
    for (const char* name : {"coin1", "coin2", "coin3", "coin4", "coin5"}) {
        EXPECT_TRUE(table.widget(name)->isEnabled()) << name;
    }
    // The deal did not finish, so neither DRAW nor the cards may take clicks.
    for (const char* name : {"GIVE", "Bild1", "Bild5"}) {
        EXPECT_FALSE(table.widget(name)->isEnabled()) << name;
    }
}

TEST(Form1Background, PictureFromAFileStretchesOverTheTableAndAnEmptyPathClearsIt) {
    TableWindow table;
    // The picture is written to the temporary folder so the test needs no file shipped with it.
    const QString path = QDir::temp().filePath(QStringLiteral("quorvel-table-background.png"));
    QImage plain(40, 30, QImage::Format_RGB32);
    plain.fill(QColor(0x20, 0x90, 0x30));
    ASSERT_TRUE(plain.save(path));

    table.form.setBackgroundPicture(path.toStdString());
    EXPECT_EQ(table.widget("Image2")->property("picture").toString(), path);
    const QImage shot = table.form.view().grab().toImage();
    // A 40 by 30 picture shows its green at (700, 330) only if it is stretched over the table.
    EXPECT_EQ(QColor(shot.pixel(700, 330)), QColor(0x20, 0x90, 0x30));

    // A path that cannot be loaded throws and leaves the previous picture in place.
    EXPECT_THROW(table.form.setBackgroundPicture("/no/such/picture.jpg"), toolkit::PictureError);
    EXPECT_EQ(table.widget("Image2")->property("picture").toString(), path);

    // An empty path clears the picture without throwing.
    table.form.setBackgroundPicture("");
    EXPECT_TRUE(table.widget("Image2")->property("picture").toString().isEmpty());
    // Removal runs after EXPECT failures too, since only the ASSERT on saving returns early.
    QFile::remove(path);
}

}  // namespace
}  // namespace quorvel::testing
