#pragma once
// Helpers of the sample-data tests: scratch databases and files, a project built from a
// comma-delimited file through the import steps, and answers for the import windows.
#include "main/core/Feedback.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/data/DataEditorChecks.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/dao/DBEngine.h"
#include "tests/support/DatabaseProbe.h"

#include <memory>
#include <string>
#include <vector>

class clsDuplicatesData;

namespace datatest {

// A new empty database file in a fresh scratch folder.
std::shared_ptr<dao::Database> NewDatabase(const std::string &hint);
// Writes `text` into a new file of the scratch folder and returns its path.
std::string WriteFile(const std::string &name, const std::string &text);
std::string FixturePath(const std::string &relative);

// A project built from a comma-delimited file the way the first import builds one.
struct Project {
  std::shared_ptr<dao::Database> db;
  long numberOfColumns = 0;
  std::vector<std::string> fieldNames;
  std::vector<long> roles;
  long numberOfContaminants = 0;
  std::vector<std::string> names, cas;
  std::vector<long> media;
  clsMediaData mediaRecord;
  bool threeD = false;
  double extent[6] = {0, 0, 0, 0, 0, 0};
};
// Roles by column name: Name, CAS, Easting, Northing, Depth, Value, Detect, Media, Time
// (-1 when the header has no such name).
std::vector<long> RolesByHeader(const std::vector<std::string> &header);
// The import windows answered as the analyst answers them for the comma-delimited `file`: the
// file chosen and each column given the role its header names (a column headed Date the dates).
void AnswerTheImportWindowsWith(const std::string &file);
// Builds a project from a file (roles taken from the header names) with the settings
// tables the retrievals read; the non-detect option is 1.
Project BuildProject(const std::string &csvPath, const std::string &hint);
// The query over all samples: the box from -1e20 to 1e20, no date test.
clsQueryParameters UnboundedQuery();
// The retrieval of `contaminant`'s samples of the project under `query`, the duplicate groups
// learnt into `duplicates`, in a two-dimensional framework.
modDatabaseOperations::AnalyteRetrievalRequest RetrievalRequest(const Project &p, long contaminant,
                                                                clsDuplicatesData &duplicates,
                                                                const clsQueryParameters &query);
// The DuplicateID of the Selected Data row with the TableIndexer; -1 when there is none.
long DuplicateIdOf(dao::Database &db, long tableIndexer);
// Every Selected Data row as "field=value;..." texts, in TableIndexer order.
std::vector<std::string> DumpTable(dao::Database &db, const std::string &table);
// The feedback of an import as a test reads it: every text, the last one, and the last
// measure given.
class RecordingFeedback : public kova::Feedback {
public:
  void SetText(const std::string &text) override {
    lastText = text;
    texts.push_back(text);
  }
  // True when some text given equals `text`.
  bool Told(const std::string &text) const {
    for (const auto &t : texts)
      if (t == text)
        return true;
    return false;
  }
  std::vector<std::string> texts;
  void SetMaximum(double value) override { maximum = value; }
  void SetProgress(double value) override { progress = value; }
  std::string lastText;
  double maximum = -1, progress = -1;
};
// Whole-database dumps and the failure-injection probe, under the names the data tests use.
using kova::test::DatabaseDump;
using kova::test::DumpDatabase;
using kova::test::FaultMode;
using kova::test::FaultProbe;
using kova::test::NameOf;
using kova::test::ProbeEveryWrite;

// The data editor's status texts and percentages as given.
class RecordingEditorProgress : public dataeditor::EditorProgress {
public:
  void Status(const std::string &text) override { statuses.push_back(text); }
  void Percent(double percent) override { percents.push_back(percent); }
  std::vector<std::string> statuses;
  std::vector<double> percents;
};

} // namespace datatest
