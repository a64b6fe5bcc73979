// One "Update" of a report: the dated separator, then the ticked sections in their order.
#include "main/results/ReportUpdate.h"

#include <QImage>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <tuple>

#include "main/core/Session.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/DocumentationTracker.h"
#include "main/results/sections/ReportPictureSource.h"
#include "main/results/sections/modHTMLOutput.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/FakeAnalystPrompts.h"

namespace fs = std::filesystem;

namespace {

// Reading in binary keeps the "\r\n" line ends as they are on disk, so texts can be compared byte
// by byte. A file that cannot be opened gives an empty string, not an error.
std::string Read(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Stands in for the view on the screen: each call builds the same small green image, so a picture
// section can be written without a window.
struct PictureFake : results::ReportPictureSource {
  QImage VisiblePicture() override {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
  }
};

// Every test gets a fresh folder, page and tracker, but the program's session outlives them. SetUp
// therefore puts known records into that session and TearDown puts the former ones back.
class ReportUpdate : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::path(::testing::TempDir()) / "report_update" / "Site";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The directory needs its closing slash, because the file names are joined straight onto it:
    // the working copy here is tempSite.html inside the folder.
    report.setReportDirectory(folder.string() + "/");
    report.setReportName("Site.html");
    // Must follow the two setters above, since the page is written to the path made from the
    // directory and the name.
    StartThePage();
    // Taken before anything is replaced. The order of the four values is the order in which
    // TearDown reads them, so both places must change together.
    saved = {kova::CurrentSession().Records().remedialDesign, kova::CurrentSession().Records().mediaData,
             kova::CurrentSession().Settings().costPerBlock, kova::CurrentSession().CurrentContaminant()};
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    kova::CurrentSession().Records().remedialDesign->setTheDecisionGoal(400);
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    // The cost expected in the reports is the entry at index 1, which goes with the current
    // contaminant 1 set below; the 0 only fills index 0.
    kova::CurrentSession().Settings().costPerBlock = {0, 1500.5};
    kova::CurrentSession().SetCurrentContaminant(1);
  }
  void TearDown() override {
    // The contaminant goes back through its setter, which is why the tie below skips the fourth
    // saved value with std::ignore.
    kova::CurrentSession().SetCurrentContaminant(std::get<3>(saved));
    std::tie(kova::CurrentSession().Records().remedialDesign, kova::CurrentSession().Records().mediaData,
             kova::CurrentSession().Settings().costPerBlock, std::ignore) = saved;
    // The parent is removed, not just the Site folder, so that report_update goes too.
    fs::remove_all(folder.parent_path());
  }
  // A page with its head and closing tags, as every report's working copy is.
  void StartThePage() {
    // Opening the file truncates it, so a second call in a test drops everything appended so far.
    // The unnamed stream closes at the end of the statement, so the bytes are on disk before an
    // update opens the page.
    std::ofstream(report.WorkingReportName(), std::ios::binary) << kHead << modHTMLOutput::kPageEnd;
  }
  // Ticks add up: nothing here clears an item, and the tracker lasts for the whole test.
  void Tick(std::initializer_list<long> items) {
    for (long i : items) {
      tracker.AutoDocumentation(i)->setAvailable(true);
      tracker.AutoDocumentation(i)->setValue(true);
    }
  }
  // What the working copy's page holds after its head, before its closing tags (which stay at
  // its end).
  std::string Appended() {
    const std::string page = Read(report.WorkingReportName());
    const std::string end = modHTMLOutput::kPageEnd;
    // The size test has to come before the comparison: on a page shorter than the closing tags,
    // page.size() - end.size() would wrap round to a huge offset. It also rules out a page on
    // which head and closing tags would overlap.
    if (page.rfind(kHead, 0) != 0 || page.size() < kHead.size() + end.size() ||
        page.compare(page.size() - end.size(), end.size(), end) != 0) {
      // ADD_FAILURE marks the test as failed but does not leave the function, so the whole page is
      // returned for the caller's own checks to print.
      ADD_FAILURE() << "not a closed page: " << page;
      return page;
    }
    return page.substr(kHead.size(), page.size() - kHead.size() - end.size());
  }

  // Used both to write the page and to recognise and cut off its start: of a page of 14 + n +
  // end.size() bytes, Appended returns the n in the middle.
  const std::string kHead = "<html><body>\r\n";

  fs::path folder;
  clsHTMLReport report;
  clsDocumentationTracker tracker;
  PictureFake picture;
  kova::test::FakeAnalystPrompts prompts;
  std::tuple<std::shared_ptr<clsRemedialDesign>, std::shared_ptr<clsMediaData>, std::vector<double>, long>
      saved;
};

