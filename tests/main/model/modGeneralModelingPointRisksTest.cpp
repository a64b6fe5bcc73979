// The total risk at the points of a pooled entry: per-point sums of the first matching
// sample's risk of every selected contaminant, the high-risk correction for carcinogens,
// and the exclusion of points that no contaminant reached.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "main/core/clsErrorReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsRiskParameters.h"
#include "main/model/ModellingCore.h"
#include "main/model/modGeneralModeling.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/ShapeBuilders.h"

namespace {

using Doubles = std::vector<double>;
using Flags = std::vector<bool>;
constexpr double kMissing = -1e20;

struct Member {
  Doubles e, n, d, v; // 0-based here
  bool threeD = false;
};

// A medium (1) whose members the fake core selects in order; risk = factor × value.
struct PooledProject {
  ModellingCoreFake core;
  model::ModellingCore *previous = model::SetModellingCore(&core);
  ~PooledProject() { model::SetModellingCore(nullptr); }
  std::map<long, Member> members;
  double factor = 0.1;
  std::vector<long> asked;
  std::vector<std::vector<long>> Medium() const {
    std::vector<long> list{0};
    for (const auto &m : members)
      list.push_back(m.first);
    return {{0}, list};
  }
  modGeneralModeling::RetrievePooledMember Retrieval() {
    return [this](long id, modGeneralModeling::MemberSamples &s) {
      asked.push_back(id);
      const Member &m = members.at(id);
      s.eastings.insert(s.eastings.end(), m.e.begin(), m.e.end());
      s.northings.insert(s.northings.end(), m.n.begin(), m.n.end());
      s.depths.insert(s.depths.end(), m.d.begin(), m.d.end());
      s.values.insert(s.values.end(), m.v.begin(), m.v.end());
      s.count = static_cast<long>(m.v.size());
      s.threeD = m.threeD;
    };
  }
  // Members whose risk is not available: every value's risk is -1e20.
  std::set<long> withoutRisk;
  modGeneralModeling::ProduceContaminantRisks Risks() {
    return [this](long id, const Doubles &values, Doubles &risks) {
      risks.assign(values.size(), 0.0);
      for (std::size_t k = 1; k < values.size(); ++k)
        risks[k] = withoutRisk.count(id) ? kMissing : factor * values[k];
    };
  }
};

// Pooled points: (1, 1, 0), (1, 1, 5), (2, 2, 0), (3, 3, 0), and (200, 200, 0) outside the site.
struct Points {
  Doubles e{0, 1, 1, 2, 3, 200}, n{0, 1, 1, 2, 3, 200}, d{0, 0, 5, 0, 0, 0};
  Flags included{false, true, true, true, true, true};
  Doubles risks;
  bool ok = false;
};

void RunPointRisks(PooledProject &project, Points &p, long carcId) {
  clsRiskParameters risk;
  risk.setCarcId(carcId);
  const auto layers = shapes::Layers({{-10, 10, true}});
  clsErrorReport errors;
  modGeneralModeling::CalculatePointRisks(kova::CurrentSession(), {5, p.e, p.n, p.d}, risk, 1,
                                          project.Medium(), *layers, project.Retrieval(), project.Risks(),
                                          p.risks, p.included, p.ok, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
}

TEST(CalculatePointRisksTest, PointsSumTheFirstMatchingRiskOfEachContaminant) {
  PooledProject project;
  // Contaminant 3: two samples at (1, 1) (only the first counts), 2-D: both depths match.
  project.members[3] = {{1, 1, 2}, {1, 1, 2}, {0, 0, 0}, {2, 50, 4}};
  // Contaminant 5: 3-D, matches (1, 1, 5) only; a sample outside the site matches too.
  project.members[5] = {{1, 200}, {1, 200}, {5, 0}, {3, 6}, true};
  Points p;
  RunPointRisks(project, p, 0);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(project.asked, (std::vector<long>{3, 5}));
  ASSERT_EQ(p.risks.size(), 6u);
  EXPECT_EQ(p.risks[0], 0);
  EXPECT_NEAR(p.risks[1], 0.2, 1e-15);
  EXPECT_NEAR(p.risks[2], 0.2 + 0.3, 1e-15);
  EXPECT_NEAR(p.risks[3], 0.4, 1e-15);
  EXPECT_EQ(p.risks[4], kMissing);
  EXPECT_NEAR(p.risks[5], 0.6, 1e-15) << "uncorrected without the carcinogenic choice";
  EXPECT_EQ(p.included, (Flags{false, true, true, true, false, false}))
      << "no risk at point 4; point 5 lies outside the site";
}

// A point sampled only for a contaminant whose risk is not available has no risk, neither 0 nor
// excluded as a point no pooled contaminant was sampled at: it stays in the picture without a
// value. At a point sampled for both, the other's risk is the total.
TEST(CalculatePointRisksTest, APointSampledOnlyForAContaminantWithoutARiskHasNone) {
  PooledProject project;
  project.members[3] = {{1, 2}, {1, 2}, {0, 0}, {2, 4}};
  project.members[7] = {{2, 3}, {2, 3}, {0, 0}, {10, 20}};
  project.withoutRisk = {7};
  Points p;
  RunPointRisks(project, p, 2);
  ASSERT_TRUE(p.ok);
  EXPECT_NEAR(p.risks[1], 0.2, 1e-15);
  EXPECT_NEAR(p.risks[2], 0.2, 1e-15);
  EXPECT_NEAR(p.risks[3], 0.4, 1e-15) << "contaminant 7 adds nothing, not even a 0";
  EXPECT_EQ(p.risks[4], kMissing) << "only contaminant 7 was sampled at (3, 3)";
  EXPECT_EQ(p.included, (Flags{false, true, true, true, true, false}))
      << "point 4 stays in the picture without a value; point 5 lies outside the site";
  project.withoutRisk = {3, 7};
  RunPointRisks(project, p, 2);
  EXPECT_EQ(p.risks, (Doubles{0, kMissing, kMissing, kMissing, kMissing, kMissing}));
  EXPECT_EQ(p.included, (Flags{false, true, true, true, true, false}));
}

TEST(CalculatePointRisksTest, CarcinogenicRisksAboveOnePercentAreCorrected) {
  struct Case {
    double value, expected;
  } cases[] = {{0.5, 1 - std::exp(-0.5)}, {0.01, 0.01}, {0.005, 0.005}, {3, 1 - std::exp(-3.0)}};
  for (const auto &c : cases) {
    PooledProject project;
    project.factor = 1;
    project.members[2] = {{2}, {2}, {0}, {c.value}};
    Points p;
    RunPointRisks(project, p, 1);
    ASSERT_TRUE(p.ok);
    EXPECT_NEAR(p.risks[3], c.expected, 1e-15) << c.value;
    EXPECT_EQ(p.risks[1], kMissing);
  }
}

TEST(CalculatePointRisksTest, WithoutSelectedContaminantsEveryPointIsExcluded) {
  PooledProject project;
  Points p;
  RunPointRisks(project, p, 1);
  EXPECT_TRUE(p.ok);
  EXPECT_EQ(p.risks, (Doubles{0, kMissing, kMissing, kMissing, kMissing, kMissing}));
  EXPECT_EQ(p.included, Flags(6, false));
}

TEST(CalculatePointRisksTest, AFailingRiskComputationGivesNotOk) {
  PooledProject project;
  project.members[2] = {{2}, {2}, {0}, {1}};
  Points p;
  clsRiskParameters risk;
  const auto layers = shapes::Layers({{-10, 10, true}});
  clsErrorReport errors;
  modGeneralModeling::CalculatePointRisks(
      kova::CurrentSession(), {5, p.e, p.n, p.d}, risk, 1, project.Medium(), *layers, project.Retrieval(),
      [](long, const Doubles &, Doubles &) { throw std::runtime_error("no risk model"); }, p.risks,
      p.included, p.ok, errors);
  EXPECT_FALSE(p.ok);
}

TEST(CalculatePointRisksTest, AnInclusionThatFailsIsReportedAndGivesNotOk) {
  PooledProject project;
  project.members[2] = {{2}, {2}, {0}, {1}};
  Points p;
  p.d.resize(3); // points 3 to 5 have no depth: their inclusion cannot be decided
  clsRiskParameters risk;
  const auto layers = shapes::Layers({{-10, 10, true}});
  clsErrorReport errors;
  modGeneralModeling::CalculatePointRisks(kova::CurrentSession(), {2, p.e, p.n, p.d}, risk, 1,
                                          project.Medium(), *layers, project.Retrieval(), project.Risks(),
                                          p.risks, p.included, p.ok, errors);
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(errors.ErrorID(), 9);
  EXPECT_FALSE(errors.ErrorDescription().empty());
  EXPECT_NE(errors.ErrorLocation().find("CalculatePointRisks"), std::string::npos) << errors.ErrorLocation();
}

// The first sample of each contaminant at a point's place, found by scanning every sample.
double ScannedRisk(const std::map<long, Member> &members, double factor, double e, double n, double d) {
  double sum = kMissing;
  for (const auto &[id, m] : members)
    for (std::size_t k = 0; k < m.v.size(); ++k)
      if (m.e[k] == e && m.n[k] == n && (!m.threeD || m.d[k] == d)) {
        sum = (sum == kMissing ? 0.0 : sum) + factor * m.v[k];
        break;
      }
  return sum;
}

TEST(CalculatePointRisksTest, ManyPointsGetTheRiskOfTheFirstSampleAtTheirPlace) {
  PooledProject project;
  project.factor = 1;
  // Places on a small lattice, so that many samples share one; depths 0 to 2; signed zeros.
  for (long id : {1L, 4L}) {
    Member &m = project.members[id];
    m.threeD = id == 4;
    for (int k = 0; k < 3000; ++k) {
      m.e.push_back(k % 5 == 0 ? -0.0 : double((k * 7 + id) % 23));
      m.n.push_back(double((k * 11) % 19));
      m.d.push_back(double(k % 3));
      m.v.push_back(double(k + 1) / 1000);
    }
  }
  Points p;
  p.e.assign(1, 0);
  p.n.assign(1, 0);
  p.d.assign(1, 0);
  for (int i = 0; i < 2000; ++i) {
    p.e.push_back(i % 4 == 0 ? 0.0 : double(i % 25));
    p.n.push_back(double((i * 3) % 21));
    p.d.push_back(double(i % 4));
  }
  clsRiskParameters risk;
  const auto layers = shapes::Layers({{-100, 100, true}}, -10, -10, 100, 100);
  clsErrorReport errors;
  modGeneralModeling::CalculatePointRisks(kova::CurrentSession(), {2000, p.e, p.n, p.d}, risk, 1,
                                          project.Medium(), *layers, project.Retrieval(), project.Risks(),
                                          p.risks, p.included, p.ok, errors);
  ASSERT_TRUE(p.ok);
  long matched = 0;
  for (std::size_t i = 1; i <= 2000; ++i) {
    const double expected = ScannedRisk(project.members, 1, p.e[i], p.n[i], p.d[i]);
    matched += expected != kMissing;
    EXPECT_EQ(p.risks[i], expected) << "point " << i;
    EXPECT_EQ(p.included[i], expected != kMissing) << "point " << i;
  }
  EXPECT_GT(matched, 100);
  EXPECT_LT(matched, 2000);
}

} // namespace
