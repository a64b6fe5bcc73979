// The full checks of the hot-spot, 3D hot-spot and radial design entries that run before a
// picture of new sample locations: each stops at the first fault, says it and clears the flag.
#include <QLineEdit>
#include <limits>
#include <set>
#include <tuple>

#include "main/model/modGeneralModeling.h"
#include "main/ui/RefusedStepBox.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepForms.h"

using stepformsupport::Numeric;
using stepformsupport::Text;

namespace {

// As an upper bound, infinity lets every number pass the high test, so a Range without a stated
// high is open upwards.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// A closed or half-open interval of accepted values.
struct Range {
  // Only the low end can be left out of the interval; the high end is always part of it. {0,
  // false} refuses 0 and accepts 0.001, while {0.2, true, 1} accepts both 0.2 and 1.
  double low;
  bool lowIncluded;
  double high = kNoLimit;
  bool Holds(double value) const { return (lowIncluded ? value >= low : value > low) && value <= high; }
};

// CDbl raises an error for text that is not a number, so each use in these checks tests Numeric
// first.
double Value(const QString &text) {
  return vbrt::CDbl(text.toStdString());
}

// A typed number inside the range; text that is not a number never is.
bool NumberIn(const QString &text, Range range) {
  return Numeric(text) && range.Holds(Value(text));
}

// The refusal of the box's entry (nullptr: of no one box); the box is noted for the command
// that brings it on screen.
void Refuse(QLineEdit *box, const QString &message, bool &flag) {
  // The flag is only ever cleared here. A check that does not set it to true itself therefore
  // relies on its caller to pass it in as true.
  refusedstepbox::Refuse(box, message);
  flag = false;
}

// One hot-spot box of the full check. The grid-type rule makes the box required, and its
// range tested, only for a rectangular grid; a box tied to an option is checked only while
// that option is chosen.
struct HotSpotBox {
  const char *box;
  // The design codes for which an empty box is a fault. An empty set means the box may be left
  // blank under any design. It has no say over typed text, which is tested whatever the design.
  std::set<long> requiredFor;
  const char *empty, *notNumber;
  Range range;
  const char *outOfRange;
  // Ends the notNumber and outOfRange messages with a carriage return; the message for an empty
  // box never gets one.
  bool followedByReturn = false;
  bool onlyForRectangles = false;
  // The name of the option control that switches this box's check on; nullptr means the box is
  // always checked.
  const char *onlyWhenChosen = nullptr;
};

// The list position of "Rectangle" in the grid type list.
constexpr int kRectangleGrid = 2;

// The order of the entries is the order of checking, and so decides which message appears when
// several boxes are wrong. The values are positional and trailing members keep their defaults: the
// two closing true values of txtbxYLength are followedByReturn and onlyForRectangles, while
// txtbxDegrees has to write out two false values to reach onlyWhenChosen.
const HotSpotBox kHotSpotBoxes[] = {{"txtbxXlength",
                                     {11, 12},
                                     "You must specify the X length in the grid definition.",
                                     "The X Length value must be numeric.",
                                     {0, false},
                                     "The X Length must be greater than 0.",
                                     true},
                                    {"txtbxYLength",
                                     {11, 12},
                                     "You must specify the Y length in the grid definition.",
                                     "The Y Length value must be numeric.",
                                     {0, false},
                                     "The Y Length must be greater than 0.",
                                     true,
                                     true},
                                    {"txtbxRatio",
                                     {},
                                     "",
                                     "The Ratio value must be numeric.",
                                     {0.01, true, 100},
                                     "The Ratio value must be greater than 0.01 and less than 100.",
                                     true},
                                    {"txtbxHotSpotArea",
                                     {12, 18},
                                     "You must fill in the hot spot area.",
                                     "The Hot Spot Area must numeric.",
                                     {0, false},
                                     "The Hot Spot Area must be greater than 0.",
                                     true},
                                    {"txtbxHotSpotAxisLength",
                                     {12, 18},
                                     "You must fill in the hot spot area.",
                                     "The Hot Spot Axis Length must be numeric.",
                                     {0, false},
                                     "The Hot Spot Axis Length must be greater than 0.",
                                     true},
                                    {"txtbxDegrees",
                                     {11, 12, 18},
                                     "You must specify the hot spot angle.",
                                     "The hot spot angle must be numeric.",
                                     {0, true, 90},
                                     "The hot spot angle must be between 0 and 90 degrees.",
                                     false,
                                     false,
                                     "rbtnDegree"},
                                    {"txtbxHotSpotShape",
                                     {11, 12, 18},
                                     "You must specify the hot spot shape.",
                                     "The Hot Spot Shape must be a numeric value in the range of [0.2,1].",
                                     {0.2, true, 1},
                                     "The hot spot shape must be a numeric value in the range of [0.2,1]."},
                                    {"txtbxProbabilityGoal",
                                     {11, 18},
                                     "You must specify the probability.",
                                     "The probability goal must contain a numeric value.",
                                     {10, true, 100},
                                     "The probability goal must contain a value in the range [10, 100]."},
                                    {"txtbxAnalysisCost",
                                     {10},
                                     "You must specify analysis cost.",
                                     "The analysis cost must be a numeric value.",
                                     {0, true},
                                     "The analysis cost must be greater than 0."},
                                    {"txtbxValidationCost",
                                     {10},
                                     "You must specify validation cost.",
                                     "The validation cost must be a numeric value.",
                                     {0, true},
                                     "The validation cost must be greater than 0."},
                                    {"txtbxCollectionCost",
                                     {10},
                                     "You must specify collection cost.",
                                     "The collection cost must be a numeric value.",
                                     {0, true},
                                     "The collection cost must be greater than 0."},
                                    {"txtbxBudget",
                                     {10},
                                     "You must specify budget.",
                                     "The budget must be a numeric value.",
                                     {0, true},
                                     "The budget must be greater than 0."}};

// The fault of one hot-spot box, empty when it passes.
QString HotSpotFault(const HotSpotBox &rule, const QString &text, long design, bool rectangle) {
  // True for every box without the rectangle rule; for txtbxYLength, true only while the grid is
  // rectangular.
  const bool applies = !rule.onlyForRectangles || rectangle;
  const QString end = rule.followedByReturn ? "\r" : "";
  // An empty box is settled here, before any number test. Under design 11 an empty txtbxYLength is
  // a fault for a rectangular grid and passes for another grid type; an empty txtbxBudget passes,
  // since only design 10 requires it.
  if (text.isEmpty())
    return applies && rule.requiredFor.count(design) ? QString(rule.empty) : QString();
  // This test does not depend on the grid type or the design. "abc" in txtbxYLength is refused
  // even when the grid is not rectangular, whereas "-5" then passes, because the range test below
  // is skipped.
  if (!Numeric(text))
    return rule.notNumber + end;
  // For example, "95" in txtbxDegrees is a number but lies above 90, so outOfRange is returned,
  // without a carriage return.
  if (applies && !rule.range.Holds(Value(text)))
    return rule.outOfRange + end;
  return {};
}

} // namespace

