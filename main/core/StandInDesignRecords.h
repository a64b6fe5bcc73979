#pragma once
// STAND-IN for the sample design, test parameter, cross-validation and prior records
// until their own subsystems are in the tree: constructors, the start values and the
// fields that the state creation and the selection lists use.
#include <memory>
#include <string>
#include <vector>

#include "main/core/KeyedCollection.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include <array>
#include <map>

class clsLayerDesign;
class clsDataSpatialExtent;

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
  long mvarTieBreakerSeed = -999;
  bool mvarShowSamplesOnOtherLayers = false;
  std::shared_ptr<clsRadialSampleDesign> mvarRadial = std::make_shared<clsRadialSampleDesign>();
  std::shared_ptr<clsStandardSampleDesignParameters> mvarStandard =
      std::make_shared<clsStandardSampleDesignParameters>();
  std::shared_ptr<clsSignTestParameters> mvarSignTest;
  std::shared_ptr<clsWilcoxonRankSumParameters> mvarRankSum;
  long mvarSimpleGridStyle = 0;
};

class clsAOCSampleDesignParameters {
public:
  long NumberOfSimulations() const { return mvarNumberOfSimulations; }
  void setNumberOfSimulations(long value) { mvarNumberOfSimulations = value; }
  bool MinimizeAreaOfConcern() const { return mvarMinimize; }
  void setMinimizeAreaOfConcern(bool value) { mvarMinimize = value; }

private:
  long mvarNumberOfSimulations = -999;
  bool mvarMinimize = true;
};

// The 2D hot-spot design: the entries of the hot-spot boxes by box name.
class clsElipGrid {
public:
  std::shared_ptr<clsElipGrid> Clone() const { return std::make_shared<clsElipGrid>(*this); }
  double Entry(const std::string &box) const {
    auto it = mvarEntries.find(box);
    return it == mvarEntries.end() ? -999 : it->second;
  }
  void setEntry(const std::string &box, double value) { mvarEntries[box] = value; }

private:
  std::map<std::string, double> mvarEntries;
};

// The 3D hot-spot design; unset sizes are -1e20.
class clsMorvelEllipGridParameters {
public:
  double EllipseXSize() const { return mvarX; }
  void setEllipseXSize(double value) { mvarX = value; }
  double EllipseYSize() const { return mvarY; }
  void setEllipseYSize(double value) { mvarY = value; }
  double EllipseZSize() const { return mvarZ; }
  void setEllipseZSize(double value) { mvarZ = value; }
  long NumberOfSimulations() const { return mvarNumberOfSimulations; }
  void setNumberOfSimulations(long value) { mvarNumberOfSimulations = value; }
  long PointInLayerToSample() const { return mvarPointInLayer; }
  void setPointInLayerToSample(long value) { mvarPointInLayer = value; }
  const std::shared_ptr<clsGeospatialParameters> &GeospatialParameters() const { return mvarGeospatial; }

private:
  double mvarX = -1e20;
  double mvarY = -1e20;
  double mvarZ = -1e20;
  long mvarNumberOfSimulations = -999;
  long mvarPointInLayer = 1;
  std::shared_ptr<clsGeospatialParameters> mvarGeospatial = std::make_shared<clsGeospatialParameters>();
};

class clsAlphaBetaData {};

// One experimental variogram direction of a cutoff.
class clsVariographyDirection {
public:
  double LagNumber = -999, LagLength = -999, LagTolerance = -999;
  double HorizontalAngle = -999, HorizontalTolerance = -999, HorizontalBandwidth = -999;
  double VerticalAngle = -999, VerticalTolerance = -999, VerticalBandwidth = -999;
  bool UseOnlySelectedData = false;
  // Set when the picture request took this direction's parameters as given.
  bool Parameterized = false;
};

// One nested correlation structure: model code, contribution, ranges and angles.
struct clsCorrelationStructure {
  long Model = 0;
  double Contribution = -999, MajorRange = -999, MinorRange = -999, VerticalRange = -999;
  double HorizontalAngle = -999, VerticalAngle = -999, Rotation = -999;
  bool ThreeDimensional = false;
};

// The variogram and correlation model of one cutoff (0 = the ordinary kriging model).
class clsVariographyCutoff {
public:
  bool LogNormal = false;
  long DirectionIndex = 0;
  double CutoffValue = -999;
  double Nugget = -999;
  clsCorrelationStructure CorrelationFirst, CorrelationSecond;
  clsVariographyDirection Major, Minor;
  // Whether the cutoff holds a usable correlation model: the nugget and every used
  // structure (model code above 0, at least one) with its contribution, ranges and angles.
  bool IsComplete() const {
    auto usable = [](const clsCorrelationStructure &s) {
      if (s.Contribution == -999 || s.MajorRange == -999 || s.MinorRange == -999 || s.HorizontalAngle == -999)
        return false;
      return !s.ThreeDimensional || (s.VerticalRange != -999 && s.VerticalAngle != -999 && s.Rotation != -999);
    };
    if (Nugget == -999 || (CorrelationFirst.Model <= 0 && CorrelationSecond.Model <= 0))
      return false;
    return (CorrelationFirst.Model <= 0 || usable(CorrelationFirst)) &&
           (CorrelationSecond.Model <= 0 || usable(CorrelationSecond));
  }
};

