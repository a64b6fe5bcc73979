/*
 * Drives the step panel: a list of goals, up to twenty clickable step labels, and the Back, Next
 * and Show The Results buttons. Choosing a goal rebuilds the steps through the shared clsInterview
 * and normally opens one of them; label clicks, Back and Next all end in lblStep_Click, which
 * shows that step's controls and remembers the step. Entries travel from the step forms through
 * HalfwayCheck, then HalfwayLoad into the settings of the current contaminant, and FillInTheForm
 * brings them back. The checks report through the global gbStepParametersOK, so callers must read
 * it before storing or drawing.
 */
#include "main/ui/frmControlPanel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

#include "main/core/StandInDesignRecords.h"
#include "main/core/StandInModellingServices.h"
#include "main/core/StandInResultsAndReports.h"
#include "main/core/StandInSiteSpace.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modDatabaseOperations.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/ExportSetup.h"
#include "main/ui/PictureDispatcherStandIn.h"
#include "main/ui/StandInPanelState.h"
#include "main/ui/StepDisplay.h"
#include "main/ui/StepForms.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;
using K = StepForm::Kind;

namespace {

// Marks a setting that has no value. SettingText turns it into an empty box and StoredSetting
// turns an empty box back into it, so a real setting of exactly -999 cannot be told from an unset
// one.
constexpr double kUnset = -999;

StandInPanelState gPanelState;
PictureDispatcherStandIn gDefaultDispatcher;
// Null means that gDefaultDispatcher is in force. The pointer is not owned: whoever installs a
// dispatcher must keep it alive until another one is set.
PictureDispatcherStandIn *gDispatcher = nullptr;

// Wraps one statement at a time, so that a failure in it costs only that statement and the ones
// after it still run. Putting several statements in one call would let the first failure skip the
// rest.
template <class F> void EachIgnoringErrors(F &&statement) {
  vbrt::IgnoreErrors(std::forward<F>(statement));
}

// Numbers past the last contaminant stand for pooled entries. With 3 contaminants, 3 is an
// ordinary one and 4 is pooled; with no contaminants loaded, no number counts as pooled.
bool PooledEntry() {
  return glChemicalId > glNumberOfContaminants && glNumberOfContaminants > 0;
}

// Settings of the current contaminant, found by its number written as text, so contaminant 4 has
// the key "4". Walking the entries makes a missing key an ordinary null result, which callers must
// test for. The collection still owns the object, so the pointer must not be kept beyond the
// entry's life.
clsGeospatialParameters *CurrentGeospatialParameters() {
  if (!gcolGeospatialParameters)
    return nullptr;
  const std::string key = std::to_string(glChemicalId);
  for (auto it = gcolGeospatialParameters->begin(); it != gcolGeospatialParameters->end(); ++it)
    if (it.Key() == key)
      return (*it).get();
  return nullptr;
}

// Translates the selected row of the sample design list on step form 16 into a design code by way
// of designTypeOfComboIndex. The result is 0 when the form, the list, a selection or the table
// entry for that row is absent, so callers need no checks of their own.
long CurrentSamplingChoice() {
  auto *form = gcolStepForms ? gcolStepForms->Get<frmStepSampleDesign>(16) : nullptr;
  if (!form)
    return 0;
  auto *combo = form->ctlAs<QComboBox>("cmbSampleDesigns");
  const int index = combo ? combo->currentIndex() : -1;
  const auto &table = gPanelState.designTypeOfComboIndex;
  if (index < 0 || index >= static_cast<int>(table.size()))
    return 0;
  return table[static_cast<size_t>(index)];
}

// A missing form or box reads the same as an empty box. Checks that demand an entry therefore
// refuse when the form is absent, while checks that accept an empty box pass. An index of -1 is
// used for boxes that are not numbered.
QString BoxText(StepForm *form, const char *name, int index = -1) {
  auto *box = form ? form->ctlAs<QLineEdit>(name, index) : nullptr;
  return box ? box->text() : QString();
}

bool IsNumericText(const QString &text) {
  return vbrt::IsNumeric(text.toStdString());
}

// Whether a numeric text holds a whole number that a 32-bit integer can carry.
bool IsWhole32(const QString &text) {
  // Half a unit is allowed beyond each limit because the bounds guard a rounding conversion:
  // 2147483647.5 would round up out of range. Writing the test as a negated "inside" also rejects
  // a value that is not a number. A text of "2.5" passes the range but rounds to a whole number
  // that differs from 2.5, so the answer is false. Callers test IsNumericText first.
  const double value = vbrt::CDbl(text.toStdString());
  if (!(value >= -2147483648.5 && value < 2147483647.5))
    return false;
  return static_cast<double>(vbrt::CLng(value)) == value;
}

// The failure of one check: message, flag cleared.
void Refuse(const char *message) {
  // Returns nothing, so a check that itself returns nothing can write "return Refuse(...)" and
  // stop at its first failure; the user then sees one message at a time.
  forms::MsgBox(message, forms::vbOKOnly);
  gbStepParametersOK = false;
}

// A setting shown in a text box: the unset marker shows as an empty box.
QString SettingText(double value) {
  if (value == kUnset)
    return QString();
  return QString::fromStdString(vbrt::GeneralNumber(value));
}

// The way back from SettingText: an empty box becomes the unset marker. Other text is converted as
// it stands, which is why HalfwayCheck has to accept the entries before HalfwayLoad stores them.
double StoredSetting(const QString &text) {
  return text.isEmpty() ? kUnset : vbrt::CDbl(text.toStdString());
}
long StoredWholeSetting(const QString &text) {
  return text.isEmpty() ? static_cast<long>(kUnset) : vbrt::CLng(text.toStdString());
}

} // namespace

// Hands out the state object itself, not a copy: the design table, the 3D flag and the sample
// values set through it are what the checks and step setup in this file read next.
StandInPanelState &PanelStateStandIn() {
  return gPanelState;
}

PictureDispatcherStandIn &PictureDispatcher() {
  return gDispatcher ? *gDispatcher : gDefaultDispatcher;
}

// Returns the dispatcher that was in force, never null, so a caller can install its own for a
// while and put the earlier one back. Passing null returns to the default.
PictureDispatcherStandIn *SetPictureDispatcher(PictureDispatcherStandIn *dispatcher) {
  PictureDispatcherStandIn *previous = &PictureDispatcher();
  gDispatcher = dispatcher;
  return previous;
}

// Drawing nothing, this dispatcher only notes the requested picture number, in the order of the
// requests.
void PictureDispatcherStandIn::InitiateMajorMappingFunctions(long pictureContent) {
  requestedContents.push_back(pictureContent);
}

