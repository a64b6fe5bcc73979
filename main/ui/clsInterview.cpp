/*
 * Works out which steps the user is led through for a chosen goal, and in what order. Tables of
 * rows pair a condition with a list of step ids, and StepListOfGoal returns the list of the first
 * row whose condition holds. SetInterviewInformation stores that list with numbered captions,
 * which Step and RetrieveStepStrings then read. Both stored lists count from 1 and have a filler
 * at index 0. A goal without a matching row leaves the previous list in place, and error 9 is
 * raised while no list has been stored yet.
 */
#include "main/ui/clsInterview.h"

#include <functional>

#include "platform/vbrt/RtError.h"

namespace {

using Steps = std::vector<long>;
using Cond = clsInterview::Conditions;

// One choice within a goal. Rows are tried from the top, so a narrow condition must stand above a
// wider one that also covers its case.
struct Row {
  std::function<bool(const Cond &)> when;
  Steps steps;
};

// For a row that takes whatever is left; a row placed below it would never be reached.
bool Always(const Cond &) {
  return true;
}
// Type 5 is neither custom nor in the other type groups, so a table whose rows all test the
// analysis type gives it no list.
bool Custom(long type) {
  return type >= 6;
}
// Analysis types 1, 2 or a custom one.
bool Type12c(const Cond &c) {
  return c.analysisType == 1 || c.analysisType == 2 || Custom(c.analysisType);
}
bool Type123c(const Cond &c) {
  return Type12c(c) || c.analysisType == 3;
}
bool Type3(const Cond &c) {
  return c.analysisType == 3;
}
bool Type4(const Cond &c) {
  return c.analysisType == 4;
}
// The three interpolation groups split methods 1 to 5 without overlap: 3 and 4 here, 2 in Idw, 1
// and 5 in NearestOrNatural. Another number matches none of them.
bool Kriging(const Cond &c) {
  return c.interpolationMethod == 3 || c.interpolationMethod == 4;
}
bool Idw(const Cond &c) {
  return c.interpolationMethod == 2;
}
bool NearestOrNatural(const Cond &c) {
  return c.interpolationMethod == 1 || c.interpolationMethod == 5;
}
// Rows that require this medium open with step 18, "Draw/Edit prior", instead of step 1, "See the
// data".
bool Prior(const Cond &c) {
  return c.mediumId == 8;
}

// Joins conditions into one that holds when all of them hold, testing from left to right and
// stopping at the first that fails. The conditions are captured by value, so the result can stay
// in a static table after the local lambdas passed to it are gone.
template <typename... F> std::function<bool(const Cond &)> All(F... f) {
  return [=](const Cond &c) { return (f(c) && ...); };
}

// The estimation goal's steps: by pooled entry, then by analysis type and interpolation.
const std::vector<Row> &Goal12Rows() {
  // The pooled row comes first and so wins for every analysis type and method. The Prior row must
  // stay above the plain Kriging rows of types 1, 2, 3 and custom, which would otherwise take its
  // cases. Type 4 never reaches it: with Kriging and medium 8 it takes the Type4 row. Among the
  // other rows, Kriging adds steps 11 and 13, Idw only 13, and NearestOrNatural neither.
  static const std::vector<Row> goal12 = {
      {[](const Cond &c) { return c.pooledEntry; }, {1, 23, 21, 12, 26, 4, 5, 6, 27}},
      {All(Type4, Kriging), {1, 23, 21, 12, 14, 11, 13, 26, 32, 34, 4, 28, 5, 6, 27}},
      {All(Type4, Idw), {1, 23, 21, 12, 14, 13, 26, 32, 34, 4, 28, 5, 6, 27}},
      {All(Type4, NearestOrNatural), {1, 23, 21, 12, 14, 26, 32, 34, 4, 28, 5, 6, 27}},
      {All(Type123c, Kriging, Prior), {18, 23, 21, 19, 11, 13, 4, 5, 6, 27}},
      {All(Type12c, Kriging), {1, 23, 21, 12, 14, 11, 13, 26, 4, 28, 5, 6, 27}},
      {All(Type12c, Idw), {1, 23, 21, 12, 14, 13, 26, 4, 28, 5, 6, 27}},
      {All(Type12c, NearestOrNatural), {1, 23, 21, 12, 14, 26, 4, 28, 5, 6, 27}},
      {All(Type3, Kriging), {1, 23, 21, 12, 14, 11, 13, 26, 35, 4, 28, 5, 6, 27}},
      {All(Type3, Idw), {1, 23, 21, 12, 14, 13, 26, 35, 4, 28, 5, 6, 27}},
      {All(Type3, NearestOrNatural), {1, 23, 21, 12, 14, 26, 35, 4, 28, 5, 6, 27}}};
  return goal12;
}

// As goal 12's, each with the cost step before the results.
const std::vector<Row> &Goal17Rows() {
  // Step 15 stands directly before step 4 in every row. Unlike goal 12, no row has step 28, and
  // the type 3 rows place step 35 ahead of step 26.
  static const std::vector<Row> goal17 = {
      {[](const Cond &c) { return c.pooledEntry; }, {1, 23, 21, 12, 26, 15, 4, 5, 6, 27}},
      {All(Type4, Kriging), {1, 23, 21, 12, 14, 11, 13, 26, 32, 34, 15, 4, 5, 6, 27}},
      {All(Type4, Idw), {1, 23, 21, 12, 14, 13, 26, 32, 34, 15, 4, 5, 6, 27}},
      {All(Type4, NearestOrNatural), {1, 23, 21, 12, 14, 26, 32, 34, 15, 4, 5, 6, 27}},
      {All(Type123c, Kriging, Prior), {18, 23, 21, 19, 11, 13, 15, 4, 5, 6, 27}},
      {All(Type12c, Kriging), {1, 23, 21, 12, 14, 11, 13, 26, 15, 4, 5, 6, 27}},
      {All(Type12c, Idw), {1, 23, 21, 12, 14, 13, 26, 15, 4, 5, 6, 27}},
      {All(Type12c, NearestOrNatural), {1, 23, 21, 12, 14, 26, 15, 4, 5, 6, 27}},
      {All(Type3, Kriging), {1, 23, 21, 12, 14, 11, 13, 35, 26, 15, 4, 5, 6, 27}},
      {All(Type3, Idw), {1, 23, 21, 12, 14, 13, 35, 26, 15, 4, 5, 6, 27}},
      {All(Type3, NearestOrNatural), {1, 23, 21, 12, 14, 35, 26, 15, 4, 5, 6, 27}}};
  return goal17;
}

const std::vector<Row> &GoalRows(long goal) {
  // The tables are static because callers receive a reference to them; they are built on the first
  // call and then kept. A goal with no case below gets this empty table, and so an empty step
  // list.
  static const std::vector<Row> none;
  static const Steps kPlain = {1, 23, 21, 4, 5, 6, 27};
  static const std::vector<Row> goal1 = {{Always, kPlain}};
  // Type 4 adds steps 32 and 34 before the results; the other accepted types share the plain list.
  static const std::vector<Row> goal2 = {{Type123c, kPlain}, {Type4, {1, 23, 21, 32, 34, 4, 5, 6, 27}}};
  static const std::vector<Row> goal5 = {{Always, {1, 23, 21, 11, 4, 5, 6, 27}}};
  static const std::vector<Row> goal6 = {{Always, {1, 23, 21, 12, 4, 5, 6, 27}}};
  static const std::vector<Row> goal7 = {{Kriging, {1, 23, 21, 12, 14, 11, 13, 4, 28, 5, 6, 27}},
                                         {Idw, {1, 23, 21, 12, 14, 13, 4, 28, 5, 6, 27}},
                                         {NearestOrNatural, {1, 23, 21, 12, 14, 4, 28, 5, 6, 27}}};
  static const std::vector<Row> goal8 = {{Always, {1, 23, 21, 12, 11, 13, 4, 5, 6, 27}}};
  // Only the analysis type decides here, so steps 11 and 13 are present whatever the interpolation
  // method is.
  static const std::vector<Row> goal9 = {{Type12c, {1, 23, 21, 12, 14, 11, 13, 4, 5, 6, 27}},
                                         {Type3, {1, 23, 21, 12, 14, 11, 13, 35, 4, 5, 6, 27}},
                                         {Type4, {1, 23, 21, 12, 14, 11, 13, 32, 34, 4, 5, 6, 27}}};
  // Pooled entries are caught before the method is looked at, and their list leaves out steps 14,
  // 11, 13 and 28.
  static const std::vector<Row> goal10 = {
      {[](const Cond &c) { return c.pooledEntry; }, {1, 23, 21, 12, 4, 5, 6, 27}},
      {Kriging, {1, 23, 21, 12, 14, 11, 13, 4, 28, 5, 6, 27}},
      {Idw, {1, 23, 21, 12, 14, 13, 4, 28, 5, 6, 27}},
      {NearestOrNatural, {1, 23, 21, 12, 14, 4, 28, 5, 6, 27}}};
  static const std::vector<Row> goal11 = {{Kriging, {1, 23, 21, 12, 14, 11, 13, 4, 28, 5, 6, 27}},
                                          {Idw, {1, 23, 21, 12, 14, 13, 4, 28, 5, 6, 27}},
                                          {NearestOrNatural, {1, 23, 21, 12, 14, 4, 5, 6, 27}}};
  static const std::vector<Row> goal13 = {{Always, {18, 23, 21, 4, 24, 5, 6, 27}}};
  static const std::vector<Row> goal15 = {{Always, {18, 23, 21, 19, 11, 13, 4, 24, 5, 6, 27}}};
  static const std::vector<Row> goal19 = {{Always, {22, 23, 21, 24, 25, 5, 6}}};
  static const std::vector<Row> goal20 = {{Always, {18, 23, 21, 4, 5, 6, 27}}};
  static const std::vector<Row> goal21 = {{Always, {18, 23, 21, 15, 4, 5, 6, 27}}};
  static const std::vector<Row> goal22 = {{Always, {1, 23, 21, 12, 30, 4, 5, 6, 27}}};
  // Step 31 has the same text as step 4 but its own id, so code that tests ids can tell the two
  // apart.
  static const std::vector<Row> goal23 = {{Always, {31, 23, 21, 5}}};
  // The flag only inserts step 36 after step 32. The Always row below would hide this one if their
  // order were swapped.
  static const std::vector<Row> goal24 = {
      {[](const Cond &c) { return c.showBackgroundStep; }, {1, 23, 21, 32, 36, 4, 5, 6, 27}},
      {Always, {1, 23, 21, 32, 4, 5, 6, 27}}};
  static const std::vector<Row> goal25 = {{Always, {1, 23, 21, 32, 4, 5, 6, 27}}};
  static const std::vector<Row> goal27 = {{Always, {22, 23, 21, 32, 4, 24, 5, 6}}};
  switch (goal) {
  case 1:
  case 3:
  case 4:
    return goal1;
  case 2:
    return goal2;
  case 5:
    return goal5;
  case 6:
    return goal6;
  case 7:
    return goal7;
  case 8:
    return goal8;
  case 9:
    return goal9;
  case 10:
    return goal10;
  case 11:
    return goal11;
  case 12:
    return Goal12Rows();
  case 13:
  case 14:
    return goal13;
  case 15:
  case 16:
    return goal15;
  case 17:
    return Goal17Rows();
  case 19:
    return goal19;
  case 20:
    return goal20;
  case 21:
    return goal21;
  case 22:
    return goal22;
  case 23:
    return goal23;
  case 24:
    return goal24;
  case 25:
    return goal25;
  case 27:
    return goal27;
  default:
    return none;
  }
}

// The groups of the sample design goal, chosen by the sampling choice.
const std::vector<Row> &SamplingRows(long choice) {
  // Given for a choice without a case below, such as 4, 16, 24 or 25; the goal then has no step
  // list.
  static const std::vector<Row> none;
  // hard and soft are exact opposites, so a table with a catch-all row for each covers every
  // project.
  auto hard = [](const Cond &c) { return c.hasHardData; };
  auto soft = [](const Cond &c) { return !c.hasHardData; };
  auto pooled = [](const Cond &c) { return c.pooledEntry; };
  auto withData = [](const Cond &c) { return c.projectKind == 1; };
  static const std::vector<Row> marssimGrid = {{Always, {22, 23, 21, 32, 4, 24, 5, 6}}};
  // Type 4 must be tested first, since the second row accepts every type.
  static const std::vector<Row> radial = {{Type4, {1, 23, 21, 16, 32, 34, 4, 24, 5, 6, 27}},
                                          {Always, {1, 23, 21, 16, 4, 24, 5, 6, 27}}};
  // Project kind 1 starts from the prior for medium 8 and from the data for another medium. Any
  // other kind starts with step 22, "Display empty plot", and its list ends without step 27.
  static const std::vector<Row> simple = {{All(withData, Prior), {18, 23, 21, 16, 4, 24, 5, 6, 27}},
                                          {withData, {1, 23, 21, 16, 4, 24, 5, 6, 27}},
                                          {Always, {22, 23, 21, 16, 4, 24, 5, 6}}};
  static const std::vector<Row> spatialStatistic = {{Always, {1, 23, 21, 16, 12, 30, 4, 5, 6, 27}}};
  static const std::vector<Row> adaptiveFill = {{Always, {1, 23, 21, 16, 12, 4, 24, 5, 6, 27}}};
  // With medium 8 and Kriging, step 19, "Set update data", appears only when there is hard data.
  // Type 4 skips both Prior rows, and a method outside 1 to 5 matches nothing.
  static const std::vector<Row> areaOfConcern = {
      {All(Type123c, Kriging, Prior, hard), {18, 23, 21, 16, 19, 11, 13, 4, 24, 5, 6, 27}},
      {All(Type123c, Kriging, Prior, soft), {18, 23, 21, 16, 11, 13, 4, 24, 5, 6, 27}},
      {All(Type123c, Kriging), {1, 23, 21, 16, 12, 14, 11, 13, 4, 24, 5, 6, 27}},
      {All(Type123c, Idw), {1, 23, 21, 16, 12, 14, 13, 4, 24, 5, 6, 27}},
      {All(Type123c, NearestOrNatural), {1, 23, 21, 16, 12, 14, 4, 24, 5, 6, 27}},
      {All(Type4, Kriging), {1, 23, 21, 16, 12, 14, 11, 13, 32, 34, 4, 24, 5, 6, 27}},
      {All(Type4, Idw), {1, 23, 21, 16, 12, 14, 13, 32, 34, 4, 24, 5, 6, 27}},
      {All(Type4, NearestOrNatural), {1, 23, 21, 16, 12, 14, 32, 34, 4, 24, 5, 6, 27}}};
  // The analysis type plays no part here, so with Kriging and medium 8 even type 4 gets the
  // prior's list, unlike in areaOfConcern. The pooled list has no step 24.
  static const std::vector<Row> highValue = {
      {pooled, {1, 23, 21, 16, 12, 4, 5, 6, 27}},
      {All(Kriging, Prior), {18, 23, 21, 16, 19, 11, 13, 4, 24, 5, 6, 27}},
      {Kriging, {1, 23, 21, 16, 12, 14, 11, 13, 4, 24, 5, 6, 27}},
      {Idw, {1, 23, 21, 16, 12, 14, 13, 4, 24, 5, 6, 27}},
      {NearestOrNatural, {1, 23, 21, 16, 12, 14, 4, 24, 5, 6, 27}}};
  // The rows fall into two blocks. With hard data, the pooled entry, the prior and then the method
  // decide; without it, only the medium does, and the last row takes whatever remains.
  static const std::vector<Row> choice14 = {
      {All(hard, pooled), {1, 23, 21, 16, 12, 4, 5, 6, 27}},
      {All(hard, Kriging, Prior), {18, 23, 21, 16, 19, 11, 13, 4, 24, 5, 6, 27}},
      {All(hard, Kriging), {1, 23, 21, 16, 12, 14, 11, 13, 4, 24, 5, 6, 27}},
      {All(hard, Idw), {1, 23, 21, 16, 12, 14, 13, 4, 24, 5, 6, 27}},
      {All(hard, NearestOrNatural), {1, 23, 21, 16, 12, 14, 4, 24, 5, 6, 27}},
      {All(soft, Prior), {18, 23, 21, 16, 4, 24, 5, 6, 27}},
      {soft, {22, 23, 21, 16, 4, 24, 5, 6}}};
  // Every row asks for hard data, so a project without it gets no list. The first row ignores type
  // and method: medium 8 with method 2 still gets steps 11 and 13, which the Idw rows would
  // shorten to 13.
  static const std::vector<Row> boundary = {
      {All(hard, Prior), {18, 23, 21, 16, 19, 11, 13, 4, 24, 5, 6, 27}},
      {All(hard, Type3, Kriging), {1, 23, 21, 16, 12, 14, 11, 13, 35, 4, 24, 5, 6, 27}},
      {All(hard, Type3, Idw), {1, 23, 21, 16, 12, 14, 13, 35, 4, 24, 5, 6, 27}},
      {All(hard, Type3, NearestOrNatural), {1, 23, 21, 16, 12, 14, 35, 4, 24, 5, 6, 27}},
      {All(hard, Type12c, Kriging), {1, 23, 21, 16, 12, 14, 11, 13, 4, 24, 5, 6, 27}},
      {All(hard, Type12c, Idw), {1, 23, 21, 16, 12, 14, 13, 4, 24, 5, 6, 27}},
      {All(hard, Type12c, NearestOrNatural), {1, 23, 21, 16, 12, 14, 4, 24, 5, 6, 27}},
      {All(hard, Type4, Kriging), {1, 23, 21, 16, 12, 14, 11, 13, 32, 34, 4, 24, 5, 6, 27}},
      {All(hard, Type4, Idw), {1, 23, 21, 16, 12, 14, 13, 32, 34, 4, 24, 5, 6, 27}},
      {All(hard, Type4, NearestOrNatural), {1, 23, 21, 16, 12, 14, 32, 34, 4, 24, 5, 6, 27}}};
  // Without hard data only medium 8 has a row; other media end with an empty list.
  static const std::vector<Row> choice15 = {
      {All(hard, Type123c, Prior), {18, 23, 21, 16, 19, 11, 13, 4, 24, 5, 6, 27}},
      {All(hard, Type123c), {1, 23, 21, 16, 12, 14, 11, 13, 4, 24, 5, 6, 27}},
      {All(hard, Type4), {1, 23, 21, 16, 12, 14, 11, 13, 32, 34, 4, 24, 5, 6, 27}},
      {All(soft, Prior), {18, 23, 21, 16, 4, 24, 5, 6, 27}}};
  // Both rows need Kriging, so methods 1, 2 and 5 give no list.
  static const std::vector<Row> choice2 = {
      {All(Kriging, Prior), {18, 23, 21, 16, 19, 11, 13, 4, 24, 5, 6, 27}},
      {Kriging, {1, 23, 21, 16, 12, 14, 11, 13, 4, 24, 5, 6, 27}}};
  // Many choices share one table, so editing a table changes the steps of every choice that
  // returns it.
  switch (choice) {
  case 26:
    return marssimGrid;
  case 9:
    return radial;
  case 6:
  case 7:
  case 8:
  case 10:
  case 11:
  case 12:
  case 13:
  case 18:
  case 19:
  case 27:
  case 28:
  case 29:
  case 30:
    return simple;
  case 21:
  case 22:
  case 23:
    return spatialStatistic;
  case 5:
    return adaptiveFill;
  case 20:
    return areaOfConcern;
  case 1:
    return highValue;
  case 14:
    return choice14;
  case 3:
    return boundary;
  case 15:
    return choice15;
  case 2:
  case 17:
    return choice2;
  default:
    return none;
  }
}

} // namespace

