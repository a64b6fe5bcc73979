// The combo bars of the main window: the analysis type, data category, data name, data
// label and vertical layer lists and the goal list, and the switch of the program-wide
// state to another contaminant that choosing a data name starts.
#include "main/ui/StepPanelHost.h"
#include "main/ui/mainwindow/frmTheMainForm.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "main/core/CanvasEditingState.h"
#include "main/core/MediaAnalysisCompatibility.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/SiteBoundaryFollowing.h"
#include "main/data/modDatabaseOperations.h"
#include "main/model/ModellingCore.h"
#include "main/model/modGeneralModeling.h"
#include "main/plot/PictureContentTests.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/PriorLayerDesignTables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/GalleryRecall.h"
#include "main/ui/AnalysisTypeChange.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepForms.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/data/frmSingleProgress.h"
#include "main/ui/design/DesignSteps.h"
#include "main/ui/frmControlPanelSupport.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/model/GeostatisticsSteps.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;
namespace gr = modGlobalizedRoutines;

namespace {

constexpr long kGeobayesianMedium = 8;
constexpr long kResultsGalleryMedium = 10;
using kova::analyses::kMARSSIMDataAnalysis;
constexpr double kMissingPlottedValue = -1e20;
constexpr long kNewSamplesPicture = 13;
constexpr long kJudgmentalDesign = 6;

// Sets the program-wide suppress-click flag for the length of a change made by code, so
// that the data name and layer lists ignore the Click it raises.
class ClicksSuppressed {
public:
  ClicksSuppressed() { gbSuppressClickEvent = true; }
  ~ClicksSuppressed() { gbSuppressClickEvent = false; }
  ClicksSuppressed(const ClicksSuppressed &) = delete;
  ClicksSuppressed &operator=(const ClicksSuppressed &) = delete;
};

using stepformsupport::FlagOn;

// The hourglass while a choice is carried out; the default pointer again afterwards.
class WaitPointer {
public:
  WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitPointer() { QApplication::restoreOverrideCursor(); }
  WaitPointer(const WaitPointer &) = delete;
  WaitPointer &operator=(const WaitPointer &) = delete;
};

void CopyChoiceToToolTip(QComboBox &list) {
  list.setToolTip(list.currentText());
}

long CurrentMedium(const kova::Session &session) {
  return session.Records().mediaData ? session.Records().mediaData->MediaId() : 0;
}

long SelectedAnalysis(const kova::Session &session) {
  return session.Records().analysisTypes ? session.Records().analysisTypes->SelectedAnalysis() : 0;
}

bool IsPooledEntry(const kova::Session &session, long contaminant) {
  return contaminant > session.Contaminants().count;
}

// The contaminant number of the data name list's entry at a position (from 0).
long ContaminantAtDataNamePosition(long position) {
  const auto &table = galContaminantOfAnalytePosition;
  const long entry = position + 1;
  return entry >= 0 && entry < static_cast<long>(table.size()) ? table[static_cast<size_t>(entry)] : 0;
}

// The contaminant number the data name list's entry at a position stands for: the last entry,
// where the list offers pooled data ("Pooled Data"), the number of contaminants plus 1.
long ContaminantOfTheDataNameEntry(const kova::Session &session, const forms::FormsComboBox &list,
                                   long position) {
  const bool pooledDataEntry =
      position == list.ListCount() - 1 && SelectedAnalysis(session) != kMARSSIMDataAnalysis &&
      CurrentMedium(session) != kGeobayesianMedium && CurrentMedium(session) != kResultsGalleryMedium;
  return pooledDataEntry ? session.Contaminants().count + 1 : ContaminantAtDataNamePosition(position);
}

frmStepEmptyFileExtents *SiteStep() {
  return gcolStepForms ? gcolStepForms->Get<frmStepEmptyFileExtents>(23) : nullptr;
}

// The goal whose base picture a switch into or out of the pooled entries starts from.
long FirstGoalOfMedium(long medium) {
  if (medium == kGeobayesianMedium)
    return 13;
  if (medium == kResultsGalleryMedium)
    return 23;
  return 1;
}

} // namespace

void frmTheMainForm::WireSelectionCommands() {
  const auto handle = [this](forms::FormsComboBox *list, void (frmTheMainForm::*click)()) {
    connect(list, &forms::FormsComboBox::Click, this, [this, click] { RunListClick(click); });
  };
  handle(cmbAnalysisType, &frmTheMainForm::cmbAnalysisType_Click);
  handle(cmbMedia, &frmTheMainForm::cmbMedia_Click);
  handle(AnalyteComboBox, &frmTheMainForm::AnalyteComboBox_Click);
  handle(LabelCombo, &frmTheMainForm::LabelCombo_Click);
  handle(cmbLayers, &frmTheMainForm::cmbLayers_Click);
  handle(cmbInterviewComboBox, &frmTheMainForm::cmbInterviewComboBox_Click);
}

void frmTheMainForm::RunListClick(void (frmTheMainForm::*click)()) {
  try {
    (this->*click)();
  } catch (const vbrt::RtError &error) {
    if (mlChoosingListEntry > 0) {
      if (!mPendingClickError)
        mPendingClickError = std::current_exception();
      return;
    }
    forms::MsgBox(QString::fromStdString("An error (" + error.Description() +
                                         ") occurred. The choice was not completed."));
  }
}

