/*
 * Opens, reads, styles and removes GIS overlay layers and refreshes the program-wide extent. A
 * chosen path is tested for opening and then read into a new layer, whose flag and colour go
 * through the same setters as later edits. A shape file keeps its state in its shape file record
 * and a DXF file in the layer itself, so the accessors branch on the kind. Failures to open or
 * interpret a file come back as text for the analyst.
 */
#include "main/site/GisOverlayList.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "main/core/Session.h"
#include "main/core/TestOpenMessages.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "platform/gis/LocalFile.h"
#include "platform/vbrt/RtError.h"

namespace site {

namespace {

constexpr size_t kCaptionLength = 35;

std::string MessageForErrno(int error) {
  return fileopen::TestOpenMessage(fileopen::ClassOfOpenError(error));
}

} // namespace

// The dots are added to the 35 characters kept, so a 40-character path gives a caption of 38
// characters.
std::string LayerLabelCaption(const std::string &path) {
  if (path.size() <= kCaptionLength)
    return path;
  return "..." + path.substr(path.size() - kCaptionLength);
}

bool IsShapeFilePath(const std::string &path) {
  // Without this test a shorter path would wrap the unsigned start position and make substr throw.
  if (path.size() < 4)
    return false;
  std::string ending = path.substr(path.size() - 4);
  for (char &c : ending)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ending == ".shp";
}

// The checks run from the cheapest to the actual open, and the first that fails supplies the
// message. The file is opened only after its kind is known, since opening a pipe could wait for a
// writer.
std::string OpenForReadingFailure(const std::string &path) {
  if (path.empty())
    return MessageForErrno(ENOENT);
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  // A missing file can also set the error code, so it is let through here and reported as ENOENT
  // below.
  if (error && status.type() != std::filesystem::file_type::not_found)
    return MessageForErrno(error.value());
  if (status.type() == std::filesystem::file_type::not_found)
    return MessageForErrno(ENOENT);
  if (std::filesystem::is_directory(status))
    return MessageForErrno(EISDIR);
  const std::string why = gis::WhyNotARegularLocalFile(path);
  if (!why.empty())
    return "The file '" + path + "' " + why + ", and cannot be read as a layer.";
  errno = 0;
  std::FILE *file = std::fopen(path.c_str(), "rb");
  if (!file)
    return MessageForErrno(errno);
  std::fclose(file);
  return {};
}

std::shared_ptr<clsGISDraw> ReadOverlayFile(const std::string &path, long colour, bool shown,
                                            std::string &failure) {
  failure.clear();
  auto layer = std::make_shared<clsGISDraw>();
  if (IsShapeFilePath(path)) {
    auto info = std::make_shared<clsShapeFileInformation>();
    info->setShapeFileName(path);
    layer->setShapeFileInformation(info);
    // A translation file that cannot be written says why, in the system's own terms.
    std::string why;
    // An error raised here is only noted; whether the layer is accepted depends on Translated()
    // alone. The noted text therefore reaches the analyst only when the translation did not
    // complete.
    try {
      info->TranslateShapeFile();
    } catch (const vbrt::RtError &e) {
      why = " (" + e.Description() + ")";
    }
    if (!info->Translated()) {
      // The translator's own reason comes first, as the analyst needs it to mend the file.
      const std::string &reason = info->TranslationFailure();
      failure = (reason.empty() ? std::string() : reason + "\r") + "Error interpreting the shape file " +
                path + why + ".";
      return nullptr;
    }
  } else {
    layer->setDXFFile(path);
    layer->Translate();
    if (!layer->Translated()) {
      const std::string &reason = layer->TranslationFailure();
      failure =
          (reason.empty() ? std::string() : reason + "\r") + "Error interpreting the DXF file " + path + ".";
      return nullptr;
    }
  }
  SetLayerShown(*layer, shown);
  SetLayerColour(*layer, colour);
  return layer;
}

std::string LayerFileName(const clsGISDraw &layer) {
  return layer.IsAShapeFile() ? layer.ShapeFileInformation()->ShapeFileName() : layer.DXFFile();
}

bool LayerIsShown(const clsGISDraw &layer) {
  return layer.IsAShapeFile() ? layer.ShapeFileInformation()->ShapeFileLayerIsOn() : layer.LayerOn();
}

long LayerColour(const clsGISDraw &layer) {
  return layer.IsAShapeFile() ? layer.ShapeFileInformation()->ShapeFileColor() : layer.LayerColor();
}

// The layer's own flag is set for both kinds, and a shape file's record as well, because
// LayerIsShown reads the record for a shape file.
void SetLayerShown(clsGISDraw &layer, bool shown) {
  layer.setLayerOn(shown);
  if (layer.IsAShapeFile())
    layer.ShapeFileInformation()->setShapeFileLayerIsOn(shown);
}

void SetLayerColour(clsGISDraw &layer, long colour) {
  if (layer.IsAShapeFile())
    layer.ShapeFileInformation()->setShapeFileColor(colour);
  else
    layer.setLayerColor(colour);
}

// A position outside the count or the list changes nothing, so element 0 cannot be removed.
void RemoveLayer(GisLayerList &layers, long &count, long position) {
  if (position < 1 || position > count || position >= static_cast<long>(layers.size()))
    return;
  layers.erase(layers.begin() + position);
  --count;
  // Keeps the list at element 0 plus the counted layers. With three layers, removing position 2
  // moves layer 3 to position 2, the count becomes 2 and the size 3.
  layers.resize(static_cast<size_t>(count + 1));
}

void RecomputeGisExtent() {
  // Without picture properties the flag starts as false and is not written back.
  bool shown = kova::CurrentSession().Records().pictureProperties &&
               kova::CurrentSession().Records().pictureProperties->ShowingGIS(),
       done = false;
  // Any limit the call leaves unset is stored as 0 in the extent.
  double maxX = 0, minX = 0, maxY = 0, minY = 0;
  modMiscellaneousCode::GISLayerExtents(kova::CurrentSession().Records().numberOfGISLayers,
                                        kova::CurrentSession().Records().gisDraw, maxX, minX, maxY, minY,
                                        shown, done);
  // With no layer on, the overlays are no longer shown.
  if (kova::CurrentSession().Records().pictureProperties)
    kova::CurrentSession().Records().pictureProperties->setShowingGIS(shown);
  kova::CurrentSession().Records().gisExtent.MinimumEasting = minX;
  kova::CurrentSession().Records().gisExtent.MaximumEasting = maxX;
  kova::CurrentSession().Records().gisExtent.MinimumNorthing = minY;
  kova::CurrentSession().Records().gisExtent.MaximumNorthing = maxY;
}

} // namespace site
