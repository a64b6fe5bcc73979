#pragma once
// The choice of the benchmark sources a retrieval consults for one medium: one source from
// the medium's choices, or the prioritised list that the hierarchy window edits and stores.
// The caller shows the window again as long as neither Finished nor RetrieveCanceled is set.
#include <string>
#include <vector>

#include "risklib/ui/ecological/EcoSourceChoiceWindow.h"

class frmEcoBenchmarkScreening : public EcoSourceChoiceWindow {
public:
  explicit frmEcoBenchmarkScreening(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3005; }
  double BenchmarkValue = 0;
  const std::vector<std::string> &BenchmarkChoices() const { return Choices(); }
  const std::vector<std::string> &BenchmarkType() const { return Chosen(); }

  QComboBox *cmbBenchmarkChoices;

protected:
  std::vector<std::string> ReadChoices() override;
  void EditHierarchy() override;
};