frmControlPanel::frmControlPanel() : StepForm("frmControlPanel", "Steps", 2610, 8340) {
  cmbInterviewComboBox =
      static_cast<forms::FormsComboBox *>(add(K::Combo, "cmbInterviewComboBox", nullptr, {0, 0, 2580, 315}));
  cmbInterviewComboBox->hide();
  pbxInterview = add(K::Picture, "pbxInterview", nullptr, {0, 15, 2580, 5790});
  pbxInterview->setAutoFillBackground(true);
  pbxInterview->setStyleSheet("background-color: rgb(0, 0, 192);");
  // Label 0 carries the heading and serves as the template for position and height; this file
  // never makes it visible. Labels 1 to 20 belong to the steps, so a label's index is its step
  // position, and a step beyond the twentieth would get no label.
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
    // A QLabel has no clicked signal, so the panel watches the label's events itself and
    // eventFilter turns a mouse release into a step click.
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
  // Both names refer to the same widget: hiding or changing one changes the other.
  lblProgress = lblProgressLabel;
  GeneralProgressBar->hide();
  LoadProgressBar->hide();
  lblProgressLabel->hide();
  // These stay hidden until SetupInterviewSteps has a goal with steps to offer, since Back and
  // Next have nowhere to go before that.
  for (QPushButton *b : {cmdBack, cmdNext, cmdShowMe, cmdHelp})
    b->hide();

  // Handlers run inside IgnoreErrors because an exception must not travel out of a slot into Qt's
  // event loop. A handler that fails stops at that point and the panel stays usable.
  connect(cmbInterviewComboBox, &forms::FormsComboBox::Click, this,
          [this] { vbrt::IgnoreErrors([this] { InterviewListHasChangedEvent(); }); });
  connect(cmdBack, &QPushButton::clicked, this, [this] { vbrt::IgnoreErrors([this] { cmdBack_Click(); }); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { vbrt::IgnoreErrors([this] { cmdNext_Click(); }); });
  connect(cmdShowMe, &QPushButton::clicked, this,
          [this] { vbrt::IgnoreErrors([this] { ShowResultsNow(); }); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    // The topic is looked up at the moment of the click, so it follows the help context that
    // SetHelpContextIdBasedOnInterviewID last gave the panel for its goal and analysis.
    vbrt::IgnoreErrors(
        [this] { forms::HelpViewer::instance().showTopic(modDatabaseOperations::HelpContextOf(*this)); });
  });
  // Room for goal numbers 1 to 27 used directly as indexes; entry 0 stays empty.
  mGoalCaptions.assign(28, std::string());
}

// Starts at label 1, since the heading is not a step. A release on an enabled step label is
// consumed here even when the click handler fails; anything else goes on to the base class.
bool frmControlPanel::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonRelease)
    for (size_t i = 1; i < lblStep.size(); ++i)
      if (watched == lblStep[i] && lblStep[i]->isEnabled()) {
        vbrt::IgnoreErrors([this, i] { lblStep_Click(static_cast<long>(i)); });
        return true;
      }
  return StepForm::eventFilter(watched, event);
}

// ---------------------------------------------------------------- goal change

void frmControlPanel::InterviewListHasChangedEvent() {
  // The list counts its rows from 0, while galInterviewIdOfComboIndex keeps an unused entry 0. Row
  // 2 therefore reads entry 3, and the bound is tested on the shifted index.
  const int listIndex = cmbInterviewComboBox->currentIndex();
  // An empty selection finds no goal: the previous goal stays current.
  if (listIndex >= 0 && listIndex + 1 < static_cast<int>(galInterviewIdOfComboIndex.size())) {
    mGoalId = galInterviewIdOfComboIndex[static_cast<size_t>(listIndex + 1)];
    if (gclsSelectionState)
      gclsSelectionState->setInterview(mGoalId);
  }
  const long kind = glKOVAFileType;
  if (kind == 1) {
    // Each value is fetched on its own and starts at 0, so one failed lookup still lets the steps
    // be built from the others.
    long medium = 0, analysis = 0, method = 0;
    EachIgnoringErrors([&] { medium = gclsMediaData ? gclsMediaData->MediaId() : 0; });
    EachIgnoringErrors([&] { analysis = gclsAnalysisTypes ? gclsAnalysisTypes->SelectedAnalysis() : 0; });
    EachIgnoringErrors([&] {
      if (auto *p = CurrentGeospatialParameters())
        method = p->ChosenInterpolationScheme();
    });
    bool background = false;
    EachIgnoringErrors([&] {
      background = modDatabaseOperations::DesignUsesWilcoxonRankSumTest(gclsMARSSIMSampleDesign.get());
    });
    EachIgnoringErrors([&] {
      SetupInterviewSteps(kind, mGoalId, gbKOVAFileHasHardData, PooledEntry(), mSuppressReturnToStep, medium,
                          analysis, gPanelState.threeDData, method, CurrentSamplingChoice(), background);
    });
  } else if (kind == 2) {
    // Projects of kind 2 are set up without medium, analysis, pooled entry or interpolation
    // method; only the sampling choice is still read from its form.
    EachIgnoringErrors([&] {
      SetupInterviewSteps(kind, mGoalId, gbKOVAFileHasHardData, false, mSuppressReturnToStep, 0, 0, false, 0,
                          CurrentSamplingChoice(), false);
    });
  }
  // Kept apart from the step setup, so the help topic follows the new goal even when that goal
  // could not be given its steps.
  EachIgnoringErrors([&] {
    if (gclsAnalysisTypes)
      SetHelpContextIdBasedOnInterviewID(mGoalId, *gclsAnalysisTypes);
  });
}

void frmControlPanel::SetupInterviewSteps(long projectKind, long goalId, bool hasHardData, bool pooledEntry,
                                          bool suppressReturn, long mediumId, long analysisType,
                                          bool threeDData, long interpolationMethod, long samplingChoice,
                                          bool showBackgroundStep) {
  // For kind 1 the scheme stored for the current contaminant replaces the one passed in, which
  // counts only when the contaminant has no settings. Other kinds have the method, the analysis
  // and the 3D flag forced to zero or false, whatever the caller passed.
  if (projectKind == 1) {
    if (auto *p = CurrentGeospatialParameters())
      interpolationMethod = p->ChosenInterpolationScheme();
  } else {
    interpolationMethod = 0;
    analysisType = 0;
    threeDData = false;
  }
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
    // Rethrown after the tidying up, so the button and return-to-step work below is skipped.
    // InterviewListHasChangedEvent absorbs the error; other callers must be ready for it.
    throw;
  }
  std::vector<std::string> captions;
  gclsInterview->RetrieveStepStrings(captions);
  LoadInterviewSteps(captions);
  for (QPushButton *b : {cmdBack, cmdNext, cmdShowMe, cmdHelp})
    b->setVisible(true);
  for (QPushButton *b : {cmdBack, cmdNext, cmdShowMe, cmdHelp})
    b->setEnabled(true);
  cmbInterviewComboBox->setEnabled(true);
  // Has to come last: it clicks a step, which needs the new step list, its captions and enabled
  // labels in place. Callers suppress it when they will choose the step themselves or want none
  // opened.
  if (!suppressReturn)
    AttemptToReturnToStep();
}

