// The Reports menu's report-name items, which the window keeps, and the notices that tell
// the step forms whether a changed setting would make the picture differ from what its
// report documents.
#include "main/ui/mainwindow/frmTheMainForm.h"

#include <QAction>
#include <algorithm>
#include <initializer_list>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/ReportNameMenuItems.h"
#include "platform/vbrt/RtError.h"

namespace {

constexpr long kAdaptiveFill = 5;
using kova::analyses::kHumanHealth;
// Compared with the result of CurrentInterpolationScheme, where 0 means no settings, so neither
// value may be 0.
constexpr long kOrdinaryKriging = 3;
constexpr long kIndicatorKriging = 4;
// The estimate pictures documented with the lognormal assumption, and with the
// interpolation and its correlation model.
constexpr std::initializer_list<long> kLogNormalPictures = {6, 8, 9, 12, 14, 17};
// The lognormal list plus picture 10. Picture 13 is in neither list because DocumentsTheEstimates
// decides it before searching.
constexpr std::initializer_list<long> kInterpolationPictures = {6, 8, 9, 10, 12, 14, 17};

// A session without a report collection counts as having no reports, so callers need no null test
// of their own.
long NumberOfReports(const kova::Session &session) {
  return session.Records().htmlReports ? session.Records().htmlReports->Count() : 0;
}

// Whether the picture is one of the estimate pictures whose report documents the settings.
// The new sample map documents them for every design that starts from the estimates, which
// the adaptive fill does not.
bool DocumentsTheEstimates(const kova::Session &session, long pictureContent,
                           std::initializer_list<long> estimatePictures) {
  // Picture 13 depends on the sample design alone, whichever list the caller passes.
  if (pictureContent == 13)
    return session.Settings().sampleDesignID != kAdaptiveFill;
  return std::find(estimatePictures.begin(), estimatePictures.end(), pictureContent) !=
         estimatePictures.end();
}

// The interpolation method of the current contaminant; 0 when it has no settings.
long CurrentInterpolationScheme(const kova::Session &session) {
  std::shared_ptr<clsGeospatialParameters> parameters;
  if (session.Records().geospatialParameters)
    vbrt::IgnoreErrors([&] {
      // The contaminant's number is passed as text, 7 as "7". If the lookup throws, the error is
      // dropped, parameters stays empty and the result is 0.
      parameters = session.Records().geospatialParameters->Item(std::to_string(session.CurrentContaminant()));
    });
  return parameters ? parameters->ChosenInterpolationScheme() : 0;
}

} // namespace

// The items are made on first use, even from const methods, hence the casts. The result can be
// null, which the callers test; the next call then tries again.
ReportNameMenuItems *frmTheMainForm::ReportNames() const {
  if (!mReportNames)
    mReportNames = ReportNameMenuItems::InFrame(*const_cast<frmTheMainForm *>(this), [this](int index) {
      const_cast<frmTheMainForm *>(this)->mReportNameChosen(index);
    });
  return mReportNames.get();
}

int frmTheMainForm::ReportNameItemCount() const {
  const ReportNameMenuItems *items = ReportNames();
  return items ? items->Count() : 0;
}

// Index 0 is accepted and gives the hidden item of the design; a negative index or one past the
// end gives null.
QAction *frmTheMainForm::ReportNameItem(int index) const {
  const ReportNameMenuItems *items = ReportNames();
  return items && index >= 0 && index < items->Count() ? items->Item(index) : nullptr;
}

