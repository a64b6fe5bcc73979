// The step panel's life cycle: its load, first paint and unload, the step selection, the
// base picture of a goal, the set-up of the panel for the current analysis and the load
// of the step parameters before a picture.
#include "main/ui/mainwindow/frmControlPanel.h"

#include "main/ui/AnalysisTypeChange.h"
#include "main/ui/project/ImportNewData.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "main/core/Session.h"
#include "main/core/StoreFailure.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsSelectionState.h"
#include "main/core/clsTitles.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDuplicates.h"
#include "main/plot/PictureContentTests.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepDisplay.h"
#include "main/ui/StepForms.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/design/DesignSteps.h"
#include "main/ui/frmSetBackGroundData.h"
#include "main/ui/frmStepSetGISLayers.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/model/GeostatisticsSteps.h"
#include "main/ui/results/ResultsSteps.h"
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include "main/ui/WindowState.h"
#include "main/ui/frmControlPanelSupport.h"

using namespace modGlobalVariables;
using namespace panelsupport;

namespace {

// Index of the background medium in countPerMedium. lblStep_Click tests that the table is longer
// than this before it reads the entry; GetBackgroundDataMatch reads the same entry without a test
// of its own and relies on that check.
constexpr long kBackgroundMedium = 11;
// For this medium LoadTheForm leaves the estimation grid's boxes alone, and SetupAnalyzeForm does
// not lower gbStepParametersOK.
constexpr long kGeobayesianMedium = 8;

StepPanelHost &MainWindow() {
  return CurrentStepPanelHost();
}

// Without a media record the answer is 0, so comparisons with medium 8, 10 or 11 simply fail and
// callers need no null test.
long CurrentMedium() {
  return kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId()
                                                    : 0;
}

// 0 stands for no analysis types record. BasePictureContent then takes its ordinary branch, since
// it looks for analysis 5 alone.
long SelectedAnalysis() {
  return kova::CurrentSession().Records().analysisTypes
             ? kova::CurrentSession().Records().analysisTypes->SelectedAnalysis()
             : 0;
}

// Sets a control's value from code with the program-wide suppress-click flag raised, so
// that the handler it raises does nothing; the flag drops again whatever happens.
template <class F> void WithClicksSuppressed(F &&change) {
  // The destructor runs even when the change throws. It sets the flag to false and not back to its
  // earlier value, so a call nested inside another one would end the suppression for the outer
  // change as well.
  struct Suppress {
    Suppress() { gbSuppressClickEvent = true; }
    ~Suppress() { gbSuppressClickEvent = false; }
  } suppress;
  change();
}

} // namespace

// ---------------------------------------------------------------- load, paint, unload

void frmControlPanel::Form_Load() {
  modDatabaseOperations::SetFormHelpContext(*this, 4020);
  if (MainWindow().MainFormIsLoaded()) {
    StepPanelHost &frame = MainWindow();
    const int top = forms::Twips::ToPixels(frame.ToolBarTopTw());
    // Inside the MDI area the panel's own coordinates are relative to its subwindow, so the
    // subwindow is what has to move; without one the panel moves itself. Either way it sits at the
    // left edge, at the tool bar's position converted from twips to pixels.
    if (QMdiSubWindow *child = frame.MdiFrameOf(this))
      child->move(0, top);
    else
      move(0, top);
  }
  gsUserFolder = gsProgramFolder;
  // The drive is the first character of the folder, so "C:/Data" gives "C". An empty folder gives
  // an empty drive, because substr at position 0 does not throw.
  gsProgramDrive = gsProgramFolder.substr(0, 1);
  gsUserDrive = gsProgramFolder.substr(0, 1);
  // If gcolStepForms is still empty here, this call hides and enables controls and returns at its
  // own test for the collection; the rest of the set-up then waits for a later call.
  SetupAnalyzeForm();
  CreateGlobalObjects();
  // Arms Form_Paint, which does its work at the first paint after this load and then lowers the
  // flag.
  mbFirstPaint = true;
}

// Takes the contaminant selected in the main window's list into the session, once per load. The
// flag drops at the end even when the main form is not loaded or its list is empty, so a later
// paint does not try again.
void frmControlPanel::Form_Paint() {
  if (!mbFirstPaint)
    return;
  if (MainWindow().MainFormIsLoaded()) {
    const QComboBox *names = MainWindow().AnalyteList();
    if (names && names->count() > 0) {
      // An empty selection reads entry 0 of the table.
      const auto &table = modGlobalVariables::galContaminantOfAnalytePosition;
      // The table counts from 1 while the combo box counts from 0, with -1 for no selection: index
      // 3 reads entry 4, and -1 reads entry 0. An entry past the end of the table gives
      // contaminant 0, which the rest of the panel treats as none.
      const long entry = names->currentIndex() + 1;
      kova::CurrentSession().SetCurrentContaminant(
          entry >= 0 && entry < static_cast<long>(table.size()) ? table[static_cast<size_t>(entry)] : 0);
    }
  }
  mbFirstPaint = false;
}

void frmControlPanel::paintEvent(QPaintEvent *event) {
  StepForm::paintEvent(event);
  // Qt calls this for every repaint, so Form_Paint has to return at once after its first run; work
  // added there must stay behind its flag.
  Form_Paint();
}

