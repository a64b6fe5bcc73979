/*
 * Turns what the current picture left in the session into export files and tells the analyst the
 * result. Most exports hand a lambda to Run, which calls the matching modOutputFunctions writer
 * and reports its outcome. A grid conversion takes two steps: WriteIdwGridFile puts the current
 * layer into an .idw file, then a Convert method reads that file, writes the other format and
 * deletes the .idw file. The session's current layer is looked up again for the closing message,
 * so it has to stay the same between the two steps.
 */
#include "main/results/ExportFileWriters.h"

#include <filesystem>

#include "main/core/AnalystPrompts.h"
#include "main/core/CurveValues.h"
#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/core/clslayer.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colLayer.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/ExportOutputFunctions.h"
#include "platform/gridconvert/EsriAsciiGrid.h"
#include "platform/gridconvert/GridConverters.h"
#include "platform/gridconvert/IdwGrid.h"
#include "platform/gridconvert/NumberText.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace results {

namespace {
using namespace modGlobalVariables;
namespace fs = std::filesystem;

// The value of glPictureContent at which ExportGridEstimates asks for Yes or No in place of block
// numbers.
constexpr long kRemedialMap = 10;

std::string Std(const QString &text) {
  return text.toStdString();
}

void Tell(const std::string &text) {
  kova::Prompts().Tell(text);
}

std::string OpeningFailure(const std::string &description) {
  return "An error (" + description + ") occurred while opening your output file.  Terminating export.";
}

std::string IdwFailure(const std::string &description) {
  return "An error occurred while creating the .idw file.  Error " + description;
}

// Tells the analyst what went wrong; silent on full success, as every export is.
void Report(const ExportOutcome &outcome, const std::string &path) {
  // The order of the tests matters: a file that never opened also has written == false, and would
  // otherwise be reported as a failure while writing. Left-out lines are mentioned only for a file
  // that was really written.
  if (!outcome.opened) {
    Tell(OpeningFailure(outcome.error));
    return;
  }
  if (!outcome.written) {
    Tell("An error (" + outcome.error + ") occurred while writing your output file " + path +
         ".  Nothing was exported.");
    return;
  }
  if (outcome.omittedLines > 0)
    Tell("The export file " + path + " is incomplete: " + std::to_string(outcome.omittedLines) +
         " line(s) could not be formed from the picture's values and were left out.");
}

// Runs an export that first needs the current contaminant's records; a record that is not
// there ends the export as an opening failure would, before any file is made.
template <class Export> void Run(const QString &path, Export exportFile) {
  // The lambda runs inside the try block, so record lookups belong in it and not before the call
  // to Run. Only vbrt::RtError becomes a message here; any other exception goes on to the caller.
  try {
    Report(exportFile(Std(path)), Std(path));
  } catch (const vbrt::RtError &error) {
    Tell(OpeningFailure(error.Description()));
  }
}

// Finds the record under the contaminant's number written as text, for example "3". It raises
// unless the collection, the record, its grid definition and its layers are all there, which is
// why callers dereference GridDefinition() and Layers() without a test. The reference does not own
// the record, which must stay alive while it is used.
const clsGeospatialParameters &CurrentEstimation(const kova::Session &session) {
  if (!session.Records().geospatialParameters)
    vbrt::Raise(91);
  const auto &estimation =
      session.Records().geospatialParameters->Item(std::to_string(session.CurrentContaminant()));
  if (!estimation || !estimation->GridDefinition() || !estimation->Layers())
    vbrt::Raise(91);
  return *estimation;
}

// The values a point picture shows at its samples: those its producer left, one per sample,
// or the measured values when it left none.
const std::vector<double> &PointValues(const CurrentAnalyteData &a) {
  // Equal length is the only sign that the plotted values belong to these samples. With 51 sample
  // values, 51 plotted values are used, while 0 or 40 make the export fall back to the measured
  // values.
  return a.plottedValues.size() == a.sampleValues.size() ? a.plottedValues : a.sampleValues;
}

modOutputFunctions::ExportPoints Points(const kova::Session &session) {
  const CurrentAnalyteData &a = session.Analyte();
  // The fields are given by position. Eastings, northings, depths and values are all lists of
  // numbers, so swapping two of them would still compile and would put numbers under the wrong
  // heading.
  return {a.sampleEastings, a.sampleNorthings, a.sampleDepths, PointValues(a), session.Settings().dataAre3D};
}

// Element 0 of the sample arrays is not a sample, so 51 elements mean 50 points. The empty case is
// handled apart because subtracting 1 from it would give -1.
long NumberOfPoints(const CurrentAnalyteData &a) {
  return a.sampleValues.empty() ? 0 : static_cast<long>(a.sampleValues.size()) - 1;
}

// The current layer's blocks as the grid file holds them; raises when the layer has no
// range of values in the block array.
gridconvert::IdwGrid CurrentLayerGrid(const kova::Session &session) {
  const clsGeospatialParameters &estimation = CurrentEstimation(session);
  const clsGridDefinition &g = *estimation.GridDefinition();
  const colLayer &layers = *estimation.Layers();
  const auto layer = layers.CurrentLayer();
  if (!layer)
    vbrt::Raise(5, "there is no current layer");
  const long nx = g.NumberOfX(), ny = g.NumberOfY();
  const std::vector<double> &values = session.Analyte().blockValues;
  // Blocks are stored layer after layer from index 1. With nx = 10, ny = 5 and ZOrder 2, first is
  // 1 * 50 + 1 = 51 and the layer takes elements 51 to 100, so the array needs at least 101
  // elements.
  const long first = (layer->ZOrder() - 1) * nx * ny + 1;
  // The lower bounds are needed as well as the size test. With 50 blocks to a layer, a ZOrder of 0
  // would give first = -49 and a sum of 1, which passes the size test although the copy would
  // start before the array.
  if (nx < 1 || ny < 1 || layer->ZOrder() < 1 || layer->ZOrder() > layers.NumberOfLayers() ||
      static_cast<std::size_t>(first + nx * ny) > values.size())
    vbrt::Raise(9, "the current layer has no estimated blocks");
  gridconvert::IdwGrid grid;
  grid.xSize = g.XSize(), grid.ySize = g.YSize(), grid.zThickness = layer->ZThickness();
  grid.xBegin = g.Xbegin(), grid.yBegin = g.Ybegin(), grid.zMinimum = layer->ZMinimum();
  grid.xEnd = g.XEnd(), grid.yEnd = g.YEnd(), grid.zMaximum = layer->ZMaximum();
  grid.nx = nx, grid.ny = ny;
  // The copy moves from counting at 1 to counting at 0: element `first` of the session's array
  // becomes grid.values[0].
  grid.values.assign(values.begin() + first, values.begin() + first + nx * ny);
  return grid;
}

// What the analyst is told of an ESRI grid of blocks that are not square (the current
// grid's, which the grid file was written from); empty for square blocks.
std::string CellShapeNote(const kova::Session &session) {
  double xSize = 0, ySize = 0;
  // The note is only an addition to a success message, so a record that cannot be found gives no
  // note instead of an error.
  try {
    const clsGridDefinition &g = *CurrentEstimation(session).GridDefinition();
    xSize = g.XSize(), ySize = g.YSize();
  } catch (const vbrt::RtError &) {
    return {};
  }
  if (gridconvert::HasSquareCells(xSize, ySize))
    return {};
  std::string sizes;
  gridconvert::AppendGeneralNumber(sizes, xSize);
  sizes += " by ";
  gridconvert::AppendGeneralNumber(sizes, ySize);
  // The text brings its own line breaks because it is appended straight after the layer note,
  // which may be empty.
  return "\r\rIts blocks are not square (" + sizes +
         "): the file gives their width and height on the lines dx and dy instead of one cellsize. GDAL "
         "reads it, but most other programs that read ESRI ASCII grids need square cells and refuse it.";
}

// What the analyst is told of the layer a grid export wrote (the current one, which the grid
// file was written from) when the estimate has more than one; empty otherwise.
std::string LayerNote(const kova::Session &session) {
  try {
    const colLayer &layers = *CurrentEstimation(session).Layers();
    const auto layer = layers.CurrentLayer();
    // The null test also guards the dereferences below. With a single layer there is nothing to
    // tell apart, so no note is made.
    if (!layer || layers.NumberOfLayers() < 2)
      return {};
    // A layer without thickness is shown as one level, such as "Z = 5". Otherwise the lower bound
    // is included and the upper one is not: a layer from 0 to 10 reads "0 <= Z < 10", so a level
    // shared by two adjoining layers is claimed by the upper one alone.
    const std::string depths =
        layer->ZMinimum() == layer->ZMaximum()
            ? "Z = " + vbrt::GeneralNumber(layer->ZMinimum())
            : vbrt::GeneralNumber(layer->ZMinimum()) + " <= Z < " + vbrt::GeneralNumber(layer->ZMaximum());
    return "  It holds layer " + std::to_string(layer->ZOrder()) + " of " +
           std::to_string(layers.NumberOfLayers()) + " (" + depths +
           "), the layer on show: show another layer to export that one.";
  } catch (const vbrt::RtError &) {
    return {};
  }
}

using EarthVisionConverter = int (*)(const fs::path &, const std::string &, const fs::path &, std::string &);

// The common body of the 2D and 3D conversions, which differ only in the converter function and in
// the format name `what` used in the failure message. The converter fills `error`, which is shown
// when it fails.
void ConvertToEarthVision(EarthVisionConverter convert, const char *what, const QString &idwFolder,
                          const QString &idwFile, const QString &folder, const QString &fileName,
                          const std::string &layerNote) {
  const fs::path idw = fs::path(Std(idwFolder)) / Std(idwFile);
  std::string error;
  const int result = convert(idw, Std(fileName), fs::path(Std(folder)), error);
  std::error_code ignored;
  // The .idw file is an intermediate file and is removed whether or not the conversion worked. The
  // overload with an error code does not throw for a file that cannot be removed, so the analyst
  // still gets the message about the conversion itself.
  fs::remove(idw, ignored);
  // Only a positive result counts as success; zero and negative results both lead to the failure
  // message.
  if (result > 0)
    Tell("The New File Has been Created in " + (fs::path(Std(folder)) / Std(fileName)).string() + layerNote);
  else
    Tell(std::string("The ") + what + " grid could not be written (" + error +
         ").  Conversion Unsuccessful.");
}
} // namespace

