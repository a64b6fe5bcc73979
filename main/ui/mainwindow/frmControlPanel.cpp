/*
 * Runs the step panel: it lists the goals that suit the medium and analysis, lays out the chosen
 * goal's steps as clickable labels, and starts the picture behind them. A goal change runs from
 * InterviewListHasChangedEvent through SetupInterviewSteps, which asks the shared interview object
 * for the steps, places the labels and usually clicks one. Clicks, Back, Next and the return to a
 * remembered step all end in lblStep_Click. The goal list and galInterviewIdOfComboIndex must be
 * filled together, since a list row finds its goal id through that table. Much of the state lives
 * in the current session and in program-wide variables, so many methods test for missing records
 * first.
 */
#include "main/ui/mainwindow/frmControlPanel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>
#include <utility>

#include "main/analysis/RiskLibrary.h"
#include "main/core/ContaminantInclusion.h"
#include "main/core/Session.h"
#include "main/core/StoreFailure.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modFldsReg.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/data/SiteBoundaryFollowing.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modGeneral.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/ExportFileWriters.h"
#include "main/results/ExportWriters.h"
#include "main/ui/AnalysisTypeChange.h"
#include "main/ui/ExportSetup.h"
#include "main/ui/StepDisplay.h"
#include "main/ui/StepForms.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/StoreFailureShown.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/data/frmSingleProgress.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include "main/ui/WindowState.h"
#include "main/ui/frmControlPanelSupport.h"

using namespace modGlobalVariables;
using namespace panelsupport;
using K = StepForm::Kind;

// Held in a replaceable function object, so NewDataQuery can run with another retrieval. The
// progress window is a local and lasts until the retrieval has returned and its outcome has been
// passed to RaiseRetrievalError.
std::function<void(long)> frmControlPanel::RetrieveAnalyteSamples = [](long contaminant) {
  frmSingleProgress progress("Resolving Duplicates", "", false);
  modDatabaseOperations::RaiseRetrievalError(
      modDatabaseOperations::RetrieveCurrentAnalyteSamples(kova::CurrentSession(), contaminant, progress));
};

// Builds the controls once and leaves the steps and their buttons hidden; SetupInterviewSteps
// shows them when a goal has steps.
frmControlPanel::frmControlPanel() : StepForm("frmControlPanel", "Steps", 2610, 8340) {
  pbxInterview = add(K::Picture, "pbxInterview", nullptr, {0, 15, 2580, 5790});
  pbxInterview->setAutoFillBackground(true);
  pbxInterview->setStyleSheet("background-color: rgb(0, 0, 192);");
  // Makes 21 labels. Label 0 stays hidden and serves as the pattern for position, height and font,
  // while labels 1 to 20 can carry steps.
  for (int i = 0; i <= 20; ++i) {
    auto *label = static_cast<QLabel *>(
        add(K::Label, "lblStep", i, pbxInterview, {0, 15, 2400, 195}, i == 0 ? "Steps" : ""));
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet("color: rgb(255, 255, 0); background: transparent;");
    label->setVisible(false);
    label->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter watches for the mouse release.
    label->installEventFilter(this);
    lblStep.push_back(label);
  }
  cmdBack =
      static_cast<QPushButton *>(add(K::Button, "cmdBack", pbxInterview, {75, 1320, 810, 315}, "<< Back"));
  cmdNext =
      static_cast<QPushButton *>(add(K::Button, "cmdNext", pbxInterview, {1680, 1350, 810, 315}, "Next >>"));
  cmdShowMe = static_cast<QPushButton *>(
      add(K::Button, "cmdShowMe", pbxInterview, {60, 1785, 2445, 315}, "Show The Results"));
  cmdHelp = static_cast<QPushButton *>(add(K::Button, "cmdHelp", nullptr, {600, 5820, 1155, 330}, "Help"));
  cmdCopyToClipboard = static_cast<QPushButton *>(
      add(K::Button, "cmdCopyToClipboard", nullptr, {75, 5820, 1110, 315}, "Copy Image"));
  grdPointInformation =
      static_cast<QTableWidget *>(add(K::Grid, "grdPointInformation", nullptr, {15, 6180, 2550, 2115}));
  GeneralProgressBar = new QProgressBar(this);
  GeneralProgressBar->setObjectName("GeneralProgressBar");
  LoadProgressBar = new QProgressBar(this);
  LoadProgressBar->setObjectName("LoadProgressBar");
  lblProgressLabel = static_cast<QLabel *>(add(K::Label, "lblProgressLabel", nullptr, {0, 0, 2500, 255}));
  // A second name for the same label, so a change through either pointer shows in both.
  lblProgress = lblProgressLabel;
  GeneralProgressBar->hide();
  LoadProgressBar->hide();
  lblProgressLabel->hide();
  for (QPushButton *b : {cmdBack, cmdNext, cmdShowMe, cmdHelp})
    b->hide();

  // A step change can store settings, so the button handlers run inside the wrapper that deals
  // with a failed store.
  connect(cmdBack, &QPushButton::clicked, this,
          [this] { ui::RunTellingAFailedStore([this] { cmdBack_Click(); }); });
  connect(cmdNext, &QPushButton::clicked, this,
          [this] { ui::RunTellingAFailedStore([this] { cmdNext_Click(); }); });
  connect(cmdShowMe, &QPushButton::clicked, this,
          [this] { ui::RunTellingAFailedStore([this] { ShowResultsNow(); }); });
  // Help is optional: an error while the topic is looked up or shown is dropped.
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    vbrt::IgnoreErrors(
        [this] { forms::HelpViewer::instance().showTopic(modDatabaseOperations::HelpContextOf(*this)); });
  });
  // Indexed directly by goal id, 1 to 27, with entry 0 unused.
  mGoalCaptions.assign(28, std::string());
}

