/*
 * Looks up what the picture set-ups have in common from a session and a draw. The current
 * contaminant number leads to all the analyte data: as an index into the name and CAS lists, and
 * as a text key into the estimation collection. A missing text gives an empty string, while a
 * missing estimation collection raises. GraphInputsOf joins these texts with the session's records
 * and the draw's windows. The overloads without a session forward to the same code with
 * kova::CurrentSession().
 */
#include "main/plot/PictureSetupsSupport.h"

#include <QObject>

#include "main/core/Session.h"
#include "main/core/clsMediaData.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PlotWindowSeam.h"
#include "main/plot/clsMapStructure.h"
#include "platform/vbrt/RtError.h"

namespace plot {

namespace {

// A negative index or one past the end gives an empty text, so callers may pass any contaminant
// number unchecked.
std::string EntryOf(const std::vector<std::string> &texts, long index) {
  return index >= 0 && static_cast<size_t>(index) < texts.size() ? texts[static_cast<size_t>(index)]
                                                                 : std::string();
}

} // namespace

// The pooled entry is one number for every medium (the first one past the contaminants);
// its pictures are named after the pooled data of the medium they show, so that a soil
// picture never reads as the first medium's.
std::string CurrentAnalyteName(const kova::Session &session) {
  const long medium = session.Records().mediaData ? session.Records().mediaData->MediaId() : 0;
  const ProjectContaminantList &contaminants = session.Contaminants();
  // With 5 contaminants the pooled entry is number 6; on medium 2 the name is read from entry 5 +
  // 2 = 7, on medium 1 from entry 6 itself. A medium outside 1 to 11, or no media record, falls
  // through to the entry of the contaminant number.
  if (session.CurrentContaminant() == contaminants.count + 1 && medium >= 1 && medium <= 11)
    return EntryOf(contaminants.names, contaminants.count + medium);
  return EntryOf(contaminants.names, session.CurrentContaminant());
}

std::string CurrentAnalyteName() {
  return CurrentAnalyteName(kova::CurrentSession());
}

// Unlike the name, the pooled entry is not shifted by medium here: its own index is used, and an
// index past the list gives an empty text.
std::string CurrentAnalyteCASNumber(const kova::Session &session) {
  return EntryOf(session.Contaminants().casNumbers, session.CurrentContaminant());
}

std::string CurrentAnalyteCASNumber() {
  return CurrentAnalyteCASNumber(kova::CurrentSession());
}

std::shared_ptr<clsGeospatialParameters> CurrentAnalyteEstimation(const kova::Session &session) {
  if (!session.Records().geospatialParameters)
    vbrt::Raise(91);
  // The key is the number written as text, so contaminant 3 is found under "3".
  return session.Records().geospatialParameters->Item(std::to_string(session.CurrentContaminant()));
}

std::shared_ptr<clsGeospatialParameters> CurrentAnalyteEstimation() {
  return CurrentAnalyteEstimation(kova::CurrentSession());
}

std::shared_ptr<DrawingFailures> FailuresOf(const DrawContext &draw) {
  // Each call without a map makes a new collection, so a caller who wants to read the failures
  // must keep the pointer it was given.
  if (!draw.map)
    return std::make_shared<DrawingFailures>();
  // The pointer leads to the Failures member but shares ownership of the whole map description, so
  // holding the failures keeps the map alive.
  return std::shared_ptr<DrawingFailures>(draw.map, &draw.map->Failures);
}

// Tolerates missing parts: without a plot window the form is null, and records are passed on as
// they are.
modGraphicFunctionsLibrary::GraphInputs GraphInputsOf(const DrawContext &draw, const kova::Session &session) {
  const kova::ProjectRecords &records = session.Records();
  modGraphicFunctionsLibrary::GraphInputs in;
  in.analyteName = CurrentAnalyteName(session);
  in.casNumber = CurrentAnalyteCASNumber(session);
  in.media = records.mediaData;
  in.layers = records.layers;
  in.titles = records.titles;
  in.axisFormats = records.axisFormats;
  in.analysisTypes = records.analysisTypes;
  in.target = draw.target;
  in.source = draw.source;
  in.form = draw.plotWindow ? draw.plotWindow->Form() : nullptr;
  // A plain pointer: the session's records keep ownership, so the inputs must not outlast them.
  in.properties = records.pictureProperties.get();
  in.plotWindow = draw.plotWindow;
  in.failures = FailuresOf(draw);
  return in;
}

modGraphicFunctionsLibrary::GraphInputs GraphInputsOf(const DrawContext &draw) {
  return GraphInputsOf(draw, kova::CurrentSession());
}

} // namespace plot
