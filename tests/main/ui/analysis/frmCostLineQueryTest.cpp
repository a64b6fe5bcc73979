// The "Line Inquiry" window over a curve: refusals, x to y and y to x by linear
// interpolation on the first segment that holds the value (R: approx(x, y, xout)), the
// range messages and the format option.
#include "main/ui/analysis/frmCostLineQuery.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/core/Feedback.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/colLayer.h"
#include "main/model/producers/modCostFunctions.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

// A rising cost curve: x = goals, y = costs.
const std::vector<double> kX{0, 10, 20, 40};
const std::vector<double> kY{0, 300, 100, 0};

struct Inquiry {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  frmCostLineQuery window;

  // Types the boxes (x then y per scenario; nullptr leaves a box empty), presses
  // Calculate with the format option as given and reads the six boxes back.
  std::vector<QString> Calculate(std::vector<std::pair<const char *, const char *>> entries, bool formatted,
                                 const std::vector<double> &x = kX, const std::vector<double> &y = kY,
                                 const std::string &xFormat = "0.0", const std::string &yFormat = "#,##0",
                                 analysis::CurveEnds ends = {}) {
    std::vector<QString> boxes;
    QTimer::singleShot(0, &window, [&] {
      EXPECT_TRUE(window.chkFormatOption->isChecked());
      window.chkFormatOption->setChecked(formatted);
      for (size_t i = 0; i < entries.size(); ++i) {
        window.txtXValue[i]->setText(entries[i].first ? entries[i].first : "");
        window.txtYValue[i]->setText(entries[i].second ? entries[i].second : "");
      }
      window.cmdApply_Click();
      for (int i = 0; i < 3; ++i)
        boxes.insert(boxes.end(), {window.txtXValue[i]->text(), window.txtYValue[i]->text()});
      window.Command1->click();
    });
    window.ShowTheForm(x, y, xFormat, yFormat, ends);
    return boxes;
  }
};

// The site-scale cost curve of one row of 2 x 2 blocks in one layer without thickness at 10
// per unit, every block with the same backfill.
// The curve, and what its computation told the analyst.
modCostFunctions::CostCurve SiteCurveOfOneRow(const std::vector<double> &values, double backfill,
                                              QStringList *told = nullptr) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  clsGridDefinition grid;
  grid.setNumberOfX(static_cast<long>(values.size()) - 1);
  grid.setNumberOfY(1);
  grid.setXSize(2);
  grid.setYSize(2);
  colLayer layers;
  layers.Add(std::make_shared<clslayer>());
  modCostFunctions::CostCurve curve;
  bool success = false;
  modCostFunctions::CalculateSiteScaleCostCurve(grid, layers, values, std::vector<bool>(values.size(), true),
                                                10, curve, std::vector<double>(values.size(), backfill), 100,
                                                false, success, kova::NoFeedback());
  EXPECT_TRUE(success);
  if (told)
    *told = responder.promptTexts();
  return curve;
}

TEST(LineInquiryTest, ReadsYAtXAndXAtYOnTheFirstSegmentHoldingTheValue) {
  Inquiry inquiry;
  // approx(c(10,20,40), c(300,100,0), xout = 15) = 200; at a point the point's y exactly,
  // the largest x included; y 50 lies first on the segment (20,100)-(40,0): x = 30.
  const auto boxes = inquiry.Calculate({{"15", nullptr}, {"40", nullptr}, {nullptr, "50"}}, false);
  EXPECT_EQ(boxes, (std::vector<QString>{"15", "200", "40", "0", "30", "50"}));
  EXPECT_TRUE(inquiry.responder.promptTexts().isEmpty());
}

TEST(LineInquiryTest, OutOfRangeIsSpelledOneWayInBothDirections) {
  Inquiry inquiry;
  const auto boxes = inquiry.Calculate({{"41", nullptr}, {nullptr, "301"}, {nullptr, "-1"}}, false);
  EXPECT_EQ(boxes[1], "Out of range");
  EXPECT_EQ(boxes[2], "Out of range");
  EXPECT_EQ(boxes[4], "Out of range");
  Inquiry below;
  EXPECT_EQ(below.Calculate({{"9", nullptr}}, false)[1], "Out of range");
}

// Beyond an end that holds, the end point's y (kX 10..40 against kY 300..0): a goal below
// the first one costs the 300 of the first, one above the last the 0 of the last. The y to x
// reading keeps to the curve.
TEST(LineInquiryTest, BeyondAnEndThatHoldsTheEndPointsValueIsRead) {
  const struct {
    analysis::CurveEnds ends;
    QString below, above;
  } cases[] = {{{true, true}, "300", "0"},
               {{false, true}, "Out of range", "0"},
               {{true, false}, "300", "Out of range"},
               {{}, "Out of range", "Out of range"}};
  for (const auto &c : cases) {
    Inquiry inquiry;
    const auto boxes = inquiry.Calculate({{"9", nullptr}, {"41", nullptr}, {nullptr, "301"}}, false, kX, kY,
                                         "0.0", "#,##0", c.ends);
    EXPECT_EQ(boxes[1], c.below) << c.ends.belowHoldsTheEnd << c.ends.aboveHoldsTheEnd;
    EXPECT_EQ(boxes[3], c.above) << c.ends.belowHoldsTheEnd << c.ends.aboveHoldsTheEnd;
    EXPECT_EQ(boxes[4], "Out of range");
  }
}

