#include "tests/main/project/ProjectTestSupport.h"

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/frmCreationProgress.h"
#include "main/project/modDatabaseOperations.h"
#include "main/ui/frmTheMainForm.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/AppPaths.h"
#include "tests/support/TestHome.h"

#include <algorithm>

namespace projecttest {

void ProjectTest::SetUp() {
  forms::AppPaths::setInstallFolderOverride(KOVA_BINARY_DIR "/bin");
  scope = std::make_unique<forms::ScopedResponder>(responder);
  // The main window and its step panel are loaded at start-up; their first load creates
  // the program-wide state, so they are loaded before each test makes its own.
  frmTheMainForm::DefaultInstance().ControlPanel();
  modGlobalVariables::CreateGlobalObjects();
  if (modGlobalVariables::gsVersionText.empty())
    modGlobalVariables::gsVersionText = "Version 4.1.50";
  dir = kova::test::MakeScratchFolder("project");
}

void ProjectTest::TearDown() {
  modGlobalVariables::gbDeleteWorkingCopyOnRelease = true;
  modGlobalVariables::ReleaseGlobalObjects();
  scope.reset();
}

void ProjectTest::CreateSiteWithoutData(const std::string &path) {
  using namespace modGlobalVariables;
  std::string projectPath = path;
  bool back = true;
  clsMediaData media;
  clsAnalysisTypes types;
  modDatabaseOperations::CreateProjectFile(
      projectPath, "", 3, "", gsVersionText.empty() ? "Version 4.1.50" : gsVersionText, 0, {}, {}, media, 1,
      1e-6, 1, types, frmCreationProgress::DefaultInstance(), back);
  ASSERT_FALSE(back);
  ASSERT_EQ(projectPath, path);
}

std::shared_ptr<dao::Database> ProjectTest::NewDatabase(const std::string &name) {
  return dao::DBEngine().Workspaces(0).CreateDatabase(dir + "/" + name);
}

std::vector<std::vector<std::string>> Rows(dao::Database &db, const std::string &sql) {
  std::vector<std::vector<std::string>> rows;
  auto rs = db.OpenRecordset(sql, dao::dbOpenSnapshot);
  while (!rs->Eof()) {
    std::vector<std::string> row;
    for (int i = 0; i < rs->Fields().Count(); ++i) {
      const dao::Value v = rs->Fields(i).Value();
      row.push_back(v.IsNull() ? "<null>" : v.AsString());
    }
    rows.push_back(row);
    rs->MoveNext();
  }
  rs->Close();
  return rows;
}

std::vector<std::string> TableNames(dao::Database &db) {
  db.TableDefs().Refresh();
  std::vector<std::string> names;
  for (const auto &def : db.TableDefs())
    if (def->Name().rfind("Statistics ", 0) != 0)
      names.push_back(def->Name());
  std::sort(names.begin(), names.end());
  return names;
}

bool HasTable(dao::Database &db, const std::string &table) {
  db.TableDefs().Refresh();
  return db.TableDefs().Find(table) != nullptr;
}

std::shared_ptr<dao::Database> OpenFile(const std::string &path) {
  return dao::DBEngine().Workspaces(0).OpenDatabase(path, false, true);
}

} // namespace projecttest
