#include "risklib/ui/marssim/MARSSIMLibrary.h"

#include "risklib/common/LibraryMessage.h"
#include "risklib/marssim/MARSSIMAnalysisWindows.h"
#include "risklib/marssim/MARSSIMSampleSize.h"
#include "risklib/marssim/modMARSSIM.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/marssim/frmMARSSIMElipgridFail.h"
#include "risklib/ui/marssim/frmMARSSIMElipgridPass.h"
#include "risklib/ui/marssim/frmMARSSIMInstrumentCheck.h"

namespace {

constexpr long kClassI = 0, kClassII = 1, kClassIII = 2;
const char *const kMARSSIMTable = "MARSSIM";

MARSSIMAnalysisWindows::Analysis AnalysisOf(long testType, long classType, const std::vector<double> &survey,
                                            const std::string &contaminant, double dcglW, double dcglEmc,
                                            double lbgr, double sigma, double alpha, double beta,
                                            long originalSamples) {
  MARSSIMAnalysisWindows::Analysis analysis;
  analysis.testType = testType;
  analysis.classType = classType;
  analysis.surveyData = survey;
  analysis.contaminantName = contaminant;
  analysis.dcglW = dcglW;
  analysis.dcglEmc = dcglEmc;
  analysis.lbgr = lbgr;
  analysis.alpha = alpha;
  analysis.sigma = sigma;
  analysis.beta = beta;
  analysis.numberOfOriginalSamples = originalSamples;
  return analysis;
}

} // namespace

bool MARSSIMLibrary::AnalysisCanRun(dao::Database &database, const std::vector<double> &surveyData,
                                    const std::string &contaminant, double &dcglW, double &alpha,
                                    bool passedIn) const {
  if (surveyData.empty()) {
    plova::Inform("No data available.");
    return false;
  }
  bool dcglFound = true, alphaFound = true;
  if (!passedIn) {
    dcglW = modMARSSIM::ReadDCGLw(database, contaminant, kMARSSIMTable, dcglFound);
    alpha = modMARSSIM::ReadAlpha(database, contaminant, kMARSSIMTable, alphaFound);
  }
  if (!dcglFound || !(dcglW > 0)) {
    plova::Inform("No DCGLw available for " + contaminant + ".");
    return false;
  }
  // A test at an alpha the table does not hold would decide at a level nobody chose.
  if (!alphaFound) {
    plova::Inform("No alpha available for " + contaminant + ".");
    return false;
  }
  return true;
}

void MARSSIMLibrary::MARSSIMPerformAnalysisSignTest(
    dao::Database &adbDataBase, long alTestType, long alClassType, const std::vector<double> &adSurveyData,
    const std::string &asContaminantName, double &adDCGLw, double adDCGLemc, double adLBGR, double adSigma,
    double &adAlpha, double adBeta, long alNumberofOriginalSamples, bool abKOVAPassesInTheData,
    const std::string &asNameofLockedDesign, const std::string &asHTMLReportDirectory,
    const std::string &asHTMLReportName, bool &abOK) {
  abOK = false;
  if (!AnalysisCanRun(adbDataBase, adSurveyData, asContaminantName, adDCGLw, adAlpha, abKOVAPassesInTheData))
    return;
  const auto analysis = AnalysisOf(alTestType, alClassType, adSurveyData, asContaminantName, adDCGLw,
                                   adDCGLemc, adLBGR, adSigma, adAlpha, adBeta, alNumberofOriginalSamples);
  abOK = plova::Create<MARSSIMAnalysisWindows>()->SignTest(
      adbDataBase, analysis, {asNameofLockedDesign, asHTMLReportDirectory, asHTMLReportName});
}

void MARSSIMLibrary::MARSSIMPerformAnalysisWRSTest(
    dao::Database &adbDataBase, long alTestType, long alClassType, const std::vector<double> &adSurveyData,
    const std::vector<double> &adBackgroundData, const std::string &asContaminantName,
    const std::string &asBackgroundName, double &adDCGLw, double adDCGLemc, double adLBGR, double adSigma,
    double &adAlpha, double adBeta, long alNumberofOriginalSamples, long alNumberofReferenceSamples,
    bool abKOVAPassesInTheData, const std::string &asNameofLockedDesign,
    const std::string &asHTMLReportDirectory, const std::string &asHTMLReportName, bool &abOK) {
  abOK = false;
  if (!AnalysisCanRun(adbDataBase, adSurveyData, asContaminantName, adDCGLw, adAlpha, abKOVAPassesInTheData))
    return;
  // The rank sum test compares the survey unit with a reference area: without its data
  // there is nothing to compare.
  if (adBackgroundData.empty()) {
    plova::Inform("No reference area data available for " + asContaminantName + ".");
    return;
  }
  auto analysis = AnalysisOf(alTestType, alClassType, adSurveyData, asContaminantName, adDCGLw, adDCGLemc,
                             adLBGR, adSigma, adAlpha, adBeta, alNumberofOriginalSamples);
  analysis.backgroundData = adBackgroundData;
  analysis.backgroundName = "Reference- " + asBackgroundName;
  analysis.numberOfReferenceSamples = alNumberofReferenceSamples;
  abOK = plova::Create<MARSSIMAnalysisWindows>()->WRSTest(
      adbDataBase, analysis, {asNameofLockedDesign, asHTMLReportDirectory, asHTMLReportName});
}

