/*
 * Builds the report wizard's controls and links them to the session's reports and to a
 * documentation tracker. UpdateForm takes over a tracker and mirrors its items in the check boxes;
 * a click on a box writes the tick back to the same tracker. PopulateReportCombo refills the
 * report list and then runs the list's click handler, which changes the current report and shows
 * it. Update hands the tracker and the current report to results::UpdateReport. Choosing a report
 * and updating one both begin with PrepareCurrentlyLoadedReportForOutsideControl, before the
 * report is touched.
 */
#include "main/ui/results/frmAutoDocumentation.h"

#include <algorithm>

#include <QGroupBox>
#include <QSignalBlocker>
#include <cmath>
#include <filesystem>

#include "main/core/AnalystPrompts.h"
#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/DocumentationTracker.h"
#include "main/results/ReportServices.h"
#include "main/results/ReportUpdate.h"
#include "main/results/sections/ReportPictureSource.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/results/PlotWindowPictureSource.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"

using K = StepForm::Kind;

namespace {

constexpr long kHelpContext = 1033;

// One picture source serves all updates; it is made at the first call and lives until the program
// ends.
results::ReportPictureSource &PictureSource() {
  static reports::PlotWindowPictureSource plotWindow;
  return plotWindow;
}

results::ReportServices &Viewer() {
  return results::CurrentReportServices();
}

} // namespace

frmAutoDocumentation::frmAutoDocumentation()
    : StepForm("frmAutoDocumentation", "Report Wizard", kStepFormWidthTw, 8340) {
  QWidget *active = add(K::Frame, "frameActiveReport", nullptr, {105, 105, 3375, 705}, "Current Report");
  auto *reports =
      static_cast<forms::FormsComboBox *>(add(K::Combo, "cmbCurrentReport", active, {105, 315, 2220, 315}));
  auto *edit = static_cast<QAbstractButton *>(
      add(K::Button, "cmbChangeReport", active, {2430, 315, 765, 270}, "Edit"));
  QWidget *items = add(K::Frame, "frameReportAdd", nullptr, {105, 930, 3375, 6780},
                       "Current Information to Add to the Report");
  // The index of a box is also the index of its item in the tracker, so a tracker shown here may
  // hold at most 28 items. The boxes start hidden and at the same place; UpdateForm gives the
  // offered ones their positions.
  for (int i = 0; i <= 27; ++i) {
    auto *box = static_cast<forms::FormsCheckBox *>(
        add(K::Check, "chkbxAutoDoc", i, items, {210, 240, 2775, 195}, "AutoDoc"));
    box->hide();
    connect(box, &forms::FormsCheckBox::Click, this, [this, i] { chkbxAutoDoc_Click(i); });
  }
  add(K::Button, "cmdHelp", nullptr, {105, 7770, 945, 315}, "Help");
  auto *update =
      static_cast<QAbstractButton *>(add(K::Button, "cmbAdd", nullptr, {2415, 7770, 1005, 315}, "Update"));
  connect(reports, &forms::FormsComboBox::Click, this, &frmAutoDocumentation::cmbCurrentReport_Click);
  connect(edit, &QAbstractButton::clicked, this, &frmAutoDocumentation::cmbChangeReport_Click);
  connect(update, &QAbstractButton::clicked, this, &frmAutoDocumentation::cmbAdd_Click);
  stepformsupport::WireHelp(*this, "cmdHelp", kHelpContext);
}

// Shares ownership of the tracker, which must not be null because its items are read at once. Each
// item is written to its box whether offered or not, but only offered items take up room in the
// column, so the hidden ones leave no gaps.
void frmAutoDocumentation::UpdateForm(std::shared_ptr<clsDocumentationTracker> tracker,
                                      bool controlsEnabled) {
  mTracker = std::move(tracker);
  for (const char *name : {"frameActiveReport", "cmbChangeReport", "frameReportAdd", "cmbAdd"})
    ctl(name)->setVisible(true);
  ctlAs<QGroupBox>("frameReportAdd")->setTitle("Documentation options for the current map.");
  QWidget *first = ctl("chkbxAutoDoc", 0);
  // The first box starts inside the frame's line, below its caption, wherever the style draws
  // them for the caption's font.
  const QWidget *frame = ctl("frameReportAdd");
  // With the contents starting at 18 pixels and a font 15 pixels high, this gives 22; the first
  // box goes there unless it already stands lower.
  const int belowCaption = std::max(frame->contentsRect().top(), frame->fontMetrics().height()) + 4;
  double top = std::max(TopTw(first), forms::Twips::FromPixels(belowCaption));
  for (long i = 0; i < mTracker->NumOfDocTypes(); ++i) {
    const clsAutodocumentation &item = *mTracker->AutoDocumentation(i);
    auto *box = ctlAs<forms::FormsCheckBox>("chkbxAutoDoc", static_cast<int>(i));
    // The item's own Enabled is tested here, not controlsEnabled, so the caption does not change
    // while a canvas tool is at work.
    const bool newSamples = modGlobalVariables::glPictureContent == 13 && i == 21 && item.Enabled();
    box->setText(newSamples ? "Sample Coordinates" : QString::fromStdString(item.Name()));
    box->setVisible(item.Available());
    box->setEnabled(item.Enabled() && controlsEnabled);
    if (item.Available()) {
      SetTopTw(box, top);
      // A box 195 twips high moves the next one down by 292.5, which nearbyint makes 292 in the
      // default rounding mode.
      top += std::nearbyint(1.5 * HeightTw(box));
    }
    // mTracker is already the new tracker here, so a Click raised by setting the value would only
    // write the same value back.
    box->SetValue(item.Value() ? forms::vbChecked : forms::vbUnchecked);
  }
  update();
}

