#include "platform/vbrt/TextFileEncoding.h"

#include "tests/support/ChildWithTimeLimit.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>

namespace {

using vbrt::TextEncoding;

std::string WriteFile(const std::string &name, const std::string &content) {
  static const std::string folder = kova::test::MakeScratchFolder("text-encoding");
  const std::string path = folder + "/" + name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

TEST(TextFileEncodingTest, AFileIsUtf8OnlyWhenEveryByteIs) {
  const struct {
    const char *what;
    std::string content;
    TextEncoding encoding;
  } cases[] = {
      {"empty", "", TextEncoding::Utf8},
      {"plain", "Name,Value\nLead,1\n", TextEncoding::Utf8},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFValue (\xC2\xB5g/kg)\nB\xC3\xA4rlocher\n",
       TextEncoding::Utf8},
      {"Windows text", "Value (\xB5g/kg)\nB\xE4rlocher\n", TextEncoding::Cp1252},
      {"Windows text below UTF-8 text", "Value (\xC2\xB5g/kg)\nB\xE4rlocher\n", TextEncoding::Cp1252},
      {"cut short at the end", "Name\nB\xC3", TextEncoding::Cp1252},
  };
  for (const auto &c : cases)
    EXPECT_EQ(vbrt::EncodingOfTextFile(WriteFile("case.csv", c.content)), c.encoding) << c.what;
}

// The file is read in pieces: a character across the end of a piece is one character, and a
// byte that no UTF-8 holds counts wherever it lies.
TEST(TextFileEncodingTest, TheWholeFileDecidesWhereverItsPiecesEnd) {
  const std::string characters[] = {"\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
  for (const std::size_t edge : {std::size_t(1) << 16, std::size_t(1) << 17}) {
    for (std::size_t before = edge - 4; before <= edge; ++before) {
      for (const std::string &character : characters) {
        const std::string text = std::string(before, 'a') + character;
        SCOPED_TRACE(std::to_string(before) + " bytes, then " + std::to_string(character.size()));
        EXPECT_EQ(vbrt::EncodingOfTextFile(WriteFile("long.csv", text + "\n")), TextEncoding::Utf8);
        EXPECT_EQ(vbrt::EncodingOfTextFile(WriteFile("long.csv", text)), TextEncoding::Utf8);
        // The character cut short at the end of the file, or broken by a byte that is no part of it.
        EXPECT_EQ(vbrt::EncodingOfTextFile(WriteFile("long.csv", text.substr(0, text.size() - 1))),
                  TextEncoding::Cp1252);
        EXPECT_EQ(vbrt::EncodingOfTextFile(WriteFile("long.csv", text.substr(0, text.size() - 1) + "a")),
                  TextEncoding::Cp1252);
      }
    }
  }
  EXPECT_EQ(vbrt::EncodingOfTextFile(WriteFile("late.csv", std::string(300000, 'a') + "\xB5" + "\n")),
            TextEncoding::Cp1252);
}

// A folder, a missing file and a named pipe are no text file: nothing is read, and the pipe,
// which no writer ever opens, does not hold the reader up.
TEST(TextFileEncodingTest, WhatIsNoRegularFileIsNotOpened) {
  const std::string folder = kova::test::MakeScratchFolder("text-encoding-folder");
  EXPECT_EQ(vbrt::EncodingOfTextFile(folder), TextEncoding::Utf8);
  EXPECT_EQ(vbrt::EncodingOfTextFile(folder + "/missing.csv"), TextEncoding::Utf8);
  const std::string pipe = folder + "/pipe.csv";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const kova::test::TimedChildRun run = kova::test::RunInChildWithTimeLimit(std::chrono::seconds(10), [&] {
    return vbrt::EncodingOfTextFile(pipe) == TextEncoding::Utf8 ? std::string("Utf8") : std::string("other");
  });
  EXPECT_TRUE(run.ended) << "the reader waited on the pipe";
  EXPECT_EQ(run.text, "Utf8");
}

TEST(TextFileEncodingTest, WindowsTextComesAsUtf8) {
  EXPECT_EQ(vbrt::TextAsUtf8("Value (\xB5g/kg) \x80", TextEncoding::Cp1252),
            "Value (\xC2\xB5g/kg) \xE2\x82\xAC");
  EXPECT_EQ(vbrt::TextAsUtf8("Value (\xC2\xB5g/kg)", TextEncoding::Utf8), "Value (\xC2\xB5g/kg)");
}

} // namespace