// ---------------------------------------------------------------- step selection

void frmControlPanel::lblStep_Click(long position) {
  // A goal without a step list of its own leaves no step to select: a label left over
  // from an earlier goal selects nothing.
  if (!gclsInterview || position < 1 || position > gclsInterview->NumberOfSteps())
    return;
  setEnabled(true);
  pbxInterview->setEnabled(true);
  // The position is the place in the current goal's list and counts from 1, while the step id
  // names the step itself and is what the rest of the code switches on. The same id can stand at
  // different positions under different goals, so the two must not be mixed.
  mCurrentPosition = position;
  mCurrentStepId = gclsInterview->Step(position);
  glCurrentStep = mCurrentStepId;
  if (IsShowTheResultsStep(mCurrentStepId)) {
    // Lowered just before the call so that the test after it sees a refusal from this click and
    // not one left from an earlier click. After a refusal the method ends, otherwise the code
    // below would put the results step back over the refused box.
    mRefusedBoxBroughtOnScreen = false;
    ShowResultsNow();
    // A refused step box was brought on screen with its own step, which stays on screen (and
    // selected, when the goal lists it).
    if (mRefusedBoxBroughtOnScreen)
      return;
  }
  // This step works through a dialog and has no form to show, so it returns before the labels are
  // recoloured, another step form is laid out or the selection state is written. The current
  // position and step id have already changed by then.
  if (mCurrentStepId == 36) {
    // The size is tested first because countPerMedium may be shorter than 12 entries; reading
    // entry 11 of a shorter table would be out of bounds.
    if (kova::CurrentSession().Contaminants().countPerMedium.size() >
            static_cast<size_t>(kBackgroundMedium) &&
        kova::CurrentSession().Contaminants().countPerMedium[kBackgroundMedium] != 0)
      GetBackgroundDataMatch();
    else
      forms::MsgBox(
          "Currently there are no background data sets. You need to either import background data "
          "(Tools > Import New Data From A File, with a file whose Media column reads \"Background\") "
          "or add a new background data set (Tools > Add New Data Directly, data category "
          "\"Background\") before you can perform this step.",
          forms::vbOKOnly);
    return;
  }
  // Step labels count from 1 like the positions, so entry 0 is left out. Each pass sets both
  // colours, red for the chosen label and yellow for the others, which also clears the previous
  // choice.
  for (size_t i = 1; i < lblStep.size(); ++i)
    lblStep[i]->setStyleSheet(static_cast<long>(i) == position
                                  ? "color: rgb(255, 0, 0); background: transparent;"
                                  : "color: rgb(255, 255, 0); background: transparent;");
  // The form is laid out before the switch, so that the step's own action below works on the step
  // already on screen.
  ShowTheCurrentStepForm(CurrentSamplingChoice());
  switch (mCurrentStepId) {
  case 5:
    // The titles and axis formats belong to one picture, so the format step is filled again at
    // each click for the picture on show now.
    FormatStepHasBeenClicked(glPictureContent);
    break;
  case 25:
    CurrentStepPanelHost().SetupGeoBayesianApproach();
    break;
  case 19:
    SetSoftDataSupport();
    break;
  case 24:
    modGlobalizedRoutines::ImportNewData();
    break;
  case 22:
  case 1:
  case 18:
    ReturnToBasePicture();
    break;
  default:
    break;
  }
  if (clsSelectionState *selection = kova::CurrentSession().Selection())
    selection->setStep(mCurrentStepId);
  if (mCurrentStepId == 32)
    design::CurrentDesignSteps().MakeSureFormIsUptoDateWhenUserClicksOnStep();
}

void frmControlPanel::ShowTheCurrentStepForm(long samplingChoice) {
  ShowTheStepForm(mCurrentStepId, samplingChoice);
}

void frmControlPanel::ShowTheStepForm(long stepId, long samplingChoice) {
  const long kind = kova::CurrentSession().ProjectKind();
  if ((kind != 1 && kind != 2) || !gcolStepForms || !gclsInterview)
    return;
  // Contaminants are numbered from 1 to count, and a number above count stands for the pooled
  // selection: with a count of 5, contaminant 5 is a single one and 6 is pooled. Project kind 2 is
  // never pooled here.
  const bool pooled =
      kind == 1 && kova::CurrentSession().CurrentContaminant() > kova::CurrentSession().Contaminants().count;
  long scheme = 0;
  if (kind == 1)
    if (auto *p = CurrentGeospatialParameters())
      scheme = p->ChosenInterpolationScheme();
  // Method and scheme stay 0 when their form or parameter record does not exist, so the interview
  // still gets a full set of arguments.
  long method = 0;
  if (auto *design = gcolStepForms->Get<frmStepSampleDesign>(16))
    method = design->mlMethodForChoosingNumberOfSamples;
  const clsLayerDesign *layerDesign =
      kova::CurrentSession().Records().layerDesigns
          ? kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign().get()
          : nullptr;
  gclsInterview->SetVisiblePropertiesForStepID(
      stepId, *gcolStepForms, pooled, scheme, samplingChoice, method, SelectedAnalysis(), mGoalId,
      CurrentMedium(), kova::CurrentSession().Records().marssimSampleDesign.get(), kind, layerDesign);
  // The display shows every box of the report step; its items for the picture on show then
  // decide which are shown and where they stand, on every display (a click of the step, or the
  // steps laid out again after a change of analysis or design).
  if (stepId == 6)
    results::CurrentResultsSteps().UpdateAutoDocumentation(
        glPictureContent, !(gclsCanvasEvents && gclsCanvasEvents->CanvasEventInProgress()));
}

