#pragma once
// "Browse Histograms": the analyst picks a medium and one analyte of the outside ecological
// database to see the chart of its benchmarks.
#include "risklib/ui/ecological/EcoBrowseDialog.h"

class frmEcoBrowseHistograms : public EcoBrowseDialog {
public:
  explicit frmEcoBrowseHistograms(QWidget *parent = nullptr);
  // Reads the list of the present medium and shows the dialog modally; after OK the medium
  // is that of the option button that is on.
  void ShowTheForm();
};