clsInterview::clsInterview() {
  // The texts must be in place before SetInterviewInformation runs, because it looks captions up
  // by step id.
  SetupFullSetOfStepStrings(mStepTexts);
}

void clsInterview::SetupFullSetOfStepStrings(std::vector<std::string> &texts) {
  // The position of a text is its step id: index 12 is "Set grid specs". Inserting or removing an
  // entry in the middle would shift the captions of all later ids, and a new id used in a table
  // needs an entry here.
  static const char *const kTexts[37] = {"",
                                         "See the data",
                                         "Set vertical layers",
                                         "Set polygons",
                                         "Show the results",
                                         "Format picture",
                                         "Auto-document",
                                         "",
                                         "",
                                         "",
                                         "Pick custom screen value",
                                         "Correlation modeling",
                                         "Set grid specs",
                                         "Search neighborhood",
                                         "Interpolation methods",
                                         "Set cost information",
                                         "Set sampling parameters",
                                         "",
                                         "Draw/Edit prior",
                                         "Set update data",
                                         "",
                                         "Set GIS overlays",
                                         "Display empty plot",
                                         "Set up the site",
                                         "Import sampled data",
                                         "Setup geobayesian model",
                                         "Specify decision criteria",
                                         "Add to results gallery",
                                         "Cross validation",
                                         "Cross cuts",
                                         "Set LISA parameters",
                                         "Show the results",
                                         "MARSSIM parameters",
                                         "",
                                         "Edit MARSSIM Parameters",
                                         "Set eco framework",
                                         "Set background data"};
  texts.assign(std::begin(kTexts), std::end(kTexts));
}

