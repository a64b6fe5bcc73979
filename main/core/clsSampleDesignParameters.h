#pragma once
// Sample design settings: the parameters of every design kind but the 3D hot-spot one
// (clsMorvelEllipGridParameters.h) and the statistical test records they use, with their
// start values.
#include <memory>
#include <string>
#include <utility>

#include "main/core/clsGridDefinition.h"

// Test parameter record shared by the sign test, rank sum and quantile test records:
// alpha and beta 0.05, standard deviation 0.8, LBGR 0, and the table that stores it.
class clsTestParameters {
public:
  double Alpha() const { return mvarAlpha; }
  void setAlpha(double value) { mvarAlpha = value; }
  double Beta() const { return mvarBeta; }
  void setBeta(double value) { mvarBeta = value; }
  double StandardDeviation() const { return mvarStandardDeviation; }
  void setStandardDeviation(double value) { mvarStandardDeviation = value; }
  double LBGR() const { return mvarLBGR; }
  void setLBGR(double value) { mvarLBGR = value; }
  const std::string &TableName() const { return mvarTableName; }
  void setTableName(const std::string &value) { mvarTableName = value; }

private:
  double mvarAlpha = 0.05;
  double mvarBeta = 0.05;
  double mvarStandardDeviation = 0.8;
  double mvarLBGR = 0;
  std::string mvarTableName;
};

class clsSignTestParameters : public clsTestParameters {};
class clsWilcoxonRankSumParameters : public clsTestParameters {};
class clsQuantileTestParameters : public clsTestParameters {};

// A radial (nested) design: type 1 "Corners", 2 "Neighbors", 3 both, 4 user defined; user
// type 1 by angle, 2 by number of samples.
class clsRadialSampleDesign {
public:
  long RadialType() const { return mvarRadialType; }
  void setRadialType(long value) { mvarRadialType = value; }
  long UserType() const { return mvarUserType; }
  void setUserType(long value) { mvarUserType = value; }
  double UserDefinedRadialAngle() const { return mvarAngle; }
  void setUserDefinedRadialAngle(double value) { mvarAngle = value; }
  long NumberOfSamples() const { return mvarNumberOfSamples; }
  void setNumberOfSamples(long value) { mvarNumberOfSamples = value; }
  double Distance() const { return mvarDistance; }
  void setDistance(double value) { mvarDistance = value; }

private:
  long mvarRadialType = 1;
  long mvarUserType = 1;
  double mvarAngle = -999;
  long mvarNumberOfSamples = -999;
  double mvarDistance = -999;
};

// The standard (aligned or unaligned) grid design; its grid is shared by reference.
class clsStandardSampleDesignParameters {
public:
  const std::shared_ptr<clsGridDefinition> &GridDefinition() const { return mvarGridDefinition; }
  void setGridDefinition(std::shared_ptr<clsGridDefinition> value) { mvarGridDefinition = std::move(value); }
  long PointToSampleInTheLayer() const { return mvarPointToSample; }
  void setPointToSampleInTheLayer(long value) { mvarPointToSample = value; }
  bool Unaligned() const { return mvarUnaligned; }
  void setUnaligned(bool value) { mvarUnaligned = value; }

private:
  std::shared_ptr<clsGridDefinition> mvarGridDefinition;
  long mvarPointToSample = 1;
  bool mvarUnaligned = false;
};

class clsSampleDesignParameters {
public:
  clsSampleDesignParameters()
      : mvarSignTest(std::make_shared<clsSignTestParameters>()),
        mvarRankSum(std::make_shared<clsWilcoxonRankSumParameters>()) {}
  const std::shared_ptr<clsSignTestParameters> &SignTestParameters() const { return mvarSignTest; }
  const std::shared_ptr<clsWilcoxonRankSumParameters> &WilcoxonRankSumParameters() const {
    return mvarRankSum;
  }
  void setSignTestParameters(std::shared_ptr<clsSignTestParameters> value) { mvarSignTest = std::move(value); }
  void setWilcoxonRankSumParameters(std::shared_ptr<clsWilcoxonRankSumParameters> value) {
    mvarRankSum = std::move(value);
  }
  long SimpleGridStyle() const { return mvarSimpleGridStyle; }
  void setSimpleGridStyle(long value) { mvarSimpleGridStyle = value; }
  long RandomSeed() const { return mvarRandomSeed; }
  void setRandomSeed(long value) { mvarRandomSeed = value; }
  // 1 random, 2 random with a seed, 3 closest to the centre of the site, 4 spatial coverage.
  long TieBreaker() const { return mvarTieBreaker; }
  void setTieBreaker(long value) { mvarTieBreaker = value; }
  long TieBreakerSeed() const { return mvarTieBreakerSeed; }
  void setTieBreakerSeed(long value) { mvarTieBreakerSeed = value; }
  bool ShowSamplesOnOtherLayers() const { return mvarShowSamplesOnOtherLayers; }
  void setShowSamplesOnOtherLayers(bool value) { mvarShowSamplesOnOtherLayers = value; }
  const std::shared_ptr<clsRadialSampleDesign> &RadialSampleDesign() const { return mvarRadial; }
  const std::shared_ptr<clsStandardSampleDesignParameters> &StandardSampleDesignParameters() const {
    return mvarStandard;
  }

private:
  long mvarRandomSeed = -999;
  long mvarTieBreaker = 1;
  // A new record has no seed typed yet; the step's load stores -999 for an empty box.
  long mvarTieBreakerSeed = 0;
  // New samples of other layers show as ghosts until the analyst clears the box.
  bool mvarShowSamplesOnOtherLayers = true;
  std::shared_ptr<clsRadialSampleDesign> mvarRadial = std::make_shared<clsRadialSampleDesign>();
  std::shared_ptr<clsStandardSampleDesignParameters> mvarStandard =
      std::make_shared<clsStandardSampleDesignParameters>();
  std::shared_ptr<clsSignTestParameters> mvarSignTest;
  std::shared_ptr<clsWilcoxonRankSumParameters> mvarRankSum;
  // 1 "Square", 2 "Triangular".
  long mvarSimpleGridStyle = 1;
};

