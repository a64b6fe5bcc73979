#pragma once
// The main window: the MDI frame "KOVA" of the main program with its menu tree, the main
// tool bar and its button dispatch, the selection and goal bars, the status bar, and the two
// standing MDI children (step panel and plot window). Every menu item and tool bar button
// carries its name as objectName and runs the command wired under that name; each area of
// commands wires its own in a file of its own.
#include <QMainWindow>
#include <QPointer>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/ui/MainWindowHost.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/vbrt/RtError.h"

class QAction;
class QCloseEvent;
class clsAnalysisTypes;
class clsDataSpatialExtent;
class clsMARSSIMSampleDesign;
class clsMediaData;
class clsResult;
class clsSelectionState;
class QComboBox;
class clsAnalysisTypes;
class clsMediaData;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class clsGeospatialParameters;
class clsMediaData;
namespace dao {
class Database;
}
namespace kova {
class Session;
}
class frmTheMainForm : public QMainWindow, public commands::MainWindowHost {
  Q_OBJECT
protected:
  // A close request of the window runs the Exit command and is refused when that command
  // does not complete (the analyst cancelled the save question or the save failed).
  void closeEvent(QCloseEvent *event) override;

public:
  // The window's one default instance, created on first use.
  static frmTheMainForm &DefaultInstance();
  static bool IsLoaded();
  ~frmTheMainForm() override;

  // The session the window works on: the program's session when the window was made, and
  // the one start-up hands over.
  void UseSession(kova::Session &session) { mSession = &session; }
  kova::Session &TheSession() const { return *mSession; }

  // The standing MDI children, created (loaded) on first use.
  frmControlPanel &ControlPanel() override;
  frmMap &Map() override;
  // Shows the plot window, restoring it when minimized.
  void ShowThePlotWindow() override;
  bool ControlPanelIsLoaded() const override { return mControlPanel != nullptr; }
  // Shows a window as an MDI child of the frame (once) and returns its frame window.
  QMdiSubWindow *ShowAsMdiChild(QWidget *window) override;
  // The MDI frame window of a child shown with ShowAsMdiChild, or null.
  QMdiSubWindow *MdiFrameOf(QWidget *window) const override;
  QMainWindow &Frame() override { return *this; }
  QMdiArea &MdiArea() override { return *mdiArea; }
  forms::FormsComboBox &DataNameList() override { return *AnalyteComboBox; }
  forms::FormsComboBox &LabelList() override { return *LabelCombo; }

  // Width of the client area in twips.
  double ScaleWidth() const;

  // Recent-project items: element 0 is the hidden template; 1.. are loaded items.
  long PreviousWorkspaceItemCount() const { return static_cast<long>(mnuPreviousWorkspaceNames.size()); }
  QAction *LoadPreviousWorkspaceItem();
  void UnloadPreviousWorkspaceItem(long index);

