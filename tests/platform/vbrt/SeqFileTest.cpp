#include "platform/vbrt/SeqFile.h"
#include "platform/vbrt/DateTime.h"
#include "tests/platform/vbrt/VbrtTestSupport.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using vbrt::OpenMode;
using vbrt::SeqFile;
using vbrt::Variant;
using vbrt::test::ErrorNumberOf;

class SeqFileTest : public ::testing::Test {
protected:
  void SetUp() override { mFolder = kova::test::MakeScratchFolder("seqfile"); }
  std::string PathOf(const std::string &name) const { return mFolder + "/" + name; }

  static std::string ReadBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteBytes(const std::string &path, const std::string &bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }

  std::string mFolder;
};

TEST_F(SeqFileTest, WriteThenInputRoundTrip) {
  const std::string path = PathOf("write.txt");
  const double date = vbrt::DateSerial(2026, 12, 15);
  const double stamp = date + vbrt::TimeSerial(14, 16, 5);
  {
    SeqFile f(path, OpenMode::Output);
    f.Write({Variant("text, with comma"), Variant(1.5), Variant(-0.5), Variant(1e20), Variant(true),
             Variant(false), Variant::Null(), Variant::FromDate(date), Variant(),
             Variant("caf\xC3\xA9 \xE2\x82\xAC\xE2\x80\x99")});
    f.Write({Variant::FromDate(stamp), Variant(0.1 + 0.2), Variant(7)});
    f.Close();
  }
  EXPECT_EQ(ReadBytes(path), "\"text, with comma\",1.5,-0.5,1E+20,#TRUE#,#FALSE#,#NULL#,#2026-12-15#,,"
                             "\"caf\xE9 \x80\x92\"\r\n"
                             "#2026-12-15 14:16:05#,0.3,7\r\n");

  SeqFile in(path, OpenMode::Input);
  EXPECT_TRUE(in.InputVariant().SameAs(Variant("text, with comma")));
  EXPECT_TRUE(in.InputVariant().SameAs(Variant(1.5)));
  EXPECT_TRUE(in.InputVariant().SameAs(Variant(-0.5)));
  EXPECT_TRUE(in.InputVariant().SameAs(Variant(1e20)));
  EXPECT_TRUE(in.InputVariant().SameAs(Variant(true)));
  EXPECT_TRUE(in.InputVariant().SameAs(Variant(false)));
  EXPECT_TRUE(in.InputVariant().IsNull());
  EXPECT_TRUE(in.InputVariant().SameAs(Variant::FromDate(date)));
  EXPECT_TRUE(in.InputVariant().IsEmpty());
  EXPECT_EQ(in.InputString(), "caf\xC3\xA9 \xE2\x82\xAC\xE2\x80\x99");
  EXPECT_EQ(in.InputVariant().ToDate(), stamp);
  EXPECT_EQ(in.InputNumber(), 0.3);
  EXPECT_EQ(in.InputLong(), 7);
  EXPECT_TRUE(in.Eof());
  EXPECT_EQ(ErrorNumberOf([&] { in.InputString(); }), 62);
}

TEST_F(SeqFileTest, PrintForms) {
  const std::string path = PathOf("print.txt");
  SeqFile f(path, OpenMode::Output);
  // A work-file line: numbers with a leading blank (a minus instead) and a trailing blank.
  f.PrintNumber(10);
  f.PrintNumber(-20);
  f.PrintNumber(0);
  f.PrintNumber(5);
  f.PrintLine();
  f.PrintNumber(1e20);
  f.PrintNumber(-1e-5);
  f.PrintNumber(0.5);
  f.PrintLine();
  // Print zones are 14 characters wide.
  f.Print("ab");
  f.PrintZone();
  f.Print("c");
  f.PrintZone();
  f.PrintZone();
  f.PrintLine("d");
  f.Print("exactly fourteen");
  f.PrintZone();
  f.PrintLine("\xE2\x82\xAC"); // the euro sign is one byte in the file
  f.Close();
  EXPECT_EQ(ReadBytes(path), " 10 -20  0  5 \r\n"
                             " 1E+20 -1E-05  0.5 \r\n"
                             "ab            c                           d\r\n"
                             "exactly fourteen            \x80\r\n");
}

