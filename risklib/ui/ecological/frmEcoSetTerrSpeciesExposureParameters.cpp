/*
 * Shows one species' exposure values for one sex and age class in a modal window, lets the user
 * edit them, and writes the accepted ones back to the same row. ShowTheForm fills the two lists,
 * loads the first selection and blocks until the window is hidden, so the database and the species
 * list must be set before it. The two selections give the row key and the table name for reads and
 * writes alike. mParameters ties a box to its column, its check and its grid line, and drives
 * loading, saving and the hidden grid, which is rebuilt after a load or a save.
 */
#include "risklib/ui/ecological/frmEcoSetTerrSpeciesExposureParameters.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

#include "platform/dao/Recordset.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modFormManipulation.h"
#include "risklib/ecological/EcoParameterStore.h"
#include "risklib/ecological/modEcoRiskRoutines.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/ResultOutputs.h"
#include "risklib/ui/ecological/EcoSummaryGrid.h"

namespace {

// ReadStoredValues and SaveFormData both find the row through this key column, so a value is read
// back from the row it was written to.
const std::string &kKey = modEcoRiskRoutines::kSpeciesKey;
constexpr int kPictureWidth = 200, kPictureHeight = 150;

// A number typed into a box; 0 for an empty box or a text that is no number.
double NumberIn(const QLineEdit &box) {
  const std::string text = box.text().toStdString();
  return vbrt::IsNumeric(text) ? vbrt::CDbl(text) : 0.0;
}

bool InBand(double sum) {
  return sum >= 0.95 && sum <= 1.05;
}

// Entry 0 of the vector is the unused one, so filling starts at 1, and a vector holding just that
// entry gives an empty list with nothing selected. ShowTheForm keeps FirstFormShow set around
// these calls so that a Click raised by the selection loads nothing.
void FillList(forms::FormsComboBox &list, const std::vector<std::string> &entries) {
  list.Clear();
  for (size_t k = 1; k < entries.size(); ++k)
    list.AddItem(QString::fromStdString(entries[k]));
  if (list.ListCount() > 0)
    list.SetListIndex(0);
}

} // namespace

// The lookup is exact, including case, hyphens and spaces, so a species must be spelled here as it
// is in the list of choices. "Kit fox" gives kit_fox1.jpg, but "Kit Fox" gives the empty string.
std::string frmEcoSetTerrSpeciesExposureParameters::PictureFileOf(const std::string &species) {
  static const std::map<std::string, std::string> pictures{
      {"American kestrel", "american_kestrel3.jpg"},
      {"American robin", "american_robin1.jpg"},
      {"American woodcock", "american_woodcock3.jpg"},
      {"Black-tailed jackrabbit", "blacktailed_jackrabbit1.jpg"},
      {"Burrowing owl", "burrowing_owl1.jpg"},
      {"Deer mouse", "deer_mouse2.jpg"},
      {"Eastern cottontail", "eastern_cottontail1.jpg"},
      {"Great Basin pocket mouse", "GreatBasin_pocketmouse1.jpg"},
      {"Kit fox", "kit_fox1.jpg"},
      {"Little brown bat", "little_brown_bat4.jpg"},
      {"Long-tailed weasel", "longtailed_weasel3.jpg"},
      {"Meadow vole", "meadow_vole2.jpg"},
      {"Mourning dove", "mourning_dove4.jpg"},
      {"Northern bobwhite", "northern_bobwhite1.jpg"},
      {"Prairie vole", "prairie_vole1.jpg"},
      {"Red fox", "red_fox4.jpg"},
      {"Red-tailed hawk", "redtailed_hawk3.jpg"},
      {"Short-tailed shrew", "shorttailed_shrew2.jpg"},
      {"Mexican free-tailed bat", "mexfreetail5.jpg"}};
  const auto found = pictures.find(species);
  return found == pictures.end() ? std::string() : found->second;
}

frmEcoSetTerrSpeciesExposureParameters::frmEcoSetTerrSpeciesExposureParameters(QWidget *parent)
    : forms::DialogBase(parent) {
  setObjectName("frmEcoSetTerrSpeciesExposureParameters");
  setWindowTitle("Set Species-Specific Terrestrial Exposure Parameters");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setClosePolicy(ClosePolicy::Hide);
  // The widget pointers have no initial values, so no other method may run before Build has
  // created the widgets.
  Build();
}

