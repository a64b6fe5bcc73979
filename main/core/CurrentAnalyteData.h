#pragma once
// The samples of the analyte the analyst is looking at, as the last retrieval left them,
// and what the last picture computed from them. The step panel's checks, the point
// information grid and the results gallery all read these one copy; a retrieval of another
// contaminant's samples (the pooled checks do that) replaces them until the current
// analyte's samples are retrieved again.
#include <string>
#include <vector>

struct CurrentAnalyteData {
  // One entry per sample (a duplicate group counts once), 1-based; entry 0 unused.
  std::vector<double> sampleValues{0.0};
  std::vector<double> sampleEastings{0.0}, sampleNorthings{0.0}, sampleDepths{0.0};
  std::vector<bool> dataIncluded{false};
  // Whether each sample is a detect; a sample without an entry counts as one.
  std::vector<bool> sampleDetects{false};
  // The row id of each sample (below 1 for a sample without a row of its own) and the
  // value the picture plots for it.
  std::vector<long> sampleRecordIds{0};
  std::vector<double> plottedValues{0.0};
  // The text shown beside each sample on a map: a field of its row, its plotted value or
  // nothing, as the data label list chooses; the label search looks for a sample by it.
  std::vector<std::string> sampleLabels{""};
  bool depthsPresent = false;
  // The sample indexes listed in the point information grid (1-based, entry 0 unused).
  std::vector<long> selectedPoints{0};
  // Block include flags of the estimation grid and the block values of the last estimation.
  std::vector<bool> blockIncluded;
  std::vector<double> blockValues;
  // What the last picture's estimation told of samples its search could not take (shown
  // with the picture); empty when it took them all or did not estimate.
  std::string estimationNote;
  // The last point result at the sample locations, with its screened-out and include flags.
  std::vector<double> pointValues;
  std::vector<bool> pointScreenedOut, pointIncluded;
  // The new sample locations of the last sample design.
  std::vector<double> newSampleEastings, newSampleNorthings, newSampleDepths;
  // The rose diagram's value table [angle][value], entry 0 unused in both.
  std::vector<std::vector<double>> roseValues;

  // The values a map shows at its samples: those the picture's producer left, one per sample
  // (the errors of a cross validation, the risks of a point-risk map, the 1 or 0 of a
  // probability map for a sample above or not above the goal), or the measured values when
  // it left none for these samples.
  const std::vector<double> &PlottedSampleValues() const {
    return plottedValues.size() == sampleValues.size() ? plottedValues : sampleValues;
  }
};
