/*
 * Checks which contaminants of a medium are pooled for a chosen risk type. The fixture writes
 * toxicological rows to a scratch database and holds the arrays that link contaminants to those
 * rows. Selected calls the selection directly, while the last test reaches it through
 * GeneralModellingCore, which takes the same inputs from the current session.
 */
#include "main/model/modGeneralModeling.h"

#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/GeneralModellingCore.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "tests/support/HumanHealthProjectTables.h"
#include "tests/support/TestHome.h"

namespace {

namespace gr = modGlobalizedRoutines;

// Contaminants 1 Arsenic (carcinogen and noncarcinogen), 2 Lead (carcinogen), 3 Antimony
// (noncarcinogen), 4 Cesium-137 (radionuclide), 5 Copper (not matched), 6 Arsenic again but
// not included; the medium lists them in the order 4, 3, 2, 1, 5, 6.
class PooledSelection : public ::testing::Test {
protected:
  void SetUp() override {
    db = dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("pooled") + "/p.kvd");
    kova::test::MakeChemicalParameters(*db, {kova::test::ArsenicRow(11), kova::test::LeadRow(12),
                                             kova::test::AntimonyRow(13), kova::test::CesiumRow(14)});
  }
  std::vector<long> Selected(long radId, long carcId) {
    long count = -1;
    std::vector<long> list;
    modGeneralModeling::SelectPooledContaminantsByRiskType(*db, radId, carcId, 6, ofMedium, included,
                                                           registered, matches, count, list);
    // Entry 0 of the list is padding, so an empty selection is {0} with count 0.
    EXPECT_EQ(count, static_cast<long>(list.size()) - 1);
    return list;
  }
  std::shared_ptr<dao::Database> db;
  std::vector<long> ofMedium{0, 4, 3, 2, 1, 5, 6};
  // This array and the next two are indexed by contaminant number, not by place in ofMedium:
  // matches[4] is 14, the cesium row.
  std::vector<bool> included{false, true, true, true, true, true, false};
  std::vector<bool> registered{false, true, true, true, true, false, true};
  std::vector<long> matches{0, 11, 12, 13, 14, 0, 11};
};

TEST_F(PooledSelection, TheRiskTypeOfEachContaminantDecides) {
  // Results keep the medium's order, hence 2 before 1. Arsenic appears for carcId 1 and 2 as it is
  // both kinds; with radId 3 the carcId makes no difference. Contaminant 6 shares arsenic's row
  // but is left out as not included.
  struct Case {
    long radId, carcId;
    std::vector<long> list;
  } cases[] = {
      {1, 1, {0, 4}},       {1, 2, {0, 4}},       {2, 1, {0, 2, 1}}, {2, 2, {0, 3, 1}},
      {3, 1, {0, 4, 2, 1}}, {3, 2, {0, 4, 2, 1}}, {2, 3, {0}},       {0, 1, {0}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Selected(c.radId, c.carcId), c.list) << c.radId << " " << c.carcId;
}

TEST_F(PooledSelection, AMediumWithoutMatchedIncludedContaminantsHasNone) {
  registered.assign(7, false);
  EXPECT_EQ(Selected(3, 1), std::vector<long>{0});
}

TEST_F(PooledSelection, TheProgramsCoreTakesTheOpenProjectAndSaysWhatKeepsItFromReadingIt) {
  // The session outlives this test, so its database is kept and put back at the end. The checks
  // between are EXPECTs, which carry on after a failure; an ASSERT would return before the
  // restore.
  const auto kept = kova::CurrentSession().ProjectDatabase();
  kova::CurrentSession().TakeProjectDatabase(db);
  kova::CurrentSession().Contaminants().countPerMedium.assign(12, 0);
  kova::CurrentSession().Contaminants().countPerMedium[2] = 6;
  kova::CurrentSession().Contaminants().included = included;
  kova::CurrentSession().Contaminants().registered = registered;
  kova::CurrentSession().Contaminants().analysisIndex = matches;
  std::vector<std::vector<long>> media(12, std::vector<long>{0});
  media[2] = ofMedium;
  model::GeneralModellingCore core;
  long count = 0;
  std::vector<long> list;
  clsErrorReport errors;
  core.SelectPooledContaminantsByRiskType(kova::CurrentSession(), 2, 2, 2, media, count, list, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(list, (std::vector<long>{0, 3, 1}));
  // Without this table the same call must report an error and reset the count, which the first
  // call left at 2.
  db->TableDefs().Delete("Chemical Parameters");
  core.SelectPooledContaminantsByRiskType(kova::CurrentSession(), 2, 2, 2, media, count, list, errors);
  EXPECT_NE(errors.ErrorID(), 0) << "a project without toxicological parameters is told";
  EXPECT_EQ(count, 0);
  kova::CurrentSession().TakeProjectDatabase(kept);
}

} // namespace
