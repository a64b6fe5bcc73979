/*
 * Lets the analyst edit the water type, hardness, pH and organic carbon fractions, and keeps
 * accepted values in members. Values pass from the members to the text boxes in ShowValues and
 * back through the checking setters in Confirm. A hidden grid holds a table of what the controls
 * show, and the toolbar works on that grid, so it has to be reloaded when the controls are changed
 * by code. ShowTheForm sets all this up and blocks until the window is hidden.
 */
#include "risklib/ui/ecological/frmEcoSetPhysicalParameters.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/modMath.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/ResultOutputs.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/ecological/EcoSummaryGrid.h"

using plova::PlaceInTwips;

namespace {

// Numbers are written and read through the same vbrt routines, so that a text put in a box by
// ShowValues can be read back by NumberIn.
QString NumberText(double value) {
  return QString::fromStdString(vbrt::GeneralNumber(value));
}

// A text that reads as a number gives it; anything else (a number too large for a double
// among them) gives -1, which every range check refuses.
double NumberIn(const QLineEdit &box) {
  const std::string text = box.text().toStdString();
  return vbrt::IsNumeric(text) ? vbrt::CDbl(text) : -1;
}

} // namespace

frmEcoSetPhysicalParameters::frmEcoSetPhysicalParameters(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmEcoSetPhysicalParameters");
  setWindowTitle("Set Site-Specific Physical Parameters");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(4155), forms::Twips::ToPixels(5985));
  setClosePolicy(ClosePolicy::Hide);
  // The toolbar is made before ShowTheForm looks up its "AddToReport" button, and its keys go to
  // ToolBarClicked.
  Toolbar1 = plova::AddResultToolBar(*this);
  PlaceInTwips(Toolbar1, 0, 0, 4155, 420);
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { ToolBarClicked(key); });
  auto *intro = PlaceInTwips(new QLabel(this), 120, 600, 3855, 1095);
  intro->setObjectName("lblSetPhysicalParameters");
  intro->setWordWrap(true);
  intro->setText(
      "Certain contaminant benchmarks are a function of physical properties such as those listed below.  "
      "Adjust the values to reflect site-specific conditions and the screening benchmarks will be "
      "adjusted accordingly.");
  auto *water = PlaceInTwips(new QGroupBox("Surface Water", this), 120, 1680, 3855, 2055);
  water->setObjectName("fraSurfaceWater");
  PlaceInTwips(new QLabel("Water Analysis Type", water), 240, 600, 1692, 252)
      ->setObjectName("lblWaterAnalysisType");
  // The index of the option is the stored water type: 0 for Total, 1 for Dissolved. Swapping the
  // captions would change the meaning of mWaterType.
  const char *types[2] = {"Total", "Dissolved"};
  for (int k = 0; k < 2; ++k) {
    optTotalDissolved[k] = PlaceInTwips(new QRadioButton(types[k], water), 2040, 360 + 360 * k, 1455, 255);
    optTotalDissolved[k]->setObjectName(QStringLiteral("optTotalDissolved_%1").arg(k));
  }
  optTotalDissolved[0]->setChecked(true);
  PlaceInTwips(new QLabel("Hardness", water), 240, 1080, 1215, 255)->setObjectName("Label1");
  txtHardness = PlaceInTwips(new QLineEdit("100", water), 2040, 1080, 495, 285);
  txtHardness->setObjectName("txtHardness");
  txtHardness->setToolTip("Range of 1-400 mg CaCO3/L");
  PlaceInTwips(new QLabel("pH", water), 240, 1560, 855, 255)->setObjectName("Label2");
  txtpH = PlaceInTwips(new QLineEdit("7.8", water), 2040, 1560, 495, 315);
  txtpH->setObjectName("txtpH");
  txtpH->setToolTip("Range 3-11");
  auto *sediment = PlaceInTwips(new QGroupBox("Sediment", this), 120, 3840, 3855, 735);
  sediment->setObjectName("fraSediment");
  auto *sedimentLabel =
      PlaceInTwips(new QLabel("Fraction organic &carbon (foc)", sediment), 240, 360, 2295, 255);
  sedimentLabel->setObjectName("Label4");
  txtOrganicCarbonSediment = PlaceInTwips(new QLineEdit("0.01", sediment), 2880, 240, 615, 285);
  // Alt+C goes to the box; the label shows its access key instead of the ampersand.
  sedimentLabel->setBuddy(txtOrganicCarbonSediment);
  txtOrganicCarbonSediment->setObjectName("txtOrganicCarbonSediment");
  txtOrganicCarbonSediment->setToolTip("Range 0-1");
  auto *soil = PlaceInTwips(new QGroupBox("Soil", this), 120, 4680, 3855, 735);
  soil->setObjectName("fraSoil");
  PlaceInTwips(new QLabel("Fraction organic carbon (foc)", soil), 240, 360, 2415, 255)
      ->setObjectName("lblNoneCurrently");
  txtOrganicCarbonSoil = PlaceInTwips(new QLineEdit("0.01", soil), 2880, 240, 615, 285);
  txtOrganicCarbonSoil->setObjectName("txtOrganicCarbonSoil");
  txtOrganicCarbonSoil->setToolTip("Range 0-1");
  // Never meant to be seen: it lies over the other controls and serves as the data source of the
  // toolbar commands.
  MSFlexGrid1 = PlaceInTwips(new forms::FlexGrid(this), 2400, 3600, 1935, 615);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  MSFlexGrid1->setVisible(false);
  cmdOK = PlaceInTwips(new QPushButton("OK", this), 120, 5520, 975, 375);
  cmdOK->setObjectName("cmdOK");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 1320, 5520, 975, 375);
  cmdHelp->setObjectName("cmdHelp");
  cmdResetDefault = PlaceInTwips(new QPushButton("Reset Values", this), 2520, 5520, 1575, 375);
  cmdResetDefault->setObjectName("cmdResetDefault");
  connect(cmdOK, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cmdResetDefault, &QPushButton::clicked, this, [this] { ResetValues(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::NoDefaultButtons(*this);
}

// This and the next four setters store what the modMath check returns, which need not be the value
// passed in. Confirm relies on that difference to notice a refused entry.
void frmEcoSetPhysicalParameters::setWaterType(long waterType) {
  mWaterType = modMath::CheckWaterType(static_cast<std::int32_t>(waterType));
}
void frmEcoSetPhysicalParameters::setHardness(double hardness) {
  mHardness = modMath::CheckHardness(hardness);
}
void frmEcoSetPhysicalParameters::setpH(double pH) {
  mPH = modMath::CheckPH(pH);
}
void frmEcoSetPhysicalParameters::setOrganicCarbonSediment(double fraction) {
  mSediment = modMath::CheckOrganicCarbon(fraction);
}
void frmEcoSetPhysicalParameters::setOrganicCarbonSoil(double fraction) {
  mSoil = modMath::CheckOrganicCarbon(fraction);
}

// Writes the four numbers only; the water type option is set separately.
void frmEcoSetPhysicalParameters::ShowValues() {
  txtHardness->setText(NumberText(mHardness));
  txtpH->setText(NumberText(mPH));
  txtOrganicCarbonSediment->setText(NumberText(mSediment));
  txtOrganicCarbonSoil->setText(NumberText(mSoil));
}

void frmEcoSetPhysicalParameters::ShowTheForm(const std::string &reportDirectory,
                                              const std::string &reportName) {
  mReportDirectory = reportDirectory;
  mReportName = reportName;
  // Without a report name there is no report to add the table to, so the button is disabled.
  Toolbar1->Button("AddToReport")->setEnabled(!reportName.empty());
  plova::PrepareLibraryWindow(*this, RiskHelpContextID());
  // The boxes and the option must be set before LoadFlexGrid, which reads the controls and not the
  // members. In the other order the grid would hold the values of the previous showing.
  ShowValues();
  // Any stored type other than 1 is shown as Total.
  optTotalDissolved[mWaterType == 1 ? 1 : 0]->setChecked(true);
  LoadFlexGrid();
  ShowModal();
}

// The first row holds the headings, and the others give name, value and unit. Values are taken as
// the text stands in the boxes, even if it has not been checked yet.
void frmEcoSetPhysicalParameters::LoadFlexGrid() {
  ecosummary::LoadSummaryGrid(
      *MSFlexGrid1,
      {{"Parameter", "Value", "Units"},
       {"Water Analysis Type", optTotalDissolved[1]->isChecked() ? "Dissolved" : "Total", ""},
       {"Hardness", txtHardness->text(), "mg/L CaCO3"},
       {"pH", txtpH->text(), ""},
       {"Sediment Organic Carbon Fraction", txtOrganicCarbonSediment->text(), ""},
       {"Soil Organic Carbon Fraction", txtOrganicCarbonSoil->text(), ""}},
      font());
}

// Stores the entries through the setters and closes only if each box still equals what was stored.
// Suppose pH reads "abc": the box becomes "-1", the check refuses it and mPH gets another value,
// so -1 differs from mPH, the boxes are rewritten with the stored values and the window stays
// open. A second OK then works on the corrected values.
void frmEcoSetPhysicalParameters::Confirm() {
  QLineEdit *boxes[4] = {txtHardness, txtpH, txtOrganicCarbonSediment, txtOrganicCarbonSoil};
  // Text that is not a number becomes -1 in the box itself, so that the comparison further down
  // reads the same value the setter was given.
  for (QLineEdit *box : boxes)
    if (!vbrt::IsNumeric(box->text().toStdString()))
      box->setText("-1");
  setHardness(NumberIn(*txtHardness));
  setpH(NumberIn(*txtpH));
  setOrganicCarbonSediment(NumberIn(*txtOrganicCarbonSediment));
  setOrganicCarbonSoil(NumberIn(*txtOrganicCarbonSoil));
  // Set without the check, since the expression can give only 0 or 1.
  mWaterType = optTotalDissolved[1]->isChecked() ? 1 : 0;
  // An exact comparison is right here: an accepted number comes back from the check as it was, and
  // the same text is parsed both times.
  const bool unchanged = NumberIn(*txtHardness) == mHardness && NumberIn(*txtpH) == mPH &&
                         NumberIn(*txtOrganicCarbonSediment) == mSediment &&
                         NumberIn(*txtOrganicCarbonSoil) == mSoil;
  // Shows the analyst what was stored in place of the refused entry, before anything closes.
  if (!unchanged)
    ShowValues();
  // Comes after ShowValues so that the grid holds the corrected numbers, and before hiding so that
  // it is also current when the window closes.
  LoadFlexGrid();
  if (unchanged)
    HideWithOk();
}

// Changes the controls and the grid but not the members, so the stored values remain until OK runs
// Confirm.
void frmEcoSetPhysicalParameters::ResetValues() {
  txtHardness->setText("100");
  txtOrganicCarbonSediment->setText("0.01");
  txtOrganicCarbonSoil->setText("0.01");
  txtpH->setText("7.8");
  optTotalDissolved[1]->setChecked(true);
  // Setting the controls does not refresh the grid by itself; without this call the toolbar would
  // still work on the old values.
  LoadFlexGrid();
}

// Works on the grid as last loaded, at showing, OK or Reset Values. Numbers typed since then reach
// the file or report only after one of these.
void frmEcoSetPhysicalParameters::ToolBarClicked(const QString &key) {
  plova::RunGridToolBarKey(key.toStdString(), *MSFlexGrid1, "physicalparameters.csv", mReportName,
                           "Physical Parameters");
}