std::vector<long> clsInterview::StepListOfGoal(long goalId, const Conditions &conditions) {
  // Goal 18 is split further by the sampling choice; the other goals use their own table. For
  // example, goal 12 with type 1, method 3, medium 5 and no pooled entry fails the pooled, type 4
  // and Prior rows and stops at Type12c with Kriging, which gives 13 steps.
  const std::vector<Row> &rows = goalId == 18 ? SamplingRows(conditions.samplingChoice) : GoalRows(goalId);
  for (const Row &row : rows)
    if (row.when(conditions))
      return row.steps;
  return {};
}

std::string clsInterview::GoalCaption(long goalId, long analysisType) {
  static const char *const kCaptions[28] = {"",
                                            "Plot my data",
                                            "Draw a data screen map",
                                            "Draw a point risk map",
                                            "Draw an eco point dose map",
                                            "Model spatial correlation",
                                            "Draw block design",
                                            "Interpolate my data",
                                            "Draw a variance map",
                                            "Draw a probability map",
                                            "Draw a contoured risk map",
                                            "Draw a contoured eco dose map",
                                            "Draw an area of concern map",
                                            "View my initial probability map",
                                            "View my initial variance map",
                                            "Update my prior probability map",
                                            "Update my prior variance map",
                                            "Calculate cost vs cleanup",
                                            "Develop sample design",
                                            "Draw an empty plot",
                                            "Draw an area of concern map based on soft data only",
                                            "Calculate cost vs cleanup based on soft data only",
                                            "Draw a LISA Map",
                                            "Show Results",
                                            "Perform MARSSIM Analysis (Scenario A)",
                                            "Detect elevated area",
                                            "Define elevated area",
                                            "Develop MARSSIM Sample Design"};
  // The range is tested before the lookup because the goal id is used directly as an index, and 27
  // is the last one in the table.
  if (goalId < 1 || goalId > kNumberOfGoals)
    return {};
  // Analysis type 4 has its own wording for four goals; its other goals fall through to the common
  // captions.
  if (analysisType == 4) {
    switch (goalId) {
    case 2:
      return "Perform an elevated measurement comparison";
    case 9:
      return "Probability of exceeding DCGL map";
    case 12:
      return "Define elevated area map";
    case 17:
      return "Cost vs DCGL";
    default:
      break;
    }
  }
  return kCaptions[goalId];
}

