// The combo bars of the main window: the analysis type, data category, data name, data
// label and vertical layer lists and the goal list, and the switch of the program-wide
// state to another contaminant that choosing a data name starts.
#include "main/ui/StepPanelHost.h"
#include "main/ui/mainwindow/frmTheMainForm.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "main/core/CanvasEditingState.h"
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
#include "main/data/modDatabaseOperations.h"
#include "main/model/ModellingCore.h"
#include "main/model/modGeneralModeling.h"
#include "main/plot/PictureContentTests.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/PriorLayerDesignTables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/ResultsGalleryReader.h"
#include "main/ui/AnalysisTypeChange.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepForms.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/commandstate/MediaAnalysisCompatibility.h"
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
constexpr long kMARSSIMDataAnalysis = 5;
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

long CurrentMedium() {
  return kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId()
                                                    : 0;
}

long SelectedAnalysis() {
  return kova::CurrentSession().Records().analysisTypes
             ? kova::CurrentSession().Records().analysisTypes->SelectedAnalysis()
             : 0;
}

bool IsPooledEntry(long contaminant) {
  return contaminant > kova::CurrentSession().Contaminants().count;
}

// The contaminant number of the data name list's entry at a position (from 0).
long ContaminantAtDataNamePosition(long position) {
  const auto &table = galContaminantOfAnalytePosition;
  const long entry = position + 1;
  return entry >= 0 && entry < static_cast<long>(table.size()) ? table[static_cast<size_t>(entry)] : 0;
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
  return commandstate::MediaTypeAndAnalysisTypeAreCompatible(alMediaId, alAnalysisType);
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
}

void frmTheMainForm::SetTheAnalysisTypeFromTheComboBox(clsAnalysisTypes &aclsAnalysisTypes,
                                                       long alSelectedItem) {
  if (!kova::CurrentSession().Records().mediaData)
    return;
  const std::vector<long> listed =
      ListedAnalysisTypes(aclsAnalysisTypes, *kova::CurrentSession().Records().mediaData);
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
  if (!kova::CurrentSession().Records().analysisTypes || !kova::CurrentSession().Records().mediaData)
    return mlLastAcceptedAnalysisPosition;
  const std::vector<long> listed = ListedAnalysisTypes(*kova::CurrentSession().Records().analysisTypes,
                                                       *kova::CurrentSession().Records().mediaData);
  const auto at = std::find(listed.begin(), listed.end(),
                            kova::CurrentSession().Records().analysisTypes->SelectedAnalysis());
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
    // the list goes back and the choice ends.
    try {
      if (frmControlPanel *panel = LoadedStepPanel())
        panel->HalfwayLoad();
    } catch (const vbrt::RtError &) {
      step([&] { PutTheAnalysisListBack(); });
      throw;
    }
    mlLastAcceptedAnalysisPosition = cmbAnalysisType->ListIndex();
  }
  step([&] {
    SetTheAnalysisTypeFromTheComboBox(*kova::CurrentSession().Records().analysisTypes,
                                      cmbAnalysisType->ListIndex());
  });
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
        kova::CurrentSession().Records().analysisTypes->setPreviouslySelectedAnalysis(
            kova::CurrentSession().Records().analysisTypes->SelectedAnalysis());
        session.Selection()->setAnalysisType(
            kova::CurrentSession().Records().analysisTypes->SelectedAnalysis());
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
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(
        kova::CurrentSession().Records().analysisTypes->PreviouslySelectedAnalysis());
    step([&] {
      mlLastAcceptedAnalysisPosition = PositionOfTheSelectedAnalysis();
      PutTheAnalysisListBack();
    });
    throw;
  }
  long contaminant = 0;
  step([&] { contaminant = ContaminantAtDataNamePosition(AnalyteComboBox->ListIndex()); });
  step([&] { ControlMenuAndToolBarPropertiesOfMainForm(); });
  const clsSelectionState *selection = TheSession().Selection();
  const long listed = selection ? selection->NumberOfContaminantsInAnalyteComboBox() : 0;
  if (listed == 0) {
    gbNullPictureShown = true;
    step([&] { ShowTheNullPicture(); });
    return;
  }
  gbSuppressClickEvent = true;
  kova::CurrentSession().SetCurrentContaminant(contaminant);
  step([&] {
    RefillGoalList(CurrentMedium(), 0, IsPooledEntry(kova::CurrentSession().CurrentContaminant()));
  });
  acceptTheAnalysis();
  if (!(gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile()))
    SwitchToNewContaminantInformation();
}

