// The two white circles of the core sampling panel: drawn round and white, the second
// inside the first, beside the ghost-image box.
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include "main/ui/StepForms.h"

namespace {

TEST(SampleDesignCoreCircles, TheSecondLiesInsideTheFirstBesideTheGhostImageBox) {
  frmStepSampleDesign form;
  QWidget *outer = form.ctl("Shape1", 0);
  QWidget *inner = form.ctl("Shape1", 1);
  QWidget *ghost = form.ctl("chkShowSamplesOnOtherLayers");
  ASSERT_TRUE(outer && inner && ghost);
  EXPECT_TRUE(outer->geometry().contains(inner->geometry()));
  EXPECT_GE(outer->geometry().left(), ghost->geometry().right());
  EXPECT_LT(outer->geometry().top(), ghost->geometry().bottom());
  EXPECT_GT(outer->geometry().bottom(), ghost->geometry().top());
}

TEST(SampleDesignCoreCircles, ACircleIsWhiteInsideAndLeavesItsCornersUnpainted) {
  frmStepSampleDesign form;
  QWidget *outer = form.ctl("Shape1", 0);
  ASSERT_TRUE(outer);
  outer->resize(40, 40);
  QImage image(outer->size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  outer->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0) << "a circle, not a box";
}

} // namespace
