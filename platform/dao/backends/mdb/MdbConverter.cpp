#include "platform/dao/backends/mdb/MdbConverter.h"

#include "platform/dao/DBEngine.h"
#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/RtError.h"

#include <mdbtools.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace dao::mdb {

namespace {

// The database layer's "Not enough space on disk." (a write its disk has no room for).

int DaoType(const MdbColumn &c) {
  switch (c.col_type) {
  case MDB_BOOL:
    return dbBoolean;
  case MDB_BYTE:
    return dbByte;
  case MDB_INT:
    return dbInteger;
  case MDB_LONGINT:
    return dbLong;
  case MDB_MONEY:
    return dbCurrency;
  case MDB_FLOAT:
    return dbSingle;
  case MDB_DOUBLE:
  case MDB_NUMERIC:
    return dbDouble;
  case MDB_DATETIME:
    return dbDate;
  case MDB_BINARY:
    return dbBinary;
  case MDB_OLE:
    return dbLongBinary;
  case MDB_MEMO:
    return dbMemo;
  case MDB_REPID:
    return dbGUID;
  case MDB_COMPLEX:
    return dbLong;
  default:
    return dbText;
  }
}

// Field names SQLite keeps for itself get a trailing underscore.
std::string SafeFieldName(std::string name) {
  std::string lower;
  for (char c : name)
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "rowid" || lower == "oid" || lower == "_rowid_")
    name += "_";
  return name;
}

struct Closer {
  void operator()(MdbHandle *h) const { mdb_close(h); }
};

// One value of the current row, read from the page bytes for the fixed-size types.
Value ReadValue(MdbHandle *mdb, const MdbColumn &col, const MdbField &f, const char *bound) {
  if (col.col_type == MDB_BOOL)
    return Value(f.is_null == 0); // a Boolean lives in the row's null mask
  if (f.is_null)
    return Value();
  unsigned char *buf = mdb->pg_buf;
  const int at = f.start;
  switch (col.col_type) {
  case MDB_BYTE:
    return Value(static_cast<long long>(mdb_get_byte(buf, at)));
  case MDB_INT:
    return Value(static_cast<long long>(static_cast<std::int16_t>(mdb_get_int16(buf, at))));
  case MDB_LONGINT:
  case MDB_COMPLEX:
    return Value(static_cast<long long>(static_cast<std::int32_t>(mdb_get_int32(buf, at))));
  case MDB_FLOAT:
    return Value(mdb_get_single(buf, at));
  case MDB_DOUBLE:
    return Value(mdb_get_double(buf, at));
  case MDB_DATETIME:
    return Value::Date(mdb_get_double(buf, at));
  case MDB_MONEY: {
    std::int64_t v = 0;
    std::memcpy(&v, buf + at, 8); // little-endian, ten-thousandths
    return Value(static_cast<double>(v) / 10000.0);
  }
  case MDB_OLE:
  case MDB_BINARY:
    return Value(); // binary content is not carried over
  case MDB_NUMERIC:
    return Value(std::string(bound));
  default:
    return Value(std::string(bound));
  }
}

// A copy that would lack tables or rows the Access file declares: a damaged or truncated file.
struct PartialCopy : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Refuse(const std::string &what) {
  throw PartialCopy(what);
}

// Entry `i` of one of the reader's lists of a table (its columns, its indexes): a damaged file
// may declare more of them than the reader could read, which is refused, never followed.
template <class T> T &Listed(GPtrArray *list, long i, const char *what, const std::string &table) {
  if (!list || i < 0 || static_cast<unsigned long>(i) >= list->len || !g_ptr_array_index(list, i))
    Refuse("the " + std::string(what) + " of the table " + table + " cannot be read");
  return *static_cast<T *>(g_ptr_array_index(list, i));
}

// A date cell holds a day of the calendar (the years 100 to 9999): a copy holding any other
// number would fail whoever reads the date back.
void ExpectCalendarDate(MdbHandle *mdb, const MdbColumn &col, const MdbField &f, const std::string &table,
                        unsigned long row) {
  if (col.col_type != MDB_DATETIME || f.is_null)
    return;
  const double days = mdb_get_double(mdb->pg_buf, f.start);
  if (vbrt::IsCalendarDate(days))
    return;
  char number[32];
  std::snprintf(number, sizeof number, "%.6G", days);
  Refuse("row " + std::to_string(row) + " of the table " + table + " holds in its field " + col.name +
         " a date of " + number + " days, beyond the years 100 to 9999 that a date can lie in");
}

void ExpectAllRows(const std::string &table, unsigned long declared, unsigned long copied) {
  if (copied != declared)
    Refuse("the table " + table + " declares " + std::to_string(declared) + " rows, of which " +
           std::to_string(copied) + " could be read");
}

