/*
 * Checks how a goal and its conditions become a numbered list of interview steps. StepListOfGoal
 * is tested as a plain table of conditions and lists; the later tests go through an instance,
 * where SetInterviewInformation picks the list, copies it to the caller's array and keeps it for
 * Step, NumberOfSteps and RetrieveStepStrings. The instance therefore carries state from one call
 * to the next, which shows when a goal has no list. The last tests cover the fixed texts of steps
 * and goals.
 */
#include "main/ui/clsInterview.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"

namespace {

using Steps = std::vector<long>;

// One row of the table: the goal and conditions put in, and the step IDs expected in the order
// they are shown. The text in what names the row in a failure message.
struct ListCase {
  const char *what;
  long goal;
  clsInterview::Conditions c;
  Steps expected; // empty: no list
};

// Puts the type and the method first, as nearly every row sets them, and gives the rest defaults:
// medium 1, not pooled, hard data present. The braces fill Conditions by position, so their order
// must follow its fields and not the parameters. Several of them are of type long, and two swapped
// by mistake would still compile.
clsInterview::Conditions C(long type, long method, long medium = 1, bool pooled = false, long choice = 0,
                           long kind = 1, bool hard = true, bool background = false) {
  return {kind, hard, medium, pooled, type, method, choice, background};
}

class StepListTable : public ::testing::TestWithParam<ListCase> {};

// Calls the static function, so no row depends on the steps left by another.
TEST_P(StepListTable, GivesTheListOfTheFirstMatchingRow) {
  const ListCase &tc = GetParam();
  EXPECT_EQ(clsInterview::StepListOfGoal(tc.goal, tc.c), tc.expected) << tc.what;
}

// The first step tells where a list starts: 18 in rows with medium 8, 22 in rows that start
// without the data of steps 1 and 18, and the lists with 22 also end without step 27. The method
// decides the middle. For goal 7, methods 3 and 4 give 14, 11, 13, method 2 gives 14, 13 and
// methods 1 and 5 give 14 alone. Conditions outside these cases, such as method 0 or 6 there, give
// an empty list. A new row needs its steps in exact order, since the lists are compared whole.
const ListCase kCases[] = {
    {"plot", 1, C(1, 3), {1, 23, 21, 4, 5, 6, 27}},
    {"screen map general", 2, C(1, 0), {1, 23, 21, 4, 5, 6, 27}},
    {"screen map DCGL", 2, C(4, 0), {1, 23, 21, 32, 34, 4, 5, 6, 27}},
    {"screen map custom 7 acts as general", 2, C(7, 0), {1, 23, 21, 4, 5, 6, 27}},
    {"screen map type 0", 2, C(0, 3), {}},
    {"screen map type 5", 2, C(5, 3), {}},
    {"point risk", 3, C(2, 0), {1, 23, 21, 4, 5, 6, 27}},
    {"eco point", 4, C(3, 0), {1, 23, 21, 4, 5, 6, 27}},
    {"correlation", 5, C(1, 1), {1, 23, 21, 11, 4, 5, 6, 27}},
    {"block design", 6, C(1, 1), {1, 23, 21, 12, 4, 5, 6, 27}},
    {"interpolate OK", 7, C(1, 3), {1, 23, 21, 12, 14, 11, 13, 4, 28, 5, 6, 27}},
    {"interpolate IK", 7, C(1, 4), {1, 23, 21, 12, 14, 11, 13, 4, 28, 5, 6, 27}},
    {"interpolate IDW", 7, C(1, 2), {1, 23, 21, 12, 14, 13, 4, 28, 5, 6, 27}},
    {"interpolate NN", 7, C(1, 1), {1, 23, 21, 12, 14, 4, 28, 5, 6, 27}},
    {"interpolate natural", 7, C(1, 5), {1, 23, 21, 12, 14, 4, 28, 5, 6, 27}},
    {"interpolate no method", 7, C(1, 0), {}},
    {"interpolate method 6", 7, C(1, 6), {}},
    {"variance", 8, C(1, 0), {1, 23, 21, 12, 11, 13, 4, 5, 6, 27}},
    {"probability general", 9, C(1, 3), {1, 23, 21, 12, 14, 11, 13, 4, 5, 6, 27}},
    {"probability eco", 9, C(3, 3), {1, 23, 21, 12, 14, 11, 13, 35, 4, 5, 6, 27}},
    {"probability DCGL", 9, C(4, 3), {1, 23, 21, 12, 14, 11, 13, 32, 34, 4, 5, 6, 27}},
    {"probability custom", 9, C(7, 3), {1, 23, 21, 12, 14, 11, 13, 4, 5, 6, 27}},
    {"probability type 5", 9, C(5, 3), {}},
    {"risk contour pooled wins over method", 10, C(2, 0, 1, true), {1, 23, 21, 12, 4, 5, 6, 27}},
    {"risk contour NN", 10, C(2, 1), {1, 23, 21, 12, 14, 4, 28, 5, 6, 27}},
    {"risk contour no method", 10, C(2, 0), {}},
    {"eco contour NN without cross validation", 11, C(3, 5), {1, 23, 21, 12, 14, 4, 5, 6, 27}},
    {"eco contour IDW", 11, C(3, 2), {1, 23, 21, 12, 14, 13, 4, 28, 5, 6, 27}},
    {"AOC pooled", 12, C(1, 3, 1, true), {1, 23, 21, 12, 26, 4, 5, 6, 27}},
    {"AOC DCGL kriging", 12, C(4, 3), {1, 23, 21, 12, 14, 11, 13, 26, 32, 34, 4, 28, 5, 6, 27}},
    {"AOC DCGL IDW", 12, C(4, 2), {1, 23, 21, 12, 14, 13, 26, 32, 34, 4, 28, 5, 6, 27}},
    {"AOC DCGL NN", 12, C(4, 1), {1, 23, 21, 12, 14, 26, 32, 34, 4, 28, 5, 6, 27}},
    {"AOC prior general", 12, C(1, 3, 8), {18, 23, 21, 19, 11, 13, 4, 5, 6, 27}},
    {"AOC prior eco same as general", 12, C(3, 3, 8), {18, 23, 21, 19, 11, 13, 4, 5, 6, 27}},
    {"AOC general kriging", 12, C(2, 4), {1, 23, 21, 12, 14, 11, 13, 26, 4, 28, 5, 6, 27}},
    {"AOC general IDW", 12, C(1, 2), {1, 23, 21, 12, 14, 13, 26, 4, 28, 5, 6, 27}},
    {"AOC general NN", 12, C(1, 5), {1, 23, 21, 12, 14, 26, 4, 28, 5, 6, 27}},
    {"AOC eco kriging", 12, C(3, 3), {1, 23, 21, 12, 14, 11, 13, 26, 35, 4, 28, 5, 6, 27}},
    {"AOC eco IDW", 12, C(3, 2), {1, 23, 21, 12, 14, 13, 26, 35, 4, 28, 5, 6, 27}},
    {"AOC eco NN", 12, C(3, 1), {1, 23, 21, 12, 14, 26, 35, 4, 28, 5, 6, 27}},
    {"AOC type 5", 12, C(5, 3), {}},
    {"AOC no method", 12, C(1, 0), {}},
    {"initial probability", 13, C(1, 3, 8), {18, 23, 21, 4, 24, 5, 6, 27}},
    {"initial variance", 14, C(1, 3, 8), {18, 23, 21, 4, 24, 5, 6, 27}},
    {"update prior", 15, C(1, 3, 8), {18, 23, 21, 19, 11, 13, 4, 24, 5, 6, 27}},
    {"update prior variance", 16, C(1, 3, 8), {18, 23, 21, 19, 11, 13, 4, 24, 5, 6, 27}},
    {"cost pooled", 17, C(1, 3, 1, true), {1, 23, 21, 12, 26, 15, 4, 5, 6, 27}},
    {"cost DCGL kriging", 17, C(4, 4), {1, 23, 21, 12, 14, 11, 13, 26, 32, 34, 15, 4, 5, 6, 27}},
    {"cost prior kriging", 17, C(1, 3, 8), {18, 23, 21, 19, 11, 13, 15, 4, 5, 6, 27}},
    {"cost general IDW", 17, C(1, 2), {1, 23, 21, 12, 14, 13, 26, 15, 4, 5, 6, 27}},
    {"cost eco kriging framework before criteria",
     17,
     C(3, 3),
     {1, 23, 21, 12, 14, 11, 13, 35, 26, 15, 4, 5, 6, 27}},
    {"cost eco NN", 17, C(3, 1), {1, 23, 21, 12, 14, 35, 26, 15, 4, 5, 6, 27}},
    {"cost type 0", 17, C(0, 3), {}},
    {"empty plot", 19, C(0, 0, 0, false, 0, 2, false), {22, 23, 21, 24, 25, 5, 6}},
    {"soft AOC", 20, C(1, 3, 8), {18, 23, 21, 4, 5, 6, 27}},
    {"soft cost", 21, C(1, 3, 8), {18, 23, 21, 15, 4, 5, 6, 27}},
    {"LISA", 22, C(1, 3), {1, 23, 21, 12, 30, 4, 5, 6, 27}},
    {"show results", 23, C(1, 3), {31, 23, 21, 5}},
    {"MARSSIM with background", 24, C(4, 3, 1, false, 0, 1, true, true), {1, 23, 21, 32, 36, 4, 5, 6, 27}},
    {"MARSSIM without background", 24, C(4, 3), {1, 23, 21, 32, 4, 5, 6, 27}},
    {"elevated area", 25, C(4, 3), {1, 23, 21, 32, 4, 5, 6, 27}},
    {"define elevated area has none", 26, C(4, 3), {}},
    {"MARSSIM design", 27, C(0, 0, 0, false, 0, 2, false), {22, 23, 21, 32, 4, 24, 5, 6}},
    {"goal 0", 0, C(1, 3), {}},
    {"goal 28", 28, C(1, 3), {}},
    // the sample design goal, by sampling choice
    {"design MARSSIM grid", 18, C(1, 3, 1, false, 26), {22, 23, 21, 32, 4, 24, 5, 6}},
    {"design radial DCGL", 18, C(4, 3, 1, false, 9), {1, 23, 21, 16, 32, 34, 4, 24, 5, 6, 27}},
    {"design radial other", 18, C(2, 3, 1, false, 9), {1, 23, 21, 16, 4, 24, 5, 6, 27}},
    {"design simple prior", 18, C(1, 3, 8, false, 12), {18, 23, 21, 16, 4, 24, 5, 6, 27}},
    {"design simple data", 18, C(1, 3, 1, false, 30), {1, 23, 21, 16, 4, 24, 5, 6, 27}},
    {"design simple site without data", 18, C(0, 0, 1, false, 7, 2, false), {22, 23, 21, 16, 4, 24, 5, 6}},
    {"design high value on site without data", 18, C(0, 0, 1, false, 1, 2, false), {}},
    {"design Moran", 18, C(1, 3, 1, false, 22), {1, 23, 21, 16, 12, 30, 4, 5, 6, 27}},
    {"design adaptive fill", 18, C(1, 3, 1, false, 5), {1, 23, 21, 16, 12, 4, 24, 5, 6, 27}},
    {"design AOC prior hard",
     18,
     C(1, 3, 8, false, 20, 1, true),
     {18, 23, 21, 16, 19, 11, 13, 4, 24, 5, 6, 27}},
    {"design AOC prior soft", 18, C(1, 3, 8, false, 20, 1, false), {18, 23, 21, 16, 11, 13, 4, 24, 5, 6, 27}},
    {"design AOC IDW", 18, C(3, 2, 1, false, 20), {1, 23, 21, 16, 12, 14, 13, 4, 24, 5, 6, 27}},
    {"design AOC DCGL kriging",
     18,
     C(4, 3, 1, false, 20),
     {1, 23, 21, 16, 12, 14, 11, 13, 32, 34, 4, 24, 5, 6, 27}},
    {"design AOC type 5", 18, C(5, 3, 1, false, 20), {}},
    {"design high value pooled", 18, C(1, 0, 1, true, 1), {1, 23, 21, 16, 12, 4, 5, 6, 27}},
    {"design high value prior", 18, C(9, 4, 8, false, 1), {18, 23, 21, 16, 19, 11, 13, 4, 24, 5, 6, 27}},
    {"design high value NN", 18, C(1, 1, 1, false, 1), {1, 23, 21, 16, 12, 14, 4, 24, 5, 6, 27}},
    {"design 14 soft other medium", 18, C(1, 3, 1, false, 14, 1, false), {22, 23, 21, 16, 4, 24, 5, 6}},
    {"design 14 soft prior", 18, C(1, 3, 8, false, 14, 1, false), {18, 23, 21, 16, 4, 24, 5, 6, 27}},
    {"design 14 hard IDW", 18, C(1, 2, 1, false, 14), {1, 23, 21, 16, 12, 14, 13, 4, 24, 5, 6, 27}},
    {"design boundary without hard data", 18, C(1, 3, 1, false, 3, 1, false), {}},
    {"design boundary prior", 18, C(4, 1, 8, false, 3), {18, 23, 21, 16, 19, 11, 13, 4, 24, 5, 6, 27}},
    {"design boundary eco NN", 18, C(3, 1, 1, false, 3), {1, 23, 21, 16, 12, 14, 35, 4, 24, 5, 6, 27}},
    {"design boundary DCGL IDW",
     18,
     C(4, 2, 1, false, 3),
     {1, 23, 21, 16, 12, 14, 13, 32, 34, 4, 24, 5, 6, 27}},
    {"design 15 hard DCGL",
     18,
     C(4, 0, 1, false, 15),
     {1, 23, 21, 16, 12, 14, 11, 13, 32, 34, 4, 24, 5, 6, 27}},
    {"design 15 hard type 5", 18, C(5, 0, 1, false, 15), {}},
    {"design 15 soft other medium", 18, C(1, 3, 1, false, 15, 1, false), {}},
    {"design 17 kriging", 18, C(1, 4, 1, false, 17), {1, 23, 21, 16, 12, 14, 11, 13, 4, 24, 5, 6, 27}},
    {"design 2 IDW", 18, C(1, 2, 1, false, 2), {}},
    {"design choice 0", 18, C(1, 3, 1, false, 0), {}},
    {"design choice 4", 18, C(1, 3, 1, false, 4), {}},
    {"design choice 16", 18, C(1, 3, 1, false, 16), {}},
    {"design choice 24", 18, C(1, 3, 1, false, 24), {}},
    {"design choice 25", 18, C(1, 3, 1, false, 25), {}},
    {"design choice 31", 18, C(1, 3, 1, false, 31), {}},
};

// Makes each row a test of its own, so one wrong list does not hide the rows after it.
INSTANTIATE_TEST_SUITE_P(Goals, StepListTable, ::testing::ValuesIn(kCases));

// Looks at the expected lists themselves and does not call clsInterview: it guards the table above
// against slips when rows are added or changed.
TEST(clsInterviewTest, NoListRepeatsAStepAndPriorListsContinueWithSiteAndOverlays) {
  for (const ListCase &tc : kCases) {
    // Sorts a copy, because adjacent_find sees equal values only when they stand side by side, and
    // the table must keep its order.
    Steps sorted = tc.expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << tc.what;
    // The longest lists have exactly 15 steps, for example goal 12 with type 4 and method 3.
    EXPECT_LE(tc.expected.size(), 15u) << tc.what;
    // The test for an empty list must come first, as expected[0] does not exist there.
    if (!tc.expected.empty() && tc.expected[0] == 18)
      EXPECT_TRUE(tc.expected[1] == 23 && tc.expected[2] == 21) << tc.what;
  }
}

TEST(clsInterviewTest, CaptionsAreNumberedStepTexts) {
  clsInterview interview;
  // Starts with 20 entries of junk to show that the array is resized and overwritten. Goal 7 with
  // method 3 has 12 steps, and with the unused entry 0 that makes 13.
  std::vector<long> ids{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
  interview.SetInterviewInformation(7, ids, 1, true, 1, false, 1, false, 3, 0, false);
  EXPECT_EQ(interview.NumberOfSteps(), 12);
  ASSERT_EQ(ids.size(), 13u);
  EXPECT_EQ(ids[0], 0);
  EXPECT_EQ(ids[12], 27);
  // Longer than needed, so the check below shows that the old texts are dropped and not just
  // written over.
  std::vector<std::string> captions(30, "junk");
  interview.RetrieveStepStrings(captions);
  ASSERT_EQ(captions.size(), 13u);
  EXPECT_EQ(captions[0], "");
  EXPECT_EQ(captions[1], "1.  See the data");
  // Step 5 of the IDs stands tenth in this list: the number in a caption is the position, not the
  // step ID.
  EXPECT_EQ(captions[10], "10.  Format picture");
  EXPECT_EQ(captions[12], "12.  Add to results gallery");
  // Position 0 is valid and gives 0. The valid range here is 0 to 12, and 13 and -1 raise an
  // error.
  EXPECT_EQ(interview.Step(0), 0);
  EXPECT_EQ(interview.Step(5), 14);
  EXPECT_THROW(interview.Step(13), vbrt::RtError);
  EXPECT_THROW(interview.Step(-1), vbrt::RtError);

  // Show Results: step 31 reads like step 4.
  interview.SetInterviewInformation(23, ids, 1, true, 1, false, 1, false, 3, 0, false);
  interview.RetrieveStepStrings(captions);
  EXPECT_EQ(captions, (std::vector<std::string>{"", "1.  Show the results", "2.  Set up the site",
                                                "3.  Set GIS overlays", "4.  Format picture"}));
}

// Goal 26 has no list. The goal, medium and analysis type are taken over all the same, so after
// such a call they no longer belong to the steps still held.
TEST(clsInterviewTest, AGoalWithoutAListKeepsThePreviousStepsButTakesTheGoal) {
  clsInterview interview;
  std::vector<long> ids;
  interview.SetInterviewInformation(7, ids, 1, true, 1, false, 1, false, 3, 0, false);
  interview.SetInterviewInformation(26, ids, 1, true, 4, false, 4, true, 3, 0, false);
  EXPECT_EQ(interview.InterviewType(), 26);
  EXPECT_EQ(interview.MediaId(), 4);
  EXPECT_EQ(interview.AnalysisType(), 4);
  EXPECT_EQ(interview.NumberOfSteps(), 12);
  EXPECT_EQ(ids.size(), 13u);

  // Goal 1 leaves a list of 7 steps. Goal 7 follows with method 0, for which it has no list, so
  // the 7 steps of goal 1 stay and are what the caller's array holds.
  interview.SetInterviewInformation(1, ids, 1, true, 1, false, 1, false, 3, 0, false);
  interview.SetInterviewInformation(7, ids, 1, true, 1, false, 1, false, 0, 0, false);
  EXPECT_EQ(interview.InterviewType(), 7);
  EXPECT_EQ(interview.NumberOfSteps(), 7);
  EXPECT_EQ(ids, (std::vector<long>{0, 1, 23, 21, 4, 5, 6, 27}));
}

// With no earlier list to fall back on, the same goal raises error 9, subscript out of range. The
// goal is set before the error, so the instance changes although the call fails.
TEST(clsInterviewTest, AFreshInstanceWithoutAListRaisesSubscriptErrorAndLeavesTheCallersArray) {
  clsInterview interview;
  EXPECT_EQ(interview.NumberOfSteps(), 0);
  std::vector<long> ids{5, 6};
  try {
    interview.SetInterviewInformation(26, ids, 1, true, 1, false, 1, false, 3, 0, false);
    // Reached only if nothing was thrown; a try block is used here because the error's number is
    // checked too.
    FAIL() << "no error";
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 9);
  }
  EXPECT_EQ(interview.InterviewType(), 26);
  EXPECT_EQ(ids, (std::vector<long>{5, 6}));
  // Even position 0 raises an error here, whereas it gives 0 once a list has been set.
  EXPECT_THROW(interview.Step(0), vbrt::RtError);
  std::vector<std::string> captions;
  EXPECT_THROW(interview.RetrieveStepStrings(captions), vbrt::RtError);
}

TEST(clsInterviewTest, StepTextsLeaveTheUnusedIdsEmpty) {
  std::vector<std::string> texts{"x"};
  clsInterview::SetupFullSetOfStepStrings(texts);
  // The index is the step ID, 0 to 36, and the one entry passed in is replaced.
  ASSERT_EQ(texts.size(), 37u);
  int filled = 0;
  for (const auto &t : texts)
    filled += !t.empty();
  // 30 texts and the 7 empty IDs below add up to 37, so no other ID can be without a text.
  EXPECT_EQ(filled, 30);
  for (int k : {0, 7, 8, 9, 17, 20, 33})
    EXPECT_EQ(texts[k], "") << k;
  EXPECT_EQ(texts[36], "Set background data");
  // Step 31 starts the list of goal 23 and shares its text with step 4.
  EXPECT_EQ(texts[4], texts[31]);
}

// Type 4 has captions of its own: goal 2 reads differently for types 1 and 4, and goal 12 for
// types 3 and 4. Goal 7 keeps its general caption even with type 4, and goal 28, past the last
// goal, gives an empty text and no error.
TEST(clsInterviewTest, GoalCaptionsAndTheirDcglVariants) {
  struct {
    long goal, type;
    const char *caption;
  } cases[] = {{1, 1, "Plot my data"},
               {2, 1, "Draw a data screen map"},
               {2, 4, "Perform an elevated measurement comparison"},
               {9, 4, "Probability of exceeding DCGL map"},
               {12, 4, "Define elevated area map"},
               {12, 3, "Draw an area of concern map"},
               {17, 4, "Cost vs DCGL"},
               {7, 4, "Interpolate my data"},
               {20, 1, "Draw an area of concern map based on soft data only"},
               {27, 1, "Develop MARSSIM Sample Design"},
               {28, 1, ""}};
  for (const auto &c : cases)
    EXPECT_EQ(clsInterview::GoalCaption(c.goal, c.type), c.caption) << c.goal;
}

} // namespace