void frmTheMainForm::ChooseListEntry(forms::FormsComboBox &list, int index) {
  // The choice raises at most one Click, and a failure ends that Click: what it leaves
  // pending is this choice's error alone.
  struct Choosing {
    int &count;
    explicit Choosing(int &c) : count(++c) {}
    ~Choosing() { --count; }
  } choosing(mlChoosingListEntry);
  mPendingClickError = nullptr;
  list.SetListIndex(index);
  // The failure goes on as it was raised: a failed store stays one.
  if (std::exception_ptr raised = std::exchange(mPendingClickError, nullptr))
    std::rethrow_exception(raised);
}

// ---------------------------------------------------------------- analysis types and media

bool frmTheMainForm::MediaTypeAndAnalysisTypeAreCompatible(long alMediaId, long alAnalysisType) {
  return kova::analyses::MediaTypeAndAnalysisTypeAreCompatible(alMediaId, alAnalysisType);
}

std::vector<long> frmTheMainForm::ListedAnalysisTypes(const clsAnalysisTypes &analysisTypes,
                                                      const clsMediaData &media) {
  std::vector<long> listed;
  for (long analysis = 1; analysis <= analysisTypes.Number(); ++analysis) {
    if (!analysisTypes.Setup(analysis))
      continue;
    if (analysis == 2 && !media.MediaAreAvailableForHumanHealth())
      continue;
    if (analysis == 3 && !media.MediaAreAvailableForEcological())
      continue;
    listed.push_back(analysis);
  }
  return listed;
}

void frmTheMainForm::FillInTheAnalysisTypeComboBox(clsAnalysisTypes &aclsAnalysisTypes,
                                                   clsMediaData &aclsMediaData) {
  cmbAnalysisType->Clear();
  int position = 0;
  const std::vector<long> listed = ListedAnalysisTypes(aclsAnalysisTypes, aclsMediaData);
  for (size_t i = 0; i < listed.size(); ++i) {
    cmbAnalysisType->AddItem(QString::fromStdString(aclsAnalysisTypes.Name(listed[i])));
    if (listed[i] == aclsAnalysisTypes.SelectedAnalysis())
      position = static_cast<int>(i);
  }
  if (cmbAnalysisType->ListCount() > 0)
    ChooseListEntry(*cmbAnalysisType, position);
  // The analysis the list shows is the one in force: a refused change of it goes back there.
  mlLastAcceptedAnalysisPosition = position;
}

void frmTheMainForm::SetTheAnalysisTypeFromTheComboBox(clsAnalysisTypes &aclsAnalysisTypes,
                                                       long alSelectedItem) {
  if (!TheSession().Records().mediaData)
    return;
  const std::vector<long> listed = ListedAnalysisTypes(aclsAnalysisTypes, *TheSession().Records().mediaData);
  if (alSelectedItem >= 0 && alSelectedItem < static_cast<long>(listed.size()))
    aclsAnalysisTypes.setSelectedAnalysis(listed[static_cast<size_t>(alSelectedItem)]);
}

long frmTheMainForm::ComboBoxIndexFromMediaId(const clsMediaData &aclsMediaData) {
  long available = 0;
  for (long id = 1; id <= aclsMediaData.MediaId() && id <= clsMediaData::kLastMedium; ++id)
    available += aclsMediaData.MediaIsAvailable(id);
  return available - 1;
}

// ---------------------------------------------------------------- the Clicks

void frmTheMainForm::PutTheAnalysisListBack() {
  // The flag is set only when this moves the list, since only a move raises the Click that
  // clears it again.
  if (cmbAnalysisType->ListIndex() != mlLastAcceptedAnalysisPosition) {
    mbRestoringAnalysisType = true;
    cmbAnalysisType->SetListIndex(static_cast<int>(mlLastAcceptedAnalysisPosition));
  }
}

long frmTheMainForm::PositionOfTheSelectedAnalysis() {
  if (!TheSession().Records().analysisTypes || !TheSession().Records().mediaData)
    return mlLastAcceptedAnalysisPosition;
  const std::vector<long> listed =
      ListedAnalysisTypes(*TheSession().Records().analysisTypes, *TheSession().Records().mediaData);
  const auto at =
      std::find(listed.begin(), listed.end(), TheSession().Records().analysisTypes->SelectedAnalysis());
  return at == listed.end() ? mlLastAcceptedAnalysisPosition : static_cast<long>(at - listed.begin());
}