// Gives the picture a goal falls back to, chosen by its first step and, for some steps, by goal or
// analysis. First step 1 gives 42 for analysis 5 and 1 otherwise; first step 18 gives 31 for goal
// 14, 30 for goal 12 and 0 for goal 19. Combinations that are not listed give 0.
long frmControlPanel::BasePictureContent(long firstStep, long goalId, long analysisType) {
  switch (firstStep) {
  case 1:
    return analysisType == 5 ? 42 : 1;
  case 22:
    return 11;
  case 18:
    switch (goalId) {
    case 14:
    case 16:
      return 31;
    case 12:
    case 13:
    case 15:
    case 17:
    case 18:
    case 20:
    case 21:
      return 30;
    default:
      return 0;
    }
  case 31:
    return 41;
  default:
    return 0;
  }
}

void frmControlPanel::ReturnToBasePicture() {
  // The picture follows from the goal's first step and not from the step clicked, so steps 1, 18
  // and 22 lead to the same picture within one goal.
  const long content = BasePictureContent(WhatIsTheFirstStep(), mGoalId, SelectedAnalysis());
  plot::CurrentPictureDispatcher().InitiateMajorMappingFunctions(content);
  // Set before the next line, which enables the document and format commands according to this
  // global. Swapping the two would set the commands for the previous picture.
  glPictureContent = content;
  SetDocumentFormatEnabledProperties(glPictureContent, gbNullPictureShown);
}

void frmControlPanel::GetBackgroundDataMatch() {
  auto &matches = kova::CurrentSession().Contaminants().backgroundMatches;
  // Read once, so the answer is stored for the contaminant the dialog was opened for.
  const long current = kova::CurrentSession().CurrentContaminant();
  // The table grows on demand and new entries start at 0: with 3 entries and contaminant 5 it is
  // resized to 6, which makes index 5 valid. Existing matches keep their values.
  if (matches.size() <= static_cast<size_t>(current))
    matches.resize(static_cast<size_t>(current) + 1, 0);
  long match = matches[static_cast<size_t>(current)];
  frmSetBackGroundData dialog;
  dialog.ShowTheForm(kova::CurrentSession().Contaminants().names,
                     kova::CurrentSession().Contaminants().ofMedium,
                     kova::CurrentSession().Contaminants().mayBeIncluded,
                     kova::CurrentSession().Contaminants().countPerMedium[kBackgroundMedium], match, current);
  dialog.UnloadTheForm();
  // The dialog works with the local value, and the session's table changes here, after the dialog
  // has been unloaded.
  matches[static_cast<size_t>(current)] = match;
}

void frmControlPanel::SetSoftDataSupport() {
  bool cancelled = false;
  model::CurrentGeostatisticsSteps().ChangeSoftModelThreshold(cancelled);
  // The base picture is drawn again so that it reflects the new threshold; a cancelled dialog
  // leaves the picture as it is.
  if (!cancelled)
    ReturnToBasePicture();
}

void frmControlPanel::FillInTheLabelComboBox() {
  QComboBox *labels = MainWindow().LabelList();
  QStringList names;
  if (kova::CurrentSession().ProjectDatabase()) {
    dao::TableDef &table = kova::CurrentSession().ProjectDatabase()->TableDefs("Selected Data");
    const int fields = table.Fields().Count();
    // The last four fields of the table are left out. With 10 fields the list gets 6 names at
    // indexes 0 to 5, then "Plotted Value" at 6 and "(None)" at 7. A table of four fields or fewer
    // adds no names, and without a database the list holds just the two fixed entries.
    for (int i = 0; i < fields - 4; ++i)
      names << QString::fromStdString(table.Fields(i).Name());
  }
  labels->clear();
  labels->addItems(names);
  labels->addItem("Plotted Value");
  labels->addItem("(None)");
}

// ---------------------------------------------------------------- set-up for the analysis

