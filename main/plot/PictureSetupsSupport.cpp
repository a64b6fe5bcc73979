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

std::string EntryOf(const std::vector<std::string> &texts, long index) {
  return index >= 0 && static_cast<size_t>(index) < texts.size() ? texts[static_cast<size_t>(index)]
                                                                 : std::string();
}

} // namespace

// The pooled entry is one number for every medium (the first one past the contaminants);
// its pictures are named after the pooled data of the medium they show, so that a soil
// picture never reads as the first medium's.
std::string CurrentAnalyteName() {
  const long medium =
      kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId() : 0;
  if (kova::CurrentSession().CurrentContaminant() == kova::CurrentSession().Contaminants().count + 1 &&
      medium >= 1 && medium <= 11)
    return EntryOf(kova::CurrentSession().Contaminants().names,
                   kova::CurrentSession().Contaminants().count + medium);
  return EntryOf(kova::CurrentSession().Contaminants().names, kova::CurrentSession().CurrentContaminant());
}

std::string CurrentAnalyteCASNumber() {
  return EntryOf(kova::CurrentSession().Contaminants().casNumbers,
                 kova::CurrentSession().CurrentContaminant());
}

std::shared_ptr<clsGeospatialParameters> CurrentAnalyteEstimation() {
  if (!kova::CurrentSession().Records().geospatialParameters)
    vbrt::Raise(91);
  return kova::CurrentSession().Records().geospatialParameters->Item(
      std::to_string(kova::CurrentSession().CurrentContaminant()));
}

std::shared_ptr<DrawingFailures> FailuresOf(const DrawContext &draw) {
  if (!draw.map)
    return std::make_shared<DrawingFailures>();
  return std::shared_ptr<DrawingFailures>(draw.map, &draw.map->Failures);
}

modGraphicFunctionsLibrary::GraphInputs GraphInputsOf(const DrawContext &draw) {
  modGraphicFunctionsLibrary::GraphInputs in;
  in.analyteName = CurrentAnalyteName();
  in.casNumber = CurrentAnalyteCASNumber();
  in.media = kova::CurrentSession().Records().mediaData;
  in.layers = kova::CurrentSession().Records().layers;
  in.titles = kova::CurrentSession().Records().titles;
  in.axisFormats = kova::CurrentSession().Records().axisFormats;
  in.analysisTypes = kova::CurrentSession().Records().analysisTypes;
  in.target = draw.target;
  in.source = draw.source;
  in.form = draw.plotWindow ? draw.plotWindow->Form() : nullptr;
  in.properties = kova::CurrentSession().Records().pictureProperties.get();
  in.plotWindow = draw.plotWindow;
  in.failures = FailuresOf(draw);
  return in;
}

} // namespace plot
