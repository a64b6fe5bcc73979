#pragma once
// "Set Species-Specific Terrestrial Exposure Parameters": the picture, scientific name,
// range and eleven exposure values of one terrestrial species at a time, read from the
// single table "Ecological Terrestrial Exposure Parameters" (key "Common Name"). It writes
// nothing. A species without a picture still shows its values.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dao {
class Database;
}

class frmEcoSetTerrExposureParameters : public forms::DialogBase {
public:
  explicit frmEcoSetTerrExposureParameters(QWidget *parent = nullptr);

  void setDatabase(dao::Database &database) { mDatabase = &database; }
  // Species from index 1 (entry 0 unused).
  void setSpeciesChoices(const std::vector<std::string> &species) { mSpecies = species; }
  std::vector<std::string> SpeciesChoices() const { return mSpecies; }
  std::string SpeciesSelected;

  // Fills the species list, shows its first species and the window modally.
  void ShowTheForm();
  void LoadSpeciesParameters();
  // The picture file of the species under the program folder, empty when it has none.
  static std::string PictureFileOf(const std::string &species);

  QComboBox *cmbCommonName;
  QLabel *picSpeciesImage, *lblScientificName, *lblRange;
  QLineEdit *txtFoodIR, *txtPerFoliage, *txtPerSeed, *txtPerEarthworm, *txtPerSmallMammal, *txtPerSoilIR,
      *txtAdherenceFactor, *txtInhalationRate, *txtBodyWeight, *txtSurfaceArea, *txtAreaUsageFactor;
  QPushButton *cmdSaveChanges, *cmdExit;

private:
  dao::Database *mDatabase = nullptr;
  std::vector<std::string> mSpecies{std::string()};
};
