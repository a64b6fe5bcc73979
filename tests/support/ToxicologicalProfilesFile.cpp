/*
 * Writes a small database for tests: a Version table with one row, then ToxicologicalProfiles,
 * whose columns follow the layout flags. The flags are tested once when fields are created and
 * again when rows are filled, so both places must change together. The numbers are computed from a
 * row's key and the column's place, not held in the row.
 */
#include "tests/support/ToxicologicalProfilesFile.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "tests/support/HumanHealthProjectTables.h"

namespace kova::test {

namespace {

dao::Value TextOrNull(const std::optional<std::string> &text) {
  return text ? dao::Value(*text) : dao::Value();
}

void AddField(dao::TableDef &table, const std::string &name, int type) {
  auto field = table.CreateField(name, type);
  if (type == dao::dbText)
    field->SetAllowZeroLength(true);
  table.Fields().Append(field);
}

} // namespace

// Both chromium rows carry the same CAS number, so only the key tells them apart by number.
std::vector<ProfileRow> StandardProfiles() {
  return {{1, "Benzene", "71432", "Organics", "YES", "Carcinogen"},
          {2, "Chromium III", "7440473", "Inorganics", "No", "Noncarcinogen"},
          {3, "Chromium VI", "7440473", "Inorganics", "No", "Both"},
          {4, "Lead", "7439921", "Inorganics", "No", "Noncarcinogen"},
          {5, "4,4'-DDT", "50293", "Organics", "No", "Both"},
          {6, "Uranium-238", std::nullopt, "Radionuclides", "Yes", "Carcinogen"},
          {7, "Arsenic", "7440382", "Inorganics", "Yes", "Both"}};
}

std::optional<double> ProfileValue(long key, int k) {
  // This test comes first, so it holds for row 3 as well. As k stays below 100, a value otherwise
  // shows its origin: key 4 with k = 12 gives 4.12.
  if (k % 5 == 0)
    return std::nullopt;
  if (key == 3 && k == 1)
    return 1E-05;
  return static_cast<double>(key) + k / 100.0;
}

void WriteToxicologicalFile(const std::string &path, const std::vector<ProfileRow> &rows,
                            const ProfileLayout &layout) {
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(path);
  auto version = db->CreateTableDef("Version");
  AddField(*version, "Version", dao::dbDouble);
  db->TableDefs().Append(version);
  db->Execute("INSERT INTO [Version] ([Version]) VALUES (4.1)");
  auto table = db->CreateTableDef("ToxicologicalProfiles");
  AddField(*table, layout.withNames ? "Names" : "Chemical", dao::dbText);
  if (layout.withCas)
    AddField(*table, "CAS", dao::dbText);
  for (const char *field : {"ANATYPE", "VOL_ORG", "Type"})
    AddField(*table, field, dao::dbText);
  // Five fields precede this one when CAS is present (positions 0 to 4), which puts it at 5;
  // without CAS it takes position 4.
  if (layout.extraFieldAtFive)
    AddField(*table, "Extra", dao::dbText);
  for (const std::string &field : ChemicalValueColumns())
    AddField(*table, field, dao::dbDouble);
  AddField(*table, "TableIndexer", dao::dbLong);
  auto index = table->CreateIndex("TableIndexer");
  index->Fields().Append(index->CreateField("TableIndexer"));
  index->SetPrimary(true);
  index->SetUnique(true);
  table->Indexes().Append(index);
  db->TableDefs().Append(table);
  auto records = db->OpenRecordset("ToxicologicalProfiles");
  for (const ProfileRow &row : rows) {
    records->AddNew();
    // Set by position because the layout decides whether this column is called Names or Chemical;
    // it is appended first in both cases.
    records->Fields(0).SetValue(TextOrNull(row.name));
    if (layout.withCas)
      records->Set("CAS", TextOrNull(row.cas));
    records->Set("ANATYPE", TextOrNull(row.anatype));
    records->Set("VOL_ORG", TextOrNull(row.volatileOrganic));
    records->Set("Type", TextOrNull(row.type));
    if (layout.extraFieldAtFive)
      records->Set("Extra", dao::Value("x"));
    const auto &columns = ChemicalValueColumns();
    // k counts from 1 as ProfileValue expects, hence columns[k - 1]. The condition tests whether a
    // value is present, not whether it is nonzero; an absent one leaves the field unset.
    for (size_t k = 1; k <= columns.size(); ++k)
      if (const std::optional<double> value = ProfileValue(row.key, static_cast<int>(k)))
        records->Set(columns[k - 1], dao::Value(*value));
    records->Set("TableIndexer", dao::Value(row.key));
    records->Update();
  }
  records->Close();
  db->Close();
}

} // namespace kova::test
