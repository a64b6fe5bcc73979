// The "Probability" frame of the prior painting window: the value class the tools apply,
// the classes' captions and colours, editing a class's alpha and beta, restoring the
// default classes, and the legend the block map is drawn with.
#include "main/ui/analysis/frmProfessionalJudgementDataEntry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsLegend.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/analysis/BetaPreview.h"
#include "main/ui/analysis/frmBetaDistributionChoices.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/VbColor.h"
#include "platform/vbrt/RtError.h"

namespace {

// Size of the fixed set of option buttons and colour labels, which are indexed from 1 to 7. Index
// 0 has no button and means erased.
constexpr long kClasses = 7;
// The error number the common dialog raises when the user cancels and CancelError is on.
constexpr long kCancelError = 32755;
constexpr long kWhite = forms::RGBColor(255, 255, 255);

// Paints the label through a style sheet and also keeps the colour as its original number in the
// "colour" property, so it can be read back without parsing the style text.
void ShowSwatch(QLabel &swatch, long colour) {
  const QColor c = forms::ToQColor(colour);
  swatch.setStyleSheet(QString("background-color: rgb(%1, %2, %3); border: 1px solid black;")
                           .arg(c.red())
                           .arg(c.green())
                           .arg(c.blue()));
  swatch.setProperty("colour", static_cast<qlonglong>(colour));
}

} // namespace

// Creates the frame's controls and connects them. SetOptionAndColors and ShowTheClassPreview use
// these controls, so this must run before either.
void frmProfessionalJudgementDataEntry::BuildTheProbabilityFrame() {
  frameProbability = new QGroupBox("Probability", this);
  PlaceTw(frameProbability, "frameProbability", 7530, 540, 4020, 3330);
  for (long i = kClasses; i >= 1; --i) {
    // Puts the highest class at the top: class 7 is placed at 300 and class 1 at 300 + 6 * 345 =
    // 2370.
    const double top = 300 + static_cast<double>(kClasses - i) * 345;
    optProbabilityChoice[i] = new forms::FormsOptionButton(frameProbability);
    PlaceTw(optProbabilityChoice[i], QString("optProbabilityChoice_%1").arg(i).toUtf8().constData(), 120, top,
            660, 285);
    lblColor[i] = new QLabel(frameProbability);
    PlaceTw(lblColor[i], QString("lblColor_%1").arg(i).toUtf8().constData(), 840, top, 420, 285);
    lblColor[i]->setCursor(Qt::PointingHandCursor);
    lblColor[i]->setToolTip("Click to change the colour of this class");
    // A QLabel has no click signal, so the window watches the label's events itself.
    lblColor[i]->installEventFilter(this);
    // The class number is captured by value, because the loop variable is gone by the time a
    // button is clicked.
    connect(optProbabilityChoice[i], &forms::FormsOptionButton::Click, this,
            [this, i] { optProbabilityChoice_Click(static_cast<int>(i)); });
  }
  Picture1 = new forms::PictureBox(frameProbability);
  PlaceTw(Picture1, "Picture1", 1380, 300, 2520, 2355);
  Shape3 = new QWidget(Picture1);
  Shape3->setObjectName("Shape3");
  Shape3->resize(8, 8);
  Shape3->hide();
  cmdEdit = new QPushButton("Edit", frameProbability);
  // Stops Enter from pressing this button in a dialog, where Qt would otherwise make push buttons
  // default candidates.
  cmdEdit->setAutoDefault(false);
  PlaceTw(cmdEdit, "cmdEdit", 120, 2820, 1140, 375);
  cmdDefault = new QPushButton("Restore Defaults", frameProbability);
  cmdDefault->setAutoDefault(false);
  PlaceTw(cmdDefault, "cmdDefault", 1380, 2820, 1800, 375);
  CommonDialog1 = new forms::CommonDialog(this);
  CommonDialog1->setObjectName("CommonDialog1");
  connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
  connect(cmdDefault, &QPushButton::clicked, this, [this] { cmdDefault_Click(); });
}

void frmProfessionalJudgementDataEntry::SetOptionAndColors(const clsAlphaBetaData &classes) {
  // The smaller count is the limit, so data with more than seven classes does not run past the
  // controls; with nine values, only 1 to 7 are shown.
  for (long i = 1; i <= std::min(classes.NumberOfValues(), kClasses); ++i) {
    optProbabilityChoice[i]->setText(
        QString::fromStdString(priorpainting::ProbabilityCaption(classes.Probability(i))));
    ShowSwatch(*lblColor[i], classes.color(i));
  }
}

