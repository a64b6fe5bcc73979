// Settings the libraries cannot use are refused before any work file is written, and the
// work files of a run are never read stale.
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/estimation/LISAMethods.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

using namespace estimationtest;

namespace {

namespace fs = std::filesystem;

// Not an interpolation scheme: the run is the LISA method's.
constexpr long kLISA = 100;

struct CheckRun {
  std::shared_ptr<clsGeospatialParameters> settings;
  clsVariographySet variography;
  estimation::SampleArrays samples = MakeSamples({{1, 1, 0, 2}, {8, 3, 0, 4}, {4, 9, 0, 6}, {9, 9, 0, 3}});
  std::vector<double> estimate, variance;
  clsErrorReport errors;
  long gslibOption = 1;
  double gslibParameter = 0;
  bool threeD = false;
  bool logNormal = false;
  bool inProcess = false;
  int progressUnloads = 0; // of the last run

  explicit CheckRun(long scheme) : settings(MakeSettings(scheme, 10, 10, 1, 1, 0, 0, 2)) {
    SetWideSearch(*settings);
    settings->setInverseDistancePower(2);
    clsVariographyCutoff &c = variography.Cutoff(0);
    c.Nugget = 0.1;
    c.CorrelationFirst.StructureID = 1;
    c.CorrelationFirst.Contribution = 1;
    c.CorrelationFirst.MajorRange = 5;
    c.CorrelationFirst.MinorRange = 5;
    c.CorrelationFirst.ZRange = 5;
    c.CorrelationFirst.HorizontalAngle = 0;
    c.CorrelationFirst.VerticalAngle = 0;
    c.CorrelationFirst.RotationAboutMajorAxis = 0;
  }
  void Go() {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    const auto included = AllIncluded(*settings);
    if (settings->ChosenInterpolationScheme() == kLISA) {
      estimation::EstimationContext context(samples, *settings, included, errors);
      context.showMessages = false;
      context.folder = estimation::EstimationWorkFolder();
      ProgressRecorder progress;
      context.progress = &progress;
      static_cast<void>(modGeneralModeling::LISAMethod(context, estimate));
      return;
    }
    // The run shows a window of its own, which it closes however it ends.
    OwnWindows windows;
    OwnWindowsInstalled installed(windows);
    modGeneralModeling::RawContourMapRequest request{*settings, samples, included};
    request.variography = &variography;
    request.gslibOption = gslibOption;
    request.gslibParameter = gslibParameter;
    request.threeDimensional = threeD;
    request.logNormal = logNormal;
    request.inProcess = inProcess;
    request.showMessages = false;
    modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
    progressUnloads = windows.closed;
  }
};

// The run through the work files and the one in process, which must fail and succeed alike.
constexpr bool kBothPaths[] = {false, true};

struct RefusalCase {
  const char *what;
  long scheme;
  std::function<void(CheckRun &)> spoil;
  const char *description;
};

TEST(EstimationChecksTest, BadSettingsStopTheRunBeforeAnyWorkFileIsWritten) {
  const RefusalCase cases[] = {
      {"no samples", 3, [](CheckRun &r) { r.samples = MakeSamples({}); }, "There are no sample values"},
      {"zero range", 3, [](CheckRun &r) { r.variography.Cutoff(0).CorrelationFirst.MajorRange = 0; },
       "A structure"},
      {"unset vertical range", 3,
       [](CheckRun &r) {
         r.threeD = true;
         r.variography.Cutoff(0).CorrelationFirst.ZRange = -999;
       },
       "The Z Range box of the first structure (Correlation Modeling) is empty."},
      {"no structure", 3,
       [](CheckRun &r) {
         r.variography.Cutoff(0).CorrelationFirst.StructureID = 0;
         r.variography.Cutoff(0).Nugget = 0;
       },
       "The variogram model has no sill"},
      {"percentile 0", 3,
       [](CheckRun &r) {
         r.gslibOption = 3;
         r.gslibParameter = 0;
       },
       "The percentile"},
      {"percentile 1", 3,
       [](CheckRun &r) {
         r.gslibOption = 3;
         r.gslibParameter = 1;
       },
       "The percentile"},
      {"indicator percentile 0", 4,
       [](CheckRun &r) {
         r.gslibOption = 3;
         r.gslibParameter = 0;
       },
       "The percentile"},
      {"indicator kriging without cutoffs", 4, [](CheckRun &) {}, "Indicator kriging needs"},
      {"zero radius", 2, [](CheckRun &r) { r.settings->setSearchRadiusAlongMajorAxis(0); },
       "The search radius"},
      {"no vertical search in 3D", 3,
       [](CheckRun &r) {
         r.threeD = true;
         r.settings->setVerticalSearchRadius(0);
       },
       "Three-dimensional data need"},
      {"maximum below minimum", 2,
       [](CheckRun &r) {
         r.settings->setMinimumData(5);
         r.settings->setMaximumData(4);
       },
       "The maximum number"},
      {"no samples for the nearest neighbour", 1, [](CheckRun &r) { r.samples = MakeSamples({}); },
       "There are no sample values"},
      {"an infinite value", 2,
       [](CheckRun &r) { r.samples.values[2] = std::numeric_limits<double>::infinity(); },
       "The sample at easting 8, northing 3, depth 0 has the value"},
      {"an easting that is not a number", 1, [](CheckRun &r) { r.samples.eastings[4] = std::nan(""); },
       "The sample at easting"},
      {"a value beyond what kriging takes", 3, [](CheckRun &r) { r.samples.values[3] = 1.7e308; },
       "1 sample value(s) lie outside the range kriging can use (-1e20 to 1e20), the first 1.7E+308 at "
       "easting 4, northing 9, depth 0."},
      {"indicator kriging of values beyond its range", 4,
       [](CheckRun &r) {
         r.samples.values[1] = -1e20;
         r.samples.values[2] = 2e20;
       },
       "2 sample value(s) lie outside the range kriging can use"},
  };
  for (const auto &c : cases) {
    ClearWorkFolder();
    CheckRun run(c.scheme);
    c.spoil(run);
    run.Go();
    EXPECT_EQ(run.errors.ErrorID(), -1) << c.what;
    EXPECT_EQ(run.errors.ErrorDescription().rfind(c.description, 0), 0u)
        << c.what << ": " << run.errors.ErrorDescription();
    EXPECT_TRUE(fs::is_empty(estimation::EstimationWorkFolder())) << c.what;
  }
}

// Two indicator cutoffs (3 and 5, between the sample values) with cutoff 0's model.
void AddIndicatorCutoffs(CheckRun &r) {
  for (double threshold : {3.0, 5.0}) {
    clsVariographyCutoff cutoff = r.variography.Cutoff(0);
    cutoff.Cutoff = threshold;
    r.variography.AddCutoff(cutoff);
  }
}

// Three-dimensional samples under a model and a search that are turned and stretched in
// every direction, so that any angle or anisotropy other than the typed ones changes the
// estimates.
void Orient(CheckRun &r) {
  r.threeD = true;
  std::vector<std::vector<double>> rows;
  for (int i = 0; i < 24; ++i)
    rows.push_back({0.5 + std::fmod(i * 3.7, 9.0), 0.5 + std::fmod(i * 5.3, 9.0), std::fmod(i * 0.77, 2.0),
                    1 + std::fmod(i * 2.9, 8.0)});
  r.samples = MakeSamples(rows);
  for (long k = 0; k <= r.variography.Count(); ++k) {
    clsCorrelationStructure &s = r.variography.Cutoff(k).CorrelationFirst;
    s.MajorRange = 6;
    s.MinorRange = 3;
    s.ZRange = 1.5;
    s.HorizontalAngle = 30;
    s.VerticalAngle = -30;
  }
  clsGeospatialParameters &p = *r.settings;
  p.setSearchRadiusAlongMajorAxis(5);
  p.setSearchRadiusAlongMinorAxis(3);
  p.setVerticalSearchRadius(1.5);
  p.setMajorAxisHorizontalSearchAngle(30);
  p.setMajorAxisVerticalSearchAngle(-30);
  p.setRotationAngleAboutMajorAxis(0);
  p.setMinimumData(1);
  p.setMaximumData(6);
}

// A second structure in use, turned apart from the first.
clsCorrelationStructure &SecondStructure(clsVariographyCutoff &model) {
  clsCorrelationStructure &s = model.CorrelationSecond;
  s.StructureID = 1;
  s.Contribution = 0.5;
  s.MajorRange = 4;
  s.MinorRange = 1.5;
  s.ZRange = 1;
  s.HorizontalAngle = 120;
  s.VerticalAngle = -10;
  s.RotationAboutMajorAxis = 0;
  return s;
}

// The model a box of a kriging run belongs to: cutoff 0's for ordinary kriging, the first
// indicator cutoff's for indicator kriging.
clsVariographyCutoff &ModelOf(CheckRun &r) {
  return r.variography.Cutoff(r.settings->ChosenInterpolationScheme() == 4 ? 1 : 0);
}

using Edit = std::function<void(CheckRun &)>;
Edit Search(void (clsGeospatialParameters::*set)(double), double value) {
  return [=](CheckRun &r) { (r.settings.get()->*set)(value); };
}
Edit Count(void (clsGeospatialParameters::*set)(long), long value) {
  return [=](CheckRun &r) { (r.settings.get()->*set)(value); };
}
Edit Grid(void (clsGridDefinition::*set)(double), double value) {
  return [=](CheckRun &r) { (r.settings->GridDefinition().get()->*set)(value); };
}
Edit GridCount(void (clsGridDefinition::*set)(long), long value) {
  return [=](CheckRun &r) { (r.settings->GridDefinition().get()->*set)(value); };
}
Edit First(double clsCorrelationStructure::*member, double value) {
  return [=](CheckRun &r) { ModelOf(r).CorrelationFirst.*member = value; };
}
Edit Second(double clsCorrelationStructure::*member, double value) {
  return [=](CheckRun &r) { SecondStructure(ModelOf(r)).*member = value; };
}

// A box the run reads, left empty (-999): either the run refuses and names it, or (`typed`
// given) it runs exactly as with the box's default typed in.
struct EmptyBoxCase {
  const char *what;
  std::vector<long> schemes;
  bool threeD;
  Edit empty;
  // "{of}" stands for " of indicator cutoff 1" under indicator kriging.
  const char *refusal;
  Edit typed;
};

std::string ExpectedRefusal(const EmptyBoxCase &c, long scheme) {
  std::string text = c.refusal;
  const auto at = text.find("{of}");
  if (at != std::string::npos)
    text.replace(at, 4, scheme == 4 ? " of indicator cutoff 1" : "");
  return text + " Enter a value and try again.";
}

// The parameter file of the method's last library call ("" for none).
std::string ParameterFile(long scheme) {
  const char *const names[] = {"", "nn.dat", "id.par", "kt3d.par", "ik3d.par", ""};
  if (scheme < 1 || scheme > 5)
    return "";
  return WorkFolderFiles()[names[scheme]];
}

// A run of the method with the case's box left empty and, when asked, its default typed in,
// in an empty work folder.
CheckRun RunWithTheBoxEmpty(const EmptyBoxCase &c, long scheme, bool inProcess, bool typeTheDefault) {
  ClearWorkFolder();
  CheckRun run(scheme);
  run.inProcess = inProcess;
  run.settings->setLISASearchRadius(2);
  if (scheme == 4)
    AddIndicatorCutoffs(run);
  if (c.threeD)
    Orient(run);
  c.empty(run);
  if (typeTheDefault)
    c.typed(run);
  run.Go();
  return run;
}

TEST(EstimationChecksTest, AnEmptyBoxThatARunReadsIsRefusedByItsNameOrTakesItsDefault) {
  using G = clsGeospatialParameters;
  using D = clsGridDefinition;
  using S = clsCorrelationStructure;
  const std::vector<long> everyMethod{1, 2, 3, 4, 5, kLISA}, searching{2, 3, 4}, kriging{3, 4};
  const EmptyBoxCase cases[] = {
      {"grid count east", everyMethod, false, GridCount(&D::setNumberOfX, -999),
       "The Number Easting box (Grid Specifications) is empty."},
      {"grid count north", everyMethod, false, GridCount(&D::setNumberOfY, -999),
       "The Number Northing box (Grid Specifications) is empty."},
      {"block size east", everyMethod, false, Grid(&D::setXSize, -999),
       "The Size Easting box (Grid Specifications) is empty."},
      {"block size north", everyMethod, false, Grid(&D::setYSize, -999),
       "The Size Northing box (Grid Specifications) is empty."},
      {"major radius", searching, false, Search(&G::setSearchRadiusAlongMajorAxis, -999),
       "The Maj Radius box (Search Neighborhood) is empty."},
      {"minor radius", searching, false, Search(&G::setSearchRadiusAlongMinorAxis, -999),
       "The Min Radius box (Search Neighborhood) is empty."},
      {"vertical radius", searching, true, Search(&G::setVerticalSearchRadius, -999),
       "The V Radius box (Search Neighborhood) is empty."},
      {"search angle", searching, false, Search(&G::setMajorAxisHorizontalSearchAngle, -999),
       "The XY Angle box (Search Neighborhood) is empty."},
      {"minimum data", searching, false, Count(&G::setMinimumData, -999),
       "The Min Data box (Search Neighborhood) is empty."},
      {"maximum data", searching, false, Count(&G::setMaximumData, -999),
       "The Max Data box (Search Neighborhood) is empty."},
      {"octant", searching, false, Count(&G::setOctant, -999),
       "The Octant box (Search Neighborhood) is empty."},
      {"power",
       {2},
       false,
       Search(&G::setInverseDistancePower, -999),
       "The Power box (Search Neighborhood) is empty."},
      {"nugget", kriging, false, [](CheckRun &r) { ModelOf(r).Nugget = -999; },
       "The Nugget box{of} (Correlation Modeling) is empty."},
      {"major range", kriging, false, First(&S::MajorRange, -999),
       "The Major Range box of the first structure{of} (Correlation Modeling) is empty."},
      {"minor range", kriging, false, First(&S::MinorRange, -999),
       "The Minor Range box of the first structure{of} (Correlation Modeling) is empty."},
      {"angle", kriging, false, First(&S::HorizontalAngle, -999),
       "The Angle box of the first structure{of} (Correlation Modeling) is empty."},
      {"contribution", kriging, false, First(&S::Contribution, -999),
       "The Contribution box of the first structure{of} (Correlation Modeling) is empty."},
      {"dip", kriging, true, First(&S::VerticalAngle, -999),
       "The Z Angle box of the first structure{of} (Correlation Modeling) is empty."},
      {"vertical range", kriging, true, First(&S::ZRange, -999),
       "The Z Range box of the first structure{of} (Correlation Modeling) is empty."},
      {"second major range", kriging, false, Second(&S::MajorRange, -999),
       "The Major Range box of the second structure{of} (Correlation Modeling) is empty."},
      {"second minor range", kriging, false, Second(&S::MinorRange, -999),
       "The Minor Range box of the second structure{of} (Correlation Modeling) is empty."},
      {"second angle", kriging, false, Second(&S::HorizontalAngle, -999),
       "The Angle box of the second structure{of} (Correlation Modeling) is empty."},
      {"second contribution", kriging, false, Second(&S::Contribution, -999),
       "The Contribution box of the second structure{of} (Correlation Modeling) is empty."},
      {"second dip", kriging, true, Second(&S::VerticalAngle, -999),
       "The Z Angle box of the second structure{of} (Correlation Modeling) is empty."},
      {"second vertical range", kriging, true, Second(&S::ZRange, -999),
       "The Z Range box of the second structure{of} (Correlation Modeling) is empty."},
      {"cutoff value",
       {4},
       false,
       [](CheckRun &r) { r.variography.Cutoff(1).Cutoff = -999; },
       "The value of indicator cutoff 1 (Edit, Correlation Modeling) is empty."},
      {"percentile", kriging, false,
       [](CheckRun &r) {
         r.gslibOption = 3;
         r.gslibParameter = -999;
       },
       "The Percentile box (Interpolators) is empty."},
      {"LISA radius",
       {kLISA},
       false,
       Search(&G::setLISASearchRadius, -999),
       "The Search Radius box (LISA) is empty."},
      // Boxes with a default: the rotations and the search's dip are 0, like those of every
      // model the program fits; data in the plane have no vertical search radius.
      {"rotation", kriging, true, First(&S::RotationAboutMajorAxis, -999), nullptr,
       First(&S::RotationAboutMajorAxis, 0)},
      {"second rotation", kriging, true, Second(&S::RotationAboutMajorAxis, -999), nullptr,
       Second(&S::RotationAboutMajorAxis, 0)},
      {"search rotation", searching, true, Search(&G::setRotationAngleAboutMajorAxis, -999), nullptr,
       Search(&G::setRotationAngleAboutMajorAxis, 0)},
      {"search dip", searching, true, Search(&G::setMajorAxisVerticalSearchAngle, -999), nullptr,
       Search(&G::setMajorAxisVerticalSearchAngle, 0)},
      {"vertical radius in the plane", searching, false, Search(&G::setVerticalSearchRadius, -999), nullptr,
       [](CheckRun &r) { r.settings->setVerticalSearchRadius(r.settings->SearchRadiusAlongMajorAxis()); }},
      // Boxes a run in the plane does not read.
      {"dip in the plane", kriging, false, First(&S::VerticalAngle, -999), nullptr,
       First(&S::VerticalAngle, 0)},
      {"vertical range in the plane", kriging, false, Second(&S::ZRange, -999), nullptr,
       Second(&S::ZRange, 1)},
  };
  for (const EmptyBoxCase &c : cases)
    for (const long scheme : c.schemes)
      for (const bool inProcess : kBothPaths) {
        const std::string where = std::string(c.what) + ", method " + std::to_string(scheme) +
                                  (inProcess ? ", in process" : ", through the work files");
        const CheckRun empty = RunWithTheBoxEmpty(c, scheme, inProcess, false);
        if (!c.typed) {
          EXPECT_EQ(empty.errors.ErrorID(), -1) << where;
          EXPECT_EQ(empty.errors.ErrorDescription(), ExpectedRefusal(c, scheme)) << where;
          EXPECT_TRUE(fs::is_empty(estimation::EstimationWorkFolder())) << where;
          continue;
        }
        ASSERT_EQ(empty.errors.ErrorID(), 0) << where << ": " << empty.errors.ErrorDescription();
        const std::string emptyFile = ParameterFile(scheme);
        const CheckRun typed = RunWithTheBoxEmpty(c, scheme, inProcess, true);
        ASSERT_EQ(typed.errors.ErrorID(), 0) << where << ": " << typed.errors.ErrorDescription();
        EXPECT_EQ(emptyFile, ParameterFile(scheme)) << where;
        EXPECT_TRUE(BitIdentical(empty.estimate, typed.estimate)) << where;
        EXPECT_TRUE(BitIdentical(empty.variance, typed.variance)) << where;
      }
  ClearWorkFolder();
}

// The grid's origin is the site's minimum easting and northing, a coordinate: a site whose
// minimum easting or northing is -999 is estimated as the same site and samples moved to 0, by
// every method, through the work files and in process.
TEST(EstimationChecksTest, ASiteStartingAtMinus999IsEstimatedAsTheSameSiteMovedTo0) {
  const std::pair<double, double> origins[] = {{-999, -999}, {-999, 0}, {0, -999}};
  for (const long scheme : {1L, 2L, 3L, 4L, 5L, kLISA})
    for (const bool inProcess : kBothPaths)
      for (const auto &[x0, y0] : origins) {
        const std::string where = "method " + std::to_string(scheme) + " at " + std::to_string(x0) + ", " +
                                  std::to_string(y0) + (inProcess ? ", in process" : ", through the work files");
        const auto run = [&](double dx, double dy) {
          ClearWorkFolder();
          CheckRun r(scheme);
          r.inProcess = inProcess;
          r.settings->setLISASearchRadius(4);
          if (scheme == 4)
            AddIndicatorCutoffs(r);
          r.settings->GridDefinition()->setXbegin(dx);
          r.settings->GridDefinition()->setYbegin(dy);
          for (std::size_t i = 1; i < r.samples.eastings.size(); ++i) {
            r.samples.eastings[i] += dx;
            r.samples.northings[i] += dy;
          }
          r.Go();
          return r;
        };
        const CheckRun moved = run(x0, y0);
        ASSERT_EQ(moved.errors.ErrorID(), 0) << where << ": " << moved.errors.ErrorDescription();
        const CheckRun atZero = run(0, 0);
        ASSERT_EQ(atZero.errors.ErrorID(), 0) << where << ": " << atZero.errors.ErrorDescription();
        ASSERT_EQ(moved.estimate.size(), 101u) << where;
        ASSERT_EQ(moved.estimate.size(), atZero.estimate.size()) << where;
        for (std::size_t b = 1; b < moved.estimate.size(); ++b)
          ASSERT_NEAR(moved.estimate[b], atZero.estimate[b], 1e-9 * (1 + std::fabs(atZero.estimate[b])))
              << where << ", block " << b;
        ASSERT_EQ(moved.variance.size(), atZero.variance.size()) << where;
        for (std::size_t b = 1; b < moved.variance.size(); ++b)
          ASSERT_NEAR(moved.variance[b], atZero.variance[b], 1e-9 * (1 + std::fabs(atZero.variance[b])))
              << where << ", block " << b;
      }
  ClearWorkFolder();
}

// Each work file a run writes, made unwritable in turn (a folder of that name that cannot be
// replaced): the run reports the failure and hands back no estimate.
TEST(EstimationChecksTest, AWorkFileThatCannotBeWrittenFailsTheRun) {
  const std::pair<long, std::vector<const char *>> methods[] = {
      {3, {"temp.dat", "kt3d.par"}}, {2, {"temp.dat", "id.par"}}, {1, {"temp.dat", "nn.dat"}}};
  for (const auto &[scheme, files] : methods)
    for (const char *file : files) {
      ClearWorkFolder();
      const fs::path blocked = estimation::EstimationWorkFolder() / file;
      fs::create_directory(blocked);
      std::ofstream(blocked / "inside") << "x";
      CheckRun run(scheme);
      run.Go();
      EXPECT_NE(run.errors.ErrorID(), 0) << scheme << " " << file;
      for (std::size_t t = 1; t < run.estimate.size(); ++t)
        ASSERT_EQ(run.estimate[t], 0) << scheme << " " << file;
    }
  ClearWorkFolder();
}

// An output left by an earlier run is removed before each call: a call that writes nothing
// fails instead of handing back the old results.
TEST(EstimationChecksTest, AStaleOutputIsNeverReadAsACallsResult) {
  ClearWorkFolder();
  CheckRun first(3);
  first.Go();
  ASSERT_EQ(first.errors.ErrorID(), 0) << first.errors.ErrorDescription();
  ASSERT_TRUE(fs::exists(estimation::EstimationWorkFolder() / "kt3d.out"));
  // The library refuses the second run's samples (two at one place with different values),
  // so it writes no output.
  CheckRun second(3);
  second.samples = MakeSamples({{1, 1, 0, 1}, {1, 1, 0, 2}});
  second.Go();
  EXPECT_EQ(second.errors.ErrorID(), 53);
  EXPECT_FALSE(fs::exists(estimation::EstimationWorkFolder() / "kt3d.out"));
}

// A library call that writes nothing is told in the analyst's words: the method, the
// library's reason and what to do, never the work file's name or the runtime's text; in
// process as through the work files.
TEST(EstimationChecksTest, AFailedLibraryCallSaysWhatHappenedAndWhatToDo) {
  const std::pair<long, const char *> methods[] = {{3, "Ordinary kriging stopped without estimating the "
                                                       "blocks: two samples lie at one place (1, 1, 0) with "
                                                       "different values (1 and 2)"},
                                                   {2, "Inverse distance stopped without estimating the "
                                                       "blocks: "}};
  for (const bool inProcess : kBothPaths)
    for (const auto &[scheme, start] : methods) {
      CheckRun run(scheme);
      run.inProcess = inProcess;
      run.samples = MakeSamples({{1, 1, 0, 1}, {1, 1, 0, 2}});
      if (scheme == 2)
        run.settings->setMaximumData(1001); // more than the library takes in one search
      run.Go();
      const std::string d = run.errors.ErrorDescription();
      EXPECT_EQ(run.errors.ErrorID(), 53) << inProcess << ": " << d;
      EXPECT_EQ(d.rfind(start, 0), 0u) << inProcess << ": " << d;
      EXPECT_NE(d.find("Check the sample values and the estimation settings"), std::string::npos) << d;
      for (const char *internal : {"File not found", ".out", "No output written"})
        EXPECT_EQ(d.find(internal), std::string::npos) << internal << ": " << d;
    }
}

// Log-normal kriging with a sill of 1e308: the back-transform exp(m + v/2) of every block
// overflows. The run fails with the overflow and says where, instead of handing on
// infinite estimates as a map.
TEST(EstimationChecksTest, EstimatesThatAreNotFiniteFailTheRun) {
  for (const bool inProcess : kBothPaths) {
    CheckRun run(3);
    run.logNormal = true;
    run.inProcess = inProcess;
    clsVariographyCutoff &c = run.variography.Cutoff(0);
    c.Nugget = 0;
    c.CorrelationFirst.Contribution = 1e308;
    run.Go();
    EXPECT_EQ(run.errors.ErrorID(), 6) << inProcess;
    EXPECT_EQ(
        run.errors.ErrorDescription().rfind("The estimates of 100 block(s) are not finite numbers (the first "
                                            "in layer 1, row 1, column 1)",
                                            0),
        0u)
        << inProcess << ": " << run.errors.ErrorDescription();
    EXPECT_EQ(run.progressUnloads, 1) << inProcess;
    // The same samples under a sill of 1 are estimated.
    c.CorrelationFirst.Contribution = 1;
    run.errors = clsErrorReport();
    run.Go();
    EXPECT_EQ(run.errors.ErrorID(), 0) << inProcess << ": " << run.errors.ErrorDescription();
  }
}

// Nearest neighbour with samples so far away that every distance overflows: each block is
// left unestimated (-1e20) instead of taking a value from before the sample arrays, in
// process as through the work files.
TEST(EstimationChecksTest, SamplesBeyondAnyFiniteDistanceLeaveTheNearestNeighbourBlocksUnestimated) {
  for (const bool inProcess : kBothPaths) {
    CheckRun run(1);
    run.inProcess = inProcess;
    run.samples = MakeSamples({{1e300, 1, 0, 2}, {-1e300, 3, 0, 4}});
    run.Go();
    EXPECT_EQ(run.errors.ErrorID(), 0) << inProcess << ": " << run.errors.ErrorDescription();
    ASSERT_EQ(run.estimate.size(), 101u);
    for (std::size_t t = 1; t < run.estimate.size(); ++t)
      ASSERT_EQ(run.estimate[t], -1e20) << inProcess << ": " << t;
  }
}

TEST(EstimationChecksTest, InverseDistanceAtASampleGivesItsValue) {
  CheckRun run(2);
  run.samples = MakeSamples({{0.5, 0.5, 0, 7}, {5.5, 0.5, 0, 1}, {0.5, 5.5, 0, 3}});
  run.Go();
  ASSERT_EQ(run.errors.ErrorID(), 0);
  EXPECT_EQ(run.estimate[1], 7);
  // Block 4 (centre 3.5, 0.5) by hand: weights 1/3², 1/2², 1/√(9+25)² on 7, 1, 3.
  const double w1 = 1.0 / 9, w2 = 1.0 / 4, w3 = 1.0 / 34;
  EXPECT_NEAR(run.estimate[4], (7 * w1 + 1 * w2 + 3 * w3) / (w1 + w2 + w3), 1e-12);
}

TEST(EstimationChecksTest, UnknownSchemeRunsNothingAndLeavesZeros) {
  CheckRun run(9);
  run.Go();
  EXPECT_EQ(run.errors.ErrorID(), 0);
  EXPECT_EQ(run.estimate, std::vector<double>(101, 0.0));
  EXPECT_EQ(run.variance, std::vector<double>(101, 0.0));
}

} // namespace