void frmControlPanel::SetupAnalyzeForm() {
  using modGlobalizedRoutines::gbProjectIsLoading;
  // In a project "Help" stays with the goal's steps and the step buttons, which keep their
  // state (a refresh after the data editor lays out no steps that would show it again).
  const bool helpShown = kova::CurrentSession().ProjectKind() != 0 && !cmdHelp->isHidden();
  // The state of "Help" has to be read before this call, since afterwards the button could no
  // longer tell whether it was shown. isHidden is used because isVisible would also be false while
  // the panel itself is not on screen.
  HideAllControlPanelObjects();
  cmdHelp->setVisible(helpShown);
  for (QWidget *w : {static_cast<QWidget *>(lblStep[0]), pbxInterview, static_cast<QWidget *>(cmdShowMe),
                     static_cast<QWidget *>(cmdBack), static_cast<QWidget *>(cmdNext)})
    w->setEnabled(true);
  // RefillListsWhileLoading lowers gbProjectIsLoading on the way, so the decision further down
  // whether to select the first step needs the value from the start of the method.
  const bool loadingAtEntry = gbProjectIsLoading;
  // Before the program-wide state exists there are no step forms to set up.
  if (!gcolStepForms)
    return;
  if (gbProjectIsLoading)
    RefillForTheProject();

  // A project load without a current contaminant takes the second branch below, which has its own
  // shorter filling. A plain refresh without a contaminant does neither and ends with the controls
  // hidden and enabled above.
  if (kova::CurrentSession().CurrentContaminant() > 0) {
    model::CurrentGeostatisticsSteps().SetupConeForm();
    if (gbProjectIsLoading)
      RefillListsWhileLoading();
    if (kova::CurrentSession().ProjectDatabase()) {
      const long nonDetect =
          modDatabaseOperations::ReadNonDetectOption(*kova::CurrentSession().ProjectDatabase());
      if (kova::CurrentSession().ProjectHasSampleData())
        if (auto *query = gcolStepForms->Get<frmStepDataEntry>(1)) {
          const auto &columns = kova::CurrentSession().DataColumns().primary;
          // Entry 6 of the column table is tested for its existence first, and -1 there means that
          // the data have no such column.
          query->SetUpNonDetectsFrame(columns.size() > 6 && columns[6] != -1, nonDetect);
        }
    }
    // With no picture chosen yet, picture 1 is assumed before the calls below, among them the
    // first step's click, make use of the picture.
    if (glPictureContent == 0)
      glPictureContent = 1;
    DetermineInterpolantEligibility();
    const bool pooled =
        kova::CurrentSession().CurrentContaminant() > kova::CurrentSession().Contaminants().count;
    if (!pooled) {
      if (StepForm *query = gcolStepForms->Item(1))
        if (auto *box = query->ctlAs<forms::FormsCheckBox>("chkAssumeLogNormal")) {
          // A contaminant past the end of this table counts as not log-transformed, so the box is
          // cleared instead of keeping the previous contaminant's tick.
          const auto &logNormal = kova::CurrentSession().Contaminants().logTransformed;
          const bool on =
              static_cast<size_t>(kova::CurrentSession().CurrentContaminant()) < logNormal.size() &&
              logNormal[static_cast<size_t>(kova::CurrentSession().CurrentContaminant())];
          box->SetValue(on ? forms::vbChecked : forms::vbUnchecked);
        }
      // The flag covers the filling of the form for a single contaminant and drops when the
      // enclosing block ends, also after an error. The pooled branch fills the form without it.
      struct Filling {
        Filling() { gbFillingDesignList = true; }
        ~Filling() { gbFillingDesignList = false; }
      } filling;
      FillInTheForm(CurrentGeospatialParameters());
    } else {
      FillInTheForm(CurrentGeospatialParameters());
      if (auto *p = CurrentGeospatialParameters())
        p->setChosenInterpolationScheme(1);
    }
    if (StepForm *search = gcolStepForms->Item(13))
      if (auto *frame = search->ctlAs<QGroupBox>("SearchDesignFrame"))
        frame->setTitle(pooled ? "Registered Contaminants" : "Geospatial Model Parameters");
    // On a refresh the first step is selected again. During a project load this is left out, even
    // though gbProjectIsLoading has already been lowered by now.
    if (!loadingAtEntry) {
      if (CurrentMedium() != kGeobayesianMedium && glPictureContent == 7)
        gbStepParametersOK = false;
      lblStep_Click(1);
    }
    MainWindow().ApplyCommandState();
    if (StepForm *design = gcolStepForms->Item(16))
      if (auto *combo = design->ctlAs<QComboBox>("cmbJudgementalDesign"))
        kova::CurrentSession().Settings().customDesignName = combo->currentText().toStdString();
  } else if (gbProjectIsLoading) {
    if (StepForm *query = gcolStepForms ? gcolStepForms->Item(1) : nullptr)
      if (auto *box = query->ctlAs<forms::FormsCheckBox>("chkAssumeLogNormal"))
        box->SetValue(forms::vbUnchecked);
    pbxInterview->setEnabled(true);
    if (kova::CurrentSession().Records().analysisTypes)
      SetupInterviewComboBox(CurrentMedium(), 0, *kova::CurrentSession().Records().analysisTypes, false,
                             kova::CurrentSession().ProjectKind(),
                             kova::CurrentSession().ProjectHasSampleData(),
                             kova::CurrentSession().Selection());
    // There is no contaminant and so no parameter record; null tells FillInTheForm that there is
    // nothing to take values from.
    FillInTheForm(nullptr);
    // This branch does not pass through RefillListsWhileLoading, which ends the load for the other
    // one, so the flag has to drop here.
    gbProjectIsLoading = false;
  }
}

