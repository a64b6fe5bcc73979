/*
 * Lets the user type alpha and beta, see the resulting density with its mean and variance, and
 * accept or cancel the pair. ShowTheForm fills the boxes, draws a first preview and runs the
 * dialog modally. Preview and Use This both pass through CheckForm, so neither goes on with text
 * that is not a positive number. The boxes hold the only copy of the typed values, which are
 * parsed again each time they are needed.
 */
#include "main/ui/analysis/frmBetaDistributionChoices.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main/analysis/PriorPainting.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/ui/DialogControls.h"
#include "main/ui/analysis/BetaPreview.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/vbrt/Format.h"

namespace {

constexpr long kHelpContext = 1504;

// A positive number typed in the box, or nothing.
bool PositiveNumber(const QLineEdit &box, double &value) {
  const std::string text = box.text().toStdString();
  // Empty or non-numeric text leaves value untouched, and CDbl sees only text that passed this
  // test.
  if (text.empty() || !vbrt::IsNumeric(text))
    return false;
  value = vbrt::CDbl(text);
  // Zero is refused: "0.5" gives true, while "0" and "-2" give false although value has been set
  // by then.
  return value > 0;
}

// Mean and variance of one class as the value classes compute them.
clsAlphaBetaData OneClass(double alpha, double beta) {
  // Only class 1 is filled, so Mu and Sigma must read index 1.
  clsAlphaBetaData data;
  data.setAlpha(1, alpha);
  data.setBeta(1, beta);
  return data;
}

} // namespace

frmBetaDistributionChoices::frmBetaDistributionChoices(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmBetaDistributionChoices");
  setWindowTitle("Beta Distribution");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint & ~Qt::WindowContextHelpButtonHint);
  auto *layout = new QHBoxLayout(this);
  auto *left = new QVBoxLayout;
  auto *boxes = new QGridLayout;
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Text2 = new QLineEdit(this);
  Text2->setObjectName("Text2");
  boxes->addWidget(new QLabel("Alpha", this), 0, 0);
  boxes->addWidget(Text1, 0, 1);
  boxes->addWidget(new QLabel("Beta", this), 1, 0);
  boxes->addWidget(Text2, 1, 1);
  left->addLayout(boxes);
  lblMu = new QLabel(this);
  lblMu->setObjectName("lblMu");
  lblSigma = new QLabel(this);
  lblSigma->setObjectName("lblSigma");
  left->addWidget(lblMu);
  left->addWidget(lblSigma);
  left->addStretch();
  cmdPreview = NamedButton(this, "cmdPreview", "Preview");
  cmdOk = NamedButton(this, "cmdOk", "Use This");
  cmdCancel = NamedButton(this, "cmdCancel", "Cancel");
  cmdStepHelp = NamedButton(this, "cmdStepHelp", "Help");
  for (QPushButton *button : {cmdPreview, cmdOk, cmdCancel, cmdStepHelp})
    left->addWidget(button);
  layout->addLayout(left);
  pbxProfessionalJudgementEntry = new forms::PictureBox(this);
  pbxProfessionalJudgementEntry->setObjectName("pbxProfessionalJudgementEntry");
  pbxProfessionalJudgementEntry->setFixedSize(300, 260);
  // A hidden child of the picture box; Preview hands it to the graph set-up as the reference
  // shape.
  Shape1 = new QWidget(pbxProfessionalJudgementEntry);
  Shape1->setObjectName("Shape1");
  Shape1->resize(8, 8);
  Shape1->hide();
  layout->addWidget(pbxProfessionalJudgementEntry);

  connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { HideWithCancel(); });
  connect(cmdStepHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdStepHelp); });
  setClosePolicy(ClosePolicy::Cancel);
  modDatabaseOperations::SetFormHelpContext(*this, kHelpContext);
  modMiscellaneousCode::CenterForm(*this);
}

double frmBetaDistributionChoices::Sigma(double alpha, double beta) const {
  // Gives the variance, not the standard deviation; AddMuAndSigmaCaption expects it in that
  // squared form.
  return OneClass(alpha, beta).Variance(1);
}

double frmBetaDistributionChoices::Mu(double alpha, double beta) const {
  return OneClass(alpha, beta).Probability(1);
}

void frmBetaDistributionChoices::AddMuAndSigmaCaption(double mu, double sigmaSquared) {
  lblMu->setText(QString::fromStdString(priorpainting::MuCaption(mu)));
  lblSigma->setText(QString::fromStdString(priorpainting::SigmaCaption(sigmaSquared)));
}

void frmBetaDistributionChoices::Preview(double alpha, double beta) {
  AddMuAndSigmaCaption(Mu(alpha, beta), Sigma(alpha, beta));
  priorwindows::ShowBetaPreview(*pbxProfessionalJudgementEntry, Shape1, this, alpha, beta);
}

// Alpha and beta are both input and output: they fill the boxes and are overwritten only after an
// accepted close, so a cancel leaves the caller's values alone. The canceled flag is set either
// way.
void frmBetaDistributionChoices::ShowTheForm(double &alpha, double &beta, bool &canceled) {
  Text1->setText(QString::fromStdString(vbrt::GeneralNumber(alpha)));
  Text2->setText(QString::fromStdString(vbrt::GeneralNumber(beta)));
  // The message does not end the call. With alpha 0 and beta 2 the window still opens, its preview
  // box empty, and the values can be corrected there.
  if (!(alpha > 0 && beta > 0))
    forms::MsgBox("You must use postive values for alpha and beta.", forms::vbOKOnly);
  Preview(alpha, beta);
  const bool ok = ShowModal();
  canceled = !ok || Canceled();
  if (canceled)
    return;
  // The boxes are read again, so edits made after the last preview count. cmdOk_Click accepts only
  // after CheckForm has passed both texts, which CDbl relies on.
  alpha = vbrt::CDbl(Text1->text().toStdString());
  beta = vbrt::CDbl(Text2->text().toStdString());
}

// Clears ok first, so each early return reports failure. Alpha is tested before beta and only the
// first bad box is told: "2" and "0" bring the beta message, "0" and "0" just the alpha one.
void frmBetaDistributionChoices::CheckForm(bool &ok) {
  double value = 0;
  ok = false;
  if (!PositiveNumber(*Text1, value)) {
    forms::MsgBox("You must enter a valid alpha value.", forms::vbOKOnly);
    return;
  }
  if (!PositiveNumber(*Text2, value)) {
    forms::MsgBox("You must enter a valid beta value.", forms::vbOKOnly);
    return;
  }
  ok = true;
}

void frmBetaDistributionChoices::cmdPreview_Click() {
  bool ok = false;
  CheckForm(ok);
  // When the check fails, the earlier picture and captions stay as they were.
  if (ok)
    Preview(vbrt::CDbl(Text1->text().toStdString()), vbrt::CDbl(Text2->text().toStdString()));
}

void frmBetaDistributionChoices::cmdOk_Click() {
  bool ok = false;
  CheckForm(ok);
  // A failed check leaves the dialog open with the typed text in place.
  if (ok)
    HideWithOk();
}
