#pragma once
// The library's MARSSIM class: it computes nothing itself; each method opens one window,
// hands it the caller's values and copies back what the analyst settled.
#include "risklib/marssim/MARSSIM.h"

class MARSSIMLibrary : public MARSSIM {
public:
  double HotSpotGridArea() const override { return mHotSpotGridArea; }
  void setHotSpotGridArea(double value) override { mHotSpotGridArea = value; }
  std::vector<double> SurveyData() const override { return mSurveyData; }
  void setSurveyData(const std::vector<double> &values) override { mSurveyData = values; }
  double SurveyArea() const override { return mSurveyArea; }
  void setSurveyArea(double value) override { mSurveyArea = value; }
  long SampleN() const override { return mSampleN; }
  void setSampleN(long value) override { mSampleN = value; }
  long SampleNAlternative() const override { return mSampleNAlternative; }
  void setSampleNAlternative(long value) override { mSampleNAlternative = value; }
  double DCGLw() const override { return mDCGLw; }
  void setDCGLw(double value) override { mDCGLw = value; }
  double DCGLemc() const override { return mDCGLemc; }
  void setDCGLemc(double value) override { mDCGLemc = value; }
  double LBGR() const override { return mLBGR; }
  void setLBGR(double value) override { mLBGR = value; }
  double SigmaValue() const override { return mSigmaValue; }
  void setSigmaValue(double value) override { mSigmaValue = value; }
  double Alpha() const override { return mAlpha; }
  void setAlpha(double value) override { mAlpha = value; }
  double Beta() const override { return mBeta; }
  void setBeta(double value) override { mBeta = value; }

  void MARSSIMPerformAnalysisSignTest(dao::Database &adbDataBase, long alTestType, long alClassType,
                                      const std::vector<double> &adSurveyData,
                                      const std::string &asContaminantName, double &adDCGLw, double adDCGLemc,
                                      double adLBGR, double adSigma, double &adAlpha, double adBeta,
                                      long alNumberofOriginalSamples, bool abKOVAPassesInTheData,
                                      const std::string &asNameofLockedDesign,
                                      const std::string &asHTMLReportDirectory,
                                      const std::string &asHTMLReportName, bool &abOK) override;
  void MARSSIMPerformAnalysisWRSTest(
      dao::Database &adbDataBase, long alTestType, long alClassType, const std::vector<double> &adSurveyData,
      const std::vector<double> &adBackgroundData, const std::string &asContaminantName,
      const std::string &asBackgroundName, double &adDCGLw, double adDCGLemc, double adLBGR, double adSigma,
      double &adAlpha, double adBeta, long alNumberofOriginalSamples, long alNumberofReferenceSamples,
      bool abKOVAPassesInTheData, const std::string &asNameofLockedDesign,
      const std::string &asHTMLReportDirectory, const std::string &asHTMLReportName, bool &abOK) override;

  void GetMARSSIMParameters(dao::Database &, const std::string &, double &, double &, double &, double &,
                            double &, double &, bool &) override {}
  void SaveMARSSIMParameters(dao::Database &, const std::string &, double &, double &, double &, double &,
                             double &, double &, bool &) override {}
  void EditMARSSIMParameters(dao::Database &, const std::string &, bool &) override {}
  void AddMARSSIMTableToAccessDatabase(dao::Database &, dao::Database &) override {}

  void MARSSIMInstrumentCheck(dao::Database &adbDataBase, const std::string &asContaminantSelected,
                              bool &abInstrumentCheckPassed) override;
  void ShowMeTheMARSSIM(dao::Database &adbDataBase, std::string &asContaminantSelected, long &alTestType,
                        long &alClassType, double &adSurveyArea, double &adDCGLw, double &adAreaFactor,
                        double &adDCGLemc, double &adLBGR, double &adSigmaValue, double &adAlpha,
                        double &adBeta, bool &abInstrumentCheckPassed, std::string &asUnits,
                        std::string &asInstrumentType, std::string &asInstrumentRad, double &adMDC,
                        double &adGridArea, double &adGridAreaRevised, double &adGridAreaUsed,
                        long &alSampleN, long &alSampleNAlternative, long &alSampleNUsed,
                        double &adElipGridAxisLength, double &adElipGridShape, double &adElipGridAngle,
                        double &adElipGridXLength, double &adElipGridGridType, double &adElipGridRatio,
                        double &adElipGridProbability, const std::string &asHTMLReportDirectory,
                        const std::string &asHTMLReportName, bool &abOK) override;
  void MARSSIMSampleDesignStep1(dao::Database &adbDataBase, const std::string &asContaminantSelected,
                                long alTestType, double adSurveyArea, bool &abInstrumentCheckPassed,
                                const std::string &asHTMLReportDirectory, const std::string &asHTMLReportName,
                                bool &abOK) override;
  void MARSSIMSampleDesignStep2(dao::Database &adbDataBase, bool abInstrumentCheckPassed,
                                double adHotSpotSize, long alSampleSizeOriginal, double adProbabilityOriginal,
                                long alSampleSizeAlternative, double adProbabilityAlternative,
                                long &alSampleSizeFinal, bool &abOK) override;

private:
  // The survey data and the lookups an analysis needs; false (after saying why) to refuse.
  bool AnalysisCanRun(dao::Database &database, const std::vector<double> &surveyData,
                      const std::string &contaminant, double &dcglW, double &alpha, bool passedIn) const;

  double mHotSpotGridArea = 0, mSurveyArea = 0, mDCGLw = 0, mDCGLemc = 0, mLBGR = 0, mSigmaValue = 0,
         mAlpha = 0, mBeta = 0;
  long mSampleN = 0, mSampleNAlternative = 0;
  std::vector<double> mSurveyData;
};
