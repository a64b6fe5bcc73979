#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <csignal>

#include <sys/resource.h>

#include "platform/vbrt/RtError.h"
#include "tests/support/ReplacedFile.h"
#include "tests/support/TestHome.h"
#include "tests/viewer3d/support/ViewFileText.h"
#include "viewer3d/view/modViewText.h"

using namespace oxel;
namespace fs = std::filesystem;

namespace {
std::string readBytes(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

vbrt::Array<std::string> linesOf(std::initializer_list<std::string> lines) {
  vbrt::Array<std::string> array;
  long i = 0;
  array.At(i++) = "# header, not read";
  for (const std::string &line : lines)
    array.At(i++) = line;
  return array;
}
} // namespace

TEST(modViewText, DatabaseTextOfTwoSettings) {
  CViewSaver saver;
  saver.saveStringValue("A", "1");
  saver.saveDoubleValue("B", 22.5);
  const std::string when = "3/14/2005 10:15:07 AM";
  EXPECT_EQ(modViewText::getViewText(saver, when), "# View Exported 3/14/2005 10:15:07 AM\r\n"
                                                   "# Number keys: 3\r\n"
                                                   "# Number values: 3\r\n"
                                                   "A=1\r\n"
                                                   "B=22.5\r\n"
                                                   "WHEN_SAVED=3/14/2005 10:15:07 AM");
  EXPECT_EQ(modViewText::whenSaved(saver), when);
}

TEST(modViewText, FileTextEndsWithTheVersionAndNoLineEnd) {
  CViewSaver saver;
  saver.saveStringValue("A", "x");
  modViewText::setComment(saver, "a\r\nb");
  EXPECT_EQ(modViewText::getFileText(saver, "D"),
            "# View Exported D\r\n# Number keys: 3\r\n# Number values: 3\r\n"
            "A=x\r\nCOMMENT=a_VB_CR_LF_b\r\nWHEN_SAVED=D\r\nSaveVersion=V1");
}

TEST(modViewText, CommentLineBreaksOfEveryPlatformComeBackAsTyped) {
  // Text boxes give LF on this platform; a raw LF would split the comment line in the
  // saved text and the rest would read back as a bogus setting.
  struct Case {
    const char *typed;
    const char *stored;
  };
  const Case cases[] = {{"a\r\nb", "a_VB_CR_LF_b"},
                        {"a\nb", "a_VB_CR_LF_b"},
                        {"a\rb", "a_VB_CR_LF_b"},
                        {"line 1\n\nline 3=x", "line 1_VB_CR_LF__VB_CR_LF_line 3=x"}};
  for (const Case &c : cases) {
    CViewSaver saver;
    saver.saveStringValue("A", "1");
    modViewText::setComment(saver, c.typed);
    EXPECT_EQ(saver.getStringValue("COMMENT", ""), c.stored) << c.typed;
    CViewSaver back;
    modViewText::parseViewText(back, modViewText::getViewText(saver, "D"));
    EXPECT_EQ(back.keys(), (std::vector<std::string>{"A", "COMMENT", "WHEN_SAVED"})) << c.typed;
    std::string expected = c.typed;
    // Every break comes back as CR LF.
    std::string normalised;
    for (size_t i = 0; i < expected.size(); ++i) {
      if (expected[i] == '\r' || expected[i] == '\n') {
        normalised += "\r\n";
        if (expected[i] == '\r' && i + 1 < expected.size() && expected[i + 1] == '\n')
          ++i;
      } else {
        normalised += expected[i];
      }
    }
    EXPECT_EQ(modViewText::getComment(back), normalised) << c.typed;
  }
}

TEST(modViewText, CommentRules) {
  CViewSaver saver;
  modViewText::setComment(saver, "");
  EXPECT_FALSE(saver.hasKey("COMMENT"));
  saver.saveStringValue("A", "1");
  modViewText::setComment(saver, "first");
  saver.saveStringValue("B", "2");
  modViewText::setComment(saver, "second");
  EXPECT_EQ(saver.keys(), (std::vector<std::string>{"A", "B", "COMMENT"}));
  CViewSaver markers;
  markers.saveStringValue("comment", "x_vb_cr_lf_y");
  EXPECT_EQ(modViewText::getComment(markers), "x\r\ny");
}

TEST(modViewText, ParsingRules) {
  struct Case {
    const char *line;
    const char *key;
    const char *value;
  };
  const Case cases[] = {
      {"  X = 5 ", "X ", " 5"},
      {"A=B=C", "A", "B=C"},
      {"NoEquals", "NoEquals", ""},
      {"\tTab=1", "\tTab", "1"},
      {"Oxel3D_CVIEW3D_PerspectiveFrustrumFieldofView =30", "Oxel3D_CVIEW3D_PerspectiveFrustrumFieldofView ",
       "30"},
  };
  for (const Case &c : cases) {
    CViewSaver saver;
    modViewText::parseViewLines(saver, linesOf({c.line}));
    ASSERT_EQ(saver.keys().size(), 1u) << c.line;
    EXPECT_EQ(saver.keys().front(), c.key) << c.line;
    EXPECT_EQ(saver.getStringValue(c.key, "missing"), c.value) << c.line;
  }
  CViewSaver skipped;
  modViewText::parseViewLines(skipped, linesOf({"#A=1", "   # B=2", "", "   "}));
  EXPECT_TRUE(skipped.keys().empty());
}

TEST(modViewText, AViewExportedTwiceStillReads) {
  // A view read from a file holds the version as a setting; written again it must not
  // appear twice, and a text that repeats a key anyway reads with the last value.
  const std::string folder = kova::test::MakeScratchFolder("views");
  CViewSaver saver;
  saver.saveDoubleValue("Oxel3D_CVIEW3D_ROTATION_Quaternion_2", 1.0);
  std::string message;
  ASSERT_TRUE(modViewText::writeViewFile(saver, folder + "/one.oxv", message)) << message;
  CViewSaver first = modViewText::loadFromFile(folder + "/one.oxv");
  EXPECT_TRUE(first.hasKey("SaveVersion"));
  ASSERT_TRUE(modViewText::writeViewFile(first, folder + "/two.oxv", message)) << message;
  const std::string text = readBytes(folder + "/two.oxv");
  EXPECT_EQ(text.find("SaveVersion"), text.rfind("SaveVersion"));
  CViewSaver second = modViewText::loadFromFile(folder + "/two.oxv");
  EXPECT_EQ(second.getDoubleValue("Oxel3D_CVIEW3D_ROTATION_Quaternion_2", 0.0), 1.0);

  CViewSaver repeated;
  modViewText::parseViewLines(repeated, linesOf({"A=1", "B=2", "a=3"}));
  EXPECT_EQ(repeated.getStringValue("A", ""), "3");
  EXPECT_EQ(repeated.keys(), (std::vector<std::string>{"B", "a"}));
}

TEST(modViewText, FilesAreWrittenInTheProgramsCodePage) {
  const std::string folder = kova::test::MakeScratchFolder("views");
  CViewSaver saver;
  modViewText::setComment(saver, "Bl\xC3\xA4tter 5\xC2\xB0");
  std::string message;
  ASSERT_TRUE(modViewText::writeViewFile(saver, folder + "/v.oxv", message)) << message;
  EXPECT_NE(readBytes(folder + "/v.oxv").find("COMMENT=Bl\xE4tter 5\xB0\r\n"), std::string::npos);
  EXPECT_EQ(modViewText::getComment(modViewText::loadFromFile(folder + "/v.oxv")),
            "Bl\xC3\xA4tter 5\xC2\xB0");
}

TEST(modViewText, AFailedWriteLeavesTheOldFile) {
  // The old file was deleted before the new one was written: a write that then failed
  // (a full disk) lost the analyst's view. A file-size limit makes every write past a few
  // bytes fail, for the superuser too.
  const std::string folder = kova::test::MakeScratchFolder("views");
  const std::string path = folder + "/kept.oxv";
  std::ofstream(path, std::ios::binary) << "old view";
  CViewSaver saver;
  saver.saveStringValue("A", std::string(4096, 'x'));
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string message;
  const bool written = modViewText::writeViewFile(saver, path, message);
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_NE(message.find("kept.oxv"), std::string::npos);
  EXPECT_EQ(readBytes(path), "old view");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A view saved to a file over a private file, through a link or onto a hard link: a full disk
// from each write on or a kill at each step leaves the old view or the whole new one, and the
// file's names and mode as they were.
TEST(modViewText, AFullDiskOrAKillLeavesTheOldOrTheNewViewFileThroughLinks) {
  const std::string folder = kova::test::MakeScratchFolder("view-faults");
  // The file's own time stamps (its header and WHEN_SAVED) differ from one write to the next.
  const auto withoutTimes = kova::test::ViewTextWithoutTimes;
  kova::test::ExpectOldOrNewUnderEveryFault(
      folder, "site.oxv", "old view",
      [](const std::string &path) {
        CViewSaver saver;
        saver.saveStringValue("ZSCALE", "10");
        saver.saveStringValue("A", std::string(4096, 'x'));
        std::string message;
        if (modViewText::writeViewFile(saver, path, message))
          return 0;
        return message.empty() ? 2 : 1;
      },
      [&](const std::string &content, const std::string &clean) {
        return content.find("SaveVersion=V1") != std::string::npos &&
               withoutTimes(content) == withoutTimes(clean);
      });
}

TEST(modViewText, AMissingFileRaises) {
  try {
    modViewText::loadFromFile(kova::test::MakeScratchFolder("views") + "/none.oxv");
    FAIL() << "no error";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 53);
  }
}
