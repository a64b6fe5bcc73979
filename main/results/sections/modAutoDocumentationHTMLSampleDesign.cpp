/*
 * Writes the report section on how the new samples were placed. DocumentSampleDesignParameters
 * settles the design's kind, writes its title, adds the sample counts for most kinds, and lets
 * KindBlocks choose the blocks that describe it. The blocks share one SectionSteps object, which
 * holds the session, the file path and the rule for errors: they end the section until the
 * requested count is written, and are then put aside until Finish. The title must therefore come
 * first, the counts next and Finish last.
 */
#include <map>
#include <set>

#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/SectionWriting.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/results/sections/modHTMLOutput.h"
#include "platform/forms/AppPaths.h"
#include "platform/vbrt/Format.h"

namespace modAutoDocumentationHTML {

using namespace sections;
using namespace modGlobalVariables;
using modHTMLOutput::HtmlText;
using vbrt::CStr;

namespace {

// These three names give the section's line styles one place to change: ordinary lines, italic
// headings and list items.
constexpr LineStyle kPlain = kBreak;
constexpr LineStyle kHeading = kBreakItalic;
constexpr LineStyle kList = kBreakListItem;
// This value of glPictureContent makes the section document a MARSSIM design, whatever design ID
// the settings hold.
constexpr long kMARSSIMDataMap = 42;
// TypeLines has no entry for this kind; its title is written directly in
// DocumentSampleDesignParameters.
constexpr long kMARSSIMKind = 26;
// Compared with the selection's interview code, not with the design kind; 25 in TypeLines belongs
// to a different set of codes.
constexpr long kDetectElevatedArea = 25;
// Marks a seed that was not entered. A seed of -999 itself would be reported as not specified.
constexpr long kNotGiven = -999;
constexpr const char *kFailure = "Error While Documenting Sample Design Specific Parameters.  Error: ";

// Maps a design ID to its title. Some titles serve two IDs, such as "High Value" for 1 and 14, so
// code must test the ID and not the text. IDs 26 to 28 have no entry.
const std::map<long, std::string> &TypeLines() {
  static const std::map<long, std::string> lines{{1, "High Value"},
                                                 {2, "Extreme Value"},
                                                 {3, "AOC Boundary Design"},
                                                 {4, "High Variance"},
                                                 {5, "Adaptive Fill"},
                                                 {6, "Judgemental Sampling"},
                                                 {7, "Simple Random"},
                                                 {8, "Simple Unaligned Grid"},
                                                 {9, "Threshold Radial"},
                                                 {10, "Hot spot search (By Cost)"},
                                                 {11, "Hot spot search (Unknown Hot Spot)"},
                                                 {12, "Hot spot search (Probability)"},
                                                 {13, "3D Hot Spot Sampling"},
                                                 {14, "High Value"},
                                                 {15, "AOC Boundary Design"},
                                                 {16, "High Variance"},
                                                 {17, "Extreme Value"},
                                                 {18, "Hot spot search (By Hot Spot Def)"},
                                                 {19, "Simple Grid"},
                                                 {20, "Minimize/Maximize Area of Concern"},
                                                 {21, "Riply's K"},
                                                 {22, "Moran's I"},
                                                 {23, "Geary's C"},
                                                 {24, "Moran's I Product"},
                                                 {25, "Geary's C Product"},
                                                 {29, "Standard Grid"},
                                                 {30, "Standard Unaligned Grid"}};
  return lines;
}

bool In(long kind, std::initializer_list<long> kinds) {
  return std::set<long>(kinds).contains(kind);
}

// Runs the section's steps. Until the count lines begin, a failure ends the section; after
// that a failing step is left out and the section goes on, but it is still reported as not
// fully written once it ends.
class SectionSteps {
public:
  // The session is kept by reference, so it must outlive this object; the path is the object's own
  // copy.
  SectionSteps(const kova::Session &session_, std::string path) : session(session_), mPath(std::move(path)) {}
  // The session whose design the section documents.
  const kova::Session &session;
  const std::string &Path() const { return mPath; }
  // Works one way: nothing turns skipping off again for the rest of the section.
  void SkipFailuresFromNowOn() { mSkipping = true; }
  // Runs one step under the current rule. The step is the unit that is left out: lines it wrote
  // before its error stay, and the rest of it is dropped. How a block is divided into steps
  // therefore decides how much of it survives an error.
  template <class Step> void Run(Step &&step) {
    if (!mSkipping) {
      // Nothing is caught here, so an error leaves the whole section and reaches Trapped in
      // DocumentSampleDesignParameters.
      step();
      return;
    }
    try {
      step();
    } catch (const vbrt::RtError &e) {
      // Only the first description is kept, as one message is raised at the end; later errors do
      // not replace it.
      if (mLeftOut.empty())
        mLeftOut = e.Description();
    }
  }
  // A step whose failure the analyst has been told of already.
  void MarkIncomplete() { mIncomplete = true; }
  // Raises the first failure that was left out; false when a told failure left the section
  // incomplete.
  bool Finish() const {
    // A left-out error comes before the incomplete mark: if both occurred, this raises and the
    // return value is never used.
    if (!mLeftOut.empty())
      vbrt::Raise(5, mLeftOut);
    return !mIncomplete;
  }

private:
  std::string mPath;
  // Stays false for kinds without count lines, so for those an error in any step ends the section.
  bool mSkipping = false;
  // Empty as long as no step has been left out.
  std::string mLeftOut;
  bool mIncomplete = false;
};

const clsSampleDesignParameters &Design(const kova::Session &session) {
  return Required(session.Records().sampleDesignParameters);
}

void CoreLine(SectionSteps &steps) {
  steps.Run([&] {
    if (Design(steps.session).ShowSamplesOnOtherLayers())
      WriteLine(steps.Path(), "Each Sample is Treated as a Core Sample", kPlain);
  });
}

void SeparationLine(SectionSteps &steps) {
  steps.Run([&] {
    if (steps.session.Settings().useSeparationDistance)
      WriteLine(steps.Path(),
                "Minimum Seperation Distance = " + CStr(steps.session.Settings().separationDistance), kPlain);
  });
}

// The heading and the choice are separate steps, so once errors are skipped the heading remains
// even if the choice cannot be read.
void TieBreakBlock(SectionSteps &steps) {
  steps.Run([&] { WriteLine(steps.Path(), "Tie Break Option : ", kHeading); });
  steps.Run([&] {
    const clsSampleDesignParameters &design = Design(steps.session);
    // 1 is a random choice and 2 is spatial coverage; any other value is reported as closest to
    // the centre. Only the random choice has a seed to report.
    if (design.TieBreaker() == 1) {
      WriteLine(steps.Path(), "Random", kList);
      WriteLine(steps.Path(),
                design.TieBreakerSeed() == kNotGiven ? std::string("No Random Seed was Specified")
                                                     : "Random Seed = " + CStr(design.TieBreakerSeed()),
                kList);
    } else if (design.TieBreaker() == 2) {
      WriteLine(steps.Path(), "Maximize Spatial Coverage", kList);
    } else {
      WriteLine(steps.Path(), "Closest to Center of Site", kList);
    }
  });
}

void SeedLine(SectionSteps &steps) {
  steps.Run([&] {
    const long seed = Design(steps.session).RandomSeed();
    // A seed of 42 gives "Specified Random Seed = 42", while kNotGiven gives the sentence that
    // none was specified.
    WriteLine(steps.Path(),
              seed == kNotGiven ? std::string("No Random Seed has been specified")
                                : "Specified Random Seed = " + CStr(seed),
              kPlain);
  });
}

void GridStyleLine(SectionSteps &steps) {
  steps.Run([&] {
    const long style = Design(steps.session).SimpleGridStyle();
    // Only styles 1 and 2 have a sentence; another style writes no line.
    if (style == 1)
      WriteLine(steps.Path(), "The sample design uses a Square Grid style", kPlain);
    else if (style == 2)
      WriteLine(steps.Path(), "The sample design uses a Triangular Grid style", kPlain);
  });
}

void MethodLine(SectionSteps &steps) {
  steps.Run([&] {
    // 0 means the user's own number and 1 the Sign Test; any other value falls to the last text.
    const char *text = steps.session.Settings().numberOfSamplesMethod == 0
                           ? "The Number of Samples was determined by the User"
                       : steps.session.Settings().numberOfSamplesMethod == 1
                           ? "The Number of Samples was determined using the Sign Test"
                           : "The Number of Samples was determined using the Wilcox Rank "
                             "Sum Method";
    WriteLine(steps.Path(), text, kHeading);
  });
}

void GridTable(SectionSteps &steps, const std::string &caption,
               const std::shared_ptr<clsGridDefinition> &definition) {
  steps.Run([&] {
    // The definition is checked inside the step, so a missing grid is handled under the section's
    // current error rule.
    const clsGridDefinition &grid = Required(definition);
    WriteTable(steps.Path(), caption,
               {{"Direction", "Starting Coordinate", "Length of Grid Block", "Number of Grid Blocks"},
                {"East", CStr(grid.Xbegin()), CStr(grid.XSize()), CStr(grid.NumberOfX())},
                {"North", CStr(grid.Ybegin()), CStr(grid.YSize()), CStr(grid.NumberOfY())}});
  });
}

void JudgementalBlocks(SectionSteps &steps) {
  CoreLine(steps);
  steps.Run([&] {
    WriteLine(steps.Path(),
              "Judgemental Sample Design Name : " + HtmlText(steps.session.Settings().customDesignName),
              kPlain);
  });
}

void StandardGridBlocks(SectionSteps &steps) {
  CoreLine(steps);
  // The grid is looked up before GridTable starts its step, so an error in the lookup is not
  // covered by Run. Kinds 29 and 30 have no count lines and so never skip errors, which means the
  // section ends either way.
  GridTable(steps, "Standard Grid Definition",
            Required(Design(steps.session).StandardSampleDesignParameters()).GridDefinition());
}

void ThreeDHotSpotBlocks(SectionSteps &steps) {
  // The record is looked up at each use and not once at the start, so the steps that need it also
  // carry the error if it cannot be had.
  const auto hotSpot = [&steps] { return Required(steps.session.Records().morvelEllipGridParameters); };
  steps.Run([&] {
    WriteLine(steps.Path(), "Number of Simulations Performed = " + CStr(hotSpot().NumberOfSimulations()),
              kPlain);
    WriteLine(steps.Path(), "Probability of Hitting Ellipse = " + CStr(hotSpot().ProbabilityOfHitting()),
              kPlain);
    WriteLine(steps.Path(), "Average Number of Hits = " + CStr(hotSpot().AverageNumberOfHits()), kPlain);
  });
  CoreLine(steps);
  steps.Run([&] {
    WriteLine(steps.Path(), "Elipse Size : ", kHeading);
    WriteLine(steps.Path(), "X Length = " + CStr(hotSpot().EllipseXSize()), kList);
    WriteLine(steps.Path(), "Y Length = " + CStr(hotSpot().EllipseYSize()), kList);
    WriteLine(steps.Path(), "Z Length = " + CStr(hotSpot().EllipseZSize()), kList);
    WriteLine(steps.Path(), "Number of Simulations = " + CStr(hotSpot().NumberOfSimulations()), kPlain);
    // Heads the table written by GridTable below, so the two must stay next to each other.
    WriteLine(steps.Path(), "Grid Definition : ", kHeading);
  });
  GridTable(steps, "Grid Definition", Required(hotSpot().GeospatialParameters()).SampleGridDefinition());
}

void TieBreakKindBlocks(SectionSteps &steps) {
  CoreLine(steps);
  SeparationLine(steps);
  TieBreakBlock(steps);
}

// Serves kinds 1 to 4 and 14 to 17. The kind is passed on because the first four add a line about
// simulated sampling: 1 and 14 share the title "High Value", but only 1 gets that line.
void UserNumberBlocks(SectionSteps &steps, long kind) {
  CoreLine(steps);
  SeparationLine(steps);
  steps.Run([&] {
    WriteLine(steps.Path(), "The Number of Samples was determined by the User", kHeading);
    if (In(kind, {1, 2, 3, 4}))
      WriteLine(steps.Path(), "This Sample Design Uses Simulated Sampling", kHeading);
  });
  TieBreakBlock(steps);
}

void AreaOfConcernBlocks(SectionSteps &steps) {
  steps.Run([&] {
    WriteLine(steps.Path(),
              Required(steps.session.Records().aocSampleDesignParameters).MinimizeAreaOfConcern()
                  ? "Minimization of the area of concern"
                  : "Maximization of the area of concern",
              kList);
  });
  steps.Run([&] {
    // With cores and several layers the design is called core based, and without cores it is not.
    // With cores and a single layer neither line is written, since there is nothing to tell apart.
    if (Required(steps.session.Records().layers).NumberOfLayers() > 1 && steps.session.Settings().coreSamples)
      WriteLine(steps.Path(), "Design was based on cores.", kPlain);
    if (!steps.session.Settings().coreSamples)
      WriteLine(steps.Path(), "Design was not core based.", kPlain);
  });
  SeparationLine(steps);
  steps.Run([&] {
    WriteLine(steps.Path(), "The number of samples was determined by the user.", kHeading);
    WriteLine(steps.Path(), "Area of Concern Design Parameters : ", kHeading);
    WriteLine(steps.Path(),
              "Number of Simulations = " +
                  CStr(Required(steps.session.Records().aocSampleDesignParameters).NumberOfSimulations()),
              kList);
  });
}

void RadialBlocks(SectionSteps &steps) {
  CoreLine(steps);
  steps.Run([&] {
    const clsRadialSampleDesign &radial = Required(Design(steps.session).RadialSampleDesign());
    static const std::map<long, std::string> types{
        {1, "Radial Type is Corners"},
        {2, "Radial Type is Neighbors (Adaptive Cluster Sampling)"},
        {3, "Radial Type is Corners and Neighbors"},
        {4, "Radial Type is User Defined"}};
    // An unknown radial type only loses its description; the distance below is still written.
    if (const auto type = types.find(radial.RadialType()); type != types.end())
      WriteLine(steps.Path(), type->second, kPlain);
    // The angle belongs to type 4, the user-defined one, and is left out for types 1 to 3.
    if (radial.RadialType() == 4)
      WriteLine(steps.Path(), "User Defined Angle = " + CStr(radial.UserDefinedRadialAngle()), kList);
    WriteLine(steps.Path(), "Radial Distance from original point = " + CStr(radial.Distance()), kPlain);
  });
}

void MARSSIMTable(SectionSteps &steps, const clsHTMLReport &report) {
  // The table function traps nothing itself, so running it as a step puts its errors under the
  // section's rule.
  steps.Run([&] { DocumentMARSSIMDesignParameters(steps.session, report); });
}

void GridShapePicture(SectionSteps &steps, const clsHTMLReport &report) {
  steps.Run([&] {
    const double gridType = Required(steps.session.Records().elipGrid).GridType;
    // Picks the picture's file name and its caption together: type 1 is square, 2 triangular, and
    // any other value rectangular.
    const auto [name, caption] = gridType == 1   ? std::pair("squares", "Square")
                                 : gridType == 2 ? std::pair("triangles", "Trianglular")
                                                 : std::pair("rectangles", "Rectangular");
    // The picture comes from the installation's data folder. A false result only marks the section
    // incomplete, so the blocks after it are still written and no second message is raised.
    if (!modHTMLOutput::InsertBitmapFile(report, forms::AppPaths::installDataFolder().toStdString(), name,
                                         caption))
      steps.MarkIncomplete();
  });
}

// The rows of the two hot spot tables that describe the grid's sides; the cost table gives
// each an empty third cell.
std::vector<std::vector<std::string>> SideRows(const clsElipGrid &grid, bool withThirdCell) {
  std::vector<std::vector<std::string>> rows{{"X Side", CStr(grid.XLength)}};
  // Only a rectangular grid has a second side and a ratio to report; for the other types the X
  // side says it all.
  if (grid.GridType == 3) {
    rows.push_back({" Y Side", CStr(grid.YLength)});
    rows.push_back({"X/Y Ratio", CStr(grid.Ratio)});
  }
  // Each row needs as many cells as the title row: HotSpotTable has two columns, CostTable three.
  if (withThirdCell)
    for (auto &row : rows)
      row.emplace_back();
  return rows;
}

void HotSpotTable(SectionSteps &steps) {
  steps.Run([&] {
    const clsElipGrid &grid = Required(steps.session.Records().elipGrid);
    std::vector<std::vector<std::string>> rows{{"Parameter", "Value"}};
    for (auto &row : SideRows(grid, false))
      rows.push_back(row);
    rows.push_back({"Eliptical Shape", CStr(grid.Shape)});
    // An angle of 99 is the code for a random orientation and is not printed as a number.
    rows.push_back({"Orientation", grid.Angle == 99 ? std::string("Random") : CStr(grid.Angle)});
    rows.push_back({"Area", CStr(grid.HotSpotArea)});
    rows.push_back({"Axis Length", CStr(grid.AxisLength)});
    // The probability is stored as a fraction: 0.5 is shown as "50 %".
    rows.push_back({"Probability", CStr(grid.Probability * 100) + " %"});
    WriteTable(steps.Path(), "Elip Grid Parameters", rows);
  });
}

void CostTable(SectionSteps &steps) {
  steps.Run([&] {
    const clsElipGrid &grid = Required(steps.session.Records().elipGrid);
    std::vector<std::vector<std::string>> rows{{"Parameter", "Value", "Type"}};
    for (auto &row : SideRows(grid, true))
      rows.push_back(row);
    // The third cell says what each cost applies to, so the amounts cannot be read as one sum.
    rows.push_back({"Planning Cost", CStr(grid.ValidationCost), "One Time"});
    rows.push_back({"Collection Cost", CStr(grid.CollectionCost), "Per Sample"});
    rows.push_back({"Analysis Cost", CStr(grid.AnalysisCost), "Per Analysis"});
    rows.push_back({"Budget", CStr(grid.Budget), "Total"});
    WriteTable(steps.Path(), "Elip Grid Parameters", rows);
  });
}

void CountLines(SectionSteps &steps) {
  // Written outside Run and before skipping starts, so an error here still ends the section.
  WriteLine(steps.Path(),
            "Number Samples/Cores Requested = " + CStr(steps.session.Settings().numberOfNewSamples), kPlain);
  // From here on the blocks in KindBlocks are skipped one step at a time on error. Moving this
  // call changes which errors end the section.
  steps.SkipFailuresFromNowOn();
  steps.Run([&] {
    WriteLine(steps.Path(),
              "Number of New Samples/Cores Returned = " +
                  CStr(steps.session.Settings().numberOfNewSamplesReturned),
              kPlain);
  });
}

// The blocks of the kind, in the section's fixed order of groups.
void KindBlocks(SectionSteps &steps, long kind, const clsHTMLReport &report) {
  // The tests are independent, not a chain, so one kind can collect several blocks, and their
  // order here is the order in the report. Kind 12, for example, gets the grid picture and then
  // the hot spot table.
  if (kind == 6)
    JudgementalBlocks(steps);
  if (In(kind, {29, 30}))
    StandardGridBlocks(steps);
  if (kind == 13)
    ThreeDHotSpotBlocks(steps);
  if (kind == 5 || In(kind, {21, 22, 23, 24, 25}))
    TieBreakKindBlocks(steps);
  if (In(kind, {1, 2, 3, 4, 14, 15, 16, 17}))
    UserNumberBlocks(steps, kind);
  if (kind == 20)
    AreaOfConcernBlocks(steps);
  // The three simple designs share these lines and then part: 7 stops here, 8 adds the method
  // line, and 19 adds the grid style and the method.
  if (In(kind, {7, 19, 8})) {
    CoreLine(steps);
    SeedLine(steps);
  }
  if (kind == 19)
    GridStyleLine(steps);
  if (In(kind, {19, 8}))
    MethodLine(steps);
  if (kind == 9)
    RadialBlocks(steps);
  // The interview code can bring in this table for any kind. The selection is looked at only when
  // the kind is not already MARSSIM, and outside any step, so an error in that lookup ends the
  // section.
  if (kind == kMARSSIMKind || Required(steps.session.Selection()).interview() == kDetectElevatedArea)
    MARSSIMTable(steps, report);
  if (In(kind, {10, 11, 12, 18}))
    GridShapePicture(steps, report);
  // Kind 10 is absent because it gets the cost table instead.
  if (In(kind, {11, 12, 18}))
    HotSpotTable(steps);
  if (kind == 10)
    CostTable(steps);
}

} // namespace

bool DocumentSampleDesignType(const kova::Session &session, const clsHTMLReport &report,
                              std::string &errorDescription) {
  return Untrapped(errorDescription, [&] {
    const auto line = TypeLines().find(session.Settings().sampleDesignID);
    // An ID without a title writes nothing and still succeeds, so the section carries on without a
    // title line.
    if (line != TypeLines().end())
      WriteLine(report.WorkingReportName(), "Sample Design Type = " + line->second, kParagraphBold);
  });
}

bool DocumentSampleDesignParameters(const kova::Session &session, const clsHTMLReport &report) {
  // Kept outside the steps because there are two results: Trapped tells whether an error got out,
  // and this tells whether the section was complete.
  bool written = false;
  const bool ranThrough = Trapped(kFailure, [&] {
    SectionSteps steps(session, report.WorkingReportName());
    long kind = session.Settings().sampleDesignID;
    // The picture decides before the settings do: it replaces the kind, and with it the count
    // lines and blocks that follow.
    if (glPictureContent == kMARSSIMDataMap) {
      WriteLine(steps.Path(), "Sample Design Type = MARSSIM Sample Design", kBreakBold);
      kind = kMARSSIMKind;
    } else if (std::string description; !DocumentSampleDesignType(session, report, description)) {
      // The title function hands its error back as text; raising it again lets Trapped report it
      // under this section's message.
      vbrt::Raise(5, description);
    }
    // The kinds listed here get no count lines, and so no skipping: their first error ends the
    // section.
    if (!In(kind, {6, 9, 10, 11, 12, 13, 18, 26, 29, 30}))
      CountLines(steps);
    KindBlocks(steps, kind, report);
    // Must come after the last block, as it raises the error put aside by Run. If it raises,
    // written keeps its starting value of false.
    written = steps.Finish();
  });
  // True only if no error got out and no picture was reported as failed.
  return ranThrough && written;
}

} // namespace modAutoDocumentationHTML
