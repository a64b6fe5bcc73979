// The Reports menu: the current report chosen by name, saving and printing reports, the
// report viewer shown, hidden or raised, and the notices that tell the step forms whether a
// changed setting would make the picture differ from what its report documents.
#include "main/ui/mainwindow/frmTheMainForm.h"

#include <QAction>
#include <algorithm>
#include <initializer_list>

#include "main/core/ProgramWindows.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/ReportHandOver.h"
#include "main/results/ReportServices.h"
#include "main/ui/ReportNameMenuItems.h"
#include "main/ui/WindowState.h"
#include "main/ui/results/ResultsSteps.h"
#include "platform/forms/DoEvents.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;

namespace {

constexpr long kAdaptiveFill = 5;
constexpr long kOrdinaryKriging = 3;
constexpr long kIndicatorKriging = 4;
// The estimate pictures documented with the lognormal assumption, and with the
// interpolation and its correlation model.
constexpr std::initializer_list<long> kLogNormalPictures = {6, 8, 9, 12, 14, 17};
constexpr std::initializer_list<long> kInterpolationPictures = {6, 8, 9, 10, 12, 14, 17};

results::ReportServices &Reports() {
  return results::CurrentReportServices();
}

long NumberOfReports() {
  return gcolHTMLReports ? gcolHTMLReports->Count() : 0;
}

// Whether the picture is one of the estimate pictures whose report documents the settings.
// The new sample map documents them for every design that starts from the estimates, which
// the adaptive fill does not.
bool DocumentsTheEstimates(long pictureContent, std::initializer_list<long> estimatePictures) {
  if (pictureContent == 13)
    return glSampleDesignID != kAdaptiveFill;
  return std::find(estimatePictures.begin(), estimatePictures.end(), pictureContent) !=
         estimatePictures.end();
}

// The interpolation method of the current contaminant; 0 when it has no settings.
long CurrentInterpolationScheme() {
  std::shared_ptr<clsGeospatialParameters> parameters;
  if (gcolGeospatialParameters)
    vbrt::IgnoreErrors([&] { parameters = gcolGeospatialParameters->Item(std::to_string(glChemicalId)); });
  return parameters ? parameters->ChosenInterpolationScheme() : 0;
}

} // namespace

void frmTheMainForm::WireReportCommands() {
  SetCommand("mnuChangeReport", [this] { mnuChangeReport_Click(); });
  SetCommand("mnuSaveReport", [this] { mnuSaveReport_Click(); });
  SetCommand("mnuSaveAllReports", [this] { mnuSaveAllReports_Click(); });
  SetCommand("mnuPrintReport", [this] { mnuPrintReport_Click(); });
  SetCommand("mnuShowReport", [this] { mnuShowReport_Click(); });
  SetCommand("mnuBringReportViewerToFront", [this] { mnuBringReportViewerToFront_Click(); });
}

ReportNameMenuItems *frmTheMainForm::ReportNames() const {
  if (!mReportNames)
    mReportNames = ReportNameMenuItems::InFrame(*const_cast<frmTheMainForm *>(this), [this](int index) {
      const_cast<frmTheMainForm *>(this)->mnuReportName_Click(index);
    });
  return mReportNames.get();
}

int frmTheMainForm::ReportNameItemCount() const {
  const ReportNameMenuItems *items = ReportNames();
  return items ? items->Count() : 0;
}

QAction *frmTheMainForm::ReportNameItem(int index) const {
  const ReportNameMenuItems *items = ReportNames();
  return items && index >= 0 && index < items->Count() ? items->Item(index) : nullptr;
}

void frmTheMainForm::SetShowReportCheck() {
  if (QAction *show = MenuItem("mnuShowReport"))
    show->setChecked(true);
}

void frmTheMainForm::SetSaveReportCaption(const QString &caption) {
  if (QAction *save = MenuItem("mnuSaveReport"))
    save->setText(caption);
}

void frmTheMainForm::ShowCurrentReport() {
  Reports().ShowForm(results::CurrentReport());
}

void frmTheMainForm::RefreshReportMenu() {
  const long reports = NumberOfReports();
  if (ReportNameMenuItems *items = ReportNames()) {
    const int elements = items->Count();
    for (int i = elements; i <= reports; ++i)
      items->Load(i);
    for (long i = reports + 1; i <= elements - 1; ++i)
      items->Item(static_cast<int>(i))->setVisible(false);
    int i = 1;
    if (gcolHTMLReports) {
      const QString current = QString::fromStdString(gcolHTMLReports->CurrentReportName());
      for (const auto &report : *gcolHTMLReports) {
        QAction *item = items->Item(i++);
        item->setText(QString::fromStdString(report->ReportName()));
        item->setEnabled(true);
        item->setVisible(true);
        item->setChecked(item->text() == current);
      }
    }
  }
  if (QAction *separator = MenuItem("mnuReportNameSeparator"))
    separator->setVisible(reports > 0);
}