bool frmControlPanel::eventFilter(QObject *watched, QEvent *event) {
  // Starts at 1 because label 0 is no step. A release on a disabled label is left to the base
  // class.
  if (event->type() == QEvent::MouseButtonRelease)
    for (size_t i = 1; i < lblStep.size(); ++i)
      if (watched == lblStep[i] && lblStep[i]->isEnabled()) {
        ui::RunTellingAFailedStore([this, i] { lblStep_Click(static_cast<long>(i)); });
        // The release has been used up here, so neither the label nor the base class handles it
        // again.
        return true;
      }
  return StepForm::eventFilter(watched, event);
}

// ---------------------------------------------------------------- goal change

void frmControlPanel::InterviewListHasChangedEvent() {
  // Takes the goal from the host's list, remembers it in the session's selection, then refreshes
  // the steps in the way the project kind needs.
  const forms::FormsComboBox *goals = CurrentStepPanelHost().GoalList();
  const int listIndex = goals ? goals->currentIndex() : -1;
  // An empty selection finds no goal: the previous goal stays current.
  if (listIndex >= 0 && listIndex + 1 < static_cast<int>(galInterviewIdOfComboIndex.size())) {
    // The table counts from 1, with a filler at 0. For the goals 18 and 27 it holds {0, 18, 27},
    // so list row 1 reads entry 2 and gives goal 27.
    mGoalId = galInterviewIdOfComboIndex[static_cast<size_t>(listIndex + 1)];
    if (clsSelectionState *selection = kova::CurrentSession().Selection())
      selection->setInterview(mGoalId);
  }
  const long kind = kova::CurrentSession().ProjectKind();
  // Other project kinds get no refresh here, though the help topic below is still set.
  if (kind == 1)
    RefreshStepsOfProjectWithData();
  else if (kind == 2)
    RefreshStepsOfSiteWithoutData();
  if (kova::CurrentSession().Records().analysisTypes)
    SetHelpContextIdBasedOnInterviewID(mGoalId, *kova::CurrentSession().Records().analysisTypes);
}

// Each part has its own error guard, so an ordinary error in one does not keep the next from
// running.
void frmControlPanel::RefreshStepsOfProjectWithData() {
  // The steps come back at the step remembered, whose click stores the settings of the step
  // being left: a failed store ends the goal change.
  kova::IgnoreErrorsButFailedStores([&] { RelayTheSteps(); });
  vbrt::IgnoreErrors([] { CurrentStepPanelHost().ApplyCommandState(); });
  // The goal decides which methods the interpolation step offers.
  vbrt::IgnoreErrors([&] { FillInterpolationStep(CurrentGeospatialParameters()); });
}

void frmControlPanel::RefreshStepsOfSiteWithoutData() {
  StepPanelHost &host = CurrentStepPanelHost();
  // Null while the step forms or this step do not exist; the blocks that use it test for that.
  auto *site = gcolStepForms ? gcolStepForms->Get<frmStepEmptyFileExtents>(23) : nullptr;
  const long medium =
      kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId() : 0;
  // The layer design is selected first because the layering shown further down reads the current
  // design.
  vbrt::IgnoreErrors([&] {
    if (const clsSelectionState *selection = kova::CurrentSession().Selection();
        kova::CurrentSession().Records().layerDesigns && kova::CurrentSession().Records().analysisTypes &&
        selection)
      modDatabaseOperations::SelectLayerDesignForAnalysis(
          kova::CurrentSession().ProjectKind(), medium, *kova::CurrentSession().Records().layerDesigns,
          kova::CurrentSession().Records().layers, *kova::CurrentSession().Records().analysisTypes,
          kova::CurrentSession().Settings().defaultLayerDesignName, *selection,
          kova::CurrentSession().Records().marssimSampleDesign.get(),
          kova::CurrentSession().Records().result.get(),
          kova::CurrentSession().Settings().priorLayerDesignName);
  });
  // Medium, analysis, 3D and interpolation arguments are zero or false, since SetupInterviewSteps
  // clears the last three for this project kind anyway.
  kova::IgnoreErrorsButFailedStores([&] {
    SetupInterviewSteps(2, mGoalId, kova::CurrentSession().ProjectHasSampleData(), false,
                        mSuppressReturnToStep, 0, 0, false, 0, CurrentSamplingChoice(), false);
  });
  // The layering shown again draws the base picture, which stores the step settings.
  kova::IgnoreErrorsButFailedStores([&] {
    if (site && kova::CurrentSession().Records().layerDesigns)
      site->PopulateVerticalLayeringInformation(
          kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign(),
          kova::CurrentSession().Records().siteBoundaries, kova::CurrentSession().Records().dataExtent.get(),
          gbShowOnlyActivePolygons, mGoalId, site->SuppressReturn);
  });
  // Comes before the extents are filled in from the session's site boundaries.
  host.DetermineCurrentSiteBoundaries();
  vbrt::IgnoreErrors([&] {
    if (site && kova::CurrentSession().Records().siteBoundaries)
      site->FillInEmptyFileExtents(*kova::CurrentSession().Records().siteBoundaries,
                                   gbUserBoundariesAreDefined);
  });
  // Last, so the command state is worked out from the refreshed steps and site.
  vbrt::IgnoreErrors([&] { host.ApplyCommandState(); });
}

