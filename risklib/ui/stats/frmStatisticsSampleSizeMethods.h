#pragma once
// What the sign test and the Wilcoxon rank sum sample size windows share: the decision
// criteria of step 1 (alpha, beta, an LBGR slider in whole numbers, the standard deviation
// and the decision diagram), the three methods of step 2 (a look-up in the project's sample
// size tables, an approximation from a chosen ratio of shift to standard deviation, an
// approximation from an estimated probability) with their ratio lists, and step 3's
// number of samples. The windows write nothing anywhere: their results are their members.
#include <string>
#include <vector>

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dao {
class Database;
}
namespace forms {
class Canvas;
class FormsComboBox;
class FormsOptionButton;
class FormsSlider;
class PictureBox;
} // namespace forms

class frmStatisticsSampleSizeMethods : public QDialog {
public:
  ~frmStatisticsSampleSizeMethods() override;

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  void setDatabase(dao::Database *database) { mDatabase = database; }
  double Alpha() const { return mAlpha; }
  void setAlpha(double value) { mAlpha = value; }
  double Beta() const { return mBeta; }
  void setBeta(double value) { mBeta = value; }
  double LBGR() const { return mLBGR; }
  void setLBGR(double value) { mLBGR = value; }
  double StandardDeviation() const { return mStandardDeviation; }
  void setStandardDeviation(double value) { mStandardDeviation = value; }
  double SampleSize() const { return mSampleSize; }
  void setSampleSize(double value) { mSampleSize = value; }
  double Ratio_Delta_SD() const { return mRatio; }
  void setRatio_Delta_SD(double value) { mRatio = value; }
  double TableRatioUsed() const { return mTableRatio; }
  void setTableRatioUsed(double value) { mTableRatio = value; }
  double EstimatedProbability() const { return mEstimatedProbability; }
  void setEstimatedProbability(double value) { mEstimatedProbability = value; }
  void setDecisionCriterion(double value) { mDecisionCriterion = value; }
  void setAnalyte(const std::string &name) { mAnalyte = name; }
  bool Ok() const { return mOk; }
  void setOk(bool ok) { mOk = ok; }
  void setDecisionCriterionDescription(const std::string &text) { mDescription = text; }
  // The selected method: 0 table, 1 approximation from a ratio, 2 from a probability.
  int Method() const;

  // The window's loading, in the order the methods and lists expect.
  void FormLoad();
  // Loads and shows the window modally; returns when it is hidden.
  void ShowTheForm();
  virtual void PopulateForm() = 0;
  void PopulateComboBoxes();
  // Takes alpha, beta, LBGR and the standard deviation from the controls and draws the
  // decision diagram.
  void RefreshGraph(forms::Canvas &picture);
  // Draws the polyline of the points under a title and two axis titles, with the gray
  // region between the window's LBGR and criterion.
  void DrawPowerCurveLineGraph(forms::Canvas &picture, const std::vector<double> &x,
                               const std::vector<double> &y, const std::string &title,
                               const std::string &xTitle, const std::string &yTitle);

  // --- controls
  QGroupBox *Frame1;
  forms::FormsComboBox *cmbAlpha, *cmbBeta, *cmbDelta_SDRatios, *cmbDelta_SDRatiosApproximations;
  forms::FormsSlider *sldLBGR;
  QLabel *lblDecisionCriterionDescription, *lblLBGRMax, *lblDelta, *lblDelta_SDRatio, *txtSampleSize;
  QLineEdit *txtStandardDeviation, *txtEstimatedProbability;
  forms::PictureBox *picPowerCurve;
  std::vector<forms::FormsOptionButton *> optMethod;
  QPushButton *cmdUpdateGraph, *Command1, *cmdUpdate, *cmdOK, *cmdHelp;

  // --- handlers
  void Command1_Click();
  virtual void cmdUpdate_Click() = 0;
  void sldLBGR_Click();
  void cmdOK_Click();

protected:
  frmStatisticsSampleSizeMethods(const QString &caption, const QStringList &methodCaptions,
                                 const QString &calculateCaption, QWidget *parent);
  // The layout places the test's own step 1 labels and step 3 controls here.
  QWidget *StepOneExtras();
  QWidget *StepThreeExtras();
  virtual void MethodChosen(int method);
  // The standard deviation check of "Update" and "Update Ratios": the box's positive
  // number, else 0 with its message.
  void CheckStandardDeviation();
  // What "Update" and "Calculate" take from the lists and boxes before a method runs.
  void TakeMethodInputs();
  // The part of PopulateForm that both windows show the same way.
  void ShowCommonMembers();

  dao::Database *mDatabase = nullptr;
  double mAlpha = 0, mBeta = 0, mLBGR = 0, mStandardDeviation = 0, mSampleSize = 0, mRatio = 0,
         mTableRatio = 0, mEstimatedProbability = 0, mDecisionCriterion = 0;
  std::string mAnalyte, mDescription;
  bool mOk = false;

private:
  long mRiskHelpContextID = 1023;
  QWidget *mStepOneExtras, *mStepThreeExtras;
};
