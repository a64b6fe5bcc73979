/*
 * Works out a sample size for the sign test by one of three methods, on top of a base window that
 * supplies the shared inputs and fields. cmdUpdate_Click reads the inputs into members, runs the
 * chosen method and leaves the result in mOk and mSampleSize, which PopulateForm then displays.
 */
#include "risklib/ui/stats/frmStatisticsSignTestSampleSize.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/forms/FormsComboBox.h"
#include "platform/vbrt/Format.h"
#include "risklib/stats/modStats.h"
#include "risklib/ui/common/LibraryWindow.h"

// The order of these captions is the numbering that cmdUpdate_Click switches on: the table is 0,
// the ratio 1 and the probability 2. Reordering them means reordering the cases.
frmStatisticsSignTestSampleSize::frmStatisticsSignTestSampleSize(QWidget *parent)
    : frmStatisticsSampleSizeMethods(
          QStringLiteral("Sign Test Sample Size"),
          {QStringLiteral("D/SD Table Lookup"), QStringLiteral("D/SD Approximation- Select D/SD Ratio"),
           QStringLiteral("D/SD Approximation- Enter Estimated Probability (0.5 < p < 1)")},
          QStringLiteral("Update"), parent) {
  setObjectName("frmStatisticsSignTestSampleSize");
  auto *extras = new QVBoxLayout(StepOneExtras());
  extras->setContentsMargins(0, 0, 0, 0);
  lblDecisionCriterion = new QLabel;
  lblDecisionCriterion->setObjectName("lblDecisionCriterion");
  extras->addWidget(lblDecisionCriterion);
  StepThreeExtras()->hide();
}

void frmStatisticsSignTestSampleSize::PopulateForm() {
  lblDecisionCriterionDescription->setText(QString::fromStdString(mDescription));
  lblDecisionCriterion->setText(
      QString::fromStdString("Decision Criterion = " + vbrt::GeneralNumber(mDecisionCriterion)));
  ShowCommonMembers();
  txtSampleSize->setText(QString::fromStdString("Number of Samples = " + vbrt::GeneralNumber(mSampleSize)));
}

void frmStatisticsSignTestSampleSize::cmdUpdate_Click() {
  mAlpha = plova::ListNumber(cmbAlpha->Text());
  mBeta = plova::ListNumber(cmbBeta->Text());
  CheckStandardDeviation();
  TakeMethodInputs();
  switch (Method()) {
  case 0:
    // The test of mDatabase comes first so that a null pointer is never dereferenced; mOk is then
    // false.
    mOk = mDatabase &&
          modStats::SignTestSampleSizeFromTable(*mDatabase, mAlpha, mBeta, mTableRatio, mSampleSize);
    // Without a database the look-up is not run and would leave the size of an earlier method
    // standing, so a former 25 is replaced by 0.
    if (!mDatabase)
      mSampleSize = 0;
    break;
  case 1:
    mOk = modStats::SignTestSampleSizeEstimateFromDeltaSD(mAlpha, mBeta, mRatio, mSampleSize);
    break;
  case 2:
    mOk = modStats::SignTestSampleSizeEstimateFromProbability(mAlpha, mBeta, mEstimatedProbability,
                                                              mSampleSize);
    break;
  default:
    break;
  }
  PopulateForm();
}