// The file's catalogue (its table MSysObjects), read without the objects' property blobs,
// whose parsing runs away on damaged bytes. Every row the catalogue declares must be read: a
// truncated file loses the rows that list some of its tables, and a copy made from the rest
// would lack those tables without a word.
std::deque<MdbCatalogEntry> ReadCatalogue(MdbHandle *mdb) {
  MdbCatalogEntry catalogue{};
  catalogue.mdb = mdb;
  catalogue.object_type = MDB_TABLE;
  catalogue.table_pg = 2; // where every Access file keeps it
  std::snprintf(catalogue.object_name, sizeof catalogue.object_name, "%s", "MSysObjects");
  std::unique_ptr<MdbTableDef, void (*)(MdbTableDef *)> table(mdb_read_table(&catalogue), mdb_free_tabledef);
  if (!table)
    Refuse("its catalogue of tables cannot be read");
  mdb_read_columns(table.get());
  std::vector<std::vector<char>> bound(4, std::vector<char>(1 << 20));
  const char *columns[4] = {"Id", "Name", "Type", "Flags"};
  for (int c = 0; c < 4; ++c)
    if (mdb_bind_column_by_name(table.get(), const_cast<gchar *>(columns[c]), bound[c].data(), nullptr) == -1)
      Refuse(std::string("its catalogue of tables lacks the column ") + columns[c]);
  std::deque<MdbCatalogEntry> entries;
  unsigned long rows = 0;
  mdb_rewind_table(table.get());
  while (mdb_fetch_row(table.get())) {
    if (++rows > table->num_rows)
      break; // a damaged page chain: refused below
    // Every object has a number and a name; a row without them was read from a page the file
    // does not hold.
    if (std::atol(bound[0].data()) == 0 || bound[1][0] == '\0')
      Refuse("row " + std::to_string(rows) + " of its catalogue of tables cannot be read");
    MdbCatalogEntry &entry = entries.emplace_back();
    entry.mdb = mdb;
    std::snprintf(entry.object_name, sizeof entry.object_name, "%s", bound[1].data());
    entry.object_type = std::atoi(bound[2].data()) & 0x7F;
    entry.table_pg = static_cast<unsigned long>(std::atol(bound[0].data())) & 0x00FFFFFF;
    entry.flags = static_cast<int>(std::atol(bound[3].data()));
  }
  if (rows != table->num_rows)
    Refuse("its catalogue declares " + std::to_string(table->num_rows) +
           " objects (tables, queries and others), of which " +
           std::to_string(std::min<unsigned long>(rows, table->num_rows)) +
           " could be read, so tables it lists are missing");
  return entries;
}

} // namespace

bool LooksLikeAccessFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  char head[20] = {};
  in.read(head, sizeof head);
  if (in.gcount() < 19)
    return false;
  return std::memcmp(head + 4, "Standard Jet DB", 15) == 0 ||
         std::memcmp(head + 4, "Standard ACE DB", 15) == 0;
}