void ExportFileWriters::ExportDataPoints(const QString &path) {
  const kova::Session &session = mSession;
  const CurrentAnalyteData &a = session.Analyte();
  // Run calls the lambda before it returns, so capturing locals by reference is enough. The line
  // count comes from the sample values, not from the coordinates: with 51 values but 41 eastings,
  // 50 lines are tried and the last 10 are reported as left out, not silently dropped.
  Run(path, [&](const std::string &p) {
    return modOutputFunctions::ExportDataPoints(p, Points(session), NumberOfPoints(a));
  });
}

void ExportFileWriters::ExportCrossValidationScreen(const QString &path) {
  const kova::Session &session = mSession;
  const CurrentAnalyteData &a = session.Analyte();
  Run(path, [&](const std::string &p) {
    // No count is passed here: the writer goes by the number of eastings and uses dataIncluded to
    // choose the samples.
    return modOutputFunctions::ExportCrossValidationScreen(p, Points(session), a.dataIncluded);
  });
}

void ExportFileWriters::ExportDataScreen(const std::vector<bool> &screenFlags, const QString &path) {
  const kova::Session &session = mSession;
  const CurrentAnalyteData &a = session.Analyte();
  // Without a remedial design the goal is empty, and the last column heading is then just "Exceeds
  // ".
  const std::string goal = session.Records().remedialDesign
                               ? session.Records().remedialDesign->DecisionGoalDescription()
                               : std::string();
  Run(path, [&](const std::string &p) {
    return modOutputFunctions::ExportDataScreen(p, Points(session), NumberOfPoints(a), screenFlags, goal);
  });
}

