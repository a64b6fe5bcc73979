// Appending the rows of a table of an Access database to a project made from a
// comma-delimited file: the table is read through the database layer's Access reader
// and goes through the same column matching, editing and merge as a file.
#include "main/core/Feedback.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsLayerDesign.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modDatabaseOperations.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

#include <QDate>
#include <gtest/gtest.h>

#include "tests/support/NumberText.h"
#include <map>
#include <set>

using namespace modDatabaseOperations;

namespace {

struct WindowsGuard {
  ~WindowsGuard() { RestoreImportWindows(); }
};

// The number a cell holds; a Null cell is a failure of its own.
double Number(const dao::Value &v, const char *what) {
  if (v.IsNull()) {
    ADD_FAILURE() << what << " is Null";
    return -1e300;
  }
  return v.AsDouble();
}

struct Order {
  double employee = 0, shipVia = 0, freight = 0, date = 0;
  std::string country;
};

// The orders as the Access file holds them, read straight from it.
std::map<long, Order> OrdersOfTheAccessFile(const std::string &mdb) {
  auto source = dao::DBEngine().Workspaces(0).OpenDatabase(mdb, false, true);
  auto rs = source->OpenRecordset("Orders", dao::dbOpenSnapshot);
  std::map<long, Order> orders;
  for (; !rs->Eof(); rs->MoveNext())
    orders[static_cast<long>(rs->Fields("OrderID").Value().AsLong())] = Order{
        Number(rs->Fields("EmployeeID").Value(), "EmployeeID"),
        Number(rs->Fields("ShipVia").Value(), "ShipVia"), Number(rs->Fields("Freight").Value(), "Freight"),
        Number(rs->Fields("OrderDate").Value(), "OrderDate"), rs->Fields("ShipCountry").Value().AsString()};
  rs->Close();
  source->Close();
  return orders;
}

TEST(AppendDataToProjectFile, RowsOfAnAccessTableJoinTheSamples) {
  WindowsGuard guard;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  datatest::Project p = datatest::BuildProject(datatest::FixturePath("data/samples.csv"), "access-append");
  const long projectRows = static_cast<long>(datatest::DumpTable(*p.db, "Selected Data").size());
  const long projectContaminants = p.numberOfContaminants;
  {
    CreateMiscellaneousTable(*p.db);
    std::vector<std::string> registered(p.names.begin(), p.names.begin() + projectContaminants + 1), names;
    names = registered;
    AppendPooledMediaNames(names, projectContaminants, p.mediaRecord);
    bool ok = false;
    CreateDataSummaryTable(*p.db, projectContaminants, names, registered, kova::NoFeedback(), ok);
    CreateAnalysisIndexesTable(*p.db, "General Indexes", registered, registered,
                               std::vector<bool>(registered.size(), false),
                               std::vector<long>(registered.size(), 0), projectContaminants);
  }

  const std::string mdb = datatest::FixturePath("data/nwind.mdb");
  auto &windows = CurrentImportWindows();
  windows.WriteAllSettings = [](dao::Database &) { return true; };
  windows.ImportDataForm = [&](std::string &file, std::string &table, long &type, long &columns,
                               std::vector<std::string> &names, bool &ok) {
    file = mdb;
    table = "Orders";
    DetermineImportFileType(mdb, type, ok);
    ReadImportColumnNames(mdb, type, table, columns, names, ok);
  };
  // Project columns: 1 Easting, 2 Northing, 3 Depth, 4 CAS, 5 Name, 6 Value, 7 Detect,
  // 8 Media, 9 Date. CAS and Detect stay unmatched.
  std::vector<std::string> incoming;
  windows.FieldMatching = [&](const std::vector<std::string> &names, const std::vector<std::string> &,
                              std::vector<long> &pairing, std::vector<bool> &, bool &ok) {
    incoming = names;
    auto column = [&](const char *name) {
      for (std::size_t j = 1; j < names.size(); ++j)
        if (names[j] == name)
          return static_cast<long>(j);
      return 0L;
    };
    pairing = {0,
               column("OrderID"),
               column("EmployeeID"),
               column("ShipVia"),
               0,
               column("ShipCountry"),
               column("Freight"),
               0,
               column("ShipCity"),
               column("OrderDate")};
    ok = true;
  };
  windows.DetectChoice = [](const std::string &, long &choice) { choice = 2; }; // all detected
  responder.queueMessage(forms::vbNo);                                          // go on without a CAS column
  // In the data editor the analyst sets every medium to soil; the cells are then checked.
  windows.EditImportedData = [](dao::Database &db, const std::vector<long> &roles, long columns,
                                const std::string &table, const ImportedRowPlaces &places, bool &goOn) {
    const std::string media = db.TableDefs(table).Fields(static_cast<int>(roles[kRoleMedia]) - 1).Name();
    db.Execute("UPDATE " + BracketName(table) + " SET " + BracketName(media) + " = 'SO'");
    modDataManagerFunctions::ReviewImportedDataWithoutEditor(db, roles, columns, table, places, goOn);
  };
  windows.ContaminantMatchWindow = [](const std::vector<std::string> &names, const std::vector<std::string> &,
                                      const std::vector<std::string> &, const std::vector<std::string> &,
                                      const std::vector<long> &, const std::vector<long> &,
                                      std::vector<bool> &registered, long &count, std::vector<long> &choices,
                                      const std::string &, bool &ok) {
    registered.assign(names.size(), false); // every country is a contaminant of its own
    choices.assign(names.size(), 0);
    count = 0;
    ok = true;
  };

  std::vector<std::string> names = p.names, cas = p.cas;
  std::vector<long> media = p.media;
  std::vector<bool> included(names.size(), true);
  clsAnalysisTypes types;
  colLayerDesigns designs;
  bool ok = false;
  AppendDataToProjectFile(*p.db, p.numberOfColumns, p.fieldNames, p.roles, {names, cas, media, included},
                          p.mediaRecord, types, designs, false, kova::NoFeedback(), ok);
  ASSERT_TRUE(ok) << responder.promptTexts().join("\n").toStdString();

  const std::map<long, Order> orders = OrdersOfTheAccessFile(mdb);
  ASSERT_EQ(orders.size(), 830u);
  std::set<std::string> countries;
  for (const auto &[id, order] : orders)
    countries.insert(order.country);

  auto rs = p.db->OpenRecordset("SELECT * FROM [Selected Data] ORDER BY TableIndexer", dao::dbOpenSnapshot);
  long row = 0;
  std::set<long> seen;
  std::map<std::string, long> chemicalOfCountry;
  for (; !rs->Eof(); rs->MoveNext()) {
    ++row;
    EXPECT_EQ(rs->Fields("TableIndexer").Value().AsLong(), row);
    if (row <= projectRows) {
      EXPECT_LE(rs->Fields("ChemicalId").Value().AsLong(), projectContaminants);
      continue;
    }
    const long id = static_cast<long>(Number(rs->Fields("Easting").Value(), "Easting"));
    ASSERT_TRUE(orders.count(id)) << id;
    const Order &order = orders.at(id);
    SCOPED_TRACE(id);
    EXPECT_TRUE(seen.insert(id).second);
    EXPECT_EQ(Number(rs->Fields("Northing").Value(), "Northing"), order.employee);
    EXPECT_EQ(Number(rs->Fields("Depth").Value(), "Depth"), order.shipVia);
    EXPECT_NEAR(kova::test::ParsePointNumber(rs->Fields("Value").Value().AsString()), order.freight, 1e-9);
    EXPECT_EQ(rs->Fields("Name").Value().AsString(), order.country);
    // The project's Date column holds text (its file had no Time column): the day as text.
    EXPECT_EQ(
        rs->Fields("Date").Value().AsString(),
        QDate(1899, 12, 30).addDays(static_cast<qint64>(order.date)).toString("yyyy-MM-dd").toStdString());
    EXPECT_EQ(rs->Fields("Media").Value().AsString(), "SO");
    EXPECT_EQ(rs->Fields("Detect").Value().AsString(), "1");
    EXPECT_EQ(rs->Fields("CAS").Value().AsString(), "");
    // One new contaminant per country, numbered after the project's own.
    const long chemical = static_cast<long>(rs->Fields("ChemicalId").Value().AsLong());
    EXPECT_GT(chemical, projectContaminants);
    auto [it, added] = chemicalOfCountry.try_emplace(order.country, chemical);
    EXPECT_EQ(it->second, chemical);
  }
  EXPECT_EQ(row, projectRows + 830);
  EXPECT_EQ(seen.size(), 830u);
  EXPECT_EQ(chemicalOfCountry.size(), countries.size());
  // Columns of the table that were matched to nothing joined the samples as text.
  EXPECT_EQ(p.db->TableDefs("Selected Data").Fields("CustomerID").Type(), dao::dbText);
}

} // namespace