void frmTheMainForm::cmbAnalysisType_Click() {
  CopyChoiceToToolTip(*cmbAnalysisType);
  // Every statement runs even when the one before it failed.
  const auto step = [](auto &&statement) { vbrt::IgnoreErrors(statement); };
  if (!gbSuppressClickEvent) {
    if (mbRestoringAnalysisType) {
      mbRestoringAnalysisType = false;
      return;
    }
    step([&] { CheckTheStepParameters(); });
    if (!gbStepParametersOK) {
      step([&] { PutTheAnalysisListBack(); });
      return;
    }
    // Storing the steps of the analysis being left is no statement to skip: when it fails,
    // the list goes back and the choice ends. Choosing an analysis is only a look at the
    // project: what the steps show but the analyst never gave stays not given.
    try {
      if (frmControlPanel *panel = LoadedStepPanel())
        panel->HalfwayLoad(frmControlPanel::StoreOccasion::WhileLooking);
    } catch (const vbrt::RtError &) {
      step([&] { PutTheAnalysisListBack(); });
      throw;
    }
    mlLastAcceptedAnalysisPosition = cmbAnalysisType->ListIndex();
  }
  step([&] {
    SetTheAnalysisTypeFromTheComboBox(*TheSession().Records().analysisTypes, cmbAnalysisType->ListIndex());
  });
  step([&] { OfferTheDataCategoriesOfTheAnalysis(); });
  // The analysis becomes the accepted one on every way out, a failed store included, so
  // that the data name and layer lists answer their clicks again and the selection names
  // the analysis that is listed.
  struct Acceptance {
    kova::Session &session;
    bool done = false;
    void operator()() {
      if (std::exchange(done, true))
        return;
      gbSuppressClickEvent = false;
      vbrt::IgnoreErrors([this] {
        session.Records().analysisTypes->setPreviouslySelectedAnalysis(
            session.Records().analysisTypes->SelectedAnalysis());
        session.Selection()->setAnalysisType(session.Records().analysisTypes->SelectedAnalysis());
      });
    }
    ~Acceptance() { (*this)(); }
  } acceptTheAnalysis{TheSession()};
  gbSuppressClickEvent = true;
  // Changing the analysis stores it: when that fails, the analysis and its list go back
  // and the failure reaches the caller.
  try {
    controlpanel::ChangeTheAnalysisType(*AnalyteComboBox);
  } catch (const vbrt::RtError &) {
    TheSession().Records().analysisTypes->setSelectedAnalysis(
        TheSession().Records().analysisTypes->PreviouslySelectedAnalysis());
    step([&] {
      mlLastAcceptedAnalysisPosition = PositionOfTheSelectedAnalysis();
      PutTheAnalysisListBack();
    });
    throw;
  }
  long contaminant = 0;
  step([&] {
    contaminant = ContaminantOfTheDataNameEntry(TheSession(), *AnalyteComboBox, AnalyteComboBox->ListIndex());
  });
  step([&] { ControlMenuAndToolBarPropertiesOfMainForm(); });
  const clsSelectionState *selection = TheSession().Selection();
  const long listed = selection ? selection->NumberOfContaminantsInAnalyteComboBox() : 0;
  if (listed == 0) {
    gbNullPictureShown = true;
    step([&] { ShowTheNullPicture(); });
    return;
  }
  gbSuppressClickEvent = true;
  TheSession().SetCurrentContaminant(contaminant);
  // The steps still show the data set shown before the choice (a prior's, when the analysis
  // offers other data categories): the goals are laid out without a picture, whose run would
  // store those steps as the new contaminant's. The switch below fills the steps and draws.
  step([&] {
    const auto refill = [&] {
      RefillGoalList(CurrentMedium(TheSession()), 0,
                     IsPooledEntry(TheSession(), TheSession().CurrentContaminant()));
    };
    if (frmControlPanel *panel = LoadedStepPanel())
      panel->WithoutReturningToAStep(refill);
    else
      refill();
  });
  acceptTheAnalysis();
  if (!(gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile()))
    SwitchToNewContaminantInformation();
}

void frmTheMainForm::cmbMedia_Click() {
  CopyChoiceToToolTip(*cmbMedia);
  if (!TheSession().Records().mediaData)
    return;
  const long newMedium = modDatabaseOperations::MediaIdFromComboIndex(
      *cmbMedia, *TheSession().Records().mediaData, SelectedAnalysis(TheSession()));
  const long oldMedium = TheSession().Records().mediaData->MediaId();
  if (newMedium == oldMedium)
    return;
  WaitPointer wait;
  CheckTheStepParameters();
  if (gbStepParametersOK) {
    if (CurrentLayerHasAPolygonLevel())
      UnloadThePolygon();
    const long previousOldMedium = std::exchange(mvarOldMediaId, oldMedium);
    SetTheMedium(newMedium);
    // No data name of the new category is chosen yet: its goals' steps are laid out without
    // a picture, which would be prepared for the previous category's data set. The choice of
    // the data name below draws the picture, or the null picture stands when there is none.
    if (frmControlPanel *panel = LoadedStepPanel())
      panel->WithoutReturningToAStep([&] {
        RefillGoalList(newMedium, oldMedium, IsPooledEntry(TheSession(), TheSession().CurrentContaminant()));
      });
    // Its choice of a data name raises the data name Click, which switches the contaminant
    // or, when the step parameters refuse it, leaves the refusal for this change to undo.
    mbDataNameRefused = false;
    {
      FlagOn changing(mbChangingTheMedium);
      FillTheDataNameList(newMedium);
    }
    if (mbDataNameRefused) {
      mvarOldMediaId = previousOldMedium;
      PutTheMediumBack(oldMedium, newMedium);
    }
  } else {
    ClicksSuppressed suppressed;
    cmbMedia->SetListIndex(PositionOfTheCurrentMedium());
  }
  if (const clsSelectionState *selection = TheSession().Selection();
      !selection || selection->NumberOfContaminantsInAnalyteComboBox() < 1) {
    // Nothing of the category can be shown: the null picture stays, no step draws behind it.
    gbNullPictureShown = true;
    ShowTheNullPicture();
    ControlMenuAndToolBarPropertiesOfMainForm();
    return;
  }
  RefillSampleDesignList();
  if (frmControlPanel *panel = LoadedStepPanel())
    panel->AttemptToReturnToStep();
}

