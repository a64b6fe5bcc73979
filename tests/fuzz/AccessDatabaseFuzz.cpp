// An Access outside database over any bytes, through the converter that copies it into the
// SQLite file the database layer then reads: every run ends in a copy whose every table and row
// reads back, or in a refusal with a reason, never a crash, a hang or unbounded memory. The
// inputs keep the first bytes of an Access file (Jet 3, Jet 4 or ACE), which the converter asks
// for before it reads further.
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/dao/backends/mdb/MdbConverter.h"
#include "platform/vbrt/RtError.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TestHome.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

std::string gFolder;

// Every row of every table of the copy, each field's value read.
void ReadWhole(const std::string &copy) {
  auto db = dao::DBEngine().Workspaces(0).OpenDatabase(copy);
  db->TableDefs().Refresh();
  for (const auto &table : db->TableDefs()) {
    auto rows = db->OpenRecordset("SELECT * FROM [" + table->Name() + "]");
    for (; !rows->Eof(); rows->MoveNext())
      for (int i = 0; i < rows->Fields().Count(); ++i)
        rows->Fields(i).Value().AsString();
  }
  db->Close();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv) {
  static int qtArgc = 1;
  static char *qtArgv[] = {(*argv)[0], nullptr};
  static QCoreApplication app(qtArgc, qtArgv);
  gFolder = kova::test::MakeFreshProgramFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string source = gFolder + "/outside.mdb";
  const std::string copy = gFolder + "/copy.db";
  kova::fuzz::WriteInput(source, data, size);
  std::filesystem::remove(copy);
  std::string message;
  const int result = dao::mdb::ConvertAccessFile(source, copy, message);
  if (result != dao::mdb::ConvertOk) {
    // A refusal says why.
    if (message.empty())
      __builtin_trap();
    return 0;
  }
  try {
    ReadWhole(copy);
  } catch (const vbrt::RtError &) {
    // A copy the converter called complete must read back whole.
    __builtin_trap();
  }
  return 0;
}
