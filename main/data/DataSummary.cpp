// The Data Summary table (one row per contaminant, then one per pooled entry) and the
// rule that makes a medium available.
#include "main/core/Feedback.h"
#include "main/core/clsMediaData.h"
#include "main/data/DataTableSupport.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

namespace modDatabaseOperations {

void CreateDataSummaryTable(dao::Database &db, long numberOfContaminants,
                            const std::vector<std::string> &names, const std::vector<std::string> &casNumbers,
                            kova::Feedback &feedback, bool &ok) {
  ok = false;
  feedback.SetMaximum(100);
  feedback.SetProgress(0);
  feedback.SetText("Building data summary 0%");
  auto def = db.CreateTableDef("Data Summary");
  for (const char *name : {"Name", "CASNumber", "ContaminantIsIncluded", "Log Transformed",
                           "Interpolation Method", "MediaType"}) {
    auto field = def->CreateField(name, dao::dbText);
    field->SetAllowZeroLength(true);
    def->Fields().Append(field);
  }
  AppendTableIndexer(*def, false);
  db.TableDefs().Append(def);
  auto table = db.OpenRecordset("Data Summary", dao::dbOpenDynaset);
  const long n = numberOfContaminants;
  for (long k = 1; k <= n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    table->AddNew();
    table->Set("Name", dao::Value(names.at(i)));
    table->Set("CASNumber", dao::Value(i < casNumbers.size() ? casNumbers[i] : std::string()));
    table->Set("TableIndexer", dao::Value(k));
    table->Set("Log Transformed", dao::Value("0"));
    table->Set("Interpolation Method", dao::Value("2"));
    table->Set("ContaminantIsIncluded", dao::Value("True"));
    table->Update();
    double percent = static_cast<double>(k) / static_cast<double>(n) * 100.0;
    feedback.SetProgress(static_cast<int>(percent));
    feedback.SetText("Building data summary " + PercentText(percent) + "%");
  }
  for (long j = 1; j <= 11; ++j) {
    table->AddNew();
    table->Set("Name", dao::Value(names.at(static_cast<std::size_t>(n + j))));
    table->Set("TableIndexer", dao::Value(n + j));
    table->Update();
  }
  table->Close();
  feedback.SetProgress(100);
  feedback.SetText("Finished");
  ok = true;
}

void CompleteDataSummaryMediaTypes(dao::Database &db, long numberOfContaminants, clsMediaData &media,
                                   const std::vector<long> &mediaTypes, kova::Feedback &feedback, bool &ok) {
  ok = false;
  MarkAvailableMedia(mediaTypes, media);
  auto table = db.OpenRecordset("Data Summary", dao::dbOpenTable);
  table->SetIndex("TableIndexer");
  const long n = numberOfContaminants;
  for (long k = 1; k <= n; ++k) {
    table->Seek("=", k);
    if (table->NoMatch())
      vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
    table->Edit();
    table->Set("MediaType", dao::Value(std::to_string(mediaTypes.at(static_cast<std::size_t>(k)))));
    table->Update();
    feedback.SetProgress(static_cast<int>(static_cast<double>(k) / static_cast<double>(n + 11) * 100.0));
    feedback.SetText("Completing summary tables  " +
                     PercentText(static_cast<double>(k) / static_cast<double>(n) * 100.0) + "%");
  }
  table->Close();
  ok = true;
}

void MarkAvailableMedia(const std::vector<long> &mediaTypes, clsMediaData &media) {
  for (long m = 1; m <= 11; ++m)
    media.setMediaIsAvailable(m, false);
  for (std::size_t k = 1; k < mediaTypes.size(); ++k) {
    const long m = mediaTypes[k];
    if (m >= 1 && m <= 11 && m != 10)
      media.setMediaIsAvailable(m, true);
  }
}

} // namespace modDatabaseOperations