void frmTheMainForm::AnalyteComboBox_Click() {
  CopyChoiceToToolTip(*AnalyteComboBox);
  if (gbSuppressClickEvent)
    return;
  WaitPointer wait;
  if (mbRestoringDataName)
    return;
  const long contaminant =
      ContaminantOfTheDataNameEntry(TheSession(), *AnalyteComboBox, AnalyteComboBox->ListIndex());
  frmControlPanel *panel = LoadedStepPanel();
  if (panel)
    panel->grdPointInformation->clear();
  CheckTheStepParameters();
  if (gbStepParametersOK) {
    if (panel && !gr::gbProjectIsLoading)
      panel->HalfwayLoad(frmControlPanel::StoreOccasion::WhileLooking);
    TheSession().SetCurrentContaminant(contaminant);
    SwitchToNewContaminantInformation();
    return;
  }
  // The step parameters are not valid: nothing changes. A choice raised by a change of the
  // data category is undone with that change; any other goes back to the contaminant in force.
  if (mbChangingTheMedium) {
    mbDataNameRefused = true;
    return;
  }
  ShowTheCurrentContaminantAsTheDataName();
}

void frmTheMainForm::PutTheMediumBack(long medium, long refusedMedium) {
  // Nothing of the refused medium stays: the category, the lists and the selection all
  // name the medium and contaminant in force.
  SetTheMedium(medium);
  RefillGoalList(medium, refusedMedium, IsPooledEntry(TheSession(), TheSession().CurrentContaminant()));
  {
    ClicksSuppressed suppressed;
    FillTheDataNameList(medium);
  }
  ShowTheCurrentContaminantAsTheDataName();
  ClicksSuppressed suppressed;
  cmbMedia->SetListIndex(PositionOfTheCurrentMedium());
}

int frmTheMainForm::PositionOfTheCurrentMedium() {
  const clsMediaData &media = *TheSession().Records().mediaData;
  return modDatabaseOperations::PositionOfTheOfferedMedium(media, media.MediaId(),
                                                           SelectedAnalysis(TheSession()));
}

void frmTheMainForm::OfferTheDataCategoriesOfTheAnalysis() {
  if (!TheSession().Records().mediaData)
    return;
  const clsMediaData &media = *TheSession().Records().mediaData;
  const long analysis = SelectedAnalysis(TheSession());
  const std::vector<long> offered = modDatabaseOperations::OfferedMedia(media, analysis);
  const long oldMedium = media.MediaId();
  if (!offered.empty() && std::find(offered.begin(), offered.end(), oldMedium) == offered.end()) {
    if (CurrentLayerHasAPolygonLevel())
      UnloadThePolygon();
    mvarOldMediaId = oldMedium;
    SetTheMedium(offered.front());
    if (frmControlPanel *panel = LoadedStepPanel())
      panel->WithoutReturningToAStep([&] {
        RefillGoalList(offered.front(), oldMedium,
                       IsPooledEntry(TheSession(), TheSession().CurrentContaminant()));
      });
  }
  // The list shows the medium in force: its refill chooses nothing.
  const QSignalBlocker quiet(cmbMedia);
  modDatabaseOperations::FillMediaCombo(*cmbMedia, media, nullptr, analysis);
  cmbMedia->setCurrentIndex(PositionOfTheCurrentMedium());
  CopyChoiceToToolTip(*cmbMedia);
}

void frmTheMainForm::SetTheMedium(long medium) {
  TheSession().Records().mediaData->setMediaId(medium);
  if (clsSelectionState *selection = TheSession().Selection())
    selection->setMediaType(medium);
}

void frmTheMainForm::FillTheDataNameList(long medium) {
  const auto at = static_cast<size_t>(medium);
  const long count = at < TheSession().Contaminants().countPerMedium.size()
                         ? TheSession().Contaminants().countPerMedium[at]
                         : 0;
  const std::vector<long> none(1, 0);
  const std::vector<long> &ofMedium =
      at < TheSession().Contaminants().ofMedium.size() ? TheSession().Contaminants().ofMedium[at] : none;
  const bool offerPooledData =
      medium != kResultsGalleryMedium && SelectedAnalysis(TheSession()) != kMARSSIMDataAnalysis;
  modDatabaseOperations::FillAnalyteCombo(
      TheSession().ProjectDatabase().get(), count, TheSession().Contaminants().included, ofMedium,
      *TheSession().Records().mediaData, TheSession().Contaminants().names, galContaminantOfAnalytePosition,
      *AnalyteComboBox, offerPooledData, TheSession().Selection());
}

void frmTheMainForm::ShowTheCurrentContaminantAsTheDataName() {
  int position = -1;
  if (IsPooledEntry(TheSession(), TheSession().CurrentContaminant())) {
    position = AnalyteComboBox->ListCount() - 1;
  } else {
    for (int p = 0; p < AnalyteComboBox->ListCount(); ++p)
      if (ContaminantAtDataNamePosition(p) == TheSession().CurrentContaminant())
        position = p;
  }
  if (position < 0)
    return;
  FlagOn restoring(mbRestoringDataName);
  AnalyteComboBox->SetListIndex(position);
}

