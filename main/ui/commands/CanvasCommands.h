#pragma once
// The commands on the plot window's canvas: the circle radius, the 3D view switch, the
// label search, copying and pasting polygons and inserting a vertex.

namespace commands {

class MainWindowHost;

class CanvasCommands {
public:
  explicit CanvasCommands(MainWindowHost &host) : mHost(host) {}
  void SetCircleRadiusMenu();
  // Runs after "Show 3d View" has inverted its check mark.
  void mnuViewMorvel();
  void mnuSearchLabels();
  void CopyPolygonMenu();
  // Pastes the copied polygon, shifted, on the current layer's polygon level; refuses when
  // the layer has none.
  void PastePolygonMenu();
  void InsertAVertexMenu();

private:
  MainWindowHost &mHost;
};

} // namespace commands
