#pragma once
// The first samples of a project: the steps that the creation of a project with data and
// the first import into a project without data share, from reading the source once into
// Original Data to Selected Data. Each caller then writes the tables of its own kind.
#include "main/data/RecordIdTable.h"
#include "main/data/SampleBounds.h"

#include <functional>
#include <string>
#include <vector>

namespace dao {
class Database;
}
namespace kova {
class Feedback;
}
class clsMediaData;

namespace modDatabaseOperations {

// Where the samples come from, as the import windows gave it.
struct FirstSamplesSource {
  std::string path, table;
  long columns = 0;
  std::vector<std::string> columnNames; // 1-based; grows by the control columns Selected Data adds
  std::vector<long> roles;              // column of each role; the added columns take theirs
};

// What was found: the contaminants (1-based; names also carries the pooled entries after
// them), their media and record counts, and the extent of the samples.
struct FirstSamplesFound {
  long count = 0;
  std::vector<std::string> names, cas;
  std::vector<long> media, recordCounts;
  SampleBounds bounds;
  bool threeD = false;
};

enum class FirstSamplesEnd {
  Stored,       // Selected Data holds every sample
  SourceUnread, // the source could not be read into Original Data (it has said why)
  Stopped,      // the analyst left the data editor, or the rows name no contaminant
  Failed,       // a later step failed (it has said why)
};

// Runs the steps; the contaminants are numbered from `firstChemicalId`. `showProgress`
// hides the caller's progress window while the data editor is up and shows it again.
FirstSamplesEnd BringInFirstSamples(dao::Database &db, FirstSamplesSource &source, long firstChemicalId,
                                    clsMediaData &media, kova::Feedback &feedback,
                                    const std::function<void(bool)> &showProgress, FirstSamplesFound &found);

} // namespace modDatabaseOperations