void frmTheMainForm::LabelCombo_Click() {
  CopyChoiceToToolTip(*LabelCombo);
  const QString field = LabelCombo->currentText();
  if (TheSession().Records().queryParameters)
    TheSession().Records().queryParameters->setLabelField(field.toStdString());
  glLabelFieldIndex = LabelCombo->ListIndex() + 1;
  CurrentAnalyteData &analyte = TheSession().Analyte();
  const size_t samples = analyte.sampleValues.size();
  if (field == "(None)" ||
      (field != "Plotted Value" && CurrentMedium(TheSession()) == kResultsGalleryMedium)) {
    analyte.sampleLabels.assign(samples, std::string());
  } else if (field == "Plotted Value") {
    analyte.sampleLabels.assign(samples, std::string());
    for (size_t i = 1; i < samples && i < analyte.plottedValues.size(); ++i)
      if (analyte.plottedValues[i] != kMissingPlottedValue)
        analyte.sampleLabels[i] = vbrt::GeneralNumber(analyte.plottedValues[i]);
  } else {
    if (!TheSession().ProjectDatabase() || !TheSession().Records().mediaData ||
        !TheSession().Records().duplicatesData || !TheSession().Records().queryParameters)
      vbrt::Raise(91, "Object variable or With block variable not set");
    frmSingleProgress progress("Retrieving Labels", "", true);
    bool canceled = false;
    std::vector<std::string> labels;
    modDatabaseOperations::RetrieveLabeledContaminantData(
        *TheSession().ProjectDatabase(), *TheSession().Records().mediaData,
        *TheSession().Records().duplicatesData, TheSession().Contaminants().count,
        TheSession().CurrentContaminant(), *TheSession().Records().queryParameters, labels,
        TheSession().DataColumns().primary, TheSession().DataColumns().names, progress, canceled);
    if (canceled)
      return;
    analyte.sampleLabels = std::move(labels);
  }
  if (plot::CurrentPictureContentTests().PictureContentHasNoColorLegend(glPictureContent))
    return;
  plot::CurrentPictureDispatcher().MasterGraphControl();
}

void frmTheMainForm::cmbLayers_Click() {
  CopyChoiceToToolTip(*cmbLayers);
  if (gbSuppressClickEvent || (gclsEventSuppression && gclsEventSuppression->SwitchingContaminants()))
    return;
  QMdiSubWindow *plot = ShowAsMdiChild(&Map());
  plot->show();
  if (plot->isMinimized())
    plot->showNormal();
  if (TheSession().Records().layers)
    TheSession().Records().layers->setCurrentLayerID(cmbLayers->ListIndex() + 1);
  UnloadThePolygon();
  // A judgmental design's samples show on the layer they were placed in.
  if (glPictureContent == kNewSamplesPicture && TheSession().Settings().sampleDesignID == kJudgmentalDesign &&
      gcolUserSamples && TheSession().Records().layers)
    if (const auto layer = TheSession().Records().layers->CurrentLayer())
      Map().RevealJudgementalVertices(*gcolUserSamples, layer->ZMinimum(), layer->ZMaximum());
  if (frmStepEmptyFileExtents *site = SiteStep()) {
    struct LayersOnly {
      LayersOnly() { SetFlag(true); }
      ~LayersOnly() { SetFlag(false); }
      static void SetFlag(bool on) {
        if (gclsEventSuppression)
          gclsEventSuppression->setSwitchingLayersOnlySoNoPolygonEvent(on);
      }
    } layersOnly;
    site->SetPolygonFrameValues(
        TheSession().Records().layerDesigns ? TheSession().Records().layerDesigns->CurrentLayerDesign().get()
                                            : nullptr,
        gbShowOnlyActivePolygons, TheSession().Settings().useOnlySelectedData, SelectedAnalysis(TheSession()),
        CurrentGoalId(), CurrentMedium(TheSession()), TheSession().Records().marssimSampleDesign.get());
  }
  plot::CurrentPictureDispatcher().MasterGraphControl();
}

void frmTheMainForm::cmbInterviewComboBox_Click() {
  frmControlPanel *panel = LoadedStepPanel();
  // The analyst's choice of another goal leaves the step on screen as a step change does: a
  // typed entry its check refuses keeps the goal that holds its box.
  const bool analystsChoice = !gbSuppressClickEvent && !gr::gbProjectIsLoading;
  const bool changes = !panel || !analystsChoice || panel->TheTypedEntriesLetTheGoalChange();
  CopyChoiceToToolTip(*cmbInterviewComboBox);
  if (panel && changes)
    panel->InterviewListHasChangedEvent();
}

// ---------------------------------------------------------------- the switch

