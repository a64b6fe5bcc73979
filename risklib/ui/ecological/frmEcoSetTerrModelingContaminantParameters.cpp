/*
 * Edits the uptake, dermal and inhalation parameters of one contaminant at a time. ShowTheForm
 * fills the list and LoadContaminantParameters copies the contaminant's row into boxes and
 * options; ControlInputBoxes then enables the boxes that the chosen models use. Update has
 * SaveFormData check and store the entries, then loads the row again to show what was stored.
 * LoadFlexGrid copies the widgets into a hidden grid, the source for the tool bar.
 * ContaminantSelected is the row key throughout, and mBoxes ties each box to its field, its check
 * and its unit, so Build has to run first.
 */
#include "risklib/ui/ecological/frmEcoSetTerrModelingContaminantParameters.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modFormManipulation.h"
#include "risklib/common/modMain.h"
#include "risklib/ecological/EcoParameterStore.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/ecological/modEcoRiskRoutines.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/ResultOutputs.h"
#include "risklib/ui/ecological/EcoSummaryGrid.h"

namespace {

const QString kBafUnits = "(mg/kg)/(mg/kg)";
// The reads and stores below all go to this table, in the row that kKey finds by the contaminant's
// name.
const std::string &kTable = ecotables::kSOBenchmarks;
const std::string &kKey = modEcoRiskRoutines::kAnalyteKey;

QLineEdit *NewBox(const char *name, QWidget *parent) {
  auto *box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMinimumWidth(110);
  return box;
}

QLabel *NewLabel(const QString &text, QWidget *parent) {
  return new QLabel(text, parent);
}

// A frame of one uptake model: "Custom BAF" with its box, "Kow-based BAF" with the derived
// factor (or none), "Tissue Regression" with its slope and intercept.
QGroupBox *ModelFrame(const QString &caption, QWidget *parent, QRadioButton *(&options)[3], QLineEdit *baf,
                      QLabel *kow, QLabel *&kowUnits, QLineEdit *slope, QLineEdit *intercept,
                      QLabel *&bafUnits) {
  auto *frame = new QGroupBox(caption, parent);
  auto *grid = new QGridLayout(frame);
  const char *captions[3] = {"Custom BAF", "Kow-based BAF", "Tissue Regression"};
  // The index is also the model code kept in the table: 0 custom, 1 Kow-based, 2 regression.
  // GroupOf, ControlInputBoxes and the texts in LoadFlexGrid rely on the same order, so a new
  // model belongs at the end of each.
  for (int k = 0; k < 3; ++k)
    options[k] = new QRadioButton(captions[k], frame);
  grid->addWidget(options[0], 0, 0);
  // The caller made the boxes as children of the window; from here on the frame is their parent
  // and deletes them.
  baf->setParent(frame);
  grid->addWidget(baf, 0, 1);
  // Handed back by reference because mBoxes needs the label: the summary grid takes its unit text
  // from there.
  bafUnits = NewLabel(kBafUnits, frame);
  grid->addWidget(bafUnits, 0, 2);
  grid->addWidget(options[1], 1, 0);
  kow->setParent(frame);
  grid->addWidget(kow, 1, 1);
  kowUnits = NewLabel(kBafUnits, frame);
  grid->addWidget(kowUnits, 1, 2);
  grid->addWidget(options[2], 2, 0);
  grid->addWidget(NewLabel("Log-linear slope", frame), 3, 0, Qt::AlignRight);
  slope->setParent(frame);
  grid->addWidget(slope, 3, 1);
  grid->addWidget(NewLabel("Log-linear intercept", frame), 4, 0, Qt::AlignRight);
  intercept->setParent(frame);
  grid->addWidget(intercept, 4, 1);
  // Column 3 is empty and takes up the spare width, which keeps captions, boxes and units together
  // on the left.
  grid->setColumnStretch(3, 1);
  return frame;
}

// Gives each button its index as id, so checkedId() can be read directly as the chosen option, or
// -1 when none is chosen. The buttons are named after the group and the index, such as
// optSeedModel_2.
QButtonGroup *GroupOf(QObject *owner, QRadioButton *const *options, int count, const QString &name) {
  auto *group = new QButtonGroup(owner);
  for (int k = 0; k < count; ++k) {
    options[k]->setObjectName(QStringLiteral("%1_%2").arg(name).arg(k));
    group->addButton(options[k], k);
  }
  return group;
}

// Disables each box of the first list that is not in the second. A disabled box keeps its text,
// and SaveFormData still checks and stores it, so the values of a model not in use survive a
// change of model.
void EnableOnly(const std::vector<QLineEdit *> &boxes, const std::vector<QLineEdit *> &enabled) {
  for (QLineEdit *box : boxes)
    box->setEnabled(std::find(enabled.begin(), enabled.end(), box) != enabled.end());
}

// An empty label means that no factor could be computed, which keeps it distinct from a factor of
// 0.
QString LabelText(bool computed, double factor) {
  return computed ? QString::fromStdString(vbrt::CStr(modMain::RoundToSevenDecimals(factor))) : QString();
}

} // namespace

