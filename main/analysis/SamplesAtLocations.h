#pragma once
// A contaminant's samples at the included locations of the current picture: the retrieval
// of its samples under the data query, each marked when it lies exactly at one of the
// locations, and the loop over a list of contaminants that keeps, for each, its marked
// samples that have a value, under a progress window the analyst can cancel.
#include <functional>
#include <string>
#include <vector>

class clsMediaData;

namespace kova {
class Feedback;
class Session;
} // namespace kova

namespace analysis {

// The samples of one contaminant under the data query (1-based, as retrieved), each marked
// when its easting, northing and depth all equal those of one of the locations.
struct LocatedSamples {
  std::vector<double> eastings{0.0}, northings{0.0}, depths{0.0}, values{0.0};
  std::vector<bool> detected{false}, atLocation{false};
  long count = 0;
};
// Retrieves `contaminant`'s samples at the locations (1-based lists), showing
// `progressText`; canceled when the analyst stopped it.
using RetrieveSamplesAtLocations =
    std::function<void(long contaminant, const std::string &progressText, const std::vector<double> &eastings,
                       const std::vector<double> &northings, const std::vector<double> &depths,
                       LocatedSamples &samples, bool &canceled)>;

// The retrieval from the project open in `session` with its data query, duplicate settings
// and import columns, under its own progress window while duplicates are resolved. Raises
// when no project is open. The session and the media must outlive the retrieval.
RetrieveSamplesAtLocations ProjectSamplesAtLocations(const kova::Session &session, const clsMediaData &media);

// The coordinates of the included points (1..numberOfPoints), in point order (1-based).
struct IncludedLocations {
  std::vector<double> eastings{0.0}, northings{0.0}, depths{0.0};
  IncludedLocations(long numberOfPoints, const std::vector<bool> &included, const std::vector<double> &e,
                    const std::vector<double> &n, const std::vector<double> &d);
  long Count() const { return static_cast<long>(eastings.size()) - 1; }
};

// The marked samples of one contaminant that have a value (1-based; empty when none).
struct ExtractedSamples {
  std::vector<double> eastings, northings, depths, values;
  std::vector<bool> detected;
  long count = 0;
};

// For i = 1 .. the number of listed contaminants (1-based `contaminants`): shows "Processing
// contaminants i of n" on `progress`, stops (false) when the analyst cancelled, retrieves the
// i-th contaminant's samples at the locations with the message "<name>(i of n)", stops
// (false) when that retrieval was cancelled, and hands the marked samples that have a value
// to `visit` with i and the contaminant number. True when every contaminant was visited.
[[nodiscard]] bool
VisitSamplesAtLocations(const IncludedLocations &locations, bool threeDimensional,
                        const std::vector<long> &contaminants, const std::vector<std::string> &names,
                        const RetrieveSamplesAtLocations &retrieve, kova::Feedback &progress,
                        const std::function<void(long i, long contaminant, ExtractedSamples &)> &visit);

} // namespace analysis
