#include "risklib/ecological/BenchmarkTable.h"

#include <optional>

#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/dao/Value.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/OutsideTableCheck.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcologicalTables.h"

namespace modBenchmarkRoutines {

std::string SetupSourceOf(dao::Database &project) {
  std::string name;
  vbrt::IgnoreErrors([&] {
    project.TableDefs().Refresh();
    if (!project.TableDefs().Find(ecotables::kSetupSource))
      return;
    const std::shared_ptr<dao::Recordset> rows = project.OpenRecordset(
        "SELECT [" + ecotables::kSetupSourceField + "] FROM [" + ecotables::kSetupSource + "]");
    if (!rows->Eof() && !rows->Fields(0).Value().IsNull())
      name = rows->Fields(0).Value().AsString();
  });
  return name;
}

std::string GetBenchmarkVersionText(dao::Database &database, const std::string &fileName) {
  bool versionRead = false, dateRead = false;
  std::string version, date;
  try {
    version = modDatabaseRoutines::LookupEcoStringValue(database, ecotables::kVersion, "ID", "1", "Version",
                                                        versionRead);
    date =
        modDatabaseRoutines::LookupEcoStringValue(database, ecotables::kVersion, "ID", "1", "Date", dateRead);
  } catch (const vbrt::RtError &) {
    versionRead = false;
  }
  if (!versionRead || !dateRead || version.empty() || date.empty())
    return "No benchmark version information was found.";
  const std::string file =
      fileName.empty() ? "the ecological parameters file the project was set up from," : fileName;
  return "Benchmark information is from " + file + " version " + version + ". Dated " + date + ".";
}

std::vector<std::string> ChosenFieldsNotHeld(const std::vector<std::string> &fieldsToInclude,
                                             dao::Recordset &records) {
  std::vector<std::string> notHeld;
  for (size_t k = 1; k < fieldsToInclude.size(); ++k) {
    bool held = false;
    for (int f = 0; f < records.Fields().Count() && !held; ++f)
      held = records.Fields(f).Name() == fieldsToInclude[k];
    if (!held)
      notHeld.push_back(fieldsToInclude[k]);
  }
  return notHeld;
}

std::string NoColumnNote(const std::vector<std::string> &notHeld) {
  if (notHeld.empty())
    return {};
  const std::string names = plova::QuotedList(notHeld);
  const bool one = notHeld.size() == 1;
  return std::string(one ? "No column for " : "No columns for ") + names +
         ": the benchmark table read from the ecological parameters file has no field" +
         (one ? " of that name." : "s of those names.");
}

std::vector<NotesField> ChosenFieldsHoldingNotes(const std::vector<std::string> &fieldsToInclude,
                                                 dao::Recordset &records) {
  std::vector<NotesField> notes;
  std::vector<int> fields; // the chosen text fields, in the order chosen
  for (size_t k = 1; k < fieldsToInclude.size(); ++k)
    for (int f = 0; f < records.Fields().Count(); ++f)
      if (records.Fields(f).Name() == fieldsToInclude[k] &&
          outsidetables::IsTextType(records.Fields(f).Type()))
        fields.push_back(f);
  if (fields.empty() || (records.Bof() && records.Eof()))
    return notes;
  std::vector<std::optional<NotesField>> found(fields.size());
  for (records.MoveFirst(); !records.Eof(); records.MoveNext())
    for (size_t k = 0; k < fields.size(); ++k)
      if (const dao::Value value = records.Fields(fields[k]).Value();
          !found[k] && outsidetables::IsNoteText(value))
        found[k] = NotesField{records.Fields(fields[k]).Name(),
                              records.Fields(ecotables::kNameField).Value().AsString(), value.AsString()};
  for (const std::optional<NotesField> &field : found)
    if (field)
      notes.push_back(*field);
  return notes;
}

std::string NotesNote(const std::vector<NotesField> &notes) {
  std::string note;
  for (const NotesField &n : notes)
    note += std::string(note.empty() ? "" : " ") + "No column for \"" + n.field +
            "\": the field of that name in the benchmark table holds notes, not benchmarks (\"" +
            outsidetables::ShownText(n.text) + "\" for " + n.analyte + ").";
  return note;
}

} // namespace modBenchmarkRoutines