void frmControlPanel::LoadInterviewSteps(const std::vector<std::string> &captions) {
  // Captions count from 1 and entry 0 is a filler, so four entries mean three steps. The old
  // labels are hidden first, or a goal with fewer steps would leave the tail of the previous list
  // on show.
  const size_t n = captions.empty() ? 0 : captions.size() - 1;
  HideInterviewStepLabels();
  QLabel *templ = lblStep[0];
  for (size_t i = 1; i <= n && i < lblStep.size(); ++i) {
    EachIgnoringErrors([&] {
      QLabel *label = lblStep[i];
      label->setText(QString::fromStdString(captions[i]));
      SetLeftTw(label, LeftTw(templ));
      // Rows are spaced 1.1 label heights apart, counted from the template. With the template at
      // 15 and 195 high, step 3 lands at 15 + 195 * 2 * 1.1 = 444, before any rounding.
      SetTopTw(label, TopTw(templ) + HeightTw(templ) * static_cast<double>(i - 1) * 1.1);
      label->setVisible(true);
      label->setEnabled(true);
    });
  }
  EachIgnoringErrors([&] {
    // The buttons follow the last label in use, or label 0 when there are no steps. With the last
    // label at 444 and 195 high, Back and Next go to 444 + 243.75 = 687.75. Show The Results is
    // placed from the new top of Back, so Back must be moved first: with a height of 315 it goes
    // to 1081.5.
    const size_t last = std::min(n, lblStep.size() - 1);
    QLabel *lastLabel = lblStep[last];
    const double buttonsTop = TopTw(lastLabel) + HeightTw(lastLabel) * 1.25;
    SetTopTw(cmdNext, buttonsTop);
    SetTopTw(cmdBack, buttonsTop);
    SetTopTw(cmdShowMe, TopTw(cmdBack) + HeightTw(cmdBack) * 1.25);
  });
}

// Reopens the step remembered in the selection state if the new goal also has it, else the first
// step. Nothing is opened while a project file is being loaded under control.
void frmControlPanel::AttemptToReturnToStep() {
  if (gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile())
    return;
  const long remembered = gclsSelectionState ? gclsSelectionState->Step() : 0;
  long position = 1;
  // Step 4 is left out because clicking it shows the results: coming back to it would start a
  // drawing merely because the goal changed. A remembered 0 means no step. With steps 1, 13 and 4,
  // remembering 13 gives position 2, and remembering 4 gives position 1.
  if (remembered != 0 && remembered != 4 && gclsInterview)
    for (long i = 1; i <= gclsInterview->NumberOfSteps(); ++i)
      if (gclsInterview->Step(i) == remembered) {
        position = i;
        break;
      }
  lblStep_Click(position);
}

long frmControlPanel::WhatIsTheFirstStep() const {
  return gclsInterview ? gclsInterview->Step(1) : 0;
}

void frmControlPanel::HideInterviewStepLabels() {
  for (size_t i = 1; i < lblStep.size(); ++i)
    EachIgnoringErrors([&] { lblStep[i]->setVisible(false); });
}

void frmControlPanel::HideAllControlPanelObjects() {
  // Names of the controls that stay as they are; a label array is covered by its one shared name.
  // cmdHelp is not among them, but SetupInterviewSteps shows it again.
  static const QStringList kept = {"cmbInterviewComboBox",
                                   "pbxInterview",
                                   "lblStep",
                                   "grdPointInformation",
                                   "cmdShowMe",
                                   "cmdBack",
                                   "cmdNext"};
  // Only direct children of the panel are considered. Whatever sits inside pbxInterview keeps its
  // own visibility.
  for (const Ctl &c : controls())
    if (c.w && c.w->parentWidget() == this && !kept.contains(c.name))
      EachIgnoringErrors([&] { c.w->setVisible(false); });
  // The progress bars were created directly and not through add, so they are hidden by hand here.
  GeneralProgressBar->setVisible(false);
  LoadProgressBar->setVisible(false);
}

long frmControlPanel::HelpContextOfGoal(long goalId, long analysisType) {
  // Analysis codes from 6 upward are handled as one group. Where a goal distinguishes them they
  // share a topic with analysis 1: goal 2 under analysis 7 gives 1003, and goal 12 gives 2504. A
  // result of 0 means that the pair has no topic.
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
  default:
    return 0;
  }
}

void frmControlPanel::SetHelpContextIdBasedOnInterviewID(long goalId, const clsAnalysisTypes &analysisTypes) {
  modDatabaseOperations::SetFormHelpContext(*this,
                                            HelpContextOfGoal(goalId, analysisTypes.SelectedAnalysis()));
}

void frmControlPanel::cmdBack_Click() {
  // Position 0, left by ResetFormVariables, and position 1 have nothing before them, so Back does
  // nothing there. From position 0, Next opens the first step.
  if (mCurrentPosition >= 2)
    lblStep_Click(mCurrentPosition - 1);
}

void frmControlPanel::cmdNext_Click() {
  if (gclsInterview && mCurrentPosition < gclsInterview->NumberOfSteps())
    lblStep_Click(mCurrentPosition + 1);
}

void frmControlPanel::ResetFormVariables() {
  mCurrentPosition = 0;
  mCurrentStepId = 0;
  mSuppressReturnToStep = false;
}

void frmControlPanel::SetupAnalyzeForm() {
  HideAllControlPanelObjects();
  pbxInterview->setEnabled(true);
  if (!gclsInterview)
    gclsInterview = std::make_shared<clsInterview>();
  // Passing 0 as the old medium defeats both shortcuts in SetupInterviewComboBox, which need a
  // nonzero or measured old medium, so the goal list is rebuilt every time this runs with analysis
  // types present.
  long medium = gclsMediaData ? gclsMediaData->MediaId() : 0;
  if (gclsAnalysisTypes)
    SetupInterviewComboBox(medium, 0, *gclsAnalysisTypes, PooledEntry(), glKOVAFileType,
                           gbKOVAFileHasHardData, gclsSelectionState.get());
}