void ExportFileWriters::ExportHistogramBins(const QString &path) {
  Run(path, [&](const std::string &p) {
    // The number of lines follows the setting, not the arrays, so arrays shorter than the setting
    // show up as left-out lines.
    return modOutputFunctions::ExportHistogramBins(p, mSession.Curves().histogramBinValues,
                                                   mSession.Curves().histogramBinFrequencies,
                                                   mSession.Settings().numberOfHistogramBins);
  });
}

void ExportFileWriters::ExportGridEstimates(const QString &path) {
  Run(path, [&](const std::string &p) {
    // Looked up inside the lambda so that Run catches the error raised for a missing record.
    const clsGeospatialParameters &estimation = CurrentEstimation(mSession);
    const clsGridDefinition &g = *estimation.GridDefinition();
    const CurrentAnalyteData &a = mSession.Analyte();
    // Also filled by position. The empty braces stand for layerDepths, which the loop below fills.
    modOutputFunctions::ExportBlocks blocks{g.NumberOfX(),
                                            g.NumberOfY(),
                                            g.Xbegin(),
                                            g.Ybegin(),
                                            g.XSize(),
                                            g.YSize(),
                                            {},
                                            a.blockValues,
                                            a.blockIncluded,
                                            glPictureContent == kRemedialMap};
    const colLayer &layers = *estimation.Layers();
    // Layers are fetched by number, in ascending order, because the writer pairs each depth with
    // the next nx * ny blocks. Another order would put depths beside the wrong blocks, and the
    // number of depths decides how many layers are written.
    for (long L = 1; L <= layers.NumberOfLayers(); ++L)
      blocks.layerDepths.push_back(layers.Item(std::to_string(L))->VerticalInterpolationPoint());
    return modOutputFunctions::ExportGridEstimates(p, blocks);
  });
}

