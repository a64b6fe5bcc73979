/*
 * Runs the value retrieval for chosen map points, and the list of one duplicate group's members,
 * against a small project built from a CSV text. PointProject writes and loads the samples, then
 * runs the duplicate search, so both data tests start from groups already found. The retrieval
 * test passes a fake grid that records what is written to each cell, and compares those records
 * with the duplicate and contaminant lists filled per row. The form tests read real widgets
 * instead.
 */
#include "main/core/Feedback.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"
#include "main/ui/data/frmShowDuplicateData.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/forms/ScriptedResponder.h"

#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <map>

using namespace modDatabaseOperations;

namespace {

// The three lists grow together in AddRow, so a row number it returned is valid in each; any other
// row makes at() throw. A column missing from a row's map was never written, which is what the
// empty() checks rely on.
struct FakeGrid : PointInformationGrid {
  std::vector<std::map<long, std::string>> rows;
  std::vector<std::map<long, bool>> blue;
  std::vector<std::map<long, std::string>> files;
  long AddRow() override {
    rows.emplace_back();
    blue.emplace_back();
    files.emplace_back();
    return static_cast<long>(rows.size()) - 1;
  }
  void SetCell(long row, long column, const std::string &text) override { rows.at(row)[column] = text; }
  void SetCellColor(long row, long column, unsigned r, unsigned g, unsigned b) override {
    // Stores false for any other colour, so an entry means the cell was coloured and its value
    // tells whether in pure blue.
    blue.at(row)[column] = r == 0 && g == 0 && b == 255;
  }
  void SetFileText(long row, long column, const std::string &text) override { files.at(row)[column] = text; }
};

// Columns: 1 Easting, 2 Northing, 3 Name, 4 Value, 5 Detect, 6 Lab; Lead has a group of
// three at (1,1) (one non-detect), Zinc one sample at (1,1), Tin none there.
datatest::Project PointProject() {
  auto p = datatest::BuildProject(datatest::WriteFile("point.csv",
                                                      "Easting,Northing,Name,Value,Detect,Lab\n"
                                                      "1,1,Lead,4,1,A\n1,1,Lead,8,1,B\n1,1,Lead,30,0,C\n"
                                                      "1,1,Zinc,5,1,D\n2,2,Tin,6,1,E\n"),
                                  "point");
  // The responder has to be in scope before the search starts, so that it is in place for a prompt
  // raised during the search.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  std::vector<bool> found;
  bool ok = false;
  modDuplicates::SearchForDuplicates(*p.db, p.mediaRecord, p.numberOfContaminants, p.roles, p.fieldNames,
                                     false, found, datatest::UnboundedQuery(), false, ok, kova::NoFeedback());
  return p;
}

TEST(RetrieveValuesOfAllContaminants, SingleRowsAndMarkedGroupRows) {
  auto p = PointProject();
  p.mediaRecord.setMediaId(9);
  std::vector<std::vector<long>> table(12);
  // The row is picked by the media id set above, 9. Entry 0 is a placeholder, as contaminants
  // count from 1: Lead, Zinc, Tin.
  table[9] = {0, 1, 2, 3};
  clsDuplicatesData dups;
  dups.setDuplicateReductionOption(1); // detected members only: 4 and 8
  dups.setValueOption(1);              // their average
  std::vector<long> rowContaminants;
  FakeGrid grid;
  const clsQueryParameters query = datatest::UnboundedQuery();
  const SampleSource source{p.mediaRecord, dups, p.numberOfContaminants, query, p.fieldNames, p.roles};
  // Element 0 is unused in these lists too. Both points are selected, but no sample lies at (5,5),
  // and Tin's lies at (2,2), so only Lead and Zinc at (1,1) give rows.
  const std::vector<bool> included{false, true, true, true}, selected{false, true, true};
  const std::vector<double> eastings{0, 1, 5}, northings{0, 1, 5}, depths{0, 0, 0};
  ASSERT_TRUE(RetrieveValuesOfAllContaminants(*p.db, false, false, source, {3, included, table, p.names},
                                              {2, selected, {eastings, northings, depths}}, rowContaminants,
                                              grid, kova::NoFeedback()));
  ASSERT_EQ(grid.rows.size(), 2u);
  // Lead's group: every visible cell "*****" in blue, then the group's item.
  EXPECT_EQ(grid.rows[0][1], "1");
  EXPECT_EQ(grid.rows[0][3], "Lead");
  // (4 + 8) / 2 = 6; with the non-detect 30 included the average would be 14.
  EXPECT_EQ(grid.rows[0][4], "6");
  EXPECT_EQ(grid.rows[0][5], "True");
  EXPECT_EQ(grid.rows[0][6], "*****");
  EXPECT_TRUE(grid.blue[0][6]);
  // A file holds what every member of the group shares (all three lie at 1, 1), and nothing
  // where they differ: the labs A, B and C.
  EXPECT_EQ(grid.files[0][1], "1");
  // Reading through operator[] gives an empty string for an unwritten column as well, so this
  // accepts both no call and an empty text.
  EXPECT_EQ(grid.files[0][6], "");
  EXPECT_TRUE(grid.files[1].empty());
  // Grid rows count from 0 here while group numbers start at 1, which leaves 0 to mean a row
  // without a group, as for Zinc below.
  EXPECT_EQ(dups.DuplicateID(0), 1);
  EXPECT_EQ(dups.DuplicateResolvementID(0), 1);
  // Zinc's single sample as stored.
  EXPECT_EQ(grid.rows[1][6], "D");
  EXPECT_EQ(grid.rows[1][4], "5");
  EXPECT_TRUE(grid.blue[1].empty());
  EXPECT_EQ(dups.DuplicateID(1), 0);
  // Indexed by grid row from 0, but the contaminant numbers held count from 1.
  EXPECT_EQ(rowContaminants[0], 1);
  EXPECT_EQ(rowContaminants[1], 2);
}

TEST(frmShowDuplicateData, ListsEveryMemberAndExplainsTheRule) {
  auto p = PointProject();
  clsDuplicatesData dups;
  dups.setNumberOfData(1);
  // Group 1 is Lead's, the only one the search can find in these samples.
  dups.setDuplicateID(1, 1);
  dups.setDuplicateResolvementID(1, 1);
  dups.setValueOption(1);
  frmShowDuplicateData w;
  SampleQueryClause clause;
  w.Fill(*p.db, 1, p.mediaRecord, p.numberOfContaminants, 1, datatest::UnboundedQuery(), p.roles,
         p.fieldNames, dups, clause);
  EXPECT_FALSE(clause.Text.empty());       // handed back to the caller
  EXPECT_EQ(w.MSFlexGrid1->rowCount(), 4); // header and three members, the non-detect too
  EXPECT_EQ(w.MSFlexGrid1->item(0, 3)->text(), "Name");
  // Row 0 is the header, so row 3 is the third Lead sample, the non-detect from lab C.
  EXPECT_EQ(w.MSFlexGrid1->item(3, 6)->text(), "C");
  EXPECT_EQ(
      w.Label1->text().toStdString(),
      "The following are all duplicates found at the specified point. Only detected duplicate values were "
      "considered. If more than one was available, the average value was chosen.");
}

TEST(frmDataEditorProgressForm, OnlyUnloadTheFormClosesIt) {
  // close() only asks: Qt keeps a widget visible when its close event is ignored. UnloadTheForm
  // has to get past that refusal.
  frmDataEditorProgressForm w;
  w.show();
  w.close();
  EXPECT_TRUE(w.isVisible());
  w.UnloadTheForm();
  EXPECT_FALSE(w.isVisible());
}

} // namespace
