#pragma once
// What the command controllers need of the main window: its standing children, its menu
// items, its selection lists and its command state. The main window implements it; a test
// drives a controller through a fake of its own.
#include <QString>

class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QWidget;
class clsAnalysisTypes;
class clsMediaData;
class frmControlPanel;
class frmMap;
namespace forms {
class FormsComboBox;
}

namespace commands {

class MainWindowHost {
public:
  virtual ~MainWindowHost() = default;

  // The frame itself: the parent of the windows a command opens, and its caption.
  virtual QMainWindow &Frame() = 0;
  virtual QMdiArea &MdiArea() = 0;
  // The standing MDI children, created (loaded) on first use.
  virtual frmControlPanel &ControlPanel() = 0;
  virtual frmMap &Map() = 0;
  virtual bool ControlPanelIsLoaded() const = 0;
  // Shows the plot window, restoring it when minimized.
  virtual void ShowThePlotWindow() = 0;
  // Shows a window as an MDI child of the frame (once) and returns its frame window.
  virtual QMdiSubWindow *ShowAsMdiChild(QWidget *window) = 0;
  // The MDI frame window of a child shown with ShowAsMdiChild, or null.
  virtual QMdiSubWindow *MdiFrameOf(QWidget *window) const = 0;
  // A menu item (or the item of a submenu) by its name; null when there is none.
  virtual QAction *MenuItem(const QString &name) const = 0;
  // The Reports menu's report name items: their number with the hidden template (element
  // 0), and element i.
  virtual int ReportNameItemCount() const = 0;
  virtual QAction *ReportNameItem(int index) const = 0;
  // Recomputes which commands and controls are enabled and shown.
  virtual void ControlMenuAndToolBarPropertiesOfMainForm() = 0;
  // The end of a tool bar command: command state rules, "Ready." in the status bar, the
  // default pointer.
  virtual void RunClosingSteps() = 0;
  // Removes the drawing shapes of an unfinished polygon from the canvas.
  virtual void UnloadThePolygon() = 0;
  // Whether the current layer of the layer collection has a polygon level.
  virtual bool CurrentLayerHasAPolygonLevel() const = 0;
  // The selection bar's data name and label lists.
  virtual forms::FormsComboBox &DataNameList() = 0;
  virtual forms::FormsComboBox &LabelList() = 0;
  // Chooses an entry of one of the selection lists from a command: the Click this raises
  // runs at once, and a run-time error of it reaches the command instead of a message.
  virtual void ChooseListEntry(forms::FormsComboBox &list, int index) = 0;
  // Switches the program-wide state (data, layers, site, step forms, goal and step) to the
  // current contaminant number, which the caller sets first.
  virtual void SwitchToNewContaminantInformation() = 0;
  // Reads the current contaminant's data again (for a prior: its settings and value
  // classes), as a change of contaminant does.
  virtual void RetrieveTheCurrentAnalyte() = 0;
  // The analysis type list: every analysis that is set up and has a medium it applies to,
  // the selected one chosen (which raises the list's Click).
  virtual void FillInTheAnalysisTypeComboBox(clsAnalysisTypes &analysisTypes, clsMediaData &media) = 0;
};

} // namespace commands
