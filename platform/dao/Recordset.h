#pragma once
// A set of records with a current record: a table-type recordset (one stored table, in
// the order of its current index, with Seek), or the result of a query (updatable when
// it selects from one table).
#include "platform/dao/Field.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dao {

namespace detail {
class Cursor;
}

class Recordset {
public:
  ~Recordset();
  Recordset(const Recordset &) = delete;
  Recordset &operator=(const Recordset &) = delete;

  // The table's name for a table-type recordset, the query text otherwise.
  const std::string &Name() const;
  int Type() const;
  bool Updatable() const;

  // Table-type only: the index that orders the records and that Seek searches.
  const std::string &Index() const;
  void SetIndex(std::string_view indexName); // 3015 when the table has no such index
  // Finds the first record whose leading index fields compare with the keys as
  // `comparison` says ("=", "<", "<=", ">", ">="). Sets NoMatch; after a miss there
  // is no current record.
  void Seek(std::string_view comparison, const std::vector<dao::Value> &keys);
  template <class... K> void Seek(std::string_view comparison, const K &...keys) {
    Seek(comparison, std::vector<dao::Value>{dao::Value(keys)...});
  }
  bool NoMatch() const;

  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  bool Eof() const;
  bool Bof() const;
  long RecordCount() const;

  // Criteria as a query's WHERE text: "[Name] = 'x'", "Analyte = 'a' AND [E] = 1.5".
  void FindFirst(std::string_view criteria);
  void FindNext(std::string_view criteria);
  void FindLast(std::string_view criteria);
  void FindPrevious(std::string_view criteria);
  // The same with the criteria's `?` marks standing for `params`, in order ("[CAS] = ?"):
  // a value from outside is only ever compared, never read as part of the criteria.
  void FindFirst(std::string_view criteria, const std::vector<dao::Value> &params);
  void FindNext(std::string_view criteria, const std::vector<dao::Value> &params);

  void AddNew();
  void Edit();
  void Update();
  void CancelUpdate();
  void Delete();
  int EditMode() const;

  FieldCollection &Fields() const;
  Field &Fields(int index) const { return Fields()[index]; }
  Field &Fields(std::string_view name) const { return Fields()[name]; }
  // Shorthands for Fields(name).Value() and Fields(name).SetValue(v).
  dao::Value operator()(std::string_view name) const { return Fields(name).Value(); }
  void Set(std::string_view name, const dao::Value &v) { Fields(name).SetValue(v); }

  void Close();

private:
  friend class Database;
  explicit Recordset(std::unique_ptr<detail::Cursor> cursor);
  detail::Cursor &C() const;
  std::unique_ptr<detail::Cursor> mCursor;
};

} // namespace dao
