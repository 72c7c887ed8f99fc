#include "widgets/GradientProgressBar.h"
#include "testsupport/TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

int count(const QImage& image, const std::function<bool(QColor)>& match)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += match(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

bool captionBlue(QColor c) { return c.blue() > 180 && c.red() < 80 && c.green() < 80; }
bool cream(QColor c) { return c.red() > 230 && c.green() > 225 && c.blue() > 200; }

} // namespace

TEST(ProgressBar, CaptionOutlinedOverTheFillAndRedrawnForEachPercent)
{
    vexa::ui::GradientProgressBar bar;
    bar.resize(704, 25);
    bar.setCaptionFormat(QStringLiteral("Progress...[%d%%]"));
    bar.show();
    vexa::test::spin(20);
    int previousBlue = 0;
    for (int percent : {7, 37, 100}) {
        SCOPED_TRACE(percent);
        const int paints = bar.paintCount();
        bar.setPercent(percent);
        EXPECT_EQ(bar.paintCount(), paints + 1) << "repainted at once";
        const QImage image = bar.grab().toImage();
        // The face of every character in blue, inside a cream outline.
        const int blue = count(image, captionBlue);
        EXPECT_GT(blue, 150);
        EXPECT_GT(count(image, cream), 150);
        // "100%" has one character more than "37%" or "7%".
        EXPECT_GE(blue, previousBlue);
        previousBlue = blue;
        // The filled part is as wide as the percentage: green-yellow left, dark right.
        const QColor left = image.pixelColor(3, 2), right = image.pixelColor(700, 2);
        EXPECT_GT(left.green(), 200);
        if (percent < 100) {
            EXPECT_LT(right.green(), 60);
        }
    }
    // Another font or colour redraws the characters.
    bar.setCaptionColor(Qt::red);
    QFont f = bar.font();
    f.setPixelSize(20);
    bar.setFont(f);
    bar.repaint();
    const QImage image = bar.grab().toImage();
    EXPECT_EQ(count(image, captionBlue), 0);
    EXPECT_GT(count(image, [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }), 150);
}
