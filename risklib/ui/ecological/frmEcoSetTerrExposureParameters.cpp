/*
 * Shows the stored exposure values of one species in read-only boxes. One table of box
 * descriptions drives both halves of the work: the constructor creates and places the boxes from
 * it, and LoadSpeciesParameters walks it again to fill them. ShowTheForm rebuilds the sorted
 * species list and loads its first entry before the window opens; after that, a new pick in the
 * list starts the load. The chosen name is kept in SpeciesSelected, which serves as row key, as
 * picture key and as the test for a repeated pick. The database and the species have to be set
 * before ShowTheForm.
 */
#include "risklib/ui/ecological/frmEcoSetTerrExposureParameters.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ui/common/LibraryWindow.h"

namespace {

const std::string kTable = "Ecological Terrestrial Exposure Parameters";
const std::string kKey = "Common Name";

// The member pointer says which box of the window an entry stands for, so one loop can create them
// and another fill them. The strings after it are matched by position only: swapping field and
// caption would still compile but look up the wrong column.
struct Box {
  QLineEdit *frmEcoSetTerrExposureParameters::*box;
  const char *name, *field, *caption, *unit, *frame;
};

const Box kBoxes[] = {
    {&frmEcoSetTerrExposureParameters::txtFoodIR, "txtFoodIR", "Food Ingestion Rate (kg dw/kg BW day)",
     "Food ingestion rate", "kg dw/ kg bw day", "Food Ingestion Parameters"},
    {&frmEcoSetTerrExposureParameters::txtPerFoliage, "txtPerFoliage", "Foliage Percent", "Percent foliage",
     "%", "Food Ingestion Parameters"},
    {&frmEcoSetTerrExposureParameters::txtPerSeed, "txtPerSeed", "Seed Percent", "Percent seed", "%",
     "Food Ingestion Parameters"},
    {&frmEcoSetTerrExposureParameters::txtPerEarthworm, "txtPerEarthworm", "Earthworm Percent",
     "Percent earthworm", "%", "Food Ingestion Parameters"},
    {&frmEcoSetTerrExposureParameters::txtPerSmallMammal, "txtPerSmallMammal", "Small Mammal Percent",
     "Percent small mammal", "%", "Food Ingestion Parameters"},
    {&frmEcoSetTerrExposureParameters::txtPerSoilIR, "txtPerSoilIR", "Soil Percent", "Soil ingestion",
     "% of FIR", "Soil Ingestion Parameters"},
    {&frmEcoSetTerrExposureParameters::txtAdherenceFactor, "txtAdherenceFactor", "Adherence Factor",
     "Adherence Factor", "kg/cm^2", "Dermal Contact Parameters"},
    {&frmEcoSetTerrExposureParameters::txtInhalationRate, "txtInhalationRate", "Inhalation Rate",
     "InhalationRate", "m^3/day", "Soil Inhalation Parameters"},
    {&frmEcoSetTerrExposureParameters::txtBodyWeight, "txtBodyWeight", "Body Weight (kg)", "Body weight",
     "kg", "Physical Parameters"},
    {&frmEcoSetTerrExposureParameters::txtSurfaceArea, "txtSurfaceArea", "Surface Area", "Surface area",
     "cm^2", "Dermal Contact Parameters"},
    {&frmEcoSetTerrExposureParameters::txtAreaUsageFactor, "txtAreaUsageFactor", "Area Usage Factor",
     "Area usage factor", "% of range", "Physical Parameters"},
};

// Frames in the order they are placed. A Box whose frame text is not spelled exactly as here is
// never created, and its pointer would be unset when LoadSpeciesParameters writes through it.
const char *const kFrames[] = {"Food Ingestion Parameters", "Soil Ingestion Parameters",
                               "Dermal Contact Parameters", "Soil Inhalation Parameters",
                               "Physical Parameters"};

} // namespace

