#pragma once
// The choice of the TRV sources a risk ratio consults: one source from the medium's TRV
// choices, or the prioritised list that the TRV hierarchy window edits and stores. The
// caller shows the window again as long as neither Finished nor RetrieveCanceled is set.
#include <string>
#include <vector>

#include "risklib/ui/ecological/EcoSourceChoiceWindow.h"

class frmEcoTRVSelection : public EcoSourceChoiceWindow {
public:
  explicit frmEcoTRVSelection(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3103; }
  double TRVValue = 0;
  const std::vector<std::string> &TRVChoices() const { return Choices(); }
  const std::vector<std::string> &TRVType() const { return Chosen(); }

  QComboBox *cmbTRVChoices;

protected:
  std::vector<std::string> ReadChoices() override;
  // No hierarchy window for a medium without a TRV hierarchy column: the analyst is told.
  void EditHierarchy() override;
};
