#pragma once
// What the plot window and its find dialog need of the windows above them: the main
// window's plot window, layer list, status bar, polygon menu and legend manager, and the
// step panel's point information. They sit below the main window, so they reach it only
// through this; the program installs the main window's implementation at start-up. Until
// then no main window is loaded and every request does nothing.
#include <memory>
#include <string>
#include <vector>

class QString;
class clsMediaData;
class frmMap;
class InformationLabel;

class PlotWindowHost {
public:
  virtual ~PlotWindowHost() = default;

  // The main window's plot window (null while no main window is loaded).
  virtual frmMap *LoadedPlotWindow() { return nullptr; }
  // Makes the layer at `index` (0-based) of the main window's layer list current.
  virtual void SelectLayer(int index) {}
  // The text of the status bar's last panel.
  virtual void ShowStatus(const QString &text) {}
  // Applies the command state rules to the menus and tool bar.
  virtual void ApplyCommandState() {}
  virtual void OpenLegendManager() {}
  // Pops up the polygon menu with its copy, paste and insert-a-vertex items enabled as given.
  virtual void PopUpPolygonMenu(bool canCopy, bool canPaste, bool canInsertAVertex) {}
  virtual void ReturnToBasePicture() {}
  // The step panel's point information (see frmControlPanel).
  virtual void ShowSinglePointID(float &x, float &y, double &eastingTolerance, double &northingTolerance,
                                 clsMediaData &media, InformationLabel &label, bool &updateGrid,
                                 bool &found) {}
  virtual void ShowPolygonMetaData(const std::string &name, long style,
                                   const std::vector<std::string> &metaData) {}
};

// The installed host (one that has nothing loaded until the program installs its own).
PlotWindowHost &CurrentPlotWindowHost();
// Installs the host; the previous one is dropped. Null restores the empty host.
void InstallPlotWindowHost(std::unique_ptr<PlotWindowHost> host);
