#pragma once
// The program state that decides which documentation items a picture offers. The window
// layer reads it from the program; each read happens only where a picture needs it, and a
// read of something that is not there (no current layer, no estimation or variography
// entry for the current contaminant) raises a run-time error.
#include <vector>

namespace results {

struct DocumentationCutoff {
  // 3 means that no variogram direction is chosen.
  long directionIndex = 0;
  bool firstStructureComplete = false;
  bool secondStructureComplete = false;
};

class DocumentationState {
public:
  virtual ~DocumentationState() = default;
  // One entry per overlay: true for a shape file, false for a drawing.
  virtual std::vector<bool> OverlayIsShapeFile() const = 0;
  virtual bool Show3DView() const = 0;
  virtual bool CurrentLayerHasPolygonLevel() const = 0;
  // The current contaminant's interpolation method (1 nearest neighbour, 2 inverse
  // distance, 3 ordinary kriging, 4 indicator kriging, 5 natural neighbour).
  virtual long ChosenInterpolationScheme() const = 0;
  virtual DocumentationCutoff CurrentCutoff() const = 0;
  // 1 concentration, 2 human health, 3 ecological, above: custom.
  virtual long SelectedAnalysis() const = 0;
  virtual long MediaId() const = 0;
  virtual long SampleDesignType() const = 0;
  // What the plot window shows: its 2D picture, and its 3D viewer.
  virtual bool PictureBoxVisible() const = 0;
  virtual bool Viewer3DVisible() const = 0;
};

} // namespace results
