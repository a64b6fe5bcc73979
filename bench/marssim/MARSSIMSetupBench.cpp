// The import of a MARSSIM set-up file of 10^5 rows into a project, as the set-up runs it
// once the analyst named the file: the column names read and checked, the values checked, the
// rows imported, the names checked and matched (the match window answered at once) and the
// indexes table written, in one transaction. It must take at most 5 s.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <string>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/SetupValuesImport.h"
#include "risklib/marssim/MARSSIMSetupFileCheck.h"
#include "tests/support/RiskSetupRuns.h"

namespace {

void WriteSetupFile(const std::string &path, long rows) {
  std::ofstream out(path, std::ios::binary);
  out << "Radionuclide,CAS,DCGLw,DCGLemc,LBGR,Sigma\r\n";
  for (long r = 1; r <= rows; ++r)
    out << "\"Nuclide-" << r << "\"," << 10000 + r << "-00-0," << r * 0.5 << "," << r * 1.5 << "," << r * 0.25
        << ",0.2\r\n";
}

void BM_ImportSetupFile(benchmark::State &state) {
  QTemporaryDir folder;
  const std::string path = folder.filePath("Screens.csv").toStdString();
  WriteSetupFile(path, state.range(0));
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(folder.filePath("project.kvd").toStdString());
  db->Execute("CREATE TABLE Contaminants (TableIndexer INTEGER, Name TEXT, CAS TEXT)");
  plova::InOneTransaction([&] {
    for (long t = 1; t <= 1000; ++t)
      db->Execute("INSERT INTO Contaminants VALUES (?, ?, ?)",
                  {dao::Value(t), dao::Value("nuclide-" + std::to_string(t * 7)), dao::Value(std::string())});
  });
  const SetupValuesImport::SetupSource source{path, SetupValuesImport::kDelimitedFile, ""};
  for (auto _ : state) {
    std::vector<std::string> columns;
    if (!SetupValuesImport::ReadColumnNames(source, SetupValuesImport::kMARSSIMSetupFile, columns))
      state.SkipWithError("the header was refused");
    if (!MARSSIMSetupFileCheck::ValuesUsable(source, columns))
      state.SkipWithError("the values were refused");
    plova::InOneTransaction([&] {
      if (db->TableDefs().Find("Screens"))
        db->TableDefs().Delete("Screens");
      kova::test::ImportAndMatchScreens(*db, source, columns);
    });
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportSetupFile)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
