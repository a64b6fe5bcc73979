/*
 * Checks which layer designs use a polygon level, when that use forbids deleting the level, and
 * how the level is taken out of chosen designs. Each test fills a fresh collection of designs
 * whose layers point at levels, then calls the functions with that collection. Using designs are
 * found by the level's name, not by its object, so some tests give two levels the same name.
 */
#include "main/site/modPolygonLevelUse.h"

#include "main/core/colLayerDesigns.h"

#include <gtest/gtest.h>

namespace {

struct Fixture {
  colLayerDesigns designs;
  std::shared_ptr<clsPolygonLevel> ponds = Level("Ponds");

  static std::shared_ptr<clsPolygonLevel> Level(const std::string &name) {
    auto level = std::make_shared<clsPolygonLevel>();
    level->setName(name);
    return level;
  }
  // A design whose layers use the given levels (none for nullptr).
  std::shared_ptr<clsLayerDesign> Design(const std::string &name,
                                         std::initializer_list<std::shared_ptr<clsPolygonLevel>> levels) {
    auto design = std::make_shared<clsLayerDesign>();
    design->setName(name);
    long order = 0;
    for (const auto &level : levels) {
      auto layer = std::make_shared<clslayer>();
      // Layers are numbered 1, 2, 3 in the order of the list, and a null entry still makes a
      // layer, just one without a level.
      layer->setZOrder(++order);
      layer->setPolygonLevel(level);
      design->AddExistingLayer(layer);
    }
    return designs.Add(design);
  }
};

TEST(modPolygonLevelUse, DesignsAreNamedOnceAndTheCurrentLayerDoesNotCount) {
  Fixture f;
  auto current = f.Design("Current", {f.ponds});
  f.Design("Deep", {f.ponds, f.ponds});
  f.Design("Other", {Fixture::Level("Walls"), nullptr});
  f.Design("Shallow", {nullptr, Fixture::Level("Ponds")});
  const auto users =
      modPolygonLevelUse::DesignsUsingPolygonLevel(f.designs, "Ponds", current->Layers()->Item(1).get());
  EXPECT_EQ(users, (std::vector<std::string>{"Deep", "Shallow"}));
  EXPECT_TRUE(modPolygonLevelUse::DesignsUsingPolygonLevel(f.designs, "ponds", nullptr).empty())
      << "names are compared exactly";
}

TEST(modPolygonLevelUse, DesignNamesAreJoinedAsAList) {
  using V = std::vector<std::string>;
  const std::pair<V, std::string> cases[] = {{V{"Deep"}, "Deep"},
                                             {V{"Deep", "Shallow"}, "Deep and Shallow"},
                                             {V{"Deep", "Shallow", "Final"}, "Deep, Shallow and Final"},
                                             {V{}, ""}};
  for (const auto &[names, text] : cases)
    EXPECT_EQ(modPolygonLevelUse::JoinDesignNames(names), text);
}

TEST(modPolygonLevelUse, ALockedLevelOrOneInAFixedDesignIsNotDeleted) {
  Fixture f;
  f.Design("Open", {f.ponds});
  // An empty text means that deletion is allowed: "Open" uses the level but is neither fixed nor
  // locked.
  EXPECT_EQ(modPolygonLevelUse::PolygonLevelDeletionRefusal(f.designs, *f.ponds), "");
  f.Design("Prior", {nullptr, f.ponds})->setFixed(true);
  f.Design("Survey", {f.ponds})->setNumberOfLocks(1);
  EXPECT_EQ(modPolygonLevelUse::PolygonLevelDeletionRefusal(f.designs, *f.ponds),
            "This polygon level is used by the Prior and Survey layer designs, which are fixed or locked, and "
            "cannot be deleted.");
  // Both refusals now apply, and the one for the level's own lock wins over the one naming the
  // designs.
  f.ponds->setNumberOfLocks(1);
  EXPECT_EQ(modPolygonLevelUse::PolygonLevelDeletionRefusal(f.designs, *f.ponds),
            "The current polygonlevel is used in at least one locked MARSSIM analysis and cannot be edited or "
            "deleted.");
}

TEST(modPolygonLevelUse, ClearingTouchesOnlyTheNamedDesignsAndTheLevel) {
  Fixture f;
  auto walls = Fixture::Level("Walls");
  auto deep = f.Design("Deep", {f.ponds, walls, f.ponds});
  auto kept = f.Design("Kept", {f.ponds});
  // Both "Ponds" layers of "Deep" are emptied and its "Walls" layer stays, while "Kept" goes on
  // using the same level.
  modPolygonLevelUse::ClearPolygonLevelFromDesigns(f.designs, {"Deep"}, "Ponds");
  EXPECT_EQ(deep->Layers()->Item(1)->PolygonLevel(), nullptr);
  EXPECT_EQ(deep->Layers()->Item(2)->PolygonLevel(), walls);
  EXPECT_EQ(deep->Layers()->Item(3)->PolygonLevel(), nullptr);
  EXPECT_EQ(kept->Layers()->Item(1)->PolygonLevel(), f.ponds);
}

} // namespace
