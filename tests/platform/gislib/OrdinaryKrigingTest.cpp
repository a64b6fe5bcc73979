// The kriging system of one node as a worker keeps it from node to node: whatever it
// kept from the nodes before, it must give the numbers a system solving the node alone
// gives.
#include "platform/gislib/OrdinaryKriging.h"
#include "platform/gislib/NeighbourSearch.h"
#include "platform/gislib/VariogramModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace gislib {
namespace {

SampleSet Samples(unsigned seed, int count) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> place(0, 100), value(0, 10);
  SampleSet s;
  for (int i = 0; i < count; ++i) {
    s.x.push_back(place(rng));
    s.y.push_back(place(rng));
    s.z.push_back(place(rng) / 10);
    s.v.push_back(value(rng));
  }
  return s;
}

VariogramModel Model(double range, const SampleSet &s) {
  VariogramModel m;
  m.nugget = 0.2;
  m.structures.push_back(CheckedStructure(1, range, 1.0, {30, 10, 0, 0.5, 0.8}, ""));
  m.structures.push_back(CheckedStructure(2, range / 2, 0.5, {0, 0, 0, 1, 1}, ""));
  m.coincident2 = CoincidenceTolerance2(s);
  return m;
}

struct Node {
  std::vector<int> ids;
  double x, y, z;
};

struct Outcome {
  bool solved;
  double estimate, variance;
};

Outcome SolveWith(OrdinaryKrigingSystem &system, const VariogramModel &model, const SampleSet &s,
                  const Node &n) {
  Outcome o{system.Solve(model, s, n.ids, n.x, n.y, n.z), 0, 0};
  if (o.solved) {
    o.estimate = system.Combine([&](int id) { return s.v[static_cast<std::size_t>(id)]; });
    o.variance = system.Variance();
  }
  return o;
}

TEST(OrdinaryKrigingSystem, KeptSystemGivesTheNumbersOfASystemSolvingTheNodeAlone) {
  const SampleSet first = Samples(3, 60), second = Samples(4, 60);
  const VariogramModel longRange = Model(80, first), shortRange = Model(20, first),
                       ofSecond = Model(80, second);
  std::vector<int> many;
  for (int i = 0; i < 40; ++i)
    many.push_back((i * 7) % 60);
  // Selections that keep, reorder, drop, add, grow past and shrink below the earlier ones.
  const std::vector<Node> nodes = {
      {{0, 1, 2, 3, 4, 5}, 10, 10, 1},
      {{0, 1, 2, 3, 4, 5}, 11, 10, 1},
      {{5, 4, 3, 2, 1, 0}, 12, 10, 1},
      {{2, 3, 4, 5, 6, 7, 8}, 13, 11, 2},
      {{8, 30, 2, 31, 7}, 40, 40, 3},
      {many, 50, 50, 5},
      {{many.begin() + 3, many.begin() + 30}, 55, 50, 5},
      {{59, 58, 8, 30}, 90, 90, 0},
      {{17, 0, 1}, 20, 30, 1}, // shares samples with the first selection
  };
  struct Step {
    const VariogramModel *model;
    const SampleSet *samples;
  };
  // Another model, other samples under the same model, and back.
  const std::vector<Step> steps = {{&longRange, &first},
                                   {&longRange, &second},
                                   {&shortRange, &second},
                                   {&ofSecond, &second},
                                   {&longRange, &first}};
  OrdinaryKrigingSystem kept;
  for (const Step &step : steps)
    for (std::size_t k = 0; k < nodes.size(); ++k) {
      OrdinaryKrigingSystem alone;
      const Outcome expected = SolveWith(alone, *step.model, *step.samples, nodes[k]);
      const Outcome got = SolveWith(kept, *step.model, *step.samples, nodes[k]);
      ASSERT_TRUE(expected.solved) << k;
      EXPECT_EQ(got.solved, expected.solved) << k;
      EXPECT_EQ(got.estimate, expected.estimate) << k;
      EXPECT_EQ(got.variance, expected.variance) << k;
    }
}

// Two samples at one place make the system singular; the kept system says so as often
// as it is asked, and solves the next selection again.
TEST(OrdinaryKrigingSystem, SingularSelectionIsRefusedAndTheNextOneSolved) {
  SampleSet s = Samples(5, 10);
  s.x[1] = s.x[0];
  s.y[1] = s.y[0];
  s.z[1] = s.z[0];
  const VariogramModel model = Model(50, s);
  OrdinaryKrigingSystem kept;
  const Node singular{{0, 1, 2}, 30, 30, 1};
  EXPECT_FALSE(SolveWith(kept, model, s, singular).solved);
  EXPECT_FALSE(SolveWith(kept, model, s, singular).solved);
  const Node regular{{0, 2, 3}, 30, 30, 1};
  OrdinaryKrigingSystem alone;
  const Outcome expected = SolveWith(alone, model, s, regular);
  const Outcome got = SolveWith(kept, model, s, regular);
  ASSERT_TRUE(expected.solved);
  EXPECT_TRUE(got.solved);
  EXPECT_EQ(got.estimate, expected.estimate);
  EXPECT_EQ(got.variance, expected.variance);
}

} // namespace
} // namespace gislib

