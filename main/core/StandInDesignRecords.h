#pragma once
// STAND-IN for the sample design, test parameter, cross-validation and prior records
// until their own subsystems are in the tree: constructors, the start values and the
// fields that the state creation and the selection lists use.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"

class clsLayerDesign;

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

class clsSampleDesignParameters {
public:
  clsSampleDesignParameters()
      : mvarSignTest(std::make_shared<clsSignTestParameters>()),
        mvarRankSum(std::make_shared<clsWilcoxonRankSumParameters>()) {}
  const std::shared_ptr<clsSignTestParameters> &SignTestParameters() const { return mvarSignTest; }
  const std::shared_ptr<clsWilcoxonRankSumParameters> &WilcoxonRankSumParameters() const {
    return mvarRankSum;
  }
  long SimpleGridStyle() const { return mvarSimpleGridStyle; }
  void setSimpleGridStyle(long value) { mvarSimpleGridStyle = value; }

private:
  std::shared_ptr<clsSignTestParameters> mvarSignTest;
  std::shared_ptr<clsWilcoxonRankSumParameters> mvarRankSum;
  long mvarSimpleGridStyle = 0;
};

class clsAOCSampleDesignParameters {};
class clsElipGrid {};
class clsMorvelEllipGridParameters {};
class clsAlphaBetaData {};
class colVariographySets {};

class clsCrossValidationInformation {
public:
  bool ReportCrossValidationResults() const { return mvarReport; }
  void setReportCrossValidationResults(bool value) { mvarReport = value; }

private:
  bool mvarReport = false;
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

private:
  std::string mvarName;
  long mvarStatisticalTest = 0;
  bool mvarLocked = false;
  std::shared_ptr<clsLayerDesign> mvarLayerDesign;
  std::string mvarLayerDesignName;
  long mvarGridType = 0;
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