// Collects the arguments for SetupInterviewSteps from the session and keeps the current goal.
// Records that are missing count as 0.
void frmControlPanel::RelayTheSteps() {
  // Without a project the step labels stay as they are.
  if (kova::CurrentSession().ProjectKind() == 0)
    return;
  // Projects of other kinds have no analysis, 3D setting or interpolation method that could shape
  // their steps.
  if (kova::CurrentSession().ProjectKind() != 1) {
    SetupInterviewSteps(kova::CurrentSession().ProjectKind(), mGoalId,
                        kova::CurrentSession().ProjectHasSampleData(), false, mSuppressReturnToStep, 0, 0,
                        false, 0, CurrentSamplingChoice(), false);
    return;
  }
  const long medium =
      kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId() : 0;
  const long analysis = kova::CurrentSession().Records().analysisTypes
                            ? kova::CurrentSession().Records().analysisTypes->SelectedAnalysis()
                            : 0;
  long method = 0;
  if (auto *p = CurrentGeospatialParameters())
    method = p->ChosenInterpolationScheme();
  // Decides whether the background step is shown: a design that uses the rank sum test needs it.
  const bool background = modDatabaseOperations::DesignUsesWilcoxonRankSumTest(
      kova::CurrentSession().Records().marssimSampleDesign.get());
  SetupInterviewSteps(1, mGoalId, kova::CurrentSession().ProjectHasSampleData(), PooledEntry(),
                      mSuppressReturnToStep, medium, analysis, kova::CurrentSession().Settings().dataAre3D,
                      method, CurrentSamplingChoice(), background);
}

// Does nothing unless the step form, its method list and the parameters are all there, so it can
// be called before the steps exist.
void frmControlPanel::FillInterpolationStep(const clsGeospatialParameters *parameters) {
  auto *interpolation = gcolStepForms ? gcolStepForms->Get<frmStepInterpolationChoice>(14) : nullptr;
  if (!interpolation || !parameters)
    return;
  if (auto *methods = interpolation->ctlAs<forms::FormsComboBox>("cmbInterpolationMethod"))
    interpolation->FillInTheInterpolationForm(
        *methods, kova::CurrentSession().CurrentContaminant(), kova::CurrentSession().Contaminants().count,
        *parameters, kova::CurrentSession().Settings().dataAre3D, mGoalId, CurrentSamplingChoice(),
        modGlobalVariables::galMethodOfComboIndex,
        kova::CurrentSession().Records().geospatialParameters &&
            kova::CurrentSession()
                .Records()
                .geospatialParameters->UseSamePercentileValueForAllContaminants());
}

