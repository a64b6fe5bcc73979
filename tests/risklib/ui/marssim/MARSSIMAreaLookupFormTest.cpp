// The area factor and area lookups: interpolation against R's approx(), the list choice,
// the refusals, and what OK and Cancel hand back.
#include "risklib/ui/marssim/MARSSIMAreaLookupForm.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/FormsComboBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/marssim/MARSSIMAreaWindows.h"
#include "risklib/ui/marssim/frmMARSSIMGetArea.h"
#include "risklib/ui/marssim/frmMARSSIMGetAreaFactor.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"

namespace {

using kova::test::WhileShown;

// The two lists are paired by position: the areas rise while the factors fall, so a lookup by
// factor works on falling values.
const std::vector<double> kAreas = {1, 10, 100}, kFactors = {10, 5, 2};
const char *kOutside =
    "Area entered is outside the bounds of the areas from the excel file.  No interpolation is performed.";

// Stops at the first pure blue pixel, so one is enough to count as the dot.
bool ShowsTheBlueDot(forms::PictureBox &picture) {
  const QImage image = picture.Image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == QColor(0, 0, 255))
        return true;
  return false;
}

// The responder answers and records the prompts in place of real message boxes, which would
// otherwise hold up the test.
class AreaLookupTest : public ::testing::Test {
protected:
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(AreaLookupTest, TypedAreasAreInterpolatedBetweenTheRowsAroundThem) {
  // For 50 the rows around it are 10 and 100, so the factor is 5 + (2 - 5) * 40 / 90 = 3.6666667.
  // For 7 they are 1 and 10, which gives 10 - 5 * 6 / 9 = 6.6666667. The ends 1 and 100 are inside
  // the range. An area outside it is kept in the label with factor 0, while a negative number or a
  // word sets both to 0.
  const struct {
    const char *typed;
    double factor; // R: approx(c(1, 10, 100), c(10, 5, 2), xout = typed)$y
    const char *label, *message;
    bool dot, okEnabled;
  } cases[] = {
      {"50", 3.666666667, "Corresponding Area Factor = 3.6666667 (Area = 50)", nullptr, true, true},
      {"7", 6.666666667, "Corresponding Area Factor = 6.6666667 (Area = 7)", nullptr, true, true},
      {"10", 5, "Corresponding Area Factor = 5 (Area = 10)", nullptr, true, true},
      {"1", 10, "Corresponding Area Factor = 10 (Area = 1)", nullptr, true, true},
      {"100", 2, "Corresponding Area Factor = 2 (Area = 100)", nullptr, true, true},
      {"0.5", 0, "Corresponding Area Factor = 0 (Area = 0.5)", kOutside, false, false},
      {"0", 0, "Corresponding Area Factor = 0 (Area = 0)", kOutside, false, false},
      {"-1", 0, "Corresponding Area Factor = 0 (Area = 0)", "Enter a positive, numeric value for area.",
       false, false},
      {"many", 0, "Corresponding Area Factor = 0 (Area = 0)", "Enter a positive, numeric value for area.",
       false, false},
  };
  frmMARSSIMGetAreaFactor window;
  double chosen = -1;
  bool ok = false;
  // The first function runs while the window is shown and the second one opens it. The
  // expectations on the controls must stand in the first, and those on the handed-back values
  // after the call.
  WhileShown(
      window,
      [&] {
        EXPECT_EQ(window.optInterpolate->text(), "Linear interpolation- enter area (1,100)");
        EXPECT_EQ(window.txtEntered->text(), "20");
        EXPECT_TRUE(window.optInterpolate->isChecked());
        for (const auto &c : cases) {
          SCOPED_TRACE(c.typed);
          // Drops the prompts of the case before, so that the comparison below sees this entry's
          // message alone.
          responder.clear();
          window.txtEntered->setText(c.typed);
          window.cmdInterpolate->click();
          EXPECT_NEAR(window.CurrentAreaFactor(), c.factor, 1e-9);
          EXPECT_EQ(window.lblCurrent->text().toStdString(), c.label);
          EXPECT_EQ(responder.promptTexts(), c.message ? QStringList{c.message} : QStringList{});
          EXPECT_EQ(ShowsTheBlueDot(*window.picAreaFactorDisplay), c.dot);
          // A pair from a refused entry cannot be taken: OK would hand back 0 as a factor.
          EXPECT_EQ(window.cmdOK->isEnabled(), c.okEnabled);
        }
        // The last case left OK disabled, so a valid area has to be interpolated before the button
        // can be pressed.
        window.txtEntered->setText("50");
        window.cmdInterpolate->click();
        window.cmdOK->click();
      },
      [&] { window.InitializeForm(kAreas, kFactors, 20, chosen, ok); });
  EXPECT_TRUE(ok);
  EXPECT_NEAR(chosen, 3.666666667, 1e-9);
}

TEST_F(AreaLookupTest, TheSuggestedAreaIsInterpolatedAsTheWindowOpens) {
  frmMARSSIMGetAreaFactor window;
  // The start values -1 and true are chosen to differ from a result, so that the untouched factor
  // and the flag set to false can both be seen.
  double chosen = -1;
  bool ok = true;
  QString label;
  WhileShown(
      window,
      [&] {
        // No button is pressed before this, so the label shows the pair computed on opening: 5 - 3
        // * 45 / 90 = 3.5.
        label = window.lblCurrent->text();
        window.cmdCancel->click();
      },
      [&] { window.InitializeForm(kAreas, kFactors, 55, chosen, ok); });
  // R: approx(c(1, 10, 100), c(10, 5, 2), xout = 55)$y = 3.5
  EXPECT_EQ(label, "Corresponding Area Factor = 3.5 (Area = 55)");
  EXPECT_FALSE(ok);
  EXPECT_EQ(chosen, -1) << "a cancel leaves the output as it was";
}

TEST_F(AreaLookupTest, AListChoiceTakesItsRowAndTheCloseBoxCancels) {
  frmMARSSIMGetAreaFactor window;
  double chosen = -1;
  bool ok = true;
  WhileShown(
      window,
      [&] {
        ASSERT_EQ(window.cmbValues->ListCount(), 3);
        EXPECT_EQ(window.cmbValues->List(2), "100");
        // Choosing the second row also switches from interpolation to the list and takes the row's
        // pair at once, with no further button.
        window.cmbValues->SetListIndex(1);
        EXPECT_TRUE(window.optSelectFromList->isChecked());
        EXPECT_EQ(window.CurrentAreaFactor(), 5);
        EXPECT_EQ(window.lblCurrent->text(), "Corresponding Area Factor = 5 (Area = 10)");
        // Closing the window by its box must count as a cancel, even though a valid pair is
        // chosen.
        window.close();
      },
      [&] { window.InitializeForm(kAreas, kFactors, 20, chosen, ok); });
  EXPECT_FALSE(ok);
  EXPECT_EQ(chosen, -1);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(AreaLookupTest, TwoRowsOfOneAreaGiveTheFirst) {
  frmMARSSIMGetAreaFactor window;
  // The lookup methods need only the two lists, so this test calls them without showing the
  // window. The area 10 stands twice with different factors, which leaves a step of width zero
  // between its rows.
  window.setArea({1, 10, 10, 100});
  window.setAreaFactor({10, 5, 4, 2});
  window.InterpolateAreaFactor(10);
  EXPECT_EQ(window.CurrentAreaFactor(), 5);
  // The lookup that takes a row as it stands must choose the same one as the interpolation.
  window.UpdateAreaFactor(10);
  EXPECT_EQ(window.CurrentAreaFactor(), 5);
  // Between 1 and 10 the first 10 is the upper row: 10 + (5 - 10) (5.5 - 1) / 9.
  window.InterpolateAreaFactor(5.5);
  EXPECT_DOUBLE_EQ(window.CurrentAreaFactor(), 7.5);
}

TEST_F(AreaLookupTest, ADescendingTableIsRefusedByAreaButInterpolatedByAreaFactor) {
  const std::vector<double> areas = {100, 10, 1}, factors = {2, 5, 10};
  frmMARSSIMGetAreaFactor byArea;
  byArea.setArea(areas);
  byArea.setAreaFactor(factors);
  // 50 lies between 100 and 10, yet it is refused, so the lookup by area relies on a table that
  // rises.
  byArea.InterpolateAreaFactor(50);
  EXPECT_EQ(byArea.CurrentAreaFactor(), 0);
  EXPECT_EQ(responder.promptTexts(), QStringList{kOutside});
  frmMARSSIMGetArea byFactor;
  byFactor.setArea(areas);
  byFactor.setAreaFactor(factors);
  // R: approx(c(10, 5, 2), c(1, 10, 100), xout = 4)$y = 40
  byFactor.InterpolateArea(4);
  EXPECT_DOUBLE_EQ(byFactor.CurrentArea(), 40);
  // The one prompt is still the refusal by area, so the lookup by factor added none.
  EXPECT_EQ(responder.promptTexts().size(), 1);
}

TEST_F(AreaLookupTest, TheAreaOfAnAreaFactor) {
  frmMARSSIMGetArea window;
  double area = -1;
  bool ok = false;
  WhileShown(
      window,
      [&] {
        EXPECT_EQ(window.optInterpolate->text(), "Linear interpolation- enter area factor (2,10)");
        // R: approx(c(10, 5, 2), c(1, 10, 100), xout = 11/3)$y = 50
        EXPECT_NEAR(window.CurrentArea(), 50, 1e-9);
        EXPECT_EQ(window.lblCurrent->text(), "Corresponding Grid Area = 50 (Area Factor = 3.6666667)");
        window.txtEntered->setText("5");
        window.cmdInterpolate->click();
        EXPECT_EQ(window.CurrentArea(), 10);
        // 12 lies above the largest factor 10. The area becomes 0 and OK is disabled, but the
        // refused factor stays as the current one.
        window.txtEntered->setText("12");
        window.cmdInterpolate->click();
        EXPECT_EQ(window.CurrentArea(), 0);
        EXPECT_FALSE(window.cmdOK->isEnabled());
        // A word keeps the pair as it was.
        window.txtEntered->setText("x");
        window.cmdInterpolate->click();
        EXPECT_EQ(window.CurrentAreaFactor(), 12);
        // A choice from the list brings a valid pair again and enables OK, so a refused entry does
        // not block the window for good.
        window.cmbValues->SetListIndex(2);
        EXPECT_EQ(window.CurrentArea(), 100);
        EXPECT_TRUE(window.cmdOK->isEnabled());
        window.cmdOK->click();
      },
      [&] { window.InitializeForm(kAreas, kFactors, area, 11.0 / 3, ok); });
  EXPECT_TRUE(ok);
  // The area handed back is that of the third row, the last pair taken, and not one of the
  // interpolated values before it.
  EXPECT_EQ(area, 100);
  EXPECT_EQ(
      responder.promptTexts(),
      (QStringList{"Area factor entered is outside the bounds of the area factors from the excel file.  No "
                   "interpolation is performed.",
                   "Enter a positive, numeric value for the area factor."}));
}

// An empty range used to reach the window and its first row.
TEST_F(AreaLookupTest, AnEmptyTableIsRefusedWithoutAWindow) {
  double chosen = -1;
  bool ok = true;
  frmMARSSIMGetAreaFactor window;
  // Called directly, without the helper for shown windows, since it must return at once. The flag
  // becomes false and the chosen factor keeps its -1.
  window.InitializeForm({}, {}, 5, chosen, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(chosen, -1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"The table of areas and area factors holds no rows to choose from."});
}

TEST_F(AreaLookupTest, TheLibraryOpensTheLookups) {
  std::unique_ptr<MARSSIMAreaWindows> windows = plova::Create<MARSSIMAreaWindows>();
  kova::test::ModalScript script;
  // OK can be pressed straight away because the suggested value is looked up as the window opens.
  // The suggestions 10 and 2 are themselves in the table and give 5 and 100.
  script.On("frmMARSSIMGetAreaFactor", [](QWidget &w) { w.findChild<QPushButton *>("cmdOK")->click(); });
  script.On("frmMARSSIMGetArea", [](QWidget &w) { w.findChild<QPushButton *>("cmdOK")->click(); });
  double factor = 0, area = 0;
  EXPECT_TRUE(windows->GetAreaFactor(kAreas, kFactors, 10, factor));
  EXPECT_EQ(factor, 5);
  EXPECT_TRUE(windows->GetArea(kAreas, kFactors, 2, area));
  EXPECT_EQ(area, 100);
  // The list shows that each call opened its own window, once and in this order.
  EXPECT_EQ(script.handled, (QStringList{"frmMARSSIMGetAreaFactor", "frmMARSSIMGetArea"}));
}

} // namespace