// Creates the widgets group by group, registers a Parameter for each value box on the way, fixes
// the order of mParameters and connects the value box and list signals last, when the widgets
// their handlers use exist.
void frmEcoSetTerrSpeciesExposureParameters::Build() {
  auto *layout = new QVBoxLayout(this);
  Toolbar1 = plova::AddResultToolBar(*this);
  layout->setMenuBar(Toolbar1);
  // The grid and the report name are read when a button is clicked, not here, which is why the
  // grid can be created further down. The output is the grid's content, so an edit typed since the
  // last LoadFlexGrid is not in it.
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this, [this](const QString &key) {
    plova::RunGridToolBarKey(key.toStdString(), *MSFlexGrid1, "speciesparameters.csv", mReportName,
                             "Terrestrial Species Exposure Parameters");
  });
  auto *intro =
      new QLabel("Select a species to view (and change if necessary) the default exposure parameters "
                 "used in determining the daily contaminant dose received from exposure to soil.",
                 this);
  intro->setObjectName("lblInstructions");
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto *lists = new QHBoxLayout;
  cmbCommonName = new forms::FormsComboBox(this);
  cmbCommonName->setObjectName("cmbCommonName");
  // With sorting on, the first entry of the list need not be the first of mSpecies. ShowTheForm
  // therefore takes the selected name from the list's text and not from the vector.
  cmbCommonName->SetSorted(true);
  cmbCommonName->setMinimumWidth(240);
  cmbSexAge = new forms::FormsComboBox(this);
  cmbSexAge->setObjectName("cmbSexAge");
  cmbSexAge->setMinimumWidth(120);
  lists->addWidget(cmbCommonName);
  lists->addWidget(cmbSexAge);
  lists->addStretch(1);
  layout->addLayout(lists);

  auto *species = new QHBoxLayout;
  picSpeciesImage = new QLabel(this);
  picSpeciesImage->setObjectName("picSpeciesImage");
  picSpeciesImage->setFixedSize(kPictureWidth, kPictureHeight);
  picSpeciesImage->setAlignment(Qt::AlignCenter);
  species->addWidget(picSpeciesImage);
  auto *names = new QVBoxLayout;
  lblScientificName = new QLabel(this);
  lblScientificName->setObjectName("lblScientificName");
  QFont boldItalic = lblScientificName->font();
  boldItalic.setBold(true);
  boldItalic.setItalic(true);
  lblScientificName->setFont(boldItalic);
  auto *rangeCaption = new QLabel("Range:", this);
  QFont bold = rangeCaption->font();
  bold.setBold(true);
  rangeCaption->setFont(bold);
  lblRange = new QLabel(this);
  lblRange->setObjectName("lblRange");
  lblRange->setWordWrap(true);
  names->addWidget(lblScientificName);
  names->addWidget(rangeCaption);
  names->addWidget(lblRange);
  names->addStretch(1);
  species->addLayout(names, 1);
  layout->addLayout(species);

  // The grid layout installs itself on the box given as its parent. The cast in `add` relies on
  // that, so a group passed to `add` has to come from here.
  auto frame = [this](const QString &caption) {
    auto *box = new QGroupBox(caption, this);
    new QGridLayout(box);
    return box;
  };
  // Puts caption, box and unit on a new row and registers the box. `field` is the column name in
  // the exposure table, `fraction` selects the check in CheckEntry, and `unitless` affects just
  // the grid: "Fraction foliage" has "0-1" beside its box but "Unitless" in the table.
  auto add = [this](QGroupBox *into, const char *name, const QString &caption, const QString &unit,
                    const std::string &field, const QString &gridLabel, bool fraction, bool unitless) {
    auto *grid = static_cast<QGridLayout *>(into->layout());
    // rowCount() is the index just past the existing rows, so a new parameter goes below the ones
    // already in the group.
    const int row = grid->rowCount();
    auto *box = new QLineEdit(into);
    box->setObjectName(name);
    box->setMinimumWidth(100);
    auto *unitLabel = new QLabel(unit, into);
    grid->addWidget(new QLabel(caption, into), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(unitLabel, row, 2);
    grid->setColumnStretch(0, 1);
    mParameters.push_back({box, field, gridLabel, unitLabel, fraction, unitless});
    return box;
  };
  auto *columns = new QHBoxLayout;
  auto *left = new QVBoxLayout, *right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  layout->addLayout(columns);
  QGroupBox *food = frame("Food Ingestion Parameters");
  txtFoodIR = add(food, "txtFoodIR", "Food ingestion rate", "kg dw / kg bw day",
                  "Food Ingestion Rate (kg dw/kg BW day)", "Food Ingestion Rate", false, false);
  txtFracFoliage = add(food, "txtFracFoliage", "Fraction foliage", "0-1", "Foliage Fraction",
                       "Fraction Foliage", true, true);
  txtFracSeed =
      add(food, "txtFracSeed", "Fraction seed", "0-1", "Seed Fraction", "Fraction Seed", true, true);
  txtFracEarthworm = add(food, "txtFracEarthworm", "Fraction invert", "0-1", "Earthworm Fraction",
                         "Fraction Earthworm", true, true);
  txtFracMammal =
      add(food, "txtFracMammal", "Fraction mammal", "0-1", "Mammal Fraction", "Fraction Mammal", true, true);
  left->addWidget(food);
  QGroupBox *soil = frame("Soil Ingestion Parameters");
  txtFracSoilIR = add(soil, "txtFracSoilIR", "Soil ingestion", "fraction of food IR", "Soil Fraction",
                      "Soil Ingestion Fraction", false, true);
  left->addWidget(soil);
  QGroupBox *dermal = frame("Dermal Contact Parameters");
  txtAdherenceFactor = add(dermal, "txtAdherenceFactor", "Adherence Factor", "kg/ cm^2", "Adherence Factor",
                           "Dermal Contact Adherence Factor", false, false);
  txtSurfaceArea = add(dermal, "txtSurfaceArea", "Surface area", "cm^2", "Surface Area (cm2)",
                       "Surface Area (cm2)", false, false);
  left->addWidget(dermal);
  left->addStretch(1);
  QGroupBox *inhalation = frame("Soil Inhalation Parameters");
  txtInhalationRate = add(inhalation, "txtInhalationRate", "Inhalation Rate", "m^3/ day",
                          "Inhalation Rate (m3/d)", "Inhalation Rate (m3/d)", false, false);
  right->addWidget(inhalation);
  QGroupBox *physical = frame("Physical Parameters");
  txtBodyWeight =
      add(physical, "txtBodyWeight", "Body weight", "kg", "Body Weight (kg)", "Body Weight", false, false);
  txtAreaUsageFactor = add(physical, "txtAreaUsageFactor", "Area usage factor", "fraction",
                           "Area Usage Factor", "Area Usage Factor", false, true);
  right->addWidget(physical);
  fraPrey = frame("Mammalian Prey Diet");
  fraPrey->setObjectName("fraPrey");
  fraPrey->setToolTip(
      "These values are used when the Fraction mammal food ingestion parameter is greater than zero");
  txtPreyFracFoliage = add(fraPrey, "txtPreyFracFoliage", "Fraction foliage", "0-1", "Prey Foliage Fraction",
                           "Prey Fraction Foliage", true, true);
  txtPreyFracSeed = add(fraPrey, "txtPreyFracSeed", "Fraction seed", "0-1", "Prey Seed Fraction",
                        "Prey Fraction Seed", true, true);
  txtPreyFracEarthworm = add(fraPrey, "txtPreyFracEarthworm", "Fraction invert", "0-1",
                             "Prey Earthworm Fraction", "Prey Fraction Earthworm", true, true);
  txtPreyFracSoil = add(fraPrey, "txtPreyFracSoil", "Fraction soil", "0-1", "Prey Soil Fraction",
                        "Prey Fraction Soil", true, true);
  right->addWidget(fraPrey);
  right->addStretch(1);

  // Stays hidden for good: it serves as the data source of the tool bar's outputs.
  MSFlexGrid1 = new forms::FlexGrid(this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  MSFlexGrid1->setVisible(false);
  auto *buttons = new QHBoxLayout;
  cmdSaveChanges = new QPushButton("Update", this);
  cmdSaveChanges->setObjectName("cmdSaveChanges");
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  cmdExit = new QPushButton("Exit", this);
  cmdExit->setObjectName("cmdExit");
  for (QPushButton *button : {cmdSaveChanges, cmdHelp, cmdExit})
    buttons->addWidget(button);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  // The layout holds the window at its preferred size, so the user cannot resize it but it still
  // adapts when a longer range text is loaded.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The parameters in the order they are checked, stored and listed.
  const std::vector<QLineEdit *> order{
      txtFoodIR,          txtFracFoliage,     txtFracSeed,     txtFracEarthworm,     txtFracMammal,
      txtFracSoilIR,      txtAdherenceFactor, txtSurfaceArea,  txtInhalationRate,    txtBodyWeight,
      txtAreaUsageFactor, txtPreyFracFoliage, txtPreyFracSeed, txtPreyFracEarthworm, txtPreyFracSoil};
  // Sorts the registrations by `order`, so moving a box to another group does not change the order
  // of checks, messages and grid lines. A box added above but left out of `order` drops out of
  // mParameters and is then neither loaded, checked, stored nor listed.
  std::vector<Parameter> ordered;
  for (QLineEdit *box : order)
    for (const Parameter &p : mParameters)
      if (p.box == box)
        ordered.push_back(p);
  mParameters = ordered;

  // textChanged also fires when setText changes the text, so loading another species switches the
  // prey boxes as typing does.
  connect(txtFracMammal, &QLineEdit::textChanged, this, [this] { ControlPreyBoxes(); });
  // `selected` is captured by reference and must be a member of this form, because the handler
  // outlives this call. Choosing the entry already shown reloads nothing and leaves typed values
  // in place; choosing another one replaces them with the stored values. The grid is rebuilt
  // either way.
  auto chosen = [this](forms::FormsComboBox *list, std::string &selected) {
    connect(list, &forms::FormsComboBox::Click, this, [this, list, &selected] {
      if (!FirstFormShow && list->Text().toStdString() != selected) {
        selected = list->Text().toStdString();
        LoadSpeciesParameters();
      }
      LoadFlexGrid();
    });
  };
  chosen(cmbCommonName, SpeciesSelected);
  chosen(cmbSexAge, SexAgeSelected);
  connect(cmdSaveChanges, &QPushButton::clicked, this, [this] { Update(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { HideWithOk(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::NoDefaultButtons(*this);
}

// Each sex and age class has its own table, named by the prefix followed by the class.
// SexAgeSelected must therefore be current before this is called.
std::string frmEcoSetTerrSpeciesExposureParameters::Table() const {
  return modEcoRiskRoutines::kExposureTablePrefix + SexAgeSelected;
}

void frmEcoSetTerrSpeciesExposureParameters::ShowTheForm(const std::string &reportDirectory,
                                                         const std::string &reportName) {
  mReportDirectory = reportDirectory;
  mReportName = reportName;
  // Without a report name there is no report to add the table to.
  Toolbar1->Button("AddToReport")->setEnabled(!reportName.empty());
  // Starting again from the single unused entry keeps the classes from being listed twice when the
  // window is shown again.
  mSexAge = {std::string()};
  for (const std::string &sexAge : modEcoRiskRoutines::SexAgeClasses())
    mSexAge.push_back(sexAge);
  // While the flag is set, a Click from either list loads nothing. Otherwise filling the species
  // list could start a load before a class is selected, with an incomplete table name.
  FirstFormShow = true;
  plova::PrepareLibraryWindow(*this, RiskHelpContextID());
  FillList(*cmbCommonName, mSpecies);
  FillList(*cmbSexAge, mSexAge);
  // Both selections are recorded before the flag is cleared, so the handlers later compare against
  // what is really shown. The one initial load then follows explicitly.
  SpeciesSelected = cmbCommonName->Text().toStdString();
  SexAgeSelected = cmbSexAge->Text().toStdString();
  FirstFormShow = false;
  LoadSpeciesParameters();
  // Needed besides the textChanged handler: if the mammal box was empty and the loaded value is
  // empty too, no signal fires and the prey boxes would stay enabled.
  ControlPreyBoxes();
  LoadFlexGrid();
  ShowModal();
}

void frmEcoSetTerrSpeciesExposureParameters::ShowPicture() {
  const std::string file = PictureFileOf(SpeciesSelected);
  if (file.empty()) {
    // The values of the species are shown all the same; only the picture is missing.
    picSpeciesImage->clear();
    picSpeciesImage->setText("(no picture)");
    plova::Inform("Picture for species not found.");
    return;
  }
  // A file that is missing or unreadable gives a null pixmap and not an error, so the test below
  // covers both cases.
  const QPixmap picture(forms::AppPaths::inProgramFolder("ecosupport/" + QString::fromStdString(file)));
  if (!picture.isNull()) {
    // The picture is fitted inside the frame without distortion: one of 400 by 200 becomes 200 by
    // 100 and is centred by the label's alignment.
    picSpeciesImage->setPixmap(
        picture.scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return;
  }
  // A picture file that cannot be read never leaves the species before on show.
  picSpeciesImage->clear();
  picSpeciesImage->setText("(no picture)");
}

// Takes both selections from the lists first, since the picture, the row key and the table name
// depend on them. It does not rebuild the grid, so callers follow it with LoadFlexGrid.
void frmEcoSetTerrSpeciesExposureParameters::LoadSpeciesParameters() {
  SpeciesSelected = cmbCommonName->Text().toStdString();
  SexAgeSelected = cmbSexAge->Text().toStdString();
  ShowPicture();
  ReadStoredValues();
}

// Without a database the boxes and labels keep their content. SaveFormData calls this directly
// after storing, which refreshes the values without touching the picture or repeating its notice.
void frmEcoSetTerrSpeciesExposureParameters::ReadStoredValues() {
  if (!mDatabase)
    return;
  const std::string table = Table();
  auto read = [&](const std::string &field) {
    bool ok = false;
    return QString::fromStdString(
        modDatabaseRoutines::LookupEcoStringValue(*mDatabase, table, kKey, SpeciesSelected, field, ok));
  };
  lblScientificName->setText(read("Scientific Name"));
  lblRange->setText(read("Range"));
  // The column name is looked up through the box, so the order of this list is free and need not
  // match mParameters. A new parameter has to be added here as well as in Build, or its box is
  // never filled.
  for (QLineEdit *box :
       {txtFoodIR, txtFracFoliage, txtFracSeed, txtFracEarthworm, txtFracMammal, txtFracSoilIR,
        txtPreyFracFoliage, txtPreyFracSeed, txtPreyFracEarthworm, txtPreyFracSoil, txtAdherenceFactor,
        txtInhalationRate, txtBodyWeight, txtSurfaceArea, txtAreaUsageFactor})
    for (const Parameter &p : mParameters)
      if (p.box == box)
        box->setText(read(p.field));
}

// An empty, non-numeric or zero mammal fraction disables the prey boxes, and CDbl runs only on
// text that IsNumeric accepts. Disabled boxes keep their text, which SaveFormData still checks and
// stores and LoadFlexGrid still lists; just the sum check passes over them.
void frmEcoSetTerrSpeciesExposureParameters::ControlPreyBoxes() {
  const std::string text = txtFracMammal->text().toStdString();
  const bool eatsMammals = vbrt::IsNumeric(text) && vbrt::CDbl(text) > 0;
  for (QLineEdit *box : {txtPreyFracFoliage, txtPreyFracSeed, txtPreyFracEarthworm, txtPreyFracSoil})
    box->setEnabled(eatsMammals);
}

// Builds a heading row and then one row per parameter from the text in the boxes, not from the
// database. Values that were typed but could not be stored therefore appear in the table too.
void frmEcoSetTerrSpeciesExposureParameters::LoadFlexGrid() {
  std::vector<ecosummary::Row> rows{
      {cmbCommonName->Text() + " parameters for " + cmbSexAge->Text(), "Value", "Units"}};
  for (const Parameter &p : mParameters)
    rows.push_back({p.gridLabel, p.box->text(), p.unitless ? QString("Unitless") : p.unit->text()});
  ecosummary::LoadSummaryGrid(*MSFlexGrid1, rows, font());
}

bool frmEcoSetTerrSpeciesExposureParameters::CheckEntry(const Parameter &p, std::string &text) const {
  bool passed = false;
  if (p.fraction)
    modFormManipulation::ValidateFractionEntry(text, p.field, passed);
  else
    modFormManipulation::ValidateNonNegativeEntry(text, p.field, passed, 1);
  // The dose model divides by the body weight and needs an intake to give a dose: a 0 would
  // give no dose at all. An empty box stays what it means, an unknown value.
  const bool needsValue = p.box == txtFoodIR || p.box == txtInhalationRate || p.box == txtBodyWeight;
  // The order of the tests matters: emptiness is ruled out before the text is converted. A body
  // weight of "0" is refused here, an empty one goes through, and a surface area of "0" is not
  // affected.
  if (passed && needsValue && !text.empty() && vbrt::CDbl(text) == 0) {
    plova::Inform(p.field + " is 0.  The daily doses need a value greater than 0; leave the box empty if the "
                            "value is unknown.  It was not stored: the value stored before is kept.");
    passed = false;
  }
  return passed;
}

// Checks the boxes one by one, then stores the accepted ones in a single step. If 14 of the 15
// entries pass, those 14 are stored and `ok` is still false, so `ok` does not tell whether
// anything was written; mStored does.
void frmEcoSetTerrSpeciesExposureParameters::SaveFormData(bool &ok) {
  SexAgeSelected = cmbSexAge->Text().toStdString();
  // A refused entry is not stored: the row keeps its value, which the boxes show again.
  std::vector<const Parameter *> accepted;
  for (const Parameter &p : mParameters) {
    std::string text = p.box->text().toStdString();
    if (!CheckEntry(p, text))
      continue;
    // The checked form of the entry goes back into the box because the storing step below reads
    // the box again, not `text`.
    p.box->setText(QString::fromStdString(text));
    // The pointer stays valid because mParameters is not changed after Build.
    accepted.push_back(&p);
  }
  const bool allPassed = accepted.size() == mParameters.size();
  // Reset first, so that a missing database or a failed attempt cannot leave the result of an
  // earlier save behind.
  mStored = false;
  if (mDatabase) {
    const std::string key = SpeciesSelected;
    mStored = ecoparameters::StoreAllOrNothing(
                  *mDatabase, Table(), kKey, "species parameters of " + key + " for " + SexAgeSelected,
                  [&](dao::Recordset &records) {
                    // Columns of refused entries are not touched here, which is how they keep
                    // their stored value.
                    for (const Parameter *p : accepted)
                      ecoparameters::StoreBoxText(records, kKey, key, p->field, p->box->text().toStdString());
                  }) == ecoparameters::Stored::Done;
  }
  if (mStored)
    ReadStoredValues();
  // DietsSumToOne comes first so that its messages appear even when a check or the storing failed.
  // After a successful store it judges the values just read back: if a foliage fraction of 2 is
  // refused and 0.5 was stored, the sum uses 0.5. When nothing was stored it judges what was
  // typed.
  ok = DietsSumToOne() && allPassed && mStored;
  LoadFlexGrid();
}

// Empty boxes count as 0. Both sums are tested without an early return, so one save can report the
// diet and the prey diet together.
bool frmEcoSetTerrSpeciesExposureParameters::DietsSumToOne() const {
  bool sums = true;
  const double diet = NumberIn(*txtFracEarthworm) + NumberIn(*txtFracSeed) + NumberIn(*txtFracMammal) +
                      NumberIn(*txtFracFoliage);
  const double prey = NumberIn(*txtPreyFracEarthworm) + NumberIn(*txtPreyFracSeed) +
                      NumberIn(*txtPreyFracSoil) + NumberIn(*txtPreyFracFoliage);
  if (!InBand(diet)) {
    plova::Inform("Sum of Foliage, Seed, Invert, and Mammal fractions is " + vbrt::CStr(diet) +
                  ".  These values should sum to 1.");
    sums = false;
  }
  // The prey fractions matter only for a species that eats mammals; with a mammal fraction of 0
  // they may sum to anything.
  if (NumberIn(*txtFracMammal) > 0 && !InBand(prey)) {
    plova::Inform("Sum of Prey Foliage, Seed, Invert, and Soil fractions is " + vbrt::CStr(prey) +
                  ".  These values should sum to 1.");
    sums = false;
  }
  return sums;
}

void frmEcoSetTerrSpeciesExposureParameters::Update() {
  bool ok = false;
  SaveFormData(ok);
  // The message follows `ok` while the reload below follows mStored. Fractions that sum to 0.9 are
  // stored and reloaded, yet the user is told that the update was not successful, after the
  // message naming the sum.
  plova::Inform(ok ? "Species parameters updated successfully."
                   : "Species parameters not updated successfully.");
  // The window shows what was stored; when nothing was, the boxes keep what was typed.
  if (mStored)
    LoadSpeciesParameters();
  // Runs after the possible reload, so the tool bar's table matches the boxes in either case.
  LoadFlexGrid();
}