  // The command state rules: recomputes from the program-wide state which commands and
  // controls are enabled and shown, by the kind of the open project (standard rules for no
  // project and projects with sample data, the empty-file rules for a site without data,
  // nothing for any other kind), then keeps the commands not available yet disabled.
  void ControlMenuAndToolBarPropertiesOfMainForm() override;
  void ControlMenuAndToolBarPropertiesOfMainFormForStandardKOVAFiles();
  void ControlMenuAndToolBarPropertiesOfMainFormForEmptyFilesFast();
  // Disables the commands whose subsystem is not in the program yet, with their tips.
  void ApplyCommandsNotAvailableYet();
  // Gives the menu items their designed captions and visibility and the combo bars' lists
  // their designed tips again, as the window has them before any project.
  void RestoreTheDesignedMenusAndTips();
  // Chooses the current site boundaries for the project kind, goal, analysis and medium:
  // the analyst's own boundaries (the same object, so later edits show through), the
  // current result's data extent or the current MARSSIM design's boundaries; tells
  // whether the analyst's own boundaries are in effect. The result and the design may be
  // null when the project holds none.
  void
  DetermineCurrentSiteBoundaries(long alKOVAFileType, const clsSelectionState &aclsSelectionState,
                                 const clsMediaData &aclsMediaData, const clsAnalysisTypes &aclsAnalysisTypes,
                                 const std::shared_ptr<clsDataSpatialExtent> &aclsUserDefinedSiteBoundaries,
                                 const clsResult *aclsResult, const clsMARSSIMSampleDesign *aclsMARSSIMDesign,
                                 std::shared_ptr<clsDataSpatialExtent> &aclsSiteBoundaries,
                                 bool &abUserBoundariesAreInEffect);
  // The plot window shows the error screen instead of a picture; sets the null-picture
  // flag the caller passes. The error screen shows its fixed texts and the message's line.
  void SetupANullPicture(bool &abANullPictureIsPresent, const plot::NullPictureMessage &asErrorMessage);
  // Disables the commands that need a picture (never enables anything).
  void SetEnabledAndDisabledPropertiesForANullPicture();
  // Warns that site-scale remedial results may no longer fit a changed polygonal view.
  void SiteScaleWarningDueToSpaceDefinitionChange();
  // Selects the entry of a layer design list whose text is exactly the name (raising the
  // list's Click); no match changes nothing.
  void ManuallySwitchLayerDesign(forms::FormsComboBox &acmbLayerDesignComboBox,
                                 const std::string &asNameToSwitchTo);
  // Whether a contaminant switch crosses between the contaminants and the pooled entries.
  bool RepopulateSampleDesignBox(long currentContaminant, long previousContaminant,
                                 long numberOfContaminants);

  // The main tool bar's button handler: runs the command of a button key in the fixed key
  // order and ends with the closing steps (command state rules, "Ready.", default
  // pointer) unless the command ends without them. A key that matches none runs only the
  // closing steps.
  void TheMainToolBar_ButtonClick(const QString &key);
  // A menu item (or the item of a submenu) by its name; null when there is none.
  QAction *MenuItem(const QString &name) const override;
  // A menu or submenu by its name; null when there is none.
  QMenu *Menu(const QString &name) const;
  // The menu items and buttons whose subsystem is not in the program yet, or whose windows
  // are not installed; they stay disabled with the tip "<caption> is not available yet.".
  std::vector<QString> CommandsNotAvailableYet() const;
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

  // Command state rules, "Ready." in panel 1, status bar refreshed, default pointer.
  void RunClosingSteps() override;
  // Whether the current layer of the layer collection has a polygon level.
  bool CurrentLayerHasAPolygonLevel() const override;

  // Top of the main tool bar in twips, measured from the top of the area below the menu
  // bar, where the MDI children are placed.
  double ToolBarTopTw() const;

  // The medium chosen before the last change of the data category list.
  long mvarOldMediaId = 0;

  QMdiArea *mdiArea;
  QMenu *FileMenu;
  std::vector<QAction *> mnuPreviousWorkspaceNames;
  QAction *Separatorbar0;
  QAction *ExitMenu;
  QAction *mnuShowOpenDialogueAtStartup;
  QAction *mnuViewMorvel;
  QAction *mnuShowReport;
  QAction *CopyPolygonMenu;
  QAction *PastePolygonMenu;
  QAction *mnuHumanHealthRisk;
  QAction *mnuGeobayesian;
  QAction *mnuEcological;
  QAction *mnuCustom;
  QAction *SetCircleRadiusMenu;
  QAction *PageSetupMenu;
  // The Reports menu's report-name items: element 0 is the hidden template "Report Name";
  // its separator is hidden while no report is listed.
  QMenu *mnureports;
  std::vector<QAction *> mnuReportName;
  QAction *mnuReportNameSeparator;
  // Never in the menu bar: the plot window opens it as a pop-up while polygons are edited.
  QMenu *PolygonMenu;
  forms::FormsToolBar *TheMainToolBar;
  QToolBar *Toolbar1;
  QToolBar *Toolbar2;
  forms::FormsComboBox *cmbMedia;
  forms::FormsComboBox *AnalyteComboBox;
  forms::FormsComboBox *cmbLayers;
  forms::FormsComboBox *cmbAnalysisType;
  forms::FormsComboBox *LabelCombo;
  forms::FormsComboBox *cmbInterviewComboBox;
  std::vector<QLabel *> StatusBar1Panels; // 1-based: element 0 unused