void frmControlPanel::RefillForTheProject() {
  StepPanelHost &frame = MainWindow();
  frame.RefreshReportMenu();
  if (auto *design = gcolStepForms->Get<frmStepSampleDesign>(16)) {
    // Set before the option button is looked up, because the method number is also the button's
    // index in the group: method 2 turns on optNumberOfNewSamples 2. A number without a button
    // leaves the group unchanged.
    design->mlMethodForChoosingNumberOfSamples = kova::CurrentSession().Settings().numberOfSamplesMethod;
    design->mbInitialSampleDesigns = kova::CurrentSession().Settings().initialSampleDesigns;
    design->ShowTheProjectsSimulatedSampling(kova::CurrentSession().Settings().simulatedSampling);
    if (auto *option = design->ctlAs<forms::FormsOptionButton>("optNumberOfNewSamples",
                                                               design->mlMethodForChoosingNumberOfSamples))
      option->SetValue(true);
    if (kova::CurrentSession().Records().sampleDesignParameters) {
      design->FillTieBreakerOptions(*kova::CurrentSession().Records().sampleDesignParameters);
      // The random seed is stored with the other design settings; shown here, it survives
      // the next store.
      design->FillRandomSeed(*kova::CurrentSession().Records().sampleDesignParameters);
    }
    // The form works on its own copy of the project's 2D hot-spot design, shown in its boxes.
    if (kova::CurrentSession().Records().elipGrid) {
      design->mclsElipGrid = kova::CurrentSession().Records().elipGrid->Clone();
      design->LoadElipGrid(*design->mclsElipGrid, -999);
    }
    // Comes after the project's method, options, seed and hot-spot design have been put into the
    // form, so that the set-up starts from this project's values and not those of the project
    // before.
    design::CurrentDesignSteps().SetUpSampleDesignForm();
  }
  // An existing interview is kept. Without one, lblStep_Click and ShowTheStepForm return at once
  // and no step could be selected.
  if (!gclsInterview)
    gclsInterview = std::make_shared<clsInterview>();
  if (StepForm *site = gcolStepForms->Item(23)) {
    // Button 0 is not counted as a choice: if it alone is checked, anyChosen stays false and
    // button 1 is turned on. A tool the user has already picked among the others stays.
    bool anyChosen = false;
    for (int i : site->members("optDrawingTools"))
      if (i >= 1)
        if (auto *tool = site->ctlAs<forms::FormsOptionButton>("optDrawingTools", i))
          anyChosen = anyChosen || tool->isChecked();
    if (!anyChosen)
      if (auto *polygon = site->ctlAs<forms::FormsOptionButton>("optDrawingTools", 1))
        WithClicksSuppressed([polygon] { polygon->SetValue(true); });
  }
  if (kova::CurrentSession().ProjectKind() == 1 || kova::CurrentSession().ProjectKind() == 2)
    RefillSiteSetUpStep();
  frame.UnloadThePolygon();
  if (auto *format = gcolStepForms->Get<frmStepFormat>(5))
    format->InitializeFormat();
  // The overlay step's rows mirror the project's list of GIS layers.
  if (auto *overlays = gcolStepForms->Get<frmStepSetGISLayers>(21))
    overlays->SetupGISLayerFrame();
  grdPointInformation->setVisible(true);
  grdPointInformation->update();
  design::CurrentDesignSteps().PopulateSampleDesignComboBox();
  frame.EnablePlotPicture();
  if (gfrmEditHTMLReport)
    frame.RefreshReportMenu();
  WithClicksSuppressed([] { results::CurrentResultsSteps().PopulateReportCombo(); });
  if (auto *gallery = gcolStepForms->Get<frmStepResultsGallery>(27);
      gallery && kova::CurrentSession().Records().results)
    gallery->PopulateResultsGalleryListBox(*kova::CurrentSession().Records().results);
  if (kova::CurrentSession().Records().pictureProperties) {
    // The three flags are set together so that exactly one plane, XY, is on show after a load,
    // whatever the project had stored.
    kova::CurrentSession().Records().pictureProperties->setShowingXY(true);
    kova::CurrentSession().Records().pictureProperties->setShowingXZ(false);
    kova::CurrentSession().Records().pictureProperties->setShowingYZ(false);
  }
}

void frmControlPanel::RefillSiteSetUpStep() {
  StepPanelHost &frame = MainWindow();
  auto *site = gcolStepForms->Get<frmStepEmptyFileExtents>(23);
  if (const clsSelectionState *selection = kova::CurrentSession().Selection();
      kova::CurrentSession().Records().layerDesigns && kova::CurrentSession().Records().analysisTypes &&
      selection)
    modDatabaseOperations::SelectLayerDesignForAnalysis(
        kova::CurrentSession().ProjectKind(), CurrentMedium(), *kova::CurrentSession().Records().layerDesigns,
        kova::CurrentSession().Records().layers, *kova::CurrentSession().Records().analysisTypes,
        kova::CurrentSession().Settings().defaultLayerDesignName, *selection,
        kova::CurrentSession().Records().marssimSampleDesign.get(),
        kova::CurrentSession().Records().result.get(),
        kova::CurrentSession().Settings().priorLayerDesignName);
  frame.DetermineCurrentSiteBoundaries();
  if (!site)
    return;
  // Reads the boundaries after the call above has determined them; filling the boxes earlier would
  // show the former extents.
  if (kova::CurrentSession().Records().siteBoundaries)
    site->FillInEmptyFileExtents(*kova::CurrentSession().Records().siteBoundaries,
                                 gbUserBoundariesAreDefined);
  if (kova::CurrentSession().Records().layerDesigns)
    if (auto *designs = site->ctlAs<QComboBox>("cmbLayerDesigns"))
      modDatabaseOperations::FillLayerDesignCombo(
          *kova::CurrentSession().Records().layerDesigns, *designs, true,
          kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName());
  if (kova::CurrentSession().Records().layers)
    if (auto *list = site->ctlAs<QListWidget>("IntervaList"))
      modDatabaseOperations::DescribeLayersInList(*kova::CurrentSession().Records().layers, *list);
  if (kova::CurrentSession().Records().polygonLevels)
    if (auto *levels = site->ctlAs<QComboBox>("cmbPolygonLevels"))
      modDatabaseOperations::FillPolygonLevelCombo(*kova::CurrentSession().Records().polygonLevels, *levels,
                                                   std::string());
  if (kova::CurrentSession().Records().layers)
    modDatabaseOperations::FillLayerCombo(*kova::CurrentSession().Records().layers, *frame.LayerList());
  site->SetPolygonFrameValues(kova::CurrentSession().Records().layerDesigns
                                  ? kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign().get()
                                  : nullptr,
                              gbShowOnlyActivePolygons, kova::CurrentSession().Settings().useOnlySelectedData,
                              SelectedAnalysis(), mGoalId, CurrentMedium(),
                              kova::CurrentSession().Records().marssimSampleDesign.get());
}

