// The correlation model sections of a report on the QuickStart project: the fitted model of
// the ordinary cutoff and of every complete indicator cutoff, structures side by side or
// alone, compared line by line with the report format.
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "tests/main/results/sections/SectionsTestSupport.h"

namespace {

using namespace modAutoDocumentationHTML;
using Lines = std::vector<std::string>;

const std::string kHeading = " <p> <b> Correlation Parameters: </b> </p>";
// The order is that of the cells in kFirst and kSecond below; a row moved here has to move there
// too.
const char *const kRowNames[] = {"Model",        "Major Range", "Minor Range", "Angle",
                                 "Contribution", "Z Angle",     "Z Range",     "Rotation"};

// A complete 2D structure; its vertical angle, Z range and rotation stay unset (-999).
void Fit(clsCorrelationStructure &s, double model, double range, double contribution) {
  s.StructureID = model;
  s.MajorRange = range;
  // Half the major range, so that swapped ranges show up: 120 gives 60 and 250.5 gives 125.25.
  s.MinorRange = range / 2;
  s.HorizontalAngle = 30;
  s.Contribution = contribution;
}

// Builds the lines expected for one model: title, table, one row per entry of values, nugget. Each
// entry holds one cell per structure, so the row {"120", "250.5"} at index 1 becomes Major Range
// with two cells.
Lines Model(const std::string &title, const std::vector<Lines> &values, const std::string &nugget) {
  Lines lines{"<br> <li> " + title + " </li>", "<br> <table width = 500 border = 1>"};
  for (std::size_t r = 0; r < values.size(); ++r) {
    std::string row = std::string(" <tr><td>") + kRowNames[r % 8] + "</td><td>";
    // The cell break goes only between cells, because the row's start and end already carry the
    // outer tags.
    for (std::size_t c = 0; c < values[r].size(); ++c)
      row += (c ? "</td><td>" : "") + values[r][c];
    lines.push_back(row + "</td></tr>");
  }
  lines.emplace_back(" </table>");
  lines.push_back(" <p> Nugget " + nugget + " </p>");
  return lines;
}

// Fit(first, 1, 120, 0.75) and Fit(second, 3, 250.5, 1e-5) in the general number form
// (Python format(x, '.15G')).
const Lines kFirst{"Spherical", "120", "60", "30", "0.75", "-999", "-999", "-999"};
// The small contribution checks the exponent form: 1e-5 has to appear as 1E-05, with a capital E
// and two exponent digits.
const Lines kSecond{"Gaussian", "250.5", "125.25", "30", "1E-05", "-999", "-999", "-999"};

// Turns columns into rows: each argument lists the eight values of one structure, while the table
// is written line by line across the structures. One column gives rows of one cell.
std::vector<Lines> Rows(const std::vector<const Lines *> &columns) {
  std::vector<Lines> rows;
  for (std::size_t r = 0; r < 8; ++r) {
    Lines row;
    for (const Lines *column : columns)
      row.push_back((*column)[r]);
    rows.push_back(row);
  }
  return rows;
}

std::vector<Lines> Then(std::vector<Lines> first, const std::vector<Lines> &second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class CorrelationSections : public sectionstest::SectionsTest {
protected:
  void SetUp() override {
    sectionstest::SectionsTest::SetUp();
    // Clears the set that the project brings along, so a test starts without any fitted model. It
    // must follow the base SetUp, which prepares the session used by Set().
    Set().ReSetClass(-999);
  }
  // Looked up again on each call by the current contaminant's number as text, so it follows a
  // change of contaminant.
  clsVariographySet &Set() {
    return *kova::CurrentSession().Records().variographySets->Item(
        std::to_string(kova::CurrentSession().CurrentContaminant()));
  }
  // Starts the page again before writing, so the result holds one section only, however often a
  // test calls it. It also expects the writer to succeed, so tests of failures call the writers
  // directly.
  Lines Written(bool indicator) {
    BeginPageAgain();
    EXPECT_TRUE(indicator ? DocumentIndicatorCorrelationParameters(kova::CurrentSession(), report)
                          : DocumentOrdinaryCorrelationParameters(kova::CurrentSession(), report));
    return Appended();
  }
  static Lines WithHeading(const Lines &lines) {
    Lines all{kHeading};
    all.insert(all.end(), lines.begin(), lines.end());
    return all;
  }
};

TEST_F(CorrelationSections, OrdinaryModelByItsCompleteStructures) {
  clsVariographyCutoff &cutoff = Set().Cutoff(0);
  // With nothing fitted the section still succeeds and writes its heading alone.
  EXPECT_EQ(Written(false), Lines{kHeading});
  cutoff.Nugget = 0.25;
  Fit(cutoff.CorrelationFirst, 1, 120, 0.75);
  const std::string title = "Ordinary Semi-Variogram Model(s)";
  EXPECT_EQ(Written(false), WithHeading(Model(title, Rows({&kFirst}), "0.25")));
  Fit(cutoff.CorrelationSecond, 3, 250.5, 1e-5);
  EXPECT_EQ(Written(false), WithHeading(Model(title, Rows({&kFirst, &kSecond}), "0.25")));
  // A first structure without a contribution: the second alone.
  cutoff.CorrelationFirst.StructureID = 0;
  // An incomplete first structure leaves no blank column behind: the table has a single column,
  // filled from the second.
  cutoff.CorrelationFirst.Contribution = -999;
  EXPECT_EQ(Written(false), WithHeading(Model(title, Rows({&kSecond}), "0.25")));
  // A model number outside 1 to 3 gives an empty Model cell.
  cutoff.CorrelationSecond.StructureID = 4;
  // Model 2 is written as Exponential. The second structure has number 4 but is otherwise
  // complete, so it keeps its column and only its name is blank.
  Fit(cutoff.CorrelationFirst, 2, 120, 0.75);
  Lines exponential = kFirst;
  exponential[0] = "Exponential";
  Lines other = kSecond;
  other[0] = "";
  EXPECT_EQ(Written(false), WithHeading(Model(title, Rows({&exponential, &other}), "0.25")));
  // Checks the expected text itself against a literal, so a mistake in the helpers cannot hide.
  // Index 3 is the first table row, after heading, title and table tag.
  EXPECT_EQ(WithHeading(Model(title, Rows({&exponential, &other}), "0.25"))[3],
            " <tr><td>Model</td><td>Exponential</td><td></td></tr>");
  // Without a nugget the cutoff is not complete.
  cutoff.Nugget = -999;
  EXPECT_EQ(Written(false), Lines{kHeading});
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(CorrelationSections, IndicatorModelsOfTheCompleteCutoffsOnly) {
  EXPECT_EQ(Written(true), Lines{kHeading});
  for (double value : {0.5, 2.0, 10.0}) {
    clsVariographyCutoff cutoff;
    cutoff.ReSetClass(-999, true);
    cutoff.Cutoff = value;
    // The cutoff 2 gets neither nugget nor structure and so must be left out. The others get a
    // tenth of their value as nugget: 0.05 for 0.5 and 1 for 10.
    if (value != 2.0) {
      cutoff.Nugget = value / 10;
      Fit(cutoff.CorrelationFirst, 1, 120, 0.75);
    }
    if (value == 10.0)
      Fit(cutoff.CorrelationSecond, 3, 250.5, 1e-5);
    ASSERT_TRUE(Set().AddCutoff(cutoff));
  }
  // The ordinary cutoff is not documented by the indicator writer.
  Set().Cutoff(0).Nugget = 7;
  // Makes the ordinary cutoff complete, with values found nowhere else in the test, so it would
  // add a model of its own if the indicator writer picked it up.
  Fit(Set().Cutoff(0).CorrelationFirst, 1, 1, 1);
  Lines expected{kHeading};
  for (const Lines &model : {Model("0.5     Cutoff Value", Rows({&kFirst}), "0.05"),
                             Model("10     Cutoff Value", Rows({&kFirst, &kSecond}), "1")})
    expected.insert(expected.end(), model.begin(), model.end());
  EXPECT_EQ(Written(true), expected);
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(CorrelationSections, WithoutASetOnlyTheHeadingIsWritten) {
  kova::CurrentSession().SetCurrentContaminant(9999);
  EXPECT_FALSE(DocumentOrdinaryCorrelationParameters(kova::CurrentSession(), report));
  EXPECT_FALSE(DocumentIndicatorCorrelationParameters(kova::CurrentSession(), report));
  // The heading is written before the set is looked up, so each failed call leaves one on the
  // page, two in all.
  EXPECT_EQ(Appended(), Lines(2, kHeading));
  EXPECT_EQ(prompts.told,
            Lines(2, "Error while documenting the Correlation Parameters. Error: Invalid procedure "
                     "call or argument"));
}

TEST_F(CorrelationSections, AWorkingCopyThatCannotBeWrittenIsTold) {
  BreakTheWorkingCopy();
  // Both writers share one message prefix; the reason for the failure follows it.
  ExpectEachFailsAndTells(
      {{"Error while documenting the Correlation Parameters. Error: ",
        [&] { return DocumentOrdinaryCorrelationParameters(kova::CurrentSession(), report); }},
       {"Error while documenting the Correlation Parameters. Error: ",
        [&] { return DocumentIndicatorCorrelationParameters(kova::CurrentSession(), report); }}});
}

} // namespace
