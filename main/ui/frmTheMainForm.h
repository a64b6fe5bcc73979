#pragma once
// STAND-IN main frame until the main window is built: the MDI frame "KOVA" with the File
// menu and its recent-project items, the Tools menu item that shows the opening wizard at
// start-up, the analysis menus that the window reset hides, the main tool bar, the combo
// bar and the status bar, and the two standing MDI children (step panel and plot window).
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "main/ui/frmControlPanel.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/FormsComboBox.h"

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

class frmTheMainForm : public QMainWindow {
  Q_OBJECT
public:
  // The window's one default instance, created on first use.
  static frmTheMainForm &DefaultInstance();
  static bool IsLoaded();
  ~frmTheMainForm() override;

  // The standing MDI children, created (loaded) on first use.
  frmControlPanel &ControlPanel();
  frmMap &Map();
  bool ControlPanelIsLoaded() const { return mControlPanel != nullptr; }
  // Shows a window as an MDI child of the frame (once) and returns its frame window.
  QMdiSubWindow *ShowAsMdiChild(QWidget *window);
  // The MDI frame window of a child shown with ShowAsMdiChild, or null.
  QMdiSubWindow *MdiFrameOf(QWidget *window) const;

  // Width of the client area in twips.
  double ScaleWidth() const;

  // Recent-project items: element 0 is the hidden template; 1.. are loaded items.
  long PreviousWorkspaceItemCount() const { return static_cast<long>(mnuPreviousWorkspaceNames.size()); }
  QAction *LoadPreviousWorkspaceItem();
  void UnloadPreviousWorkspaceItem(long index);

  // Opens the project named by gsKOVAFileName after a read test of the file.
  void TryToOpenKOVAFile();
  // The New command.
  void NewMenu_Click();
  // Shows the first window of the new-project sequence.
  void ShowCreationStartWindow();
  // The command state rules (none yet in this frame); counts its calls.
  void ControlMenuAndToolBarPropertiesOfMainForm() { ++commandStateRuns; }
  // The Reports menu's report items (not in this frame yet); counts its calls.
  void RefreshReportMenu() { ++reportMenuRefreshes; }
  // Chooses the current site boundaries for the project kind, goal, analysis and medium,
  // and whether the analyst's own boundaries are in effect.
  void DetermineCurrentSiteBoundaries();
  // The analysis type list: "General" and every analysis that is set up, the selected one
  // chosen.
  void FillInTheAnalysisTypeComboBox();
  // Removes the shapes of an unfinished polygon from the canvas (none are drawn in this
  // frame yet); counts its calls.
  void UnloadThePolygon() { ++polygonUnloads; }
  // Wires a command: choosing the menu item or pressing the tool bar button of this name
  // runs it. A later wiring of the same name replaces the earlier one.
  void SetCommand(const QString &name, std::function<void()> command);
  // Wires a command that can end without completing (cancelled or failed), which then
  // gives false: a tool bar key's closing steps run only after a completed command.
  void SetCompletingCommand(const QString &name, std::function<bool()> command);
  // Runs the command wired to a menu item or tool bar key; false when none is wired or
  // the command did not complete.
  bool RunCommand(const QString &name);
  bool HasCommand(const QString &name) const { return mCommands.count(name) > 0; }

  // Top of the main tool bar in twips, measured from the top of the area below the menu
  // bar, where the MDI children are placed.
  double ToolBarTopTw() const;

  int commandStateRuns = 0;
  int reportMenuRefreshes = 0;
  int polygonUnloads = 0;
  // The medium chosen before the last change of the data category list.
  long mvarOldMediaId = 0;

  QMdiArea *mdiArea;
  QMenu *mnuFile;
  std::vector<QAction *> mnuPreviousWorkspaceNames;
  QAction *Separatorbar0;
  QAction *mnuExit;
  QAction *mnuShowOpenDialogueAtStartup;
  QAction *mnuViewMorvel;
  QAction *mnuShowReport;
  QAction *CopyPolygonMenu;
  QAction *PastePolygonMenu;
  QAction *mnuHumanHealthRisk;
  QAction *mnuGeobayesian;
  QAction *mnuEcological;
  QAction *mnuCustom;
  QAction *mnuSetCircleRadius;
  QAction *mnuPageSetup;
  QToolBar *TheMainToolBar;
  QToolBar *Toolbar1;
  QToolBar *Toolbar2;
  forms::FormsComboBox *cmbMedia;
  forms::FormsComboBox *AnalyteComboBox;
  forms::FormsComboBox *cmbLayers;
  forms::FormsComboBox *cmbAnalysisType;
  forms::FormsComboBox *LabelCombo;
  forms::FormsComboBox *cmbInterviewComboBox;
  std::vector<QLabel *> StatusBar1Panels; // 1-based: element 0 unused

  // Legend manager command
  // Shows the "Legends" window when its menu item was not ticked and hides it when it was,
  // ticking the item to match; the window's close box clears the tick.
  void mnuLegendManager_Click();

private:
  frmTheMainForm();
  // Each area of commands wires its own menu items and buttons, in a file of its own.
  void WireFileCommands();
  void WireSelectionCommands();
  void WireHumanHealthCommands();
  void WireCustomCommands();
  void WireEcologicalCommands();
  void WireStatisticsCommands();
  void WireReportCommands();
  void WireDataCommands();
  void WirePriorCommands();
  void WireCanvasCommands();
  void WireHelpCommands();
  // Connects every named menu item of the frame to its wired command.
  void ConnectMenuItemsToCommands();

  // Asks whether to save the open project (Yes saves); false when the analyst cancels.
  bool SettleOpenProject();
  void PreviousWorkspaceItemClicked(QAction *item);
  void ShowOpenDialogueAtStartupClicked();
  void ExitClicked();
  void OutputToFileClicked();
  // Disables a command whose subsystem is not in the program yet and says so in its tip.
  static void MarkNotAvailableYet(QAction &command);

  std::map<QString, std::function<bool()>> mCommands;
  QPointer<frmControlPanel> mControlPanel;
  QPointer<frmMap> mMap;

  void WireLegendCommands();
};
