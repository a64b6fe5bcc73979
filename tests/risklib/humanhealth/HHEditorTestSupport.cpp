/*
 * Reads stored values back with direct queries, so a test sees what the database holds and not
 * what an editor shows, and runs one save again and again with a failing write. The probe compares
 * each failed save with a dump taken before the first one, so its saves all have to start from the
 * same stored state.
 */
#include "tests/risklib/humanhealth/HHEditorTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "tests/risklib/common/ProbedWork.h"
#include "tests/support/DatabaseProbe.h"

namespace hhedit {

const char *const kNonNegativeTail =
    " value is non-numeric or less than zero.  It has been reset to a blank value or its "
    "previous value.  Either enter a positive value or, if the value is unknown, leave it "
    "blank.  However, leaving a value blank may cause pathways that rely on this parameter "
    "to not return a risk or hazard result if it is a required part of the pathway "
    "calculation.";

std::string StoredScenarioValue(dao::Database &db, const std::string &table, const std::string &description) {
  // A parameter cannot stand for a table name, so that goes into the SQL text in brackets, while
  // the description is bound and may hold quotes.
  auto rows =
      db.OpenRecordset("SELECT Value FROM [" + table + "] WHERE Description = ?", {dao::Value(description)});
  if (rows->Eof())
    return "<no row>";
  const dao::Value v = rows->Fields(0).Value();
  return v.IsNull() ? "<null>" : v.AsString();
}

std::string StoredChemicalValues(dao::Database &db, const std::string &name, const std::string &field) {
  auto rows = db.OpenRecordset("SELECT [" + field +
                                   "] FROM [Chemical Parameters] WHERE Names = ? ORDER BY TableIndexer",
                               {dao::Value(name)});
  std::string values;
  for (bool first = true; !rows->Eof(); rows->MoveNext(), first = false) {
    const dao::Value v = rows->Fields(0).Value();
    values += (first ? "" : "|") + (v.IsNull() ? std::string("<null>") : v.AsString());
  }
  return values;
}

std::string FileText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t Occurrences(const std::string &text, const std::string &part) {
  size_t n = 0;
  // The search goes on one character after the last hit, so overlapping hits count: "aa" occurs
  // twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

long ProbeEachWriteOfSave(dao::Database &project, forms::ScriptedResponder &responder, long limit,
                          const std::function<void(bool &ok)> &save,
                          const std::function<void(const std::string &what)> &whenFailed) {
  const auto before = kova::test::DumpDatabase(project);
  return kova::test::ProbeEveryWrite(
      kova::test::FaultMode::OneShot, limit, [&](kova::test::FaultProbe &probe) {
        // Emptied for each save, so the prompts printed on an unexpected refusal belong to that
        // save alone.
        responder.clear();
        // Starts as true, so a save that a failure reached must itself set it to false to pass.
        bool ok = true;
        const bool raised = kova::test::RaisesWhileProbed(probe, [&] { save(ok); });
        EXPECT_FALSE(raised) << probe.What();
        if (probe.reached) {
          EXPECT_FALSE(ok) << probe.What();
          EXPECT_EQ(kova::test::DumpDatabase(project), before) << probe.What();
          if (whenFailed)
            whenFailed(probe.What());
        } else {
          EXPECT_TRUE(ok) << responder.promptTexts().join("\n").toStdString();
        }
      });
}

} // namespace hhedit
