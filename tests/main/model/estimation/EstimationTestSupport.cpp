/*
 * Builds the inputs of estimation runs, starts the runs and supplies values to check their results
 * against. Settings, samples and inclusion flags go through ProduceMap into
 * modGeneralModeling::ProduceRawContourMap, and the estimates come back in vectors the caller
 * owns. Sample arrays and flags are 1-based: slot 0 is padding, and code that builds or reads them
 * has to keep it. Expected values come either from the CSV fixtures or from a small kriging solver
 * that shares no code with the run. The remaining helpers look into the work folder and swap the
 * window factory for as long as a guard lives.
 */
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include "main/core/clsGeospatialParameters.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "main/model/modGeneralModeling.h"
#include "tests/support/TestPaths.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace estimationtest {

// Sets only the scheme, the grid and the layers. Search radii and data limits keep the values the
// settings object starts with, so a test that depends on them sets them itself, for instance with
// SetWideSearch.
std::shared_ptr<clsGeospatialParameters> MakeSettings(long scheme, long nx, long ny, long layers,
                                                      double blockSize, double x0, double y0,
                                                      double thickness, std::vector<long> skipped) {
  auto settings = std::make_shared<clsGeospatialParameters>();
  settings->setChosenInterpolationScheme(scheme);
  auto grid = std::make_shared<clsGridDefinition>();
  grid->setNumberOfX(nx);
  grid->setNumberOfY(ny);
  grid->setXbegin(x0);
  grid->setYbegin(y0);
  grid->setXSize(blockSize);
  grid->setYSize(blockSize);
  settings->setGridDefinition(grid);
  auto collection = std::make_shared<colLayer>();
  for (long i = 1; i <= layers; ++i) {
    auto layer = std::make_shared<clslayer>();
    // Layers stack upwards from z = 0 without gaps: with thickness 2, layer 1 spans 0 to 2 and
    // layer 2 spans 2 to 4. With the default thickness 0, all of them lie flat at 0.
    layer->setZMinimum(double(i - 1) * thickness);
    layer->setZMaximum(double(i) * thickness);
    bool interpolate = true;
    // The numbers in skipped are 1-based like i; repeated numbers, or numbers beyond the last
    // layer, change nothing.
    for (long s : skipped)
      interpolate = interpolate && s != i;
    layer->setInterpolate(interpolate);
    collection->Add(layer);
  }
  settings->setLayers(collection);
  return settings;
}

void SetWideSearch(clsGeospatialParameters &settings) {
  settings.setSearchRadiusAlongMajorAxis(1000);
  settings.setSearchRadiusAlongMinorAxis(1000);
  settings.setVerticalSearchRadius(1000);
  settings.setMinimumData(1);
  settings.setMaximumData(1000);
}

// Each row is x, y, z, value. A row with fewer than four numbers throws from at(), and further
// numbers are ignored.
estimation::SampleArrays MakeSamples(const std::vector<std::vector<double>> &xyzv) {
  estimation::SampleArrays s;
  // The padding goes in first, so that sample i lands at index i: one row with value 10 gives
  // values {0, 10}, and no rows give arrays of length 1.
  for (auto *a : {&s.values, &s.eastings, &s.northings, &s.depths})
    a->assign(1, 0.0);
  for (const auto &p : xyzv) {
    s.eastings.push_back(p.at(0));
    s.northings.push_back(p.at(1));
    s.depths.push_back(p.at(2));
    s.values.push_back(p.at(3));
  }
  return s;
}

std::string FixturePath(const std::string &name) {
  return kova::test::SourceDir() + "/tests/fixtures/estimation/" + name;
}

