// The list tables: "HTMLReports", "Result Gallery Table", "Recent Date Queries", and the
// readers of "Number Format Table" and "Legend Keys".
#include "main/core/AnalystPrompts.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsResult.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/ReportListPaths.h"
#include "main/project/modDatabaseOperations.h"

#include <QString>

using namespace projecttables;

namespace modDatabaseOperations {

void CreateHTMLReportsTable(dao::Database &db) {
  Transaction tx;
  MakeKeyedTableAnew(db, "HTMLReports",
                     {{"TableIndexer", dao::dbLong},
                      {"ReportNames", dao::dbText},
                      {"ReportDirectories", dao::dbText},
                      {"NumberOfJPGs", dao::dbLong},
                      {"Active", dao::dbBoolean}});
  tx.Commit();
}

void SaveHTMLReportsList(dao::Database &db, const colHTMLReports &reports,
                         const std::filesystem::path &projectFolder) {
  // The list is appended whole or not at all. The error goes on to the caller, saying that
  // the list failed, so that the operation that saves the list fails too.
  try {
    Transaction tx;
    auto rs = OpenKeyed(db, "HTMLReports");
    for (const auto &report : reports) {
      // Numbering continues after the rows already stored: with 3 rows in the table the next
      // report gets 4, then 5. ReadHTMLReportsList seeks 1 to the row count, so the numbers must
      // have no gap.
      const long next = CountRecords(rs.get()) + 1;
      rs->AddNew();
      rs->Set("TableIndexer", next);
      rs->Set("ReportNames", report->ReportName());
      // The stored form depends on the project folder. ReadHTMLReportsList turns it back with the
      // folder it is given.
      rs->Set("ReportDirectories",
              reportpaths::StoredReportDirectory(report->ReportDirectory(), projectFolder));
      rs->Set("NumberofJPGs", report->NumberOfJPG());
      rs->Set("Active", report->Active());
      rs->Update();
    }
    rs->Close();
    tx.Commit();
  } catch (const vbrt::RtError &e) {
    // Number and source are kept, so a caller can still tell errors apart by number; just the
    // description gets the prefix.
    throw vbrt::RtError(e.Number(), "Error Updating the HTML Reports List. Error: " + e.Description(),
                        e.Source());
  }
}

void ReplaceHTMLReportsList(dao::Database &db, const colHTMLReports &reports,
                            const std::filesystem::path &projectFolder) {
  // This transaction spans both the emptying and the append, each of which opens one of its own.
  // Without it the emptied table would be kept when the append fails.
  Transaction tx;
  CreateHTMLReportsTable(db);
  if (reports.Count() > 0)
    SaveHTMLReportsList(db, reports, projectFolder);
  tx.Commit();
}

// Reports are appended to `reports`, which is not cleared first. Errors while rows are read are
// told to the analyst and do not reach the caller.
void ReadHTMLReportsList(dao::Database &db, colHTMLReports &reports,
                         const std::filesystem::path &projectFolder) {
  std::shared_ptr<dao::Recordset> rs;
  long n = 0;
  try {
    rs = db.OpenRecordset("HTMLReports", dao::dbOpenTable);
    n = CountRecords(rs.get());
  } catch (const vbrt::RtError &) {
    CreateHTMLReportsTable(db);
    return;
  }
  try {
    if (n > 0) {
      rs->SetIndex("TableIndexer");
      for (long i = 1; i <= n; ++i) {
        auto report = std::make_shared<clsHTMLReport>();
        // An error here ends the whole reading: if row 2 of 3 cannot be sought, report 1 stays in
        // the collection and row 3 is not tried.
        SeekRowOrRaise(*rs, i);
        report->setReportName(rs->Fields("ReportNames").Value().AsString());
        const auto folder = reportpaths::ReportDirectoryFromStored(
            rs->Fields("ReportDirectories").Value().AsString(), report->ReportName(), projectFolder);
        // A refused folder costs just this one report. Its row stays in the table, but the
        // collection goes without it, so saving the collection through ReplaceHTMLReportsList
        // drops the row.
        if (!folder.refusal.empty()) {
          kova::Prompts().Tell("The report (" + report->ReportName() + ") was not opened: " + folder.refusal +
                               ".");
          continue;
        }
        report->setReportDirectory(folder.directory);
        report->setNumberOfJPG(TextToLong(rs->Fields("NumberOfJPGs").Value()));
        report->setActive(TextToBool(rs->Fields("Active").Value()));
        reports.Add(report);
      }
    }
    rs->Close();
  } catch (const vbrt::RtError &e) {
    kova::Prompts().Tell("Error Reading the HTMLReports.  Error: " + e.Description());
    // After a failed read the close may fail as well; ignoring that keeps the error inside this
    // function.
    vbrt::IgnoreErrors([&] { rs->Close(); });
  }
}

void SaveResultGalleryTable(dao::Database &db, const colResults &results) {
  // The gallery's list is rewritten whole or not at all: a failed write raises and leaves
  // the previous list, so no stored result is dropped from it.
  Transaction tx;
  MakeKeyedTableAnew(db, "Result Gallery Table",
                     {{"TableIndexer", dao::dbLong},
                      {"Name", dao::dbText},
                      {"ResultType", dao::dbLong},
                      {"Sample Design", dao::dbLong}});
  if (results.Count() > 0) {
    auto rs = OpenKeyed(db, "Result Gallery Table");
    long k = 0;
    for (const auto &result : results) {
      rs->AddNew();
      rs->Set("Name", result->Name());
      rs->Set("ResultType", result->ResultType());
      rs->Set("Sample Design", result->SampleDesignID());
      // Rows are numbered from 1 in collection order, which is the order ReadResultGalleryTable
      // restores.
      rs->Set("TableIndexer", ++k);
      rs->Update();
    }
    rs->Close();
  }
  tx.Commit();
}

void ReadResultGalleryTable(dao::Database &db, std::shared_ptr<colResults> &results) {
  // The caller's collection is replaced before anything is read, so a missing table gives an empty
  // collection and not a null pointer.
  results = std::make_shared<colResults>();
  std::shared_ptr<dao::Recordset> rs;
  long n = 0;
  if (vbrt::IgnoreErrors([&] { rs = OpenKeyed(db, "Result Gallery Table"); }))
    n = CountRecords(rs.get());
  for (long i = 1; i <= n; ++i) {
    // A row number that cannot be found is passed over and the later ones are still read, unlike
    // in the reports list, where it ends the reading.
    if (!vbrt::IgnoreErrors([&] { SeekRowOrRaise(*rs, i); }))
      continue;
    auto result = std::make_shared<clsResult>();
    if (const dao::Field *name = rs->Fields().Find("Name"))
      result->setName(name->Value().AsString());
    // Type and sample design are guarded separately: when one cannot be read, the result keeps its
    // initial value for it and is still added with the rest.
    vbrt::IgnoreErrors([&] { result->setResultType(TextToLong(rs->Fields("ResultType").Value())); });
    vbrt::IgnoreErrors([&] { result->setSampleDesignID(TextToLong(rs->Fields("Sample Design").Value())); });
    vbrt::IgnoreErrors([&] { results->AddExistingResult(result); });
  }
  if (rs)
    rs->Close();
}

void SaveRecentDateQueries(dao::Database &db, const std::vector<std::string> &queries) {
  Transaction tx;
  MakeKeyedTableAnew(db, "Recent Date Queries",
                     {{"TableIndexer", dao::dbLong}, {"Query String", dao::dbText, true}});
  auto rs = OpenKeyed(db, "Recent Date Queries");
  // Entry 0 is an unused slot, so a list of size 3 stores entries 1 and 2 as rows 1 and 2. An
  // empty list leaves the table without rows.
  const long upper = queries.empty() ? 0 : static_cast<long>(queries.size()) - 1;
  for (long i = 1; i <= upper; ++i) {
    rs->AddNew();
    rs->Set("TableIndexer", i);
    rs->Set("Query String", queries[static_cast<size_t>(i)]);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

std::string AllDatesQuery(const std::string &first, const std::string &last) {
  // IsTheAllDatesQuery knows this query by its ending alone, so the ending here and the one there
  // must stay the same.
  return first + " to " + last + " (All)";
}

bool IsTheAllDatesQuery(const std::string &query) {
  static const std::string kAll = " (All)";
  // The length is tested first because the subtraction is unsigned: for a text under 6 characters
  // it would wrap round and `compare` would throw.
  return query.size() >= kAll.size() && query.compare(query.size() - kAll.size(), kAll.size(), kAll) == 0;
}

std::vector<std::string> WithTheAllDatesQuery(std::vector<std::string> queries, const std::string &first,
                                              const std::string &last) {
  // Slot 0 must exist, or `begin() + 1` below would lie past the end. An empty list thus becomes a
  // blank slot 0 with the all-dates query at 1.
  if (queries.empty())
    queries.emplace_back();
  // An all-dates query already in first place is renewed where it stands, so repeated calls do not
  // lengthen the list. Otherwise it is inserted: {"", "q"} becomes {"", all dates, "q"}.
  if (queries.size() > 1 && IsTheAllDatesQuery(queries[1]))
    queries[1] = AllDatesQuery(first, last);
  else
    queries.insert(queries.begin() + 1, AllDatesQuery(first, last));
  return queries;
}

void ReadRecentDateQueries(dao::Database &db, std::vector<std::string> &queries) {
  auto rs = OpenKeyed(db, "Recent Date Queries");
  const long n = std::max(0L, CountRecords(rs.get()));
  // One more slot than rows, so that row i lands at index i. With no rows the list is then cleared
  // altogether, without even slot 0.
  queries.assign(static_cast<size_t>(n + 1), std::string());
  if (n == 0)
    queries.clear();
  for (long i = 1; i <= n; ++i) {
    const dao::Field *query = rs->Fields().Find("Query String");
    // A missing row leaves its entry blank instead of moving the later ones up.
    if (query && SeekRow(*rs, i))
      queries[static_cast<size_t>(i)] = query->Value().AsString();
  }
  rs->Close();
}

void ReadNumberFormatTable(dao::Database &db, std::vector<std::string> &formats) {
  auto rs = OpenKeyed(db, "Number Format Table");
  // Entries 1 to 21 need 22 slots. A longer list keeps its length and its further entries.
  if (formats.size() < 22)
    formats.resize(22);
  for (long i = 1; i <= 21; ++i) {
    SeekRowOrRaise(*rs, i);
    const dao::Value v = rs->Fields("Statistical Formats").Value();
    // The entries are replaced one at a time, so a Null in row 5 raises with 1 to 4 already
    // overwritten.
    if (v.IsNull())
      vbrt::Raise(94, "Invalid use of Null");
    formats[static_cast<size_t>(i)] = v.AsString();
  }
  rs->Close();
}

void ReadLegendKeys(dao::Database &db, std::vector<std::string> &legendKeys) {
  std::shared_ptr<dao::Recordset> rs;
  // When the table cannot be opened, the caller's keys stay as they are, in length too.
  if (!vbrt::IgnoreErrors([&] { rs = OpenKeyed(db, "Legend Keys"); }))
    return;
  if (legendKeys.size() < 62)
    legendKeys.resize(62);
  for (long i = 1; i <= 61; ++i) {
    // A missing row keeps the key the list already had at that index. Field 0 is the key text
    // because SaveLegendKeys creates "Keys" first, so the field order there matters.
    if (SeekRow(*rs, i))
      legendKeys[static_cast<size_t>(i)] = rs->Fields(0).Value().AsString();
  }
  rs->Close();
}

} // namespace modDatabaseOperations
