#pragma once
// Shared set-up of the estimation tests: settings over a grid of unit blocks with its
// layers, the gstat reference fixtures, and a progress window that records what it is
// told and can cancel after a given number of event pumps.
#include "main/core/clsErrorReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/EstimationContext.h"
#include "main/model/estimation/EstimationProgressFactory.h"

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

// All blocks included (1-based).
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
};
// Runs the settings' method over every block through the driver, with a progress recorder.
void ProduceMap(const clsGeospatialParameters &settings, const estimation::SampleArrays &samples,
                const MapChoices &choices, std::vector<double> &estimate, std::vector<double> &variance,
                clsErrorReport &errors);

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

struct ProgressUpdate {
  std::string parentCaption, mainCaption, subCaption, message;
  long parentValue = 0, mainValue = 0, subValue = 0;
};

class ProgressRecorder : public model::EstimationProgress {
public:
  // Cancels once the run has pumped events this many times (0: never).
  explicit ProgressRecorder(int cancelAfterPumps = 0, std::string parentCaption = {}, long parentValue = 0)
      : mCancelAfter(cancelAfterPumps), mParentCaption(std::move(parentCaption)), mParentValue(parentValue) {}
  void ShowTheForm(bool, const std::string &, long, long, const std::string &mainCaption, long,
                   long mainMaximum, const std::string &subCaption, long, long,
                   const std::string &message) override {
    ++shows;
    shownMainCaption = mainCaption;
    shownMainMaximum = mainMaximum;
    shownSubCaption = subCaption;
    shownMessage = message;
  }
  void UpdateTheForm(const std::string &parentCaption, long parentValue, const std::string &mainCaption,
                     long mainValue, const std::string &subCaption, long subValue,
                     const std::string &message) override {
    updates.push_back({parentCaption, mainCaption, subCaption, message, parentValue, mainValue, subValue});
  }
  void UnloadTheForm() override { ++unloads; }
  // Each question counts as one pump of the window's events.
  bool ProcessWasCanceled() const override { return mCancelAfter > 0 && ++pumps >= mCancelAfter; }
  std::string ParentTaskCaption() const override { return mParentCaption; }
  long ParentTaskValue() const override { return mParentValue; }

  std::vector<ProgressUpdate> updates;
  int shows = 0, unloads = 0;
  mutable int pumps = 0;
  std::string shownMainCaption, shownSubCaption, shownMessage;
  long shownMainMaximum = 0;

private:
  int mCancelAfter;
  std::string mParentCaption;
  long mParentValue;
};

// A progress window that notes the sample work file ("temp.dat", empty when there is none)
// at every update whose parent or main caption begins with the given text.
class WorkFileWatch : public ProgressRecorder {
public:
  WorkFileWatch(std::string caption, std::vector<std::string> &notes)
      : mCaption(std::move(caption)), mNotes(notes) {}
  void UpdateTheForm(const std::string &parentCaption, long parentValue, const std::string &mainCaption,
                     long mainValue, const std::string &subCaption, long subValue,
                     const std::string &message) override {
    ProgressRecorder::UpdateTheForm(parentCaption, parentValue, mainCaption, mainValue, subCaption, subValue,
                                    message);
    if (parentCaption.rfind(mCaption, 0) == 0 || mainCaption.rfind(mCaption, 0) == 0)
      mNotes.push_back(WorkFolderFiles()["temp.dat"]);
  }

private:
  std::string mCaption;
  std::vector<std::string> &mNotes;
};

} // namespace estimationtest