// Rebuilds the step list for a goal and then, unless suppressReturn is set, clicks a step. Three
// outcomes are possible: the goal has steps, it has none and everything is disabled, or the
// interview raises an error that is passed on after the labels are hidden.
void frmControlPanel::SetupInterviewSteps(long projectKind, long goalId, bool hasHardData, bool pooledEntry,
                                          bool suppressReturn, long mediumId, long analysisType,
                                          bool threeDData, long interpolationMethod, long samplingChoice,
                                          bool showBackgroundStep) {
  if (projectKind == 1) {
    // The current parameters win over the method passed in, which counts just when there are none.
    if (auto *p = CurrentGeospatialParameters())
      interpolationMethod = p->ChosenInterpolationScheme();
  } else {
    // Cleared so that values left from a project with data cannot add steps here.
    interpolationMethod = 0;
    analysisType = 0;
    threeDData = false;
  }
  // Made at first use and then kept, because it remembers the previous goal's steps.
  if (!gclsInterview)
    gclsInterview = std::make_shared<clsInterview>();
  try {
    gclsInterview->SetInterviewInformation(goalId, mStepIds, projectKind, hasHardData, mediumId, pooledEntry,
                                           analysisType, threeDData, interpolationMethod, samplingChoice,
                                           showBackgroundStep);
  } catch (const vbrt::RtError &) {
    // A goal that has no steps here, on a goal model that never had any: no step is
    // left over to be clicked.
    HideInterviewStepLabels();
    cmdShowMe->setEnabled(false);
    // Rethrown unchanged, so the caller still decides whether to ignore the error.
    throw;
  }
  if (!gclsInterview->LastGoalHadAList()) {
    // The goal model keeps the previous goal's steps: none of them belongs to this goal,
    // so none is offered and no picture can be asked for behind them.
    HideInterviewStepLabels();
    for (QPushButton *b : {cmdBack, cmdNext, cmdShowMe})
      b->setEnabled(false);
    // Leaves before the return to a step: a click would otherwise open one of the previous goal's
    // steps.
    return;
  }
  std::vector<std::string> captions;
  gclsInterview->RetrieveStepStrings(captions);
  LoadInterviewSteps(captions);
  // Showing and enabling are separate because an earlier goal without steps may have disabled
  // buttons that stayed visible.
  for (QPushButton *b : {cmdBack, cmdNext, cmdShowMe, cmdHelp})
    b->setVisible(true);
  for (QPushButton *b : {cmdBack, cmdNext, cmdShowMe, cmdHelp})
    b->setEnabled(true);
  if (forms::FormsComboBox *goals = CurrentStepPanelHost().GoalList())
    goals->setEnabled(true);
  // Comes last, since the click needs the new step ids and the labels in place.
  // WithoutReturningToAStep switches it off through the flag that callers pass in.
  if (!suppressReturn)
    AttemptToReturnToStep();
}

namespace {

// The step labels' font is the panel's, made smaller where a caption would not fit the
// label's width in the fonts this system has.
void FitCaptionToWidth(QLabel &label, const QFont &panelFont) {
  // The lower limit. From 8.25 points the font can shrink nine times by 0.25 and stops at 6.0,
  // even if the caption is still too wide.
  constexpr double kSmallestPoints = 6.0;
  // Starts from the panel's font and not the label's own, so a short caption gets full size again
  // after a long one.
  QFont font = panelFont;
  while (QFontMetricsF(font).horizontalAdvance(label.text()) > label.width() &&
         font.pointSizeF() - 0.25 >= kSmallestPoints)
    font.setPointSizeF(font.pointSizeF() - 0.25);
  label.setFont(font);
}

} // namespace

// Writes the captions into the labels, stacks them under each other and moves the buttons below
// the last one.
void frmControlPanel::LoadInterviewSteps(const std::vector<std::string> &captions) {
  // Entry 0 of the captions is unused, so six entries mean five steps. An empty list is tested
  // first because size() - 1 would wrap around.
  const size_t n = captions.empty() ? 0 : captions.size() - 1;
  // Hides labels of a longer earlier list that the loop would not reach.
  HideInterviewStepLabels();
  QLabel *templ = lblStep[0];
  // Captions beyond the last label are not shown.
  for (size_t i = 1; i <= n && i < lblStep.size(); ++i) {
    QLabel *label = lblStep[i];
    label->setText(QString::fromStdString(captions[i]));
    FitCaptionToWidth(*label, templ->font());
    SetLeftTw(label, LeftTw(templ));
    // Rows are 1.1 label heights apart. With the template at top 15 and height 195, label 3 lands
    // at 15 + 195 * 2 * 1.1 = 444.
    SetTopTw(label, TopTw(templ) + HeightTw(templ) * static_cast<double>(i - 1) * 1.1);
    label->setVisible(true);
    label->setEnabled(true);
  }
  // With no captions this is label 0, so the buttons move up to just below the template's place.
  const size_t last = std::min(n, lblStep.size() - 1);
  QLabel *lastLabel = lblStep[last];
  const double buttonsTop = TopTw(lastLabel) + HeightTw(lastLabel) * 1.25;
  SetTopTw(cmdNext, buttonsTop);
  SetTopTw(cmdBack, buttonsTop);
  // Measured from cmdBack, which therefore has to be moved first.
  SetTopTw(cmdShowMe, TopTw(cmdBack) + HeightTw(cmdBack) * 1.25);
}

// Looks up the remembered step id among the current goal's steps and clicks its position. If the
// ids are 2, 7 and 9 and step 9 is remembered, position 3 is clicked.
void frmControlPanel::AttemptToReturnToStep() {
  // While a file is loaded under control, no step is opened.
  if (gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile())
    return;
  const clsSelectionState *selection = kova::CurrentSession().Selection();
  const long remembered = selection ? selection->Step() : 0;
  // The fallback when no step is remembered, the remembered one is step 4, or this goal does not
  // have it.
  long position = 1;
  if (remembered != 0 && remembered != 4 && gclsInterview)
    for (long i = 1; i <= gclsInterview->NumberOfSteps(); ++i)
      if (gclsInterview->Step(i) == remembered) {
        position = i;
        break;
      }
  // Goes through the ordinary click, so a return has the same effects as a user's choice.
  lblStep_Click(position);
}