int ConvertAccessFile(const std::string &source, const std::string &destination, std::string &message) {
  {
    std::ifstream probe(source, std::ios::binary);
    if (!probe) {
      message = "cannot read " + source;
      return ConvertMissing;
    }
  }
  if (!LooksLikeAccessFile(source)) {
    message = "not an Access database: " + source;
    return ConvertNotAccess;
  }
  std::unique_ptr<MdbHandle, Closer> mdb(mdb_open(source.c_str(), MDB_NOFLAGS));
  if (!mdb) {
    message = "cannot open " + source;
    return ConvertNotAccess;
  }
  mdb_set_bind_size(mdb.get(), 1 << 20);
  try {
    std::deque<MdbCatalogEntry> catalogue = ReadCatalogue(mdb.get());
    auto db = DBEngine().CreateDatabase(destination);
    auto &ws = DBEngine().Workspaces(0);
    ws.BeginTrans();
    // A refused file leaves the workspace without a transaction of its own (the converter may
    // run in the caller's process).
    try {
      for (MdbCatalogEntry &listed : catalogue) {
        MdbCatalogEntry *const entry = &listed; // the reader's functions take the entry by address
        if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry))
          continue;
        const std::unique_ptr<MdbTableDef, void (*)(MdbTableDef *)> owned(mdb_read_table(entry),
                                                                          mdb_free_tabledef);
        MdbTableDef *const table = owned.get();
        if (!table)
          Refuse(std::string("the table ") + entry->object_name + " listed in the file cannot be read");
        mdb_read_columns(table);
        mdb_read_indices(table);
        auto def = db->CreateTableDef(entry->object_name);
        const bool jet3 = mdb->f->jet_version == MDB_VER_JET3;
        const std::string tableName = entry->object_name;
        for (unsigned c = 0; c < table->num_cols; ++c) {
          MdbColumn *const col = &Listed<MdbColumn>(table->columns, c, "columns", tableName);
          int type = DaoType(*col);
          auto f = def->CreateField(SafeFieldName(col->name), type,
                                    type == dbText ? (jet3 ? col->col_size : col->col_size / 2) : 0);
          f->SetAllowZeroLength(true);
          if (col->is_long_auto)
            f->SetAttributes(dbAutoIncrField);
          def->Fields().Append(f);
        }
        db->TableDefs().Append(def);

        // Rows: text through the library's own conversion, numbers from the page bytes.
        std::vector<std::vector<char>> bound(table->num_cols, std::vector<char>(1 << 20));
        std::vector<int> lengths(table->num_cols);
        for (unsigned c = 0; c < table->num_cols; ++c)
          mdb_bind_column(table, c + 1, bound[c].data(), &lengths[c]);
        auto rs = db->OpenRecordset(def->Name(), dbOpenTable);
        mdb_rewind_table(table);
        std::vector<MdbField> fields(table->num_cols + 1);
        unsigned long copied = 0, fetched = 0;
        while (mdb_fetch_row(table)) {
          // A damaged page chain can hand out rows without end: no table holds more rows than
          // it declares.
          if (++fetched > table->num_rows)
            Refuse("the table " + std::string(entry->object_name) + " declares " +
                   std::to_string(table->num_rows) + " rows, but its pages hold more");
          int start = 0;
          size_t len = 0;
          if (mdb_find_row(mdb.get(), table->cur_row - 1, &start, &len) != 0)
            continue;
          ++copied;
          int n = mdb_crack_row(table, start, len, fields.data());
          rs->AddNew();
          for (int k = 0; k < n && k < static_cast<int>(table->num_cols); ++k) {
            int colIndex = fields[k].colnum;
            MdbColumn &col = Listed<MdbColumn>(table->columns, colIndex, "columns", tableName);
            if (colIndex >= static_cast<int>(table->num_cols))
              Refuse("the columns of the table " + tableName + " cannot be read");
            ExpectCalendarDate(mdb.get(), col, fields[k], tableName, copied);
            rs->Fields(colIndex).SetValue(ReadValue(mdb.get(), col, fields[k], bound[colIndex].data()));
          }
          rs->Update();
        }
        rs->Close();
        ExpectAllRows(entry->object_name, table->num_rows, copied);
        // Indexes after the rows; relationship (foreign key) indexes are left out.
        for (unsigned x = 0; x < table->num_idxs; ++x) {
          MdbIndex *const idx = &Listed<MdbIndex>(table->indices, x, "indexes", tableName);
          if (idx->index_type == 2)
            continue;
          try {
            auto ix = def->CreateIndex(idx->name);
            ix->SetPrimary(idx->index_type == 1);
            ix->SetUnique((idx->flags & MDB_IDX_UNIQUE) != 0);
            ix->SetIgnoreNulls((idx->flags & MDB_IDX_IGNORENULLS) != 0);
            ix->SetRequired((idx->flags & MDB_IDX_REQUIRED) != 0);
            if (idx->num_keys > MDB_MAX_IDX_COLS)
              Refuse("the indexes of the table " + tableName + " cannot be read");
            for (unsigned k = 0; k < idx->num_keys; ++k) {
              MdbColumn *const col =
                  &Listed<MdbColumn>(table->columns, idx->key_col_num[k] - 1, "columns", tableName);
              auto kf = ix->CreateField(SafeFieldName(col->name));
              kf->SetDescending(idx->key_col_order[k] == MDB_DESC);
              ix->Fields().Append(kf);
            }
            def->Indexes().Append(ix);
          } catch (const vbrt::RtError &) {
            // An index the copy cannot hold (a name SQLite refuses) is left out.
          }
        }
      }
      ws.CommitTrans();
    } catch (...) {
      vbrt::IgnoreErrors([&] { ws.Rollback(); });
      throw;
    }
    db->Close();
  } catch (const vbrt::RtError &e) {
    // The copy's own writes fail with the disk it is written to, not with the Access file.
    message = e.Description();
    if (e.Number() == errDiskFull)
      return ConvertNoSpace;
    return e.Number() == errDiskIO ? ConvertNotWritten : ConvertFailed;
  } catch (const PartialCopy &e) {
    message = "the Access file " + source + " is damaged: " + e.what();
    return ConvertDamaged;
  } catch (const std::exception &e) {
    // Damaged files can ask the reader for absurd amounts of memory.
    message = std::string("the Access file ") + source + " could not be read (" + e.what() + ")";
    return ConvertFailed;
  }
  return ConvertOk;
}

} // namespace dao::mdb