class clsAOCSampleDesignParameters {
public:
  long NumberOfSimulations() const { return mvarNumberOfSimulations; }
  void setNumberOfSimulations(long value) { mvarNumberOfSimulations = value; }
  bool MinimizeAreaOfConcern() const { return mvarMinimize; }
  void setMinimizeAreaOfConcern(bool value) { mvarMinimize = value; }
  // The number of blocks to clean of the winning area-of-concern design.
  double WinningMetric() const { return mvarWinningMetric; }
  void setWinningMetric(double value) { mvarWinningMetric = value; }

private:
  long mvarNumberOfSimulations = -999;
  bool mvarMinimize = true;
  double mvarWinningMetric = 0;
};

// The 2D hot-spot design: a regular sample grid laid out to find an elliptical hot spot,
// with its cost plan and probability goal. Numbers not given are -999 once the design is
// cleared; a new design holds 0 and False everywhere.
class clsElipGrid {
public:
  std::shared_ptr<clsElipGrid> Clone() const { return std::make_shared<clsElipGrid>(*this); }
  bool operator==(const clsElipGrid &) const = default;
  // The state a new project starts from: every number -999, Ratio and Shape 1, flags False.
  void SetToClearedValues() {
    *this = clsElipGrid();
    for (double *number : {&AnalysisCost, &Angle, &AxisLength, &Budget, &CollectionCost, &GridType,
                           &HotSpotArea, &Probability, &ValidationCost, &XLength, &YLength})
      *number = -999;
    UnitsArea = UnitsAxis = UnitsXY = -999;
    Ratio = Shape = 1;
  }
  // The value of the sample design step's box of that name (-999 for a box it has not).
  double Entry(const std::string &box) const {
    auto *member = Member(const_cast<clsElipGrid &>(*this), box);
    return member ? *member : -999;
  }
  void setEntry(const std::string &box, double value) {
    if (auto *member = Member(*this, box))
      *member = value;
  }

  double AnalysisCost = 0;
  double Angle = 0; // degrees 0 to 90, 99 for a random orientation
  double AxisLength = 0;
  double Budget = 0;
  double CollectionCost = 0;
  bool Cost = false;
  bool GridDef = false;
  double GridType = 0; // 1 square, 2 triangular, 3 rectangular
  double HotSpotArea = 0;
  bool HotSpotDef = false;
  double Probability = 0;
  bool ProbabilityGoal = false;
  double Ratio = 0;
  double Shape = 0;
  long UnitsArea = 0;
  long UnitsAxis = 0;
  long UnitsXY = 0;
  double ValidationCost = 0;
  double XLength = 0;
  double YLength = 0;

private:
  static double *Member(clsElipGrid &grid, const std::string &box) {
    const std::pair<const char *, double clsElipGrid::*> boxes[] = {
        {"txtbxXlength", &clsElipGrid::XLength},
        {"txtbxYLength", &clsElipGrid::YLength},
        {"txtbxRatio", &clsElipGrid::Ratio},
        {"txtbxHotSpotArea", &clsElipGrid::HotSpotArea},
        {"txtbxHotSpotAxisLength", &clsElipGrid::AxisLength},
        {"txtbxDegrees", &clsElipGrid::Angle},
        {"txtbxHotSpotShape", &clsElipGrid::Shape},
        {"txtbxProbabilityGoal", &clsElipGrid::Probability},
        {"txtbxAnalysisCost", &clsElipGrid::AnalysisCost},
        {"txtbxValidationCost", &clsElipGrid::ValidationCost},
        {"txtbxCollectionCost", &clsElipGrid::CollectionCost},
        {"txtbxBudget", &clsElipGrid::Budget}};
    for (const auto &[name, member] : boxes)
      if (box == name)
        return &(grid.*member);
    return nullptr;
  }
};
