#pragma once
// The program state the documentation offer reads, taken from the project's program-wide
// values and from what the plot window shows.
#include "main/results/DocumentationState.h"

class frmMap;

namespace reports {

class ProgramDocumentationState : public results::DocumentationState {
public:
  std::vector<bool> OverlayIsShapeFile() const override;
  bool Show3DView() const override;
  bool CurrentLayerHasPolygonLevel() const override;
  long ChosenInterpolationScheme() const override;
  results::DocumentationCutoff CurrentCutoff() const override;
  long SelectedAnalysis() const override;
  long MediaId() const override;
  long SampleDesignType() const override;
  bool PictureBoxVisible() const override;
  bool Viewer3DVisible() const override;
};

// The plot window, when the program has one.
frmMap *PlotWindow();

} // namespace reports
