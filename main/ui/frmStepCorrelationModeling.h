#pragma once
// The correlation modeling step (step 11): which cutoff of the current contaminant's
// variography set is modelled, which experimental variogram directions are computed and
// with which lags and search cone (the cone form), and the nugget and two nested
// structures of the correlation model. The step panel stores the form into the set and
// checks it before a variogram or rose picture; the form's buttons ask for those pictures.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "main/ui/StepForm.h"

class QTableWidget;
class clsErrorReport;
class clsVariographyCutoff;
class clsVariographySet;

class frmStepCorrelationModeling : public StepForm {
  Q_OBJECT
public:
  frmStepCorrelationModeling();

  // --- the cone form and the choices of cutoff and direction ---
  // Lays out both grids and the model lists and shows the current contaminant's set at
  // cutoff 0; empties the grids when no single contaminant is current.
  void SetupConeForm();
  // "Standard" and one "IC = v" item per indicator cutoff; selects the given cutoff.
  void FillInCutoffs(const clsVariographySet &set, long cutoffNumber);
  // Selects the direction item the cutoff's DirectionIndex holds ("Minor", "Both" or "Nothing"),
  // else the one its in-use flags give (the choice in view stays when neither is in use), and
  // shows its directions and model.
  void FillInConeForm(long cutoffNumber, const std::vector<long> &modelCodes, const clsVariographySet &set);
  void FillInVariographyParameters(const clsVariographyCutoff &cutoff);
  // The cone form into the cutoff's two directions and their in-use flags: every row of each
  // column, the vertical rows outside a 3D framework too (they take no part in its completeness).
  void LoadVariographyParameters(clsVariographyCutoff &cutoff, bool threeDFramework);
  // The chosen directions' columns; ok false after the first refusal, whose message was shown.
  void CheckConeForm(bool threeDimensional, bool &ok);
  void CheckParametersForSpecifiedDirection(bool threeDimensional, bool majorDirection, bool &ok);
  void cmbCutoff_Click();
  void cmbDirection_Click();

  // --- the correlation model ---
  // The nugget, both structures and the model choices into the cutoff; entries that are
  // empty or not numbers become -999, "Not Used" the model number -999. The empty Rotation of
  // a structure in use becomes 0, but the 0 the fill showed for a rotation the model never
  // held leaves the model without one (the kriging reads an empty rotation as 0).
  void LoadCorrelationModelParameters(clsVariographyCutoff &cutoff, bool threeDimensional,
                                      const std::vector<long> &modelCodes);
  void FillInCorrelationModelParameters(const clsVariographyCutoff &cutoff,
                                        const std::vector<long> &modelCodes);
  static bool CorrelationParameterIsNumeric(const QString &text);
  // The nugget and every chosen structure; ok false after the first refusal, which is
  // shown and left in the error record.
  void CheckCorrelationModelParameters(bool &ok, bool threeDimensional, clsErrorReport &errors);
  void CheckCorrelationModelParametersForParticularModel(int column, bool threeDimensional,
                                                         clsErrorReport &errors);
  // Refuses what keeps the model the form shows (`typed`, as LoadCorrelationModelParameters
  // took it) from being kriged with, in the words of the form's own checks: no model chosen,
  // or its first empty box, which is noted for the step panel to bring on screen. The refusal,
  // empty when the form shows no such fault.
  std::string RefuseTheIncompleteModel(const clsVariographyCutoff &typed, bool threeDimensional);
  // Shows the model of the current cutoff of the current contaminant (after an autofit).
  void TheMainFormRequestsReloadOfCorrelationModelParameters();

  void cmdVariogramAutoFit_Click();
  void cmdShowCorrelationModeling_Click();
  void cmdRose_Click();
  void cmdEditIndicatorCutoffs_Click();

  // The "Correlation Autofit" choices; gives true when the analyst cancelled. By default
  // the program's autofit dialog.
  std::function<bool()> AskForAutofitChoices;
  // Opens the indicator cutoff editor on the set with the current samples. By default the
  // program's editor.
  std::function<void(clsVariographySet &set, bool useOnlySelected)> EditIndicatorCutoffs;

  QTableWidget *ConeGrid() const;
  QTableWidget *ModelGrid() const;

private:
  void RequestPicture(long content);
  bool UseOnlySelectedDataChosen() const;
  bool mbFillingTheForm = false;
};
