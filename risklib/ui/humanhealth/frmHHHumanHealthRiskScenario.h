#pragma once
// The "Zida Scenario" dialog: the analyst's risk choice for a medium and the contaminants
// under study. Every option group runs its handling as soon as one of its options becomes
// selected, by the analyst or by the dialog's own rules, which select options of other
// groups in turn; the rules offer only what applies:
//
//   Dermal        not for radionuclides;
//   External      not for surface water or groundwater, nor for chemicals;
//   Fish          not for soil or sediment, nor for the industrial and excavation land uses;
//   Vegetables, Milk, Beef   only for the residential and agricultural land uses;
//   Excavation    not for surface water or groundwater (they have no excavation table);
//   the age       only for a noncarcinogen's soil or sediment ingestion (residential or
//                 recreational) and for milk; elsewhere the adult.
//
// A pathway that stops being offered falls back to Ingestion; a component that stops being
// offered loses its tick. Total needs at least one component. Cancel, Escape and the close
// box leave without a choice: Ok() stays false, and the caller keeps its choices.
#include <array>

#include "platform/forms/DialogBase.h"

class QGroupBox;
class QPushButton;

namespace forms {
class FormsCheckBox;
class FormsOptionButton;
class OptionGroup;
} // namespace forms

class frmHHHumanHealthRiskScenario : public forms::DialogBase {
public:
  explicit frmHHHumanHealthRiskScenario(QWidget *parent = nullptr);

  // Inputs.
  long MediaId = 0;
  bool AllowBothRadAndNonRadSelection = false;
  bool Radionuclide = false;
  bool Carcinogen = false;
  bool Noncarcinogen = false;
  bool BothCarcinogenAndNonCarcinogen = false;
  // The working choice, which is also the result.
  long RadID = 0, CarcID = 0, ScenarioId = 0, PathwayId = 0, AgeID = 0;
  long NumberOfComponentPathways = 0;
  std::array<long, 10> ComponentPathwayIDs{}; // slots 1 to 9
  long RiskHelpContextID = 4513;

  // Sets the dialog up from the inputs and shows it modally; returns after an accepted OK or
  // a Cancel.
  void ShowScenarioOptions();
  // The set-up that ShowScenarioOptions runs before it shows the dialog.
  void SetupRiskOptions();
  // What OK does: true when the choice was accepted (and the dialog hidden).
  bool TheOKButton_Click();
  // The Enter key is the OK button.
  void accept() override;

  // The controls, by the code of each option (index 0 unused).
  QGroupBox *AnalyteFrame, *NonradClassificationFrame, *TheAgeFrame, *ScenarioFrame, *PathwayFrame,
      *ComponentsFrame;
  std::array<forms::FormsOptionButton *, 4> AnalyteOption{};
  std::array<forms::FormsOptionButton *, 3> CarcinogenicOption{};
  std::array<forms::FormsOptionButton *, 3> AgeOption{};
  std::array<forms::FormsOptionButton *, 6> ScenarioOption{};
  std::array<forms::FormsOptionButton *, 10> Pathway{};
  std::array<forms::FormsCheckBox *, 9> chkPathway{};
  QPushButton *TheOKButton, *cmdCancel, *cmdHelp;

private:
  void BuildControls();
  // The rules.
  void DetermineRiskIDs();
  void GetTheComponentPathwayValues();
  void SetTheComponentPathwayValues();
  void EnableAnalyteFrame(bool enabled);
  void EnableNonradClassificationFrame(bool enabled);
  void SetTheAnalyteAndCarcinogenicProperties();
  void SetTheAgeProperties();
  void SetThePathwayOptionProperties(bool components);
  void EnableTotalPathwayComponents();
  void DisableTotalPathwayComponents();
  // Whether a pathway (or component) is offered for the medium, analyte kind and land use.
  bool PathwayIsOffered(long code) const;
  // The handling of each group.
  void AnalyteOption_Click();
  void CarcinogenicOption_Click();
  void ScenarioOption_Click();
  void Pathway_Click(int code);
  void AgeOption_Click();

  forms::OptionGroup *mAnalytes, *mTypes, *mAges, *mScenarios, *mPathways;
};
