#pragma once
// Shared set-up of the estimation tests: settings over a grid of unit blocks with its
// layers, the gstat reference fixtures, and a progress window that records what it is
// told and can cancel after a given number of event pumps.
#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/model/ProgressWindows.h"
#include "main/model/estimation/EstimationContext.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class clsGeospatialParameters;
class clsVariographySet;

namespace estimationtest {

// Settings over nx × ny blocks of the given size whose south-west corner is (x0, y0), with
// `layers` layers of thickness `thickness` (each interpolated unless listed in skipped).
std::shared_ptr<clsGeospatialParameters> MakeSettings(long scheme, long nx, long ny, long layers = 1,
                                                      double blockSize = 1, double x0 = 0, double y0 = 0,
                                                      double thickness = 0, std::vector<long> skipped = {});
// A search that reaches every sample: radius 1000, up to 1000 data, no octant limit.
void SetWideSearch(clsGeospatialParameters &settings);

estimation::SampleArrays MakeSamples(const std::vector<std::vector<double>> &xyzv);
// The samples of tests/fixtures/estimation/samples.csv at depth 0.
estimation::SampleArrays ReferenceSamples();
// The columns of tests/fixtures/estimation/gstat_grid.csv by name; NA reads as NaN.
struct ReferenceGrid {
  std::vector<std::string> names;
  std::vector<std::vector<double>> rows;
  std::vector<double> Column(const std::string &name) const;
};
ReferenceGrid LoadReferenceGrid();
// Any reference table of tests/fixtures/estimation by its file name.
ReferenceGrid LoadReferenceTable(const std::string &file);
std::string FixturePath(const std::string &name);

// All blocks included (1-based); none for a grid with an empty count.
std::vector<bool> AllIncluded(const clsGeospatialParameters &settings);

// One spherical structure over a nugget, of the same range in every direction.
void SetSphericalModel(clsVariographyCutoff &cutoff, double nugget, double contribution, double range);

// The choices of a whole-map run besides the settings and the samples.
struct MapChoices {
  const clsVariographySet *variography = nullptr;
  bool threeDimensional = false;
  bool logNormal = false;
  bool showMessages = false;
  std::string *note = nullptr;
  // Estimates in this process instead of through the work files.
  bool inProcess = false;
};
// Runs the settings' method over every block through the driver, with a progress recorder.
void ProduceMap(const clsGeospatialParameters &settings, const estimation::SampleArrays &samples,
                const MapChoices &choices, std::vector<double> &estimate, std::vector<double> &variance,
                clsErrorReport &errors);

// Ordinary kriging of (x, y, z) from every sample, the whole system solved by LU, under the
// covariance of an offset (dx, dy, dz) (the nugget included at offset 0).
double KrigedWithAllSamples(const estimation::SampleArrays &samples,
                            const std::function<double(double dx, double dy, double dz)> &covariance,
                            double x, double y, double z);

// The block estimates of the settings' method through the work files over all blocks, without
// messages or a window; a failure is a failure of the test.
std::vector<double> EstimateThroughTheWorkFiles(const clsGeospatialParameters &settings,
                                                const estimation::SampleArrays &samples,
                                                const clsVariographySet *variography = nullptr);
// Whether two arrays hold the same numbers bit for bit.
bool BitIdentical(const std::vector<double> &a, const std::vector<double> &b);
// The files of the estimation work folder with their contents, by name.
std::map<std::string, std::string> WorkFolderFiles();
// Removes every file of the estimation work folder.
void ClearWorkFolder();

// The lines of a recorded progress window after one change: the recorder's own line
// (level 0) and the sub-task lines below it.
struct ProgressUpdate {
  static constexpr std::size_t kLevels = 4;
  std::array<std::string, kLevels> text;
  std::array<long, kLevels> value{};
};

// A progress window as the tests see it: four lines, its own and three sub-task lines
// (Child(), Child().Child(), ...); every change of a text or a position is recorded as the
// state of all lines after it. Every question about a cancel, at any line, counts as one
// pump of the window's events.
class ProgressRecorder : public kova::Feedback {
public:
  // Cancels once the run has pumped events this many times (0: never).
  explicit ProgressRecorder(int cancelAfterPumps = 0) : mCancelAfter(cancelAfterPumps) { Bind(); }
  ProgressRecorder(const ProgressRecorder &other) : Feedback(other) { *this = other; }
  ProgressRecorder &operator=(const ProgressRecorder &other) {
    updates = other.updates;
    maxima = other.maxima;
    pumps = other.pumps;
    mCancelAfter = other.mCancelAfter;
    mNow = other.mNow;
    Bind();
    return *this;
  }
  void SetText(const std::string &text) override { Set(0, &text, nullptr); }
  void SetMaximum(double maximum) override { maxima[0] = maximum; }
  void SetProgress(double value) override { Set(0, nullptr, &value); }
  bool IsCanceled() const override { return mCancelAfter > 0 && ++pumps >= mCancelAfter; }
  kova::Feedback &Child() override { return mLines[1]; }

