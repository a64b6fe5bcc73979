#pragma once
// The library's routines over the project's stored tables and the outside parameter
// databases: lookups of one field by key, the version check of an ecological parameters
// file and the copy of chosen rows into another file. Table and field names are checked
// against the tables themselves before use; keys and paths are bound values, so no name,
// key or path can change a statement.
#include <memory>
#include <string>
#include <vector>

namespace dao {
class Database;
class Recordset;
class TableDef;
} // namespace dao

namespace modDatabaseRoutines {

// One field of the row of `table` whose `keyField` equals `key`. A statement that cannot
// run shows the lookup error message; a missing row gives the empty value with ok false.
// Long: a Null or a text that is no number gives 0 with ok false; a fraction rounds half
// to even.
long LookupEcoLongValue(dao::Database &database, const std::string &table, const std::string &keyField,
                        const std::string &key, const std::string &field, bool &ok);
// Text: a Null gives "" with ok false.
std::string LookupEcoStringValue(dao::Database &database, const std::string &table,
                                 const std::string &keyField, const std::string &key,
                                 const std::string &field, bool &ok);
// Boolean: a Null gives false with its message and ok false.
bool LookupEcoBooleanValue(dao::Database &database, const std::string &table, const std::string &keyField,
                           const std::string &key, const std::string &field, bool &ok);
// Double: anything that is no number (Null included) gives 0 with ok false, silently.
double LookupEcoValue(dao::Database &database, const std::string &table, const std::string &keyField,
                      const std::string &key, const std::string &field, bool &ok);

// Opens the file; "Cannot open database: <path>" and ok false when it cannot be opened,
// followed by ". The file is cut off: ..." or ". The file is damaged (...)." when that is why.
std::shared_ptr<dao::Database> OpenDatabaseWithMessage(const std::string &path, bool &ok);

// Opens a file the analyst chose without ever writing it: through the process's private
// copy, which every later open of the unchanged file shares (the scratch tables a run
// writes stay there). The message of OpenDatabaseWithMessage and ok false when it cannot be opened.
std::shared_ptr<dao::Database> OpenPrivateCopyWithMessage(const std::string &path, bool &ok);

// Read through the file's private copy: ok true only for a file whose "Ecological Benchmark Version" holds a
// version of 4 or more; an older one and anything that is no proper file each say so.
void CheckEcologicalDatabaseVersion(const std::string &path, bool &ok);

// Creates a table of the source table's fields (names, types, sizes; zero-length texts
// allowed) under the name, without rows or indexes. Raises the engine's error.
void CreateTableLike(dao::Database &target, const dao::TableDef &source, const std::string &name);

// Replaces `targetTable` of the target file by the rows of `sourceTable` whose `keyField`
// is one of the keys, with the source's field types. All or nothing: on any failure the
// engine's description is shown and the target keeps the table it had. An empty key list
// changes nothing. The source file must open (its error goes to the caller).
bool CopyRowsIntoOtherDatabase(const std::vector<std::string> &keys, const std::string &sourcePath,
                               const std::string &sourceTable, const std::string &targetPath,
                               const std::string &targetTable, const std::string &keyField);

// The width of a text in twips in the application's default font (0 for "").
double MeasureTextWidth(const std::string &text);

// Copies `sourceTable` into `targetTable` of the target in the layout of the project's
// stored tables: every field except "TableIndexer" and "kovaCasNumbers" as a Text field
// taking any value (values in their text form, a Null left empty), then "TableIndexer"
// numbering the rows 1, 2, 3 ... in reading order under its primary unique index; the
// source's other indexes keep their names, fields and settings but are never primary. A
// table of the target name is replaced. Silent and all or nothing: false, with the target
// unchanged, when the copy failed or the source is a system table ("MSys...").
bool CopyTablesBetweenDatabases(dao::Database &source, const std::string &sourceTable, dao::Database &target,
                                const std::string &targetTable);

// The definition (not yet appended) of a table in that layout: the fields as Text taking
// any value, then "TableIndexer" (auto-increment) under its primary unique index.
std::shared_ptr<dao::TableDef> StoredTextLayout(dao::Database &target, const std::string &name,
                                                const std::vector<std::string> &fields);

// An index named after the field on that one field: primary and unique, or plain. Raises
// the engine's error for a missing table or field; the primary one also for an index of
// that name already there, which the plain one leaves as it is.
void CreatePrimaryIndex(dao::Database &database, const std::string &table, const std::string &field);
void CreateFieldIndex(dao::Database &database, const std::string &table, const std::string &field);

// ok tells whether the table was deleted; a missing table is a failure, silently.
void DeleteTable(dao::Database &database, const std::string &table, bool &ok);
// A recordset on a table (table-type, so seeks work) or on the program's own query text;
// on failure the engine's description is shown, ok is false and nothing is returned.
std::shared_ptr<dao::Recordset> OpenRecordsetWithMessage(const std::string &source, dao::Database &database,
                                                         bool &ok);
void CloseRecordset(dao::Recordset &records);

// The 0-based position of the field of that exact name, or -1.
long FieldIndexInRecordset(const dao::Recordset &records, const std::string &field);
// For each selected second name, in order, the value of the first equal first name;
// unmatched names add nothing. (Lists here hold their entries only, from index 0.)
std::vector<std::string> CollectSelectedIndexes(const std::vector<std::string> &firstNames,
                                                const std::vector<bool> &selected,
                                                const std::vector<std::string> &secondNames,
                                                const std::vector<std::string> &values);

// The field's values that are neither Null nor empty, in stored order; a list of one
// empty entry when there are none. ok becomes true only when values were read; a
// table or field that cannot be read says so and leaves ok as it was.
std::vector<std::string> ListFieldValues(dao::Database &database, const std::string &table,
                                         const std::string &field, bool &ok);
// Every field of the rows whose key field is one of the keys (at least one key, else error
// 9 is raised). A query that cannot run shows the row selection message and sets ok
// false; ok is never set true.
std::shared_ptr<dao::Recordset> SelectRowsByKeyList(const std::vector<std::string> &keys,
                                                    dao::Database &database, const std::string &table,
                                                    const std::string &keyField, bool &ok);
// Writes the entries in order into the field of the table's rows in stored order,
// the empty text into the rows after them. All or nothing: more entries than rows, or a
// failed write, raises the engine's error with the table unchanged.
void WriteListIntoField(dao::Database &database, const std::string &table, const std::string &field,
                        const std::vector<std::string> &entries);

// Writes the value into the field of the row that the index finds for the key (a text) in
// a table-type recordset. A field the table lacks shows the missing field message and
// writes nothing; a key without a row raises 3021 and a value the field refuses its error.
void StoreDoubleValue(double value, dao::Recordset &records, const std::string &indexName,
                      const std::string &key, const std::string &field);
void StoreStringValue(const std::string &value, dao::Recordset &records, const std::string &indexName,
                      const std::string &key, const std::string &field);
void StoreLongValue(long value, dao::Recordset &records, const std::string &indexName, const std::string &key,
                    const std::string &field);
// Writes the field's empty value the same way: Null into a field of numbers, dates or
// Booleans (which cannot hold a text), the empty text into a text field.
void StoreEmptyValue(dao::Recordset &records, const std::string &indexName, const std::string &key,
                     const std::string &field);

// Makes the target table's row of the target key equal to the source table's row of the
// source key: replaced when both exist, added when only the source row exists, deleted
// when only the target row exists. The two tables must have the same fields in the same
// order (else a message says which and nothing changes); "TableIndexer" keeps its own
// numbering (an added row takes the next number). All or nothing: a failed write raises
// the engine's error with the target unchanged.
void UpdateTableFromSource(dao::Database &sourceDatabase, dao::Recordset &sourceRecords,
                           const std::string &sourceKeyField, const std::string &sourceKey,
                           dao::Database &targetDatabase, dao::Recordset &targetRecords,
                           const std::string &targetKeyField, const std::string &targetKey);

// The value at the 0-based field position of the row whose TableIndexer is the key, with
// the field's name. A Null value says "Value in <field> doesn't have a value.", a text that
// is no number "... doesn't have a numerical value.", a key without a row "The table <table>
// has no row <key>."; each leaves ok false and the value as it was. A table or position that
// cannot be read raises the engine's error.
void RetrieveAnalysisValue(dao::Database &database, const std::string &table, long key, long position,
                           double &value, std::string &fieldName, bool &ok);

// 1 when the file opens as a database (closed again at once), 3 when it does not; silent.
void TestDatabaseOpens(const std::string &path, long &status);

} // namespace modDatabaseRoutines
