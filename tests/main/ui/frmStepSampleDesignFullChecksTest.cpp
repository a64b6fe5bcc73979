/*
 * Runs three entry checks of frmStepSampleDesign over tables of box texts and compares the flag
 * and the prompt that each run leaves behind. A case writes its texts into the form, calls the
 * check, and reads the prompts back through the responder that the fixture installs. The form
 * keeps its texts and options from one case to the next, so a loop has to reset what its check
 * reads before every call. An empty expected message stands for entries that pass.
 */
#include "main/ui/StepForms.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <map>

#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/design/SampleDesignWindowsFake.h"

namespace {

using Boxes = std::map<const char *, const char *>;

class FullDesignChecksTest : public ::testing::Test {
protected:
  // The map compares its keys as pointers, so the boxes are filled in no dependable order. Where
  // one entry has to come after another, use two calls.
  void Type(const Boxes &boxes) {
    for (const auto &[box, text] : boxes)
      form.ctlAs<QLineEdit>(box)->setText(text);
  }
  void Check(const char *option) { form.ctlAs<QAbstractButton>(option)->setChecked(true); }
  // The one message the check showed, empty when it showed none.
  QString Said() const {
    // No prompt gives an empty string, and several are joined, as in "first|second". A check that
    // goes on to a second prompt therefore fails the comparison instead of hiding it.
    const QStringList said = responder.promptTexts();
    return said.size() == 1 ? said.front() : said.join("|");
  }

