/*
 * Calculates a total number of samples and shows how it divides between a survey unit and a
 * reference area. An update reads the inputs into members, corrects those out of range, runs the
 * calculation of the chosen method and finally rewrites the form from the members. The proportion
 * box is both input and output, so a corrected value appears in it after the update.
 */
#include "risklib/ui/stats/frmStatisticsWilcoxonRankSumSampleSize.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/forms/FormsComboBox.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/stats/modStats.h"
#include "risklib/ui/common/LibraryWindow.h"

// The order of the three method names has to match the case numbers in cmdUpdate_Click and the
// test for method 0 in MethodChosen.
frmStatisticsWilcoxonRankSumSampleSize::frmStatisticsWilcoxonRankSumSampleSize(QWidget *parent)
    : frmStatisticsSampleSizeMethods(
          QStringLiteral("Wilcoxon Rank Sum Sample Size"),
          {QStringLiteral("Delta / Standard Deviation Table Lookup"),
           QStringLiteral("D/SD Approximation- Select D/SD Ratio"),
           QStringLiteral("D/SD Approximation- Enter Estimated Probability (0.5 < p < 1)")},
          QStringLiteral("Calculate"), parent) {
  setObjectName("frmStatisticsWilcoxonRankSumSampleSize");
  auto *one = new QVBoxLayout(StepOneExtras());
  one->setContentsMargins(0, 0, 0, 0);
  lblLBGR = new QLabel;
  lblLBGR->setObjectName("lblLBGR");
  one->addWidget(lblLBGR);
  auto *three = new QVBoxLayout(StepThreeExtras());
  three->setContentsMargins(0, 0, 0, 0);
  // Despite their names these two are labels, written by PopulateForm; of the widgets made here
  // only the proportion is typed.
  txtSurveySampleSize = new QLabel;
  txtSurveySampleSize->setObjectName("txtSurveySampleSize");
  txtReferenceSampleSize = new QLabel;
  txtReferenceSampleSize->setObjectName("txtReferenceSampleSize");
  txtProportionSurveyUnit = new QLineEdit;
  txtProportionSurveyUnit->setObjectName("txtProportionSurveyUnit");
  three->addWidget(txtSurveySampleSize);
  three->addWidget(txtReferenceSampleSize);
  auto *proportion = new QHBoxLayout;
  proportion->addWidget(new QLabel(QStringLiteral("Proportion of samples in survey unit =")));
  proportion->addWidget(txtProportionSurveyUnit);
  three->addLayout(proportion);
}

// Changes just the box, not mProportion: the 0.5 takes effect when CheckProportion reads the text
// at the next update. Leaving method 0 unlocks the box with 0.5 still in it.
void frmStatisticsWilcoxonRankSumSampleSize::MethodChosen(int method) {
  if (method == 0)
    txtProportionSurveyUnit->setText(QStringLiteral("0.5"));
  txtProportionSurveyUnit->setEnabled(method != 0);
}

void frmStatisticsWilcoxonRankSumSampleSize::PopulateForm() {
  lblDecisionCriterionDescription->setText(
      QString::fromStdString(mDescription + " = " + vbrt::GeneralNumber(mDecisionCriterion)));
  lblLBGR->setText(QString::fromStdString("Lower Bound Gray Region (LBGR) = " + vbrt::GeneralNumber(mLBGR)));
  ShowCommonMembers();
  txtProportionSurveyUnit->setText(QString::fromStdString(vbrt::GeneralNumber(mProportion)));
  txtSampleSize->setText(
      QString::fromStdString("Total number of samples = " + vbrt::GeneralNumber(mSampleSize)));
  // The two parts shown always follow from the total and the proportion.
  txtSurveySampleSize->setText(QString::fromStdString("Total number of survey unit samples = " +
                                                      vbrt::GeneralNumber(mSampleSize * mProportion)));
  // With a total of 40 and a proportion of 0.25 the form shows 10 survey unit samples and 30
  // reference area samples.
  txtReferenceSampleSize->setText(QString::fromStdString(
      "Total number of reference area samples = " + vbrt::GeneralNumber((1 - mProportion) * mSampleSize)));
}

// Text that is not a number becomes -1, so it fails the same range test as a bad number and gets
// the same message. Both ends are excluded: 0 or 1 would leave one of the two groups without
// samples.
void frmStatisticsWilcoxonRankSumSampleSize::CheckProportion() {
  const std::string text = txtProportionSurveyUnit->text().toStdString();
  const double value = vbrt::IsNumeric(text) ? vbrt::NumberUnlessRetyped(text, mProportion) : -1;
  if (value > 0 && value < 1) {
    mProportion = value;
    return;
  }
  plova::Inform("Proportion of samples in survey unit must be between 0 and 1.");
  mProportion = 0.5;
}

// The checks come before the switch because the calculations use the corrected members, not the
// text in the boxes.
void frmStatisticsWilcoxonRankSumSampleSize::cmdUpdate_Click() {
  mAlpha = plova::ListNumber(cmbAlpha->Text());
  mBeta = plova::ListNumber(cmbBeta->Text());
  CheckStandardDeviation();
  CheckProportion();
  TakeMethodInputs();
  switch (Method()) {
  // The look-up takes no proportion; the even split shown for it rests on the 0.5 that
  // MethodChosen put in the box. With no database mOk becomes false and all sizes are zeroed, so
  // no earlier result stays on the form.
  case 0:
    mOk =
        mDatabase && modStats::WRSTestSampleSizeFromTable(*mDatabase, mAlpha, mBeta, mTableRatio, mSampleSize,
                                                          mSurveySampleSize, mReferenceSampleSize);
    if (!mDatabase)
      mSampleSize = mSurveySampleSize = mReferenceSampleSize = 0;
    break;
  case 1:
    mOk = modStats::WRSTestSampleSizeEstimateFromDeltaSD(mAlpha, mBeta, mRatio, mProportion, mSampleSize,
                                                         mSurveySampleSize, mReferenceSampleSize);
    break;
  case 2:
    mOk = modStats::WRSTestSampleSizeEstimateFromProbability(mAlpha, mBeta, mEstimatedProbability,
                                                             mProportion, mSampleSize, mSurveySampleSize,
                                                             mReferenceSampleSize);
    break;
  // Any other method leaves mOk and the sizes as they were, and the form shows them again.
  default:
    break;
  }
  PopulateForm();
}
