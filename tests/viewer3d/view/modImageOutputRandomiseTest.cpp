// Noise pictures leave the process's shared random sequence where it was.
#include <gtest/gtest.h>

#include <QImage>

#include <set>

#include "platform/vbrt/Random.h"
#include "viewer3d/view/modImageOutput.h"

using namespace oxel;

TEST(modImageOutputRandomise, TheProcessRandomSequenceIsLeftWhereItWas) {
  for (bool grey : {true, false}) {
    // The numbers the program would draw next, from a known state of its sequence.
    vbrt::Rnd(-7.0f);
    const float next[2] = {vbrt::Rnd(), vbrt::Rnd()};
    vbrt::Rnd(-7.0f);
    QImage picture(32, 16, QImage::Format_RGB888);
    modImageOutput::RandomiseBits(picture, grey);
    EXPECT_EQ(vbrt::Rnd(), next[0]) << grey;
    EXPECT_EQ(vbrt::Rnd(), next[1]) << grey;
  }
}

TEST(modImageOutputRandomise, GreyNoiseHasEqualChannelsAndColourNoiseNoBlue) {
  struct Case {
    bool grey;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    QImage picture(64, 64, QImage::Format_RGB888);
    picture.fill(Qt::blue);
    modImageOutput::RandomiseBits(picture, c.grey);
    std::set<int> reds;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QColor colour = picture.pixelColor(x, y);
        reds.insert(colour.red());
        if (c.grey) {
          ASSERT_EQ(colour.green(), colour.red());
          ASSERT_EQ(colour.blue(), colour.red());
        } else {
          ASSERT_EQ(colour.blue(), 0);
        }
      }
    // 4096 draws over 256 byte values: nearly all of them appear.
    EXPECT_GT(reds.size(), 200u) << c.grey;
  }
}
