/*
 * Checks the sampling design record and its collection: defaults, the names derived from numeric
 * codes, storage of sample coordinates, cloning, and counting of locked designs. Sample lists are
 * one-based, with an unused element at index 0, and are copied in and out. A clone copies values
 * and shares the linked layer design and polygon level, while keeping a boundary box of its own.
 * The collection finds designs by name without regard to letter case, which also decides what
 * counts as a duplicate.
 */
#include "main/core/clsMARSSIMSampleDesign.h"

#include <gtest/gtest.h>

namespace {

TEST(colMARSSIMSampleDesigns, LockedDesignsAreCountedWhetherOrNotTheirReminderIsOn) {
  // The four combinations separate the two counts: two designs are locked, but one of them has its
  // reminder on. The unlocked design with a reminder must appear in neither count.
  struct Design {
    bool locked, remind;
  } designs[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  colMARSSIMSampleDesigns collection;
  EXPECT_EQ(collection.NumberOfLockedDesigns(), 0);
  int key = 0;
  for (const Design &d : designs) {
    auto design = std::make_shared<clsMARSSIMSampleDesign>();
    design->setMARSSIMDesignWasLocked(d.locked);
    design->setRemindUserMARSSIMDesignWasLocked(d.remind);
    // This form of Add takes an explicit key. These designs have no names, so the form that takes
    // the design alone, used further down, would not tell them apart.
    collection.Add(std::to_string(++key), design);
  }
  EXPECT_EQ(collection.NumberOfLockedDesigns(), 2);
  EXPECT_EQ(collection.NumberOfLockedDesignReminders(), 1);
}

TEST(clsMARSSIMSampleDesign, ANewDesignIsAnUnlockedSignTestWithoutSamples) {
  clsMARSSIMSampleDesign design;
  EXPECT_EQ(design.StatisticalTest(), 1);
  EXPECT_EQ(design.Class(), 0);
  EXPECT_EQ(design.GridType(), 0);
  EXPECT_EQ(design.NumberOfSamples(), 0);
  EXPECT_EQ(design.GridTypeName(), "");
  EXPECT_EQ(design.LayerDesignName(), "");
  EXPECT_FALSE(design.MARSSIMDesignWasLocked());
  ASSERT_TRUE(design.SiteBoundaries());
  // Two new designs must not share one boundary box, or setting the limits of one would move the
  // other.
  EXPECT_NE(design.SiteBoundaries(), clsMARSSIMSampleDesign().SiteBoundaries());
}

TEST(clsMARSSIMSampleDesign, GridAndTestNamesFollowClassGridTypeAndTest) {
  // Class 0 or 1 takes its name from the grid type, 1 for square and 2 for triangular. Class 2 is
  // random whatever the grid type, and other combinations give an empty name without an error.
  struct Case {
    long cls, gridType;
    const char *name;
  } cases[] = {{0, 1, "Square Grid"}, {1, 2, "Triangular Grid"}, {0, 0, ""}, {1, 3, ""},
               {2, 1, "Random"},      {2, 0, "Random"},          {3, 1, ""}, {-1, 2, ""}};
  for (const Case &c : cases) {
    clsMARSSIMSampleDesign design;
    design.setClass(c.cls);
    design.setGridType(c.gridType);
    EXPECT_EQ(design.GridTypeName(), c.name) << c.cls << "/" << c.gridType;
  }
  const std::pair<long, const char *> tests[] = {
      {1, "Sign Test"}, {2, "Wilcoxon Rank Sum"}, {0, ""}, {3, ""}};
  for (const auto &[test, name] : tests) {
    clsMARSSIMSampleDesign design;
    design.setStatisticalTest(test);
    EXPECT_EQ(design.StatisticalTestName(), name) << test;
  }
}

TEST(clsMARSSIMSampleDesign, SamplesAreStoredAsACopyAndHandedOutAgain) {
  // A count of 2 goes with three elements, because the samples sit at indexes 1 and 2.
  std::vector<double> e{0, 1, 2}, n{0, 10, 20}, d{0, -1, -2};
  clsMARSSIMSampleDesign design;
  design.SetSampleDesign(2, e, n, d);
  // Changing the caller's list after the call shows whether the design kept a copy; the list read
  // back must still hold 1 here.
  e[1] = 99;
  // Starting at -1, a value no result can have, shows that the call really wrote the count.
  long count = -1;
  std::vector<double> oe, on, od;
  bool ok = false;
  design.RetrieveSampleDesign(count, oe, on, od, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(oe, (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(on, (std::vector<double>{0, 10, 20}));
  EXPECT_EQ(od, (std::vector<double>{0, -1, -2}));

  // No samples: the lists passed in are left alone.
  clsMARSSIMSampleDesign empty;
  empty.SetSampleDesign(0, {}, {}, {});
  // The count is set to 0 but the list keeps its 7, so callers must go by the count and not by the
  // size of their list.
  std::vector<double> kept{7};
  empty.RetrieveSampleDesign(count, kept, on, od, ok);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(kept, std::vector<double>{7});
}

TEST(clsMARSSIMSampleDesign, ACloneCopiesValuesAndSharesLinksButTakesNoLock) {
  auto layers = std::make_shared<clsLayerDesign>();
  layers->setName("Layers");
  // Starting both linked objects at one lock makes an extra lock taken by the clone visible as 2.
  layers->setNumberOfLocks(1);
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName("Unit");
  level->setNumberOfLocks(1);
  clsMARSSIMSampleDesign source;
  source.setName("Old");
  source.setClass(1);
  source.setStatisticalTest(2);
  source.setGridType(2);
  source.setDCGL(140.5);
  source.setRevisedDCGLemc(905);
  source.setChemicalID(3);
  source.setUnits("pCi/g");
  source.setAlternativeNumberOfSamples(27);
  source.setMARSSIMDesignWasLocked(true);
  source.setRemindUserMARSSIMDesignWasLocked(true);
  source.setLayerDesign(layers);
  source.setPolygonLevel(level);
  source.SiteBoundaries()->setEastingMinimum(-100);
  source.SiteBoundaries()->setEastingMaximum(250);
  source.SetSampleDesign(1, {0, 5}, {0, 6}, {0, 7});

  clsMARSSIMSampleDesign copy;
  // The box is fetched before cloning so that the test can tell a box filled with new values from
  // a box that was replaced.
  const auto copyBox = copy.SiteBoundaries();
  source.Clone(copy, "New");
  EXPECT_EQ(copy.Name(), "New");
  EXPECT_EQ(copy.Class(), 1);
  EXPECT_EQ(copy.StatisticalTest(), 2);
  EXPECT_EQ(copy.GridType(), 2);
  EXPECT_EQ(copy.DCGL(), 140.5);
  EXPECT_EQ(copy.RevisedDCGLemc(), 905);
  EXPECT_EQ(copy.ChemicalID(), 3);
  EXPECT_EQ(copy.Units(), "pCi/g");
  EXPECT_EQ(copy.AlternativeNumberOfSamples(), 27);
  EXPECT_TRUE(copy.MARSSIMDesignWasLocked());
  EXPECT_EQ(copy.LayerDesign(), layers);
  EXPECT_EQ(copy.PolygonLevel(), level);
  // The name follows from the linked level; the test never sets it on either design.
  EXPECT_EQ(copy.PolygonLevelName(), "Unit");
  // The copy keeps its own boundary box, with the source's values.
  EXPECT_EQ(copy.SiteBoundaries(), copyBox);
  EXPECT_EQ(copy.SiteBoundaries()->EastingMinimum(), -100);
  EXPECT_EQ(copy.SiteBoundaries()->EastingMaximum(), 250);
  EXPECT_EQ(copy.NumberOfSamples(), 1);
  EXPECT_EQ(copy.Depths, (std::vector<double>{0, 7}));
  EXPECT_EQ(layers->NumberOfLocks(), 1);
  EXPECT_EQ(level->NumberOfLocks(), 1);
}

TEST(colMARSSIMSampleDesigns, ACloneHoldsNewDesignsSharingTheirLinks) {
  auto layers = std::make_shared<clsLayerDesign>();
  colMARSSIMSampleDesigns designs;
  // The names are added in reverse alphabetical order, so a clone that sorted its designs would
  // fail the position checks below.
  for (const char *name : {"B", "A"}) {
    auto design = std::make_shared<clsMARSSIMSampleDesign>();
    design->setName(name);
    design->setLayerDesign(layers);
    designs.Add(design);
  }
  auto copy = designs.Clone();
  ASSERT_EQ(copy->Count(), 2);
  EXPECT_EQ(copy->Item(1L)->Name(), "B");
  EXPECT_EQ(copy->Item(2L)->Name(), "A");
  // Changing the copy and then reading the original shows that the design itself was duplicated,
  // even though its layer design is still shared.
  copy->Item("a")->setChemicalID(4);
  EXPECT_EQ(designs.Item("A")->ChemicalID(), 0);
  EXPECT_NE(copy->Item("A"), designs.Item("A"));
  EXPECT_EQ(copy->Item("A")->LayerDesign(), layers);
}

TEST(colMARSSIMSampleDesigns, NamesDifferingOnlyInLetterCaseCannotBothBeHeld) {
  colMARSSIMSampleDesigns designs;
  auto first = std::make_shared<clsMARSSIMSampleDesign>();
  first->setName("North");
  designs.Add(first);
  auto second = std::make_shared<clsMARSSIMSampleDesign>();
  second->setName("NORTH");
  // The clash is found before the collection changes, so the count stays at 1 and the first design
  // remains.
  EXPECT_ANY_THROW(designs.Add(second));
  EXPECT_EQ(designs.Count(), 1);
  designs.Remove("north");
  EXPECT_EQ(designs.Count(), 0);
}

} // namespace
