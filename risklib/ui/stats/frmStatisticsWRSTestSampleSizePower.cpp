/*
 * Supplies the two-group side of a sample size and power window: one library call in ComputeCurve
 * yields the power curve, both sample sizes and the critical value. The Show methods then write
 * the sizes into text boxes. ResultRows reads the reference size back from its box, so a Show
 * method has to run before rows are built.
 */
#include "risklib/ui/stats/frmStatisticsWRSTestSampleSizePower.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/forms/MsgBox.h"
#include "risklib/common/LibraryMessage.h"

frmStatisticsWRSTestSampleSizePower::frmStatisticsWRSTestSampleSizePower(QWidget *parent)
    : frmStatisticsSampleSizePower(QStringLiteral("WRS Sample Size and Power"), 1056, true, parent) {
  setObjectName("frmStatisticsWRSTestSampleSizePower");
}

// NaN fails this comparison too and so also ends as 0.01.
void frmStatisticsWRSTestSampleSizePower::setSigma(double value) {
  if (value > 0) {
    mSigma = value;
    return;
  }
  plova::Inform("Sigma must be greater than 0. Reset to a value of 0.01.");
  mSigma = 0.01;
}

// The call fills in both sizes, so the total is added after it, whether or not a curve was drawn.
bool frmStatisticsWRSTestSampleSizePower::ComputeCurve() {
  const bool drawn = ModMARSSIMPower::WRSTestPowerCurve(mDCGLw, mAlpha, mBeta, mSigma, mShift, mCurve,
                                                        mSurveyUnitSampleSize, mReference, mCriticalValue);
  mTotal = mSurveyUnitSampleSize + mReference;
  return drawn;
}

void frmStatisticsWRSTestSampleSizePower::ShowSampleSizes() {
  txtN->setText(QString::number(mSurveyUnitSampleSize));
  txtM->setText(QString::number(mReference));
  txtM->show();
  LblReferenceArea->show();
}

void frmStatisticsWRSTestSampleSizePower::ShowNoSampleSizes() {
  txtN->setText(QStringLiteral("NA"));
  txtM->setText(QStringLiteral("NA"));
}

// After ShowNoSampleSizes the reference row reads NA, because its text comes from the box and not
// from mReference.
plova::TextGrid frmStatisticsWRSTestSampleSizePower::ResultRows() {
  plova::TextGrid rows = CommonResultRows();
  rows.push_back({"Reference Area Sample Size = ", txtM->text().toStdString()});
  rows.push_back({"WRS Test Critical Value = ", CriticalValueText()});
  return rows;
}

// Tests nothing itself: it overwrites whatever sigma is held, then refreshes the form from the new
// value.
void frmStatisticsWRSTestSampleSizePower::ReplaceNonPositiveSigma() {
  forms::MsgBox(QStringLiteral("Sigma must be greater than zero. Sigma reset to 0.1."), forms::vbOKOnly,
                QStringLiteral("KOVA 4"));
  mSigma = 0.1;
  ShowSigma();
}

std::string frmStatisticsWRSTestSampleSizePower::AdjustedMessage() const {
  return "Values of (Criterion-LBGR)/Sigma less than 0.1 result\r\n"
         "in unrealistically large sample sizes. LBGR adjusted accordingly.";
}

int frmStatisticsWRSTestSampleSizePower::ListMessageIcon() const {
  return forms::vbExclamation;
}