  // Enables the sample design step's computed numbers of samples (sign test, rank sum)
  // for the designs that allow them while no canvas tool is at work.
  void DetermineEnableAndDisablePropertyForWilcoxonAndSignTestOptions(long alSampleDesign,
                                                                      bool abNoCanvasEventsOngoing);
  // The report menu
  // Rebuilds the report names below the Reports menu's separator from the project's reports.
  void RefreshReportMenu();
  // Enables the report name items and checks only item alReportId.
  void SetTheCheckPropertyOnReportNames(long alReportId);
  // Whether the current report is among elements 1..alNumberOfModifiedReports of the list.
  bool CurrentReportWasUpdatedByExternalDll(long alCurrentReportId, long alNumberOfModifiedReports,
                                            const std::vector<long> &alModifiedReports) const;
  // Whether a change of the setting would make the picture differ from what the report
  // documents for it.
  bool AChangeInAssumeLogNormalWouldAffectAutoDocumentation(long alPictureContent) const;
  bool
  ExperimentalVariographyOrCorrelationModelChangesWouldAffectAutoDocumentation(long alPictureContent) const;
  bool InterpolationChangeWouldAffectAutoDocumetation(long alPictureContent) const;
  // The report name items: their number with the hidden template (element 0), and element
  // i; none while the menu has no place for them.
  int ReportNameItemCount() const override;
  QAction *ReportNameItem(int index) const override;
  // Polygon drawing on the canvas
  // Removes the drawing shapes of an unfinished polygon from the canvas.
  void UnloadThePolygon() override;
  // Prepares the canvas for polygon editing or leaves it; writes the last three flags.
  void PolygonEditTool(bool &abPolygonEditingIsOn, bool &abIAmDrawingAPolygon, bool &abIAmEditingAPolygon,
                       bool &abShiftingThePicture);
  // Whether a change of the risk analysis or of the custom analysis would make the picture
  // differ from what the report documents for it.
  bool AChangeInRiskWouldAffectAutoDocumentation(long pictureContent, bool analysisBasedDecisionAnalysis,
                                                 long selectedAnalysis) const;
  bool AChangeInCustomAnalysisWouldAffectAutoDocumentation(long pictureContent,
                                                           bool analysisBasedDecisionAnalysis,
                                                           long selectedAnalysis) const;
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
  void SwitchToNewContaminantInformation() override;
  void RetrieveTheCurrentAnalyte() override { RetrieveSamplesOfTheCurrentContaminant(); }
  // Refreshes the step forms for the current contaminant after a switch; the flag has no
  // effect.
  void ControlledSwitchOfAnalytesWithinSameMedia(bool abAllowStepManagement);
  // Whether an analysis type applies to the data of a medium.
  static bool MediaTypeAndAnalysisTypeAreCompatible(long alMediaId, long alAnalysisType);
  // The analysis type list: every analysis that is set up and has a medium it applies to,
  // the selected one chosen (which raises the list's Click).
  void FillInTheAnalysisTypeComboBox(clsAnalysisTypes &aclsAnalysisTypes,
                                     clsMediaData &aclsMediaData) override;
  // Makes the analysis type listed at a position (from 0) the selected analysis; a position
  // beyond the list changes nothing.
  void SetTheAnalysisTypeFromTheComboBox(clsAnalysisTypes &aclsAnalysisTypes, long alSelectedItem);
  // The position of the current medium in the data category list (-1 when no medium at or
  // below it is available).
  static long ComboBoxIndexFromMediaId(const clsMediaData &aclsMediaData);
  // Chooses an entry of one of the combo bars' lists from a command: the Click this raises
  // runs at once, and a run-time error of it reaches the command instead of a message.
  void ChooseListEntry(forms::FormsComboBox &list, int index) override;

signals:
  // The command state has been recomputed.
  void CommandStateApplied();

private:
  explicit frmTheMainForm(kova::Session &session);
  kova::Session *mSession;
  // Each area of commands wires its own menu items and buttons, in a file of its own.
  void WireSelectionCommands();
  // The commands the controllers carry out.
  void WireControllerCommands();
  void WireRiskCommands();
  // Connects every named menu item of the frame to its wired command.
  void ConnectMenuItemsToCommands();
  void BuildMenus();
  void BuildMainToolBar();
  void BuildComboBars();
  void BuildStatusBar();
  // The menu items that run a tool bar key, and the keys this window carries out itself.
  void WireFrameCommands();
  // The caption a command not available yet is named by in its tip.
  QString NotAvailableCaption(const QAction &command) const;
  void PreviousWorkspaceItemClicked(QAction *item);
  // Disables a command whose subsystem is not in the program yet and says so in its tip.
  void MarkNotAvailableYet(QAction &command);