// Walks through kHotSpotBoxes and stops at the first fault. It never sets proceed to true: a pass
// leaves the flag as the caller passed it.
void frmStepSampleDesign::CheckFormHotSpot(long samplingChoice, bool &proceed) {
  const bool rectangle = stepformsupport::ListIndex(*this, "cmbxGridType") == kRectangleGrid;
  // A list position below 0 means that no grid type is chosen. This comes first because the rule
  // for txtbxYLength depends on the grid type; no text box is at fault, hence the nullptr.
  if (stepformsupport::ListIndex(*this, "cmbxGridType") < 0)
    return Refuse(nullptr, "You must choose a grid type in the grid definition.", proceed);
  for (const HotSpotBox &rule : kHotSpotBoxes) {
    // The angle box is passed over, whatever it holds, while rbtnDegree is not selected.
    if (rule.onlyWhenChosen && !stepformsupport::Selected(*this, rule.onlyWhenChosen))
      continue;
    if (const QString fault = HotSpotFault(rule, Text(*this, rule.box), samplingChoice, rectangle);
        !fault.isEmpty())
      return Refuse(ctlAs<QLineEdit>(rule.box), fault, proceed);
  }
}

// Unlike the other two checks, this one sets its flag itself: false at the start, and true only at
// the single point where all four entries have passed.
void frmStepSampleDesign::CheckMorvelEllipGridParameters(bool &ok) {
  ok = false;
  const QString y = Text(*this, "txtMorvelEllipgridEllipseYLength"),
                x = Text(*this, "txtMorvelEllipgridEllipseXLength"),
                z = Text(*this, "txtMorvelEllipgridEllipseZLength");
  // Reported without a box, since more than one of the three may be empty.
  if (x.isEmpty() || y.isEmpty() || z.isEmpty())
    return Refuse(nullptr, "You must enter all parameters for three dimensional hot spot sample design.", ok);
  const Range positive{0, false};
  // The tuples hold references to the three texts above, which live until the method ends. The
  // order Y, Z, X settles which message is shown first: with "-1" for Y and "abc" for X, the Y
  // length is refused.
  const std::tuple<const QString &, const char *, const char *> radii[] = {
      {y, "txtMorvelEllipgridEllipseYLength", "You must enter a positive number for the ellipse Y length."},
      {z, "txtMorvelEllipgridEllipseZLength", "You must enter a positive number for the ellipse Z length."},
      {x, "txtMorvelEllipgridEllipseXLength", "You must enter a positive number for the ellipse X length."}};
  for (const auto &[radius, box, message] : radii)
    if (!NumberIn(radius, positive))
      return Refuse(ctlAs<QLineEdit>(box), message, ok);
  const QString simulations = Text(*this, "txtMorvelEllipgridNumberOfSimulations");
  // The range test comes first so that Value is reached only for text that is a number. "100"
  // passes; "0", "2.5" and an empty box fall through to the refusal.
  if (NumberIn(simulations, positive) && modGeneralModeling::ValueIsWholeNumber(Value(simulations))) {
    ok = true;
    return;
  }
  Refuse(ctlAs<QLineEdit>("txtMorvelEllipgridNumberOfSimulations"),
         "You must enter a postive integer value for number of simulations.", ok);
}