void MARSSIMLibrary::MARSSIMInstrumentCheck(dao::Database &adbDataBase,
                                            const std::string &asContaminantSelected,
                                            bool &abInstrumentCheckPassed) {
  frmMARSSIMInstrumentCheck window;
  window.setDatabase(&adbDataBase);
  window.setContaminantName(asContaminantSelected);
  window.setMARSSIMRecordsetName("");
  window.setSampleN(mSampleN);
  window.setSurveyArea(mSurveyArea);
  window.ShowModal();
  mSampleNAlternative = window.SampleNAlternative();
  abInstrumentCheckPassed = window.InstrumentCheckPassed();
  mHotSpotGridArea = abInstrumentCheckPassed ? window.GridArea() : window.GridAreaAF();
  window.Unload();
}

void MARSSIMLibrary::ShowMeTheMARSSIM(
    dao::Database &adbDataBase, std::string &asContaminantSelected, long &alTestType, long &alClassType,
    double &adSurveyArea, double &adDCGLw, double &adAreaFactor, double &adDCGLemc, double &adLBGR,
    double &adSigmaValue, double &adAlpha, double &adBeta, bool &abInstrumentCheckPassed,
    std::string &asUnits, std::string &asInstrumentType, std::string &asInstrumentRad, double &adMDC,
    double &adGridArea, double &adGridAreaRevised, double &adGridAreaUsed, long &alSampleN,
    long &alSampleNAlternative, long &alSampleNUsed, double &adElipGridAxisLength, double &adElipGridShape,
    double &adElipGridAngle, double &adElipGridXLength, double &adElipGridGridType, double &adElipGridRatio,
    double &adElipGridProbability, const std::string &asHTMLReportDirectory,
    const std::string &asHTMLReportName, bool &abOK) {
  if (alClassType == kClassI || alClassType == kClassII) {
    frmMARSSIMInstrumentCheck window;
    // The sample size window of step 1 is handed the project database.
    window.setDatabase(&adbDataBase);
    window.setContaminantName(asContaminantSelected);
    window.setTestType(alTestType);
    window.setSurveyArea(adSurveyArea);
    window.setDCGLw(adDCGLw);
    window.setAF(adAreaFactor);
    window.setDCGLemc(adDCGLemc);
    window.setLBGR(adLBGR);
    window.setSigmaValue(adSigmaValue);
    window.setAlpha(adAlpha);
    window.setBeta(adBeta);
    window.setInstrumentCheckPassed(abInstrumentCheckPassed);
    window.setUnits(asUnits);
    window.setInstrumentType(asInstrumentType);
    window.setInstrumentRad(asInstrumentRad);
    window.setGridArea(adGridArea);
    window.setGridAreaAF(adGridAreaRevised);
    window.setMDC(adMDC);
    window.setElipGridAxisLength(adElipGridAxisLength);
    window.setElipGridShape(adElipGridShape);
    window.setElipGridAngle(adElipGridAngle);
    window.setElipGridXLength(adElipGridXLength);
    window.setElipGridGridType(adElipGridGridType);
    window.setElipGridRatio(adElipGridRatio);
    window.setElipGridProbability(adElipGridProbability);
    window.ShowTheForm();
    abOK = window.Proceed();
    // A cancelled design gives nothing back: the caller's values stay as they were.
    if (abOK) {
      asContaminantSelected = window.ContaminantName();
      alTestType = window.TestType();
      adSurveyArea = window.SurveyArea();
      adDCGLw = window.DCGLw();
      adAreaFactor = window.AF();
      adDCGLemc = window.DCGLemc();
      adLBGR = window.LBGR();
      adSigmaValue = window.SigmaValue();
      adAlpha = window.Alpha();
      adBeta = window.Beta();
      abInstrumentCheckPassed = window.InstrumentCheckPassed();
      asUnits = window.Units();
      asInstrumentType = window.InstrumentType();
      asInstrumentRad = window.InstrumentRad();
      adGridArea = window.GridArea();
      adGridAreaRevised = window.GridAreaAF();
      adGridAreaUsed = window.GridAreaUsed();
      adMDC = window.MDC();
      alSampleN = window.SampleN();
      alSampleNAlternative = window.SampleNAlternative();
      alSampleNUsed = window.SampleNUsed();
    }
    window.Unload();
    return;
  }
  if (alClassType != kClassIII || (alTestType != 1 && alTestType != 2))
    return;
  MARSSIMSampleSize::TestValues values{adAlpha, adBeta, adDCGLw, adSigmaValue, adLBGR};
  MARSSIMSampleSize::Request request;
  request.test = alTestType;
  request.analyte = asContaminantSelected;
  request.criterionDescription = "DCGLw";
  request.emptyKOVAFile = true;
  request.reportDirectory = asHTMLReportDirectory;
  request.reportName = asHTMLReportName;
  MARSSIMSampleSize::Sizes sizes;
  sizes.surveyUnit = alSampleNUsed;
  abOK = MARSSIMSampleSize::AskForSampleSize(adbDataBase, request, values, sizes);
  if (!abOK)
    return;
  adAlpha = values.alpha;
  adBeta = values.beta;
  adSigmaValue = values.sigma;
  adLBGR = values.lbgr;
  adDCGLw = values.dcglW;
  alSampleNUsed = sizes.surveyUnit;
}

