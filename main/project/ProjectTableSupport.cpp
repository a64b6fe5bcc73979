/*
 * Makes, empties, copies, searches and renumbers tables, and turns numbers and flags into text and
 * back. Table making rests on one field list: it builds the definition that is appended, and also
 * the one a stored table is compared with, so a table that still matches is only emptied. The
 * reading side goes from a dao::Value through its text to a bool, double or long, and raises on
 * what it cannot convert; ReadingTable wraps such reads so that the error names the table. Nothing
 * here opens a transaction, so a caller that needs several steps to stand or fall together must
 * supply one.
 */
#include "main/project/ProjectTableSupport.h"

#include "platform/dao/DBEngine.h"
#include "platform/vbrt/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace projecttables {

void DropTableIfExists(dao::Database &db, const std::string &table) {
  // Only a missing table is passed over. A drop that fails raises: the table would stay, and
  // its rewrite would then fail or mix old rows with new ones.
  db.TableDefs().Refresh();
  if (db.TableDefs().Find(table))
    db.TableDefs().Delete(table);
}

namespace {

// A new definition of `table` with `fields` in their order.
std::shared_ptr<dao::TableDef> DefinitionOf(dao::Database &db, const std::string &table,
                                            const std::vector<FieldSpec> &fields) {
  auto def = db.CreateTableDef(table);
  for (const FieldSpec &f : fields) {
    auto field = def->CreateField(f.name, f.type);
    // Only Text fields get the flag; other types keep the setting CreateField gave them, whatever
    // the spec says.
    if (f.type == dao::dbText)
      field->SetAllowZeroLength(f.allowZeroLength);
    def->Fields().Append(field);
  }
  return def;
}

} // namespace

void CreateKeyedTable(dao::Database &db, const std::string &table, const std::vector<FieldSpec> &fields,
                      const std::string &indexField, const std::string &indexName) {
  auto def = DefinitionOf(db, table, fields);
  auto index = def->CreateIndex(indexName);
  index->SetPrimary(true);
  index->SetUnique(true);
  // Built from the inside out: field into index, index into definition, definition into database,
  // so the table arrives with its key in a single append.
  index->Fields().Append(index->CreateField(indexField));
  def->Indexes().Append(index);
  db.TableDefs().Append(def);
}

bool TableStandsAsMade(dao::Database &db, const std::string &table, const std::vector<FieldSpec> &fields,
                       const std::string &indexField, const std::string &indexName) {
  db.TableDefs().Refresh();
  const dao::TableDef *stored = db.TableDefs().Find(table);
  // The name is compared exactly, so one that differs only in case counts as another table. Equal
  // field counts also keep the loop below within both definitions. An empty `indexField` asks for
  // no index at all.
  if (!stored || stored->Name() != table || stored->Fields().Count() != static_cast<int>(fields.size()) ||
      stored->Indexes().Count() != (indexField.empty() ? 0 : 1))
    return false;
  // The fields as CreateKeyedTable makes them, compared with the stored ones.
  const auto made = DefinitionOf(db, table, fields);
  for (int i = 0; i < stored->Fields().Count(); ++i) {
    const dao::Field *field = &made->Fields(i);
    const dao::Field &kept = stored->Fields(i);
    if (kept.Name() != field->Name() || kept.Type() != field->Type() || kept.Size() != field->Size() ||
        kept.AllowZeroLength() != field->AllowZeroLength() || kept.Required() != field->Required() ||
        // Emptied, an auto-number field would go on from its count where one made anew begins.
        (kept.Attributes() & dao::dbAutoIncrField) != 0)
      return false;
  }
  if (indexField.empty())
    return true;
  // With the index count already known to be one, a match here means the key is the table's only
  // index.
  const dao::Index *key = stored->Indexes().Find(indexName);
  return key && key->Name() == indexName && key->Primary() && key->Unique() && !key->IgnoreNulls() &&
         key->Fields().Count() == 1 && key->Fields()[0].Name() == indexField;
}