void frmControlPanel::lblStep_Click(long position) {
  // Positions count from 1. Anything outside the current goal's steps is ignored, which lets
  // AttemptToReturnToStep ask for step 1 even when there are no steps.
  if (!gclsInterview || position < 1 || position > gclsInterview->NumberOfSteps())
    return;
  setEnabled(true);
  pbxInterview->setEnabled(true);
  mCurrentPosition = position;
  mCurrentStepId = gclsInterview->Step(position);
  glCurrentStep = mCurrentStepId;
  // Steps 4 and 31 show the results at once and then carry on like any other step. The position
  // and the global step number are set before this, so the drawing code already sees the new step.
  // Step 36 ends with its message: the highlight, the visible controls and the remembered step
  // stay as they were.
  if (mCurrentStepId == 4 || mCurrentStepId == 31) {
    ShowResultsNow();
  } else if (mCurrentStepId == 36) {
    forms::MsgBox(
        "Currently there are no background data sets. You need to either import background data or add a "
        "new background data set (both under the Tools menu) before you can perform this step.",
        forms::vbOKOnly);
    return;
  }
  // Every label is recoloured on every click, red for the chosen one and yellow for the rest, so
  // the previous highlight needs no tracking.
  for (size_t i = 1; i < lblStep.size(); ++i)
    lblStep[i]->setStyleSheet(static_cast<long>(i) == position
                                  ? "color: rgb(255, 0, 0); background: transparent;"
                                  : "color: rgb(255, 255, 0); background: transparent;");
  if (gcolStepForms) {
    // Projects of kind 2 go on with scheme 0 and no pooled entry, whatever contaminant number is
    // still held in the globals.
    const bool emptySite = glKOVAFileType == 2;
    long scheme = 0;
    if (!emptySite)
      if (auto *p = CurrentGeospatialParameters())
        scheme = p->ChosenInterpolationScheme();
    long method = 0;
    if (auto *design = gcolStepForms->Get<frmStepSampleDesign>(16))
      method = design->mlMethodForChoosingNumberOfSamples;
    // Stays null when there are no layer designs or the lookup fails; the step is shown all the
    // same.
    const clsLayerDesign *layerDesign = nullptr;
    EachIgnoringErrors([&] {
      if (gcolLayerDesigns)
        layerDesign = gcolLayerDesigns->CurrentLayerDesign().get();
    });
    gclsInterview->SetVisiblePropertiesForStepID(
        mCurrentStepId, *gcolStepForms, !emptySite && PooledEntry(), scheme, CurrentSamplingChoice(), method,
        gclsAnalysisTypes ? gclsAnalysisTypes->SelectedAnalysis() : 0, mGoalId,
        gclsMediaData ? gclsMediaData->MediaId() : 0, gclsMARSSIMSampleDesign.get(), glKOVAFileType,
        layerDesign);
  }
  // AttemptToReturnToStep reads this value after the next change of goal.
  if (gclsSelectionState)
    gclsSelectionState->setStep(mCurrentStepId);
}

// ---------------------------------------------------------------- goal list

std::vector<long> frmControlPanel::GoalListFor(long mediumId, long analysisType, bool pooledEntry,
                                               long projectKind, bool hasHardData) {
  // The tests run from strongest to weakest: media 10 and 11 settle the list alone, then the
  // project kind, then analyses 4 and 5, then medium 8, then the pooled entry. Moving one changes
  // the lists; medium 10, for instance, gives goal 23 even in a project that is not of kind 1. The
  // order of the numbers is the order of rows the user sees.
  if (mediumId == 10)
    return {23};
  if (mediumId == 11)
    return {1};
  if (projectKind != 1)
    return {18, 27};
  const std::vector<long> priorAll = {13, 14, 15, 16, 12, 17, 20, 21, 18};
  const bool custom = analysisType >= 6;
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
  // Under analysis 1 without hard data, medium 8 loses goals 12, 15, 16 and 17. An analysis of 0
  // matches neither test and falls through to the general lists below.
  if (mediumId == 8) {
    if (analysisType == 1 && !hasHardData)
      return {13, 14, 20, 21, 18};
    if (analysisType >= 1 || custom)
      return priorAll;
  }
  if (pooledEntry)
    return analysisType == 2 ? std::vector<long>{1, 3, 10, 12, 17, 18} : std::vector<long>{1, 18};
  // Analysis 3 offers what analysis 2 does plus goals 4 and 11. The default, which also serves
  // analysis 1 and the codes from 6 upward, lacks goals 3 and 10 compared with analysis 2.
  switch (analysisType) {
  case 2:
    return {1, 2, 3, 5, 7, 8, 9, 10, 12, 17, 22, 18};
  case 3:
    return {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 17, 22, 18};
  default:
    return {1, 2, 5, 7, 8, 9, 12, 17, 22, 18};
  }
}

bool frmControlPanel::SetupInterviewComboBox(long newMediumId, long oldMediumId,
                                             const clsAnalysisTypes &analysisTypes, bool pooledEntry,
                                             long projectKind, bool hasHardData,
                                             clsSelectionState *selection) {
  const long selected = analysisTypes.SelectedAnalysis();
  const long previous = analysisTypes.PreviouslySelectedAnalysis();
  // Captions depend on the analysis and are renewed even when the list itself is kept. They are
  // indexed by goal number, so kNumberOfGoals must not exceed 27.
  mGoalCaptions.assign(28, std::string());
  for (long goal = 1; goal <= clsInterview::kNumberOfGoals; ++goal)
    mGoalCaptions[static_cast<size_t>(goal)] = clsInterview::GoalCaption(goal, selected);

  // GoalListFor does not tell these media apart, so a change from medium 2 to medium 5 under the
  // same analysis can keep the list and the user's selected goal. Media 8, 10 and 11 have lists of
  // their own and are left out.
  auto measured = [](long m) { return (m >= 1 && m <= 5) || m == 7 || m == 9; };
  // A medium or analysis of 0 means that nothing was chosen yet, so equal zeros must not count as
  // "unchanged"; otherwise the first fill would be skipped.
  if (newMediumId == oldMediumId && newMediumId != 0 && previous == selected && selected != 0)
    return false;
  if (previous == selected && measured(newMediumId) && measured(oldMediumId))
    return false;

  const std::vector<long> goals = GoalListFor(newMediumId, selected, pooledEntry, projectKind, hasHardData);
  cmbInterviewComboBox->Clear();
  // Entry 0 is a filler, so goal lookups use the row plus one. The table has to be complete before
  // a row is selected below, since InterviewListHasChangedEvent turns the row into a goal through
  // it.
  galInterviewIdOfComboIndex.assign(1, 0);
  galInterviewIdOfComboIndex.insert(galInterviewIdOfComboIndex.end(), goals.begin(), goals.end());
  for (long goal : goals)
    cmbInterviewComboBox->AddItem(QString::fromStdString(mGoalCaptions[static_cast<size_t>(goal)]));
  // The remembered goal is selected if the new list still holds it. Otherwise the first row is
  // taken, so the list does not end up without a goal.
  int index = 0;
  const long remembered = selection ? selection->interview() : 0;
  if (remembered != 0)
    for (size_t i = 0; i < goals.size(); ++i)
      if (goals[i] == remembered) {
        index = static_cast<int>(i);
        break;
      }
  cmbInterviewComboBox->SetListIndex(index);
  return true;
}

// ---------------------------------------------------------------- show the results

long frmControlPanel::DeterminePictureContentForPrimaryInterviewFunction(long goalId, long analysisType) {
  // Indexed by goal number, with 0 for goals that have no picture. Goal 2 holds 0 because its
  // picture depends on the analysis and is settled below: 20 for analysis 1, else 19. Goals 18 and
  // 27 share picture 13.
  static const long kContent[28] = {0,  1,  0,  18, 32, 5,  7,  8,  14, 9,  17, 33, 10, 30,
                                    31, 23, 24, 12, 13, 11, 39, 40, 37, 41, 0,  0,  0,  13};
  if (goalId == 2)
    return analysisType == 1 ? 20 : 19;
  if (goalId < 1 || goalId > 27)
    return 0;
  return kContent[goalId];
}