TEST_F(SeqFileTest, FreeFormatInput) {
  const std::string path = PathOf("free.txt");
  WriteBytes(path, "  \"a, b\" dropped,plain text  , 7\r\n"
                   "1 2,3\r\n"
                   "\r\n"
                   "  4.5E1\r\n"
                   "x,,\"\"\n"
                   "-1e-5,#TRUE#,\"12\"");
  SeqFile in(path, OpenMode::Input);
  EXPECT_EQ(in.InputString(), "a, b");
  EXPECT_EQ(in.InputString(), "plain text");
  EXPECT_EQ(in.InputNumber(), 7);
  // Numbers end at blanks too, and reading goes on across line ends and empty lines.
  EXPECT_EQ(in.InputNumber(), 1);
  EXPECT_EQ(in.InputNumber(), 2);
  EXPECT_EQ(in.InputNumber(), 3);
  EXPECT_EQ(in.InputNumber(), 45);
  EXPECT_EQ(in.InputString(), "x");
  EXPECT_EQ(in.InputNumber(), 0); // an empty item
  EXPECT_EQ(in.InputString(), "");
  EXPECT_EQ(in.InputNumber(), -1e-5);
  EXPECT_EQ(in.InputNumber(), -1);
  EXPECT_EQ(in.InputNumber(), 12);
  EXPECT_TRUE(in.Eof());
  EXPECT_EQ(ErrorNumberOf([&] { in.InputNumber(); }), 62);
  EXPECT_EQ(ErrorNumberOf([&] { in.LineInput(); }), 62);
}

TEST_F(SeqFileTest, RecordEndingEarlyRaises62AndBadNumberRaises13) {
  const std::string path = PathOf("short.txt");
  WriteBytes(path, "1,2,3\r\nabc\r\n");
  SeqFile in(path, OpenMode::Input);
  EXPECT_EQ(in.InputNumber(), 1);
  EXPECT_EQ(in.InputNumber(), 2);
  EXPECT_EQ(in.InputNumber(), 3);
  EXPECT_EQ(ErrorNumberOf([&] { in.InputNumber(); }), 13);
  EXPECT_EQ(ErrorNumberOf([&] { in.InputNumber(); }), 62);
}

TEST_F(SeqFileTest, LineInputAcceptsEveryLineEnd) {
  const std::string path = PathOf("lines.txt");
  WriteBytes(path, "first\r\nsecond\nthird\rfourth, with comma\r\n\r\ncaf\xE9 \x93quoted\x94\r\nlast");
  SeqFile in(path, OpenMode::Input);
  const char *expected[] = {
      "first", "second", "third", "fourth, with comma", "", "caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D",
      "last"};
  for (const char *line : expected) {
    ASSERT_FALSE(in.Eof());
    EXPECT_EQ(in.LineInput(), line);
  }
  EXPECT_TRUE(in.Eof());
  EXPECT_EQ(ErrorNumberOf([&] { in.LineInput(); }), 62);
}

TEST_F(SeqFileTest, AppendWritesAtTheEndAndCreates) {
  const std::string path = PathOf("append.txt");
  {
    SeqFile a(path, OpenMode::Append);
    a.PrintLine("one");
  }
  {
    SeqFile a(path, OpenMode::Append);
    a.PrintLine("two");
  }
  EXPECT_EQ(ReadBytes(path), "one\r\ntwo\r\n");
  { SeqFile o(path, OpenMode::Output); }
  EXPECT_EQ(ReadBytes(path), "");
}

