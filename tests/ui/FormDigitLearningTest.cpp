#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "QtApp.h"
#include "platform/fake/GameScreen.h"
#include "support/UiFixture.h"
#include "ui/FormDigitLearning.h"

namespace mv {
namespace {

// The dialog opened beside a game showing 125, 56.78 % and 1234567 in font.
class FormDigitLearningTest : public ::testing::Test {
  protected:
    FormDigitLearning& open(GameScreen::Font font = GameScreen::Font::Standard) {
        run.windows.addWindow(kDefaultTargetWindowName,
                              GameScreen::render(Settings{}, {125, 5678, 1234567}, 800, 600, font));
        m_dialog = std::make_unique<FormDigitLearning>(run.app);
        return *m_dialog;
    }

    QApplication& qt = test::qtApp();
    test::FakeRun run;

  private:
    std::unique_ptr<FormDigitLearning> m_dialog;
};

TEST_F(FormDigitLearningTest, ShowsTheAreasEnlargedAndLearnsTheTypedValues) {
    FormDigitLearning& dialog = open(GameScreen::Font::Second);
    auto* level = dialog.findChild<QLabel*>(QStringLiteral("picLearn0"));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->pixmap().size(), QSize(30 * 4, 9 * 4));
    // Column 3 of the level area holds the stem of the "1": dark where it is ink.
    const QImage image = level->pixmap().toImage();
    EXPECT_EQ(image.pixel(3 * 4 + 1, 4 * 4 + 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));

    const char* typed[] = {"125", "56.78%", "1234567"};
    for (int area = 0; area < kAreaCount; ++area) {
        dialog.findChild<QLineEdit*>(QStringLiteral("txtLearn") + QString::number(area))
            ->setText(QString::fromUtf8(typed[area]));
    }
    dialog.findChild<QPushButton*>(QStringLiteral("cmdLearn"))->click();
    const QString result = dialog.findChild<QLabel*>(QStringLiteral("lblLearnResult"))->text();
    EXPECT_TRUE(result.startsWith(
        QStringLiteral("Lv: 1 2 5 を学習しました（未学習 0 3 4 6 7 8 9、幅 7）\n")))
        << result.toStdString();
    // The experience area is too narrow for "56.78%" in this font: unchanged, and why.
    EXPECT_TRUE(result.contains(QStringLiteral("Exp: 変更なし"))) << result.toStdString();
    EXPECT_EQ(run.app.settings.PatternSize[0].Width, 7);
    EXPECT_EQ(run.app.settings.PatternSize[1].Width, 4);
    // What was learned lives in memory until the options dialog saves it, and it says so.
    EXPECT_TRUE(result.endsWith(QStringLiteral("\n「保 存」で設定ファイルに書き込みます")))
        << result.toStdString();
}

TEST_F(FormDigitLearningTest, SaysNothingOfSavingWhenNothingChanged) {
    FormDigitLearning& dialog = open();
    dialog.findChild<QLineEdit*>(QStringLiteral("txtLearn0"))->setText(QStringLiteral("126"));
    dialog.findChild<QPushButton*>(QStringLiteral("cmdLearn"))->click();
    const QString result = dialog.findChild<QLabel*>(QStringLiteral("lblLearnResult"))->text();
    EXPECT_FALSE(result.contains(QStringLiteral("保 存"))) << result.toStdString();
    // Money typed with the grouping commas that the game does not draw is learned all the same.
    dialog.findChild<QLineEdit*>(QStringLiteral("txtLearn2"))->setText(QStringLiteral("1,234,567"));
    dialog.findChild<QPushButton*>(QStringLiteral("cmdLearn"))->click();
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("lblLearnResult"))
                    ->text()
                    .contains(QStringLiteral("両: 1 2 3 4 5 6 7 を学習しました")));
}

// Each box sits right beside its picture, wide enough for a grouped money value; the three
// buttons are of one width.
TEST_F(FormDigitLearningTest, EachBoxBesideItsPictureAndButtonsOfOneWidth) {
    FormDigitLearning& dialog = open();
    dialog.show();
    QApplication::processEvents();
    for (int area = 0; area < kAreaCount; ++area) {
        const QString n = QString::number(area);
        auto* picture = dialog.findChild<QLabel*>(QStringLiteral("picLearn") + n);
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("txtLearn") + n);
        // The picture is drawn from its label's left edge.
        const int pictureRight =
            picture->mapTo(&dialog, QPoint(0, 0)).x() + picture->pixmap().width();
        const QRect b(box->mapTo(&dialog, QPoint(0, 0)), box->size());
        EXPECT_GE(b.left(), pictureRight) << area;
        EXPECT_LE(b.left() - pictureRight, 20) << area;
        EXPECT_GE(b.width(), box->fontMetrics().horizontalAdvance(QStringLiteral("1,234,567,890")))
            << area;
    }
    std::vector<int> widths;
    for (const char* name : {"cmdLearnCapture", "cmdLearn", "cmdLearnClose"}) {
        auto* b = dialog.findChild<QPushButton*>(QString::fromUtf8(name));
        widths.push_back(b->width());
        EXPECT_GE(b->width(), b->sizeHint().width()) << name;
    }
    EXPECT_EQ(widths, std::vector<int>(3, widths.front()));
}

}  // namespace
}  // namespace mv