bool ExportFileWriters::WriteIdwGridFile(const QString &pathWithoutExtension) {
  std::string error;
  try {
    // CurrentLayerGrid is an argument, so it finishes before WriteIdwFile starts, and a missing
    // layer raises before any writing. Both ways of failing leave their reason in `error` and meet
    // at the message below. The extension is added here, whereas the Convert methods use the file
    // name they are given unchanged.
    if (gridconvert::WriteIdwFile(Std(pathWithoutExtension) + ".idw", CurrentLayerGrid(mSession), error))
      return true;
  } catch (const vbrt::RtError &e) {
    error = e.Description();
  }
  Tell(IdwFailure(error));
  return false;
}

void ExportFileWriters::ConvertIdwToArcViewGrid(const QString &idwFolder, const QString &idwFile,
                                                const QString &folder, const QString &gridName) {
  const fs::path idw = fs::path(Std(idwFolder)) / Std(idwFile);
  const fs::path grid = fs::path(Std(folder)) / Std(gridName);
  std::string error;
  // Unlike the Earth Vision conversions, any result other than zero counts as success here.
  const int result = gridconvert::write_grid(idw, grid, error);
  std::error_code ignored;
  // Removed after success and failure alike; a failed removal is ignored and does not change the
  // message.
  fs::remove(idw, ignored);
  // The grid path is held without an extension, so the message adds ".asc". Both notes may be
  // empty, and they describe the session's current grid and layer, not anything read back from the
  // file.
  if (result != 0)
    Tell("File successfully converted and saved in \r" + grid.string() + ".asc" + LayerNote(mSession) +
         CellShapeNote(mSession));
  else
    Tell("An Error occurred while converting the IDW file to an ESRI file.");
}