void frmControlPanel::ShowResultsNow() {
  if (gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile())
    return;
  const long analysis = gclsAnalysisTypes ? gclsAnalysisTypes->SelectedAnalysis() : 0;
  const long content = DeterminePictureContentForPrimaryInterviewFunction(mGoalId, analysis);
  // The check comes before the store: HalfwayLoad converts the box texts without testing them, so
  // refused entries must not get that far. A refusal ends the request with the stored settings as
  // they were.
  HalfwayCheck();
  if (!gbStepParametersOK)
    return;
  HalfwayLoad();
  // Has to be tested before the content: goal 24 has picture content 0 and would otherwise end in
  // the "no picture" message.
  if (analysis == 5 && mGoalId == 24)
    PictureDispatcher().PerformMARSSIMDataAnalysis();
  else if (content == 0)
    forms::MsgBox("There is no picture for this goal under the current analysis.", forms::vbOKOnly);
  else
    PictureDispatcher().InitiateMajorMappingFunctions(content);
  SetDocumentFormatEnabledProperties(glPictureContent, gbNullPictureShown);
}

void frmControlPanel::SetDocumentFormatEnabledProperties(long, bool) {
  // Neither argument is used: the labels of the current goal's steps are enabled whatever picture
  // was drawn. The step numbers count from 1, hence the size less one.
  const size_t n = mStepIds.empty() ? 0 : mStepIds.size() - 1;
  for (size_t i = 1; i <= n && i < lblStep.size(); ++i)
    lblStep[i]->setEnabled(true);
}

namespace {

// Converts without testing, so callers put IsNumericText before it in the same condition or in an
// earlier return.
bool AboveZero(const QString &text) {
  return vbrt::CDbl(text.toStdString()) > 0;
}
bool Whole(double value) {
  return std::nearbyint(value) == value;
}

// Design kinds that place new samples.
bool NewSampleDesign(long design) {
  // Lists the exceptions, so code 0 (no design selected) and any code added later count as placing
  // new samples and bring the checks on their number with them. A new design that places none must
  // be added here.
  switch (design) {
  case 6:
  case 10:
  case 11:
  case 12:
  case 13:
  case 18:
  case 26:
  case 29:
  case 30:
    return false;
  default:
    return true;
  }
}

} // namespace

long frmControlPanel::DesignKindCode() const {
  // Goal 27 has a fixed design code, whatever row the design list shows. As 26 is among the
  // exceptions in NewSampleDesign, that goal asks for no number of new samples.
  return mGoalId == 27 ? 26 : CurrentSamplingChoice();
}

// The full check before a given picture: first HalfwayCheck, which tests the entries present, then
// what this picture cannot do without. The answer is in gbStepParametersOK alone. During a
// controlled file load it returns at once and leaves the flag as it was.
void frmControlPanel::CheckForm(long content) {
  if (gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile())
    return;
  const long design = DesignKindCode();
  gbStepParametersOK = true;
  HalfwayCheck();
  if (!gbStepParametersOK || !gcolStepForms)
    return;
  colStepForms &forms = *gcolStepForms;
  const long medium = gclsMediaData ? gclsMediaData->MediaId() : 0;
  const long analysis = gclsAnalysisTypes ? gclsAnalysisTypes->SelectedAnalysis() : 0;
  const bool single = !PooledEntry();
  auto text = [&](long step, const char *name, int index = -1) {
    return BoxText(forms.Item(step), name, index);
  };
  auto optionSet = [&](long step, const char *name, int index = -1) {
    auto *option = forms.Item(step) ? forms.Item(step)->ctlAs<QAbstractButton>(name, index) : nullptr;
    return option && option->isChecked();
  };

  if (content == 37) {
    const QString radius = text(30, "txtLISASearchRadius");
    if (radius.isEmpty() || !IsNumericText(radius) || !AboveZero(radius))
      return Refuse("You must enter a valid search for radius for the LISA model.");
  }
  if (auto *site = forms.Get<frmStepEmptyFileExtents>(23))
    if (!site->FullCheckOfEmptyExtentValues()) {
      gbStepParametersOK = false;
      return;
    }
  if (content == 5)
    if (StepForm *correlation = forms.Item(11)) {
      // A missing list gives -1, which matches none of the rows below, so an incomplete form does
      // not raise the "nothing to plot" message.
      auto index = [&](const char *name) {
        auto *combo = correlation->ctlAs<QComboBox>(name);
        return combo ? combo->currentIndex() : -1;
      };
      if (index("cmbFirstCorrelationModel") == 0 && index("cmbSecondCorrelationModel") == 0 &&
          index("cmbDirection") == 3)
        return Refuse(
            "You have not chosen to plot anything. Both variography and model selections are set to "
            "nothing/not used.");
    }
  if (content == 10 && medium != 8) {
    const QString density = text(26, "txtDensity");
    if (density.isEmpty() || !IsNumericText(density) || !AboveZero(density))
      return Refuse("You must specify a density parameter greater than zero (set decision criteria).");
  }
  // Testing for an empty box is enough here, because HalfwayCheck has already refused a post
  // remedial text that is not a number.
  if (single && optionSet(26, "DecisionFrameworkOption", 1) && medium != 8 &&
      (content == 10 || content == 12) && text(26, "txtPostRemedial").isEmpty())
    return Refuse("You must specify a valid post remedial concentration when choosing a remedial design or "
                  "performing a cost benefit analysis.");
  // Picture 13 belongs here only with designs 1, 3 and 20; the other numbers count whatever the
  // design. The flag serves just the layer warning below.
  const bool interpolating = content == 8 || content == 9 || content == 10 || content == 12 ||
                             content == 14 || content == 17 || (content >= 23 && content <= 29) ||
                             content == 33 || content == 36 ||
                             (content == 13 && (design == 1 || design == 3 || design == 20));
  if (single && interpolating && !gPanelState.threeDData && gcolLayer) {
    for (const auto &layer : *gcolLayer) {
      // A layer from 4 to 10 has thickness 6 and triggers the warning if it is interpolated; a
      // surface layer, with equal limits, does not. The question is put once, for the first such
      // layer. Answering yes goes on to the remaining checks, answering no clears the flag without
      // a further message.
      const double thickness = layer ? layer->ZMaximum() - layer->ZMinimum() : 0;
      if (!layer || !layer->Interpolate() || thickness == 0)
        continue;
      const int answer = forms::MsgBox(
          QString::fromStdString(
              "Warning: You have two dimensional data and are attempting to interpolate over one or more "
              "layer(s) "
              "that is not a surface layer. In particular, you have a layer that has thickness " +
              vbrt::GeneralNumber(thickness) +
              " and depending on your choice for interpolating at either the middle or top of the layer, and "
              "you "
              "interpolation scheme, there may not be sufficient data close enought to complete the task. In "
              "general, contouring 2d data in a 3d layering scheme is not recommended as results can be "
              "unexpected "
              "or unreliable. Do you wish to continue?"),
          forms::vbYesNo);
      if (answer == forms::vbNo) {
        gbStepParametersOK = false;
        return;
      }
      break;
    }
  }
  if (content == 13 && (design == 21 || design == 22 || design == 23)) {
    const QString radius = text(30, "txtLISASearchRadius");
    if (radius.isEmpty() || !IsNumericText(radius))
      return Refuse(
          "Before performing a Ripley's K, Moran's I Moran's I Product, Geary's C or Geary's C Product "
          "sample design, you must specify a positive  LISA search radius under the Lisa Parameters step.");
    if (!AboveZero(radius))
      return Refuse(
          "Before performing a Ripley's K, Moran's I Moran's I Product, Geary's C or Geary's C Product "
          "sample design, you must specify a positive LISA search radius under the Lisa Parameters step.");
  }
  const bool newSamples = content == 13 && design != 13 && NewSampleDesign(design);
  // Option 0 means that the user types the number of samples, so that box is only demanded in this
  // case.
  const bool youPick = newSamples && optionSet(16, "optNumberOfNewSamples", 0);
  if (content == 13 && design == 20) {
    const QString simulations = text(16, "txtNumberOfAreaOfConcernSampleSimulations");
    // The order matters: each test relies on the ones before it, as the text is converted only
    // once it is known to be a number.
    if (simulations.isEmpty() || !IsNumericText(simulations) || !AboveZero(simulations) ||
        !Whole(vbrt::CDbl(simulations.toStdString())))
      return Refuse("You must enter a valid number of simulations.");
  }
  if (newSamples && forms.Item(16)) {
    auto *separate = forms.Item(16)->ctlAs<forms::FormsCheckBox>("chkNewSampleSeparation");
    const QString distance = text(16, "txtNewSampleSeparationDistance");
    if (separate && separate->Value() == forms::vbChecked &&
        (distance.isEmpty() || !IsNumericText(distance) || !AboveZero(distance)))
      return Refuse(
          "When choosing to separate your new samples by a minimum distance, you must provide a valid "
          "minimum separation distance value .");
  }
  const QString samples = text(16, "txtNumberOfNewSamples");
  if (youPick) {
    if (samples.isEmpty())
      return Refuse("You must enter the number of new samples .");
    if (!IsNumericText(samples))
      return Refuse("You must enter the number of new samples.");
    // HalfwayCheck has already turned down fractions, so in practice this catches 0 and negative
    // numbers.
    if (!(std::nearbyint(vbrt::CDbl(samples.toStdString())) > 0))
      return Refuse("You must enter a positive value for the number of new samples.");
  }
  // The dose entry counts only under analysis 3 with medium 2 and the dose based option selected.
  // For other combinations the box may stay empty.
  if ((content == 9 || content == 10 || content == 12 || (content == 13 && design == 3)) && analysis == 3 &&
      medium == 2 && optionSet(35, "optEcoDecisionDoseBased")) {
    const QString dose = text(35, "txtDoseCriteria");
    if (dose.isEmpty() || !IsNumericText(dose))
      return Refuse(
          "You must enter a valid numerical dose criteria when using dose based decision modeling.");
  }
  if ((content == 12 || content == 40) && glChemicalId > 0) {
    const QString cost = text(15, "txtCostPerBlock");
    if (!IsNumericText(cost))
      return Refuse("You must enter a valid cost/unit number.");
    if (!AboveZero(cost))
      return Refuse("You must enter a cost/block greater than zero.");
  }
  // The new limit here is the range of 1 to 1000: 1000 passes and 1001 is refused. It is tested
  // after the dose and cost entries, so their messages come first.
  if (youPick) {
    const double value = vbrt::CDbl(samples.toStdString());
    if (!Whole(value))
      return Refuse("You must enter an integer value for the number of new samples.");
    if (value < 1 || value > 1000)
      return Refuse(
          "You must enter an integer value greater than 0 and less than or equal to 1000 for the number "
          "of new samples.");
  }
}

