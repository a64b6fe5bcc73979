#include "platform/vbrt/RtError.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

TEST(RtErrorTest, RaiseFillsTheStandardDescription) {
  try {
    vbrt::Raise(11);
    FAIL();
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 11);
    EXPECT_EQ(e.Description(), "Division by zero");
  }
  try {
    vbrt::Raise(-1, " Error Drawing the Rose Diagram.", "rose");
    FAIL();
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Description(), " Error Drawing the Rose Diagram.");
    EXPECT_EQ(e.Source(), "rose");
  }
  EXPECT_EQ(vbrt::StandardDescription(62), "Input past end of file");
  EXPECT_EQ(vbrt::StandardDescription(424), "Object required");
  EXPECT_EQ(vbrt::StandardDescription(94), "Invalid use of Null");
  EXPECT_EQ(vbrt::StandardDescription(32755), "Cancel was selected.");
  EXPECT_EQ(vbrt::StandardDescription(12345), "Application-defined or object-defined error");
}

TEST(RtErrorTest, OperatingSystemFileErrors) {
  const std::string existingFolder = kova::test::SourceDir();
  const struct {
    int osError;
    std::string path;
    long number;
  } cases[] = {
      {ENOENT, existingFolder + "/missing.txt", 53},
      {ENOENT, existingFolder + "/no/such/folder/missing.txt", 76},
      {ENOENT, "relative.txt", 53},
      {ENOTDIR, "a/b", 76},
      {EACCES, "x", 75},
      {EROFS, "x", 75},
      {EISDIR, "x", 75},
      {EBUSY, "x", 70},
      {ENOSPC, "x", 61},
      {EIO, "x", 57},
      {EMFILE, "x", 67},
      {EEXIST, "x", 58},
      {ENAMETOOLONG, "x", 52},
  };
  for (const auto &c : cases)
    EXPECT_EQ(vbrt::FileErrorNumber(c.osError, c.path), c.number) << c.osError << " " << c.path;
}

TEST(RtErrorTest, IgnoreErrorsRecordsTheErrorAndGoesOn) {
  vbrt::Err().Clear();
  int after = 0;
  EXPECT_FALSE(vbrt::IgnoreErrors([] { vbrt::Raise(3265, "Item not found in this collection.", "DAO"); }));
  after = 1;
  EXPECT_EQ(after, 1);
  EXPECT_EQ(vbrt::Err().Number, 3265);
  EXPECT_EQ(vbrt::Err().Description, "Item not found in this collection.");
  EXPECT_EQ(vbrt::Err().Source, "DAO");
  EXPECT_TRUE(vbrt::IgnoreErrors([] {}));
  EXPECT_EQ(vbrt::Err().Number, 3265); // success leaves Err alone, as the runtime does
  vbrt::Err().Clear();
  EXPECT_EQ(vbrt::Err().Number, 0);
}

// Only run-time errors are ignored: a fault of the program and running out of memory reach
// the caller, and the Err object does not claim an error was trapped.
TEST(RtErrorTest, IgnoreErrorsLetsEverythingButRunTimeErrorsThrough) {
  struct Case {
    const char *what;
    std::function<void()> statement;
  };
  const Case cases[] = {
      {"out_of_range", [] { (void)std::vector<int>{}.at(1); }},
      {"bad_alloc", [] { throw std::bad_alloc(); }},
      {"logic_error", [] { throw std::logic_error("fault"); }},
      {"plain runtime_error", [] { throw std::runtime_error("not a run-time error of the program"); }},
  };
  for (const Case &c : cases) {
    vbrt::Err().Clear();
    bool went = false;
    try {
      vbrt::IgnoreErrors(c.statement);
    } catch (...) {
      went = true;
    }
    EXPECT_TRUE(went) << c.what;
    EXPECT_EQ(vbrt::Err().Number, 0) << c.what;
  }
}

} // namespace
