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
class clsAnalysisTypes;
class clsMediaData;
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

  // Selection combo bars and analyte switching
  // What choosing an entry of each list of the combo bars and the goal bar does.
  void cmbAnalysisType_Click();
  void cmbMedia_Click();
  void AnalyteComboBox_Click();
  void LabelCombo_Click();
  void cmbLayers_Click();
  void cmbInterviewComboBox_Click();
  // Switches the program-wide state (data, layers, site, step forms, goal and step) to the
  // current contaminant number, which the caller sets first.
  void SwitchToNewContaminantInformation();
  // Refreshes the step forms for the current contaminant after a switch; the flag has no
  // effect.
  void ControlledSwitchOfAnalytesWithinSameMedia(bool abAllowStepManagement);
  // Whether an analysis type applies to the data of a medium.
  static bool MediaTypeAndAnalysisTypeAreCompatible(long alMediaId, long alAnalysisType);
  // The analysis type list: every analysis that is set up and has a medium it applies to,
  // the selected one chosen (which raises the list's Click).
  void FillInTheAnalysisTypeComboBox(clsAnalysisTypes &aclsAnalysisTypes, clsMediaData &aclsMediaData);
  // Makes the analysis type listed at a position (from 0) the selected analysis; a position
  // beyond the list changes nothing.
  void SetTheAnalysisTypeFromTheComboBox(clsAnalysisTypes &aclsAnalysisTypes, long alSelectedItem);
  // The position of the current medium in the data category list (-1 when no medium at or
  // below it is available).
  static long ComboBoxIndexFromMediaId(const clsMediaData &aclsMediaData);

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

  // Selection combo bars and analyte switching
  // The step panel is loaded with the program, and its load creates the program-wide state
  // afresh: the lists use it only once it is loaded (null before). Before it is, there are
  // no typed step parameters to check (they count as valid) and no goal.
  frmControlPanel *LoadedStepPanel();
  void CheckTheStepParameters();
  long CurrentGoalId();
  // The analysis types the analysis type list shows, in list order.
  static std::vector<long> ListedAnalysisTypes(const clsAnalysisTypes &analysisTypes,
                                               const clsMediaData &media);
  // Refills the goal list for the medium with the list's clicks suppressed.
  void RefillGoalList(long newMediumId, long oldMediumId, bool pooledEntry);
  // The plot window shows the error screen instead of a picture.
  void ShowTheNullPicture();
  // Step 4 of the switch: the data of the current contaminant (stored result, samples or
  // prior) and the grid it is drawn on.
  void RetrieveDataOfTheCurrentContaminant();
  void ReadTheStoredResultOfTheCurrentContaminant();
  void RetrieveSamplesOfTheCurrentContaminant();
  // The sampling step's design list for the current contaminant, its clicks suppressed.
  void RefillSampleDesignList();
  // Step 14 of the switch: the remembered step again, or the goal's base picture.
  void ReturnToTheRememberedStep();
  // The last accepted position of the analysis type list, and the flags set while a
  // handler puts its own list back so that the Click this raises is ignored.
  long mlLastAcceptedAnalysisPosition = 0;
  bool mbRestoringAnalysisType = false;
  bool mbRestoringDataName = false;
};