void frmControlPanel::LoadTheForm(long) {
  HalfwayLoad();
}

// ---------------------------------------------------------------- checks

void frmControlPanel::HalfwayCheck() {
  // Tests what has been typed so far, letting most empty boxes pass, since an empty box is stored
  // as an unset setting. The flag starts out true, so an earlier refusal does not linger; without
  // step forms it simply stays true.
  gbStepParametersOK = true;
  if (!gcolStepForms)
    return;
  colStepForms &forms = *gcolStepForms;
  if (auto *design = forms.Get<frmStepSampleDesign>(16)) {
    // The flag is read after each of these checks, so the first refusal ends the run and the later
    // ones do not add messages of their own.
    for (auto check :
         {&frmStepSampleDesign::HalfwayCheckHotSpot, &frmStepSampleDesign::HalfwayCheckRandomSeed,
          &frmStepSampleDesign::HalfwayCheckMorvelEllipGridParameters,
          &frmStepSampleDesign::HalfwayCheckTieBreakerOptions,
          &frmStepSampleDesign::HalfwayCheckRadialNestedParameters}) {
      (design->*check)(gbStepParametersOK);
      if (!gbStepParametersOK)
        return;
    }
  }
  if (auto *site = forms.Get<frmStepEmptyFileExtents>(23)) {
    // Takes no flag argument; its verdict is read from the global flag on the next line.
    site->HalfWayCheckEmptyExtents();
    if (!gbStepParametersOK)
      return;
    // A maximum below its minimum would be stored as an inverted site boundary.
    if (!(gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile()) &&
        !site->FullCheckOfEmptyExtentValues()) {
      gbStepParametersOK = false;
      return;
    }
  }
  if (auto *interpolation = forms.Get<frmStepInterpolationChoice>(14))
    interpolation->HalfwayCheck();

  auto notNumeric = [](StepForm *form, const char *name, int index = -1) {
    const QString text = BoxText(form, name, index);
    return !text.isEmpty() && !IsNumericText(text);
  };
  if (notNumeric(forms.Item(30), "txtLISASearchRadius"))
    return Refuse("You must enter a valid search for radius for the LISA model.");
  if (notNumeric(forms.Item(35), "txtDoseCriteria"))
    return Refuse("You must enter a valid numerical entry for the eco decision dose criteria.");
  // Step forms 12 and 16 carry grid boxes under the same names. A form lacking one of the four is
  // passed over, because the check needs them all.
  for (long step : {12L, 16L}) {
    StepForm *form = forms.Item(step);
    auto *se = form ? form->ctlAs<QLineEdit>("txtSizeEasting") : nullptr;
    auto *sn = form ? form->ctlAs<QLineEdit>("txtSizeNorthing") : nullptr;
    auto *ne = form ? form->ctlAs<QLineEdit>("txtNumberEasting") : nullptr;
    auto *nn = form ? form->ctlAs<QLineEdit>("txtNumberNorthing") : nullptr;
    if (se && sn && ne && nn) {
      modDatabaseOperations::CheckGridSpecificationEntries(*se, *sn, *ne, *nn, gbStepParametersOK);
      if (!gbStepParametersOK)
        return;
    }
  }
  if (StepForm *search = forms.Item(13)) {
    // All nine boxes must hold numbers before the loop further down converts boxes 6 to 8, the
    // ones that hold whole counts.
    for (int i = 0; i <= 8; ++i)
      if (notNumeric(search, "SearchParametersTextBox", i))
        return Refuse("You have not entered a correct value into the geospatial model parameter.");
    struct Count {
      int box;
      const char *tooLarge;
      const char *notWhole;
    };
    static const Count counts[] = {{6, "The largest value possible for minimum number of data is 2147483647.",
                                    "You must enter an integer value for the minimum data."},
                                   {7, "The largest value possible for maximum number of data is 2147483647.",
                                    "You must enter an integer value for the maximum number of data."},
                                   {8, "The largest value possible for the octant is 2147483647.",
                                    "You must enter integer values for the octant option.  The octant "
                                    "parameter is the maximum number of data "
                                    "you wish to use in each quadrant surrounding the node."}};
    for (const Count &c : counts) {
      const QString text = BoxText(search, "SearchParametersTextBox", c.box);
      if (text.isEmpty())
        continue;
      // Tested before IsWhole32 so that a large number gets the message that fits: 3000000000 is
      // reported as too large, 2.5 as not an integer.
      if (vbrt::CDbl(text.toStdString()) > 2147483647.0)
        return Refuse(c.tooLarge);
      if (!IsWhole32(text))
        return Refuse(c.notWhole);
    }
    if (notNumeric(search, "PowerTextBox"))
      return Refuse("You must enter a valid numerical power value.");
  }
  if (StepForm *query = forms.Item(1)) {
    auto *logNormal = query->ctlAs<forms::FormsCheckBox>("chkAssumeLogNormal");
    if (logNormal && logNormal->Value() == forms::vbChecked) {
      // The values count from 1. One value that is not above zero is enough to clear the tick, as
      // it has no logarithm. This corrects the form and does not refuse: the flag stays true and
      // the checks go on.
      const auto &values = gPanelState.sampleValues;
      for (size_t i = 1; i < values.size(); ++i)
        if (!(values[i] > 0)) {
          forms::MsgBox(
              "You may not assume a log normal distribution as some data values are less than or equal to "
              "zero.  KOVA is now turning off this assumption.",
              forms::vbOKOnly);
          logNormal->SetValue(forms::vbUnchecked);
          break;
        }
    }
  }
  if (notNumeric(forms.Item(26), "txtPostRemedial"))
    return Refuse("You must have a numerical value for the post remediation concentration.");
  if (notNumeric(forms.Item(26), "txtDensity"))
    return Refuse(
        "You must have a numerical value greater than 0 and less than or equal to 1 for the density "
        "parameter (set decision criteria).");
  if (notNumeric(forms.Item(15), "txtCostPerBlock"))
    return Refuse("You must enter a valid cost/unit number > 0.");
  if (StepForm *design = forms.Item(16)) {
    // Only the form of the number is tested here. Whether it is positive and at most 1000 matters
    // just for some pictures and is left to CheckForm.
    const QString samples = BoxText(design, "txtNumberOfNewSamples");
    if (!samples.isEmpty()) {
      if (!IsNumericText(samples))
        return Refuse("You must enter a valid integer value for the number of new samples.");
      if (!IsWhole32(samples))
        return Refuse("You must enter an integer value for the number of new samples.");
    }
    const QString simulations = BoxText(design, "txtNumberOfAreaOfConcernSampleSimulations");
    if (!simulations.isEmpty() && !(IsNumericText(simulations) && IsWhole32(simulations)))
      return Refuse("You must enter a valid number of simulations.");
    if (notNumeric(design, "txtNewSampleSeparationDistance"))
      return Refuse("You may enter only positive numbers for the minimum separation distance requirement.");
  }
}

