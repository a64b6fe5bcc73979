/*
 * Builds the inputs of a picture producer over the reference samples and supplies what its results
 * are checked against. A test constructs the fixture, sets a variogram, a search and the flags
 * where it needs them, and then takes Inputs(), which points back into the fixture. Expected
 * numbers come from the columns of CSV fixtures. For failure tests a fixed earlier result is put
 * in place and compared with afterwards.
 */
#include "tests/main/model/producers/ProducerTestSupport.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"

namespace producertest {

// The boundary runs from 0 to nx and 0 to ny, which encloses the unit blocks exactly. It is set on
// the layers taken from settings, so settings has to be built first.
PictureFixture::PictureFixture(long scheme, long nx, long ny, long layerCount)
    : settings(estimationtest::MakeSettings(scheme, nx, ny, layerCount, 1, 0, 0, 1)),
      samples(estimationtest::ReferenceSamples()) {
  layers = settings->Layers();
  auto boundary = std::make_shared<clsDataSpatialExtent>();
  boundary->setEastingMinimum(0);
  boundary->setEastingMaximum(double(nx));
  boundary->setNorthingMinimum(0);
  boundary->setNorthingMaximum(double(ny));
  layers->setSiteBoundary(boundary);
  media.setMediaId(2);
}

// Both ranges get the same value, so the structure is alike in all horizontal directions and the
// angle of 0 has no effect.
void PictureFixture::Model(double nugget, double type, double contribution, double range) {
  clsVariographyCutoff &c = variography.Cutoff(0);
  c.Nugget = nugget;
  c.CorrelationFirst.StructureID = type;
  c.CorrelationFirst.Contribution = contribution;
  c.CorrelationFirst.MajorRange = range;
  c.CorrelationFirst.MinorRange = range;
  c.CorrelationFirst.HorizontalAngle = 0;
}

void PictureFixture::Search(long maxData, double radius) {
  settings->setMaximumData(maxData);
  settings->setMinimumData(1);
  settings->setSearchRadiusAlongMajorAxis(radius);
  settings->setSearchRadiusAlongMinorAxis(radius);
  settings->setVerticalSearchRadius(radius);
}

// The flags are read at this call, so set them before it. The variography and the recorder go in
// by address and must outlive the inputs.
producers::PictureInputs PictureFixture::Inputs() {
  producers::PictureInputs inputs{kova::CurrentSession(), samples, *layers, media, *settings};
  inputs.variography = &variography;
  inputs.logNormal = logNormal;
  inputs.useOnlySelectedData = useOnlySelectedData;
  inputs.progress = &progress;
  return inputs;
}

// Unlike the producers' arrays, the result has no filler in slot 0: the first data row is at index
// 0. The column name must match the header cell exactly.
std::vector<double> ReferenceColumn(const std::string &file, const std::string &column) {
  std::ifstream in(kova::test::SourceDir() + "/tests/fixtures/producers/" + file);
  if (!in)
    throw std::runtime_error("missing fixture " + file);
  std::string line;
  std::getline(in, line);
  std::vector<std::string> names;
  {
    std::stringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, ','))
      names.push_back(cell);
  }
  std::size_t index = 0;
  while (index < names.size() && names[index] != column)
    ++index;
  if (index == names.size())
    throw std::runtime_error("missing column " + column);
  std::vector<double> values;
  while (std::getline(in, line)) {
    std::stringstream cells(line);
    std::string cell;
    for (std::size_t i = 0; i <= index; ++i)
      std::getline(cells, cell, ',');
    // A search within the cell also finds NA in quotes, which stod would throw on. NaN is unequal
    // even to itself, so callers need std::isnan.
    const bool missing = cell.find("NA") != std::string::npos;
    values.push_back(missing ? std::nan("") : std::stod(cell));
  }
  return values;
}

// The fields hold different numbers, 7, 3, 4 and 5, so values that end up in the wrong one are
// noticed.
producers::PictureResults EarlierPicture() {
  producers::PictureResults r;
  r.plottedValues = {0, 7, 7};
  r.dataIncluded = {false, true, false};
  r.blockValues = {0, 3, 3, 3};
  r.blockVariances = {0, 4, 4, 4};
  r.blockIncluded = {false, true, true, false};
  r.dataScreenFlags = {false, true, true};
  r.requiredNumberOfSamples = 5;
  r.newSampleEastings = {0, 1};
  r.newSampleNorthings = {0, 2};
  r.newSampleDepths = {0, 3};
  return r;
}

void ExpectUnchanged(const producers::PictureResults &actual) {
  const producers::PictureResults e = EarlierPicture();
  EXPECT_EQ(actual.plottedValues, e.plottedValues);
  EXPECT_EQ(actual.dataIncluded, e.dataIncluded);
  EXPECT_EQ(actual.blockValues, e.blockValues);
  EXPECT_EQ(actual.blockVariances, e.blockVariances);
  EXPECT_EQ(actual.blockIncluded, e.blockIncluded);
  EXPECT_EQ(actual.dataScreenFlags, e.dataScreenFlags);
  EXPECT_EQ(actual.requiredNumberOfSamples, e.requiredNumberOfSamples);
  EXPECT_EQ(actual.newSampleEastings, e.newSampleEastings);
}

} // namespace producertest