// Runs a change during which the steps may be set up again without one being clicked.
void frmControlPanel::WithoutReturningToAStep(const std::function<void()> &change) {
  struct Held {
    bool &flag;
    const bool before;
    // Remembers the old value while setting the flag. A nested call finds true and puts true back,
    // so the outer call stays in force.
    explicit Held(bool &f) : flag(f), before(std::exchange(f, true)) {}
    // Runs on an exception too, so a failed change cannot leave the return switched off.
    ~Held() { flag = before; }
  } held(mSuppressReturnToStep);
  change();
}

// Gives a step id and not a position, or 0 before any interview exists.
long frmControlPanel::WhatIsTheFirstStep() const {
  return gclsInterview ? gclsInterview->Step(1) : 0;
}

void frmControlPanel::HideInterviewStepLabels() {
  // Hides without clearing: texts and enabled states stay until LoadInterviewSteps sets them
  // again.
  for (size_t i = 1; i < lblStep.size(); ++i)
    lblStep[i]->setVisible(false);
}

void frmControlPanel::HideAllControlPanelObjects() {
  static const QStringList kept = {"cmbInterviewComboBox",
                                   "pbxInterview",
                                   "lblStep",
                                   "grdPointInformation",
                                   "cmdShowMe",
                                   "cmdBack",
                                   "cmdNext"};
  // Looks at direct children of the panel, so what sits inside pbxInterview keeps its state.
  for (const Ctl &c : controls())
    if (c.w && c.w->parentWidget() == this && !kept.contains(c.name))
      c.w->setVisible(false);
  // The constructor makes the two bars without add(), so they are hidden by name here.
  GeneralProgressBar->setVisible(false);
  LoadProgressBar->setVisible(false);
}

// Maps a goal, and for some goals also the analysis, to a help topic number. A result of 0 stands
// for a pair without a topic, such as goal 3 under analysis 1.
long frmControlPanel::HelpContextOfGoal(long goalId, long analysisType) {
  // Analysis types from 6 upward share one set of topics.
  const bool custom = analysisType >= 6;
  switch (goalId) {
  case 1:
    return 1002;
  case 2:
    if (analysisType == 3)
      return 3004;
    if (analysisType == 2)
      return 4510;
    if (analysisType == 1 || custom)
      return 1003;
    // Reached by analyses 0, 4 and 5: 4 gives 5002, the other two give 0.
    return analysisType == 4 ? 5002 : 0;
  case 3:
    return analysisType == 3 ? 3005 : analysisType == 2 ? 4511 : 0;
  case 4:
    return 3006;
  case 5:
    return 3505;
  case 7:
    return 3513;
  case 8:
    return 3514;
  case 9:
    // Analysis 7 counts as custom and gives 2503, while 0 and 5 give 0.
    if ((analysisType >= 1 && analysisType <= 3) || custom)
      return 2503;
    return analysisType == 4 ? 5004 : 0;
  case 10:
    return analysisType == 3 ? 3007 : analysisType == 2 ? 4512 : 0;
  case 11:
    return 3008;
  case 12:
    if (analysisType == 4)
      return 5003;
    return (analysisType >= 1 && analysisType <= 3) || custom ? 2504 : 0;
  case 13:
    return 1503;
  case 14:
    return 1505;
  case 15:
    return 1506;
  case 16:
    return 1508;
  case 17:
    return 2505;
  case 18:
    return 6537;
  case 19:
    return 1001;
  case 20:
    return 1509;
  case 21:
    return 1510;
  case 22:
    return 3515;
  case 24:
  case 27:
    return 5009;
  // Takes goals 6, 23, 25 and 26 as well as ids outside the range.
  default:
    return 0;
  }
}

void frmControlPanel::SetHelpContextIdBasedOnInterviewID(long goalId, const clsAnalysisTypes &analysisTypes) {
  // Stored on the panel itself, where the Help button reads it back through HelpContextOf.
  modDatabaseOperations::SetFormHelpContext(*this,
                                            HelpContextOfGoal(goalId, analysisTypes.SelectedAnalysis()));
}

void frmControlPanel::cmdBack_Click() {
  // Positions count from 1, so there is no step before position 1, nor before 0, when no step has
  // been shown.
  if (mCurrentPosition >= 2)
    lblStep_Click(mCurrentPosition - 1);
}

void frmControlPanel::cmdNext_Click() {
  // From position 0 this opens the first step; on the last step it does nothing.
  if (gclsInterview && mCurrentPosition < gclsInterview->NumberOfSteps())
    lblStep_Click(mCurrentPosition + 1);
}

