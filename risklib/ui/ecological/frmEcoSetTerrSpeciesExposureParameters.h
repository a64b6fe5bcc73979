#pragma once
// The fifteen exposure parameters of one terrestrial species and one sex and age class
// that the terrestrial dose model reads: food ingestion rate and diet fractions, soil
// ingestion, dermal adherence and surface area, inhalation rate, body weight, area usage
// and the diet of the species' mammalian prey, with its picture, scientific name and range.
//
// "Update" checks every box and stores the species' row of the class's exposure table all
// or nothing; a refused entry is replaced (blank, or 0 for a fraction) and stored so. The
// diet fractions, and the prey fractions of a species that eats mammals, should sum to 1;
// a body weight, food ingestion rate or inhalation rate of 0 cannot give a dose. Each is
// told, and the update then counts as unsuccessful, although the values were stored. When
// nothing could be stored the boxes keep what was typed. A hidden three-column table of the
// shown values is what the tool bar prints, saves, copies, exports and adds to the report.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dao {
class Database;
}

namespace forms {
class FlexGrid;
class FormsComboBox;
class FormsToolBar;
} // namespace forms

class frmEcoSetTerrSpeciesExposureParameters : public forms::DialogBase {
public:
  explicit frmEcoSetTerrSpeciesExposureParameters(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3029; }
  const std::string &HTMLReportName() const { return mReportName; }
  const std::string &HTMLReportDirectory() const { return mReportDirectory; }
  void setDatabase(dao::Database &database) { mDatabase = &database; }
  // Lists from index 1 (entry 0 unused).
  void setSpeciesChoices(const std::vector<std::string> &species) { mSpecies = species; }
  const std::vector<std::string> &SpeciesChoices() const { return mSpecies; }
  const std::vector<std::string> &SexAgeChoices() const { return mSexAge; }
  // The species and class shown: the key and table of every write.
  std::string SpeciesSelected, SexAgeSelected;
  bool FirstFormShow = false;

  // The picture file of a species in the program's "ecosupport" folder; "" for a species
  // that has none.
  static std::string PictureFileOf(const std::string &species);

  void ShowTheForm(const std::string &reportDirectory, const std::string &reportName);
  void LoadFlexGrid();
  void SaveFormData(bool &ok);
  void ControlPreyBoxes();

  forms::FormsToolBar *Toolbar1;
  forms::FormsComboBox *cmbCommonName, *cmbSexAge;
  QLabel *lblScientificName, *lblRange, *picSpeciesImage;
  QLineEdit *txtFoodIR, *txtFracFoliage, *txtFracSeed, *txtFracEarthworm, *txtFracMammal, *txtFracSoilIR;
  QLineEdit *txtAdherenceFactor, *txtSurfaceArea, *txtInhalationRate, *txtBodyWeight, *txtAreaUsageFactor;
  QLineEdit *txtPreyFracFoliage, *txtPreyFracSeed, *txtPreyFracEarthworm, *txtPreyFracSoil;
  QGroupBox *fraPrey;
  QPushButton *cmdSaveChanges, *cmdHelp, *cmdExit;
  forms::FlexGrid *MSFlexGrid1;

private:
  struct Parameter {
    QLineEdit *box;
    std::string field;
    QString gridLabel;
    QLabel *unit;  // the unit caption beside the box
    bool fraction; // 0 to 1; else not negative
    bool unitless; // the table says "Unitless" instead of the unit caption
  };
  void Build();
  void LoadSpeciesParameters();
  // The stored values of the species and sex/age into the boxes.
  void ReadStoredValues();
  // Whether the box's entry may be stored (`text` then in its canonical form); a refused
  // one is told.
  bool CheckEntry(const Parameter &p, std::string &text) const;
  // Whether the diet (and, for a species eating mammals, the prey's diet) sums to 1 within
  // 0.05; a sum outside is told.
  bool DietsSumToOne() const;
  void ShowPicture();
  void Update();
  std::string Table() const;
  dao::Database *mDatabase = nullptr;
  std::vector<std::string> mSpecies{std::string()}, mSexAge{std::string()};
  std::string mReportDirectory, mReportName;
  std::vector<Parameter> mParameters; // in the order they are checked, stored and listed
  bool mStored = false;               // the last "Update" stored the species' row
};
