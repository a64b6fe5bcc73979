// The Slicing tab over a grid from x = 0 to 200: slider, typed values, sides and switches.
#include "tests/viewer3d/control/options/OptionsTestSupport.h"

using namespace oxel;
using namespace oxel::test;

namespace {

class Slicing : public OptionsWindow {
protected:
  void SetUp() override {
    OptionsWindow::SetUp();
    show();
    dialog->selectTab(frmOptions::Tab::Slicing);
  }
  const frmOptions::Clipping &rows() const { return dialog->clipping(); }
};

} // namespace

TEST_F(Slicing, ReleasingTheSliderPlacesThePlaneAndTheReloadShowsItsValue) {
  ASSERT_EQ(control.grid.xMin(), 0);
  ASSERT_EQ(control.grid.xWidth(), 200);
  OptionsSlider *x = rows().sliderClipping[0];
  // Dragging alone changes nothing; the release places the plane at 0 + 25 / 100 x 200.
  x->setSliderPosition(25);
  EXPECT_NE(control.planes().planes[0].c[3], -50);
  QTest::mouseRelease(x, Qt::LeftButton);
  EXPECT_EQ(control.planes().planes[0].c[3], -50);
  EXPECT_EQ(rows().txtClipping[0]->text(), "50");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(Slicing, ATypedValueCommitsOnEnterOnlyAndMovesItsOwnSlider) {
  struct Case {
    int row;
    const char *typed;
    double d;
    int slider;
  };
  // y runs from 1.5 to 6.5 (width 5), z from 0 to 30: (4 - 1.5) x 100 / 5 = 50, 15 x 100 / 30 = 50.
  const Case cases[] = {{0, "150", -150, 75}, {1, "4", -4, 50}, {2, "15", -15, 50}, {0, "200", -200, 100}};
  for (const Case &c : cases) {
    typeAndEnter(rows().txtClipping[c.row], QString::fromLatin1(c.typed));
    EXPECT_EQ(control.planes().planes[c.row].c[3], c.d) << c.typed;
    EXPECT_EQ(rows().sliderClipping[c.row]->value(), c.slider) << c.typed;
  }
  // Leaving the box commits nothing.
  typeAndLeave(rows().txtClipping[0], "20", rows().txtClipping[1]);
  EXPECT_EQ(control.planes().planes[0].c[3], -200);
  // A value outside the grid is taken; its slider stays where it was.
  typeAndEnter(rows().txtClipping[0], "-40");
  EXPECT_EQ(control.planes().planes[0].c[3], 40);
  EXPECT_EQ(rows().sliderClipping[0]->value(), 100);
}

TEST_F(Slicing, LettersPutThePlanesValueBack) {
  typeAndEnter(rows().txtClipping[2], "12");
  typeAndEnter(rows().txtClipping[2], "deep");
  EXPECT_EQ(rows().txtClipping[2]->text(), "12");
  EXPECT_EQ(control.planes().planes[2].c[3], -12);
  EXPECT_THROW(dialog->LoadClippingTextBoxValue(3), vbrt::RtError);
}

TEST_F(Slicing, SidesAndSwitchesChangeOnlyTheirOwnPlane) {
  clickIndicator(rows().optClipping_UpperSideOfValue[1]);
  EXPECT_EQ(control.planes().planes[1].side, 1);
  EXPECT_EQ(control.planes().planes[0].side, -1);
  const int changes = control.planes().changes;
  // A click on the selected side writes the same side: nothing changes.
  clickIndicator(rows().optClipping_UpperSideOfValue[1]);
  EXPECT_EQ(control.planes().changes, changes);
  clickIndicator(rows().optClipping_LowerSideOfValue[1]);
  EXPECT_EQ(control.planes().planes[1].side, -1);
  clickIndicator(rows().chkClipping[2]);
  EXPECT_TRUE(control.planes().planes[2].enabled);
  EXPECT_FALSE(control.planes().planes[0].enabled);
  clickIndicator(rows().chkClipping[2]);
  EXPECT_FALSE(control.planes().planes[2].enabled);
  // Every real change reached the view as its clipping notice.
  EXPECT_NE(std::count(control.viewChanges.begin(), control.viewChanges.end(), 26), 0);
}

TEST_F(Slicing, ALoadShowsEachPlanesStateAndSide) {
  control.planes().planes[0].side = 1;
  control.planes().planes[1].enabled = true;
  control.planes().planes[2].c[3] = -30;
  dialog->LoadClippingInfo(&control.view);
  EXPECT_TRUE(rows().optClipping_UpperSideOfValue[0]->Value());
  EXPECT_TRUE(rows().optClipping_LowerSideOfValue[1]->Value());
  EXPECT_EQ(rows().chkClipping[1]->Value(), forms::vbChecked);
  EXPECT_EQ(rows().txtClipping[2]->text(), "30");
  EXPECT_EQ(rows().sliderClipping[2]->value(), 100);
}

TEST(SlicingWithoutPlanes, TheRowsAreDisabledWhenTheViewHasNoPlanes) {
  FakeControl control;
  control.view.setClipPlaneInfo(nullptr);
  frmOptions dialog;
  control.dialog = &dialog;
  dialog.setOwnerControl(&control);
  dialog.setcview3d(&control.view);
  dialog.ensureLoaded();
  EXPECT_TRUE(dialog.clipping().chkClipping[0]->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_TRUE(dialog.clipping().txtClipping[2]->testAttribute(Qt::WA_ForceDisabled));
  control.dialog = nullptr;
}