void frmControlPanel::RefillListsWhileLoading() {
  using modGlobalizedRoutines::gbProjectIsLoading;
  StepPanelHost &frame = MainWindow();
  // Whatever happens below, the main window's lists answer their clicks again afterwards.
  struct ControlledLoad {
    // The event suppression object is tested in both places because it may not exist; the
    // destructor looks it up anew and does not rely on what the constructor found.
    ControlledLoad() {
      if (gclsEventSuppression)
        gclsEventSuppression->setControlledLoadOfKOVAFile(true);
    }
    ~ControlledLoad() {
      if (gclsEventSuppression)
        gclsEventSuppression->setControlledLoadOfKOVAFile(false);
    }
  } controlledLoad;
  auto *query = gcolStepForms->Get<frmStepDataEntry>(1);
  if (kova::CurrentSession().ProjectHasSampleData()) {
    const auto &columns = kova::CurrentSession().DataColumns().primary;
    // The list shows the line of the stored date query and the option whether the query is by
    // date, which data without dates never are; neither runs its Click, which would query the
    // data again.
    const bool hasDates = columns.size() > 8 && columns[8] != -1;
    const std::shared_ptr<clsQueryParameters> dateQuery = kova::CurrentSession().Records().queryParameters;
    if (query && hasDates) {
      query->ShowTheDateQuery(kova::CurrentSession().Settings().recentDateQueries);
      // A query by date is saved with its own range, a query over all dates with the full
      // range: the query runs by date when the file kept it so or the stored range is a line of
      // the analyst's.
      if (dateQuery)
        dateQuery->setQueryByDate(dateQuery->QueryByDate() || dateQuery->RangeIsTheAnalysts());
    }
    FillInTheLabelComboBox();
    // Comes after the stored query's flag has been settled above, so the option shows the settled
    // value. Without dates or without a stored query it shows false.
    if (query)
      query->ShowDateChoice(hasDates && dateQuery && dateQuery->QueryByDate());
    // Column count plus 1 lands on "(None)" when the list holds one name per data column: with 6
    // columns the names end at index 5, "Plotted Value" is 6 and "(None)" is 7. The list must
    // therefore be filled first.
    frame.LabelList()->setCurrentIndex(static_cast<int>(kova::CurrentSession().DataColumns().count) + 1);
  }
  // From here on each refill is independent of the others: a failing one is skipped. The
  // analysis type's list and the data name list rewrite the included contaminants' table on
  // the way: a failed write ends the load.
  kova::IgnoreErrorsButFailedStores(
      [&] { WithClicksSuppressed([&] { frame.FillInTheAnalysisTypeList(); }); });
  if (QComboBox *media = frame.MediaList(); media && kova::CurrentSession().Records().mediaData)
    modDatabaseOperations::FillMediaCombo(
        *media, *kova::CurrentSession().Records().mediaData, kova::CurrentSession().Selection(),
        kova::CurrentSession().Records().analysisTypes
            ? kova::CurrentSession().Records().analysisTypes->SelectedAnalysis()
            : 0);
  // The medium on show is recorded as the old one before the analysis type is changed, so that the
  // main window does not go on comparing with the previous project's medium.
  frame.SetOldMediaId(CurrentMedium());
  kova::IgnoreErrorsButFailedStores([] { controlpanel::ChangeTheAnalysisType(*MainWindow().AnalyteList()); });
  vbrt::IgnoreErrors([&] { FillInTheForm(CurrentGeospatialParameters()); });
  // A current layer past the end of the list has no polygon to unload.
  if (kova::CurrentSession().Records().layers &&
      kova::CurrentSession().Records().layers->CurrentLayerID() > 0 &&
      kova::CurrentSession().Records().layers->CurrentLayerID() <=
          kova::CurrentSession().Records().layers->Count() &&
      kova::CurrentSession()
          .Records()
          .layers->Item(kova::CurrentSession().Records().layers->CurrentLayerID())
          ->PolygonLevel())
    frame.UnloadThePolygon();
  if (kova::CurrentSession().Records().analysisTypes)
    SetupInterviewComboBox(CurrentMedium(), 0, *kova::CurrentSession().Records().analysisTypes, false,
                           kova::CurrentSession().ProjectKind(),
                           kova::CurrentSession().ProjectHasSampleData(), kova::CurrentSession().Selection());
  if (query && kova::CurrentSession().Records().duplicatesData)
    query->SetUpDuplicatesFrame(*kova::CurrentSession().Records().duplicatesData);
  // Lowered after the last refill, so that the steps above still run as part of the load. A failed
  // store leaves the method before this line, with the flag still raised.
  gbProjectIsLoading = false;
}