// Forgets the current step but keeps the goal and its step ids.
void frmControlPanel::ResetFormVariables() {
  mCurrentPosition = 0;
  mCurrentStepId = 0;
  mSuppressReturnToStep = false;
}

// ---------------------------------------------------------------- goal list

std::vector<long> frmControlPanel::GoalListFor(long mediumId, long analysisType, bool pooledEntry,
                                               long projectKind, bool hasHardData) {
  // The order of the tests matters. Media 10 and 11 have fixed goals whatever the project kind or
  // analysis, so they come before everything else.
  if (mediumId == 10)
    return {23};
  if (mediumId == 11)
    return {1};
  // Without project data the medium and the analysis no longer count.
  if (projectKind != 1)
    return {18, 27};
  const std::vector<long> priorAll = {13, 14, 15, 16, 12, 17, 20, 21, 18};
  const bool custom = analysisType >= 6;
  // Analyses 5 and 4 are settled before medium 8 is looked at, so their lists hold for that medium
  // too.
  switch (analysisType) {
  case 5:
    return {24};
  case 4:
    if (pooledEntry)
      return {1, 18};
    return {1, 24, 2, 12, 9, 7, 18};
  default:
    break;
  }
  if (mediumId == 8) {
    // Without hard data this analysis drops goals 15, 16, 12 and 17 from the full list.
    if (analysisType == 1 && !hasHardData)
      return {13, 14, 20, 21, 18};
    // Analysis 0 is not caught here and goes on to the general lists.
    if (analysisType >= 1 || custom)
      return priorAll;
  }
  // Pooled entry shortens the lists: analysis 2 keeps six goals, the others reaching this point
  // keep 1 and 18.
  if (pooledEntry)
    return analysisType == 2 ? std::vector<long>{1, 3, 10, 12, 17, 18} : std::vector<long>{1, 18};
  switch (analysisType) {
  case 2:
    return {1, 2, 3, 5, 7, 8, 9, 10, 12, 17, 22, 18};
  case 3:
    return {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 17, 22, 18};
  // Serves analysis 1, the custom types and 0.
  default:
    return {1, 2, 5, 7, 8, 9, 12, 17, 22, 18};
  }
}

bool frmControlPanel::SetupInterviewComboBox(long newMediumId, long oldMediumId,
                                             const clsAnalysisTypes &analysisTypes, bool pooledEntry,
                                             long projectKind, bool hasHardData,
                                             clsSelectionState *selection) {
  // Passes the host's goal list, which may be null, to the overload that does the work.
  return SetupInterviewComboBox(newMediumId, oldMediumId, analysisTypes, pooledEntry, projectKind,
                                hasHardData, CurrentStepPanelHost().GoalList(), selection);
}

// Fills the goal list and the row table for a medium and analysis, and selects the remembered
// goal. Returns false when the present list can stay, true when the table was rebuilt.
bool frmControlPanel::SetupInterviewComboBox(long newMediumId, long oldMediumId,
                                             const clsAnalysisTypes &analysisTypes, bool pooledEntry,
                                             long projectKind, bool hasHardData,
                                             forms::FormsComboBox *goalList, clsSelectionState *selection) {
  const long selected = analysisTypes.SelectedAnalysis();
  const long previous = analysisTypes.PreviouslySelectedAnalysis();
  // Captions depend on the analysis and are refreshed even when the list itself is left alone.
  mGoalCaptions.assign(28, std::string());
  for (long goal = 1; goal <= clsInterview::kNumberOfGoals; ++goal)
    mGoalCaptions[static_cast<size_t>(goal)] = clsInterview::GoalCaption(goal, selected);

  // GoalListFor treats media 8, 10 and 11 specially and none of these, so they share their lists.
  auto measured = [](long m) { return (m >= 1 && m <= 5) || m == 7 || m == 9; };
  // The zero tests let the first set-up through, when neither medium nor analysis has been chosen.
  if (newMediumId == oldMediumId && newMediumId != 0 && previous == selected && selected != 0)
    return false;
  // Going from medium 2 to medium 7 under the same analysis, for instance, keeps the list and its
  // selected row.
  if (previous == selected && measured(newMediumId) && measured(oldMediumId))
    return false;

  const std::vector<long> goals = GoalListFor(newMediumId, selected, pooledEntry, projectKind, hasHardData);
  // The filler at entry 0 makes the table count from 1, as InterviewListHasChangedEvent expects.
  galInterviewIdOfComboIndex.assign(1, 0);
  galInterviewIdOfComboIndex.insert(galInterviewIdOfComboIndex.end(), goals.begin(), goals.end());
  // The table is already filled at this point, so the goals are known even without a list to show
  // them.
  if (!goalList)
    return true;
  goalList->Clear();
  for (long goal : goals)
    goalList->AddItem(QString::fromStdString(mGoalCaptions[static_cast<size_t>(goal)]));
  // Row 0 stands unless the remembered goal is among the new ones. With goals 1, 24, 2 and 2
  // remembered, row 2 is selected.
  int index = 0;
  const long remembered = selection ? selection->interview() : 0;
  if (remembered != 0)
    for (size_t i = 0; i < goals.size(); ++i)
      if (goals[i] == remembered) {
        index = static_cast<int>(i);
        break;
      }
  // Set once all rows are in and the table matches them, so a reaction to the new selection finds
  // the right goal.
  goalList->SetListIndex(index);
  return true;
}

