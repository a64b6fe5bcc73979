// The variogram model fit: the input file the library reads, the reading of its output
// into the cutoff, and fits of lags computed from known models, large and tiny.
#include "main/model/estimation/VariogramFit.h"
#include "main/core/AutofitSettings.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsVariographyCutoff.h"
#include "platform/forms/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

std::string Read(const std::string &file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void SetLags(clsVariographyDirection &d, const std::vector<std::array<double, 3>> &lags, double angle,
             double tolerance) {
  d.HorizontalAngle = angle;
  d.HorizontalAngleTolerance = tolerance;
  for (std::size_t i = 0; i < lags.size(); ++i) {
    d.setLags(long(i + 1), lags[i][0]);
    d.setLagValues(long(i + 1), lags[i][1]);
    d.setNumberOfPairs(long(i + 1), long(lags[i][2]));
  }
}

clsVariographyCutoff TwoDirections(long directionIndex) {
  clsVariographyCutoff c;
  c.DirectionIndex = directionIndex;
  SetLags(c.Major, {{1.5, 0.25, 10}, {3.25, 0.5, 20}, {0, 0, 0}}, 30, 22.5);
  SetLags(c.Minor, {{2, 0.125, 7}, {0, 0.75, 3}}, 120, 15);
  return c;
}

TEST(WriteVariofitInputFileTest, WritesTheDirectionsChoicesAndUsableLags) {
  struct Case {
    long direction;
    std::string bytes;
  } cases[] = {
      {0, "1\r\n 2 \r\n 30 \r\n2\r\n2\r\n2  1 3\r\n1\r\n2     1.5     0.25     10     22.5     22.5\r\n"
          "3     3.25     0.5     20     22.5     22.5\r\n"},
      {2, "2\r\n2 2\r\n30 120\r\n2\r\n2\r\n2  1 3\r\n1\r\n2     1.5     0.25     10     22.5     22.5\r\n"
          "3     3.25     0.5     20     22.5     22.5\r\n2     2     0.125     7     15     15\r\n"
          "3     0     0.75     3     15     15\r\n"},
      {3, "2\r\n2 2\r\n30 120\r\n2\r\n2\r\n2  1 3\r\n1\r\n"},
  };
  for (const auto &c : cases) {
    QTemporaryDir dir;
    modGeneralModeling::WriteVariofitInputFile(TwoDirections(c.direction), true, {false, true, false, true},
                                               dir.path().toStdString());
    EXPECT_EQ(Read(dir.path().toStdString() + "/variofitIN.txt"), c.bytes) << c.direction;
  }
}

TEST(WriteVariofitInputFileTest, NoModelAllowedWritesZero) {
  QTemporaryDir dir;
  modGeneralModeling::WriteVariofitInputFile(TwoDirections(3), false, {false, false, false, false},
                                             dir.path().toStdString());
  EXPECT_EQ(Read(dir.path().toStdString() + "/variofitIN.txt"),
            "2\r\n2 2\r\n30 120\r\n1\r\n2\r\n0 \r\n1\r\n");
}

TEST(ReadVariofitOutputFileTest, StoresFullPrecisionAndTheAnglesRules) {
  QTemporaryDir dir;
  std::ofstream(dir.path().toStdString() + "/variofitOUT.txt")
      << "1.23456e-07,2\r\n1,3.5e-06,77,12.345678,6.5\r\n2,0.5,270.126,40,20\r\n";
  clsVariographyCutoff c = TwoDirections(0);
  c.Major.ZBandwidth = 4;
  c.Major.ZAngle = 10;
  modGeneralModeling::ReadVariofitOutputFile(c, -999, true, dir.path().toStdString());
  EXPECT_EQ(c.Nugget, 1.23456e-07);
  EXPECT_EQ(c.CorrelationFirst.StructureID, 1);
  EXPECT_EQ(c.CorrelationFirst.Contribution, 3.5e-06);
  EXPECT_EQ(c.CorrelationFirst.HorizontalAngle, 30); // the major direction's, not the file's
  EXPECT_EQ(c.CorrelationFirst.MajorRange, 12.345678);
  EXPECT_EQ(c.CorrelationFirst.ZRange, 4);
  EXPECT_EQ(c.CorrelationFirst.VerticalAngle, 10);
  EXPECT_NEAR(c.CorrelationSecond.HorizontalAngle, 90.13, 1e-12);
  EXPECT_EQ(c.CorrelationSecond.StructureID, 2);
}

TEST(ReadVariofitOutputFileTest, OneStructureResetsTheSecond) {
  QTemporaryDir dir;
  std::ofstream(dir.path().toStdString() + "/variofitOUT.txt") << "0.1,1,3,2,0,50,50\r\n";
  clsVariographyCutoff c = TwoDirections(0);
  c.CorrelationSecond.StructureID = 2;
  c.CorrelationSecond.MajorRange = 80;
  modGeneralModeling::ReadVariofitOutputFile(c, -999, true, dir.path().toStdString());
  EXPECT_EQ(c.CorrelationSecond.MajorRange, -999);
  EXPECT_EQ(c.CorrelationFirst.StructureID, 3);
}

// Two-dimensional data: whichever direction the fit followed and whatever its vertical cells
// hold (nothing for the major direction, the minor's every-pair band of 1e10), each structure
// gets the dip and the vertical reach the two-dimensional kriging uses, no dip and its own major
// range, so the model is whole; three-dimensional data keep the direction's.
TEST(ReadVariofitOutputFileTest, TwoDimensionalDataGiveEachStructureTheVerticalItIsKrigedWith) {
  struct Case {
    long direction;
    bool threeDimensional;
    double firstZRange, firstZAngle, secondZRange, secondZAngle;
  } cases[] = {
      {0, false, 12.5, 0, 40, 0},  {1, false, 12.5, 0, 40, 0},
      {2, false, 12.5, 0, 40, 0},  {0, true, 8, -30, 8, -30}, // the major direction's vertical cells
      {1, true, 1e10, 0, 1e10, 0},                            // the minor direction's every-pair band
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(std::to_string(k.direction) + (k.threeDimensional ? " 3D" : " 2D"));
    QTemporaryDir dir;
    std::ofstream(dir.path().toStdString() + "/variofitOUT.txt")
        << "0.5,2\r\n1,3,0,12.5,6\r\n2,1,45,40,20\r\n";
    clsVariographyCutoff c = TwoDirections(k.direction);
    // The major direction's vertical cells are typed for three-dimensional data only.
    c.Major.ZAngle = k.threeDimensional ? -30 : -999;
    c.Major.ZBandwidth = k.threeDimensional ? 8 : -999;
    c.Minor.ZAngle = 0;
    c.Minor.ZAngleTolerance = 90;
    c.Minor.ZBandwidth = 1e10;
    modGeneralModeling::ReadVariofitOutputFile(c, -999, k.threeDimensional, dir.path().toStdString());
    EXPECT_EQ(c.CorrelationFirst.ZRange, k.firstZRange);
    EXPECT_EQ(c.CorrelationFirst.VerticalAngle, k.firstZAngle);
    EXPECT_EQ(c.CorrelationSecond.ZRange, k.secondZRange);
    EXPECT_EQ(c.CorrelationSecond.VerticalAngle, k.secondZAngle);
    for (const clsCorrelationStructure *s : {&c.CorrelationFirst, &c.CorrelationSecond})
      EXPECT_EQ(s->RotationAboutMajorAxis, 0);
    if (!k.threeDimensional) {
      for (const clsCorrelationStructure *s : {&c.CorrelationFirst, &c.CorrelationSecond})
        EXPECT_EQ(s->ZAnisotropy(), 1); // what the two-dimensional kriging takes
    }
  }
}

double Spherical(double h, double range) {
  return h < range ? 1.5 * h / range - 0.5 * std::pow(h / range, 3) : 1.0;
}

// Lags of an exact spherical model c0 + c·sph(h/a), scaled by `scale`: the fit must give
// the model back, and a tiny scale (concentrations of 1e-6) must not fit to nothing.
TEST(FitVariogramModelTest, RecoversAnExactModelAtAnyMagnitude) {
  for (double scale : {1.0, 1e-6}) {
    kova::AutofitSettings choices;
    choices.UseBothStructures = false;
    choices.ModelFlags = {false, true, false, false};
    clsVariographyCutoff c;
    c.DirectionIndex = 0;
    std::vector<std::array<double, 3>> lags;
    for (int i = 1; i <= 12; ++i) {
      const double h = 2.5 * i;
      lags.push_back({h, scale * (0.2 + 1.3 * Spherical(h, 18)), 40.0 + i});
    }
    SetLags(c.Major, lags, 0, 90);
    QTemporaryDir dir;
    clsErrorReport errors;
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    modGeneralModeling::FitVariogramModel(c, choices, false, errors, -999, dir.path().toStdString());
    ASSERT_EQ(errors.ErrorID(), 0) << scale << " " << errors.ErrorDescription();
    EXPECT_EQ(c.CorrelationFirst.StructureID, 1);
    EXPECT_NEAR(c.Nugget, 0.2 * scale, 1e-4 * 0.2 * scale);
    EXPECT_NEAR(c.CorrelationFirst.Contribution, 1.3 * scale, 1e-4 * 1.3 * scale);
    EXPECT_NEAR(c.CorrelationFirst.MajorRange, 18, 1e-4 * 18);
  }
}

TEST(FitVariogramModelTest, AFitThatWritesNothingNeverReadsAnOldOutput) {
  QTemporaryDir dir;
  std::ofstream(dir.path().toStdString() + "/variofitOUT.txt") << "0.1,1,3,2,0,50,50\r\n";
  kova::AutofitSettings choices;
  choices.ModelFlags = {false, false, false, false}; // no model allowed: the library writes nothing
  clsVariographyCutoff c = TwoDirections(0);
  c.Nugget = 7;
  clsErrorReport errors;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  modGeneralModeling::FitVariogramModel(c, choices, false, errors, -999, dir.path().toStdString());
  EXPECT_NE(errors.ErrorID(), 0);
  EXPECT_EQ(errors.ErrorDescription(), "Invalid Output from variofit.dll");
  EXPECT_EQ(c.Nugget, 7);
  ASSERT_EQ(responder.promptTexts().size(), 1);
}

} // namespace