void MakeKeyedTableAnew(dao::Database &db, const std::string &table, const std::vector<FieldSpec> &fields,
                        const std::string &indexField, const std::string &indexName) {
  // Emptied, the table is not dropped and made again: no description of the file's tables is
  // made anew, and no statement of the session's prepared again.
  if (TableStandsAsMade(db, table, fields, indexField, indexName)) {
    db.Execute("DELETE FROM [" + table + "]");
    return;
  }
  DropTableIfExists(db, table);
  CreateKeyedTable(db, table, fields, indexField, indexName);
}

void MakeTableAnew(dao::Database &db, const std::string &table, const std::vector<FieldSpec> &fields) {
  if (TableStandsAsMade(db, table, fields, "")) {
    db.Execute("DELETE FROM [" + table + "]");
    return;
  }
  DropTableIfExists(db, table);
  // The definition is appended without an index, which is the state the empty `indexField` above
  // tests for.
  db.TableDefs().Append(DefinitionOf(db, table, fields));
}

std::shared_ptr<dao::Recordset> OpenKeyed(dao::Database &db, const std::string &table,
                                          const std::string &index) {
  // Seek needs a table-type recordset with a current index, so both are settled before the
  // recordset is handed out.
  auto rs = db.OpenRecordset(table, dao::dbOpenTable);
  rs->SetIndex(index);
  return rs;
}

bool SeekRow(dao::Recordset &rs, const dao::Value &key) {
  rs.Seek("=", std::vector<dao::Value>{key});
  // After a miss the recordset has no row to read; callers test the result before touching fields.
  return !rs.NoMatch();
}

void SeekRowOrRaise(dao::Recordset &rs, const dao::Value &key) {
  if (!SeekRow(rs, key))
    vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
}

void MoveRowsUp(dao::Database &db, const std::string &table, long after, long by) {
  const std::string name = "[" + table + "]";
  // With `after` 2 and `by` 1, keys 3 and 4 become -4 and -5, then 4 and 5. Adding 1 directly
  // could put row 3 on key 4 while the old row 4 still holds it. The second statement turns every
  // negative key, so the table must hold none beforehand.
  db.Execute("UPDATE " + name + " SET [TableIndexer] = -([TableIndexer] + ?) WHERE [TableIndexer] > ?",
             {dao::Value(by), dao::Value(after)});
  db.Execute("UPDATE " + name + " SET [TableIndexer] = -[TableIndexer] WHERE [TableIndexer] < 0");
}

void CopyTable(dao::Database &from, dao::Database &to, const std::string &table) {
  dao::TableDef &source = from.TableDefs(table);
  auto copy = to.CreateTableDef(table);
  for (const auto &f : source.Fields()) {
    auto field = copy->CreateField(f->Name(), f->Type(), f->Size());
    field->SetAttributes(f->Attributes());
    field->SetAllowZeroLength(f->AllowZeroLength());
    copy->Fields().Append(field);
  }
  for (const auto &index : source.Indexes()) {
    auto ix = copy->CreateIndex(index->Name());
    ix->SetPrimary(index->Primary());
    ix->SetUnique(index->Unique());
    ix->SetIgnoreNulls(index->IgnoreNulls());
    for (const auto &f : index->Fields())
      ix->Fields().Append(ix->CreateField(f->Name()));
    copy->Indexes().Append(ix);
  }
  // Rows can only be written once the table stands in `to`. The fields were appended in source
  // order, which lets the loop below pair them by position.
  to.TableDefs().Append(copy);
  auto in = from.OpenRecordset(table, dao::dbOpenTable);
  auto out = to.OpenRecordset(table, dao::dbOpenTable);
  const int fields = in->Fields().Count();
  while (!in->Eof()) {
    out->AddNew();
    for (int i = 0; i < fields; ++i)
      out->Fields(i).SetValue(in->Fields(i).Value());
    out->Update();
    in->MoveNext();
  }
  in->Close();
  out->Close();
}

