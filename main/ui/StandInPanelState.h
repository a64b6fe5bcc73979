#pragma once
// STAND-IN for program-wide values that the step panel reads and that their owning parts
// of the program do not hold yet: the current analyte's retrieved sample values, its 3D
// data flag and the sampling step's design-type-by-position table.
#include <functional>
#include <string>
#include <vector>

struct StandInPanelState {
  std::vector<double> sampleValues{0.0}; // 1-based; entry 0 unused
  bool threeDData = false;
  std::vector<bool> logNormal;              // by contaminant number
  std::vector<long> designTypeOfComboIndex; // 0-based combo position -> design type
  // Contaminant number of each entry of the main window's data name list (1-based;
  // entry 0 answers an empty selection).
  std::vector<long> contaminantOfAnalytePosition{0};
  std::string priorLayerDesignName; // the layer design of the current prior data set
  std::vector<long> methodOfComboIndex;           // interpolation list position + 1 -> method
  std::vector<long> correlationModelOfComboIndex; // correlation model list position -> model code
  bool threeDFramework = false;                   // set when a project is loaded
  // The current analyte's sample coordinates and data include flags (1-based, as the
  // values), the block include flags of the estimation grid, the automatic variogram fit
  // flag, and the retrieval of a contaminant's samples into these arrays (by number).
  std::vector<double> sampleEastings{0.0}, sampleNorthings{0.0}, sampleDepths{0.0};
  std::vector<bool> dataIncluded{false};
  std::vector<bool> blockIncluded;
  bool autoFitInProgress = false;
  std::function<void(long contaminant)> retrieveAnalyteData;
  // The point information grid: the current analyte's record ids (below 1 for a sample
  // without a row of its own) and plotted values (1-based, as the values), whether the
  // samples carry depths, and the sample indexes listed in the grid (1-based, entry 0 unused).
  std::vector<long> sampleRecordIds{0};
  std::vector<double> plottedValues{0.0};
  bool depthsPresent = false;
  std::vector<long> selectedPoints{0};
  // What the last picture computed, as the results gallery stores it: block values of the
  // last estimation (block include flags above), the values of the last point result at
  // the sample locations above with their screened-out and include flags, the new sample
  // locations of the last design, the rose value table [angle][value] (entry 0 unused in
  // both), the print-layer-with-sample flag and the flag that makes the step panel
  // rebuild the analysis.
  std::vector<double> blockValues;
  std::vector<double> pointValues;
  std::vector<bool> pointScreenedOut, pointIncluded;
  std::vector<double> newSampleEastings, newSampleNorthings, newSampleDepths;
  std::vector<std::vector<double>> roseValues;
  bool printLayerWithSample = false;
  bool rebuildAnalysis = false;
};

StandInPanelState &PanelStateStandIn();