// The cutoffs 0 to 10 of one contaminant.
class clsVariographySet {
public:
  clsVariographyCutoff &Cutoff(long number) { return mvarCutoffs.at(static_cast<size_t>(number)); }
  // The number of indicator cutoffs 1 to 10 whose value is set.
  long Count() const {
    long count = 0;
    for (size_t i = 1; i < mvarCutoffs.size(); ++i)
      if (mvarCutoffs[i].CutoffValue != -999)
        ++count;
    return count;
  }
  // The values of cutoffs 1 to Count in cutoff order, from index 1 (entry 0 unused).
  std::vector<double> ReturnArrayOfCutoffValues() const {
    std::vector<double> values{0.0};
    for (long i = 1; i <= Count(); ++i)
      values.push_back(mvarCutoffs[static_cast<size_t>(i)].CutoffValue);
    return values;
  }
  const clsVariographyCutoff &Cutoff(long number) const { return mvarCutoffs.at(static_cast<size_t>(number)); }
  // Hands the flag to both directions of every cutoff whose value is set (and the model's).
  void UseOnlySelectedData(bool value) {
    for (size_t i = 0; i < mvarCutoffs.size(); ++i)
      if (i == 0 || mvarCutoffs[i].CutoffValue != -999) {
        mvarCutoffs[i].Major.UseOnlySelectedData = value;
        mvarCutoffs[i].Minor.UseOnlySelectedData = value;
      }
  }

private:
  std::array<clsVariographyCutoff, 11> mvarCutoffs{};
};

// The variography sets keyed by contaminant number as text (contaminants only).
class colVariographySets {
public:
  void Add(const std::string &key, std::shared_ptr<clsVariographySet> set) { mCol.Add(key, std::move(set)); }
  const std::shared_ptr<clsVariographySet> &Item(const std::string &key) const { return mCol.Item(key); }
  long Count() const { return mCol.Count(); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsVariographySet>> mCol;
};

class clsCrossValidationInformation {
public:
  bool PlotError() const { return mvarPlotError; }
  void setPlotError(bool value) { mvarPlotError = value; }
  bool PlotAbsoluteError() const { return mvarPlotAbsoluteError; }
  void setPlotAbsoluteError(bool value) { mvarPlotAbsoluteError = value; }
  bool PlotPercentageError() const { return mvarPlotPercentageError; }
  void setPlotPercentageError(bool value) { mvarPlotPercentageError = value; }
  bool ReportCrossValidationResults() const { return mvarReport; }
  void setReportCrossValidationResults(bool value) { mvarReport = value; }

private:
  bool mvarReport = false;
  bool mvarPlotError = true;
  bool mvarPlotAbsoluteError = false;
  bool mvarPlotPercentageError = false;
};

// A MARSSIM survey design: statistical test 1 "Sign Test" or 2 "Wilcoxon Rank Sum".
class clsMARSSIMSampleDesign {
public:
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }
  long StatisticalTest() const { return mvarStatisticalTest; }
  void setStatisticalTest(long value) { mvarStatisticalTest = value; }
  bool MARSSIMDesignWasLocked() const { return mvarLocked; }
  void setMARSSIMDesignWasLocked(bool value) { mvarLocked = value; }
  const std::shared_ptr<clsLayerDesign> &LayerDesign() const { return mvarLayerDesign; }
  void setLayerDesign(std::shared_ptr<clsLayerDesign> value) { mvarLayerDesign = std::move(value); }
  const std::string &LayerDesignName() const { return mvarLayerDesignName; }
  void setLayerDesignName(const std::string &value) { mvarLayerDesignName = value; }
  long GridType() const { return mvarGridType; }
  void setGridType(long value) { mvarGridType = value; }
  // 0 class I, 1 class II, 2 class III.
  long Class() const { return mvarClass; }
  void setClass(long value) { mvarClass = value; }
  // The site boundaries the design was made for.
  const std::shared_ptr<clsDataSpatialExtent> &SiteBoundaries() const { return mvarSiteBoundaries; }
  void setSiteBoundaries(std::shared_ptr<clsDataSpatialExtent> value) { mvarSiteBoundaries = std::move(value); }

private:
  std::string mvarName;
  long mvarStatisticalTest = 0;
  bool mvarLocked = false;
  std::shared_ptr<clsLayerDesign> mvarLayerDesign;
  std::string mvarLayerDesignName;
  long mvarGridType = 0;
  long mvarClass = 0;
  std::shared_ptr<clsDataSpatialExtent> mvarSiteBoundaries;
};

class colMARSSIMSampleDesigns {
public:
  void Add(const std::string &key, std::shared_ptr<clsMARSSIMSampleDesign> design) {
    mCol.Add(key, std::move(design));
  }
  const std::shared_ptr<clsMARSSIMSampleDesign> &Item(const std::string &key) const { return mCol.Item(key); }
  long Count() const { return mCol.Count(); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsMARSSIMSampleDesign>> mCol;
};