// Checks the angle or the number, when user-defined, and then the step distance. Like
// CheckFormHotSpot it only clears proceed, so the flag has to come in as true.
void frmStepSampleDesign::CheckRadialNestedParameters(bool &proceed) {
  struct Entry {
    const char *box;
    Range range;
    const char *notNumber, *outOfRange;
    // A separate message for values above the range. Without one, outOfRange serves for both
    // sides.
    const char *aboveRange = nullptr;
  };
  const Entry angle{"txtbxUserAngle",
                    {1, true, 180},
                    "The angle for radial sample designs must be numeric.",
                    "The angle for radial sample designs must be greater than or equal to 1 and less than or "
                    "equal to 180."};
  // More than 360 ring samples would step by less than half a degree, which rounds to no
  // whole degree to centre the ring on.
  const Entry number{"txtbxUserNumber",
                     {2, true, 360},
                     "The number of samples for radial sample design must be numeric.",
                     "The number of samples for radial sample design must be at least two.",
                     "The number of samples for radial sample design must not be greater than 360."};
  const Entry distance{"txtbxDistFixed",
                       {0, false},
                       "The step distance for radial design must be numeric.",
                       "The step distance for radial design must be greater than zero."};
  // Returns true when the entry was refused; by then the message has been given and proceed
  // cleared, so the caller only has to stop.
  const auto refuses = [&](const Entry &entry) {
    const QString text = Text(*this, entry.box);
    if (NumberIn(text, entry.range))
      return false;
    // Tells too high from too low. For the number of samples, "361" gets aboveRange and "1" gets
    // outOfRange; an angle of "200" gets outOfRange, as that entry has no aboveRange. Numeric is
    // tested first to keep Value away from other text.
    const bool above = Numeric(text) && entry.aboveRange && Value(text) > entry.range.high;
    Refuse(ctlAs<QLineEdit>(entry.box),
           !Numeric(text) ? entry.notNumber
           : above        ? entry.aboveRange
                          : entry.outOfRange,
           proceed);
    return true;
  };
  // With rbtnUserDefined selected, exactly one of the two entries is checked: the angle if
  // rbtnAngle is selected, otherwise the number. The box of the other one may hold anything.
  if (stepformsupport::Selected(*this, "rbtnUserDefined") &&
      refuses(stepformsupport::Selected(*this, "rbtnAngle") ? angle : number))
    return;
  // The distance is needed with or without user-defined settings. As the last check, its answer is
  // not used.
  refuses(distance);
}