long clsInterview::Step(long position) const {
  // Position 0 is accepted and gives the filler 0; the real steps are at 1 to mNumberOfSteps.
  if (!mHasList || position < 0 || position > mNumberOfSteps)
    vbrt::Raise(9);
  return mStepIds[static_cast<size_t>(position)];
}

void clsInterview::RetrieveStepStrings(std::vector<std::string> &captions) const {
  if (!mHasList)
    vbrt::Raise(9);
  // The filler at index 0 is copied too, so captions[i] belongs to Step(i).
  captions = mCaptions;
}

void clsInterview::SetInterviewInformation(long goalId, std::vector<long> &stepIds, long projectKind,
                                           bool hasHardData, long mediumId, bool pooledEntry,
                                           long analysisType, bool threeDData, long interpolationMethod,
                                           long samplingChoice, bool showBackgroundStep) {
  // These are stored before the list is looked up, so they describe the latest request even when
  // the steps kept are those of an earlier goal.
  mInterviewType = goalId;
  mMediaId = mediumId;
  mAnalysisType = analysisType;
  mThreeDData = threeDData;
  // The values are matched by position, so their order must follow the member order of Conditions.
  // threeDData is not among them and has no influence on the steps.
  Conditions conditions{projectKind,  hasHardData,         mediumId,       pooledEntry,
                        analysisType, interpolationMethod, samplingChoice, showBackgroundStep};
  const std::vector<long> list = StepListOfGoal(goalId, conditions);
  // Tells whether this call found a list, which the stored steps alone cannot show because they
  // may come from an earlier call.
  mLastGoalHadAList = !list.empty();
  if (!list.empty()) {
    // The leading 0 makes the index of a step equal to the number shown in its caption.
    mStepIds.assign(1, 0);
    mStepIds.insert(mStepIds.end(), list.begin(), list.end());
    mCaptions.assign(1, std::string());
    // For goal 1 this gives "1.  See the data", "2.  Set up the site", "3.  Set GIS overlays" and
    // so on up to 7.
    for (size_t i = 1; i < mStepIds.size(); ++i)
      mCaptions.push_back(std::to_string(i) + ".  " + mStepTexts[static_cast<size_t>(mStepIds[i])]);
    mHasList = true;
  }
  // Reached without a list only when no call has found one so far; after a first success, a goal
  // without steps raises nothing.
  if (!mHasList)
    vbrt::Raise(9);
  // The filler is not counted: goal 1 has 8 captions and 7 steps.
  mNumberOfSteps = static_cast<long>(mCaptions.size()) - 1;
  // The caller's vector is replaced with the stored list, including the leading 0; when nothing
  // matched, that is the earlier goal's list.
  stepIds = mStepIds;
}
