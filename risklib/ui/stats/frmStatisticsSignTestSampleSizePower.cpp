/*
 * Fits the one-sample sign test into the shared sample size and power window by overriding its
 * hooks. ComputeCurve fills the inherited curve, sample size and critical value, and the other
 * overrides turn those members into texts and export rows.
 */
#include "risklib/ui/stats/frmStatisticsSignTestSampleSizePower.h"

#include <QLineEdit>

#include "platform/forms/MsgBox.h"

frmStatisticsSignTestSampleSizePower::frmStatisticsSignTestSampleSizePower(QWidget *parent)
    : frmStatisticsSampleSizePower(QStringLiteral("Sign Test Sample Size and Power"), 1054, false, parent) {
  setObjectName("frmStatisticsSignTestSampleSizePower");
}

// The inputs and the results are all inherited members; the returned flag is that of
// SignTestPowerCurve.
bool frmStatisticsSignTestSampleSizePower::ComputeCurve() {
  return ModMARSSIMPower::SignTestPowerCurve(mDCGLw, mAlpha, mBeta, mSigma, mShift, mCurve,
                                             mSurveyUnitSampleSize, mCriticalValue);
}

void frmStatisticsSignTestSampleSizePower::ShowSampleSizes() {
  txtN->setText(QString::number(mSurveyUnitSampleSize));
}

void frmStatisticsSignTestSampleSizePower::ShowNoSampleSizes() {
  txtN->setText(QStringLiteral("NA"));
}

plova::TextGrid frmStatisticsSignTestSampleSizePower::ResultRows() {
  plova::TextGrid rows = CommonResultRows();
  // The critical value goes after the common rows, so their positions in the export stay the same.
  rows.push_back({"Sign Test Critical Value = ", CriticalValueText()});
  return rows;
}

// Sigma becomes a small positive number, and ShowSigma then brings the display in line with the
// member.
void frmStatisticsSignTestSampleSizePower::ReplaceNonPositiveSigma() {
  mSigma = 0.01;
  ShowSigma();
}

std::string frmStatisticsSignTestSampleSizePower::AdjustedMessage() const {
  return "Values of delta/sigma less than 0.1 result\r\n"
         "in unrealistically large sample sizes. LBGR ajusted accordingly.";
}

int frmStatisticsSignTestSampleSizePower::ListMessageIcon() const {
  return forms::vbInformation;
}