TEST_F(SeqFileTest, OpenErrors) {
  const std::string path = PathOf("open.txt");
  EXPECT_EQ(ErrorNumberOf([&] { SeqFile f(PathOf("missing.txt"), OpenMode::Input); }), 53);
  EXPECT_EQ(ErrorNumberOf([&] { SeqFile f(PathOf("no/such/folder/x.txt"), OpenMode::Output); }), 76);
  EXPECT_EQ(ErrorNumberOf([&] { SeqFile f(mFolder, OpenMode::Output); }), 75);
  EXPECT_EQ(ErrorNumberOf([&] { SeqFile f("", OpenMode::Input); }), 52);

  SeqFile writer(path, OpenMode::Output);
  // The same file through a second handle, or for reading while it is written: 55, also
  // under another spelling of the same path.
  EXPECT_EQ(ErrorNumberOf([&] { SeqFile f(path, OpenMode::Append); }), 55);
  EXPECT_EQ(ErrorNumberOf([&] { SeqFile f(mFolder + "/./open.txt", OpenMode::Input); }), 55);
  EXPECT_EQ(ErrorNumberOf([&] { writer.Open(path, OpenMode::Output); }), 55);
  EXPECT_EQ(ErrorNumberOf([&] { writer.LineInput(); }), 54);
  writer.PrintLine("x");
  writer.Close();

  SeqFile r1(path, OpenMode::Input);
  SeqFile r2(path, OpenMode::Input); // two readers are fine
  EXPECT_EQ(ErrorNumberOf([&] { SeqFile f(path, OpenMode::Output); }), 55);
  EXPECT_EQ(ErrorNumberOf([&] { r1.PrintLine("x"); }), 54);
  r1.Close();
  r2.Close();
  SeqFile again(path, OpenMode::Output); // and after closing, the file is free again
  SeqFile closed;
  EXPECT_EQ(ErrorNumberOf([&] { closed.Eof(); }), 52);
}

TEST_F(SeqFileTest, FullDiskIsReportedOnClose) {
  if (access("/dev/full", W_OK) != 0)
    GTEST_SKIP() << "no /dev/full";
  // A short line stays in the buffer until Close, which must report the loss.
  SeqFile f("/dev/full", OpenMode::Output);
  f.PrintLine("short");
  EXPECT_EQ(ErrorNumberOf([&] { f.Close(); }), 61);
  EXPECT_FALSE(f.IsOpen());
  // A long write fails at once.
  SeqFile g("/dev/full", OpenMode::Output);
  EXPECT_EQ(ErrorNumberOf([&] { g.PrintLine(std::string(100000, 'x')); }), 61);
  EXPECT_TRUE(g.IsOpen());
}

TEST_F(SeqFileTest, ReadOnlyFileRefusesOutput) {
  if (geteuid() == 0)
    GTEST_SKIP() << "permissions do not apply to the superuser";
  const std::string path = PathOf("readonly.txt");
  WriteBytes(path, "x");
  chmod(path.c_str(), 0444);
  EXPECT_EQ(ErrorNumberOf([&] { SeqFile f(path, OpenMode::Output); }), 75);
}

TEST_F(SeqFileTest, FileNumbers) {
  const std::string path = PathOf("numbers.txt");
  int n = vbrt::FreeFile();
  EXPECT_GE(n, 1);
  vbrt::OpenFile(n, path, OpenMode::Output).PrintLine("hello");
  EXPECT_NE(vbrt::FreeFile(), n);
  EXPECT_EQ(ErrorNumberOf([&] { vbrt::OpenFile(n, PathOf("other.txt"), OpenMode::Output); }), 55);
  vbrt::FileNumber(n).PrintLine("again");
  vbrt::CloseFile(n);
  EXPECT_EQ(ErrorNumberOf([&] { vbrt::FileNumber(n); }), 52);
  EXPECT_EQ(ErrorNumberOf([] { vbrt::FileNumber(0); }), 52);
  EXPECT_EQ(ErrorNumberOf([] { vbrt::OpenFile(512, "x", OpenMode::Input); }), 52);
  vbrt::CloseFile(n); // closing a closed number does nothing
  vbrt::OpenFile(1, path, OpenMode::Input);
  EXPECT_EQ(vbrt::FileNumber(1).LineInput(), "hello");
  vbrt::CloseAllFiles();
  EXPECT_EQ(ErrorNumberOf([] { vbrt::FileNumber(1); }), 52);
}

} // namespace
