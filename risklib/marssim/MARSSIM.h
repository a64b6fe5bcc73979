#pragma once
// The library's entry to MARSSIM final status surveys: the design of a survey for one
// survey unit (the sample size of the sign test or the Wilcoxon rank sum test, the check of
// the survey instrument against the DCGLemc, the grid area and the hot-spot check) and the
// analysis of a locked design's survey data. Each method opens a window of the library,
// hands it the caller's values and gives back what the analyst settled.
//
// Codes: survey unit class 0 Class I, 1 Class II, 2 Class III; statistical test 1 sign test,
// 2 Wilcoxon rank sum. Data sets hold their values only (no unused first entry).
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class MARSSIM {
public:
  virtual ~MARSSIM() = default;

  // Plain values of the stepwise design; each starts at 0 (no survey data).
  virtual double HotSpotGridArea() const = 0;
  virtual void setHotSpotGridArea(double value) = 0;
  virtual std::vector<double> SurveyData() const = 0;
  virtual void setSurveyData(const std::vector<double> &values) = 0;
  virtual double SurveyArea() const = 0;
  virtual void setSurveyArea(double value) = 0;
  virtual long SampleN() const = 0;
  virtual void setSampleN(long value) = 0;
  virtual long SampleNAlternative() const = 0;
  virtual void setSampleNAlternative(long value) = 0;
  virtual double DCGLw() const = 0;
  virtual void setDCGLw(double value) = 0;
  virtual double DCGLemc() const = 0;
  virtual void setDCGLemc(double value) = 0;
  virtual double LBGR() const = 0;
  virtual void setLBGR(double value) = 0;
  virtual double SigmaValue() const = 0;
  virtual void setSigmaValue(double value) = 0;
  virtual double Alpha() const = 0;
  virtual void setAlpha(double value) = 0;
  virtual double Beta() const = 0;
  virtual void setBeta(double value) = 0;

  // The sign test analysis of the survey data against the DCGLw. Without survey data, or
  // without a DCGLw above 0, it says so and abOK is false; with abKOVAPassesInTheData false
  // the DCGLw and alpha come from the project's "MARSSIM" table (and back to the caller),
  // and a radionuclide the table holds no number for is refused. abOK is true when the
  // analysis window was shown.
  virtual void MARSSIMPerformAnalysisSignTest(
      dao::Database &adbDataBase, long alTestType, long alClassType, const std::vector<double> &adSurveyData,
      const std::string &asContaminantName, double &adDCGLw, double adDCGLemc, double adLBGR, double adSigma,
      double &adAlpha, double adBeta, long alNumberofOriginalSamples, bool abKOVAPassesInTheData,
      const std::string &asNameofLockedDesign, const std::string &asHTMLReportDirectory,
      const std::string &asHTMLReportName, bool &abOK) = 0;
  // The same for the rank sum test against a reference area's data set; a reference data
  // set without values is refused as the survey data are.
  virtual void MARSSIMPerformAnalysisWRSTest(
      dao::Database &adbDataBase, long alTestType, long alClassType, const std::vector<double> &adSurveyData,
      const std::vector<double> &adBackgroundData, const std::string &asContaminantName,
      const std::string &asBackgroundName, double &adDCGLw, double adDCGLemc, double adLBGR, double adSigma,
      double &adAlpha, double adBeta, long alNumberofOriginalSamples, long alNumberofReferenceSamples,
      bool abKOVAPassesInTheData, const std::string &asNameofLockedDesign,
      const std::string &asHTMLReportDirectory, const std::string &asHTMLReportName, bool &abOK) = 0;

  // These four accept their arguments and change nothing: abProceed keeps its value.
  virtual void GetMARSSIMParameters(dao::Database &adbDataBase, const std::string &asContaminantSelected,
                                    double &adDCGLw, double &adDCGLemc, double &adLBGR, double &adSigma,
                                    double &adAlpha, double &adBeta, bool &abProceed) = 0;
  virtual void SaveMARSSIMParameters(dao::Database &adbDataBase, const std::string &asContaminantSelected,
                                     double &adDCGLw, double &adDCGLemc, double &adLBGR, double &adSigma,
                                     double &adAlpha, double &adBeta, bool &abProceed) = 0;
  virtual void EditMARSSIMParameters(dao::Database &adbDataBase, const std::string &asContaminantSelected,
                                     bool &abProceed) = 0;
  virtual void AddMARSSIMTableToAccessDatabase(dao::Database &adbMARSSIMTableDatabase,
                                               dao::Database &adbKOVAFile) = 0;

  // The survey design window shown as it stands (not prepared step by step): gives the
  // alternative sample size, the check's result and the hot-spot grid area.
  virtual void MARSSIMInstrumentCheck(dao::Database &adbDataBase, const std::string &asContaminantSelected,
                                      bool &abInstrumentCheckPassed) = 0;

  // The design of one survey unit. Class I and II: the survey design window from these
  // values; class III: the sample size window of the test (starting from 0.05, 0.05, 1.0,
  // 0.2 and 0.8 when alpha, beta, DCGLw, sigma and LBGR are all 0), which gives only the
  // number of samples used. The arguments receive the settled values only when the analyst
  // finished the design (abOK true); a cancel leaves every argument as it was. Another
  // class, or class III with another test, changes nothing.
  virtual void ShowMeTheMARSSIM(dao::Database &adbDataBase, std::string &asContaminantSelected,
                                long &alTestType, long &alClassType, double &adSurveyArea, double &adDCGLw,
                                double &adAreaFactor, double &adDCGLemc, double &adLBGR, double &adSigmaValue,
                                double &adAlpha, double &adBeta, bool &abInstrumentCheckPassed,
                                std::string &asUnits, std::string &asInstrumentType,
                                std::string &asInstrumentRad, double &adMDC, double &adGridArea,
                                double &adGridAreaRevised, double &adGridAreaUsed, long &alSampleN,
                                long &alSampleNAlternative, long &alSampleNUsed, double &adElipGridAxisLength,
                                double &adElipGridShape, double &adElipGridAngle, double &adElipGridXLength,
                                double &adElipGridGridType, double &adElipGridRatio,
                                double &adElipGridProbability, const std::string &asHTMLReportDirectory,
                                const std::string &asHTMLReportName, bool &abOK) = 0;

  // The stepwise design: the sample size of the test from the object's values, then (after
  // OK) the instrument check over the survey area.
  virtual void MARSSIMSampleDesignStep1(dao::Database &adbDataBase, const std::string &asContaminantSelected,
                                        long alTestType, double adSurveyArea, bool &abInstrumentCheckPassed,
                                        const std::string &asHTMLReportDirectory,
                                        const std::string &asHTMLReportName, bool &abOK) = 0;
  // The analyst's final number of samples after the hot-spot check (probabilities in percent).
  virtual void MARSSIMSampleDesignStep2(dao::Database &adbDataBase, bool abInstrumentCheckPassed,
                                        double adHotSpotSize, long alSampleSizeOriginal,
                                        double adProbabilityOriginal, long alSampleSizeAlternative,
                                        double adProbabilityAlternative, long &alSampleSizeFinal,
                                        bool &abOK) = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<MARSSIM> plova::MakeDefault<MARSSIM>() {
  return plova::WindowMaker<MARSSIM>::Make("MARSSIM");
}