frmEcoSetTerrModelingContaminantParameters::frmEcoSetTerrModelingContaminantParameters(QWidget *parent)
    : forms::DialogBase(parent) {
  setObjectName("frmEcoSetTerrModelingContaminantParameters");
  setWindowTitle("Set Terrestrial Modeling Contaminant Parameters");
  // setWindowFlags replaces the whole set, so the title bar and the close button have to be named
  // again next to the fixed-size hint.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setClosePolicy(ClosePolicy::Hide);
  Build();
}

// The order matters: the option buttons and unit labels have to exist before GroupOf and mBoxes
// take their pointers near the end.
void frmEcoSetTerrModelingContaminantParameters::Build() {
  auto *layout = new QVBoxLayout(this);
  Toolbar1 = plova::AddResultToolBar(*this);
  layout->setMenuBar(Toolbar1);
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { ToolBarClicked(key); });
  cmbAnalyteName = new forms::FormsComboBox(this);
  cmbAnalyteName->setObjectName("cmbAnalyteName");
  cmbAnalyteName->setMinimumWidth(260);
  auto *top = new QHBoxLayout;
  top->addWidget(cmbAnalyteName);
  top->addStretch(1);
  layout->addLayout(top);

  auto *columns = new QHBoxLayout;
  auto *left = new QVBoxLayout, *right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  layout->addLayout(columns);

  auto *constants = new QGroupBox("Chemical Constants", this);
  auto *constantsGrid = new QGridLayout(constants);
  txtKow = NewBox("txtKow", constants);
  auto *kowCaption = NewLabel("Log Octanol-Water Partitioning Coefficient (Log Kow)", constants);
  kowCaption->setWordWrap(true);
  constantsGrid->addWidget(kowCaption, 0, 0);
  constantsGrid->addWidget(txtKow, 0, 1);
  auto *kowUnits = NewLabel("(mg/L)/(mg/L)", constants);
  constantsGrid->addWidget(kowUnits, 0, 2);
  constantsGrid->setColumnStretch(0, 1);
  left->addWidget(constants);

  auto *inhalation = new QGroupBox("Inhalation", this);
  auto *inhalationGrid = new QGridLayout(inhalation);
  optVolatile[0] = new QRadioButton("Volatile", inhalation);
  optVolatile[1] = new QRadioButton("Non-Volatile", inhalation);
  inhalationGrid->addWidget(optVolatile[0], 0, 0);
  inhalationGrid->addWidget(optVolatile[1], 0, 1);
  txtVF = NewBox("txtVF", inhalation);
  txtPEF = NewBox("txtPEF", inhalation);
  inhalationGrid->addWidget(NewLabel("Volatilization Factor (VF)", inhalation), 1, 0);
  inhalationGrid->addWidget(txtVF, 1, 1);
  auto *vfUnits = NewLabel("m3/kg", inhalation);
  inhalationGrid->addWidget(vfUnits, 1, 2);
  inhalationGrid->addWidget(NewLabel("Particulate Emission Factor (PEF)", inhalation), 2, 0);
  inhalationGrid->addWidget(txtPEF, 2, 1);
  // The model divides the soil concentration by the PEF, which is in m3 of air per kg of soil.
  auto *pefUnits = NewLabel("m3/kg", inhalation);
  inhalationGrid->addWidget(pefUnits, 2, 2);
  inhalationGrid->setColumnStretch(0, 1);
  left->addWidget(inhalation);

  // These boxes and the label are made before the call because ModelFrame takes their pointers by
  // value; the option buttons and unit labels are made inside it and come back through references.
  // Seed and earthworm follow the same pattern.
  txtFoliage_BAF = NewBox("txtFoliage_BAF", this);
  txtFoliage_Slope = NewBox("txtFoliage_Slope", this);
  txtFoliage_Intercept = NewBox("txtFoliage_Intercept", this);
  // "Value" is a placeholder until LoadContaminantParameters writes the derived factor.
  lblLogKowBAFFoliage = NewLabel("Value", this);
  lblLogKowBAFFoliage->setObjectName("lblLogKowBAFFoliage");
  QLabel *foliageUnits = nullptr, *seedUnits = nullptr, *wormUnits = nullptr;
  left->addWidget(ModelFrame("Soil -> Plant Concentration: Foliage", this, optFoliageModel, txtFoliage_BAF,
                             lblLogKowBAFFoliage, mKowUnits[0], txtFoliage_Slope, txtFoliage_Intercept,
                             foliageUnits));
  txtSeed_BAF = NewBox("txtSeed_BAF", this);
  txtSeed_Slope = NewBox("txtSeed_Slope", this);
  txtSeed_Intercept = NewBox("txtSeed_Intercept", this);
  lblLogKowBAFSeed = NewLabel("Value", this);
  lblLogKowBAFSeed->setObjectName("lblLogKowBAFSeed");
  left->addWidget(ModelFrame("Soil -> Plant Concentration: Seed", this, optSeedModel, txtSeed_BAF,
                             lblLogKowBAFSeed, mKowUnits[1], txtSeed_Slope, txtSeed_Intercept, seedUnits));
  left->addStretch(1);

  auto *dermal = new QGroupBox("Dermal Contact", this);
  auto *dermalGrid = new QGridLayout(dermal);
  txtDermal_ABSF = NewBox("txtDermal_ABSF", dermal);
  dermalGrid->addWidget(NewLabel("Absorption Fraction", dermal), 0, 0);
  dermalGrid->addWidget(txtDermal_ABSF, 0, 1);
  auto *dermalUnits = NewLabel("mg/mg", dermal);
  dermalGrid->addWidget(dermalUnits, 0, 2);
  dermalGrid->setColumnStretch(0, 1);
  right->addWidget(dermal);

  txtEarthworm_BAF = NewBox("txtEarthworm_BAF", this);
  txtEarthworm_Slope = NewBox("txtEarthworm_Slope", this);
  txtEarthworm_Intercept = NewBox("txtEarthworm_Intercept", this);
  lblLogKowBAFEarthworm = NewLabel("Value", this);
  lblLogKowBAFEarthworm->setObjectName("lblLogKowBAFEarthworm");
  right->addWidget(ModelFrame("Soil -> Invertebrate Concentration", this, optEarthwormModel, txtEarthworm_BAF,
                              lblLogKowBAFEarthworm, mKowUnits[2], txtEarthworm_Slope, txtEarthworm_Intercept,
                              wormUnits));

  auto *mammal = new QGroupBox("Soil -> Small Mammal Concentration", this);
  auto *mammalGrid = new QGridLayout(mammal);
  txtSoilMammal_BAF = NewBox("txtSoilMammal_BAF", mammal);
  txtSoilMammal_Slope = NewBox("txtSoilMammal_Slope", mammal);
  txtSoilMammal_Intercept = NewBox("txtSoilMammal_Intercept", mammal);
  txtDietMammal_BAF = NewBox("txtDietMammal_BAF", mammal);
  txtDietMammal_Slope = NewBox("txtDietMammal_Slope", mammal);
  txtDietMammal_Intercept = NewBox("txtDietMammal_Intercept", mammal);
  const char *mammalCaptions[4] = {"Custom BAF", "Tissue Regression", "Custom BAF", "Tissue Regression"};
  // The four options form one choice that settles both the source and the model: 0 and 1 start
  // from the soil concentration, 2 and 3 from the diet. The index is the stored code here too.
  for (int k = 0; k < 4; ++k)
    optMammalModel[k] = new QRadioButton(mammalCaptions[k], mammal);
  QLabel *mammalUnits[2];
  // Lays out one source in four rows. With firstRow 5 and firstOption 2, option 2 and its factor
  // go to row 5, option 3 to row 6, and slope and intercept to rows 7 and 8. The soil block fills
  // rows 0 to 3, which leaves row 4 for the diet heading.
  auto addModels = [&](int firstRow, int firstOption, QLineEdit *baf, QLineEdit *slope, QLineEdit *intercept,
                       QLabel *&units) {
    mammalGrid->addWidget(optMammalModel[firstOption], firstRow, 0);
    mammalGrid->addWidget(baf, firstRow, 1);
    units = NewLabel(kBafUnits, mammal);
    mammalGrid->addWidget(units, firstRow, 2);
    mammalGrid->addWidget(optMammalModel[firstOption + 1], firstRow + 1, 0);
    mammalGrid->addWidget(NewLabel("Log-linear slope", mammal), firstRow + 2, 0, Qt::AlignRight);
    mammalGrid->addWidget(slope, firstRow + 2, 1);
    mammalGrid->addWidget(NewLabel("Log-linear intercept", mammal), firstRow + 3, 0, Qt::AlignRight);
    mammalGrid->addWidget(intercept, firstRow + 3, 1);
  };
  addModels(0, 0, txtSoilMammal_BAF, txtSoilMammal_Slope, txtSoilMammal_Intercept, mammalUnits[0]);
  auto *diet = NewLabel("Diet -> Small Mammal Concentration", mammal);
  QFont bold = diet->font();
  bold.setBold(true);
  diet->setFont(bold);
  mammalGrid->addWidget(diet, 4, 0, 1, 3);
  addModels(5, 2, txtDietMammal_BAF, txtDietMammal_Slope, txtDietMammal_Intercept, mammalUnits[1]);
  mammalGrid->setColumnStretch(3, 1);
  right->addWidget(mammal);
  right->addStretch(1);

  MSFlexGrid1 = new forms::FlexGrid(this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  MSFlexGrid1->setVisible(false);

  auto *buttons = new QHBoxLayout;
  cmdOK = new QPushButton("Update", this);
  cmdOK->setObjectName("cmdOK");
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  cmdExit = new QPushButton("Exit", this);
  cmdExit->setObjectName("cmdExit");
  for (QPushButton *button : {cmdOK, cmdHelp, cmdExit})
    buttons->addWidget(button);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  // The window always takes the size its layout asks for, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  mVolatile = GroupOf(this, optVolatile, 2, "optVolatile");
  mFoliage = GroupOf(this, optFoliageModel, 3, "optFoliageModel");
  mSeed = GroupOf(this, optSeedModel, 3, "optSeedModel");
  mEarthworm = GroupOf(this, optEarthwormModel, 3, "optEarthwormModel");
  mMammal = GroupOf(this, optMammalModel, 4, "optMammalModel");
  // buttonClicked follows a click but not setChecked, so code that sets options itself has to call
  // ControlInputBoxes afterwards, as LoadContaminantParameters does.
  for (QButtonGroup *group : {mVolatile, mFoliage, mSeed, mEarthworm, mMammal})
    connect(group, &QButtonGroup::buttonClicked, this, [this] { ControlInputBoxes(); });

  // Each entry holds the box, its table field, whether negative numbers are refused, and its unit
  // label. Log Kow, slopes and intercepts may be negative, since they belong to logarithmic
  // relations. Slopes and intercepts have no unit and carry a null pointer. The field names have
  // to match those read in LoadContaminantParameters, or a value would be stored in one field and
  // shown from another.
  mBoxes = {{txtVF, "VF", true, vfUnits},
            {txtDermal_ABSF, "Dermal_ABSF", true, dermalUnits},
            {txtPEF, "PEF", true, pefUnits},
            {txtKow, "Log Kow", false, kowUnits},
            {txtFoliage_BAF, "Foliage_BAF", true, foliageUnits},
            {txtFoliage_Slope, "Foliage_Slope", false, nullptr},
            {txtFoliage_Intercept, "Foliage_Intercept", false, nullptr},
            {txtSeed_BAF, "Seed_BAF", true, seedUnits},
            {txtSeed_Slope, "Seed_Slope", false, nullptr},
            {txtSeed_Intercept, "Seed_Intercept", false, nullptr},
            {txtEarthworm_BAF, "Earthworm_BAF", true, wormUnits},
            {txtEarthworm_Slope, "Earthworm_Slope", false, nullptr},
            {txtEarthworm_Intercept, "Earthworm_Intercept", false, nullptr},
            {txtSoilMammal_BAF, "Soil_Mamm_BAF", true, mammalUnits[0]},
            {txtSoilMammal_Slope, "Soil_Mamm_Slope", false, nullptr},
            {txtSoilMammal_Intercept, "Soil_Mamm_Intercept", false, nullptr},
            {txtDietMammal_BAF, "Diet_Mamm_BAF", true, mammalUnits[1]},
            {txtDietMammal_Slope, "Diet_Mamm_Slope", false, nullptr},
            {txtDietMammal_Intercept, "Diet_Mamm_Intercept", false, nullptr}};

  // Two cases load nothing: a Click raised while ShowTheForm is still filling the list, and a
  // second pick of the contaminant already shown, which would otherwise discard entries typed but
  // not yet stored.
  connect(cmbAnalyteName, &forms::FormsComboBox::Click, this, [this] {
    if (!FirstFormShow && cmbAnalyteName->Text().toStdString() != ContaminantSelected)
      LoadContaminantParameters();
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { Update(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { HideWithOk(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::NoDefaultButtons(*this);
}

void frmEcoSetTerrModelingContaminantParameters::ShowTheForm(const std::string &reportDirectory,
                                                             const std::string &reportName) {
  mReportDirectory = reportDirectory;
  mReportName = reportName;
  // Without a report name there is no report to add to, so the button is off for this showing.
  Toolbar1->Button("AddToReport")->setEnabled(!reportName.empty());
  plova::PrepareLibraryWindow(*this, RiskHelpContextID());
  // Held until the list is filled and the entry chosen, so that the Click handler does not load
  // contaminants that are only passed over.
  FirstFormShow = true;
  cmbAnalyteName->Clear();
  // Entry 0 of mChoices is not listed; the names start at index 1.
  for (size_t k = 1; k < mChoices.size(); ++k)
    cmbAnalyteName->AddItem(QString::fromStdString(mChoices[k]));
  // The first entry is the fallback; the loop below replaces it when the contaminant of the
  // previous showing, or one set by the caller, is still in the list.
  if (cmbAnalyteName->ListCount() > 0)
    cmbAnalyteName->SetListIndex(0);
  // Exact and with regard to case, unlike the list's own search.
  for (int k = 0; k < cmbAnalyteName->ListCount(); ++k)
    if (cmbAnalyteName->List(k).toStdString() == ContaminantSelected) {
      cmbAnalyteName->SetListIndex(k);
      break;
    }
  FirstFormShow = false;
  // The Click handler was switched off during the filling, so the load has to be called here.
  LoadContaminantParameters();
  // Needed when there is no database: the load then returns before it gets to its own call of
  // ControlInputBoxes.
  ControlInputBoxes();
  ShowModal();
}

void frmEcoSetTerrModelingContaminantParameters::LoadContaminantParameters() {
  // Set first, and even without a database, because the lookups below use it as their key and the
  // Click handler compares with it.
  ContaminantSelected = cmbAnalyteName->Text().toStdString();
  if (!mDatabase)
    return;
  dao::Database &db = *mDatabase;
  auto text = [&](QLineEdit *box, const std::string &field) {
    bool ok = false;
    box->setText(QString::fromStdString(
        modDatabaseRoutines::LookupEcoStringValue(db, kTable, kKey, ContaminantSelected, field, ok)));
  };
  // Checks the option whose id equals the stored code. The range test is essential: button()
  // returns null for an unknown id, such as code 3 in a group of three.
  auto code = [&](QButtonGroup *group, const std::string &field, int count) {
    bool ok = false;
    const long value =
        modDatabaseRoutines::LookupEcoLongValue(db, kTable, kKey, ContaminantSelected, field, ok);
    if (value >= 0 && value < count)
      group->button(static_cast<int>(value))->setChecked(true);
  };
  // Carries just the database, the contaminant and the table to the factor functions; the other
  // members stay blank. The text in txtKow is not passed, so a newly typed Log Kow changes the
  // derived factors only after it has been stored and loaded again.
  modEcoRiskRoutines::Exposure exposure{db, {}, {}, ContaminantSelected, kTable, {}, nullptr, {}};
  auto kowFactor = [&](QLabel *label, bool (*factorOf)(modEcoRiskRoutines::Exposure &, double &)) {
    double factor = 0;
    const bool computed = factorOf(exposure, factor);
    label->setText(LabelText(computed, factor));
  };
  text(txtDermal_ABSF, "Dermal_ABSF");
  {
    // 0 is non-volatile (particulates only); any other code is volatile (vapour and particulates).
    bool ok = false;
    const long volatility =
        modDatabaseRoutines::LookupEcoLongValue(db, kTable, kKey, ContaminantSelected, "Volatile?", ok);
    // Here the option index is not the code: code 1 checks option 0 and code 0 checks option 1.
    // SaveFormData turns it back the same way, and the two have to change together.
    optVolatile[volatility == 0 ? 1 : 0]->setChecked(true);
  }
  text(txtVF, "VF");
  text(txtPEF, "PEF");
  text(txtKow, "Log Kow");
  code(mFoliage, "Foliage_Model", 3);
  text(txtFoliage_BAF, "Foliage_BAF");
  text(txtFoliage_Slope, "Foliage_Slope");
  text(txtFoliage_Intercept, "Foliage_Intercept");
  kowFactor(lblLogKowBAFFoliage, modEcoRiskRoutines::PlantKowBAF);
  code(mSeed, "Seed_Model", 3);
  text(txtSeed_BAF, "Seed_BAF");
  text(txtSeed_Slope, "Seed_Slope");
  text(txtSeed_Intercept, "Seed_Intercept");
  // Seed shares the plant function with foliage; only earthworms have a function of their own.
  kowFactor(lblLogKowBAFSeed, modEcoRiskRoutines::PlantKowBAF);
  code(mEarthworm, "Earthworm_Model", 3);
  text(txtEarthworm_BAF, "Earthworm_BAF");
  text(txtEarthworm_Slope, "Earthworm_Slope");
  text(txtEarthworm_Intercept, "Earthworm_Intercept");
  kowFactor(lblLogKowBAFEarthworm, modEcoRiskRoutines::EarthwormKowBAF);
  code(mMammal, "Mammal_Model", 4);
  text(txtSoilMammal_BAF, "Soil_Mamm_BAF");
  text(txtSoilMammal_Slope, "Soil_Mamm_Slope");
  text(txtSoilMammal_Intercept, "Soil_Mamm_Intercept");
  text(txtDietMammal_BAF, "Diet_Mamm_BAF");
  text(txtDietMammal_Slope, "Diet_Mamm_Slope");
  text(txtDietMammal_Intercept, "Diet_Mamm_Intercept");
  // Comes after all options are set, since checking them in code raises no buttonClicked.
  ControlInputBoxes();
  // Comes last because the grid is copied from the widgets, not from the database.
  LoadFlexGrid();
}

// Works from the checked options alone and changes no text, so it can be called at any time after
// Build.
void frmEcoSetTerrModelingContaminantParameters::ControlInputBoxes() {
  txtKow->setEnabled(true);
  txtDermal_ABSF->setEnabled(true);
  // The PEF applies to both kinds of contaminant, the VF only to volatile ones (option 0). With
  // neither option chosen, both boxes stay as they are.
  if (mVolatile->checkedId() >= 0) {
    txtPEF->setEnabled(true);
    txtVF->setEnabled(mVolatile->checkedId() == 0);
  }
  struct Frame {
    QButtonGroup *group;
    QLineEdit *baf, *slope, *intercept;
  };
  for (const Frame &f : {Frame{mFoliage, txtFoliage_BAF, txtFoliage_Slope, txtFoliage_Intercept},
                         Frame{mSeed, txtSeed_BAF, txtSeed_Slope, txtSeed_Intercept},
                         Frame{mEarthworm, txtEarthworm_BAF, txtEarthworm_Slope, txtEarthworm_Intercept}}) {
    const std::vector<QLineEdit *> boxes{f.baf, f.slope, f.intercept};
    switch (f.group->checkedId()) {
    case 0:
      EnableOnly(boxes, {f.baf});
      break;
    case 1:
      // The Kow-based factor is derived and shown in a label, so this model leaves nothing to type
      // in the frame.
      EnableOnly(boxes, {});
      break;
    case 2:
      EnableOnly(boxes, {f.slope, f.intercept});
      break;
    default:
      break; // no model chosen: the boxes stay as they are
    }
  }
  // All six boxes are handled as one set because the soil and diet models exclude each other:
  // choosing option 2 leaves only the diet factor open and closes the three soil boxes too.
  const std::vector<QLineEdit *> mammal{txtSoilMammal_BAF, txtSoilMammal_Slope, txtSoilMammal_Intercept,
                                        txtDietMammal_BAF, txtDietMammal_Slope, txtDietMammal_Intercept};
  switch (mMammal->checkedId()) {
  case 0:
    EnableOnly(mammal, {txtSoilMammal_BAF});
    break;
  case 1:
    EnableOnly(mammal, {txtSoilMammal_Slope, txtSoilMammal_Intercept});
    break;
  case 2:
    EnableOnly(mammal, {txtDietMammal_BAF});
    break;
  case 3:
    EnableOnly(mammal, {txtDietMammal_Slope, txtDietMammal_Intercept});
    break;
  default:
    break;
  }
}

// Turns the checked id into its text. Id 2 with the three plant texts gives "Tissue Regression";
// -1, when nothing is checked, or an id past the end gives an empty text instead of reading
// outside the vector.
QString frmEcoSetTerrModelingContaminantParameters::ModelText(const QButtonGroup &group,
                                                              const std::vector<QString> &texts) const {
  const int chosen = group.checkedId();
  return chosen >= 0 && chosen < static_cast<int>(texts.size()) ? texts[size_t(chosen)] : QString();
}

// Gives an empty text both for a box listed without a unit, such as a slope, and for a box that is
// not in mBoxes.
QString frmEcoSetTerrModelingContaminantParameters::UnitOf(const QLineEdit *box) const {
  for (const Box &b : mBoxes)
    if (b.box == box)
      return b.unit ? b.unit->text() : QString();
  return {};
}

void frmEcoSetTerrModelingContaminantParameters::LoadFlexGrid() {
  // Indexed by option id, so both lists have to keep the order of the buttons made in Build.
  const std::vector<QString> plantModels{"Custom BAF", "Kow-based model", "Tissue Regression"};
  const std::vector<QString> mammalModels{"Soil -> Mammal Custom BAF", "Soil -> Mammal Regression",
                                          "Diet -> Mammal Custom BAF", "Diet -> Mammal Regression"};
  auto row = [&](const QString &name, const QLineEdit *box) {
    return ecosummary::Row{name, box->text(), UnitOf(box)};
  };
  // The first row is the heading and carries the name of the contaminant. With the 5 general rows,
  // 5 for each of the three uptake frames and 7 for mammals, the grid comes to 28 rows.
  std::vector<ecosummary::Row> rows{
      {cmbAnalyteName->Text() + " Parameters", "Value", "Units"},
      row("Dermal Contact Absorption Fraction", txtDermal_ABSF),
      {"Volatile Type", optVolatile[1]->isChecked() ? "Non-Volatile" : "Volatile", ""},
      row("Volatilization Factor", txtVF),
      row("Particulate Emission Factor", txtPEF),
      row("log Octanol-Water Partitioning Coefficient", txtKow)};
  struct Frame {
    QString name;
    const QButtonGroup *group;
    const QLineEdit *baf, *slope, *intercept;
    const QLabel *kow, *kowUnits;
  };
  for (const Frame &f :
       {Frame{"Foliage", mFoliage, txtFoliage_BAF, txtFoliage_Slope, txtFoliage_Intercept,
              lblLogKowBAFFoliage, mKowUnits[0]},
        Frame{"Seed", mSeed, txtSeed_BAF, txtSeed_Slope, txtSeed_Intercept, lblLogKowBAFSeed, mKowUnits[1]},
        Frame{"Earthworm", mEarthworm, txtEarthworm_BAF, txtEarthworm_Slope, txtEarthworm_Intercept,
              lblLogKowBAFEarthworm, mKowUnits[2]}}) {
    rows.push_back({f.name + " Model Type", ModelText(*f.group, plantModels), ""});
    rows.push_back(row(f.name + " Custom Bio Accumulation Factor", f.baf));
    // The derived factor sits in a label that mBoxes does not list, so its unit comes from
    // mKowUnits instead of UnitOf.
    rows.push_back({f.name + " Kow-based Bio Accumulation Factor", f.kow->text(), f.kowUnits->text()});
    rows.push_back(row(f.name + " Slope", f.slope));
    rows.push_back(row(f.name + " Intercept", f.intercept));
  }
  rows.push_back({"Mammal Model Type", ModelText(*mMammal, mammalModels), ""});
  rows.push_back(row("Soil -> Mammal Bio Accumulation Factor", txtSoilMammal_BAF));
  rows.push_back(row("Soil -> Mammal Slope", txtSoilMammal_Slope));
  rows.push_back(row("Soil -> Mammal Intercept", txtSoilMammal_Intercept));
  rows.push_back(row("Diet -> Mammal Bio Accumulation Factor", txtDietMammal_BAF));
  rows.push_back(row("Diet -> Mammal Slope", txtDietMammal_Slope));
  rows.push_back(row("Diet -> Mammal Intercept", txtDietMammal_Intercept));
  ecosummary::LoadSummaryGrid(*MSFlexGrid1, rows, font());
}

void frmEcoSetTerrModelingContaminantParameters::SaveFormData(bool &ok) {
  // A refused entry is not stored: the row keeps its value, which the boxes show again.
  std::vector<const Box *> accepted;
  // Goes through all boxes, including disabled ones, so a bad text left in the box of an unused
  // model also makes ok false.
  for (const Box &b : mBoxes) {
    std::string text = b.box->text().toStdString();
    bool passed = false;
    if (b.nonNegative)
      modFormManipulation::ValidateNonNegativeEntry(text, b.field, passed, 1);
    else
      modFormManipulation::ValidateNumericEntry(text, b.field, passed);
    // A refused box is passed over without ending the loop, so the remaining boxes are still
    // checked and can be stored.
    if (!passed)
      continue;
    // Puts back the text as the check left it; the store below reads the box again, so what is
    // shown and what is stored agree.
    b.box->setText(QString::fromStdString(text));
    accepted.push_back(&b);
  }
  // True only when no box was refused. With 18 of the 19 accepted, those 18 are still stored, but
  // ok stays false and Update reports that the parameters were not updated successfully.
  ok = accepted.size() == mBoxes.size();
  if (!mDatabase) {
    ok = false;
    return;
  }
  // The volatility code of the chosen option: 1 volatile, 0 non-volatile.
  const std::pair<QButtonGroup *, std::string> codes[5] = {{mVolatile, "Volatile?"},
                                                           {mFoliage, "Foliage_Model"},
                                                           {mSeed, "Seed_Model"},
                                                           {mEarthworm, "Earthworm_Model"},
                                                           {mMammal, "Mammal_Model"}};
  const std::string key = ContaminantSelected;
  // Boxes and option codes are written in one callback, so they succeed or fail as a single store.
  const ecoparameters::Stored stored = ecoparameters::StoreAllOrNothing(
      *mDatabase, kTable, kKey, "contaminant parameters of " + key, [&](dao::Recordset &records) {
        for (const Box *b : accepted)
          ecoparameters::StoreBoxText(records, kKey, key, b->field, b->box->text().toStdString());
        for (const auto &[group, field] : codes) {
          const int chosen = group->checkedId();
          // No option is chosen, so the field keeps the code it has; -1 must not get into the
          // table.
          if (chosen < 0)
            continue;
          // Only volatility is turned round: option 0 is stored as 1 and option 1 as 0. For the
          // model groups the id is the code, so a regression for earthworms is stored as 2.
          const long value = group == mVolatile ? (chosen == 0 ? 1 : 0) : chosen;
          modDatabaseRoutines::StoreLongValue(value, records, kKey, key, field);
        }
      });
  // Kept apart from ok because Update needs to know whether the row was written, even when some
  // box was refused.
  mStored = stored == ecoparameters::Stored::Done;
  ok = ok && mStored;
  if (ok)
    LoadFlexGrid();
}

// The message depends on ok, the reload on mStored. After one refused entry the user is told of
// the failure, yet the row is loaded again, which puts the stored value back into the refused box.
void frmEcoSetTerrModelingContaminantParameters::Update() {
  bool ok = false;
  SaveFormData(ok);
  plova::Inform(ok ? "Contaminant parameters updated successfully."
                   : "Contaminant parameters not updated successfully.");
  // The window shows what was stored; when nothing was, the boxes keep what was typed.
  if (mStored)
    LoadContaminantParameters();
}

// Works on the grid as it was last filled, that is after a load or a complete save. Entries typed
// since then do not appear in the output until Update has stored them.
void frmEcoSetTerrModelingContaminantParameters::ToolBarClicked(const QString &key) {
  plova::RunGridToolBarKey(key.toStdString(), *MSFlexGrid1, "contaminantparameters.csv", mReportName,
                           "Terrestrial Modeling Contaminant Parameters");
}