  // The command controllers, by menu family; the window's wiring beside them makes them.
  std::vector<std::shared_ptr<void>> mControllers;
  // The recent-project item's command, which takes the item's path.
  std::function<void(const std::string &)> mOpenRecentProject;
  // The report name item's command, which takes the item's index.
  std::function<void(int)> mReportNameChosen;
  // The creation of a prior that the window installed for the Geobayesian set-up screen.
  std::map<QString, std::function<bool()>> mCommands;
  std::map<QString, QAction *> mMenuItems;
  std::map<QString, QMenu *> mMenus;
  bool mCloseRequestRunning = false;
  QPointer<frmControlPanel> mControlPanel;
  QPointer<frmMap> mMap;

  // The report menu
  // The report name items, made on first use below the report separator.
  class ReportNameMenuItems *ReportNames() const;
  mutable std::shared_ptr<ReportNameMenuItems> mReportNames;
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
  // Set while a change of the data category fills the data name list, whose choice the
  // step parameters may refuse; the refusal is left for the change to undo.
  bool mbChangingTheMedium = false;
  bool mbDataNameRefused = false;
  // The current medium of the program-wide state and of the selection.
  void SetTheMedium(long medium);
  // Undoes a change of the data category whose data name the step parameters refused.
  void PutTheMediumBack(long medium, long refusedMedium);
  // The data category list offers the categories the selected analysis has data for; when
  // the current one is not among them, the first of them becomes the current medium, with
  // its goals, before the analysis fills the data name list.
  void OfferTheDataCategoriesOfTheAnalysis();
  // The position of the current medium in the data category list; -1 when it is not offered.
  int PositionOfTheCurrentMedium();
  // Fills the data name list with the contaminants of a medium; its choice of the first
  // entry raises the list's Click.
  void FillTheDataNameList(long medium);
  // Puts the data name list at the current contaminant's entry without a new choice.
  void ShowTheCurrentContaminantAsTheDataName();
  // Runs a list's Click: a run-time error is shown when the analyst made the choice, and
  // kept for the command that chose the entry otherwise.
  void RunListClick(void (frmTheMainForm::*click)());
  // The analysis type list back at the last accepted analysis, without a second choice.
  void PutTheAnalysisListBack();
  // The list position of the selected analysis (the last accepted one when it is not listed).
  long PositionOfTheSelectedAnalysis();
  int mlChoosingListEntry = 0;
  std::exception_ptr mPendingClickError;
};
