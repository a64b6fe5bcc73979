#pragma once
// The TRV hierarchy of a medium: the analyst moves TRV sources from the sources offered
// (sorted) to the list to be used and orders it; OK stores the list, one source per row,
// in the medium's own TRV hierarchy column of "Ecological Benchmark Hierarchies".
#include <string>
#include <vector>

#include "risklib/ui/ecological/EcoHierarchyWindow.h"

class frmEcoTRVHierarchy : public EcoHierarchyWindow {
public:
  explicit frmEcoTRVHierarchy(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3103; }
  void setTRVChoices(const std::vector<std::string> &choices) { setChoices(choices); }
  void setTRVHierarchy(const std::vector<std::string> &hierarchy) { setHierarchy(hierarchy); }
  const std::vector<std::string> &TRVHierarchy() const { return Hierarchy(); }

  QListWidget *lstSourceTRVs, *lstScreeningTRVs;
  QPushButton *cmdAddTRVs[2], *cmdMoveItem[2], *cmdOK, *cmdCancel, *cmdHelp;

protected:
  // Stores the list in the medium's column; the stored hierarchy stays as it was on a failure.
  bool StoreHierarchy(const std::vector<std::string> &entries) override;
};
