// Comparing two database files of any bytes as the start compares a leftover working copy with
// its project file: by the pages both keep their tables in, by the rows of the leaves that differ
// and by their rows read whole. The second file holds the first's bytes with one byte turned in
// the middle page, so that the comparison follows what differs. Every comparison must end in an
// answer, never a crash, an escaped exception, a hang or unbounded memory.
//
// KOVA_FUZZ_WRITE_SEED=<path> makes the target write a seed there (tables of many pages, a
// value longer than a page, a table without row ids) and stop.
#include "main/project/modGlobalizedRoutines.h"
#include "tests/support/TestHome.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string gFolder;

void WriteSeed(const std::string &path) {
  sqlite3 *db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite3_exec(db,
               "CREATE TABLE Kept (A DOUBLE, B TEXT); CREATE TABLE Changed (A DOUBLE, Note TEXT);"
               "CREATE TABLE Keyed (K TEXT PRIMARY KEY, V DOUBLE) WITHOUT ROWID;"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500)"
               " INSERT INTO Kept SELECT i, printf('row %d', i) FROM n;"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)"
               " INSERT INTO Keyed SELECT printf('%03d%.3000c', i, 'k'), i FROM n;"
               "INSERT INTO Changed VALUES (1, printf('%.9000c', 'x'))",
               nullptr, nullptr, nullptr);
  sqlite3_close_v2(db);
}

void Write(const std::string &path, const std::uint8_t *data, std::size_t size, std::size_t turned) {
  std::string bytes(reinterpret_cast<const char *>(data), size);
  if (turned < bytes.size())
    bytes[turned] = static_cast<char>(~bytes[turned]);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  kova::test::MakeFreshProgramFolder();
  gFolder = kova::test::MakeScratchFolder("fuzz-pages");
  if (const char *seed = std::getenv("KOVA_FUZZ_WRITE_SEED")) {
    WriteSeed(seed);
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string first = gFolder + "/first.kvd", second = gFolder + "/second.kvd";
  constexpr std::size_t kPage = 4096;
  Write(first, data, size, size);
  // The last byte of the middle page, which lies in its cells.
  Write(second, data, size, (size / kPage / 2) * kPage + kPage - 1);
  (void)modGlobalizedRoutines::SameProjectContent(first, second);
  (void)modGlobalizedRoutines::SameProjectContent(second, first);
  return 0;
}
