/*
 * Checks the two lists a documentation tracker keeps, the 28 report items and the option table
 * from 0 to 20, and the choice of a report's folder and name. An item is offered, enabled and
 * ticked by separate flags, and taking away one of the first two also takes away the tick. The
 * option table can be reached by index or through named flags. An index outside either list raises
 * a run-time error. Each test builds its own trackers or items, so nothing carries over from one
 * to the next.
 */
#include "main/results/DocumentationTracker.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"

namespace {

// Collects the indexes in ascending order, so a test can compare the whole table with one list and
// also notice an option that should not be there.
std::vector<long> AvailableOptions(const clsDocumentationTracker &tracker) {
  std::vector<long> out;
  for (long i = 0; i < clsDocumentationTracker::kOptions; ++i)
    if (tracker.DocumentationOptionAvailable(i))
      out.push_back(i);
  return out;
}

TEST(ReportDocumentationTracker, NewTrackerHas28NamedItemsNoneOfferedOrTicked) {
  clsDocumentationTracker tracker;
  EXPECT_EQ(tracker.NumOfDocTypes(), 28);
  EXPECT_EQ(tracker.JPGCount(), 1);
  // The position is the item's index, by which callers address it: 0 is the picture, 21 the ASCII
  // results, 27 the site boundaries. Inserting a name in the middle would shift all the later
  // ones.
  const std::vector<std::string> expected = {"Picture",
                                             "3D Viewer Parameters",
                                             "GIS Files",
                                             "SHP Files",
                                             "Polygon Scheme",
                                             "Layering Design",
                                             "Grid Dimensions",
                                             "Interpolation Method",
                                             "Variography Model Parameters",
                                             "Correlation Model Parameters",
                                             "Geospatial Parameters",
                                             "Power",
                                             "Decision Framework",
                                             "Human Health Zida Model",
                                             "Ecological Framework",
                                             "Ecological Benchmark",
                                             "Ecological Dose",
                                             "Custom Analysis Model",
                                             "Decision Criteria",
                                             "Cost Parameters",
                                             "Sample Design Parameters",
                                             "ASCII Results",
                                             "Media Data",
                                             "Baysian Parameters",
                                             "MARSSIM Parameters",
                                             "Lisa Parameters",
                                             "Cross Validation Parameters",
                                             "Site Boundaries"};
  for (long i = 0; i < 28; ++i) {
    const auto &item = *tracker.AutoDocumentation(i);
    EXPECT_EQ(item.Name(), expected[i]) << i;
    EXPECT_FALSE(item.Available() || item.Enabled() || item.Value()) << i;
  }
  EXPECT_THROW(tracker.AutoDocumentation(28), vbrt::RtError);
}

TEST(ReportDocumentationTracker, WithdrawingOrDisablingAnItemUnticksItAndOfferingTicksNothing) {
  clsAutodocumentation item;
  item.setAvailable(true);
  EXPECT_TRUE(item.Enabled());
  item.setValue(true);
  // Withdrawing clears the enabled flag and the tick together.
  item.setAvailable(false);
  EXPECT_FALSE(item.Enabled());
  EXPECT_FALSE(item.Value());
  // Offering the item again enables it, but the earlier tick is not remembered.
  item.setAvailable(true);
  EXPECT_TRUE(item.Enabled());
  EXPECT_FALSE(item.Value());
  item.setValue(true);
  // Here the item stays offered; disabling alone is enough to lose the tick.
  item.setEnabled(false);
  EXPECT_FALSE(item.Value());
  item.setEnabled(true);
  EXPECT_FALSE(item.Value());
}

TEST(ReportDocumentationTracker, OptionTableRunsFrom0To20WithEntries1To19CheckedAndEnabled) {
  clsDocumentationTracker tracker;
  // Both ends of the table can be read but start unchecked; -1 and 21 lie outside it and raise an
  // error.
  EXPECT_FALSE(tracker.DocumentationOptionChecked(0));
  EXPECT_FALSE(tracker.DocumentationOptionChecked(20));
  EXPECT_TRUE(tracker.DocumentationOptionChecked(1));
  EXPECT_TRUE(tracker.DocumentationOptionEnabled(19));
  EXPECT_TRUE(tracker.Result() && tracker.CustomCriteria() && tracker.EnableOption(13));
  EXPECT_THROW(tracker.DocumentationOptionChecked(21), vbrt::RtError);
  EXPECT_THROW(tracker.DocumentationOptionChecked(-1), vbrt::RtError);
  // The named flag and table entry 14 share one state, so clearing the flag unchecks the entry.
  tracker.setSampling(false);
  EXPECT_FALSE(tracker.DocumentationOptionChecked(14));
}

TEST(ReportDocumentationTracker, ReportIdSelectsFolderAndJoinedPath) {
  clsDocumentationTracker tracker;
  tracker.setNumberOfReportNames(2);
  // Report names and folders are counted from 1. The folder has no closing slash, and the joined
  // path gets one.
  tracker.setReportDirectories(1, "/r");
  tracker.setReportNames(1, "Site.html");
  tracker.setReportID(1);
  EXPECT_EQ(tracker.SelectedReportDirectory(), "/r");
  EXPECT_EQ(tracker.SelectedReportName(), "/r/Site.html");
  // An ID is judged by the number of names, not by whether a name was filled in: 2 is accepted
  // although still blank, 3 is beyond the count.
  EXPECT_NO_THROW(tracker.setReportID(2));
  EXPECT_THROW(tracker.setReportID(3), vbrt::RtError);
  // Setting the number again blanks the names, even the one whose index still fits.
  tracker.setNumberOfReportNames(1);
  EXPECT_EQ(tracker.ReportNames(1), "");
}

TEST(ReportDocumentationTracker, ProposedStructureByResultId) {
  // Ids are compared with their case, so "screentable" gets the same single option 1 as an unknown
  // id.
  const std::vector<std::pair<std::string, std::vector<long>>> cases = {
      {"ScreenTable", {1, 8, 10, 11, 12, 18, 19}},
      {"screentable", {1}},
      {"24", {1, 2, 3, 5, 6, 7, 13}},
      {"RiskTable", {1, 8, 10, 11, 12, 18}},
      {"12", {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16}},
      {"19", {1, 3, 8, 10, 11, 12, 13, 17}},
      {"nothing", {1}},
  };
  for (const auto &[id, expected] : cases) {
    clsDocumentationTracker tracker;
    // Switched on beforehand to show that the build starts from a cleared table: of these ids only
    // "12" proposes option 4, and for the others it has to be gone.
    tracker.setDocumentationOptionAvailable(4, true);
    tracker.BuildProposedDocumentationStructure(id);
    EXPECT_EQ(AvailableOptions(tracker), expected) << id;
  }
}

} // namespace
