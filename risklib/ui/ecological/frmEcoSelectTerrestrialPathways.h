#pragma once
// The choice of the receptor species, its sex and age class ("Exposure Type") and the
// exposure pathways whose doses are summed, asked before terrestrial doses are computed.
// OK needs at least one pathway; Cancel and the close box both cancel.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QCheckBox;
class QComboBox;
class QPushButton;

class frmEcoSelectTerrestrialPathways : public forms::DialogBase {
public:
  explicit frmEcoSelectTerrestrialPathways(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3006; }
  // Lists from index 1 (entry 0 unused).
  void setSpeciesChoices(const std::vector<std::string> &species) { mSpecies = species; }
  const std::vector<std::string> &SpeciesChoices() const { return mSpecies; }
  const std::vector<std::string> &SexAgeChoices() const { return mSexAge; }
  std::string SpeciesSelected, SexAgeSelected;
  bool FoodIngestion = false, SoilIngestion = false, DermalContact = false, Inhalation = false;
  bool RetrieveCanceled() const { return mCanceled; }

  void Confirm();

  QComboBox *cmbSpeciesChoices, *cmbSexAge;
  QCheckBox *chkExpPathways[4];
  QPushButton *cmdOK, *cmdHelp, *cmdCancel;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void Load();
  std::vector<std::string> mSpecies{std::string()}, mSexAge{std::string()};
  bool mCanceled = false, mLoaded = false;
};