void ExportFileWriters::ConvertIdwToEarthVision2DGrid(const QString &idwFolder, const QString &idwFile,
                                                      const QString &folder, const QString &fileName) {
  // The layer note is made before the conversion runs, since it is passed as an argument.
  ConvertToEarthVision(gridconvert::Idw2DInEvOut, "Earth Vision 2D", idwFolder, idwFile, folder, fileName,
                       LayerNote(mSession));
}

void ExportFileWriters::ConvertIdwToEarthVision3DGrid(const QString &idwFolder, const QString &idwFile,
                                                      const QString &folder, const QString &fileName) {
  ConvertToEarthVision(gridconvert::Idw3DInEvOut, "Earth Vision 3D", idwFolder, idwFile, folder, fileName,
                       LayerNote(mSession));
}

void ExportFileWriters::ExportGridSpecification(const QString &path) {
  Run(path, [&](const std::string &p) {
    // The dereference relies on CurrentEstimation having raised if there is no grid definition.
    return modOutputFunctions::ExportGridSpecification(p, *CurrentEstimation(mSession).GridDefinition());
  });
}

void ExportFileWriters::ExportNewSampleLocations(const QString &path) {
  const CurrentAnalyteData &a = mSession.Analyte();
  // Depths are used only when they cover all the eastings. With 21 eastings and 15 depths, all 20
  // locations are written with an empty depth field; passing true would instead lose locations 15
  // to 20.
  const bool hasDepths =
      mSession.Settings().dataAre3D && a.newSampleDepths.size() >= a.newSampleEastings.size();
  Run(path, [&](const std::string &p) {
    return modOutputFunctions::ExportNewSampleLocations(p, a.newSampleEastings, a.newSampleNorthings,
                                                        a.newSampleDepths, hasDepths);
  });
}

void ExportFileWriters::ExportBlockScaleCostCurve(const QString &path) {
  Run(path, [&](const std::string &p) {
    return modOutputFunctions::ExportCostCurve(p, mSession.Curves().costCurveX, mSession.Curves().costCurveY);
  });
}

void ExportFileWriters::ExportSiteScaleCostCurve(const QString &path) {
  // Both scales read the same costCurveX and costCurveY, so the file holds whichever curve the
  // session has at that moment.
  ExportBlockScaleCostCurve(path);
}

void ExportFileWriters::ExportCDFValues(const std::vector<double> &values,
                                        const std::vector<double> &frequencies, const QString &path) {
  // The curve comes from the caller's arrays, not from the session, and the writer takes the
  // number of lines from `values`.
  Run(path,
      [&](const std::string &p) { return modOutputFunctions::ExportCDFValues(p, values, frequencies); });
}

const clsVariographyCutoff *CurrentVariogramCutoff(const kova::Session &session, std::string &missing) {
  const auto &sets = session.Records().variographySets;
  const std::string key = std::to_string(session.CurrentContaminant());
  // Contains is asked first so that Item is called only for a key that is there. The plain pointer
  // does not own the set, so the cutoff returned at the end is usable only while the set exists.
  const clsVariographySet *set = sets && sets->Contains(key) ? sets->Item(key).get() : nullptr;
  if (!set) {
    missing = "There is no variogram of the current contaminant yet.";
    return nullptr;
  }
  const long index = session.Settings().cutoffIndex;
  // Both ends are accepted: 0 and 10 pass, -1 and 11 do not. The test has to come before
  // Cutoff(index) is called.
  if (index < 0 || index > 10) {
    missing = "No variogram cutoff of the current contaminant is chosen.";
    return nullptr;
  }
  return &set->Cutoff(index);
}

void ExportFileWriters::ExportVariogramValues(const QString &path) {
  std::string missing;
  // Looked up before Run because a missing variogram has its own explanation; raised inside Run,
  // it would be worded as a failure to open the file.
  const clsVariographyCutoff *cutoff = CurrentVariogramCutoff(mSession, missing);
  if (!cutoff) {
    Tell(missing + "  Nothing was exported.");
    return;
  }
  Run(path, [&](const std::string &p) { return modOutputFunctions::ExportVariogramValues(p, *cutoff); });
}

} // namespace results
