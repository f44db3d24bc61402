#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "QtApp.h"
#include "platform/fake/GameScreen.h"
#include "support/UiFixture.h"
#include "ui/FormDigitLearning.h"

namespace mv {
namespace {

TEST(FormDigitLearning, ShowsTheAreasEnlargedAndLearnsTheTypedValues) {
    test::qtApp();
    test::FakeRun run;
    run.windows.addWindow(
        kDefaultTargetWindowName,
        GameScreen::render(Settings{}, {125, 5678, 1234567}, 800, 600, GameScreen::Font::Second));
    FormDigitLearning dialog(run.app);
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
}

}  // namespace
}  // namespace mv