  // Members are built in this order and destroyed in reverse, so the fake windows exist before the
  // form and outlast it.
  SampleDesignWindowsFake windows;
  frmStepSampleDesign form;
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to, so it is gone before the responder is destroyed.
  forms::ScopedResponder scoped{responder};
};

// Every hot-spot box holds a value each design accepts; a case changes a few of them.
const Boxes kGoodHotSpot = {
    {"txtbxXlength", "10"},       {"txtbxYLength", "10"},          {"txtbxRatio", "1"},
    {"txtbxHotSpotArea", "5"},    {"txtbxHotSpotAxisLength", "1"}, {"txtbxDegrees", "45"},
    {"txtbxHotSpotShape", "1"},   {"txtbxProbabilityGoal", "50"},  {"txtbxAnalysisCost", "1"},
    {"txtbxValidationCost", "1"}, {"txtbxCollectionCost", "1"},    {"txtbxBudget", "1"}};

TEST_F(FullDesignChecksTest, HotSpotEntriesStopAtTheFirstFault) {
  struct Case {
    long design;
    bool rectangle;
    // Only the boxes that differ from kGoodHotSpot; an empty map tests the accepted set itself.
    Boxes changed;
    const char *message; // empty: passes
  };
  // Messages are compared character by character, including the trailing \r that some of them
  // carry. Several rows sit on a limit: a probability goal of 10 or 100 passes while 5 and 100.5
  // are refused. Others show what a design ignores: design 10 accepts blank side lengths, and
  // design 11 accepts a Y length of 0 unless the rectangle grid is chosen, yet still refuses "y".
  // The last row has two faults, X "0" and budget "x", and expects only the X message, which fixes
  // the order of the checks.
  const Case cases[] = {
      {11, false, {}, ""},
      {11, false, {{"txtbxXlength", ""}}, "You must specify the X length in the grid definition."},
      {10, false, {{"txtbxXlength", ""}, {"txtbxYLength", ""}}, ""},
      {11, false, {{"txtbxXlength", "abc"}}, "The X Length value must be numeric.\r"},
      {12, false, {{"txtbxXlength", "0"}}, "The X Length must be greater than 0.\r"},
      {11, false, {{"txtbxYLength", ""}}, ""},
      {11, false, {{"txtbxYLength", "0"}}, ""},
      {11, true, {{"txtbxYLength", ""}}, "You must specify the Y length in the grid definition."},
      {11, true, {{"txtbxYLength", "0"}}, "The Y Length must be greater than 0.\r"},
      {11, false, {{"txtbxYLength", "y"}}, "The Y Length value must be numeric.\r"},
      {11, false, {{"txtbxRatio", "0.01"}}, ""},
      {11, false, {{"txtbxRatio", "100"}}, ""},
      {11,
       false,
       {{"txtbxRatio", "100.5"}},
       "The Ratio value must be greater than 0.01 and less than 100.\r"},
      {12, false, {{"txtbxHotSpotArea", "0"}}, "The Hot Spot Area must be greater than 0.\r"},
      // A hot spot without extent would reach the hot-spot engines as a zero-area ellipse.
      {12, false, {{"txtbxHotSpotAxisLength", "0"}}, "The Hot Spot Axis Length must be greater than 0.\r"},
      {12, false, {{"txtbxHotSpotAxisLength", "0.5"}}, ""},
      {18, false, {{"txtbxHotSpotAxisLength", ""}}, "You must fill in the hot spot area."},
      {11, false, {{"txtbxHotSpotArea", ""}, {"txtbxHotSpotAxisLength", ""}}, ""},
      {12, false, {{"txtbxDegrees", "91"}}, "The hot spot angle must be between 0 and 90 degrees."},
      {18,
       false,
       {{"txtbxHotSpotShape", "2.5"}},
       "The hot spot shape must be a numeric value in the range of [0.2,1]."},
      {18,
       false,
       {{"txtbxHotSpotShape", "0.1"}},
       "The hot spot shape must be a numeric value in the range of [0.2,1]."},
      {18, false, {{"txtbxHotSpotShape", "0.2"}}, ""},
      {11, false, {{"txtbxProbabilityGoal", "10"}}, ""},
      {11, false, {{"txtbxProbabilityGoal", "100"}}, ""},
      {11,
       false,
       {{"txtbxProbabilityGoal", "5"}},
       "The probability goal must contain a value in the range [10, 100]."},
      {11,
       false,
       {{"txtbxProbabilityGoal", "0"}},
       "The probability goal must contain a value in the range [10, 100]."},
      {11,
       false,
       {{"txtbxProbabilityGoal", "100.5"}},
       "The probability goal must contain a value in the range [10, 100]."},
      {12, false, {{"txtbxProbabilityGoal", ""}}, ""},
      {10, false, {{"txtbxBudget", ""}}, "You must specify budget."},
      {10, false, {{"txtbxAnalysisCost", "-1"}}, "The analysis cost must be greater than 0."},
      {11, false, {{"txtbxBudget", "-1"}}, "The budget must be greater than 0."},
      {11, false, {{"txtbxXlength", "0"}, {"txtbxBudget", "x"}}, "The X Length must be greater than 0.\r"},
  };
  auto *grid = form.ctlAs<QComboBox>("cmbxGridType");
  // With this option the angle box is read, which the row with 91 degrees depends on.
  Check("rbtnDegree");
  // Each case runs with the flag set and cleared, because the check may only clear it. The message
  // is expected in both runs, so a flag that is already false must not silence the check.
  for (const Case &c : cases)
    for (bool before : {true, false}) {
      // The grid type first: choosing one fills the side boxes that go with it.
      grid->setCurrentIndex(c.rectangle ? 2 : 0);
      // Writes the full accepted set again, which undoes the changes of the previous case and
      // whatever the grid choice filled in.
      Type(kGoodHotSpot);
      // Has to follow the accepted set, which would otherwise overwrite the fault under test.
      Type(c.changed);
      // Drops prompts from earlier runs, so that Said covers this call alone.
      responder.clear();
      bool proceed = before;
      form.CheckFormHotSpot(c.design, proceed);
      const bool refused = *c.message != '\0';
      // Passing entries leave the flag as it was: true stays true and false stays false. Refused
      // entries always end in false.
      EXPECT_EQ(proceed, before && !refused) << c.design << " " << c.message;
      EXPECT_EQ(Said(), c.message) << c.design;
    }
}

// The same blank angle passes under the random option and is refused under the degree option, so
// the option alone decides whether the box is read.
TEST_F(FullDesignChecksTest, ARandomOrientationNeedsNoAngle) {
  Type(kGoodHotSpot);
  Type({{"txtbxDegrees", ""}});
  for (const auto &[option, message] :
       {std::pair{"rbtnRandom", ""}, {"rbtnDegree", "You must specify the hot spot angle."}}) {
    Check(option);
    // Blanked again after the option is chosen, so the box is empty at the check whatever choosing
    // the option did to it.
    Type({{"txtbxDegrees", ""}});
    responder.clear();
    bool proceed = true;
    form.CheckFormHotSpot(12, proceed);
    EXPECT_EQ(proceed, *message == '\0') << option;
    EXPECT_EQ(Said(), message) << option;
  }
}

// The rows also fix the order in which the lengths are judged: Y, then Z, then X. With all three
// at "0" the Y message appears, with X "0" and Z "-1" the Z message, and X is named only when it
// is the sole fault.
TEST_F(FullDesignChecksTest, ThreeDimensionalHotSpotNeedsPositiveRadiiAndAWholeNumberOfRuns) {
  const Boxes good = {{"txtMorvelEllipgridEllipseXLength", "3"},
                      {"txtMorvelEllipgridEllipseYLength", "2"},
                      {"txtMorvelEllipgridEllipseZLength", "1"},
                      {"txtMorvelEllipgridNumberOfSimulations", "10"}};
  // One blank length is enough for this message. A blank number of runs gets the other message
  // instead.
  const char *const all = "You must enter all parameters for three dimensional hot spot sample design.";
  const char *const runs = "You must enter a postive integer value for number of simulations.";
  const std::pair<Boxes, const char *> cases[] = {
      {{}, ""},
      {{{"txtMorvelEllipgridEllipseYLength", ""}}, all},
      {{{"txtMorvelEllipgridEllipseXLength", ""},
        {"txtMorvelEllipgridEllipseYLength", ""},
        {"txtMorvelEllipgridEllipseZLength", ""}},
       all},
      {{{"txtMorvelEllipgridEllipseXLength", "0"},
        {"txtMorvelEllipgridEllipseYLength", "0"},
        {"txtMorvelEllipgridEllipseZLength", "0"}},
       "You must enter a positive number for the ellipse Y length."},
      {{{"txtMorvelEllipgridEllipseXLength", "0"}, {"txtMorvelEllipgridEllipseZLength", "-1"}},
       "You must enter a positive number for the ellipse Z length."},
      {{{"txtMorvelEllipgridEllipseXLength", "0"}},
       "You must enter a positive number for the ellipse X length."},
      {{{"txtMorvelEllipgridEllipseYLength", "wide"}},
       "You must enter a positive number for the ellipse Y length."},
      {{{"txtMorvelEllipgridNumberOfSimulations", "2.5"}}, runs},
      {{{"txtMorvelEllipgridNumberOfSimulations", ""}}, runs},
      {{{"txtMorvelEllipgridNumberOfSimulations", "0"}}, runs},
      {{{"txtMorvelEllipgridNumberOfSimulations", "many"}}, runs},
  };
  for (const auto &[changed, message] : cases)
    for (bool before : {true, false}) {
      Type(good);
      Type(changed);
      responder.clear();
      bool ok = before;
      form.CheckMorvelEllipGridParameters(ok);
      // Unlike the hot-spot and radial checks, this one sets the flag both ways: good entries turn
      // a false flag into true, so the starting value plays no part in the expectation.
      EXPECT_EQ(ok, *message == '\0') << message;
      EXPECT_EQ(Said(), message);
    }
}

// The angle or sample count is judged before the distance: angle "181" with a blank distance gives
// the angle message. Boxes that the chosen type doesn't use are ignored, so rbtnCorners passes
// with "x" as the angle.
TEST_F(FullDesignChecksTest, RadialEntriesCheckTheUserChoiceThenTheStepDistance) {
  struct Case {
    const char *type; // the radial type and, for "User Defined", "By Angle" or "By Sample"
    // Null when the radial type has no second choice to make.
    const char *userType;
    Boxes boxes;
    const char *message;
  };
  const char *const angleNumeric = "The angle for radial sample designs must be numeric.";
  // Both ends are allowed: 180 passes, while 0.5 and 181 are refused.
  const char *const angleRange = "The angle for radial sample designs must be greater than or equal to 1 and "
                                 "less than or equal to 180.";
  // Every row has to give txtbxDistFixed, because the loop blanks only the angle and the sample
  // count and a distance left out would be inherited from the row before.
  const Case cases[] = {
      {"rbtnCorners", nullptr, {{"txtbxUserAngle", "x"}, {"txtbxDistFixed", "5"}}, ""},
      {"rbtnCorners",
       nullptr,
       {{"txtbxDistFixed", ""}},
       "The step distance for radial design must be numeric."},
      {"rbtnBoth",
       nullptr,
       {{"txtbxDistFixed", "0"}},
       "The step distance for radial design must be greater than zero."},
      {"rbtnUserDefined", "rbtnAngle", {{"txtbxUserAngle", "180"}, {"txtbxDistFixed", "5"}}, ""},
      {"rbtnUserDefined", "rbtnAngle", {{"txtbxUserAngle", ""}, {"txtbxDistFixed", "5"}}, angleNumeric},
      {"rbtnUserDefined", "rbtnAngle", {{"txtbxUserAngle", "0.5"}, {"txtbxDistFixed", "5"}}, angleRange},
      {"rbtnUserDefined", "rbtnAngle", {{"txtbxUserAngle", "181"}, {"txtbxDistFixed", ""}}, angleRange},
      {"rbtnUserDefined",
       "rbtnSampleNum",
       {{"txtbxUserNumber", "2"}, {"txtbxUserAngle", ""}, {"txtbxDistFixed", "5"}},
       ""},
      {"rbtnUserDefined",
       "rbtnSampleNum",
       {{"txtbxUserNumber", "1"}, {"txtbxDistFixed", "5"}},
       "The number of samples for radial sample design must be at least two."},
      {"rbtnUserDefined",
       "rbtnSampleNum",
       {{"txtbxUserNumber", "n"}, {"txtbxDistFixed", "5"}},
       "The number of samples for radial sample design must be numeric."},
      {"rbtnUserDefined",
       "rbtnSampleNum",
       {{"txtbxUserNumber", "3"}, {"txtbxDistFixed", "-2"}},
       "The step distance for radial design must be greater than zero."},
  };
  for (const Case &c : cases)
    for (bool before : {true, false}) {
      Check(c.type);
      if (c.userType)
        Check(c.userType);
      // Clears the entries of the previous row, so a row that names only one of these boxes finds
      // the other one blank.
      Type({{"txtbxUserAngle", ""}, {"txtbxUserNumber", ""}});
      Type(c.boxes);
      responder.clear();
      bool proceed = before;
      form.CheckRadialNestedParameters(proceed);
      // As in the hot-spot check, good entries never raise a flag that came in false.
      EXPECT_EQ(proceed, before && *c.message == '\0') << c.type << " " << c.message;
      EXPECT_EQ(Said(), c.message) << c.type;
    }
}

} // namespace