void frmTheMainForm::SwitchToNewContaminantInformation() {
  frmStepEmptyFileExtents *site = SiteStep();
  const auto setSwitching = [site](bool on) {
    if (gclsEventSuppression)
      gclsEventSuppression->setSwitchingContaminants(on);
    if (site)
      site->SuppressReturn = on;
  };
  // Both flags drop again on every way out, a failing service included.
  struct Switching {
    std::function<void(bool)> set;
    explicit Switching(std::function<void(bool)> s) : set(std::move(s)) { set(true); }
    ~Switching() { set(false); }
  } switching(setSwitching);
  // The site step shows the layering again, which warns, and the switch warns after it.
  const modGeneralModeling::LayeringWarnedOnce warnedOnce;

  const bool loading = gr::gbProjectIsLoading;
  const long medium = CurrentMedium(TheSession());
  if (!loading && TheSession().CurrentContaminant() != TheSession().PreviousContaminant() &&
      IsPooledEntry(TheSession(), TheSession().CurrentContaminant()) !=
          IsPooledEntry(TheSession(), TheSession().PreviousContaminant())) {
    glInterviewId = FirstGoalOfMedium(medium);
    if (clsSelectionState *selection = TheSession().Selection())
      selection->setInterview(glInterviewId);
  }
  if (clsSelectionState *selection = TheSession().Selection())
    selection->setAnalyte(TheSession().CurrentContaminant());
  RetrieveDataOfTheCurrentContaminant();
  if (SelectedAnalysis(TheSession()) == kMARSSIMDataAnalysis && TheSession().Records().marssimSampleDesigns)
    if (auto design = TheSession().Records().marssimSampleDesigns->DesignOfTheContaminant(
            TheSession().CurrentContaminant()))
      TheSession().Records().marssimSampleDesign = std::move(design);
  if (const clsSelectionState *selection = TheSession().Selection();
      TheSession().Records().layerDesigns && TheSession().Records().analysisTypes && selection)
    modDatabaseOperations::SelectLayerDesignForAnalysis(
        TheSession().ProjectKind(), medium, *TheSession().Records().layerDesigns,
        TheSession().Records().layers, *TheSession().Records().analysisTypes,
        TheSession().Settings().defaultLayerDesignName, *selection,
        TheSession().Records().marssimSampleDesign.get(), TheSession().Records().result.get(),
        TheSession().Settings().priorLayerDesignName);
  CurrentStepPanelHost().DetermineCurrentSiteBoundaries();
  if (site && TheSession().Records().siteBoundaries)
    site->FillInEmptyFileExtents(*TheSession().Records().siteBoundaries, gbUserBoundariesAreDefined);
  if (TheSession().Records().layers)
    TheSession().Records().layers->setSiteBoundary(TheSession().Records().siteBoundaries);
  if (!loading) {
    // A prior without hard data holds no samples: the depths of the extent are those of the data
    // shown before it, none of which is the prior's.
    const auto &support = TheSession().Contaminants().softDataSupport;
    const auto current = static_cast<size_t>(TheSession().CurrentContaminant());
    const bool samplesShown =
        medium != kGeobayesianMedium || (current < support.size() && support[current] > 0);
    const clsDataSpatialExtent *samplesExtent =
        samplesShown ? TheSession().Records().dataExtent.get() : nullptr;
    if (site && TheSession().Records().layerDesigns)
      site->PopulateVerticalLayeringInformation(TheSession().Records().layerDesigns->CurrentLayerDesign(),
                                                TheSession().Records().siteBoundaries, samplesExtent,
                                                gbShowOnlyActivePolygons, CurrentGoalId(), true);
    if (samplesExtent && TheSession().Records().layers)
      modGeneralModeling::WarnAboutDataOutsideLayering(*TheSession().Records().dataExtent,
                                                       *TheSession().Records().layers);
  }
  if (CurrentLayerHasAPolygonLevel() && TheSession().Records().mediaData) {
    const long content = medium == kResultsGalleryMedium && TheSession().Records().result
                             ? TheSession().Records().result->ResultType()
                             : glPictureContent;
    const clsGeospatialParameters *parameters = panelsupport::CurrentGeospatialParameters();
    clsErrorReport errors;
    model::CurrentModellingCore().ConfigureSpatialInclusions(
        content, TheSession().Records().layers.get(),
        parameters ? parameters->GridDefinition().get() : nullptr, errors, *TheSession().Records().mediaData);
  }
  if (!loading) {
    if (const clsSelectionState *selection = TheSession().Selection();
        !selection || selection->NumberOfContaminantsInAnalyteComboBox() == 0) {
      ControlMenuAndToolBarPropertiesOfMainForm();
      gbNullPictureShown = true;
      ShowTheNullPicture();
      return;
    }
    ControlledSwitchOfAnalytesWithinSameMedia(true);
    TheSession().SetPreviousContaminant(TheSession().CurrentContaminant());
  }
  RefillSampleDesignList();
  setSwitching(false);
  if (loading)
    return;
  ReturnToTheRememberedStep();
}

void frmTheMainForm::RetrieveDataOfTheCurrentContaminant() {
  if (CurrentMedium(TheSession()) == kResultsGalleryMedium)
    ReadTheStoredResultOfTheCurrentContaminant();
  else
    RetrieveSamplesOfTheCurrentContaminant();
}