namespace {
// Splits at every comma, even between quotes, and drops quotes, blanks and carriage returns so
// that header names compare equal to plain text. An empty cell after a final comma is lost: "1,2,"
// gives two cells.
std::vector<std::vector<std::string>> ReadCsv(const std::string &name) {
  std::ifstream in(FixturePath(name));
  if (!in)
    throw std::runtime_error("missing fixture " + name);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> items;
    std::stringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, ',')) {
      std::string clean;
      for (char c : cell)
        if (c != '"' && c != ' ' && c != '\r')
          clean += c;
      items.push_back(clean);
    }
    rows.push_back(items);
  }
  return rows;
}
// Text that does not start with a number, an empty cell included, throws from std::stod.
double Number(const std::string &text) {
  return text == "NA" ? std::nan("") : std::stod(text);
}
} // namespace

estimation::SampleArrays ReferenceSamples() {
  const auto rows = ReadCsv("samples.csv");
  std::vector<std::vector<double>> points;
  // Row 0 is the header. Every later row needs at least three cells (x, y, value), because the
  // indexing is unchecked.
  for (std::size_t i = 1; i < rows.size(); ++i)
    points.push_back({Number(rows[i][0]), Number(rows[i][1]), 0, Number(rows[i][2])});
  return MakeSamples(points);
}

// The first of two equal names wins. Rows must be as wide as the header, since row[c] is
// unchecked.
std::vector<double> ReferenceGrid::Column(const std::string &name) const {
  for (std::size_t c = 0; c < names.size(); ++c)
    if (names[c] == name) {
      std::vector<double> column;
      for (const auto &row : rows)
        column.push_back(row[c]);
      return column;
    }
  throw std::runtime_error("no column " + name);
}

ReferenceGrid LoadReferenceGrid() {
  return LoadReferenceTable("gstat_grid.csv");
}

ReferenceGrid LoadReferenceTable(const std::string &file) {
  const auto rows = ReadCsv(file);
  ReferenceGrid grid;
  grid.names = rows.at(0);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    std::vector<double> row;
    for (const auto &cell : rows[i])
      row.push_back(Number(cell));
    grid.rows.push_back(row);
  }
  return grid;
}

std::vector<bool> AllIncluded(const clsGeospatialParameters &settings) {
  // A grid with an empty count has no block.
  return std::vector<bool>(std::size_t(modGeneralModeling::NumberOfBlocks(settings)) + 1, true);
}

// Sets the nugget and the first structure only; whatever else the cutoff holds stays as it was.
void SetSphericalModel(clsVariographyCutoff &cutoff, double nugget, double contribution, double range) {
  cutoff.Nugget = nugget;
  cutoff.CorrelationFirst.StructureID = 1;
  cutoff.CorrelationFirst.Contribution = contribution;
  cutoff.CorrelationFirst.MajorRange = range;
  cutoff.CorrelationFirst.MinorRange = range;
  cutoff.CorrelationFirst.HorizontalAngle = 0;
  cutoff.CorrelationFirst.VerticalAngle = 0;
  cutoff.CorrelationFirst.ZRange = range;
}

void ProduceMap(const clsGeospatialParameters &settings, const estimation::SampleArrays &samples,
                const MapChoices &choices, std::vector<double> &estimate, std::vector<double> &variance,
                clsErrorReport &errors) {
  const auto included = AllIncluded(settings);
  // The default recorder never cancels, and it has to outlive the call because the request keeps
  // only its address.
  ProgressRecorder progress;
  modGeneralModeling::RawContourMapRequest request{settings, samples, included};
  request.variography = choices.variography;
  request.threeDimensional = choices.threeDimensional;
  request.logNormal = choices.logNormal;
  request.showMessages = choices.showMessages;
  request.progress = &progress;
  request.note = choices.note;
  request.inProcess = choices.inProcess;
  modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
}

