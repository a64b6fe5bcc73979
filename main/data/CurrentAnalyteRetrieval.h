#pragma once
// The retrieval of one contaminant's samples as the current analyte: a request naming the
// contaminant and the open project's records it reads, a headless service that runs it and
// a result that either carries the samples or says why there are none. The window that asks
// builds the request, runs the service and hands a successful result to its session.
#include <string>
#include <vector>

#include "main/core/CurrentAnalyteData.h"

class clsDuplicatesData;
class clsMediaData;
class clsQueryParameters;

namespace dao {
class Database;
}

namespace kova {
class Feedback;
class Session;
} // namespace kova

namespace modDatabaseOperations {

// What a retrieval reads: the contaminant (a pooled entry after the project's contaminants)
// and the open project's records. The duplicates record is written: it learns the duplicate
// groups of the samples retrieved.
struct AnalyteRetrievalRequest {
  long contaminant = 0;
  dao::Database *project = nullptr;
  const clsMediaData *media = nullptr;
  clsDuplicatesData *duplicates = nullptr;
  const clsQueryParameters *query = nullptr;
  long numberOfContaminants = 0;
  std::vector<std::string> columnNames;
  std::vector<long> primaryDataColumns;
  bool threeDFramework = false;
};

enum class RetrievalOutcome { Retrieved, NoProject, MissingAnalyte, NoRows, Canceled, Unreadable };

struct AnalyteRetrievalResult {
  RetrievalOutcome outcome = RetrievalOutcome::NoProject;
  // The runtime's error number and text of a failure (0 and empty when retrieved).
  long errorNumber = 0;
  std::string message;
  long contaminant = 0;
  // The samples, 1-based, each included; entry 0 unused.
  CurrentAnalyteData analyte;
  long numberOfData = 0;
  // Whether the samples spread in all three directions.
  bool dataAre3D = false;

  bool Retrieved() const { return outcome == RetrievalOutcome::Retrieved; }
};

class CurrentAnalyteRetrieval {
public:
  // Runs the request; the resolution of duplicate groups tells its progress to the
  // feedback, whose cancel ends the retrieval.
  [[nodiscard]] AnalyteRetrievalResult Run(const AnalyteRetrievalRequest &request,
                                           kova::Feedback &feedback) const;
};

// The request for `contaminant` over the project open in `session`: its records, its
// contaminants and columns, and its data settings.
AnalyteRetrievalRequest OpenProjectRetrievalRequest(const kova::Session &session, long contaminant);

// Runs the open project's request for `contaminant` and makes its samples the session's
// current analyte. A contaminant without samples under the data query leaves the session
// with none (the picture must not show another contaminant's samples); any other failure
// leaves the session as it was.
[[nodiscard]] AnalyteRetrievalResult RetrieveCurrentAnalyteSamples(kova::Session &session, long contaminant,
                                                                   kova::Feedback &feedback);

// Raises the runtime error of a failed result that is neither a cancel nor a contaminant
// without samples (those the retrieval already told).
void RaiseRetrievalError(const AnalyteRetrievalResult &result);

} // namespace modDatabaseOperations
