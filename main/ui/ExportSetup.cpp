/*
 * Gathers the state an export depends on into one snapshot, then compares the picture's content
 * with a series of fixed lists and calls the writer behind each list that matches. The lists are
 * tested independently, not as alternatives, so a content found in several would run several
 * writers on the same path, in the order tested. Estimates take a detour in which the file name's
 * ending chooses between a direct export and a conversion through an intermediate grid file. Apart
 * from the test for estimated values, the choice rests on the snapshot alone.
 */
#include "main/ui/ExportSetup.h"

#include <QDir>

#include "main/core/CurveValues.h"
#include "main/core/Session.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureContentTests.h"
#include "main/results/ExportFileWriters.h"
#include "main/ui/frmControlPanelSupport.h"
#include "platform/forms/MsgBox.h"

namespace {
// A file in a folder, joined the platform's way.
QString InFolder(const QString &folder, const QString &fileName) {
  return QDir(folder).filePath(fileName);
}

bool In(long value, std::initializer_list<long> set) {
  for (long v : set)
    if (v == value)
      return true;
  return false;
}

void ExportEstimates(const ExportSituation &s, results::ExportWriters &w, const QString &folder,
                     const QString &fileName, const QString &fullPath) {
  if (fileName.endsWith(".csv", Qt::CaseSensitive)) {
    w.ExportGridEstimates(fullPath);
  } else if (fileName.endsWith(".adf", Qt::CaseSensitive)) {
    const QString base = fileName.left(fileName.size() - 4);
    // For site.adf the writer gets siteTemp without an ending, while the conversion reads
    // siteTemp.idw; the two names have to stay in step. A false result skips the conversion, which
    // would otherwise run on an absent or stale grid.
    if (w.WriteIdwGridFile(InFolder(folder, base + "Temp")))
      w.ConvertIdwToArcViewGrid(folder, base + "Temp.idw", folder, base);
  } else if (fileName.endsWith(".2grd", Qt::CaseSensitive) || fileName.endsWith(".3grd", Qt::CaseSensitive)) {
    // Both endings are five characters long, so plume.2grd gives plume; the full file name still
    // goes to the converter as its target.
    const QString base = fileName.left(fileName.size() - 5);
    if (!w.WriteIdwGridFile(InFolder(s.programFolder, base + "Temp")))
      return;
    if (fileName.endsWith(".2grd"))
      w.ConvertIdwToEarthVision2DGrid(s.programFolder, base + "Temp.idw", folder, fileName);
    else
      w.ConvertIdwToEarthVision3DGrid(s.programFolder, base + "Temp.idw", folder, fileName);
  } else {
    forms::MsgBox("An invalid destination file was choosen. Conversion Unsuccessful.");
  }
}

// Whether the major or the minor direction of the current contaminant's current cutoff has
// its lags; false when there is no such cutoff.
bool CurrentCutoffParameterized() {
  std::string missing;
  const clsVariographyCutoff *cutoff = results::CurrentVariogramCutoff(kova::CurrentSession(), missing);
  return cutoff && (cutoff->Major.IsParameterized() || cutoff->Minor.IsParameterized());
}
} // namespace

ExportSituation CurrentExportSituation() {
  using namespace modGlobalVariables;
  ExportSituation situation;
  situation.pictureContent = glPictureContent;
  // A record that is absent leaves its field at the zero of the struct, so content 41 with no
  // stored result becomes content 0, which no number list of the export names.
  if (kova::CurrentSession().Records().result)
    situation.storedResultType = kova::CurrentSession().Records().result->ResultType();
  if (kova::CurrentSession().Records().mediaData)
    situation.mediaId = kova::CurrentSession().Records().mediaData->MediaId();
  situation.samplingChoice = panelsupport::CurrentSamplingChoice();
  // The media number has to be set by now, since the scale is looked up for it.
  if (kova::CurrentSession().Records().remedialDesign)
    situation.decisionFrameworkScale =
        kova::CurrentSession().Records().remedialDesign->DecisionFrameworkScaleOf(situation.mediaId);
  situation.variogramCutoffParameterized = CurrentCutoffParameterized();
  situation.programFolder = QString::fromStdString(gsProgramFolder);
  situation.cdfValues = kova::CurrentSession().Curves().cdfValues;
  situation.cdfFrequencies = kova::CurrentSession().Curves().cdfFrequencies;
  situation.screenFlags = kova::CurrentSession().ProducedResults().dataScreenFlags;
  return situation;
}

void RunPictureExport(const ExportSituation &s, results::ExportWriters &w, const QString &folder,
                      const QString &fileName) {
  // Content 41 shows a stored result, so that result's own type decides: a stored type 7 is
  // exported as a grid specification.
  const long content = s.pictureContent == 41 ? s.storedResultType : s.pictureContent;
  const QString fullPath = InFolder(folder, fileName);
  if (In(content, {1, 18}))
    w.ExportDataPoints(fullPath);
  if (content == 36)
    w.ExportCrossValidationScreen(fullPath);
  if (In(content, {19, 20}))
    w.ExportDataScreen(s.screenFlags, fullPath);
  if (In(content, {2, 4, 6}))
    w.ExportHistogramBins(fullPath);
  if (plot::CurrentPictureContentTests().PictureContentContainsEstimatedValues(content, s.mediaId,
                                                                               s.samplingChoice))
    ExportEstimates(s, w, folder, fileName, fullPath);
  if (content == 7)
    w.ExportGridSpecification(fullPath);
  if (In(content, {13, 42}))
    w.ExportNewSampleLocations(fullPath);
  // A scale other than 1 or 2 writes no curve and shows no message.
  if (content == 12) {
    if (s.decisionFrameworkScale == 1)
      w.ExportBlockScaleCostCurve(fullPath);
    else if (s.decisionFrameworkScale == 2)
      w.ExportSiteScaleCostCurve(fullPath);
  }
  if (In(content, {43, 44}))
    w.ExportCDFValues(s.cdfValues, s.cdfFrequencies, fullPath);
  if (content == 5) {
    // The analyst asked for a file: a variogram without lags says so rather than writing none
    // in silence.
    if (s.variogramCutoffParameterized)
      w.ExportVariogramValues(fullPath);
    else
      forms::MsgBox(kNoVariogramLags);
  }
}