void frmTheMainForm::cmbMedia_Click() {
  CopyChoiceToToolTip(*cmbMedia);
  if (!kova::CurrentSession().Records().mediaData)
    return;
  const long newMedium =
      modDatabaseOperations::MediaIdFromComboIndex(*cmbMedia, *kova::CurrentSession().Records().mediaData);
  const long oldMedium = kova::CurrentSession().Records().mediaData->MediaId();
  if (newMedium == oldMedium)
    return;
  WaitPointer wait;
  CheckTheStepParameters();
  if (gbStepParametersOK) {
    if (CurrentLayerHasAPolygonLevel())
      UnloadThePolygon();
    const long previousOldMedium = std::exchange(mvarOldMediaId, oldMedium);
    SetTheMedium(newMedium);
    RefillGoalList(newMedium, oldMedium, IsPooledEntry(kova::CurrentSession().CurrentContaminant()));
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
    cmbMedia->SetListIndex(
        static_cast<int>(ComboBoxIndexFromMediaId(*kova::CurrentSession().Records().mediaData)));
  }
  if (const clsSelectionState *selection = TheSession().Selection();
      !selection || selection->NumberOfContaminantsInAnalyteComboBox() < 1) {
    gbNullPictureShown = true;
    ShowTheNullPicture();
    ControlMenuAndToolBarPropertiesOfMainForm();
  } else {
    RefillSampleDesignList();
  }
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
  const long position = AnalyteComboBox->ListIndex();
  const bool pooledDataEntry =
      position == AnalyteComboBox->ListCount() - 1 && SelectedAnalysis() != kMARSSIMDataAnalysis &&
      CurrentMedium() != kGeobayesianMedium && CurrentMedium() != kResultsGalleryMedium;
  const long contaminant = pooledDataEntry ? kova::CurrentSession().Contaminants().count + 1
                                           : ContaminantAtDataNamePosition(position);
  frmControlPanel *panel = LoadedStepPanel();
  if (panel)
    panel->grdPointInformation->clear();
  CheckTheStepParameters();
  if (gbStepParametersOK) {
    if (panel && !gr::gbProjectIsLoading)
      panel->HalfwayLoad();
    kova::CurrentSession().SetCurrentContaminant(contaminant);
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
  RefillGoalList(medium, refusedMedium, IsPooledEntry(kova::CurrentSession().CurrentContaminant()));
  {
    ClicksSuppressed suppressed;
    FillTheDataNameList(medium);
  }
  ShowTheCurrentContaminantAsTheDataName();
  ClicksSuppressed suppressed;
  cmbMedia->SetListIndex(
      static_cast<int>(ComboBoxIndexFromMediaId(*kova::CurrentSession().Records().mediaData)));
}

void frmTheMainForm::SetTheMedium(long medium) {
  kova::CurrentSession().Records().mediaData->setMediaId(medium);
  if (clsSelectionState *selection = TheSession().Selection())
    selection->setMediaType(medium);
}

void frmTheMainForm::FillTheDataNameList(long medium) {
  const auto at = static_cast<size_t>(medium);
  const long count = at < kova::CurrentSession().Contaminants().countPerMedium.size()
                         ? kova::CurrentSession().Contaminants().countPerMedium[at]
                         : 0;
  const std::vector<long> none(1, 0);
  const std::vector<long> &ofMedium = at < kova::CurrentSession().Contaminants().ofMedium.size()
                                          ? kova::CurrentSession().Contaminants().ofMedium[at]
                                          : none;
  const bool offerPooledData = medium != kResultsGalleryMedium && SelectedAnalysis() != kMARSSIMDataAnalysis;
  modDatabaseOperations::FillAnalyteCombo(
      kova::CurrentSession().ProjectDatabase().get(), count, kova::CurrentSession().Contaminants().included,
      ofMedium, *kova::CurrentSession().Records().mediaData, kova::CurrentSession().Contaminants().names,
      galContaminantOfAnalytePosition, *AnalyteComboBox, offerPooledData, TheSession().Selection());
}

void frmTheMainForm::ShowTheCurrentContaminantAsTheDataName() {
  int position = -1;
  if (IsPooledEntry(kova::CurrentSession().CurrentContaminant())) {
    position = AnalyteComboBox->ListCount() - 1;
  } else {
    for (int p = 0; p < AnalyteComboBox->ListCount(); ++p)
      if (ContaminantAtDataNamePosition(p) == kova::CurrentSession().CurrentContaminant())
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
  if (kova::CurrentSession().Records().queryParameters)
    kova::CurrentSession().Records().queryParameters->setLabelField(field.toStdString());
  glLabelFieldIndex = LabelCombo->ListIndex() + 1;
  CurrentAnalyteData &analyte = TheSession().Analyte();
  const size_t samples = analyte.sampleValues.size();
  if (field == "(None)" || (field != "Plotted Value" && CurrentMedium() == kResultsGalleryMedium)) {
    analyte.sampleLabels.assign(samples, std::string());
  } else if (field == "Plotted Value") {
    analyte.sampleLabels.assign(samples, std::string());
    for (size_t i = 1; i < samples && i < analyte.plottedValues.size(); ++i)
      if (analyte.plottedValues[i] != kMissingPlottedValue)
        analyte.sampleLabels[i] = vbrt::GeneralNumber(analyte.plottedValues[i]);
  } else {
    if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().mediaData ||
        !kova::CurrentSession().Records().duplicatesData || !kova::CurrentSession().Records().queryParameters)
      vbrt::Raise(91, "Object variable or With block variable not set");
    frmSingleProgress progress("Retrieving Labels", "", true);
    bool canceled = false;
    std::vector<std::string> labels;
    modDatabaseOperations::RetrieveLabeledContaminantData(
        *kova::CurrentSession().ProjectDatabase(), *kova::CurrentSession().Records().mediaData,
        *kova::CurrentSession().Records().duplicatesData, kova::CurrentSession().Contaminants().count,
        kova::CurrentSession().CurrentContaminant(), *kova::CurrentSession().Records().queryParameters,
        labels, kova::CurrentSession().DataColumns().primary, kova::CurrentSession().DataColumns().names,
        progress, canceled);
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
  if (kova::CurrentSession().Records().layers)
    kova::CurrentSession().Records().layers->setCurrentLayerID(cmbLayers->ListIndex() + 1);
  UnloadThePolygon();
  // A judgmental design's samples show on the layer they were placed in.
  if (glPictureContent == kNewSamplesPicture &&
      kova::CurrentSession().Settings().sampleDesignID == kJudgmentalDesign && gcolUserSamples &&
      kova::CurrentSession().Records().layers)
    if (const auto layer = kova::CurrentSession().Records().layers->CurrentLayer())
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
        kova::CurrentSession().Records().layerDesigns
            ? kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign().get()
            : nullptr,
        gbShowOnlyActivePolygons, kova::CurrentSession().Settings().useOnlySelectedData, SelectedAnalysis(),
        CurrentGoalId(), CurrentMedium(), kova::CurrentSession().Records().marssimSampleDesign.get());
  }
  plot::CurrentPictureDispatcher().MasterGraphControl();
}