void frmTheMainForm::ReadTheStoredResultOfTheCurrentContaminant() {
  if (!TheSession().ProjectDatabase() || !TheSession().Records().results)
    vbrt::Raise(91, "Object variable or With block variable not set");
  TheSession().Records().result = TheSession().Records().results->Item(
      TheSession().Contaminants().names.at(static_cast<size_t>(TheSession().CurrentContaminant())));
  clsErrorReport errors;
  results::GalleryRecall(TheSession())
      .ReadAResultGalleryResult(*TheSession().ProjectDatabase(), *TheSession().Records().result, errors);
  TheSession().Records().gridDefinition = TheSession().Records().result->GridDefinition();
  if (clsGeospatialParameters *parameters = panelsupport::CurrentGeospatialParameters()) {
    parameters->setGridDefinition(TheSession().Records().gridDefinition);
    if (TheSession().Records().layerDesigns)
      parameters->setLayers(TheSession()
                                .Records()
                                .layerDesigns->Item(TheSession().Records().result->LayerDesignName())
                                ->Layers());
  }
}

void frmTheMainForm::RetrieveSamplesOfTheCurrentContaminant() {
  if (!TheSession().ProjectDatabase() || !TheSession().Records().mediaData ||
      !TheSession().Records().duplicatesData || !TheSession().Records().queryParameters ||
      !TheSession().Records().dataExtent || !TheSession().Records().alphaBetaData)
    vbrt::Raise(91, "Object variable or With block variable not set");
  const long medium = CurrentMedium(TheSession());
  // The data extent may still be the site boundary's own record (an opened project starts
  // with both the same): the retrieval's extent goes into a record of its own.
  TheSession().Records().dataExtent = TheSession().Records().dataExtent->Clone();
  modDatabaseOperations::SampleArrays samples;
  modDatabaseOperations::AnalyteFlags flags;
  CurrentAnalyteData &analyte = TheSession().Analyte();
  long count = static_cast<long>(analyte.sampleValues.size()) - 1;
  long nonDetects = 0;
  bool spreadIn3D = TheSession().Settings().dataAre3D;
  modDatabaseOperations::PriorSettings prior;
  const modDatabaseOperations::SampleSource source{
      *TheSession().Records().mediaData, *TheSession().Records().duplicatesData,
      TheSession().Contaminants().count, *TheSession().Records().queryParameters,
      TheSession().DataColumns().names,  TheSession().DataColumns().primary};
  modDatabaseOperations::RetrieveAnalyteData(
      *TheSession().ProjectDatabase(), source,
      {TheSession().CurrentContaminant(), TheSession().Contaminants().names,
       TheSession().Settings().threeDFramework},
      spreadIn3D, samples, flags, count, nonDetects, *TheSession().Records().dataExtent,
      *TheSession().Records().alphaBetaData, prior, kova::NoFeedback());
  // The site boundary follows the samples shown (a prior's own site) until the analyst sets one;
  // the step forms showing it are filled after the switch.
  modDatabaseOperations::FollowTheRetrievedSamples(TheSession(), *TheSession().Records().dataExtent, count);
  const bool onlyDefaults = prior.hasOnlyDefaultValues;
  const double threshold = prior.threshold;
  const std::string &layerDesignName = prior.layerDesignName;
  TheSession().Settings().dataAre3D = spreadIn3D;
  TheSession().Settings().priorHoldsOnlyDefaultValues = medium == kGeobayesianMedium && onlyDefaults;
  if (TheSession().Records().remedialDesign)
    TheSession().Records().remedialDesign->setProbabilisticThreshold(medium == kGeobayesianMedium ? threshold
                                                                                                  : 0);
  if (medium == kGeobayesianMedium) {
    clsGeospatialParameters *parameters = panelsupport::CurrentGeospatialParameters();
    if (!parameters || !TheSession().Records().layerDesigns)
      vbrt::Raise(91, "Object variable or With block variable not set");
    const std::string &prior =
        TheSession().Contaminants().names.at(static_cast<size_t>(TheSession().CurrentContaminant()));
    modDatabaseOperations::ReadPriorGridDefinition(*TheSession().ProjectDatabase(), prior, *parameters);
    modDatabaseOperations::ReadPriorLayerDesign(*TheSession().ProjectDatabase(), prior, *parameters,
                                                *TheSession().Records().layerDesigns);
    // The prior's hidden copy of its layer design is the design its pictures are drawn on.
    TheSession().Settings().priorLayerDesignName = layerDesignName;
    TheSession().Records().gridDefinition = parameters->GridDefinition();
    if (parameters->Layers())
      TheSession().Records().siteBoundaries = parameters->Layers()->SiteBoundary();
  } else {
    TheSession().Records().gridDefinition = TheSession().Records().projectGridDefinition;
  }
  const size_t n = static_cast<size_t>(std::max(0L, count)) + 1;
  analyte.sampleValues = std::move(samples.Values);
  analyte.sampleEastings = std::move(samples.Eastings);
  analyte.sampleNorthings = std::move(samples.Northings);
  analyte.sampleDepths = std::move(samples.Depths);
  analyte.depthsPresent = spreadIn3D;
  analyte.sampleRecordIds = std::move(samples.RecordIds);
  analyte.sampleDetects = std::move(samples.Detects);
  analyte.sampleLabels = std::move(samples.Labels);
  analyte.sampleValues.resize(n, 0.0);
  analyte.sampleLabels.resize(n);
  analyte.dataIncluded.assign(n, true);
  analyte.dataIncluded[0] = false;
  // The point results of a stored result recalled before (its values and screened-out flags
  // at its own samples) belong to that picture: kept, the next data map would take them for
  // these samples.
  analyte.pointValues.clear();
  analyte.pointScreenedOut.clear();
  analyte.pointIncluded.clear();
  // The windows that list the samples (the information grid, the point information, the
  // label search) read their number from the session.
  TheSession().TakeAnalyte(TheSession().CurrentContaminant(), std::move(analyte), static_cast<long>(n) - 1);
}

