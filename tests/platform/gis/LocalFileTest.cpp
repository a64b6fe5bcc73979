/*
 * Checks that only a regular file named by a plain local path is accepted, and that the DXF reader
 * refuses a named pipe with an error.
 */
#include "platform/gis/LocalFile.h"

#include "platform/gis/DXFReader.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace {

TEST(LocalFileTest, OnlyRegularFilesOnLocalPathsAreRead) {
  const std::string dir = kova::test::MakeScratchFolder("local");
  const std::string file = dir + "/site.dxf";
  std::ofstream(file) << "x";
  const std::string fifo = dir + "/pipe.dxf";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The /vsizip/ and /vsicurl/ rows use GDAL's virtual prefixes: they start with a slash like a
  // local path, yet name an archive member or a download.
  const std::pair<std::string, bool> cases[] = {
      {file, true},
      {"", false},
      {dir, false},
      {fifo, false},
      {"/dev/zero", false},
      {dir + "/missing.dxf", false},
      {"/vsizip/" + file, false},
      {"/vsicurl/http://example.invalid/a.dxf", false},
      {"file://" + file, false},
      {"site.dxf", false},
  };
  for (const auto &[path, accepted] : cases)
    EXPECT_EQ(gis::IsRegularLocalFile(path), accepted) << path;
}

TEST(LocalFileTest, TheDrawingReaderRefusesAPipeWithoutWaitingOnIt) {
  const std::string dir = kova::test::MakeScratchFolder("local");
  const std::string fifo = dir + "/pipe.dxf";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  try {
    // Nothing writes to this pipe, so an ordinary blocking open for reading would hang the test
    // instead of failing it.
    gis::DXFCount(fifo);
    FAIL() << "a pipe was read";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Description(), "File '" + fifo + "' is a named pipe (FIFO), not a regular file");
  }
}

} // namespace