// Reports take the items 1 to reports, so reports + 1 items are needed. With 2 items and 3
// reports, items 2 and 3 are loaded; with 5 items and 2 reports, items 3 and 4 are hidden and kept
// for later use.
void frmTheMainForm::RefreshReportMenu() {
  const long reports = NumberOfReports(TheSession());
  if (ReportNameMenuItems *items = ReportNames()) {
    const int elements = items->Count();
    for (int i = elements; i <= reports; ++i)
      items->Load(i);
    for (long i = reports + 1; i <= elements - 1; ++i)
      items->Item(static_cast<int>(i))->setVisible(false);
    int i = 1;
    if (TheSession().Records().htmlReports) {
      // The tick goes by name here, whereas SetTheCheckPropertyOnReportNames ticks by position.
      const QString current = QString::fromStdString(TheSession().Records().htmlReports->CurrentReportName());
      for (const auto &report : *TheSession().Records().htmlReports) {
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

void frmTheMainForm::SetTheCheckPropertyOnReportNames(long alReportId) {
  // The menu can lag behind the reports until it is refreshed, so the smaller count limits the
  // loop; the 1 taken off stands for item 0. An id outside the range, such as 0, clears the ticks.
  const long last = std::min<long>(NumberOfReports(TheSession()), ReportNameItemCount() - 1);
  for (long i = 1; i <= last; ++i) {
    QAction *item = ReportNameItem(static_cast<int>(i));
    item->setEnabled(true);
    item->setChecked(i == alReportId);
  }
}

bool frmTheMainForm::CurrentReportWasUpdatedByExternalDll(long alCurrentReportId,
                                                          long alNumberOfModifiedReports,
                                                          const std::vector<long> &alModifiedReports) const {
  // The list is used from index 1. A count of 3 with a vector of 3 elements checks indexes 1 and
  // 2, and an empty vector gives -1, so the loop does not run.
  const long last =
      std::min<long>(alNumberOfModifiedReports, static_cast<long>(alModifiedReports.size()) - 1);
  for (long i = 1; i <= last; ++i)
    if (alModifiedReports[static_cast<size_t>(i)] == alCurrentReportId)
      return true;
  return false;
}

// The assumption matters under ordinary kriging only. Picture 10 gives false here, though a
// correlation model change can count for it.
bool frmTheMainForm::AChangeInAssumeLogNormalWouldAffectAutoDocumentation(long alPictureContent) const {
  return DocumentsTheEstimates(TheSession(), alPictureContent, kLogNormalPictures) &&
         CurrentInterpolationScheme(TheSession()) == kOrdinaryKriging;
}

bool frmTheMainForm::ExperimentalVariographyOrCorrelationModelChangesWouldAffectAutoDocumentation(
    long alPictureContent) const {
  // Without settings the scheme is 0, which matches neither kriging method, so the answer is false
  // for every picture.
  const long scheme = CurrentInterpolationScheme(TheSession());
  return DocumentsTheEstimates(TheSession(), alPictureContent, kInterpolationPictures) &&
         (scheme == kOrdinaryKriging || scheme == kIndicatorKriging);
}

// Does not ask for the current method, since the change concerns the method itself.
bool frmTheMainForm::InterpolationChangeWouldAffectAutoDocumetation(long alPictureContent) const {
  return DocumentsTheEstimates(TheSession(), alPictureContent, kInterpolationPictures);
}

bool frmTheMainForm::AChangeInRiskWouldAffectAutoDocumentation(long pictureContent,
                                                               bool analysisBasedDecisionAnalysis,
                                                               long selectedAnalysis) const {
  // These three pictures count whatever the analysis and the flag are; the four below count only
  // for human health, and then the flag decides.
  if (pictureContent == 17 || pictureContent == 18 || pictureContent == 19)
    return true;
  if (selectedAnalysis == kHumanHealth &&
      (pictureContent == 9 || pictureContent == 10 || pictureContent == 12 || pictureContent == 13))
    return analysisBasedDecisionAnalysis;
  return false;
}

bool frmTheMainForm::AChangeInCustomAnalysisWouldAffectAutoDocumentation(long pictureContent,
                                                                         bool analysisBasedDecisionAnalysis,
                                                                         long selectedAnalysis) const {
  // Numbers outside 1 to 5 count as custom, so 0 and 6 both do. Of the pictures 17 to 19, only 19
  // counts here.
  const bool custom = selectedAnalysis < 1 || selectedAnalysis > 5;
  const bool documented = pictureContent == 9 || pictureContent == 10 || pictureContent == 12 ||
                          pictureContent == 13 || pictureContent == 19;
  return custom && analysisBasedDecisionAnalysis && documented;
}
