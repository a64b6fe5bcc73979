/*
 * Runs a modal dialog that chooses the current report and adds or closes reports of the session.
 * ShowForm fills the list from the session's collection and shows the dialog. New and Open both
 * end in UpdateReportList, which adds a report and selects it in the list, while OK passes the
 * selection to ChangeCurrentReport. Close keeps a fixed order: the viewer's edits, the question
 * about saving, the working copy's deletion, then removal from the collection. Entry 0 of the list
 * is "None", for which SelectedReportName gives an empty name.
 */
#include "main/ui/results/frmAutoDocumentationList.h"

#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "main/core/AnalystPrompts.h"
#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/ReportServices.h"
#include "main/results/ReportWorkingCopyFiles.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "main/ui/results/NewReport.h"
#include "main/ui/results/frmAutoDocumentationNewReport.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/vbrt/RtError.h"

namespace {

constexpr long kHelpContext = 1012;

colHTMLReports &Reports() {
  // A reference to the session's own pointer: a collection made here is stored in the session, so
  // later calls find the same one.
  auto &reports = kova::CurrentSession().Records().htmlReports;
  if (!reports)
    reports = std::make_shared<colHTMLReports>();
  return *reports;
}

bool CanBeRead(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  // On some platforms a directory can be opened as a stream, so opening alone does not prove that
  // the path is a file.
  return file.is_open() && !std::filesystem::is_directory(path);
}

// Before a report is closed: unsaved changes in its working copy are saved when the
// analyst says so. False when the close is to stop (Cancel, or a save that failed).
bool SaveChangesBeforeClosing(const clsHTMLReport &report) {
  if (!modAutoDocumentationHTML::WorkingCopyDiffers(report))
    return true;
  const kova::QuestionAnswer answer =
      kova::Prompts().Ask("The report " + report.ReportName() +
                              " has changes that were not saved. Save them before closing the report?",
                          kova::QuestionButtons::YesNoCancel, true);
  if (answer == kova::QuestionAnswer::Cancel)
    return false;
  // No gives up the changes: the caller goes on to delete the working copy that holds them.
  if (answer == kova::QuestionAnswer::No)
    return true;
  std::string reason;
  if (modAutoDocumentationHTML::SaveReport(report, reason))
    return true;
  kova::Prompts().Tell("The report " + report.ReportName() + " was not saved, so it stays open. " + reason);
  return false;
}

void DeleteWorkingCopy(const clsHTMLReport &report) {
  std::error_code error;
  // remove sets no error for a file that does not exist, so a working copy already gone counts as
  // deleted. Other failures are raised as a run-time error, which cmbDeleteReport_Click catches
  // and shows.
  std::filesystem::remove(report.WorkingReportName(), error);
  if (error)
    vbrt::Raise(75, error.message());
}

} // namespace

frmAutoDocumentationList::frmAutoDocumentationList(QWidget *parent) : forms::DialogBase(parent) {
  SetUpFixedDialog(*this, "frmAutoDocumentationList", "Report Viewer", 3825, 1290);
  txtReportWizard =
      PlaceTw(new QLabel("Select the Active Report :", this), "txtReportWizard", 105, 105, 2535, 255);
  cmbxReportWizard = PlaceTw(new forms::FormsComboBox(this), "cmbxReportWizard", 105, 420, 3600, 315);
  cmbNewReport = PlaceTw(new QPushButton("New", this), "cmbNewReport", 105, 840, 855, 315);
  cmbNewReport->setToolTip("Create a new report");
  cmdOpen = PlaceTw(new QPushButton("Open", this), "cmdOpen", 1050, 840, 855, 315);
  cmdOpen->setToolTip("Open an existing report");
  cmbDeleteReport = PlaceTw(new QPushButton("Close", this), "cmbDeleteReport", 1995, 840, 855, 330);
  cmbDeleteReport->setToolTip("Closes report");
  cmbOK = PlaceTw(new QPushButton("OK", this), "cmbOK", 2940, 840, 750, 345);
  connect(cmbxReportWizard, &forms::FormsComboBox::Click, this, [this] { SetEnableProperties(); });
  connect(cmbNewReport, &QPushButton::clicked, this, [this] { cmbNewReport_Click(); });
  connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
  connect(cmbDeleteReport, &QPushButton::clicked, this, [this] { cmbDeleteReport_Click(); });
  connect(cmbOK, &QPushButton::clicked, this, [this] { cmbOK_Click(); });
  setClosePolicy(ClosePolicy::Cancel);
  modMiscellaneousCode::CenterForm(*this);
  modDatabaseOperations::SetFormHelpContext(*this, kHelpContext);
}

