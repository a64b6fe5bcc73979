// The import of a file of custom screening values of 10^5 rows and 250 columns into a
// project, as the custom set-up runs it once the analyst named the file: the column names
// read and checked, the rows imported, the project's 1000 contaminants matched by CAS number
// and name (every proposal registered) and the index table written, in one transaction. It
// must take at most 10 s.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <fstream>
#include <string>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "risklib/common/AnalysisIndexTable.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/SetupValuesImport.h"
#include "risklib/custom/CustomMatching.h"

namespace {

constexpr int kColumns = 250;

const SetupValuesImport::FileKind kCustomFile{"file of custom values", "The custom values could not be read.",
                                              false};

void WriteValuesFile(const std::string &path, long rows) {
  std::ofstream out(path, std::ios::binary);
  out << "Name,CAS";
  for (int c = 3; c <= kColumns; ++c)
    out << ",V" << c;
  out << "\r\n";
  for (long r = 1; r <= rows; ++r) {
    out << "\"Chemical " << r << "\"," << 100000 + r;
    for (int c = 3; c <= kColumns; ++c)
      out << ',' << (r + c) % 1000;
    out << "\r\n";
  }
}

void BM_ImportCustomValues(benchmark::State &state) {
  QTemporaryDir folder;
  const std::string path = folder.filePath("Screens.csv").toStdString();
  WriteValuesFile(path, state.range(0));
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(folder.filePath("project.kvd").toStdString());
  db->Execute("CREATE TABLE Contaminants (TableIndexer INTEGER, Name TEXT, CAS TEXT)");
  plova::InOneTransaction([&] {
    for (long t = 1; t <= 1000; ++t)
      db->Execute("INSERT INTO Contaminants VALUES (?, ?, ?)",
                  {dao::Value(t), dao::Value("chemical " + std::to_string(t * 7)),
                   dao::Value(std::to_string(100000 + t * 11))});
  });
  const SetupValuesImport::SetupSource source{path, SetupValuesImport::kDelimitedFile, ""};
  for (auto _ : state) {
    std::vector<std::string> columns;
    if (!SetupValuesImport::ReadColumnNames(source, kCustomFile, columns))
      state.SkipWithError("the header was refused");
    plova::InOneTransaction([&] {
      if (db->TableDefs().Find("Screens"))
        db->TableDefs().Delete("Screens");
      SetupValuesImport::ImportSetupFile(*db, source, columns, "Screens", kCustomFile);
      const auto contaminants = AnalysisIndexTable::ReadContaminantTable(*db, "Contaminants", 1, 2);
      const auto choices = CustomMatching::ReadChoices(*db, "Screens", 0, 1);
      const auto proposal = CustomMatching::SmartMatch(contaminants, choices, true);
      std::vector<long> choiceOfName;
      for (long recommendation : proposal.recommendations)
        choiceOfName.push_back(recommendation > 0 ? recommendation : 0);
      const auto assignments = CustomMatching::Assign(
          contaminants, proposal, choices, std::vector<bool>(proposal.names.size(), true), choiceOfName);
      AnalysisIndexTable::WriteIndexesTable(*db, "Screens Indexes", assignments);
    });
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportCustomValues)->Arg(100000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
