#pragma once
// The curves the last graph pictures leave behind for the canvas's line tools and the
// exports: the cost curve of the cost pictures (x and y values), the current CDF curve
// (values and cumulative frequencies), the histogram bins (upper edges and counts) and the
// model variogram curves ([curve][point]). 1-based, entry 0 unused; empty before such a
// picture.
#include <vector>

namespace kova {

struct PictureCurves {
  std::vector<double> costCurveX;
  std::vector<double> costCurveY;
  std::vector<double> cdfValues;
  std::vector<double> cdfFrequencies;
  std::vector<double> histogramBinValues;
  std::vector<long> histogramBinFrequencies;
  std::vector<double> modelCurveDistances;
  std::vector<std::vector<double>> modelCurveValues;
  long numberOfModelCurves = 0;
};

} // namespace kova
