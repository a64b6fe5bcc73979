// The request and answer protocol between the grid, the holder and the host.
#include "viewer3d/grid/CHasArraysImpl.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/IStatusLogger.h"
#include "viewer3d/grid/cShellOptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace oxel {
namespace {

// Levels 0..3 on every axis; value x + y + z - 4.5 at the block centres, so half the
// blocks are negative.
struct Fixture {
  CMorvelGrid grid;
  CHasArraysImpl holder;
  BlockValues hostValues;
  Fixture() {
    grid.setupGrid(4, 0, 1, 4, 0, 1, std::vector<double>{0, 1, 2, 3}, false, 0, 0, 0);
    grid.setArraysHolder(&holder);
    auto v = std::make_shared<std::vector<double>>();
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
          v->push_back(i + j + k + 1.5 - 4.5);
    hostValues = v;
    holder.eventPassValueArray = [this] { holder.PassValueArray(hostValues); };
  }
};

TEST(CHasArraysImplSingleIsosurface, UsesTheGivenCutoffAlsoBeforeAnyShellUpdate) {
  Fixture f;
  EXPECT_EQ(f.holder.storedCutoff(), -1e20);
  f.holder.FillStructuresNeededForIsosurfaces(f.grid, -1.0, -1e20);
  ASSERT_EQ(f.grid.singleShells().Count(), 1);
  // With a cutoff of 0 every negative block would count as missing and the surface at -1
  // would vanish.
  EXPECT_GT(f.grid.singleShells().Item(1).numberTriangles(), 0);
  EXPECT_EQ(f.holder.requestKind(), ArrayRequestKind::SingleIsosurface);
}

TEST(CHasArraysImplSingleIsosurface, ALaterRequestDoesNotInheritAShellUpdatesCutoff) {
  Fixture f;
  auto options = std::make_shared<cShellOptions>();
  options->setNumberShells(2);
  options->setMinValue(-1);
  options->setMaxValue(1);
  f.holder.updateShells(f.grid, options, 0.0);
  EXPECT_EQ(f.grid.multipleShells().Count(), 2);
  EXPECT_EQ(f.grid.multipleShells().getShellForLevel(-1).numberTriangles(), 0);
  f.holder.FillStructuresNeededForIsosurfaces(f.grid, -1.0, -1e20);
  EXPECT_GT(f.grid.singleShells().getShellForLevel(-1).numberTriangles(), 0);
}

TEST(CHasArraysImplAnswers, NothingHappensBeforeARequestOrWithoutAnAnswer) {
  Fixture f;
  f.holder.PassValueArray(f.hostValues);
  EXPECT_EQ(f.grid.singleShells().Count(), 0);
  f.holder.eventPassValueArray = nullptr;
  EXPECT_EQ(f.holder.getBlockVolumeAbove(f.grid, 0, true), -1);
}

// A host that replaces its array from an event handled while the work runs (here the status
// text the shell shows) must not pull the array from under the work.
class ReplacingHost : public IStatusLogger {
public:
  explicit ReplacingHost(Fixture &f) : fixture(f) {}
  std::string getStatusText() const override { return {}; }
  void setStatusText(const std::string &) override {
    fixture.hostValues = std::make_shared<const std::vector<double>>(std::vector<double>{1.0});
  }
  Fixture &fixture;
};

TEST(CHasArraysImplAnswers, TheWorkKeepsTheArrayItWasGiven) {
  Fixture f;
  f.holder.FillStructuresNeededForIsosurfaces(f.grid, -1.0, -1e20);
  const auto expected = f.grid.singleShells().Item(1).numberTriangles();
  ReplacingHost host(f);
  f.grid.setStatusLogger(&host);
  f.holder.FillStructuresNeededForIsosurfaces(f.grid, -1.0, -1e20);
  EXPECT_EQ(f.grid.singleShells().Item(1).numberTriangles(), expected);
  EXPECT_EQ(f.hostValues->size(), 1u);
}

} // namespace
} // namespace oxel