void frmAutoDocumentation::chkbxAutoDoc_Click(int index) {
  // Until the first UpdateForm there is no tracker to take the tick.
  if (!mTracker)
    return;
  auto *box = ctlAs<forms::FormsCheckBox>("chkbxAutoDoc", index);
  mTracker->AutoDocumentation(index)->setValue(box->Value() == forms::vbChecked);
}

void frmAutoDocumentation::PopulateReportCombo(const colHTMLReports &reports, bool selectCurrent) {
  auto *combo = ctlAs<forms::FormsComboBox>("cmbCurrentReport");
  {
    // The choice below runs once, whatever the list raised while it was refilled.
    const QSignalBlocker quiet(combo);
    combo->Clear();
    combo->AddItem("None");
    for (const auto &report : reports)
      combo->AddItem(QString::fromStdString(report->ReportName()));
    // Entry 0 is "None". It stays chosen when selectCurrent is false or there is no current
    // report, and the handler called below then passes an empty name to ChangeCurrentReport.
    int chosen = 0;
    if (selectCurrent && reports.CurrentHTMLReport())
      chosen = combo->findText(QString::fromStdString(reports.CurrentReportName()), Qt::MatchFixedString);
    // findText gives -1 for a name that is not in the list, which becomes 0, "None".
    combo->SetListIndex(std::max(chosen, 0));
  }
  // The signals were blocked during the refill, so the handler is called directly to apply the
  // choice.
  cmbCurrentReport_Click();
}

void frmAutoDocumentation::cmbCurrentReport_Click() {
  Viewer().PrepareCurrentlyLoadedReportForOutsideControl();
  auto *combo = ctlAs<forms::FormsComboBox>("cmbCurrentReport");
  const auto &reports = kova::CurrentSession().Records().htmlReports;
  if (reports)
    reports->ChangeCurrentReport(combo->ListIndex() > 0 ? combo->Text().toStdString() : std::string());
  // While gbSuppressClickEvent is set, the current report has still been changed above, but the
  // report menu and the viewer are left as they are.
  if (modGlobalVariables::gbSuppressClickEvent)
    return;
  CurrentStepPanelHost().RefreshReportMenu();
  Viewer().ShowForm(reports ? reports->CurrentHTMLReport() : nullptr);
}

void frmAutoDocumentation::cmbChangeReport_Click() {
  Viewer().ShowReportManager();
  // The collection is fetched again and the list refilled, since reports may have been added or
  // closed in the meantime.
  if (kova::CurrentSession().Records().htmlReports)
    PopulateReportCombo(*kova::CurrentSession().Records().htmlReports, true);
}

bool frmAutoDocumentation::UpdateReport(clsHTMLReport *report, const clsDocumentationTracker &tracker,
                                        long pictureContent) {
  return results::UpdateReport(kova::CurrentSession(), report, tracker, pictureContent, PictureSource());
}

void frmAutoDocumentation::cmbAdd_Click() {
  try {
    Viewer().PrepareCurrentlyLoadedReportForOutsideControl();
    const auto &reports = kova::CurrentSession().Records().htmlReports;
    // This copy of the pointer keeps the report alive until the handler ends, even if the
    // collection lets go of it.
    const std::shared_ptr<clsHTMLReport> report = reports ? reports->CurrentHTMLReport() : nullptr;
    // Used when no tracker was ever set, so UpdateReport gets a valid reference in either case.
    const clsDocumentationTracker empty;
    if (!UpdateReport(report.get(), mTracker ? *mTracker : empty, modGlobalVariables::glPictureContent))
      return;
    // The update went into the working copy; the report's own file changes at the Reports
    // menu's item that saves the current report, "Save " and its name.
    kova::Prompts().Tell("The report is updated in its working copy. Choose Reports > Save " +
                         report->ReportName() + " to write it to " + report->FullReportName() + ".");
    if (std::filesystem::exists(reports->CurrentWorkingReportName()))
      Viewer().ShowForm(reports->CurrentHTMLReport());
    else
      kova::Prompts().Tell("Error.");
    Viewer().BringViewerToFront();
  } catch (const vbrt::RtError &) {
    kova::Prompts().Tell("An Error occurred during Autodocumentation.");
  }
}