double KrigedWithAllSamples(const estimation::SampleArrays &s,
                            const std::function<double(double, double, double)> &covariance, double x,
                            double y, double z) {
  const long n = s.Count();
  auto offset = [&](long i, double px, double py, double pz) {
    const auto k = std::size_t(i);
    return covariance(px - s.eastings[k], py - s.northings[k], pz - s.depths[k]);
  };
  // Starting from ones leaves the last row and column as the condition that the weights sum to 1;
  // two samples give a 3 x 3 system.
  Eigen::MatrixXd a = Eigen::MatrixXd::Ones(n + 1, n + 1);
  Eigen::VectorXd b = Eigen::VectorXd::Ones(n + 1);
  a(n, n) = 0;
  for (long i = 1; i <= n; ++i) {
    for (long j = 1; j <= n; ++j)
      a(i - 1, j - 1) =
          offset(j, s.eastings[std::size_t(i)], s.northings[std::size_t(i)], s.depths[std::size_t(i)]);
    // The last entry of b stays 1. With a single sample the system forces its weight to 1, so the
    // estimate is that sample's value wherever the point lies.
    b(i - 1) = offset(i, x, y, z);
  }
  // The LU solve needs an invertible matrix, so no two samples may share a location: they would
  // give equal rows. The last element of w is the Lagrange multiplier and stays out of the sum
  // below.
  const Eigen::VectorXd w = a.partialPivLu().solve(b);
  double estimate = 0;
  for (long i = 1; i <= n; ++i)
    estimate += w(i - 1) * s.values[std::size_t(i)];
  return estimate;
}

std::vector<double> EstimateThroughTheWorkFiles(const clsGeospatialParameters &settings,
                                                const estimation::SampleArrays &samples,
                                                const clsVariographySet *variography) {
  std::vector<double> estimate, variance;
  clsErrorReport errors;
  MapChoices choices;
  choices.variography = variography;
  ProduceMap(settings, samples, choices, estimate, variance, errors);
  // An EXPECT, since ASSERT cannot be used in a function that returns a value; after a failure the
  // caller still receives the vector.
  EXPECT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  return estimate;
}

bool BitIdentical(const std::vector<double> &a, const std::vector<double> &b) {
  if (a.size() != b.size())
    return false;
  // Comparing bits makes a NaN equal to the same NaN and tells 0.0 from -0.0, both unlike ==.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i]))
      return false;
  return true;
}

std::map<std::string, std::string> WorkFolderFiles() {
  std::map<std::string, std::string> files;
  for (const auto &entry : std::filesystem::directory_iterator(estimation::EstimationWorkFolder())) {
    // Binary mode keeps the \r\n line ends, so contents can be compared exactly.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    files[entry.path().filename().string()] = content.str();
  }
  return files;
}

void ClearWorkFolder() {
  for (const auto &entry : std::filesystem::directory_iterator(estimation::EstimationWorkFolder()))
    std::filesystem::remove_all(entry.path());
}

namespace {
// A recorded window that tells its windows record when it closes.
class OwnWindow : public ProgressRecorder {
public:
  // The cancel count is read here, so changing it later affects only windows made afterwards.
  explicit OwnWindow(OwnWindows &windows) : ProgressRecorder(windows.cancelAfterPumps), mWindows(windows) {
    ++mWindows.made;
  }
  // Copies the record out before the window is gone; each closing overwrites what the previous one
  // left.
  ~OwnWindow() override {
    ++mWindows.closed;
    mWindows.updatesOfTheLast = updates;
    mWindows.pumpsOfTheLast = pumps;
  }

private:
  OwnWindows &mWindows;
};
} // namespace

// The factory captures windows by reference, so that record must outlive both the guard and every
// window made through it.
OwnWindowsInstalled::OwnWindowsInstalled(OwnWindows &windows)
    : mPrevious(model::SetEstimationWindowFactory([&windows]() -> std::unique_ptr<kova::Feedback> {
        return std::make_unique<OwnWindow>(windows);
      })) {}

// Puts back the factory found at construction, so nested guards must end in reverse order.
OwnWindowsInstalled::~OwnWindowsInstalled() {
  model::SetEstimationWindowFactory(mPrevious);
}

} // namespace estimationtest
