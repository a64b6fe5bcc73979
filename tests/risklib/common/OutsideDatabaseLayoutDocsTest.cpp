// The layouts the guide (docs/OutsideDatabases.md) and the help page of each outside database
// give are those of the templates KOVA ships: every table, every field and every parameter
// row's description of each template, built from its SQL text with SQLite alone, is named in
// both, so that a table or field added, renamed or dropped in a template fails here until the
// guide and the help say so too.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/DocumentText.h"
#include "tests/support/ShippedDatabases.h"
#include "tests/support/TestPaths.h"

namespace {

using kova::test::FoldedDocumentText;

// The texts of the first column of `sql`'s rows.
std::vector<std::string> Column(sqlite3 *db, const std::string &sql) {
  std::vector<std::string> texts;
  sqlite3_stmt *statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    return texts;
  while (sqlite3_step(statement) == SQLITE_ROW)
    if (const unsigned char *text = sqlite3_column_text(statement, 0))
      texts.emplace_back(reinterpret_cast<const char *>(text));
  sqlite3_finalize(statement);
  return texts;
}

std::string Quoted(const std::string &name) {
  std::string quoted = "\"";
  for (char c : name)
    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// What a template holds that the documents must name: its tables, their fields, and the
// descriptions of the parameter rows.
std::vector<std::string> NamesIn(const std::string &path) {
  sqlite3 *db = nullptr;
  std::vector<std::string> names;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return names;
  }
  for (const std::string &table :
       Column(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")) {
    names.push_back(table);
    const std::vector<std::string> fields =
        Column(db, "SELECT name FROM pragma_table_info(" + Quoted(table) + ")");
    names.insert(names.end(), fields.begin(), fields.end());
    for (const std::string &field : fields)
      if (field == "Description") {
        const std::vector<std::string> rows = Column(db, "SELECT Description FROM " + Quoted(table));
        names.insert(names.end(), rows.begin(), rows.end());
      }
  }
  sqlite3_close(db);
  return names;
}

TEST(OutsideDatabaseLayoutDocs, TheGuideAndEachHelpPageNameEveryTableFieldAndRowOfTheirTemplate) {
  const std::string guide = FoldedDocumentText(kova::test::SourceDir() + "/docs/OutsideDatabases.md");
  ASSERT_FALSE(guide.empty());
  const struct {
    const char *file, *page;
  } templates[] = {{"ToxicologicalProfiles.mdb", "db-toxicological-profiles.html"},
                   {"ScenarioParameters.mdb", "db-scenario-parameters.html"},
                   {"eco_toxdata.mdb", "db-ecological-parameters.html"},
                   {"zarn_screeningvalues.mdb", "db-custom-values.html"},
                   {"marssim.mdb", "db-marssim-setup.html"}};
  for (const auto &t : templates) {
    SCOPED_TRACE(t.file);
    const std::string page = FoldedDocumentText(kova::test::SourceDir() + "/data/help/" + t.page);
    ASSERT_FALSE(page.empty()) << t.page;
    const std::vector<std::string> names = NamesIn(kova::test::BuildShippedFile(t.file));
    ASSERT_GE(names.size(), 5u);
    for (const std::string &name : names) {
      EXPECT_NE(guide.find(name), std::string::npos) << "docs/OutsideDatabases.md does not name " << name;
      EXPECT_NE(page.find(name), std::string::npos) << t.page << " does not name " << name;
    }
  }
}

// The page F1 opens on a set-up page (its context id in the topic list) links the page of
// each database that set-up reads.
std::string TopicFile(long contextId) {
  std::ifstream index(kova::test::SourceDir() + "/data/help/index.txt");
  std::string line;
  const std::string id = std::to_string(contextId) + "|";
  while (std::getline(index, line))
    if (line.rfind(id, 0) == 0)
      return line.substr(id.size(), line.find('|', id.size()) - id.size());
  return {};
}

TEST(OutsideDatabaseLayoutDocs, FOneOnEachSetUpPageLeadsToThePagesOfItsDatabases) {
  const struct {
    long contextId;
    std::vector<std::string> pages;
  } setups[] = {
      {4501, {"db-toxicological-profiles.html", "db-scenario-parameters.html", "outside-databases.html"}},
      {3011, {"db-ecological-parameters.html", "outside-databases.html"}},
      {2001, {"db-custom-values.html", "outside-databases.html"}},
      {5010, {"db-marssim-setup.html", "marssim-survey-design.html"}},
      {6539, {"db-area-factor-workbook.html"}},
      {1023, {"db-statistical-tables.html"}}};
  for (const auto &setup : setups) {
    const std::string topic = TopicFile(setup.contextId);
    ASSERT_FALSE(topic.empty()) << setup.contextId;
    const std::string text = FoldedDocumentText(kova::test::SourceDir() + "/data/help/" + topic);
    for (const std::string &page : setup.pages)
      EXPECT_NE(text.find("href=\"" + page + "\""), std::string::npos) << topic << " does not link " << page;
  }
  // Where an analyst with data looks for the MARSSIM survey design, the help says it needs a
  // project without data.
  for (const long contextId : {5010L, 5011L, 6539L})
    EXPECT_NE(FoldedDocumentText(kova::test::SourceDir() + "/data/help/" + TopicFile(contextId))
                  .find("project without data"),
              std::string::npos)
        << TopicFile(contextId);
}

} // namespace