void frmAutoDocumentationList::PopulateReportCombo(const colHTMLReports &reports,
                                                   const std::string &selectedReportName) {
  cmbxReportWizard->Clear();
  cmbxReportWizard->AddItem("None");
  int selected = 0;
  for (const auto &report : reports) {
    cmbxReportWizard->AddItem(QString::fromStdString(report->ReportName()));
    // Since entry 0 is "None", a selected of 0 also means that no match was found yet, and the
    // first match wins: for the reports A, B, B and the name B, entry 2 is selected. The
    // comparison is exact, and an empty or unknown name leaves "None" selected.
    if (!selectedReportName.empty() && selected == 0 && report->ReportName() == selectedReportName)
      selected = cmbxReportWizard->NewIndex();
  }
  cmbxReportWizard->SetListIndex(selected);
  // Called directly so that the Close button fits the selection whether or not SetListIndex raised
  // a Click.
  SetEnableProperties();
}

void frmAutoDocumentationList::SetEnableProperties() {
  // "None" is not a report and cannot be closed.
  cmbDeleteReport->setEnabled(cmbxReportWizard->ListIndex() > 0);
}

std::string frmAutoDocumentationList::SelectedReportName() const {
  return cmbxReportWizard->ListIndex() > 0 ? cmbxReportWizard->Text().toStdString() : std::string();
}

void frmAutoDocumentationList::ShowForm() {
  PopulateReportCombo(Reports(), Reports().CurrentReportName());
  ShowModal();
  // Refreshed however the dialog was left, because New, Open and Close work on the session's
  // collection at once, without waiting for OK.
  RefreshSaveReportCaption();
}

bool frmAutoDocumentationList::UpdateReportList(colHTMLReports &reports, const std::string &reportName,
                                                const std::string &reportDirectory) {
  // When the report is not added, the list and its selection stay as they were.
  if (!reports::AddReportToProject(reports, reportName, reportDirectory))
    return false;
  PopulateReportCombo(reports, reportName);
  return true;
}

void frmAutoDocumentationList::cmbNewReport_Click() {
  frmAutoDocumentationNewReport dialog(reports::ReportFileNames(Reports()), this);
  dialog.SetParentFolder(reports::StartingFolderForNewReports());
  std::string name;
  std::string directory;
  // Name and directory are used only when the dialog reports success; otherwise nothing is added.
  if (dialog.ShowForm(name, directory))
    UpdateReportList(Reports(), name, directory);
}

void frmAutoDocumentationList::cmdOpen_Click() {
  std::string path;
  if (!kova::Prompts().ChooseFile(kova::FileDialogKind::Open, "",
                                  "Web Pages (.html)|*.html|All Files (*.*)|*.*|", path))
    return;
  if (!CanBeRead(path)) {
    kova::Prompts().Tell("File not found.");
    return;
  }
  // The folder keeps its final slash: /maps/north/a.html gives the name a.html and the folder
  // /maps/north/. A path without a slash is taken as the name, with an empty folder.
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  UpdateReportList(Reports(), name, folder);
}

void frmAutoDocumentationList::cmbDeleteReport_Click() {
  const std::string name = SelectedReportName();
  // The button is disabled for "None", but the handler checks as well, since it looks the report
  // up by name below.
  if (name.empty())
    return;
  if (!kova::AskYesNo("Are you sure you want to close the report " + name + "?"))
    return;
  try {
    colHTMLReports &reports = Reports();
    const std::shared_ptr<clsHTMLReport> report = reports.Item(name);
    // Edits still only in the viewer belong to the working copy the question looks at.
    results::CurrentReportServices().PrepareCurrentlyLoadedReportForOutsideControl();
    if (!SaveChangesBeforeClosing(*report))
      return;
    // The file goes before the list entry: if it cannot be deleted, the raised error skips Remove
    // and the report stays in the project.
    DeleteWorkingCopy(*report);
    reports.Remove(name);
    // The empty name selects "None" after a close, so no other report is chosen in its place.
    PopulateReportCombo(reports, std::string());
  } catch (const vbrt::RtError &e) {
    kova::Prompts().Tell("Error while Deleting Report.  Error: " + e.Description());
  }
}

void frmAutoDocumentationList::cmbOK_Click() {
  // With "None" selected this passes an empty name.
  Reports().ChangeCurrentReport(SelectedReportName());
  RefreshSaveReportCaption();
  HideWithOk();
}

void frmAutoDocumentationList::RefreshSaveReportCaption() {
  // The callback is optional; without one there is no caption to keep up to date.
  if (!onSaveReportCaption)
    return;
  // The caption follows the current report, not the selection in the list: with a.html current it
  // reads "Save a.html", even while another entry is selected.
  const std::string current = Reports().CurrentReportName();
  onSaveReportCaption(current.empty() ? QString("Save (None)") : "Save " + QString::fromStdString(current));
}
