// The array tables of a stored result: block values and include flags packed 200 to a row,
// one row per point, per new sample and per rose value. Each writer is all or nothing: a
// table that could not be filled completely is not left behind, so a later store under the
// same name is not refused by an orphan, and the error record tells the store to stop.
#include "main/core/AnalystPrompts.h"
#include "main/core/DatabaseTransaction.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsResult.h"
#include "main/project/ProjectTableSupport.h"
#include "main/results/GalleryRows.h"
#include "main/results/modResultsGalleryCode.h"
#include "platform/dao/Database.h"
#include "platform/dao/NullAssignment.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>

using projecttables::FieldSpec;

namespace {

const char *const kGridResults = " Gridded Gallery Results";
const char *const kGridInclude = " Gridded Gallery Include";
const char *const kPoints = " Point Gallery Results";
const char *const kNewSamples = " New Sample Gallery Results";
const char *const kRose = " Two Dimensional Array Results";

template <class T> long UpperBound(const std::vector<T> &v) {
  return v.empty() ? 0 : static_cast<long>(v.size()) - 1;
}

// An element the writer must store: an array that does not reach it fails the store.
template <class T> T Element(const std::vector<T> &v, long i) {
  if (i < 0 || i >= static_cast<long>(v.size()))
    vbrt::Raise(9, "Subscript out of range");
  return v[static_cast<size_t>(i)];
}

// A depth array holding no element past 0 belongs to data without depths: the depth field
// stays empty instead of taking whatever another analyte left in the array.
bool HasDepths(const std::vector<double> &depths) {
  return UpperBound(depths) > 0;
}
dao::Value DepthValue(const std::vector<double> &depths, long i) {
  return HasDepths(depths) ? dao::Value(Element(depths, i)) : dao::Value();
}
double ReadDepth(const dao::Value &v) {
  return v.IsNull() ? 0.0 : dao::AssignedDouble(v);
}

// The fields of a point or new sample table: the key and the three coordinates, then `more`.
std::vector<FieldSpec> LocationFields(std::vector<FieldSpec> more = {}) {
  std::vector<FieldSpec> fields{{"TableIndexer", dao::dbLong},
                                {"X Value", dao::dbDouble},
                                {"Y Value", dao::dbDouble},
                                {"Z Value", dao::dbDouble}};
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

// Rows 1 to n of a point or new sample table: the location of element i, then what `more`
// adds to its row.
template <class More>
void StoreLocationRows(dao::Recordset &rs, long n, const std::vector<double> &eastings,
                       const std::vector<double> &northings, const std::vector<double> &depths, More &&more) {
  for (long i = 1; i <= n; ++i) {
    rs.AddNew();
    rs.Set("X Value", Element(eastings, i));
    rs.Set("Y Value", Element(northings, i));
    rs.Set("Z Value", DepthValue(depths, i));
    more(i);
    rs.Set("TableIndexer", i);
    rs.Update();
  }
}

std::vector<FieldSpec> BlockFields(int type) {
  std::vector<FieldSpec> fields{{"TableIndexer", dao::dbLong}};
  for (long k = 1; k <= galleryrows::kValuesPerRow; ++k)
    fields.push_back({"Value " + std::to_string(k), type});
  return fields;
}

std::string Message(const std::string &description, const char *doing, const std::string &resultName) {
  return "An error (" + description + ") occurred while " + doing + " your result (" + resultName +
         "). Process terminated.";
}

// Runs one array operation with its place in the error record. A failure is written into
// the record (number, description, the location down to this procedure) and told to the
// analyst with `doing` ("storing", "reading").
template <class Work>
void Reporting(clsErrorReport &errors, const char *routine, const char *doing, const std::string &resultName,
               Work &&work) {
  ErrorLocationScope scope(errors, routine);
  try {
    work();
  } catch (const vbrt::RtError &e) {
    errors.setErrorID(e.Number());
    errors.setErrorDescription(e.Description());
    kova::Prompts().Tell(Message(e.Description(), doing, resultName));
  }
}

// Creates the table (a name already taken fails, nothing is replaced) and, when there is
// something to store, fills it; everything of a failed call is taken back.
template <class Fill>
void StoreTable(dao::Database &db, const std::string &table, const std::vector<FieldSpec> &fields,
                bool hasRows, Fill &&fill) {
  kova::DatabaseTransaction transaction;
  projecttables::CreateKeyedTable(db, table, fields);
  if (hasRows) {
    auto rs = projecttables::OpenKeyed(db, table);
    fill(*rs);
    rs->Close();
  }
  transaction.Commit();
}

template <class T> void StoreBlockRows(dao::Recordset &rs, const std::vector<T> &values) {
  const long n = UpperBound(values);
  for (long row = 1; row <= galleryrows::RowsFor(n); ++row) {
    rs.AddNew();
    const galleryrows::RowSpan span = galleryrows::SpanOfRow(row, n);
    for (long i = span.first; i <= span.last; ++i)
      rs.Fields(static_cast<int>(i - span.first + 1))
          .SetValue(static_cast<T>(values[static_cast<size_t>(i)]));
    rs.Set("TableIndexer", row);
    rs.Update();
  }
}

template <class T, class Convert>
void ReadBlockRows(dao::Database &db, const std::string &table, long count, std::vector<T> &values,
                   Convert &&convert) {
  values.assign(static_cast<size_t>(std::max(count, 0L)) + 1, T{});
  if (count <= 0)
    return;
  auto rs = projecttables::OpenKeyed(db, table);
  for (long row = 1; row <= galleryrows::RowsFor(count); ++row) {
    projecttables::SeekRowOrRaise(*rs, row);
    const galleryrows::RowSpan span = galleryrows::SpanOfRow(row, count);
    for (long i = span.first; i <= span.last; ++i)
      values[static_cast<size_t>(i)] = convert(rs->Fields(static_cast<int>(i - span.first + 1)).Value());
  }
  rs->Close();
}

// The rows of a point or new sample table, counted; the arrays are sized from 0 to that.
long CountedRows(dao::Recordset &rs) {
  const long n = projecttables::CountRecords(&rs);
  if (n < 0)
    vbrt::Raise(dao::errNoCurrentRecord, "The rows of the table could not be counted.");
  return n;
}

void SizeAll(long n, std::initializer_list<std::vector<double> *> values,
             std::initializer_list<std::vector<bool> *> flags = {}) {
  for (auto *v : values)
    v->assign(static_cast<size_t>(n) + 1, 0.0);
  for (auto *f : flags)
    f->assign(static_cast<size_t>(n) + 1, false);
}

// Reads a point or new sample table: sizes the location arrays (and, through `size`, the
// others) by its rows, then reads row i's location and what `more` takes of it into
// element i.
template <class Size, class More>
void ReadLocationRows(dao::Database &db, const std::string &table, std::vector<double> &eastings,
                      std::vector<double> &northings, std::vector<double> &depths, Size &&size, More &&more) {
  auto rs = projecttables::OpenKeyed(db, table);
  const long n = CountedRows(*rs);
  SizeAll(n, {&eastings, &northings, &depths});
  size(n);
  for (long i = 1; i <= n; ++i) {
    projecttables::SeekRowOrRaise(*rs, i);
    const auto at = static_cast<size_t>(i);
    eastings[at] = dao::AssignedDouble((*rs)("X Value"));
    northings[at] = dao::AssignedDouble((*rs)("Y Value"));
    depths[at] = ReadDepth((*rs)("Z Value"));
    more(*rs, at);
  }
  rs->Close();
}

} // namespace

namespace modResultsGalleryCode {

void SaveAResultGalleryGridResultArray(dao::Database &db, const std::string &resultName,
                                       const std::vector<double> &blockValues, clsErrorReport &errors) {
  Reporting(errors, "SaveAResultGalleryGridResultArray", "storing", resultName, [&] {
    StoreTable(db, resultName + kGridResults, BlockFields(dao::dbDouble), UpperBound(blockValues) >= 1,
               [&](dao::Recordset &rs) { StoreBlockRows(rs, blockValues); });
  });
}

void SaveAResultGalleryGridResultIncludeArray(dao::Database &db, const std::string &resultName,
                                              const std::vector<bool> &blockIncluded,
                                              clsErrorReport &errors) {
  Reporting(errors, "SaveAResultGalleryGridResultIncludeArray", "storing", resultName, [&] {
    StoreTable(db, resultName + kGridInclude, BlockFields(dao::dbBoolean), UpperBound(blockIncluded) >= 1,
               [&](dao::Recordset &rs) { StoreBlockRows(rs, blockIncluded); });
  });
}

void SaveAResultGalleryPointArray(dao::Database &db, const std::string &resultName,
                                  const std::vector<double> &eastings, const std::vector<double> &northings,
                                  const std::vector<double> &depths, const std::vector<double> &values,
                                  const std::vector<bool> &screenedOut, const std::vector<bool> &included,
                                  clsErrorReport &errors) {
  Reporting(errors, "SaveAResultGalleryPointArray", "storing", resultName, [&] {
    const long n = UpperBound(values);
    StoreTable(
        db, resultName + kPoints,
        LocationFields(
            {{"Result", dao::dbDouble}, {"Screened Out", dao::dbBoolean}, {"Include Value", dao::dbBoolean}}),
        n >= 1, [&](dao::Recordset &rs) {
          StoreLocationRows(rs, n, eastings, northings, depths, [&](long i) {
            rs.Set("Result", Element(values, i));
            rs.Set("Screened Out", Element(screenedOut, i));
            rs.Set("Include Value", Element(included, i));
          });
        });
  });
}

void SaveAResultGalleryNewSampleArray(dao::Database &db, const std::string &resultName,
                                      const std::vector<double> &eastings,
                                      const std::vector<double> &northings, const std::vector<double> &depths,
                                      clsErrorReport &errors) {
  Reporting(errors, "SaveAResultGalleryNewSampleArray", "storing", resultName, [&] {
    const long n = UpperBound(eastings);
    StoreTable(db, resultName + kNewSamples, LocationFields(), n >= 1, [&](dao::Recordset &rs) {
      StoreLocationRows(rs, n, eastings, northings, depths, [](long) {});
    });
  });
}

void SaveAResultGalleryTwoDimensionalArray(dao::Database &db, const std::string &resultName,
                                           const std::vector<std::vector<double>> &values,
                                           clsErrorReport &errors) {
  Reporting(errors, "SaveAResultGalleryTwoDimensionalArray", "storing", resultName, [&] {
    const long angles = UpperBound(values);
    const long perAngle = angles >= 1 ? UpperBound(values[1]) : 0;
    StoreTable(db, resultName + kRose, {{"TableIndexer", dao::dbLong}, {"Value", dao::dbDouble}},
               angles >= 1 && perAngle >= 1, [&](dao::Recordset &rs) {
                 for (long a = 1; a <= angles; ++a)
                   for (long v = 1; v <= perAngle; ++v) {
                     rs.AddNew();
                     rs.Set("Value", Element(values[static_cast<size_t>(a)], v));
                     rs.Set("TableIndexer", galleryrows::RoseRow(a, v, perAngle));
                     rs.Update();
                   }
               });
  });
}

void ReadAResultGalleryGridResultArray(dao::Database &db, const std::string &resultName, long count,
                                       std::vector<double> &blockValues, clsErrorReport &errors) {
  Reporting(errors, "ReadAResultGalleryGridResultArray", "reading", resultName, [&] {
    ReadBlockRows(db, resultName + kGridResults, count, blockValues,
                  [](const dao::Value &v) { return dao::AssignedDouble(v); });
  });
}

void ReadAResultGalleryGridResultIncludeArray(dao::Database &db, const std::string &resultName, long count,
                                              std::vector<bool> &blockIncluded, clsErrorReport &errors) {
  // The caller hears of a failure as an error of its own; the location then still names
  // this reader.
  const std::string kept = errors.ErrorLocation();
  errors.setErrorLocation(kept + "\\ReadAResultGalleryGridResultIncludeArray");
  ReadBlockRows(db, resultName + kGridInclude, count, blockIncluded,
                [](const dao::Value &v) { return dao::AssignedBool(v); });
  errors.setErrorLocation(kept);
}

void ReadAResultGalleryPointArray(dao::Database &db, const std::string &resultName,
                                  std::vector<double> &eastings, std::vector<double> &northings,
                                  std::vector<double> &depths, std::vector<double> &values,
                                  std::vector<bool> &screenedOut, std::vector<bool> &included,
                                  clsErrorReport &errors) {
  Reporting(errors, "ReadAResultGalleryPointArray", "reading", resultName, [&] {
    ReadLocationRows(
        db, resultName + kPoints, eastings, northings, depths,
        [&](long n) {
          SizeAll(n, {&values}, {&screenedOut, &included});
        },
        [&](const dao::Recordset &rs, size_t at) {
          values[at] = dao::AssignedDouble(rs("Result"));
          screenedOut[at] = dao::AssignedBool(rs("Screened Out"));
          included[at] = dao::AssignedBool(rs("Include Value"));
        });
  });
}

void ReadAResultGalleryNewValuesArray(dao::Database &db, const std::string &resultName,
                                      std::vector<double> &eastings, std::vector<double> &northings,
                                      std::vector<double> &depths, clsErrorReport &errors) {
  Reporting(errors, "ReadAResultGalleryNewValuesArray", "reading", resultName, [&] {
    ReadLocationRows(
        db, resultName + kNewSamples, eastings, northings, depths, [](long) {},
        [](const dao::Recordset &, size_t) {});
  });
}

void ReadAResultGalleryTwoDimensionalArray(dao::Database &db, const clsResult &result,
                                           std::vector<std::vector<double>> &values, clsErrorReport &errors) {
  const std::string kept = errors.ErrorLocation();
  errors.setErrorLocation(kept + "\\ReadAResultGalleryTwoDimensionalArray");
  const long angles = result.NumberOfRoseAngles;
  const long perAngle = result.NumberOfRoseValuesPerAngle;
  if (angles >= 1 && perAngle >= 1) {
    // A value that cannot be read stays 0: the diagram is drawn with what there is.
    values.assign(static_cast<size_t>(angles) + 1,
                  std::vector<double>(static_cast<size_t>(perAngle) + 1, 0.0));
    std::shared_ptr<dao::Recordset> rs;
    vbrt::IgnoreErrors([&] { rs = projecttables::OpenKeyed(db, result.Name() + kRose); });
    for (long a = 1; rs && a <= angles; ++a)
      for (long v = 1; v <= perAngle; ++v)
        vbrt::IgnoreErrors([&] {
          projecttables::SeekRowOrRaise(*rs, galleryrows::RoseRow(a, v, perAngle));
          values[static_cast<size_t>(a)][static_cast<size_t>(v)] = dao::AssignedDouble((*rs)("Value"));
        });
    if (rs)
      rs->Close();
  }
  errors.setErrorLocation(kept);
}

} // namespace modResultsGalleryCode
