#pragma once
// Which exporters write the current picture's numbers to a chosen file, and with which
// file names. The decision reads a snapshot of the program state and calls the
// exporters through an interface, so the file writers stay with their owner.
#include <QString>
#include <vector>

#include "main/results/ExportWriters.h"

// The program state that the export decision reads.
struct ExportSituation {
  long pictureContent = 0;
  long storedResultType = 0; // the content of a results-gallery picture (content 41)
  long mediaId = 0;
  long samplingChoice = 0;
  long decisionFrameworkScale = 0;           // 1 block, 2 site
  bool variogramCutoffParameterized = false; // major or minor direction of the current cutoff
  QString programFolder;
  std::vector<bool> screenFlags; // of a data screen: True where a point exceeds the goal
  std::vector<double> cdfValues;
  std::vector<double> cdfFrequencies;
};

// Told when a variogram picture is exported whose current cutoff has no computed direction.
inline constexpr const char *kNoVariogramLags =
    "The current cutoff of the variogram has no computed lags in either direction.  Nothing was exported.";

// The program's state as the export decision reads it.
ExportSituation CurrentExportSituation();

// Runs the exporters that apply to the picture for `folder` (no closing separator) and
// `fileName` (with its extension). A grid picture with an ending other than .csv, .adf,
// .2grd or .3grd (compared exactly) is refused with a message and writes nothing. The grid
// file of a grid conversion goes to the program folder (Earth Vision) or to the chosen folder
// (the ESRI grid, which needs no ArcView installation); a grid file that could not be
// written is not converted. A variogram picture whose current cutoff has no computed
// direction writes nothing and says so (kNoVariogramLags).
void RunPictureExport(const ExportSituation &situation, results::ExportWriters &writers,
                      const QString &folder, const QString &fileName);