void frmControlPanel::NewDataQuery() {
  grdPointInformation->clear();
  // The retrieval of the current contaminant's samples belongs to the sample data part of
  // the program; the panel then starts again at the goal's first step.
  SetupAnalyzeForm();
  lblStep_Click(1);
  lblStep_Click(1);
}

void frmControlPanel::ShowPolygonMetaData(const std::string &name, long style,
                                          const std::vector<std::string> &metaData) {
  QTableWidget &grid = *grdPointInformation;
  grid.clear();
  // Thirteen rows: name, style, the "Comments" heading and ten comment lines in rows 3 to 12.
  grid.setRowCount(13);
  grid.setColumnCount(2);
  auto cell = [&grid](int row, int col, const QString &text) {
    // The table takes ownership of the item and deletes it when the cell is replaced or the grid
    // cleared, so it must not be deleted here.
    grid.setItem(row, col, new QTableWidgetItem(text));
  };
  cell(0, 0, "Name");
  cell(0, 1, QString::fromStdString(name));
  cell(1, 0, "Style");
  static const char *const kStyles[] = {"", "Polygon", "Ellipse", "Rectangle"};
  // Any other style number leaves the value cell empty and keeps the index inside the table.
  if (style >= 1 && style <= 3)
    cell(1, 1, kStyles[style]);
  cell(2, 0, "Comments");
  for (int i = 1; i <= 10; ++i) {
    cell(2 + i, 0, QString::number(i));
    const std::string line =
        static_cast<size_t>(i) < metaData.size() ? metaData[static_cast<size_t>(i)] : std::string();
    cell(2 + i, 1, QString::fromStdString(line));
  }
}

// ---------------------------------------------------------------- store and fill

void frmControlPanel::HalfwayLoad() {
  if (!gcolStepForms)
    return;
  // Without settings for the current contaminant nothing is stored at all, not even the remedial
  // design entries further down.
  clsGeospatialParameters *p = CurrentGeospatialParameters();
  if (!p)
    return;
  if (StepForm *search = gcolStepForms->Item(13)) {
    // The box numbers 0 to 8 are tied to these settings in the same order as in
    // FillContaminantSettings. A change in one place has to be made in the other, or values would
    // come back in the wrong boxes.
    auto box = [&](int i) { return BoxText(search, "SearchParametersTextBox", i); };
    p->setSearchRadiusAlongMajorAxis(StoredSetting(box(0)));
    p->setSearchRadiusAlongMinorAxis(StoredSetting(box(1)));
    p->setVerticalSearchRadius(StoredSetting(box(2)));
    p->setMajorAxisHorizontalSearchAngle(StoredSetting(box(3)));
    p->setMajorAxisVerticalSearchAngle(StoredSetting(box(4)));
    p->setRotationAngleAboutMajorAxis(StoredSetting(box(5)));
    p->setMinimumData(StoredWholeSetting(box(6)));
    p->setMaximumData(StoredWholeSetting(box(7)));
    p->setOctant(StoredWholeSetting(box(8)));
    p->setInverseDistancePower(StoredSetting(BoxText(search, "PowerTextBox")));
  }
  if (StepForm *lisa = gcolStepForms->Item(30)) {
    p->setLISASearchRadius(StoredSetting(BoxText(lisa, "txtLISASearchRadius")));
    // The option's own index is the stored choice. If none is checked, the earlier choice stays.
    for (int i : lisa->members("optLISAChoice"))
      if (auto *option = lisa->ctlAs<QAbstractButton>("optLISAChoice", i); option && option->isChecked())
        p->setLISAModelChoice(i);
  }
  if (StepForm *decision = gcolStepForms->Item(26); decision && gclsRemedialDesign) {
    // The post remediation concentration is kept per contaminant, while the density, the scale and
    // the overburden choice are set on the design as a whole.
    gclsRemedialDesign->setPostRemediationConcentration(glChemicalId,
                                                        StoredSetting(BoxText(decision, "txtPostRemedial")));
    gclsRemedialDesign->setDensity(StoredSetting(BoxText(decision, "txtDensity")));
    // Neither option selected keeps the stored scale.
    for (int i : {0, 1})
      if (auto *option = decision->ctlAs<QAbstractButton>("DecisionFrameworkOption", i);
          option && option->isChecked())
        gclsRemedialDesign->setDecisionFrameworkScale(i + 1);
    // When the form has no such check box the stored choice is left alone, not reset to false.
    if (auto *box = decision->ctlAs<forms::FormsCheckBox>("chkCalculateOverburden"))
      gclsRemedialDesign->setCalculateOverBurden(box->Value() == forms::vbChecked);
  }
}