// The click has already inverted the item's check.
void frmTheMainForm::mnuReportName_Click(int index) {
  ReportNameMenuItems *items = ReportNames();
  QAction *clicked = ReportNameItem(index);
  if (!items || !clicked)
    return;
  const bool chosen = clicked->isChecked();
  if (chosen)
    for (int i = 1; i < items->Count(); ++i)
      if (i != index)
        items->Item(i)->setChecked(false);
  if (QAction *show = MenuItem("mnuShowReport"))
    show->setEnabled(true);
  SetShowReportCheck();
  if (chosen) {
    vbrt::IgnoreErrors([] { Reports().PrepareCurrentlyLoadedReportForOutsideControl(); });
    if (gcolHTMLReports)
      gcolHTMLReports->ChangeCurrentReport(clicked->text().toStdString());
    SetSaveReportCaption("Save " + QString::fromStdString(gcolHTMLReports
                                                              ? gcolHTMLReports->CurrentReportName()
                                                              : std::string()));
    vbrt::IgnoreErrors([this] { ShowCurrentReport(); });
    vbrt::IgnoreErrors([] {
      if (Reports().ViewerIsVisible())
        Reports().RefreshViewer();
    });
  } else {
    if (gcolHTMLReports)
      gcolHTMLReports->ChangeCurrentReport(std::string());
    SetSaveReportCaption("Save (None)");
    vbrt::IgnoreErrors([this] { ShowCurrentReport(); });
  }
  vbrt::IgnoreErrors([] { results::CurrentResultsSteps().PopulateReportCombo(); });
}

void frmTheMainForm::mnuChangeReport_Click() {
  Reports().ShowReportManager();
  results::CurrentResultsSteps().PopulateReportCombo();
}

void frmTheMainForm::mnuSaveReport_Click() {
  SetShowReportCheck();
  const std::shared_ptr<clsHTMLReport> report = results::CurrentReport();
  if (!report) {
    forms::MsgBox("No current report selected.");
    return;
  }
  const QString name = QString::fromStdString(report->ReportName());
  std::string reason;
  // A report whose file was not written must not be announced as saved.
  if (Reports().SaveReport(*report, reason))
    forms::MsgBox(name + " saved.");
  else
    forms::MsgBox("The report " + name + " was not saved. " + QString::fromStdString(reason));
}

void frmTheMainForm::mnuSaveAllReports_Click() {
  if (NumberOfReports() == 0) {
    forms::MsgBox("No reports to save.");
    return;
  }
  bool ok = false;
  Reports().SaveAllReports(*gcolHTMLReports, ok);
  if (ok)
    forms::MsgBox("Reports saved.");
}

void frmTheMainForm::mnuPrintReport_Click() {
  SetShowReportCheck();
  vbrt::IgnoreErrors([this] { ShowTheReportViewer(); });
  vbrt::IgnoreErrors([] { Reports().PrintReport(); });
}

// The click has already inverted the item's check.
void frmTheMainForm::mnuShowReport_Click() {
  QAction *show = MenuItem("mnuShowReport");
  if (!show)
    return;
  if (show->isChecked())
    vbrt::IgnoreErrors([this] { ShowCurrentReport(); });
  else
    vbrt::IgnoreErrors([] { Reports().HideViewer(); });
}

void frmTheMainForm::mnuBringReportViewerToFront_Click() {
  if (Reports().ViewerIsVisible()) {
    Reports().BringViewerToFront();
    forms::DoEvents();
    return;
  }
  SetShowReportCheck();
  ShowCurrentReport();
}

void frmTheMainForm::ShowTheReportViewer() {
  if (!gfrmEditHTMLReport)
    kova::Windows().CreateReportViewer();
  Reports().ShowViewer();
}

void frmTheMainForm::SetTheCheckPropertyOnReportNames(long alReportId) {
  const long last = std::min<long>(NumberOfReports(), ReportNameItemCount() - 1);
  for (long i = 1; i <= last; ++i) {
    QAction *item = ReportNameItem(static_cast<int>(i));
    item->setEnabled(true);
    item->setChecked(i == alReportId);
  }
}

bool frmTheMainForm::CurrentReportWasUpdatedByExternalDll(long alCurrentReportId,
                                                          long alNumberOfModifiedReports,
                                                          const std::vector<long> &alModifiedReports) const {
  const long last =
      std::min<long>(alNumberOfModifiedReports, static_cast<long>(alModifiedReports.size()) - 1);
  for (long i = 1; i <= last; ++i)
    if (alModifiedReports[static_cast<size_t>(i)] == alCurrentReportId)
      return true;
  return false;
}

bool frmTheMainForm::AChangeInAssumeLogNormalWouldAffectAutoDocumentation(long alPictureContent) const {
  return DocumentsTheEstimates(alPictureContent, kLogNormalPictures) &&
         CurrentInterpolationScheme() == kOrdinaryKriging;
}

bool frmTheMainForm::ExperimentalVariographyOrCorrelationModelChangesWouldAffectAutoDocumentation(
    long alPictureContent) const {
  const long scheme = CurrentInterpolationScheme();
  return DocumentsTheEstimates(alPictureContent, kInterpolationPictures) &&
         (scheme == kOrdinaryKriging || scheme == kIndicatorKriging);
}

bool frmTheMainForm::InterpolationChangeWouldAffectAutoDocumetation(long alPictureContent) const {
  return DocumentsTheEstimates(alPictureContent, kInterpolationPictures);
}
