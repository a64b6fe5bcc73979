/*
 * Covers two step forms: the contaminant table that the search neighborhood step fills from
 * session and global data, and the grid step's picture request and initial option. The first two
 * tests change state that outlives them, so they put it back or clear it at the end.
 */
#include "main/ui/frmStepSearchNeighborhood.h"

#include <QAbstractButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/frmStepGridSpecs.h"

using namespace modGlobalVariables;

namespace {

TEST(SearchNeighborhoodStep, PooledEntryListsItsContaminantsAndWhetherTheyMatch) {
  const auto savedNames = kova::CurrentSession().Contaminants().names;
  const auto savedPositions = galContaminantOfAnalytePosition;
  const auto savedRegistered = kova::CurrentSession().Contaminants().registered;
  kova::CurrentSession().Contaminants().names = {"", "Lead", "Zinc", "Benzene"};
  // Each row looks up a contaminant index here, and that index selects both the name and the
  // match. Row 3 holds 2, so it shows names[2], "Zinc", and registered[2], "Yes". Entry 0 is not
  // listed, since row 0 holds the headings.
  galContaminantOfAnalytePosition = {0, 3, 1, 2};
  kova::CurrentSession().Contaminants().registered = {false, false, true, false};
  frmStepSearchNeighborhood form;
  form.FillTheMultipleModelGrid();
  auto *grid = form.ctlAs<QTableWidget>("MultipleModelGrid");
  ASSERT_EQ(grid->rowCount(), 4);
  ASSERT_EQ(grid->columnCount(), 2);
  const char *expected[][2] = {{"Name", "Matched"}, {"Benzene", "No"}, {"Lead", "No"}, {"Zinc", "Yes"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 2; ++c)
      EXPECT_EQ(grid->item(r, c)->text(), expected[r][c]) << r << "," << c;
  kova::CurrentSession().Contaminants().names = savedNames;
  galContaminantOfAnalytePosition = savedPositions;
  kova::CurrentSession().Contaminants().registered = savedRegistered;
}

class DispatcherRecorder : public plot::PictureDispatcher {
public:
  void InitiateMajorMappingFunctions(long content) override { contents.push_back(content); }
  void MasterGraphControl() override {}
  void MasterGraphControlOnThePrinter(bool) override {}
  std::vector<long> contents;
};

// Clicks twice, first while loading and then not. A single recorded 7 shows that only the second
// click asked for a picture.
TEST(GridSpecsStep, ShowGridAsksForTheGridPictureUnlessAProjectLoads) {
  DispatcherRecorder dispatcher;
  plot::SetPictureDispatcher(&dispatcher);
  frmStepGridSpecs form;
  modGlobalizedRoutines::gbProjectIsLoading = true;
  form.cmdShowGrid_Click();
  modGlobalizedRoutines::gbProjectIsLoading = false;
  form.cmdShowGrid_Click();
  // The dispatcher is a local object, so its pointer must not stay registered after the test.
  plot::SetPictureDispatcher(nullptr);
  EXPECT_EQ(dispatcher.contents, std::vector<long>{7});
}

TEST(GridSpecsStep, TheGridIsGivenByNumberWhenTheFormIsCreated) {
  frmStepGridSpecs form;
  EXPECT_TRUE(form.ctlAs<QAbstractButton>("optGridSpec", 1)->isChecked());
  EXPECT_FALSE(form.ctlAs<QAbstractButton>("optGridSpec", 0)->isChecked());
}

} // namespace