long CountRecords(dao::Recordset *rs) {
  if (!rs)
    return 0;
  try {
    long n = 0;
    rs->MoveFirst();
    while (!rs->Eof()) {
      ++n;
      rs->MoveNext();
    }
    // Leaves the recordset on its first row, not where the caller had it. An empty set is not
    // moved.
    if (n > 0)
      rs->MoveFirst();
    return n;
  } catch (const vbrt::RtError &e) {
    return e.Number() == dao::errNoCurrentRecord ? 0 : -1;
  }
}

std::string NumberText(double value) {
  return vbrt::GeneralNumber(value);
}
std::string NumberText(long value) {
  return std::to_string(value);
}
std::string FlagText(bool value) {
  return value ? "-1" : "0";
}
std::string RoundTripNumberText(double value) {
  // Must come before the digits are taken apart: "inf" has no 'e', and reading its exponent would
  // fail.
  if (!std::isfinite(value))
    vbrt::Raise(6, "Overflow");
  // The shortest digits that read back to the value; written plainly between 1E-04 and
  // 1E+15 and with an exponent outside, as the program's other number texts are.
  char buffer[400];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string text(buffer, written.ptr);
  const auto e = text.find('e');
  // 1234.5 gives "1.2345e+03", so exponent 3 and the plain "1234.5"; 0.00001 gives "1e-05", so
  // exponent -5 and "1E-05".
  const int exponent = std::stoi(text.substr(e + 1));
  if (exponent < -4 || exponent >= 15) {
    text[e] = 'E';
    return text;
  }
  written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, written.ptr);
}

double ParseNumberText(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12 " stops after two digits and goes to CDbl, as do "inf" and
  // numbers out of range.
  if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value))
    return value;
  return vbrt::CDbl(text);
}

std::string BooleanText(bool value) {
  return value ? "True" : "False";
}

namespace {
std::string Trimmed(const std::string &s) {
  auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos)
    return {};
  auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}
bool SameWord(const std::string &a, const char *b) {
  std::string lower = a;
  // Taken as unsigned char because tolower is undefined for negative values. `b` must be given in
  // lower case.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == b;
}
} // namespace

// Reads back both flag forms: "-1" and "0" from FlagText, "True" and "False" from BooleanText.
// Values that are not text skip the word test.
bool TextToBool(const dao::Value &v) {
  if (!v.IsText())
    return v.AsBool();
  std::string s = Trimmed(v.AsString());
  if (SameWord(s, "true"))
    return true;
  if (SameWord(s, "false"))
    return false;
  return vbrt::CDbl(s) != 0;
}

double TextToDouble(const dao::Value &v) {
  if (!v.IsText())
    return v.AsDouble();
  return ParseNumberText(v.AsString());
}

long TextToLong(const dao::Value &v) {
  // Goes through double, so "1E+3" reads as 1000.
  return vbrt::CLng(TextToDouble(v));
}

bool HoldsText(const dao::Value &v) {
  // Null is ruled out first, so AsString is never asked for the text of a Null.
  return !v.IsNull() && !v.AsString().empty();
}

void ReadingTable(const std::string &table, const std::function<void()> &read) {
  try {
    read();
  } catch (const vbrt::RtError &e) {
    // In nested calls the innermost table name is kept, and the error passes on unchanged.
    if (e.Description().find("the table \"") != std::string::npos)
      throw;
    // Error 13 "Type mismatch" while reading A becomes: the table "A" holds a value that cannot be
    // read (Type mismatch). Every number but errNoCurrentRecord gets this wording.
    const std::string what = e.Number() == dao::errNoCurrentRecord ? " lacks a row the program reads ("
                                                                   : " holds a value that cannot be read (";
    vbrt::Raise(e.Number(), "the table \"" + table + "\"" + what + e.Description() + ")", e.Source());
  }
}

} // namespace projecttables