// Along the rows of a grid, consecutive nodes often select the same samples (the factor is
// kept and only the right-hand side changes) and then select others (the factor is made
// again, in one pass with both right-hand sides): every node must come out to the bit as a
// system solving that node alone gives it.
namespace gislib {
namespace {

TEST(OrdinaryKrigingSystem, KeptFactorAlongAGridGivesTheNumbersOfAFreshSolve) {
  const SampleSet s = Samples(7, 40);
  const VariogramModel model = Model(60, s);
  auto shared = std::make_shared<SampleSet>(s);
  SearchParameters search;
  search.ndmin = 1;
  search.ndmax = 6;
  search.radius = 1e6;
  const NeighbourSearch neighbours(shared, search);
  OrdinaryKrigingSystem kept;
  std::vector<int> ids, previous;
  int repeated = 0, changed = 0;
  for (int row = 0; row < 30; ++row)
    for (int column = 0; column < 30; ++column) {
      const double x = 1.5 + 3.3 * column, y = 2 + 3.1 * row, z = 5;
      neighbours.Find(x, y, z, ids);
      (ids == previous ? repeated : changed) += 1;
      previous = ids;
      OrdinaryKrigingSystem alone;
      const Node node{ids, x, y, z};
      const Outcome expected = SolveWith(alone, model, *shared, node);
      const Outcome got = SolveWith(kept, model, *shared, node);
      ASSERT_EQ(got.solved, expected.solved) << row << ", " << column;
      EXPECT_EQ(got.estimate, expected.estimate) << row << ", " << column;
      EXPECT_EQ(got.variance, expected.variance) << row << ", " << column;
    }
  // The grid holds both kinds of step many times.
  EXPECT_GT(repeated, 50);
  EXPECT_GT(changed, 100);
}

} // namespace
} // namespace gislib

// Selections that drift by a few samples at a time over many samples, now and then jumping
// to new ones or growing past the earlier ones: the kept system finds the slots of the samples
// it keeps among many that came and went, and every node comes out to the bit as a system
// solving that node alone gives it.
namespace gislib {
namespace {

TEST(OrdinaryKrigingSystem, SelectionsDriftingOverManySamplesGiveTheNumbersOfAFreshSolve) {
  const SampleSet s = Samples(11, 3000);
  const VariogramModel model = Model(40, s);
  std::mt19937 rng(13);
  std::uniform_int_distribution<int> sample(0, 2999), change(0, 9);
  std::vector<int> ids{1, 2, 3};
  OrdinaryKrigingSystem kept;
  for (int node = 0; node < 3000; ++node) {
    const int what = change(rng);
    if (what == 0) { // a jump: a new selection throughout
      const std::size_t size = std::size_t(1 + sample(rng) % 40);
      ids.clear();
      while (ids.size() < size)
        if (const int id = sample(rng); std::find(ids.begin(), ids.end(), id) == ids.end())
          ids.push_back(id);
    } else { // a drift: some samples leave, others join, the order changes
      for (int k = 0; k < what / 3 && ids.size() > 1; ++k)
        ids.erase(ids.begin() + sample(rng) % int(ids.size()));
      for (int k = 0; k < what / 2 && ids.size() < 48; ++k)
        if (const int id = sample(rng); std::find(ids.begin(), ids.end(), id) == ids.end())
          ids.insert(ids.begin() + sample(rng) % int(ids.size() + 1), id);
      if (what % 2 == 1)
        std::swap(ids.front(), ids.back());
    }
    const Node at{ids, s.x[std::size_t(ids[0])] + 0.5, s.y[std::size_t(ids[0])] - 0.25, 3};
    OrdinaryKrigingSystem alone;
    const Outcome expected = SolveWith(alone, model, s, at);
    const Outcome got = SolveWith(kept, model, s, at);
    ASSERT_EQ(got.solved, expected.solved) << node;
    EXPECT_EQ(got.estimate, expected.estimate) << node;
    EXPECT_EQ(got.variance, expected.variance) << node;
  }
}

} // namespace
} // namespace gislib
