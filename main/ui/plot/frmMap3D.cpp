// The plot window as host of the 3D viewer: the saved-view database, the answers to the
// viewer's requests for block values, and the viewer's GIS layer list.
#include "main/ui/plot/frmMap.h"

#include "main/core/Session.h"
#include "main/core/clsGISDraw.h"
#include "main/core/modGlobalVariables.h"
#include "main/site/GisOverlayList.h"
#include "main/ui/plot/GisOverlay3DLayer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <cstdint>

using namespace modGlobalVariables;

namespace {
// Compared with exact equality below, so it has to be the very number that stands in blockValues
// for a block without a value.
constexpr double kMissing = -1e20;
}

// Null while the session has no project file name, so callers must test the result. The pointer is
// borrowed from the session and must not be deleted by the caller.
dao::Database *frmMap::getDB() {
  return kova::CurrentSession().ProjectFileName().empty() ? nullptr
                                                          : kova::CurrentSession().ProjectDatabase().get();
}

// Passes the block values, their inclusion flags and a third array. Outside picture content 10 the
// values themselves fill the third place too. An error on the way is swallowed, and the viewer's
// request then ends without a message.
void frmMap::Oxel3D1_NeedArrays() {
  vbrt::IgnoreErrors([this] {
    const std::vector<double> &values = kova::CurrentSession().Analyte().blockValues;
    if (glPictureContent != 10) {
      mOxel3D->PassArrays(values, kova::CurrentSession().Analyte().blockIncluded, values);
      return;
    }
    // The remedial design map: blocks without a value count as nothing to remove.
    mRemediationValues.assign(values.size(), 0.0);
    // Values of 5, -1e20 and 2 become 5, 0 and 2 here, while the first array passed below keeps
    // its -1e20. The copy is a member, so it outlasts this handler.
    for (size_t i = 0; i < values.size(); ++i)
      mRemediationValues[i] = values[i] == kMissing ? 0.0 : values[i];
    mOxel3D->PassArrays(values, kova::CurrentSession().Analyte().blockIncluded, mRemediationValues);
  });
}

void frmMap::Oxel3D1_NeedValueAndIncludeArrays() {
  vbrt::IgnoreErrors([this] {
    mOxel3D->PassValueAndIncludeArrays(kova::CurrentSession().Analyte().blockValues,
                                       kova::CurrentSession().Analyte().blockIncluded);
  });
}

void frmMap::Oxel3D1_NeedValueArray() {
  vbrt::IgnoreErrors([this] { mOxel3D->PassValueArray(kova::CurrentSession().Analyte().blockValues); });
}

std::shared_ptr<oxel::clsGISStructurePrint>
frmMap::AddGISLayer(const std::shared_ptr<oxel::clsGISStructurePrint> &clsGIS, const std::string &key,
                    bool bReDrawImmediatelY) {
  return mOxel3D->AddGISLayer(clsGIS, key, bReDrawImmediatelY);
}

void frmMap::RemoveGISLayerIfThere(const std::shared_ptr<oxel::clsGISStructurePrint> &clsGIS) {
  mOxel3D->getClsGISLayers().RemoveGISLayerIfThere(clsGIS);
}

// Brings the viewer's layers into line with the session's overlays: builds the list to keep,
// removes what fell out of it, then adds the kept ones. It can be called repeatedly, because each
// overlay keeps its layer object, and with it the address that serves as the layer's key.
void frmMap::HandGISOverlaysTo3D() {
  if (!mOxel3D)
    return;
  std::vector<std::shared_ptr<GisOverlay3DLayer>> kept;
  std::vector<std::string> leftOut;
  // Overlays count from 1, so slot 0 is passed over. The second bound stops the loop when the
  // layer count runs ahead of the array.
  for (long i = 1; i <= kova::CurrentSession().Records().numberOfGISLayers &&
                   i < static_cast<long>(kova::CurrentSession().Records().gisDraw.size());
       ++i) {
    const std::shared_ptr<clsGISDraw> &overlay =
        kova::CurrentSession().Records().gisDraw[static_cast<std::size_t>(i)];
    if (!overlay)
      continue;
    // A shape file gets no 3D layer. It is reported as left out if the viewer draws maps and the
    // layer is shown.
    if (overlay->IsAShapeFile()) {
      if (mOxel3D->bDrawMaps() && site::LayerIsShown(*overlay))
        leftOut.push_back(site::LayerFileName(*overlay));
      continue;
    }
    // Matched by overlay object, not by file name: a replaced overlay object gets a new layer even
    // for the same file.
    const auto held = std::find_if(mOverlays3D.begin(), mOverlays3D.end(),
                                   [&](const auto &layer) { return layer->overlay() == overlay; });
    kept.push_back(held != mOverlays3D.end() ? *held : std::make_shared<GisOverlay3DLayer>(overlay));
  }
  // Has to run while mOverlays3D still holds the previous list, which is overwritten further down.
  for (const std::shared_ptr<GisOverlay3DLayer> &layer : mOverlays3D)
    if (std::find(kept.begin(), kept.end(), layer) == kept.end())
      RemoveGISLayerIfThere(layer);
  // A layer the viewer holds already is left where it is.
  for (const std::shared_ptr<GisOverlay3DLayer> &layer : kept)
    vbrt::IgnoreErrors(
        [&] { AddGISLayer(layer, std::to_string(reinterpret_cast<std::uintptr_t>(layer.get())), false); });
  mOverlays3D = std::move(kept);
  TellOfShapeFilesLeftOutOf3D(leftOut);
}

void frmMap::TellOfShapeFilesLeftOutOf3D(const std::vector<std::string> &shapeFiles) {
  // insert().second is true the first time a file enters the set, so a later call names just the
  // files not yet told of, and shows no box if there are none.
  QString names;
  for (const std::string &file : shapeFiles)
    if (mShapeFilesToldOf3D.insert(file).second)
      names += QStringLiteral("\r\n") + QString::fromStdString(site::LayerLabelCaption(file));
  if (names.isEmpty())
    return;
  forms::MsgBox(QStringLiteral("The 3D view draws DXF overlays only. These shape file overlays are shown on "
                               "the 2D maps but not in the 3D view:") +
                    names,
                forms::vbOKOnly | forms::vbInformation, QStringLiteral("GIS Overlays"));
}