TEST(LineInquiryTest, TheFormatOptionShowsResultsInTheAxisFormats) {
  Inquiry inquiry;
  const auto boxes = inquiry.Calculate({{"12.5", nullptr}, {nullptr, "150"}}, true);
  EXPECT_EQ(boxes[1], "250");  // y format "#,##0"
  EXPECT_EQ(boxes[2], "17.5"); // x format "0.0"
}

// The site-scale cost curve of five blocks of area 4 at 10 per unit, values 1, 12, 2, 8 and
// 3 with the backfill 6 above the site average 26/5: cleaning the 12 gives 20/5, the 8 too
// 18/5, the lowest (the 3 would raise it). Every goal from 3.6 to 5.2 is read off; one below
// 3.6 cannot be reached.
TEST(LineInquiryTest, ReadsTheSiteScaleCostCurveDownToTheLowestReachableAverage) {
  const modCostFunctions::CostCurve curve = SiteCurveOfOneRow({0, 1, 12, 2, 8, 3}, 6);
  ASSERT_EQ(curve.levels.size(), 4u);
  Inquiry inquiry;
  const auto boxes = inquiry.Calculate({{"4", nullptr}, {"3.8", nullptr}, {"3.5", nullptr}}, false,
                                       curve.levels, curve.costs);
  EXPECT_EQ(boxes, (std::vector<QString>{"4", "40", "3.8", "60", "3.5", "Out of range"}));
  Inquiry costs;
  const auto goals = costs.Calculate({{nullptr, "80"}, {nullptr, "0"}}, false, curve.levels, curve.costs);
  EXPECT_EQ(goals[0], "3.6");
  EXPECT_EQ(goals[2], "5.2");
}

// A backfill 5 above both blocks (values 1 and 2, area 4, 10 per unit) leaves the site-scale
// curve one point: the site as it is, average 1.5 at no cost, which the analyst is told holds
// no cleanup. At that goal and above it nothing is cleaned (0); below it no cleaning reaches.
// The cost 0 reads the goal 1.5 back.
TEST(LineInquiryTest, ACurveOfOnePointReadsItsPoint) {
  QStringList told;
  const modCostFunctions::CostCurve curve = SiteCurveOfOneRow({0, 1, 2}, 5, &told);
  ASSERT_EQ(curve.levels, (std::vector<double>{0, 1.5}));
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].startsWith("The cost curve holds no cleanup")) << told[0].toStdString();
  Inquiry inquiry;
  const auto boxes = inquiry.Calculate({{"1.5", nullptr}, {"7", nullptr}, {"1.4", nullptr}}, false,
                                       curve.levels, curve.costs, "0.0", "#,##0", {false, true});
  EXPECT_EQ(boxes, (std::vector<QString>{"1.5", "0", "7", "0", "1.4", "Out of range"}));
  Inquiry back;
  EXPECT_EQ(back.Calculate({{nullptr, "0"}}, false, curve.levels, curve.costs)[0], "1.5");
}

TEST(LineInquiryTest, RefusalsEndTheCalculationAtTheFirstOne) {
  const struct {
    std::vector<std::pair<const char *, const char *>> entries;
    QString message;
  } cases[] = {
      {{{"15", nullptr}, {"1", "2"}},
       "You must leave one entry blank.  KOVA will calculate the other value."},
      {{{"abc", nullptr}}, "You must enter a valid numerical expression for the x value."},
      {{{nullptr, "1e"}}, "You must enter a valid numerical expression for the y value."},
  };
  for (const auto &c : cases) {
    Inquiry inquiry;
    const auto boxes = inquiry.Calculate(c.entries, false);
    EXPECT_EQ(inquiry.responder.promptTexts(), QStringList{c.message});
    if (c.entries.size() > 1)
      EXPECT_EQ(boxes[1], ""); // the first scenario was not calculated
  }
  Inquiry empty;
  empty.Calculate({}, false);
  EXPECT_TRUE(empty.responder.promptTexts().isEmpty());
}

TEST(LineInquiryTest, CalculatingAgainWithoutClearingAsksToLeaveOneBlank) {
  Inquiry inquiry;
  QTimer::singleShot(0, &inquiry.window, [&] {
    inquiry.window.txtXValue[0]->setText("15");
    inquiry.window.cmdApply_Click();
    inquiry.window.cmdApply_Click();
    inquiry.window.cmdClearYRow->click();
    EXPECT_EQ(inquiry.window.txtXValue[0]->text(), "15");
    EXPECT_EQ(inquiry.window.txtYValue[0]->text(), "");
    inquiry.window.cmdClear->click();
    EXPECT_EQ(inquiry.window.txtXValue[0]->text(), "");
    inquiry.window.close(); // the close box hides the window
  });
  inquiry.window.ShowTheForm(kX, kY, "", "");
  EXPECT_FALSE(inquiry.window.isVisible());
  EXPECT_EQ(inquiry.responder.promptTexts(),
            QStringList{"You must leave one entry blank.  KOVA will calculate the other value."});
}

} // namespace
