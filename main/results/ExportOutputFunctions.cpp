/*
 * Writes the exports as comma-separated text. The functions follow one pattern: open an
 * ExportFile, write a header and the data lines if it opened, and return Finish, which also
 * carries the reason for a failed opening. Sample, bin, curve and block arrays are read from index
 * 1, and Has checks an index before it is used. A value beyond the end of its array spoils its
 * line, which EndLine then drops and counts, while a line skipped on purpose is not counted.
 */
#include "main/results/ExportOutputFunctions.h"

#include "main/core/clsGridDefinition.h"
#include "main/core/clsVariographyCutoff.h"
#include "platform/gridconvert/IdwGrid.h"

namespace modOutputFunctions {

namespace {
using results::ExportFile;
using results::ExportOutcome;

constexpr const char *kPointHeader = "Easting, Northing, Depth, Value";

// The last usable index. Empty arrays and arrays holding only element 0 both give 0, so a loop
// from 1 does not run.
template <class T> long UpperBound(const std::vector<T> &values) {
  return values.empty() ? 0 : static_cast<long>(values.size()) - 1;
}

// Index 0 is refused although the element may exist, since data starts at 1. Testing the sign
// first keeps a negative index from being cast to a huge unsigned one.
template <class T> bool Has(const std::vector<T> &values, long index) {
  return index >= 1 && static_cast<std::size_t>(index) < values.size();
}

void NumberAt(ExportFile &file, const std::vector<double> &values, long index) {
  if (Has(values, index))
    file.Number(values[index]);
  else
    file.Missing();
}

// The depth field: empty for data without depths, never another contaminant's depths.
void DepthAt(ExportFile &file, const std::vector<double> &depths, long index, bool hasDepths) {
  // A blank depth still takes its place between the commas, as in "100,200,,5", so the value stays
  // in the fourth column. When depths are expected, one that is missing drops the line instead.
  if (hasDepths)
    NumberAt(file, depths, index);
  else
    file.Empty();
}

// The order of the fields has to match kPointHeader.
void PointFields(ExportFile &file, const ExportPoints &p, long i) {
  NumberAt(file, p.eastings, i);
  NumberAt(file, p.northings, i);
  DepthAt(file, p.depths, i, p.hasDepths);
  NumberAt(file, p.values, i);
}

// A header field that holds the separator or a quote is quoted, so that readers keep the
// columns (the analyst's decision goal text may hold a comma).
std::string HeaderField(const std::string &text) {
  // Quotes inside the text are doubled: Exceeds 5, "high" becomes "Exceeds 5, ""high""". Text
  // without a comma or quote is returned unchanged.
  if (text.find_first_of(",\"") == std::string::npos)
    return text;
  std::string quoted = "\"";
  for (char c : text)
    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Two columns of numbers, lines 1 to `lines`.
ExportOutcome PairExport(const std::string &path, const char *header, const std::vector<double> &first,
                         const std::vector<double> &second, long lines) {
  ExportFile file(path);
  if (file.IsOpen()) {
    file.Header(header);
    // The caller picks the array that sets the line count; where the other one is shorter, the
    // lines are left out and counted.
    for (long i = 1; i <= lines; ++i) {
      NumberAt(file, first, i);
      NumberAt(file, second, i);
      file.EndLine();
    }
  }
  return file.Finish();
}

void LagLines(ExportFile &file, const clsVariographyDirection &direction) {
  // A direction that is not parameterized adds no lines, and none are counted as left out.
  if (!direction.Parameterized)
    return;
  for (long k = 1; k <= direction.NumOfLags(); ++k) {
    file.Number(direction.Lags(k)).Number(direction.LagValues(k)).Whole(direction.NumberOfPairs(k));
    file.EndLine();
  }
}

void BlockValue(ExportFile &file, double value, bool yesNo) {
  // The marker is tested first, because otherwise an unestimated block would come out as Yes or
  // No, or as an ordinary number.
  if (value == gridconvert::kUnestimated)
    file.Text("UNEST");
  else if (yesNo)
    file.Text(value != 0 ? "Yes" : "No");
  else
    file.Number(value);
}
} // namespace

ExportOutcome ExportDataPoints(const std::string &path, const ExportPoints &points, long count) {
  ExportFile file(path);
  if (file.IsOpen()) {
    file.Header(kPointHeader);
    for (long i = 1; i <= count; ++i) {
      PointFields(file, points, i);
      file.EndLine();
    }
  }
  return file.Finish();
}

ExportOutcome ExportCrossValidationScreen(const std::string &path, const ExportPoints &points,
                                          const std::vector<bool> &included) {
  ExportFile file(path);
  if (file.IsOpen()) {
    file.Header(kPointHeader);
    for (long i = 1; i <= UpperBound(points.eastings); ++i) {
      // A sample without a flag counts as a left-out line, while one flagged false is simply
      // passed over. The skip happens before any field is written, so no line is left half begun.
      if (!Has(included, i))
        file.Missing();
      else if (!included[i])
        continue;
      else
        PointFields(file, points, i);
      file.EndLine();
    }
  }
  return file.Finish();
}

ExportOutcome ExportDataScreen(const std::string &path, const ExportPoints &points, long count,
                               const std::vector<bool> &screenFlags, const std::string &goalDescription) {
  ExportFile file(path);
  if (file.IsOpen()) {
    file.Header("Easting, Northing, Depth, Value, " + HeaderField("Exceeds " + goalDescription));
    for (long i = 1; i <= count; ++i) {
      PointFields(file, points, i);
      // The flag is a fifth field after the four point fields; a sample without a flag loses its
      // whole line.
      if (Has(screenFlags, i))
        file.Text(screenFlags[i] ? "True" : "False");
      else
        file.Missing();
      file.EndLine();
    }
  }
  return file.Finish();
}

ExportOutcome ExportHistogramBins(const std::string &path, const std::vector<double> &binValues,
                                  const std::vector<long> &binCounts, long numberOfBins) {
  ExportFile file(path);
  if (file.IsOpen()) {
    file.Header("Bin Val, Frequency in Bin");
    // A bin needs both its value and its count, and a gap in either array drops the line.
    for (long i = 1; i <= numberOfBins; ++i) {
      NumberAt(file, binValues, i);
      if (Has(binCounts, i))
        file.Whole(binCounts[i]);
      else
        file.Missing();
      file.EndLine();
    }
  }
  return file.Finish();
}

ExportOutcome ExportGridEstimates(const std::string &path, const ExportBlocks &b) {
  ExportFile file(path);
  if (file.IsOpen()) {
    file.Header(kPointHeader);
    long n = 0;
    for (double depth : b.layerDepths) {
      for (long j = 1; j <= b.ny; ++j) {
        // Coordinates are block centres: with yBegin = 0 and ySize = 10, row 3 lies at 0 + 20 + 5
        // = 25. The easting is worked out in the same way.
        const double northing = b.yBegin + (j - 1) * b.ySize + b.ySize / 2;
        for (long i = 1; i <= b.nx; ++i) {
          // n follows the storage order, with easting changing fastest, then northing, then layer.
          // It must go up before either `continue`, or the blocks after a skipped one would get
          // wrong values. With nx = 10 and ny = 5, the second layer starts at n = 51.
          ++n;
          if (!Has(b.included, n) || !Has(b.values, n)) {
            file.Missing().EndLine();
            continue;
          }
          // An excluded block is left out on purpose, so it does not make the file count as
          // incomplete.
          if (!b.included[n])
            continue;
          file.Number(b.xBegin + (i - 1) * b.xSize + b.xSize / 2).Number(northing).Number(depth);
          BlockValue(file, b.values[n], b.yesNo);
          file.EndLine();
        }
      }
    }
  }
  return file.Finish();
}

ExportOutcome ExportGridSpecification(const std::string &path, const clsGridDefinition &grid) {
  ExportFile file(path);
  if (file.IsOpen()) {
    file.Header("Block Specifications");
    file.Header("Direction, Begin, Size, Number");
    file.Text("East: ").Number(grid.Xbegin()).Number(grid.XSize()).Whole(grid.NumberOfX()).EndLine();
    file.Text("North: ").Number(grid.Ybegin()).Number(grid.YSize()).Whole(grid.NumberOfY()).EndLine();
  }
  return file.Finish();
}

ExportOutcome ExportNewSampleLocations(const std::string &path, const std::vector<double> &eastings,
                                       const std::vector<double> &northings,
                                       const std::vector<double> &depths, bool hasDepths) {
  ExportFile file(path);
  if (file.IsOpen()) {
    file.Header("Easting, Northing, Depth");
    // The eastings decide how many locations are tried.
    for (long i = 1; i <= UpperBound(eastings); ++i) {
      NumberAt(file, eastings, i);
      NumberAt(file, northings, i);
      DepthAt(file, depths, i, hasDepths);
      file.EndLine();
    }
  }
  return file.Finish();
}

ExportOutcome ExportCostCurve(const std::string &path, const std::vector<double> &cleanupGoals,
                              const std::vector<double> &costs) {
  // The costs set the number of lines, so a goal missing for a cost is counted as a left-out line.
  return PairExport(path, "Concentration Cleanup Goal, Cost $", cleanupGoals, costs, UpperBound(costs));
}

ExportOutcome ExportCDFValues(const std::string &path, const std::vector<double> &values,
                              const std::vector<double> &frequencies) {
  return PairExport(path, "Value, CDF Freq", values, frequencies, UpperBound(values));
}

ExportOutcome ExportVariogramValues(const std::string &path, const clsVariographyCutoff &cutoff) {
  ExportFile file(path);
  if (file.IsOpen()) {
    file.Header("Lag, LagValue, Number of Pairs");
    // Major lines come first and Minor lines follow directly, without a heading between them.
    LagLines(file, cutoff.Major);
    LagLines(file, cutoff.Minor);
  }
  return file.Finish();
}

} // namespace modOutputFunctions