frmEcoSetTerrExposureParameters::frmEcoSetTerrExposureParameters(QWidget *parent)
    : forms::DialogBase(parent) {
  setObjectName("frmEcoSetTerrExposureParameters");
  setWindowTitle("Set Species-Specific Terrestrial Exposure Parameters");
  setClosePolicy(ClosePolicy::Hide);
  auto *layout = new QVBoxLayout(this);
  auto *instruction =
      new QLabel("Select a species to view (and change if necessary) the default exposure parameters used in "
                 "determining the daily contaminant dose received from exposure to soil.",
                 this);
  instruction->setWordWrap(true);
  layout->addWidget(instruction);
  auto *top = new QHBoxLayout;
  cmbCommonName = new QComboBox(this);
  cmbCommonName->setObjectName("cmbCommonName");
  auto *names = new QVBoxLayout;
  names->addWidget(cmbCommonName);
  lblScientificName = new QLabel(this);
  lblScientificName->setObjectName("lblScientificName");
  QFont bold = lblScientificName->font();
  bold.setBold(true);
  bold.setItalic(true);
  lblScientificName->setFont(bold);
  lblRange = new QLabel(this);
  lblRange->setObjectName("lblRange");
  lblRange->setWordWrap(true);
  names->addWidget(lblScientificName);
  names->addWidget(lblRange);
  names->addStretch();
  top->addLayout(names, 1);
  picSpeciesImage = new QLabel(this);
  picSpeciesImage->setObjectName("picSpeciesImage");
  top->addWidget(picSpeciesImage);
  layout->addLayout(top);
  auto *frames = new QGridLayout;
  int placed = 0;
  for (const char *title : kFrames) {
    auto *frame = new QGroupBox(title, this);
    auto *grid = new QGridLayout(frame);
    // Counts only the boxes of this frame, so body weight and area usage factor get rows 0 and 1
    // of the last frame although they stand apart in kBoxes.
    int row = 0;
    for (const Box &b : kBoxes) {
      // The std::string makes this a comparison of characters; two plain char pointers would be
      // compared by address.
      if (std::string(b.frame) != title)
        continue;
      QLineEdit *edit = new QLineEdit(frame);
      edit->setObjectName(b.name);
      edit->setReadOnly(true);
      this->*b.box = edit;
      grid->addWidget(new QLabel(b.caption, frame), row, 0);
      grid->addWidget(edit, row, 1);
      grid->addWidget(new QLabel(b.unit, frame), row, 2);
      ++row;
    }
    // Two frames to a row: the fifth one has placed = 4 and goes to row 2, column 0.
    frames->addWidget(frame, placed / 2, placed % 2);
    ++placed;
  }
  layout->addLayout(frames);
  auto *buttons = new QHBoxLayout;
  cmdSaveChanges = new QPushButton("Update", this);
  cmdSaveChanges->setObjectName("cmdSaveChanges");
  cmdSaveChanges->hide(); // the viewer writes nothing
  cmdExit = new QPushButton("Exit", this);
  cmdExit->setObjectName("cmdExit");
  buttons->addStretch();
  buttons->addWidget(cmdSaveChanges);
  buttons->addWidget(cmdExit);
  layout->addLayout(buttons);
  connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
  // The signal comes from the user's choice only, but also when the current entry is picked again;
  // the comparison then spares a second load and a second picture message.
  connect(cmbCommonName, &QComboBox::activated, this, [this] {
    if (cmbCommonName->currentText().toStdString() != SpeciesSelected)
      LoadSpeciesParameters();
  });
}

// The match is exact and regards case; a name not in the list gives the empty result, which the
// caller reports as a missing picture.
std::string frmEcoSetTerrExposureParameters::PictureFileOf(const std::string &species) {
  static const std::pair<const char *, const char *> pictures[] = {
      {"American woodcock", "american_woodcock3.jpg"},
      {"Long-tailed weasel", "longtailed_weasel3.jpg"},
      {"Meadow vole", "meadow_vole2.jpg"},
      {"Mourning dove", "mourning_dove4.jpg"},
      {"Red-tailed hawk", "redtailed_hawk3.jpg"},
      {"Short-tailed shrew", "shorttailed_shrew2.jpg"}};
  for (const auto &[name, file] : pictures)
    if (species == name)
      return file;
  return {};
}

void frmEcoSetTerrExposureParameters::ShowTheForm() {
  plova::PrepareLibraryWindow(*this, 0);
  // Leaves out entry 0. With one entry or none the range runs from end to end, so the list is
  // empty and begin() + 1 is never formed on an empty vector.
  std::vector<std::string> sorted(mSpecies.size() > 1 ? mSpecies.begin() + 1 : mSpecies.end(),
                                  mSpecies.end());
  std::sort(sorted.begin(), sorted.end());
  {
    const QSignalBlocker quiet(cmbCommonName);
    cmbCommonName->clear();
    for (const std::string &species : sorted)
      cmbCommonName->addItem(QString::fromStdString(species));
  }
  // The first item added to an empty list becomes the current one, so this loads the first name in
  // sorted order, not the first one passed in.
  if (cmbCommonName->count() > 0)
    LoadSpeciesParameters();
  ShowModal();
}

void frmEcoSetTerrExposureParameters::LoadSpeciesParameters() {
  SpeciesSelected = cmbCommonName->currentText().toStdString();
  const std::string file = PictureFileOf(SpeciesSelected);
  // Without a file name the path is just the folder, which gives a null pixmap; setting that
  // clears the picture of the previous species.
  const QPixmap picture(forms::AppPaths::inProgramFolder("ecosupport/" + QString::fromStdString(file)));
  picSpeciesImage->setPixmap(picture);
  // A species without a picture still shows its own values, never those of the one before.
  if (file.empty() || picture.isNull())
    forms::MsgBox("Picture for species not found.", forms::vbOKOnly, "");
  if (!mDatabase)
    return;
  // The set-up does not copy this table: say so once rather than once per value.
  const dao::TableDef *table = mDatabase->TableDefs().Find(kTable);
  if (!table) {
    plova::Inform("The table \"" + kTable + "\" is not in the project.");
    return;
  }
  // Gathers the absent fields, one per line, so that a single message after the loop can name them
  // all.
  std::string missing;
  auto read = [&](const std::string &field) {
    // An absent field gives an empty text, so its box is emptied instead of keeping the value of
    // the previous species.
    if (!table->Fields().Find(field)) {
      missing += "\n" + field;
      return QString();
    }
    bool ok = false;
    return QString::fromStdString(
        modDatabaseRoutines::LookupEcoStringValue(*mDatabase, kTable, kKey, SpeciesSelected, field, ok));
  };
  lblScientificName->setText(read("Scientific Name"));
  lblRange->setText(read("Range"));
  for (const Box &b : kBoxes)
    (this->*b.box)->setText(read(b.field));
  if (!missing.empty())
    plova::Inform("The table \"" + kTable + "\" has no field of these values:" + missing);
}
