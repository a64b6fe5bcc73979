#pragma once
// "Beta Distribution": alpha and beta of one value class of a prior, with the mean and
// variance they give and a preview of the density. A new window is made for every class
// edited.
#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace forms {
class PictureBox;
}

class frmBetaDistributionChoices : public forms::DialogBase {
  Q_OBJECT
public:
  explicit frmBetaDistributionChoices(QWidget *parent = nullptr);

  // The variance (not its square root) and the mean of Beta(alpha, beta); -1e20 unless
  // both are above 0.
  double Sigma(double alpha, double beta) const;
  double Mu(double alpha, double beta) const;
  void AddMuAndSigmaCaption(double mu, double sigmaSquared);
  // Shows the dialog modally for one class; unless cancelled, alpha and beta come back as
  // typed. Values that are not positive are told first and shown as they are.
  void ShowTheForm(double &alpha, double &beta, bool &canceled);
  // Both boxes must hold numbers above 0; the first that does not is told.
  void CheckForm(bool &ok);

  void cmdPreview_Click();
  void cmdOk_Click();

  QLineEdit *Text1;
  QLineEdit *Text2;
  QLabel *lblMu;
  QLabel *lblSigma;
  forms::PictureBox *pbxProfessionalJudgementEntry;
  QWidget *Shape1;
  QPushButton *cmdPreview;
  QPushButton *cmdOk;
  QPushButton *cmdCancel;
  QPushButton *cmdStepHelp;

private:
  void Preview(double alpha, double beta);
};
