// The "GIS Table": the overlay files of a project kept by path, colour and on flag.
#include "main/core/AnalystPrompts.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "main/site/GisOverlayList.h"
#include "platform/gis/LocalFile.h"

#include <QFile>
#include <QString>

#include <algorithm>

using namespace projecttables;

namespace modDatabaseOperations {

namespace {

// Only a regular local file: a project file from elsewhere may name a device, a pipe or a
// virtual path that would block or fetch.
bool FileCanBeRead(const std::string &path) {
  return gis::IsRegularLocalFile(path);
}

} // namespace

// Row 1 is seeded with a count of "0" because both the writer and the reader seek that row first
// and raise when it is missing.
void CreateGISTable(dao::Database &db, bool &ok) {
  ok = false;
  CreateKeyedTable(db, "GIS Table",
                   {{"Miscellaneous", dao::dbText, true},
                    {"GISFiles", dao::dbText, true},
                    {"LayerColor", dao::dbText, true},
                    {"LayerOn", dao::dbText, true},
                    {"TableIndexer", dao::dbLong}});
  auto rs = OpenKeyed(db, "GIS Table");
  rs->AddNew();
  rs->Set("Miscellaneous", "0");
  rs->Set("TableIndexer", 1L);
  rs->Update();
  rs->Close();
  ok = true;
}

// The Miscellaneous column has its own meaning by row: row 1 holds the layer count, row 2 the
// shown flag. The other columns of row k describe layer k, so rows 1 and 2 each serve two
// purposes.
void WriteGISTable(dao::Database &db, long numberOfLayers, bool showingGIS, const GISLayerList &layers) {
  auto rs = OpenKeyed(db, "GIS Table");
  SeekRowOrRaise(*rs, 1L);
  rs->Edit();
  rs->Set("Miscellaneous", NumberText(numberOfLayers));
  rs->Update();
  // Without layers only the count changes. Rows of earlier layers may remain, but the reader stops
  // at a count of zero and does not look at them.
  if (numberOfLayers < 1) {
    rs->Close();
    return;
  }
  // The flag needs row 2 even for a single layer. With one layer and a newly created table, needed
  // is 2 and the loop adds row 2, whose path stays Null.
  const long needed = std::max(2L, numberOfLayers);
  // Numbering goes on from the record count, which relies on the existing rows being numbered from
  // 1 without gaps.
  for (long row = CountRecords(rs.get()) + 1; row <= needed; ++row) {
    rs->AddNew();
    rs->Set("TableIndexer", row);
    rs->Update();
  }
  SeekRowOrRaise(*rs, 2L);
  rs->Edit();
  rs->Set("Miscellaneous", FlagText(showingGIS));
  rs->Update();
  for (long k = 1; k <= numberOfLayers; ++k) {
    const clsGISDraw &layer = *layers.at(static_cast<size_t>(k));
    SeekRowOrRaise(*rs, k);
    rs->Edit();
    // The kind of file is not stored: both kinds share the same three columns, and the reader
    // hands over only path, colour and flag.
    if (layer.IsAShapeFile()) {
      const auto &info = *layer.ShapeFileInformation();
      rs->Set("GISFiles", info.ShapeFileName());
      rs->Set("LayerColor", NumberText(info.ShapeFileColor()));
      rs->Set("LayerOn", FlagText(info.ShapeFileLayerIsOn()));
    } else {
      rs->Set("GISFiles", layer.DXFFile());
      rs->Set("LayerColor", NumberText(layer.LayerColor()));
      rs->Set("LayerOn", FlagText(layer.LayerOn()));
    }
    rs->Update();
  }
  rs->Close();
}

void ReadGISTable(dao::Database &db, long &numberOfLayers, clsPictureProperties &picture, long &loadedLayers,
                  GISLayerList &layers, bool &ok, std::vector<double> &gisExtent,
                  std::vector<std::string> *unreadable) {
  ok = false;
  loadedLayers = 0;
  // Whatever happens, the counts end equal to the number of layers in the list.
  struct CountsFollowList {
    long &n, &m;
    GISLayerList &list;
    bool active = false;
    ~CountsFollowList() {
      // Slot 0 of the list is a placeholder, hence the minus one. As a destructor this also runs
      // when a later row raises.
      if (active)
        n = m = static_cast<long>(list.size()) - 1;
    }
  } counts{numberOfLayers, loadedLayers, layers};

  auto rs = OpenKeyed(db, "GIS Table");
  SeekRowOrRaise(*rs, 1L);
  const long stored = TextToLong(rs->Fields("Miscellaneous").Value());
  numberOfLayers = stored;
  if (stored > 0) {
    layers.assign(1, nullptr);
    // Armed only after the list is reset, so a failure on row 1 leaves the caller's list alone.
    counts.active = true;
    SeekRowOrRaise(*rs, 2L);
    picture.setShowingGIS(TextToLong(rs->Fields("Miscellaneous").Value()) != 0);
    // k counts stored rows, not list slots. If the second of three files is skipped, rows 1 and 3
    // land in slots 1 and 2 and both counts end at 2.
    for (long k = 1; k <= stored; ++k) {
      SeekRowOrRaise(*rs, k);
      const dao::Value pathValue = rs->Fields("GISFiles").Value();
      const std::string path = pathValue.IsNull() ? std::string() : pathValue.AsString();
      if (!FileCanBeRead(path)) {
        if (unreadable)
          unreadable->push_back(path);
        continue;
      }
      const long color = TextToLong(rs->Fields("LayerColor").Value());
      const bool on = TextToLong(rs->Fields("LayerOn").Value()) != 0;
      std::string failure;
      auto layer = site::ReadOverlayFile(path, color, on, failure);
      if (!layer) {
        kova::Prompts().Tell(failure + "  This layer will not be included.");
        continue;
      }
      layers.push_back(layer);
      // Counted after the push, so that the number passed below is the new layer's index.
      ++loadedLayers;
      // A scratch copy of the shown flag: the picture properties keep theirs.
      bool scratchShowing = picture.ShowingGIS(), done = false;
      double maxE = 0, minE = 0, maxN = 0, minN = 0;
      modMiscellaneousCode::GISLayerExtents(loadedLayers, layers, maxE, minE, maxN, minN, scratchShowing,
                                            done);
      // The order differs from the call above: minimum before maximum, easting before northing.
      gisExtent.assign({minE, maxE, minN, maxN});
    }
    numberOfLayers = loadedLayers;
  }
  rs->Close();
  // Skipped layers do not count as failure.
  ok = true;
}

} // namespace modDatabaseOperations
