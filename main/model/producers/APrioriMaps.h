#pragma once
// The a priori mean and variance maps of a Geobayesian prior data set (contents 30, 31): the
// stored probability or variance of every block over the prior's own grid, with the hard
// data linked to the prior marked 1 above the probabilistic threshold and 0 otherwise.
#include <functional>
#include <string>
#include <vector>

#include "main/model/producers/PictureState.h"

class clsErrorReport;

namespace dao {
class Database;
}

namespace modGeneralModeling {

// A producer here that gives a bool gives true when its picture was made; otherwise the
// failure is in the error record.
struct APrioriRequest {
  APrioriRequest(dao::Database &db_, const colLayer &layers_, const clsMediaData &media_)
      : db(db_), layers(layers_), media(media_) {}
  dao::Database &db;
  const colLayer &layers;
  const clsMediaData &media;
  std::string priorName;
  double threshold = 0;
  // The linked hard data under the data query with their labels; none when the prior has
  // no supporting contaminant.
  std::function<void(estimation::SampleArrays &samples, std::vector<std::string> &labels)> retrieveLinkedData;
  kova::Feedback *status = nullptr;
};

// What the maps leave besides the picture arrays: the linked hard data replace the current
// samples (all four arrays together) and their labels.
struct APrioriSamples {
  estimation::SampleArrays samples;
  std::vector<std::string> labels;
};

[[nodiscard]] bool DevelopAPriorMuMap(const APrioriRequest &request, producers::PictureResults &results,
                                      APrioriSamples &current, clsErrorReport &errors);
[[nodiscard]] bool DevelopAPriorSigmaMap(const APrioriRequest &request, producers::PictureResults &results,
                                         APrioriSamples &current, clsErrorReport &errors);
// Contents 45 to 61: nothing to produce.
void PrepareStoredResultPicture();
void PrepareStoredResultPictureLast();

} // namespace modGeneralModeling