void frmTheMainForm::cmbInterviewComboBox_Click() {
  CopyChoiceToToolTip(*cmbInterviewComboBox);
  if (frmControlPanel *panel = LoadedStepPanel())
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

  const bool loading = gr::gbProjectIsLoading;
  const long medium = CurrentMedium();
  if (!loading &&
      kova::CurrentSession().CurrentContaminant() != kova::CurrentSession().PreviousContaminant() &&
      IsPooledEntry(kova::CurrentSession().CurrentContaminant()) !=
          IsPooledEntry(kova::CurrentSession().PreviousContaminant())) {
    glInterviewId = FirstGoalOfMedium(medium);
    if (clsSelectionState *selection = TheSession().Selection())
      selection->setInterview(glInterviewId);
  }
  if (clsSelectionState *selection = TheSession().Selection())
    selection->setAnalyte(kova::CurrentSession().CurrentContaminant());
  RetrieveDataOfTheCurrentContaminant();
  if (SelectedAnalysis() == kMARSSIMDataAnalysis && kova::CurrentSession().Records().marssimSampleDesigns)
    for (const auto &design : *kova::CurrentSession().Records().marssimSampleDesigns)
      if (design->ChemicalID() == kova::CurrentSession().CurrentContaminant()) {
        kova::CurrentSession().Records().marssimSampleDesign = design;
        break;
      }
  if (const clsSelectionState *selection = TheSession().Selection();
      kova::CurrentSession().Records().layerDesigns && kova::CurrentSession().Records().analysisTypes &&
      selection)
    modDatabaseOperations::SelectLayerDesignForAnalysis(
        kova::CurrentSession().ProjectKind(), medium, *kova::CurrentSession().Records().layerDesigns,
        kova::CurrentSession().Records().layers, *kova::CurrentSession().Records().analysisTypes,
        kova::CurrentSession().Settings().defaultLayerDesignName, *selection,
        kova::CurrentSession().Records().marssimSampleDesign.get(),
        kova::CurrentSession().Records().result.get(),
        kova::CurrentSession().Settings().priorLayerDesignName);
  CurrentStepPanelHost().DetermineCurrentSiteBoundaries();
  if (site && kova::CurrentSession().Records().siteBoundaries)
    site->FillInEmptyFileExtents(*kova::CurrentSession().Records().siteBoundaries,
                                 gbUserBoundariesAreDefined);
  if (kova::CurrentSession().Records().layers)
    kova::CurrentSession().Records().layers->setSiteBoundary(kova::CurrentSession().Records().siteBoundaries);
  if (!loading) {
    if (site && kova::CurrentSession().Records().layerDesigns)
      site->PopulateVerticalLayeringInformation(
          kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign(),
          kova::CurrentSession().Records().siteBoundaries, kova::CurrentSession().Records().dataExtent.get(),
          gbShowOnlyActivePolygons, CurrentGoalId(), true);
    if (kova::CurrentSession().Records().dataExtent && kova::CurrentSession().Records().layers)
      modGeneralModeling::WarnAboutDataOutsideLayering(*kova::CurrentSession().Records().dataExtent,
                                                       *kova::CurrentSession().Records().layers);
  }
  if (CurrentLayerHasAPolygonLevel() && kova::CurrentSession().Records().mediaData) {
    const long content = medium == kResultsGalleryMedium && kova::CurrentSession().Records().result
                             ? kova::CurrentSession().Records().result->ResultType()
                             : glPictureContent;
    const clsGeospatialParameters *parameters = panelsupport::CurrentGeospatialParameters();
    clsErrorReport errors;
    model::CurrentModellingCore().ConfigureSpatialInclusions(
        content, kova::CurrentSession().Records().layers.get(),
        parameters ? parameters->GridDefinition().get() : nullptr, errors,
        *kova::CurrentSession().Records().mediaData);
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
    kova::CurrentSession().SetPreviousContaminant(kova::CurrentSession().CurrentContaminant());
  }
  RefillSampleDesignList();
  setSwitching(false);
  if (loading)
    return;
  ReturnToTheRememberedStep();
}