// Returns 0 when no option is chosen. Painting takes 0 as the erased class, while cmdEdit_Click
// takes it as nothing to edit.
long frmProfessionalJudgementDataEntry::ProbabilityIndex() const {
  for (long i = 1; i <= kClasses; ++i)
    if (optProbabilityChoice[i]->Value())
      return i;
  return 0;
}

std::shared_ptr<clsLegend>
frmProfessionalJudgementDataEntry::DevelopLegendForProbability(const clsAlphaBetaData &classes) const {
  auto legend = std::make_shared<clsLegend>();
  legend->Style = 2;
  legend->setNumberOfCategories(classes.NumberOfValues());
  for (long i = 1; i <= classes.NumberOfValues(); ++i) {
    // The threshold of each category is its class number, so the legend is keyed by class index
    // and not by probability: class 3 has threshold 3.0 and its own colour.
    legend->setCategoryThreshold(i, static_cast<double>(i));
    legend->setCategoryColor(i, static_cast<double>(classes.color(i)));
  }
  legend->VirtualCategoryTop = 1.0;
  return legend;
}

void frmProfessionalJudgementDataEntry::ShowTheClassPreview(long classIndex) {
  priorwindows::ShowBetaPreview(*Picture1, Shape3, this, mclsAlphaAndBeta->alpha(classIndex),
                                mclsAlphaAndBeta->beta(classIndex));
}

void frmProfessionalJudgementDataEntry::optProbabilityChoice_Click(int index) {
  mlCurrentProbabilityIndex = index;
  // The choice is recorded even when no classes are loaded; only the preview needs their alpha and
  // beta.
  if (mclsAlphaAndBeta)
    ShowTheClassPreview(index);
}

void frmProfessionalJudgementDataEntry::lblColor_Click(int index) {
  // Makes a cancelled dialog raise an error, which is how the code below tells a cancel from a
  // confirmed colour. The flag and the colour open the dialog on the class's present colour.
  CommonDialog1->CancelError = true;
  CommonDialog1->Flags = forms::cdlCCRGBInit;
  CommonDialog1->Color = mclsAlphaAndBeta->color(index);
  try {
    CommonDialog1->ShowColor();
  } catch (const vbrt::RtError &e) {
    // A cancel leaves swatch, class and map untouched. Any other error is passed on to the caller.
    if (e.Number() == kCancelError)
      return;
    throw;
  }
  ShowSwatch(*lblColor[index], CommonDialog1->Color);
  mclsAlphaAndBeta->setColor(index, CommonDialog1->Color);
  // The map is drawn with the class colours, so cells already painted need a redraw to take the
  // new one.
  DrawAvailableData();
}

void frmProfessionalJudgementDataEntry::cmdEdit_Click() {
  const long i = ProbabilityIndex();
  if (i >= 1) {
    // The dialog gets local copies, and the class is written only after a confirmed edit. The flag
    // starts as true, so a dialog that never sets it counts as cancelled.
    double alpha = mclsAlphaAndBeta->alpha(i), beta = mclsAlphaAndBeta->beta(i);
    bool canceled = true;
    frmBetaDistributionChoices dialog(this);
    dialog.ShowTheForm(alpha, beta, canceled);
    dialog.Unload();
    if (!canceled) {
      mclsAlphaAndBeta->setAlpha(i, alpha);
      mclsAlphaAndBeta->setBeta(i, beta);
      optProbabilityChoice[i]->update();
    }
  }
  SetOptionAndColors(*mclsAlphaAndBeta);
  ShowTheClassPreview(mlCurrentProbabilityIndex);
}

void frmProfessionalJudgementDataEntry::cmdDefault_Click() {
  // Replaces the whole object instead of resetting its values, so any other holder of the old
  // pointer keeps the old classes. The captions, swatches, preview and map are then refreshed from
  // the new one.
  mclsAlphaAndBeta = std::make_shared<clsAlphaBetaData>();
  SetOptionAndColors(*mclsAlphaAndBeta);
  ShowTheClassPreview(mlCurrentProbabilityIndex);
  DrawAvailableData();
}

std::string frmProfessionalJudgementDataEntry::FillColourOf(long classIndex) const {
  // Gives the colour as decimal text, so white becomes "16777215". Class 0 is answered here
  // because it has no entry to look up among the classes.
  return std::to_string(classIndex == 0 ? kWhite : mclsAlphaAndBeta->color(classIndex));
}