void frmTheMainForm::ControlledSwitchOfAnalytesWithinSameMedia(bool) {
  model::CurrentGeostatisticsSteps().SetupConeForm();
  const bool pooled = IsPooledEntry(TheSession(), TheSession().CurrentContaminant());
  if (StepForm *query = gcolStepForms ? gcolStepForms->Item(1) : nullptr)
    if (auto *box = query->ctlAs<forms::FormsCheckBox>("chkAssumeLogNormal")) {
      const auto &logNormal = TheSession().Contaminants().logTransformed;
      const bool on = static_cast<size_t>(TheSession().CurrentContaminant()) < logNormal.size() &&
                      logNormal[static_cast<size_t>(TheSession().CurrentContaminant())];
      box->SetValue(on ? forms::vbChecked : forms::vbUnchecked);
    }
  {
    struct Filling {
      Filling() { frmControlPanel::mbFillingInTheForm = true; }
      ~Filling() { frmControlPanel::mbFillingInTheForm = false; }
    } filling;
    // A prior's grid step shows the prior's own grid, every other data set the project's.
    const std::shared_ptr<clsGridDefinition> &shownGrid =
        CurrentMedium(TheSession()) == kGeobayesianMedium && TheSession().Records().gridDefinition
            ? TheSession().Records().gridDefinition
            : TheSession().Records().projectGridDefinition;
    if (frmControlPanel *panel = LoadedStepPanel())
      panel->FillInTheForm(panelsupport::CurrentGeospatialParameters(), shownGrid.get());
  }
  StepForm *search = gcolStepForms ? gcolStepForms->Item(13) : nullptr;
  if (search)
    if (auto *frame = search->ctlAs<QGroupBox>("SearchDesignFrame"))
      frame->setTitle(pooled ? "Registered Contaminants" : "Geospatial Model Parameters");
  ControlMenuAndToolBarPropertiesOfMainForm();
  if (auto *searchStep = dynamic_cast<frmStepSearchNeighborhood *>(search))
    if (QWidget *grid = searchStep->ctl("MultipleModelGrid")) {
      if (pooled) {
        searchStep->FillTheMultipleModelGrid();
        if (QWidget *frame = searchStep->ctl("SearchDesignFrame"))
          searchStep->SetWidthTw(grid, 0.95 * searchStep->WidthTw(frame));
      }
      grid->setVisible(pooled);
    }
  if (pooled != IsPooledEntry(TheSession(), TheSession().PreviousContaminant())) {
    RefillGoalList(CurrentMedium(TheSession()), 0, pooled);
    if (frmControlPanel *panel = LoadedStepPanel())
      panel->lblStep_Click(1);
  }
}

// ---------------------------------------------------------------- shared steps

frmControlPanel *frmTheMainForm::LoadedStepPanel() {
  return ControlPanelIsLoaded() ? &ControlPanel() : nullptr;
}

void frmTheMainForm::CheckTheStepParameters() {
  if (frmControlPanel *panel = LoadedStepPanel())
    panel->HalfwayCheck();
  else
    gbStepParametersOK = true;
}

long frmTheMainForm::CurrentGoalId() {
  const frmControlPanel *panel = LoadedStepPanel();
  return panel ? panel->CurrentGoalId() : 0;
}

void frmTheMainForm::RefillGoalList(long newMediumId, long oldMediumId, bool pooledEntry) {
  frmControlPanel *panel = LoadedStepPanel();
  if (!TheSession().Records().analysisTypes || !panel)
    return;
  ClicksSuppressed suppressed;
  panel->SetupInterviewComboBox(newMediumId, oldMediumId, *TheSession().Records().analysisTypes, pooledEntry,
                                TheSession().ProjectKind(), TheSession().ProjectHasSampleData(),
                                cmbInterviewComboBox, TheSession().Selection());
}

void frmTheMainForm::ShowTheNullPicture() {
  SetupANullPicture(gbNullPictureShown, plot::NullPictureMessage(std::string()));
}

void frmTheMainForm::RefillSampleDesignList() {
  ClicksSuppressed suppressed;
  design::CurrentDesignSteps().PopulateSampleDesignComboBox();
}

void frmTheMainForm::ReturnToTheRememberedStep() {
  frmControlPanel *panel = LoadedStepPanel();
  if (!panel)
    return;
  const clsSelectionState *selection = TheSession().Selection();
  const long remembered = selection ? selection->Step() : 0;
  if (remembered == 22 || remembered == 1 || remembered == 18) {
    panel->AttemptToReturnToStep();
    return;
  }
  glCurrentStep = gclsInterview ? gclsInterview->Step(1) : 0;
  panel->ReturnToBasePicture();
  glCurrentStep = remembered;
}