void frmTheMainForm::RetrieveDataOfTheCurrentContaminant() {
  if (CurrentMedium() == kResultsGalleryMedium)
    ReadTheStoredResultOfTheCurrentContaminant();
  else
    RetrieveSamplesOfTheCurrentContaminant();
}

void frmTheMainForm::ReadTheStoredResultOfTheCurrentContaminant() {
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().results)
    vbrt::Raise(91, "Object variable or With block variable not set");
  kova::CurrentSession().Records().result =
      kova::CurrentSession().Records().results->Item(kova::CurrentSession().Contaminants().names.at(
          static_cast<size_t>(kova::CurrentSession().CurrentContaminant())));
  clsErrorReport errors;
  results::CurrentResultsGalleryReader().ReadAResultGalleryResult(
      *kova::CurrentSession().ProjectDatabase(), *kova::CurrentSession().Records().result, errors);
  kova::CurrentSession().Records().gridDefinition = kova::CurrentSession().Records().result->GridDefinition();
  if (clsGeospatialParameters *parameters = panelsupport::CurrentGeospatialParameters()) {
    parameters->setGridDefinition(kova::CurrentSession().Records().gridDefinition);
    if (kova::CurrentSession().Records().layerDesigns)
      parameters->setLayers(
          kova::CurrentSession()
              .Records()
              .layerDesigns->Item(kova::CurrentSession().Records().result->LayerDesignName())
              ->Layers());
  }
}

