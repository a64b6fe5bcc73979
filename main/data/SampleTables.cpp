// The sample tables (Original Data, Selected Data and their work copies) and the query
// clause through which every analysis reads Selected Data.
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/DataTableSupport.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <cmath>

namespace modDatabaseOperations {

// Names cannot be bound as parameters, so they go into the SQL text inside brackets. A closing
// bracket in the name would end the quoting early, which is why it raises instead of being passed
// on. A blank in a name does no harm: Sample No becomes [Sample No].
std::string BracketName(const std::string &name) {
  if (name.find(']') != std::string::npos)
    vbrt::Raise(dao::errInvalidName, "'" + name + "' is not a valid name.");
  return "[" + name + "]";
}

// The lookup takes two steps: primaryDataColumns holds the role's column position, and that
// position indexes fieldNames from 1. With fieldNames of size 4, position 3 gives fieldNames[3],
// while 0, -1 or 4 gives an empty name. Callers use the empty name as the sign that the role has
// no column.
std::string RoleFieldName(const std::vector<long> &primaryDataColumns,
                          const std::vector<std::string> &fieldNames, int role) {
  if (static_cast<std::size_t>(role) >= primaryDataColumns.size())
    return {};
  long position = primaryDataColumns[role];
  if (position < 1 || static_cast<std::size_t>(position) >= fieldNames.size())
    return {};
  return fieldNames[static_cast<std::size_t>(position)];
}

// A number is appended even when baseName itself is free, so KOVADepth becomes KOVADepth1, or
// KOVADepth2 if the first is taken. Element 0 is not compared because the names count from 1.
std::string UniqueControlFieldName(const std::vector<std::string> &fieldNames, const std::string &baseName) {
  for (long k = 1;; ++k) {
    std::string candidate = baseName + std::to_string(k);
    bool taken = false;
    for (std::size_t i = 1; i < fieldNames.size() && !taken; ++i)
      taken = fieldNames[i] == candidate;
    if (!taken)
      return candidate;
  }
}

// baseName goes in as the stem and comes back as the name actually used, which the caller needs to
// find the column again.
void AppendUniqueTextField(const std::vector<std::string> &fieldNames, dao::TableDef &tableDef,
                           std::string &baseName) {
  baseName = UniqueControlFieldName(fieldNames, baseName);
  auto field = tableDef.CreateField(baseName, dao::dbText);
  field->SetAllowZeroLength(true);
  tableDef.Fields().Append(field);
}

void AppendUniqueNumberField(const std::vector<std::string> &fieldNames, dao::TableDef &tableDef,
                             std::string &baseName) {
  baseName = UniqueControlFieldName(fieldNames, baseName);
  tableDef.Fields().Append(tableDef.CreateField(baseName, dao::dbDouble));
}

// The columns of fieldNames must be appended first, one for each index and in order, because
// ColumnsOf finds the role fields by their position in the table. The added control and
// bookkeeping columns therefore follow them. Both control names come back empty when their role
// already has a column.
void CreateSampleDataTable(dao::Database &db, long numberOfColumns,
                           const std::vector<long> &primaryDataColumns,
                           const std::vector<std::string> &fieldNames, const std::string &tableName,
                           std::string &mediaControlField, std::string &depthControlField) {
  mediaControlField.clear();
  depthControlField.clear();
  auto def = db.CreateTableDef(tableName);
  // A role list that is too short throws here, whereas RoleFieldName gives an empty name for the
  // same case.
  auto role = [&](int r) { return primaryDataColumns.at(static_cast<std::size_t>(r)); };
  for (long i = 1; i <= numberOfColumns; ++i) {
    const std::string &name = fieldNames.at(static_cast<std::size_t>(i));
    // Time is tested first, so it wins if a column also holds a coordinate role. Apart from time
    // and the three coordinates everything is stored as text, the value column included; its
    // number is taken from the text when samples are read.
    if (i == role(kRoleTime)) {
      def->Fields().Append(def->CreateField(name, dao::dbDate));
    } else if (i != role(kRoleEasting) && i != role(kRoleNorthing) && i != role(kRoleDepth)) {
      auto field = def->CreateField(name, dao::dbText);
      field->SetAllowZeroLength(true);
      def->Fields().Append(field);
    } else {
      def->Fields().Append(def->CreateField(name, dao::dbDouble));
    }
  }
  // Exactly -1 asks for a generated column. The role and name lists are not changed here, so
  // RoleFieldName gives no depth name until the caller has entered the new column in them.
  if (role(kRoleDepth) == -1) {
    depthControlField = "KOVADepth";
    AppendUniqueNumberField(fieldNames, *def, depthControlField);
  }
  if (role(kRoleMedia) == -1) {
    mediaControlField = "KOVAMedia";
    AppendUniqueTextField(fieldNames, *def, mediaControlField);
  }
  // A DuplicateID of 0 stands for a sample outside every duplicate group, as ReadSampleSetOnce
  // counts it.
  def->Fields().Append(def->CreateField("DuplicateID", dao::dbLong));
  def->Fields().Append(def->CreateField("ChemicalId", dao::dbLong));
  def->Fields().Append(def->CreateField("ContaminantIsIncluded", dao::dbLong));
  AppendTableIndexer(*def, true);
  // Every retrieval reads one contaminant's samples and their duplicate groups; this
  // index keeps that proportional to the contaminant's own rows.
  auto byContaminant = def->CreateIndex("ChemicalId");
  // ChemicalId has to come first, since SampleSetClause filters on it by equality and may give no
  // DuplicateID.
  byContaminant->SetFields("ChemicalId;DuplicateID");
  def->Indexes().Append(byContaminant);
  db.TableDefs().Append(def);
}

// A number above numberOfContaminants selects all currently included contaminants of the current
// medium: with 5 contaminants, 6 gives the joined set and 3 gives ChemicalId = 3. Both texts end
// inside a WHERE condition, so callers can append further tests starting with AND.
SampleQueryClause SampleSetClause(const clsMediaData &media, long numberOfContaminants,
                                  long contaminantNumber, const std::vector<long> &primaryDataColumns,
                                  const std::vector<std::string> &fieldNames) {
  SampleQueryClause clause;
  if (contaminantNumber > numberOfContaminants) {
    // Callers put this text after "from [Selected Data] ", so the leading name is read as an alias
    // equal to the table's own name, and the qualified columns still resolve.
    clause.Text =
        "[Selected Data] INNER JOIN [Contaminants Currently Included] ON [Selected Data].[Chemicalid] = "
        "[Contaminants Currently Included].[ChemicalID] Where [Contaminants Currently Included].[Included] "
        "= -1 AND [Selected Data]." +
        BracketName(RoleFieldName(primaryDataColumns, fieldNames, kRoleMedia)) + " = ?";
    clause.Params.emplace_back(media.MediaString(media.MediaId()));
  } else {
    clause.Text = "WHERE [Selected Data].ChemicalId = " + std::to_string(contaminantNumber);
  }
  return clause;
}

// Each test begins with AND and needs a condition before it: the WHERE of SampleSetClause, or the
// 1 = 1 that OpenPass writes. Params follow the order of the question marks. The box tests are
// added for every query, so easting, northing and depth need columns.
SampleQueryClause SampleQueryConditions(const clsQueryParameters &query,
                                        const std::vector<long> &primaryDataColumns,
                                        const std::vector<std::string> &fieldNames) {
  SampleQueryClause conditions;
  auto field = [&](int role) {
    return "[Selected Data]." + BracketName(RoleFieldName(primaryDataColumns, fieldNames, role));
  };
  // A bound that is not a small whole number is bound as its text (the database layer's binding
  // of numbers); compared with a number column as it is, SQLite would convert that text again for
  // every row. Cast once, it is the same number (the text reads back exactly) and the comparison is
  // the same.
  static const std::string kBound = "CAST(? AS REAL)";
  // A date test needs a date column; without one the query covers every date.
  if (query.QueryByDate() && !RoleFieldName(primaryDataColumns, fieldNames, kRoleTime).empty()) {
    // An unreadable bound raises, because dropping the test would silently widen the query.
    // ReadSampleSetOnce catches this and returns empty.
    auto start = ParseDateText(query.StartingDate());
    auto end = ParseDateText(query.EndingDate());
    if (!start || !end)
      vbrt::Raise(13, "Type mismatch");
    // A date without time of day as the end bound takes in that whole day.
    double endBound = *end;
    // An end of 45000 becomes about 45000.99999, which is 23:59:59 of that day, while 45000.5
    // stays as it is. An explicit midnight parses to a whole number too and is also extended.
    if (endBound == std::floor(endBound))
      endBound += 86399.0 / 86400.0;
    // Both ends are included. A row without a date makes the test NULL and so falls outside the
    // query.
    conditions.Text += " AND (" + field(kRoleTime) + " Between " + kBound + " AND " + kBound + ")";
    conditions.Params.push_back(dao::Value::Date(*start));
    conditions.Params.push_back(dao::Value::Date(endBound));
  }
  // The end comes before the beginning, matching the initialisers and the order of binding below.
  // Both are doubles, so a swap would compile and turn the range round.
  struct Box {
    int role;
    double end, begin;
  };
  for (Box box : {Box{kRoleEasting, query.EndingX(), query.BeginningX()},
                  Box{kRoleNorthing, query.EndingY(), query.BeginningY()},
                  Box{kRoleDepth, query.EndingZ(), query.BeginningZ()}}) {
    // Limits are inclusive, so 0 to 100 keeps samples at 0 and at 100. A beginning above the end
    // matches nothing.
    conditions.Text +=
        " AND (" + field(box.role) + " <= " + kBound + " AND " + field(box.role) + " >= " + kBound + ")";
    conditions.Params.emplace_back(box.end);
    conditions.Params.emplace_back(box.begin);
  }
  return conditions;
}

// Text and parameters are joined in the same order, set before conditions, because binding goes by
// position. OpenPass binds them the other way round since its conditions stand in the select list.
SampleQueryClause BuildSampleQueryClause(const clsMediaData &media, long numberOfContaminants,
                                         long contaminantNumber, const clsQueryParameters &query,
                                         const std::vector<long> &primaryDataColumns,
                                         const std::vector<std::string> &fieldNames) {
  SampleQueryClause clause =
      SampleSetClause(media, numberOfContaminants, contaminantNumber, primaryDataColumns, fieldNames);
  const SampleQueryClause conditions = SampleQueryConditions(query, primaryDataColumns, fieldNames);
  clause.Text += conditions.Text;
  clause.Params.insert(clause.Params.end(), conditions.Params.begin(), conditions.Params.end());
  return clause;
}

std::shared_ptr<dao::Recordset> OpenSampleRecordset(dao::Database &db, const clsMediaData &media,
                                                    long numberOfContaminants, long contaminantNumber,
                                                    const clsQueryParameters &query,
                                                    const std::vector<long> &primaryDataColumns,
                                                    const std::vector<std::string> &fieldNames) {
  SampleQueryClause clause = BuildSampleQueryClause(media, numberOfContaminants, contaminantNumber, query,
                                                    primaryDataColumns, fieldNames);
  std::string sql = "Select * from [Selected Data] " + clause.Text;
  // This must be the same test as in SampleSetClause. The joined set is sorted by the kRoleName
  // column first, and TableIndexer then fixes the order among equal names, so the sequence is
  // repeatable.
  if (contaminantNumber > numberOfContaminants)
    sql += " ORDER BY [Selected Data]." +
           BracketName(RoleFieldName(primaryDataColumns, fieldNames, kRoleName)) +
           ", [Selected Data].TableIndexer;";
  else
    sql += " Order by [Selected Data].TableIndexer";
  return db.OpenRecordset(sql, clause.Params, dao::dbOpenDynaset);
}

// The record is found only if it also lies in the set and under the query; otherwise the recordset
// has no rows.
std::shared_ptr<dao::Recordset> OpenSampleRecordByIndex(dao::Database &db, const clsMediaData &media,
                                                        long numberOfContaminants, long contaminantNumber,
                                                        long recordId, const clsQueryParameters &query,
                                                        const std::vector<long> &primaryDataColumns,
                                                        const std::vector<std::string> &fieldNames) {
  SampleQueryClause clause = BuildSampleQueryClause(media, numberOfContaminants, contaminantNumber, query,
                                                    primaryDataColumns, fieldNames);
  // The record's mark is the last one in the statement, so its value has to be added after all the
  // others.
  clause.Params.emplace_back(recordId);
  return db.OpenRecordset("Select * from [Selected Data] " + clause.Text +
                              " AND [Selected Data].TableIndexer = ?",
                          clause.Params, dao::dbOpenDynaset);
}

} // namespace modDatabaseOperations