void frmControlPanel::FillInTheForm(const clsGeospatialParameters *p) {
  if (!gcolStepForms || !p)
    return;
  // The forms' own handlers stay quiet while their controls are set from the state,
  // and are heard again whatever happens here.
  struct Filling {
    Filling() { mbFillingInTheForm = true; }
    // Clears the flag outright and does not restore an earlier value, so one filling must not be
    // nested inside another: the inner one would wake the handlers too soon.
    ~Filling() { mbFillingInTheForm = false; }
  } filling;
  StepForm *search = gcolStepForms->Item(13);
  StepForm *decision = gcolStepForms->Item(26);
  if (decision && gclsRemedialDesign)
    if (auto *box = decision->ctlAs<forms::FormsCheckBox>("chkCalculateOverburden"))
      box->SetValue(gclsRemedialDesign->CalculateOverBurden() ? forms::vbChecked : forms::vbUnchecked);
  // For a pooled entry only the search boxes and the power box are emptied; the LISA and remedial
  // boxes keep what they show.
  if (PooledEntry()) {
    // The pooled entries have no search settings of their own.
    for (int i = 0; i <= 8; ++i)
      if (auto *box = search ? search->ctlAs<QLineEdit>("SearchParametersTextBox", i) : nullptr)
        box->clear();
    if (auto *box = search ? search->ctlAs<QLineEdit>("PowerTextBox") : nullptr)
      box->clear();
  } else {
    FillContaminantSettings(*p);
  }
  if (decision && gclsRemedialDesign) {
    // Scales count from 1 and the options from 0, so scale 2 selects option 1. A scale that is
    // neither 1 nor 2 leaves both unselected.
    const long scale = gclsRemedialDesign->DecisionFrameworkScale();
    for (int i : {0, 1})
      if (auto *option = decision->ctlAs<forms::FormsOptionButton>("DecisionFrameworkOption", i))
        option->SetValue(scale == i + 1);
  }
}

void frmControlPanel::FillContaminantSettings(const clsGeospatialParameters &parameters) {
  const clsGeospatialParameters *p = &parameters;
  // Skips a missing form or box silently, so a partly built set of step forms is filled as far as
  // it goes.
  auto set = [](StepForm *form, const char *name, int index, double value) {
    if (auto *box = form ? form->ctlAs<QLineEdit>(name, index) : nullptr)
      box->setText(SettingText(value));
  };
  StepForm *search = gcolStepForms->Item(13);
  set(search, "SearchParametersTextBox", 0, p->SearchRadiusAlongMajorAxis());
  set(search, "SearchParametersTextBox", 1, p->SearchRadiusAlongMinorAxis());
  set(search, "SearchParametersTextBox", 2, p->VerticalSearchRadius());
  set(search, "SearchParametersTextBox", 3, p->MajorAxisHorizontalSearchAngle());
  set(search, "SearchParametersTextBox", 4, p->MajorAxisVerticalSearchAngle());
  set(search, "SearchParametersTextBox", 5, p->RotationAngleAboutMajorAxis());
  set(search, "SearchParametersTextBox", 6, static_cast<double>(p->MinimumData()));
  set(search, "SearchParametersTextBox", 7, static_cast<double>(p->MaximumData()));
  set(search, "SearchParametersTextBox", 8, static_cast<double>(p->Octant()));
  set(search, "PowerTextBox", -1, p->InverseDistancePower());
  StepForm *lisa = gcolStepForms->Item(30);
  set(lisa, "txtLISASearchRadius", -1, p->LISASearchRadius());
  // The stored choice is used directly as the option's index. If no option has that number, the
  // selection stays as it is.
  if (auto *option = lisa ? lisa->ctlAs<forms::FormsOptionButton>("optLISAChoice",
                                                                  static_cast<int>(p->LISAModelChoice()))
                          : nullptr)
    option->SetValue(true);
  if (StepForm *decision = gcolStepForms->Item(26); decision && gclsRemedialDesign) {
    // An unset concentration is shown as 0 and not as an empty box. The next HalfwayLoad therefore
    // stores 0 in place of the unset marker, and the empty-box test in CheckForm is met.
    const double backfill = gclsRemedialDesign->PostRemediationConcentration(glChemicalId);
    if (auto *box = decision->ctlAs<QLineEdit>("txtPostRemedial"))
      box->setText(backfill == kUnset ? QString("0") : SettingText(backfill));
    set(decision, "txtDensity", -1, gclsRemedialDesign->Density());
  }
}

void frmControlPanel::SetupExport(QString &folder, QString &fileName) {
  using namespace modGlobalVariables;
  // Gathers what the export needs from the globals into one record. A field whose source object is
  // absent keeps the record's own default, so an export can be set up before a result, a medium or
  // a remedial design exists.
  ExportSituation situation;
  situation.pictureContent = glPictureContent;
  if (gclsResult)
    situation.storedResultType = gclsResult->ResultType();
  if (gclsMediaData)
    situation.mediaId = gclsMediaData->MediaId();
  situation.samplingChoice = CurrentSamplingChoice();
  if (gclsRemedialDesign)
    situation.decisionFrameworkScale = gclsRemedialDesign->DecisionFrameworkScale();
  // The variography sets and the cumulative frequency arrays are not kept in the
  // program-wide state yet: a variogram picture exports nothing and a distribution
  // picture exports empty arrays until they are.
  situation.variogramCutoffParameterized = false;
  std::string arcView;
  modFldsReg::GetArcViewRegistryValue("", "PATH", arcView);
  situation.arcViewFolder = QString::fromStdString(arcView);
  situation.programFolder = QString::fromStdString(gsProgramFolder);
  // Lives only for this call and is used when no Exporters are installed, so nothing in the export
  // may hold on to it afterwards.
  StandInExportWriters standIn;
  RunPictureExport(situation, Exporters ? *Exporters : standIn, folder, fileName);
}