void MARSSIMLibrary::MARSSIMSampleDesignStep1(dao::Database &adbDataBase,
                                              const std::string &asContaminantSelected, long alTestType,
                                              double adSurveyArea, bool &abInstrumentCheckPassed,
                                              const std::string &asHTMLReportDirectory,
                                              const std::string &asHTMLReportName, bool &abOK) {
  MARSSIMSampleSize::TestValues values{mAlpha, mBeta, mDCGLw, mSigmaValue, mLBGR};
  MARSSIMSampleSize::Request request;
  request.test = alTestType;
  request.analyte = asContaminantSelected;
  request.criterionDescription = alTestType == 1 ? "DCGL" : "";
  request.analysisType = 1;
  request.reportDirectory = asHTMLReportDirectory;
  request.reportName = asHTMLReportName;
  MARSSIMSampleSize::Sizes sizes;
  // The caller learns whether the analyst settled a sample size.
  abOK = MARSSIMSampleSize::AskForSampleSize(adbDataBase, request, values, sizes);
  if (!abOK)
    return;
  mAlpha = values.alpha;
  mBeta = values.beta;
  mDCGLw = values.dcglW;
  mSigmaValue = values.sigma;
  mLBGR = values.lbgr;
  mSampleN = sizes.surveyUnit;
  mSurveyArea = adSurveyArea;
  MARSSIMInstrumentCheck(adbDataBase, asContaminantSelected, abInstrumentCheckPassed);
}

void MARSSIMLibrary::MARSSIMSampleDesignStep2(dao::Database &, bool abInstrumentCheckPassed,
                                              double adHotSpotSize, long alSampleSizeOriginal,
                                              double adProbabilityOriginal, long alSampleSizeAlternative,
                                              double adProbabilityAlternative, long &alSampleSizeFinal,
                                              bool &abOK) {
  if (abInstrumentCheckPassed) {
    frmMARSSIMElipgridPass window;
    window.setHotSpotSize(adHotSpotSize);
    window.setOriginalProbability(adProbabilityOriginal);
    window.setSampleSizeOriginal(alSampleSizeOriginal);
    window.ShowTheForm();
    abOK = window.Proceed();
    if (abOK)
      alSampleSizeFinal = alSampleSizeOriginal;
    return;
  }
  frmMARSSIMElipgridFail window;
  window.setHotSpotSize(adHotSpotSize);
  window.setOriginalProbability(adProbabilityOriginal);
  window.setSampleSizeOriginal(alSampleSizeOriginal);
  window.setAlternativeProbability(adProbabilityAlternative);
  window.setSampleSizeAlternative(alSampleSizeAlternative);
  window.ShowTheForm();
  abOK = window.Proceed();
  if (abOK)
    alSampleSizeFinal = window.SampleSizeFinal();
}

template <> std::unique_ptr<MARSSIM> plova::MakeWindow<MARSSIM>() {
  return std::make_unique<MARSSIMLibrary>();
}