// ---------------------------------------------------------------- load before a picture

namespace {

// Whether the picture, or the sample design it shows, is drawn on the estimation grid, whose
// step settings are then taken in first.
bool DrawsOnTheEstimationGrid(long pictureContent, long designKind, bool hasSampleData) {
  // The picture is asked first and the design kind second, independently of each other: picture 7
  // is true with any design, and design kind 2 is true with any picture. Design kind 1 counts for
  // picture 13 alone, and just when there are sample data.
  switch (pictureContent) {
  case 7:
  case 8:
  case 9:
  case 10:
  case 12:
  case 14:
  case 17:
  case 33:
  case 37:
    return true;
  default:
    break;
  }
  switch (designKind) {
  case 2:
  case 3:
  case 4:
  case 14:
  case 15:
  case 16:
  case 20:
  case 21:
  case 22:
  case 23:
  case 24:
  case 25:
    return true;
  case 1:
    return pictureContent == 13 && hasSampleData;
  default:
    return false;
  }
}

} // namespace

frmControlPanel::StoreOccasion frmControlPanel::StoreOccasionOfPicture(long pictureContent) {
  // Sorts a picture by what drawing it means for the stored entries. Both ends of the range below
  // count: 45 and 61 are looking, while 44 and 62 fall to BeforeAPicture, as does any content that
  // is not listed, such as 7.
  switch (pictureContent) {
  case 1:  // the samples
  case 11: // an empty plot
  case 30: // a stored prior
  case 31:
  case 41: // a stored result
  case 42: // the MARSSIM data
    return StoreOccasion::WhileLooking;
  case 13: // the new samples of a sample design
    return StoreOccasion::BeforeASampleDesign;
  default:
    return pictureContent >= 45 && pictureContent <= 61 ? StoreOccasion::WhileLooking
                                                        : StoreOccasion::BeforeAPicture;
  }
}