  std::vector<ProgressUpdate> updates;
  std::array<double, ProgressUpdate::kLevels> maxima{};
  mutable int pumps = 0;

protected:
  // After each recorded change.
  virtual void Recorded() {}

private:
  class Line : public kova::Feedback {
  public:
    void SetText(const std::string &text) override { mOwner->Set(mLevel, &text, nullptr); }
    void SetMaximum(double maximum) override { mOwner->maxima[mLevel] = maximum; }
    void SetProgress(double value) override { mOwner->Set(mLevel, nullptr, &value); }
    bool IsCanceled() const override { return mOwner->IsCanceled(); }
    kova::Feedback &Child() override {
      return mLevel + 1 < ProgressUpdate::kLevels ? mOwner->mLines[mLevel + 1] : Feedback::Child();
    }
    ProgressRecorder *mOwner = nullptr;
    std::size_t mLevel = 0;
  };
  void Bind() {
    for (std::size_t level = 0; level < ProgressUpdate::kLevels; ++level) {
      mLines[level].mOwner = this;
      mLines[level].mLevel = level;
    }
  }
  void Set(std::size_t level, const std::string *text, const double *value) {
    if (text)
      mNow.text[level] = *text;
    if (value)
      mNow.value[level] = long(*value);
    updates.push_back(mNow);
    Recorded();
  }
  int mCancelAfter;
  ProgressUpdate mNow;
  std::array<Line, ProgressUpdate::kLevels> mLines;
};

// The window a run makes for itself when its caller gave none, recorded: counts the windows
// made and those closed again.
struct OwnWindows {
  int made = 0, closed = 0;
  int cancelAfterPumps = 0;
  // What the last window closed had been told and asked.
  std::vector<ProgressUpdate> updatesOfTheLast;
  int pumpsOfTheLast = 0;
};
// Installs a factory of recorded own windows for the lifetime of the guard.
class OwnWindowsInstalled {
public:
  explicit OwnWindowsInstalled(OwnWindows &windows);
  ~OwnWindowsInstalled();
  OwnWindowsInstalled(const OwnWindowsInstalled &) = delete;
  OwnWindowsInstalled &operator=(const OwnWindowsInstalled &) = delete;

private:
  model::EstimationWindowFactory mPrevious;
};

// A progress window that notes the sample work file ("temp.dat", empty when there is none)
// whenever its own line or the one below it changes to a text that begins with the given one.
class WorkFileWatch : public ProgressRecorder {
public:
  WorkFileWatch(std::string caption, std::vector<std::string> &notes)
      : mCaption(std::move(caption)), mNotes(notes) {}

protected:
  void Recorded() override {
    const ProgressUpdate &u = updates.back();
    static const ProgressUpdate none;
    const ProgressUpdate &before = updates.size() > 1 ? updates[updates.size() - 2] : none;
    for (std::size_t level : {0, 1})
      if (u.text[level] != before.text[level] && u.text[level].rfind(mCaption, 0) == 0) {
        mNotes.push_back(WorkFolderFiles()["temp.dat"]);
        return;
      }
  }

private:
  std::string mCaption;
  std::vector<std::string> &mNotes;
};

} // namespace estimationtest
