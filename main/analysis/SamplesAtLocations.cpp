/*
 * Walks a list of contaminants and hands the caller's visitor the samples of each that lie at
 * included points. IncludedLocations first packs the coordinates of those points;
 * VisitSamplesAtLocations then calls a retrieval function per contaminant and filters its result.
 * ProjectSamplesAtLocations makes such a function for the open project, so the loop itself needs
 * no database. A cancel ends the walk with false, but contaminants visited before it have already
 * reached the visitor.
 */
#include "main/analysis/SamplesAtLocations.h"

#include <cstddef>
#include <utility>

#include "main/analysis/IncludedPoints.h"
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/SingleProgress.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/vbrt/RtError.h"

namespace analysis {

RetrieveSamplesAtLocations ProjectSamplesAtLocations(const kova::Session &session,
                                                     const clsMediaData &media) {
  return [&session, &media](long contaminant, const std::string &progressText,
                            const std::vector<double> &eastings, const std::vector<double> &northings,
                            const std::vector<double> &depths, LocatedSamples &located, bool &canceled) {
    namespace gr = modGlobalizedRoutines;
    // Checked on each retrieval and not when the function is made, so the function may be created
    // before a project is open.
    if (!session.ProjectDatabase() || !session.Records().duplicatesData || !session.Records().queryParameters)
      vbrt::Raise(91, "Object variable or With block variable not set");
    const auto progress = kova::CreateSingleProgress(progressText, true);
    modDatabaseOperations::SampleArrays samples;
    bool spreadIn3D = false;
    const modDatabaseOperations::SampleSource source{media,
                                                     *session.Records().duplicatesData,
                                                     session.Contaminants().count,
                                                     *session.Records().queryParameters,
                                                     session.DataColumns().names,
                                                     session.DataColumns().primary};
    modDatabaseOperations::RetrieveContaminantDataAtLocations(
        *session.ProjectDatabase(), source, contaminant, located.count, samples, located.atLocation, true,
        spreadIn3D, {eastings, northings, depths}, *progress, canceled);
    // The count and the location marks were written straight into the result by the call above;
    // only the arrays remain to be moved over.
    located.eastings = std::move(samples.Eastings);
    located.northings = std::move(samples.Northings);
    located.depths = std::move(samples.Depths);
    located.values = std::move(samples.Values);
    located.detected = std::move(samples.Detects);
  };
}

IncludedLocations::IncludedLocations(long numberOfPoints, const std::vector<bool> &included,
                                     const std::vector<double> &e, const std::vector<double> &n,
                                     const std::vector<double> &d) {
  for (long i = 1; i <= numberOfPoints; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Skipped points leave no gap: with points 1 and 3 of 3 included, point 3 becomes entry 2.
    if (!included.at(k))
      continue;
    eastings.push_back(e.at(k));
    northings.push_back(n.at(k));
    // A depth list that is too short puts the point at depth 0, while a short list of flags,
    // eastings or northings throws.
    depths.push_back(k < d.size() ? d[k] : 0.0);
  }
}

bool VisitSamplesAtLocations(const IncludedLocations &locations, bool threeDimensional,
                             const std::vector<long> &contaminants, const std::vector<std::string> &names,
                             const RetrieveSamplesAtLocations &retrieve, kova::Feedback &progress,
                             const std::function<void(long i, long contaminant, ExtractedSamples &)> &visit) {
  // Entry 0 is unused, so a list of size 4 holds 3 contaminants; an empty list gives 0 and the
  // walk returns true without a visit.
  const long n = contaminants.empty() ? 0 : static_cast<long>(contaminants.size()) - 1;
  const std::string of = " of " + std::to_string(n);
  progress.SetText("Processing contaminants ...");
  progress.SetMaximum(static_cast<double>(n));
  for (long i = 1; i <= n; ++i) {
    progress.SetText("Processing contaminants " + std::to_string(i) + of);
    progress.SetProgress(static_cast<double>(i));
    if (progress.IsCanceled())
      return false;
    const long c = contaminants[static_cast<std::size_t>(i)];
    const std::string name = c >= 0 && static_cast<std::size_t>(c) < names.size() ? names[c] : std::string();
    LocatedSamples located;
    bool canceled = false;
    retrieve(c, name + "(" + std::to_string(i) + of + ")", locations.eastings, locations.northings,
             locations.depths, located, canceled);
    if (canceled)
      return false;
    // Made anew in each round, so the visitor may move the arrays out. The count of non-detects is
    // needed for the call only and is dropped.
    ExtractedSamples kept;
    long nonDetects = 0;
    ExtractIncludedDetectedPoints({located.count, located.eastings, located.northings, located.depths,
                                   located.values, located.detected, located.atLocation},
                                  threeDimensional, kept.eastings, kept.northings, kept.depths, kept.values,
                                  kept.count, kept.detected, nonDetects);
    visit(i, c, kept);
  }
  return true;
}

} // namespace analysis
