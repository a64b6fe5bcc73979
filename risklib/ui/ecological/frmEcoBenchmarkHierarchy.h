#pragma once
// The benchmark hierarchy of a medium: the analyst moves benchmark sources from the list of
// sources offered (sorted, letter case not counting) to the list to be screened and orders
// it; OK stores the list, one source per row, in the medium's field of "Ecological
// Benchmark Hierarchies" of the project.
#include <string>
#include <vector>

#include "risklib/ui/ecological/EcoHierarchyWindow.h"

class frmEcoBenchmarkHierarchy : public EcoHierarchyWindow {
public:
  explicit frmEcoBenchmarkHierarchy(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3005; }
  void setBenchmarkChoices(const std::vector<std::string> &choices) { setChoices(choices); }
  void setBenchmarkHierarchy(const std::vector<std::string> &hierarchy) { setHierarchy(hierarchy); }
  const std::vector<std::string> &BenchmarkHierarchy() const { return Hierarchy(); }

  void MoveToScreened() { MoveToUsed(); }

  QListWidget *lstSourceBenchmarks, *lstScreeningBenchmarks;
  QPushButton *cmdAddBenchmarks[2], *cmdMoveItem[2], *cmdOK, *cmdCancel, *cmdHelp;

protected:
  // Refuses an empty list; writes the list into the medium's field.
  bool StoreHierarchy(const std::vector<std::string> &entries) override;
};