// ---------------------------------------------------------------- show the results

long frmControlPanel::DeterminePictureContentForPrimaryInterviewFunction(long goalId, long analysisType) {
  // Indexed by goal id, 0 to 27. A 0 means no picture; goal 2 also has 0 there because its content
  // depends on the analysis and is settled first.
  static const long kContent[28] = {0,  1,  0,  18, 32, 5,  7,  8,  14, 9,  17, 33, 10, 30,
                                    31, 23, 24, 12, 13, 11, 39, 40, 37, 41, 0,  0,  0,  13};
  if (goalId == 2)
    return analysisType == 1 ? 20 : 19;
  // Keeps the index inside the 28 entries.
  if (goalId < 1 || goalId > 27)
    return 0;
  return kContent[goalId];
}

namespace {

constexpr long kResultsGalleryMedium = 10;

// While the data category changes to the results gallery, its goal list is set up (and its
// first step shown) before a stored result is chosen as data and read back: until then there
// is no stored picture to draw, and the draw that follows the choice shows it.
bool AStoredResultIsStillToBeRead() {
  // Compares the current contaminant with the result in memory. The stored result counts as read
  // when the contaminant belongs to the gallery medium and the result carries its name.
  const kova::Session &session = kova::CurrentSession();
  if (!session.Records().mediaData || session.Records().mediaData->MediaId() != kResultsGalleryMedium)
    return false;
  const auto current = static_cast<size_t>(session.CurrentContaminant());
  const auto &mediumOf = session.Contaminants().mediumOf;
  const auto &names = session.Contaminants().names;
  // The size tests come first in each pair, so a contaminant number beyond the lists counts as
  // still to be read instead of indexing past the end.
  return current >= mediumOf.size() || mediumOf[current] != kResultsGalleryMedium ||
         current >= names.size() || !session.Records().result ||
         session.Records().result->Name() != names[current];
}

} // namespace

// Checks the step entries, takes them over and then draws the goal's picture or runs its analysis.
void frmControlPanel::ShowResultsNow() {
  if (gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile())
    return;
  if (AStoredResultIsStillToBeRead())
    return;
  const long analysis = kova::CurrentSession().Records().analysisTypes
                            ? kova::CurrentSession().Records().analysisTypes->SelectedAnalysis()
                            : 0;
  // Worked out before the entries are taken because HalfwayLoad needs to know the occasion. Goal 2
  // under analysis 1 gives 20, for example.
  const long content = DeterminePictureContentForPrimaryInterviewFunction(mGoalId, analysis);
  // A refused check ends here, before the load and the drawing.
  if (!TheStepEntriesPassTheHalfwayCheck())
    return;
  // Must precede the drawing, so the picture is made from what the steps show now.
  HalfwayLoad(StoreOccasionOfPicture(content));
  // Goal 24 has content 0, so this case has to be tested before the message about a missing
  // picture.
  if (analysis == 5 && mGoalId == 24)
    analysis::CurrentRiskLibrary().PerformMARSSIMDataAnalysis();
  else if (content == 0)
    forms::MsgBox("There is no picture for this goal under the current analysis.", forms::vbOKOnly);
  else
    plot::CurrentPictureDispatcher().InitiateMajorMappingFunctions(content);
  SetDocumentFormatEnabledProperties(glPictureContent, gbNullPictureShown);
}

// Ignores both arguments and enables the labels of the current steps.
void frmControlPanel::SetDocumentFormatEnabledProperties(long, bool) {
  // Entry 0 of the step ids is unused, as with the captions, so the step count is one less than
  // the size.
  const size_t n = mStepIds.empty() ? 0 : mStepIds.size() - 1;
  for (size_t i = 1; i <= n && i < lblStep.size(); ++i)
    lblStep[i]->setEnabled(true);
}

void frmControlPanel::SetupExport(QString &folder, QString &fileName) {
  results::ExportFileWriters fileWriters(kova::CurrentSession());
  results::ExportWriters *installed = results::InstalledExportWriters();
  // Installed writers take precedence; otherwise the local file writers serve, and they live until
  // the export returns.
  RunPictureExport(CurrentExportSituation(), installed ? *installed : fileWriters, folder, fileName);
}

// ---------------------------------------------------------------- analysis type

