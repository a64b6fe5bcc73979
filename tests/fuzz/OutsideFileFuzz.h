#pragma once
// What the targets over the set-ups' outside files share: the library's notes kept quiet (a
// hostile file is refused with one, and the error stream would slow every run), and the
// private copies of the files read, which the database layer keeps for the life of the
// process, removed after each run so that a long run does not fill the temporary folder.
#include <filesystem>
#include <string>

#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/dao/backends/mdb/MdbShadow.h"
#include "risklib/common/LibraryMessage.h"
#include "tests/fuzz/FuzzQtApplication.h"
#include "tests/support/TestHome.h"

namespace kova::fuzz {

class QuietLibraryMessages : public plova::LibraryMessages {
public:
  void Tell(const plova::Note &) override {}
};

// The Qt application made and the library's notes quieted; the folder of the run's files.
inline std::string StartOutsideFileTarget(char *program) {
  StartQtApplication(program);
  static QuietLibraryMessages quiet;
  plova::InstallLibraryMessages(&quiet);
  return kova::test::MakeFreshProgramFolder();
}

inline int TableCount(dao::Database &db) {
  db.TableDefs().Refresh();
  return db.TableDefs().Count();
}

// Every copy of the run is closed by now: the layer makes a new one when the file is read again.
inline void RemovePrivateCopies() {
  std::error_code ec;
  for (const auto &entry : std::filesystem::directory_iterator(dao::mdb::ScratchFolder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

} // namespace kova::fuzz