void frmControlPanel::LoadTheForm(long pictureContent) {
  kova::Session &session = kova::CurrentSession();
  if (session.Records().sampleDesignParameters) {
    // The test parameters are attached to the design parameters before HalfwayLoad runs, so that
    // it finds the session's current ones there.
    session.Records().sampleDesignParameters->setSignTestParameters(session.Records().signTestParameters);
    session.Records().sampleDesignParameters->setWilcoxonRankSumParameters(
        session.Records().wilcoxonRankSumParameters);
  }
  StepForm *design = gcolStepForms->Item(16);
  // The design form may not exist, so the combo box is looked up through a null test; without it
  // the stored name stays as it was.
  auto judgementalName = [design, &session] {
    if (auto *combo = design ? design->ctlAs<QComboBox>("cmbJudgementalDesign") : nullptr)
      session.Settings().customDesignName = combo->currentText().toStdString();
  };
  long designKind = 0;
  if (mGoalId == 27) {
    // A locked MARSSIM design keeps the layer design it was made with; an unlocked one follows the
    // current choice. Goal 27 has the fixed design kind 26 and does not ask for the sampling
    // choice.
    if (session.Records().marssimSampleDesign &&
        !session.Records().marssimSampleDesign->MARSSIMDesignWasLocked() && session.Records().layerDesigns)
      session.Records().marssimSampleDesign->setLayerDesign(
          session.Records().layerDesigns->Item(session.Records().layerDesigns->CurrentLayerDesignName()));
    designKind = 26;
  } else {
    designKind = CurrentSamplingChoice();
  }
  const StoreOccasion occasion = StoreOccasionOfPicture(pictureContent);
  // Project kind 2 needs nothing beyond this and returns before the variography and grid parts, so
  // gbStepParametersOK keeps the value that it had.
  if (session.ProjectKind() == 2) {
    HalfwayLoad(occasion);
    judgementalName();
    return;
  }
  if (session.CurrentContaminant() > 0) {
    judgementalName();
    HalfwayLoad(occasion);
    // Variography sets and dose criteria are kept per single contaminant, so a pooled number above
    // count is left out; looking it up would name an entry that belongs to no single contaminant.
    if (session.CurrentContaminant() <= session.Contaminants().count) {
      if (session.Records().variographySets) {
        clsVariographyCutoff &cutoff =
            session.Records()
                .variographySets->Item(std::to_string(session.CurrentContaminant()))
                ->Cutoff(session.Settings().cutoffIndex);
        // Index 0 marks the major direction, 1 the minor and 2 both. The flags are only raised
        // here, so a direction parameterized earlier stays so when the other one is chosen.
        if (cutoff.DirectionIndex == 0 || cutoff.DirectionIndex == 2)
          cutoff.Major.Parameterized = true;
        if (cutoff.DirectionIndex == 1 || cutoff.DirectionIndex == 2)
          cutoff.Minor.Parameterized = true;
      }
      if (session.Records().ecologicalRiskParameters &&
          static_cast<size_t>(session.CurrentContaminant()) < session.Settings().doseCriteria.size())
        session.Records().ecologicalRiskParameters->setDoseCriteria(
            session.Settings().doseCriteria[static_cast<size_t>(session.CurrentContaminant())]);
    }
  }

  // Takes the grid from a form's boxes, by cell size when option 0 is checked and by number of
  // cells otherwise. The four boxes and the site boundaries are dereferenced without a test, so a
  // form passed in must have them and the boundaries must exist.
  auto applyGrid = [&session](StepForm &form, clsGridDefinition &grid) {
    auto *bySize = form.ctlAs<forms::FormsOptionButton>("optGridSpec", 0);
    modDatabaseOperations::ApplyGridSpecification(
        bySize && bySize->isChecked(), *form.ctlAs<QLineEdit>("txtSizeEasting"),
        *form.ctlAs<QLineEdit>("txtSizeNorthing"), *form.ctlAs<QLineEdit>("txtNumberEasting"),
        *form.ctlAs<QLineEdit>("txtNumberNorthing"), grid, *session.Records().siteBoundaries);
  };
  const bool estimatedPicture =
      DrawsOnTheEstimationGrid(pictureContent, designKind, session.ProjectHasSampleData());
  // Picture 36 is not in the list of grid pictures, but a design kind such as 2 would still make
  // the test true for it; the exclusion keeps the grid untouched in that case.
  if (CurrentMedium() != kGeobayesianMedium && pictureContent != 36 && estimatedPicture) {
    clsGeospatialParameters *parameters = CurrentGeospatialParameters();
    if (StepForm *grid = gcolStepForms->Item(12); grid && parameters && parameters->GridDefinition())
      applyGrid(*grid, *parameters->GridDefinition());
    // Read after the grid has been taken in, so values already applied stay in the definition when
    // the method gives up here.
    if (!gbStepParametersOK)
      return;
  }
  // These three design kinds have a grid of their own in the design form, under the same control
  // names as the estimation grid, which is why applyGrid serves both.
  if (pictureContent == 13 && (designKind == 13 || designKind == 29 || designKind == 30) && design &&
      session.Records().sampleDesignParameters) {
    const auto &standard = session.Records().sampleDesignParameters->StandardSampleDesignParameters();
    if (standard && standard->GridDefinition())
      applyGrid(*design, *standard->GridDefinition());
  }
  // Reached when no check above has stopped the load; the early returns leave the flag as they
  // found it.
  gbStepParametersOK = true;
}

void frmControlPanel::FormatStepHasBeenClicked(long pictureContent) {
  const plot::PictureContentTests &tests = plot::CurrentPictureContentTests();
  auto *format = gcolStepForms ? gcolStepForms->Get<frmStepFormat>(5) : nullptr;
  if (!format || !kova::CurrentSession().Records().titles || !kova::CurrentSession().Records().axisFormats ||
      !kova::CurrentSession().Records().analysisTypes)
    return;
  const long medium = CurrentMedium();
  // The key finds the titles and formats of one picture: the content number as text, so picture 13
  // uses "13", or the stored result's name under medium 10, where several results can share one
  // type.
  std::string key;
  long content = pictureContent;
  bool map = false;
  if (medium == 10) {
    // Under the results gallery the picture is the stored result's own.
    if (!kova::CurrentSession().Records().result)
      return;
    key = kova::CurrentSession().Records().result->Name();
    content = kova::CurrentSession().Records().result->ResultType();
    map = tests.PictureContentIsBasedOnAGridDefinition(content, 0, medium) ||
          tests.PictureContentIsDataPlot(content, 0);
  } else {
    key = std::to_string(pictureContent);
    // Content 13 counts as a map here without asking the tests. For a stored result the tests
    // alone decide.
    map = tests.PictureContentIsBasedOnAGridDefinition(content, 0, medium) || content == 13 ||
          tests.PictureContentIsDataPlot(content, 0);
  }
  // Without risk parameters the decision basis is 0, so the format step can still be filled.
  const long decisionBasis = kova::CurrentSession().Records().ecologicalRiskParameters
                                 ? kova::CurrentSession().Records().ecologicalRiskParameters->DecisionBasis()
                                 : 0;
  // Maps and graphs have different sets of format boxes, so the kind of picture decides which
  // filling runs.
  if (map)
    format->FillInTitleFormatInformation(key, content, *kova::CurrentSession().Records().axisFormats,
                                         decisionBasis, *kova::CurrentSession().Records().titles,
                                         *kova::CurrentSession().Records().analysisTypes);
  else
    format->FillInTheGraphFormatInformation(key, content, *kova::CurrentSession().Records().titles,
                                            *kova::CurrentSession().Records().axisFormats,
                                            *kova::CurrentSession().Records().analysisTypes, decisionBasis);
}
