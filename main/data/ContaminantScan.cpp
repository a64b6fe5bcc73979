// Finding and numbering the contaminants of imported rows, the pooled entries, and the
// index tables of the analysis types.
#include "main/core/DatabaseTransaction.h"
#include "main/core/Feedback.h"
#include "main/core/clsMediaData.h"
#include "main/data/DataTableSupport.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Reader.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <cmath>

namespace modDatabaseOperations {

void AppendPooledMediaNames(std::vector<std::string> &names, long count, const clsMediaData &media) {
  names.resize(static_cast<std::size_t>(count) + 12);
  for (long k = 1; k <= 11; ++k)
    names[static_cast<std::size_t>(count + k)] = "All" + media.FullMediaName(k);
}

namespace {

// One row of Original Data as the scan needs it: its key and its texts, held once each.
struct ScanRecord {
  long key;
  int name, cas, medium;
};

// One pass over the three columns the scan needs, in TableIndexer order; each distinct
// text is held once. A column at a negative position is not read.
std::vector<ScanRecord> ReadScanRecords(dao::Database &db, int nameOrdinal, int casOrdinal, int mediaOrdinal,
                                        TextPool &texts) {
  std::vector<ScanRecord> records;
  auto &fields = db.TableDefs("Original Data").Fields();
  std::string select = "SELECT TableIndexer, " + BracketName(fields[nameOrdinal].Name());
  if (casOrdinal >= 0)
    select += ", " + BracketName(fields[casOrdinal].Name());
  if (mediaOrdinal >= 0)
    select += ", " + BracketName(fields[mediaOrdinal].Name());
  dao::QueryReader rs(db, select + " FROM [Original Data] ORDER BY TableIndexer");
  const int empty = texts.Intern({});
  auto text = [&](int column) {
    std::string_view view;
    return rs.GetText(column, view) ? texts.Intern(view) : empty;
  };
  while (rs.Next()) {
    ScanRecord r{static_cast<long>(rs.Get(0).AsLong()), text(1), empty, empty};
    int next = 2;
    if (casOrdinal >= 0)
      r.cas = text(next++);
    if (mediaOrdinal >= 0)
      r.medium = text(next);
    records.push_back(r);
  }
  rs.Close();
  return records;
}

// Apostrophes are removed from the stored names before the contaminants are listed.
void RemoveApostrophesFromNames(dao::Database &db, int nameOrdinal, std::vector<ScanRecord> &records,
                                TextPool &texts) {
  bool told = false;
  const std::string nameField = BracketName(db.TableDefs("Original Data").Fields(nameOrdinal).Name());
  for (ScanRecord &r : records) {
    if (texts.Text(r.name).find('\'') == std::string::npos)
      continue;
    if (!told) {
      CurrentImportWindows().ShowMessage(
          "At least one name was found with single quotes. These single quotes were deleted from the name.");
      told = true;
    }
    std::string name = texts.Text(r.name);
    name.erase(std::remove(name.begin(), name.end(), '\''), name.end());
    r.name = texts.Intern(name);
    db.Execute("UPDATE [Original Data] SET " + nameField + " = ? WHERE TableIndexer = ?",
               {dao::Value(name), dao::Value(r.key)});
  }
}

// The number of the medium named by the text (9 when the rows name no medium, 0 when unknown).
long MediumNumberOf(const clsMediaData &media, const std::string &medium, int mediaOrdinal) {
  long number = 9;
  if (mediaOrdinal >= 0) {
    number = 0;
    for (long m = 1; m <= 11 && number == 0; ++m)
      if (media.MediaString(m) == medium)
        number = m;
  }
  return number;
}

} // namespace

void ScanInContaminants(dao::Database &db, clsMediaData &media, std::vector<long> &contaminantMedia,
                        const std::vector<long> &primaryDataColumns, long &count,
                        std::vector<std::string> &names, std::vector<long> &recordCounts,
                        std::vector<std::string> &casNumbers, std::vector<bool> &logNormal,
                        kova::Feedback &feedback, bool &ok) {
  constexpr const char *kCaption = "Scanning in contaminants";
  StartPercentStep(feedback, kCaption);
  const int nameOrdinal = static_cast<int>(primaryDataColumns.at(kRoleName)) - 1;
  const int casOrdinal = static_cast<int>(primaryDataColumns.at(kRoleCAS)) - 1;
  const int mediaOrdinal = static_cast<int>(primaryDataColumns.at(kRoleMedia)) - 1;

  // One pass over the three columns the scan needs, in TableIndexer order.
  TextPool texts;
  std::vector<ScanRecord> records = ReadScanRecords(db, nameOrdinal, casOrdinal, mediaOrdinal, texts);
  RemoveApostrophesFromNames(db, nameOrdinal, records, texts);

  const long n = static_cast<long>(records.size());
  const long step = ProgressInterval(static_cast<double>(n));
  auto grow = [&] {
    const auto size = static_cast<std::size_t>(count) + 12;
    names.resize(size);
    contaminantMedia.resize(size, 0);
    recordCounts.resize(size, 0);
    casNumbers.resize(static_cast<std::size_t>(count) + 1);
    logNormal.resize(static_cast<std::size_t>(count) + 1, false);
  };
  if (mediaOrdinal < 0)
    media.setMediaIsAvailable(9, true);
  // Contaminants found so far by name and medium text (the first one of a pair wins).
  ContaminantLookup known;
  for (long i = 1; i <= n; ++i) {
    const ScanRecord &r = records[static_cast<std::size_t>(i - 1)];
    const std::string &name = texts.Text(r.name), &medium = texts.Text(r.medium);
    const long found = known.Find(name, mediaOrdinal < 0 ? std::string() : medium);
    if (found) {
      ++recordCounts[static_cast<std::size_t>(found)];
    } else {
      ++count;
      grow();
      const auto k = static_cast<std::size_t>(count);
      names[k] = name;
      casNumbers[k] = texts.Text(r.cas);
      const long number = MediumNumberOf(media, medium, mediaOrdinal);
      contaminantMedia[k] = number;
      recordCounts[k] = 1;
      known.Add(name, mediaOrdinal < 0 ? std::string() : media.MediaString(number), count);
    }
    if (i % step == 0)
      ShowPercent(feedback, kCaption, static_cast<double>(i) / static_cast<double>(n) * 100.0);
  }
  grow();
  AppendPooledMediaNames(names, count, media);
  ShowPercent(feedback, kCaption, 100);
  ok = count > 0;
}

namespace {

void AppendAnalysisIndexesTableDef(dao::Database &db, const std::string &tableName) {
  auto def = db.CreateTableDef(tableName);
  def->Fields().Append(def->CreateField("TableIndexer", dao::dbLong));
  def->Fields().Append(def->CreateField("Officially Assigned", dao::dbBoolean));
  for (const char *text : {"Assigned Contaminant Names", "Assigned CasNumbers"}) {
    auto field = def->CreateField(text, dao::dbText);
    field->SetAllowZeroLength(true);
    def->Fields().Append(field);
  }
  def->Fields().Append(def->CreateField("Index", dao::dbLong));
  auto index = def->CreateIndex("TableIndexer");
  index->SetPrimary(true);
  index->SetUnique(true);
  index->Fields().Append(index->CreateField("TableIndexer"));
  def->Indexes().Append(index); // the key field comes first, so it is made by hand
  db.TableDefs().Append(def);
}

} // namespace

void CreateAnalysisIndexesTable(dao::Database &db, const std::string &tableName,
                                const std::vector<std::string> &names,
                                const std::vector<std::string> &casNumbers,
                                const std::vector<bool> &officiallyAssigned, const std::vector<long> &indexes,
                                long count) {
  // A contaminant left out of the table could not be analysed: the table is replaced with
  // all of its rows or, when a write fails, left as it was and the failure raised.
  kova::DatabaseTransaction transaction;
  DropTableIfExists(db, tableName);
  AppendAnalysisIndexesTableDef(db, tableName);
  auto table = db.OpenRecordset(tableName, dao::dbOpenTable);
  for (long i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    table->AddNew();
    table->Set("TableIndexer", dao::Value(i));
    table->Set("Officially Assigned", dao::Value(k < officiallyAssigned.size() && officiallyAssigned[k]));
    table->Set("Assigned Contaminant Names", dao::Value(k < names.size() ? names[k] : std::string()));
    table->Set("Assigned CasNumbers", dao::Value(k < casNumbers.size() ? casNumbers[k] : std::string()));
    table->Set("Index", dao::Value(k < indexes.size() ? indexes[k] : 0L));
    table->Update();
  }
  table->Close();
  transaction.Commit();
}

} // namespace modDatabaseOperations