void frmTheMainForm::RetrieveSamplesOfTheCurrentContaminant() {
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().mediaData ||
      !kova::CurrentSession().Records().duplicatesData || !kova::CurrentSession().Records().queryParameters ||
      !kova::CurrentSession().Records().dataExtent || !kova::CurrentSession().Records().alphaBetaData)
    vbrt::Raise(91, "Object variable or With block variable not set");
  const long medium = CurrentMedium();
  // The data extent may still be the site boundary's own record (an opened project starts
  // with both the same): the retrieval's extent goes into a record of its own.
  kova::CurrentSession().Records().dataExtent = kova::CurrentSession().Records().dataExtent->Clone();
  modDatabaseOperations::SampleArrays samples;
  modDatabaseOperations::AnalyteFlags flags;
  CurrentAnalyteData &analyte = TheSession().Analyte();
  long count = static_cast<long>(analyte.sampleValues.size()) - 1;
  long nonDetects = 0;
  bool spreadIn3D = kova::CurrentSession().Settings().dataAre3D;
  modDatabaseOperations::PriorSettings prior;
  const modDatabaseOperations::SampleSource source{
      *kova::CurrentSession().Records().mediaData, *kova::CurrentSession().Records().duplicatesData,
      kova::CurrentSession().Contaminants().count, *kova::CurrentSession().Records().queryParameters,
      kova::CurrentSession().DataColumns().names,  kova::CurrentSession().DataColumns().primary};
  modDatabaseOperations::RetrieveAnalyteData(
      *kova::CurrentSession().ProjectDatabase(), source,
      {kova::CurrentSession().CurrentContaminant(), kova::CurrentSession().Contaminants().names,
       kova::CurrentSession().Settings().threeDFramework},
      spreadIn3D, samples, flags, count, nonDetects, *kova::CurrentSession().Records().dataExtent,
      *kova::CurrentSession().Records().alphaBetaData, prior, kova::NoFeedback());
  const bool onlyDefaults = prior.hasOnlyDefaultValues;
  const double threshold = prior.threshold;
  const std::string &layerDesignName = prior.layerDesignName;
  kova::CurrentSession().Settings().dataAre3D = spreadIn3D;
  kova::CurrentSession().Settings().priorHoldsOnlyDefaultValues =
      medium == kGeobayesianMedium && onlyDefaults;
  if (kova::CurrentSession().Records().remedialDesign)
    kova::CurrentSession().Records().remedialDesign->setProbabilisticThreshold(
        medium == kGeobayesianMedium ? threshold : 0);
  if (medium == kGeobayesianMedium) {
    clsGeospatialParameters *parameters = panelsupport::CurrentGeospatialParameters();
    if (!parameters || !kova::CurrentSession().Records().layerDesigns)
      vbrt::Raise(91, "Object variable or With block variable not set");
    const std::string &prior = kova::CurrentSession().Contaminants().names.at(
        static_cast<size_t>(kova::CurrentSession().CurrentContaminant()));
    modDatabaseOperations::ReadPriorGridDefinition(*kova::CurrentSession().ProjectDatabase(), prior,
                                                   *parameters);
    modDatabaseOperations::ReadPriorLayerDesign(*kova::CurrentSession().ProjectDatabase(), prior, *parameters,
                                                *kova::CurrentSession().Records().layerDesigns);
    // The prior's hidden copy of its layer design is the design its pictures are drawn on.
    kova::CurrentSession().Settings().priorLayerDesignName = layerDesignName;
    kova::CurrentSession().Records().gridDefinition = parameters->GridDefinition();
    if (parameters->Layers())
      kova::CurrentSession().Records().siteBoundaries = parameters->Layers()->SiteBoundary();
  } else {
    kova::CurrentSession().Records().gridDefinition = kova::CurrentSession().Records().projectGridDefinition;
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
  // The windows that list the samples (the information grid, the point information, the
  // label search) read their number from the session.
  TheSession().TakeAnalyte(kova::CurrentSession().CurrentContaminant(), std::move(analyte),
                           static_cast<long>(n) - 1);
}