namespace controlpanel {

// Brings the included contaminants and the analyte list in line with the selected analysis. Each
// stage feeds the next: read the analysis's index table, decide what is included, store that in
// the database, fill the list.
void ChangeTheAnalysisType(dao::Database &db, const clsAnalysisTypes &analysisTypes,
                           const AnalysisIndexLists &assigned, long contaminantsOfMediumCount,
                           const std::vector<long> &contaminantsOfMedium, bool showOnlyRegistered,
                           ProjectContaminantList &contaminants, const clsMediaData &media,
                           std::vector<long> &indexers, QComboBox &analyteCombo,
                           clsSelectionState *selection) {
  const long analysisType = analysisTypes.SelectedAnalysis();
  // The table's name is the analysis name followed by " Indexes", so renaming an analysis means
  // renaming its table.
  modGeneral::ReadAnalysisIndexesTable(db, analysisTypes.Name(analysisType) + " Indexes", assigned.names,
                                       assigned.casNumbers, assigned.officiallyAssigned, assigned.matchTable);
  long numberIncluded = 0;
  // A reference, so the caller's contaminant list itself is updated.
  std::vector<bool> &included = contaminants.included;
  SetContaminantIsIncludedArray(showOnlyRegistered, analysisType, assigned.officiallyAssigned,
                                contaminants.mayBeIncluded, included, numberIncluded);
  // The sample queries join this table: a failed rewrite is a failed store, not a list left unfilled.
  kova::Storing([&] { modDatabaseOperations::CreateContaminantsCurrentlyIncludedTable(db, included); });
  // Pooled data is not offered for the results gallery medium or for MARSSIM data analysis.
  const bool offerPooledData = media.MediaId() != 10 && analysisType != kova::analyses::kMARSSIMDataAnalysis;
  modDatabaseOperations::FillAnalyteCombo(&db, contaminantsOfMediumCount, included, contaminantsOfMedium,
                                          media, contaminants.names, indexers, analyteCombo, offerPooledData,
                                          selection, contaminants.count + 1);
}

// Gathers the arguments from the current session and runs the overload above. The database,
// analysis types and media data are required, and error 91 is raised before anything changes if
// one is missing.
void ChangeTheAnalysisType(QComboBox &analyteCombo) {
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().analysisTypes ||
      !kova::CurrentSession().Records().mediaData)
    vbrt::Raise(91, "Object variable or With block variable not set");
  const auto medium = static_cast<size_t>(kova::CurrentSession().Records().mediaData->MediaId());
  // A medium beyond the table has no contaminants, which gives an empty choice and not an error.
  const long count = medium < kova::CurrentSession().Contaminants().countPerMedium.size()
                         ? kova::CurrentSession().Contaminants().countPerMedium[medium]
                         : 0;
  // A named local because ofMedium may refer to it until the call below returns.
  const std::vector<long> none(1, 0);
  const std::vector<long> &ofMedium = medium < kova::CurrentSession().Contaminants().ofMedium.size()
                                          ? kova::CurrentSession().Contaminants().ofMedium[medium]
                                          : none;
  // Names and CAS numbers go into locals that end with this call, while the registered and match
  // lists below are the session's own.
  std::vector<std::string> assignedNames(kova::CurrentSession().Contaminants().names.size());
  std::vector<std::string> assignedCas;
  auto &registered = kova::CurrentSession().Contaminants().registered;
  auto &matches = kova::CurrentSession().Contaminants().analysisIndex;
  ChangeTheAnalysisType(
      *kova::CurrentSession().ProjectDatabase(), *kova::CurrentSession().Records().analysisTypes,
      {assignedNames, assignedCas, registered, matches}, count, ofMedium,
      kova::CurrentSession().Settings().showOnlyRegisteredContaminants, kova::CurrentSession().Contaminants(),
      *kova::CurrentSession().Records().mediaData, modGlobalVariables::galContaminantOfAnalytePosition,
      analyteCombo, kova::CurrentSession().Selection());
}

} // namespace controlpanel

// ---------------------------------------------------------------- data query

void frmControlPanel::NewDataQuery() {
  // QTableWidget's clear() removes the header texts as well but keeps the row and column counts.
  grdPointInformation->clear();
  // Prior data sets (medium 8) have no samples to query.
  if (!kova::CurrentSession().Records().mediaData ||
      kova::CurrentSession().Records().mediaData->MediaId() != 8) {
    // Missing media data also leads into this block and raises the error, so from here on the
    // records can be used without further tests.
    if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().mediaData ||
        !kova::CurrentSession().Records().duplicatesData ||
        !kova::CurrentSession().Records().queryParameters || !kova::CurrentSession().Records().dataExtent)
      vbrt::Raise(91, "Object variable or With block variable not set");
    // Must come before the boundary step, which works from the samples just retrieved.
    RetrieveAnalyteSamples(kova::CurrentSession().CurrentContaminant());
    // The site boundary follows the samples until the analyst sets one; the panel's set-up
    // below fills the step forms again.
    modDatabaseOperations::FollowTheCurrentSamples(kova::CurrentSession());
  }
  SetupAnalyzeForm();
  // A new query opens the first step, whatever step the selection remembers.
  lblStep_Click(1);
  lblStep_Click(1);
}