TEST_F(ReportUpdate, NothingTickedAppendsOnlyTheRuleAndTheDateLine) {
  ASSERT_TRUE(results::UpdateReport(kova::CurrentSession(), &report, tracker, 8, picture));
  // regex_match needs the whole text to fit, so a single byte of section output after the date
  // line would fail the test. The day, month and hour may have one digit; minutes and seconds have
  // two.
  const std::regex separator("<br><hr><br>\r\n<br> <i> [0-9]{1,2}/[0-9]{1,2}/[0-9]{4} "
                             "[0-9]{1,2}:[0-9]{2}:[0-9]{2} (AM|PM) </i>\r\n");
  EXPECT_TRUE(std::regex_match(Appended(), separator)) << Appended();
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(ReportUpdate, NoReportOrOneNamedNoneWritesNothing) {
  // A null report and a report named NONE are refused alike: the update returns false and tells
  // the analyst once per call, hence two equal messages below.
  EXPECT_FALSE(results::UpdateReport(kova::CurrentSession(), nullptr, tracker, 8, picture));
  clsHTMLReport none;
  none.setReportName("NONE");
  EXPECT_FALSE(results::UpdateReport(kova::CurrentSession(), &none, tracker, 8, picture));
  EXPECT_EQ(prompts.told, std::vector<std::string>(2, "First Choose a valid Report."));
}

TEST_F(ReportUpdate, PowerAndMarssimItemsWriteNothing) {
  Tick({11, 24});
  ASSERT_TRUE(results::UpdateReport(kova::CurrentSession(), &report, tracker, 42, picture));
  const std::string text = Appended();
  // The separator alone ends two lines, the rule and the date, so a count of 2 shows that neither
  // ticked item added a line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
}

TEST_F(ReportUpdate, AFailedSectionStopsTheSectionsThatDependOnIt) {
  Tick({12, 18, 19, 22});
  // Keeps the design alive while the session's pointer is reset, so the second half of the test
  // can put the same object back.
  const auto design = kova::CurrentSession().Records().remedialDesign;
  kova::CurrentSession().Records().remedialDesign.reset();
  // A failed section does not make the update fail: it still returns true, and the failure shows
  // only in the message to the analyst.
  ASSERT_TRUE(results::UpdateReport(kova::CurrentSession(), &report, tracker, 9, picture));
  // Exactly one message: the sections skipped after the failure do not report errors of their own.
  // The cost and the media data are present, so their missing lines below come from the skipping
  // and not from missing records.
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_EQ(prompts.told[0].rfind("Error while documenting the Decision Framework.  Error: ", 0), 0u);
  EXPECT_EQ(Appended().find("Cost per Block"), std::string::npos) << Appended();
  EXPECT_EQ(Appended().find("Media Type"), std::string::npos) << Appended();

  kova::CurrentSession().Records().remedialDesign = design;
  prompts.told.clear();
  ASSERT_TRUE(results::UpdateReport(kova::CurrentSession(), &report, tracker, 9, picture));
  EXPECT_TRUE(prompts.told.empty());
  // The page was not started again, so this text holds the first update's output followed by the
  // second's.
  const std::string text = Appended();
  std::size_t at = 0;
  for (const char *line :
       {"<br> Density = 1", " <p> <b> Decision Criteria : 400 </b> </p>",
        " <p> <b> Cost per Block is 1500.5 </b> </p>", " <p> <b> Media Type: Soil </b> </p>"}) {
    // Each search starts where the previous line was found, which checks the order as well as the
    // presence of the lines. Once a line is missing, at is npos and the searches after it fail
    // too.
    at = text.find(line, at);
    EXPECT_NE(at, std::string::npos) << line << "\n" << text;
  }
}

// A second session whose goal, medium and cost differ from the program's: the update
// documents the records of the session it is given.
TEST_F(ReportUpdate, TheSectionsDocumentTheSessionTheyAreGiven) {
  Tick({12, 18, 19, 22});
  kova::Session second;
  second.Records().remedialDesign = std::make_shared<clsRemedialDesign>();
  second.Records().remedialDesign->setTheDecisionGoal(25);
  second.Records().mediaData = std::make_shared<clsMediaData>();
  // Medium 4 is written as Sediment, while the fixture's medium 2 is written as Soil, so the text
  // tells which session a section has read.
  second.Records().mediaData->setMediaId(4);
  second.Settings().costPerBlock = {0, 99};
  second.SetCurrentContaminant(1);
  ASSERT_TRUE(results::UpdateReport(second, &report, tracker, 9, picture));
  EXPECT_TRUE(prompts.told.empty());
  const std::string text = Appended();
  for (const char *line :
       {" <p> <b> Decision Criteria : 25 </b> </p>", " <p> <b> Cost per Block is 99 </b> </p>",
        " <p> <b> Media Type: Sediment </b> </p>"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  // 400 and Soil are the fixture's goal and medium; finding either would mean that a section had
  // read the program's session instead of the one passed in.
  EXPECT_EQ(text.find("400"), std::string::npos) << text;
  EXPECT_EQ(text.find("Soil"), std::string::npos) << text;
}

// The report of a cost curve writes no count of blocks to clean: its run counted none, and the
// record holds those of the last area of concern. The area of concern's report writes them.
TEST_F(ReportUpdate, TheDecisionFrameworkCountsTheBlocksOfTheAreaOfConcernOnly) {
  Tick({12});
  clsRemedialDesign &design = *kova::CurrentSession().Records().remedialDesign;
  design.setNumberOfBlocksToClean(439);
  design.setVolumeToClean(4214.4);
  // The content that must omit the counts comes first and the one that must write them second,
  // both from the same unchanged design, so only the content number can make the difference.
  for (const long content : {12L, 10L}) {
    StartThePage();
    ASSERT_TRUE(results::UpdateReport(kova::CurrentSession(), &report, tracker, content, picture));
    const std::string text = Appended();
    EXPECT_NE(text.find("<br> Density = 1"), std::string::npos) << text;
    for (const char *line :
         {" <p> <b> Number of blocks to clean = 439 </b> </p>", " <p> <b> Volume to clean = 4214.4 </b> </p>",
          " <p> <b> Mass to Clean = 4214.4 </b> </p>"})
      EXPECT_EQ(text.find(line) != std::string::npos, content == 10) << content << " " << line << "\n"
                                                                     << text;
    // Guards against a count of 0 written in place of the omitted line, which the search for 439
    // would not notice.
    EXPECT_EQ(text.find("Number of blocks to clean = 0"), std::string::npos) << text;
  }
}

TEST_F(ReportUpdate, AsciiResultsFollowThePictureContent) {
  Tick({21});
  // Contents 2 and 6 give the histogram table and 36 the cross validated points, while 8 and 1
  // stand for the contents that give the included data points.
  const std::pair<long, const char *> cases[] = {{2, "<br><b>Histogram Values</b>"},
                                                 {6, "<br><b>Histogram Values</b>"},
                                                 {36, "<br><b>Cross Validated Data Points</b>"},
                                                 {8, "<br><b>Included Data Points</b>"},
                                                 {1, "<br><b>Included Data Points</b>"}};
  for (const auto &[content, title] : cases) {
    // Without a fresh page, a title written for an earlier case would satisfy the search for a
    // later one.
    StartThePage();
    ASSERT_TRUE(results::UpdateReport(kova::CurrentSession(), &report, tracker, content, picture));
    const std::string text = Appended();
    EXPECT_NE(text.find(title), std::string::npos) << content << "\n" << text;
  }
  EXPECT_TRUE(prompts.told.empty());
}

// The sections run one after the other once the list of sections is made: with sections
// ticked before it, the data table still follows the picture the update was given.
TEST_F(ReportUpdate, AsciiResultsFollowThePictureContentAfterOtherSections) {
  Tick({18, 19, 21, 22});
  const std::pair<long, const char *> cases[] = {{36, "<br><b>Cross Validated Data Points</b>"},
                                                 {2, "<br><b>Histogram Values</b>"},
                                                 {6, "<br><b>Histogram Values</b>"}};
  for (const auto &[content, title] : cases) {
    StartThePage();
    ASSERT_TRUE(results::UpdateReport(kova::CurrentSession(), &report, tracker, content, picture));
    const std::string text = Appended();
    EXPECT_NE(text.find(title), std::string::npos) << content << "\n" << text;
    // This is the title that contents 8 and 1 get, so its presence here would mean that the
    // content had been lost by the time the table was written.
    EXPECT_EQ(text.find("Included Data Points"), std::string::npos) << content << "\n" << text;
  }
}

TEST_F(ReportUpdate, EachPictureGetsItsOwnFileAndNoSavedPictureIsOverwritten) {
  Tick({0});
  // The saved report already shows KOVAPic2.jpg, while the counter restarted at 2.
  std::ofstream(folder / "KOVAPic2.jpg", std::ios::binary) << "saved picture";
  // Traced through: number 2 is taken on disk, so the first update writes KOVAPic3.jpg and the
  // second KOVAPic4.jpg, which leaves the counter at 5.
  report.setNumberOfJPG(2);
  ASSERT_TRUE(results::UpdateReport(kova::CurrentSession(), &report, tracker, 8, picture));
  ASSERT_TRUE(results::UpdateReport(kova::CurrentSession(), &report, tracker, 8, picture));
  EXPECT_EQ(Read(folder / "KOVAPic2.jpg"), "saved picture");
  EXPECT_TRUE(fs::exists(folder / "KOVAPic3.jpg"));
  EXPECT_TRUE(fs::exists(folder / "KOVAPic4.jpg"));
  EXPECT_EQ(report.NumberOfJPG(), 5);
  const std::string text = Appended();
  EXPECT_NE(text.find("The Following Picture is the JPG file named: KOVAPic3.jpg"), std::string::npos)
      << text;
  EXPECT_NE(text.find("<img src = \"KOVAPic3.jpg\">"), std::string::npos) << text;
  EXPECT_NE(text.find("<img src = \"KOVAPic4.jpg\">"), std::string::npos) << text;
}

TEST_F(ReportUpdate, AMissingEstimationEntryEndsTheUpdateWithAnError) {
  Tick({8});
  kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
  // Unlike the failures that are told to the analyst while the update goes on, this one leaves
  // UpdateReport as an exception. The collection is set but empty, so there is no entry to find.
  EXPECT_THROW(results::UpdateReport(kova::CurrentSession(), &report, tracker, 8, picture), vbrt::RtError);
  // TearDown does not restore this record, so the test clears it itself. EXPECT_THROW does not end
  // the test when it fails, so this line is reached in either case.
  kova::CurrentSession().Records().geospatialParameters.reset();
}

// The Bayesian and LISA sections run whenever they are ticked, also after a section that
// failed (the media type of a session without media data), and never when they are not
// ticked, whatever the other sections did.
TEST_F(ReportUpdate, BayesianAndLisaSectionsFollowTheirTicksWhateverTheSectionsBeforeThem) {
  struct Case {
    const char *what;
    bool mediaData, ticked;
  };
  const Case cases[] = {
      {"ticked, after a failed section", false, true},
      {"ticked, after a written section", true, true},
      {"not ticked, after a failed section", false, false},
      {"not ticked, after a written section", true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    StartThePage();
    prompts.told.clear();
    // A session of its own for each case, so neither the fixture's media data nor an earlier
    // case's records can reach the sections.
    kova::Session session;
    session.SetCurrentContaminant(1);
    session.Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    session.Records().remedialDesign->setProbabilisticThreshold(0.8);
    session.Records().alphaBetaData = std::make_shared<clsAlphaBetaData>();
    session.Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
    // The key is the contaminant's number as text and has to match the current contaminant 1 set
    // above.
    session.Records().geospatialParameters->Add("1", std::make_shared<clsGeospatialParameters>());
    session.Records().geospatialParameters->Item("1")->setLISASearchRadius(35);
    if (c.mediaData) {
      session.Records().mediaData = std::make_shared<clsMediaData>();
      session.Records().mediaData->setMediaId(2);
    }
    clsDocumentationTracker ticks;
    for (long item : {22L, 23L, 25L}) {
      ticks.AutoDocumentation(item)->setAvailable(true);
      // Item 22, the media type, is ticked in every case, so a section always runs before the
      // other two; items 23 and 25 follow the case.
      ticks.AutoDocumentation(item)->setValue(item == 22 || c.ticked);
    }
    ASSERT_TRUE(results::UpdateReport(session, &report, ticks, 8, picture));
    const std::string text = Appended();
    EXPECT_EQ(text.find(" <p> <b> Media Type: Soil </b> </p>") != std::string::npos, c.mediaData) << text;
    // Only the media type section may complain, once, when its data is missing. A second message
    // would mean that the Bayesian or LISA section had failed as well.
    EXPECT_EQ(prompts.told.size(), c.mediaData ? 0u : 1u);
    // Comparing two truth values checks both directions at once: the text must be there when
    // ticked and must be absent when not.
    EXPECT_EQ(text.find(" <p> <b> Baysian Specific Parameters </b> </p>") != std::string::npos, c.ticked)
        << text;
    EXPECT_EQ(text.find("<li> <i> Probabilistic Threshold: 0.8 </i> </li>") != std::string::npos, c.ticked)
        << text;
    EXPECT_EQ(text.find("(LISA) Search Radius = 35") != std::string::npos, c.ticked) << text;
  }
}

} // namespace