void frmTheMainForm::ControlledSwitchOfAnalytesWithinSameMedia(bool) {
  model::CurrentGeostatisticsSteps().SetupConeForm();
  const bool pooled = IsPooledEntry(kova::CurrentSession().CurrentContaminant());
  if (StepForm *query = gcolStepForms ? gcolStepForms->Item(1) : nullptr)
    if (auto *box = query->ctlAs<forms::FormsCheckBox>("chkAssumeLogNormal")) {
      const auto &logNormal = kova::CurrentSession().Contaminants().logTransformed;
      const bool on = static_cast<size_t>(kova::CurrentSession().CurrentContaminant()) < logNormal.size() &&
                      logNormal[static_cast<size_t>(kova::CurrentSession().CurrentContaminant())];
      box->SetValue(on ? forms::vbChecked : forms::vbUnchecked);
    }
  {
    struct Filling {
      Filling() { frmControlPanel::mbFillingInTheForm = true; }
      ~Filling() { frmControlPanel::mbFillingInTheForm = false; }
    } filling;
    if (frmControlPanel *panel = LoadedStepPanel())
      panel->FillInTheForm(panelsupport::CurrentGeospatialParameters(),
                           kova::CurrentSession().Records().projectGridDefinition.get());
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
  if (pooled != IsPooledEntry(kova::CurrentSession().PreviousContaminant())) {
    RefillGoalList(CurrentMedium(), 0, pooled);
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
  if (!kova::CurrentSession().Records().analysisTypes || !panel)
    return;
  ClicksSuppressed suppressed;
  panel->SetupInterviewComboBox(newMediumId, oldMediumId, *kova::CurrentSession().Records().analysisTypes,
                                pooledEntry, kova::CurrentSession().ProjectKind(),
                                kova::CurrentSession().ProjectHasSampleData(), cmbInterviewComboBox,
                                TheSession().Selection());
}

void frmTheMainForm::ShowTheNullPicture() {
  SetupANullPicture(gbNullPictureShown, std::string());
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
