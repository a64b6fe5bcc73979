// What the program keeps of the project file it opened: the fingerprint that tells a file
// changed by another program from one only touched, the record beside the working copy that
// a later start reads back (whatever the project's path holds), and the target of a link.
#include "main/project/ProjectFileRecord.h"

#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/FileFaults.h"
#include "tests/support/SystemCallFaults.h"
#include "tests/support/TestHome.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Folder() {
  return kova::test::MakeScratchFolder("record");
}

// Three megabytes whose pattern (251 bytes long) does not divide a read's length: no read holds the
// bytes of the one before it.
std::string ContentOfSeveralReads() {
  std::string content(3 << 20, '\0');
  for (size_t i = 0; i < content.size(); ++i)
    content[i] = static_cast<char>(i * 7919 % 251);
  return content;
}

TEST(ProjectFileRecordTest, AFingerprintTellsContentFromTimeAndSize) {
  const std::string path = Folder() + "/site.kvd";
  std::ofstream(path) << "abc";
  const projectfile::Fingerprint first = projectfile::FingerprintOf(path);
  EXPECT_TRUE(first.exists);
  EXPECT_EQ(first.size, 3u);
  // SHA-256 of "abc", as published with the standard.
  EXPECT_EQ(first.hash, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  fs::last_write_time(path, fs::last_write_time(path) + std::chrono::hours(2));
  const projectfile::Fingerprint touched = projectfile::FingerprintOf(path);
  EXPECT_NE(touched.modified, first.modified);
  EXPECT_FALSE(projectfile::ContentDiffers(first, touched));
  std::ofstream(path) << "abd";
  EXPECT_TRUE(projectfile::ContentDiffers(first, projectfile::FingerprintOf(path)));
  std::ofstream(path) << "abcd";
  EXPECT_TRUE(projectfile::ContentDiffers(first, projectfile::FingerprintOf(path)));
  fs::remove(path);
  const projectfile::Fingerprint gone = projectfile::FingerprintOf(path);
  EXPECT_FALSE(gone.exists);
  EXPECT_TRUE(projectfile::ContentDiffers(first, gone));
  EXPECT_FALSE(projectfile::ContentDiffers(gone, projectfile::FingerprintOf(path)));
}

// The fingerprint of content read in several pieces, and of a copy made with its fingerprint, is
// the SHA-256 of the whole content as Qt's own implementation works it out.
TEST(ProjectFileRecordTest, AFingerprintOfSeveralReadsIsTheHashOfTheWholeContent) {
  const std::string folder = Folder();
  const std::string content = ContentOfSeveralReads() + "tail";
  std::ofstream(folder + "/site.kvd", std::ios::binary) << content;
  const std::string expected =
      QCryptographicHash::hash(QByteArray::fromStdString(content), QCryptographicHash::Sha256)
          .toHex()
          .toStdString();
  EXPECT_EQ(projectfile::FingerprintOf(folder + "/site.kvd").hash, expected);
  // The copy goes into a temporary made beforehand.
  std::ofstream(folder + "/copy.kvd").close();
  EXPECT_EQ(projectfile::CopyFileWithFingerprint(folder + "/site.kvd", folder + "/copy.kvd").hash, expected);
  EXPECT_EQ(projectfile::FingerprintOf(folder + "/copy.kvd").hash, expected);
}

// Two files are told to hold the very same bytes over more than one read's length: a byte
// changed anywhere, a byte more or less, or no other file is another content, either way round.
TEST(ProjectFileRecordTest, TwoFilesAreToldToHoldTheSameBytes) {
  const std::string folder = Folder();
  const std::string content = ContentOfSeveralReads();
  std::ofstream(folder + "/site.kvd", std::ios::binary) << content;
  std::string last = content, first = content;
  last.back() = static_cast<char>(~last.back());
  first.front() = static_cast<char>(~first.front());
  struct Case {
    const char *what;
    std::optional<std::string> other; // none: no other file
    bool same;
  };
  const Case cases[] = {
      {"the same bytes", content, true},
      {"the first byte changed", first, false},
      {"the last byte changed", last, false},
      {"a byte more", content + "x", false},
      {"a byte less", content.substr(0, content.size() - 1), false},
      {"no other file", std::nullopt, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string other = folder + "/copy.tmp";
    fs::remove(other);
    if (c.other)
      std::ofstream(other, std::ios::binary) << *c.other;
    EXPECT_EQ(projectfile::SameBytes(folder + "/site.kvd", other), c.same);
    EXPECT_EQ(projectfile::SameBytes(other, folder + "/site.kvd"), c.same);
  }
  EXPECT_FALSE(projectfile::SameBytes(folder + "/gone.kvd", folder + "/site.kvd"));
  // A folder holds no bytes to compare.
  EXPECT_FALSE(projectfile::SameBytes(folder, folder));
}

TEST(ProjectFileRecordTest, ACopyGivesTheFingerprintOfWhatItCopied) {
  const std::string folder = Folder();
  const std::string content = ContentOfSeveralReads();
  std::ofstream(folder + "/from.kvd", std::ios::binary) << content;
  std::ofstream(folder + "/to.tmp") << "";
  const projectfile::Fingerprint copied =
      projectfile::CopyFileWithFingerprint(folder + "/from.kvd", folder + "/to.tmp");
  EXPECT_EQ(projecttest::Bytes(folder + "/to.tmp"), projecttest::Bytes(folder + "/from.kvd"));
  EXPECT_EQ(copied, projectfile::FingerprintOf(folder + "/from.kvd"));
}

TEST(ProjectFileRecordTest, TheRecordBesideAWorkingCopyReadsBackForAnyPath) {
  const std::string folder = Folder();
  const std::string working = folder + "/kvd1-1.tmp";
  std::ofstream(working) << "copy";
  for (const std::string project : {std::string("/home/analyst/site.kvd"),
                                    std::string("/a b/%41%/x\ny\r=.kvd"), std::string("/\x01\x7f\xc3\xa9")}) {
    projectfile::Fingerprint print{true, 12345, 1700000000123456789, std::string(64, 'a')};
    projectfile::RememberProjectFile(working, project, print);
    const auto record = projectfile::ReadWorkingCopyRecord(working);
    ASSERT_TRUE(record) << project;
    EXPECT_EQ(record->projectFile, project);
    EXPECT_EQ(record->opened, print);
    EXPECT_EQ(record->copy, projectfile::FingerprintOf(working).hash);
    EXPECT_EQ(projectfile::RememberedFingerprint(project), print);
    EXPECT_EQ(projectfile::RememberedFingerprint("/elsewhere.kvd"), std::nullopt);
  }
  EXPECT_FALSE(fs::exists(working + ".project~"));
}

// A project opened with recovered work: its working copy holds work no file holds, so a record
// that reads back names no content of it; the file the start found saved since is known until
// the next save. A Save As that begins names its new file, and the record as it was comes back.
TEST(ProjectFileRecordTest, TheRecordOfRecoveredWorkAndOfASaveAsUnderWayReadBack) {
  const std::string folder = Folder();
  const std::string working = folder + "/kvd1-1.tmp";
  std::ofstream(working) << "recovered";
  const projectfile::Fingerprint opened{true, 5, 7, std::string(64, 'a')};
  const projectfile::Fingerprint newer{true, 6, 9, std::string(64, 'b')};
  using Since = projectfile::FileSinceTheWork;
  // The file as it was opened, saved since, changed after the work, after the work a recovery
  // found before it was changed again: the record keeps the file changed after the work.
  for (const Since since : {Since::Unchanged, Since::SavedSince, Since::ChangedAfterTheWork,
                            Since::ChangedAfterTheWorkRecoveredBefore}) {
    SCOPED_TRACE(static_cast<int>(since));
    const projectfile::Fingerprint found = since == Since::Unchanged ? opened : newer;
    projectfile::RememberRecoveredProjectFile(working, "/site.kvd", opened, found, since);
    const auto record = projectfile::ReadWorkingCopyRecord(working);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->projectFile, "/site.kvd");
    EXPECT_EQ(record->opened, opened);
    EXPECT_EQ(record->copy, "");
    EXPECT_NE(record->copy, projectfile::FingerprintOf(working).hash);
    EXPECT_EQ(record->newer, projectfile::WrittenAfterTheWork(since) ? newer.hash : "");
    EXPECT_EQ(projectfile::RememberedFingerprint("/site.kvd"), opened);
    EXPECT_EQ(projectfile::FileSavedBeforeTheRecovery("/site.kvd"),
              since != Since::Unchanged ? std::optional<projectfile::Fingerprint>(newer) : std::nullopt);
    EXPECT_EQ(projectfile::FileSavedBeforeTheRecovery("/elsewhere.kvd"), std::nullopt);
    EXPECT_EQ(projectfile::FileSinceTheRecoveredWork("/site.kvd"), since);
    EXPECT_EQ(projectfile::FileSinceTheRecoveredWork("/elsewhere.kvd"), Since::Unchanged);
    // A save under way keeps it.
    projectfile::NoteSaveUnderWay(working, "/site.kvd", std::string(64, 'd'));
    EXPECT_EQ(projectfile::ReadWorkingCopyRecord(working)->newer, record->newer);
    projectfile::RememberRecoveredProjectFile(working, "/site.kvd", opened, found, since);
  }
  const projectfile::Fingerprint none;
  // Save As onto the same file under another of its names keeps what the record knows of it.
  {
    const auto before = projectfile::NoteSaveAsUnderWay(working, "/link-to-site.kvd", none, true);
    ASSERT_TRUE(before);
    const auto during = projectfile::ReadWorkingCopyRecord(working);
    ASSERT_TRUE(during);
    EXPECT_EQ(during->projectFile, "/link-to-site.kvd");
    EXPECT_EQ(during->opened, opened);
    EXPECT_EQ(during->newer, newer.hash);
    projectfile::RestoreWorkingCopyRecord(working, *before);
  }
  // Save As begins, then fails: the record comes back as it was.
  const auto before = projectfile::NoteSaveAsUnderWay(working, "/new.kvd", none);
  ASSERT_TRUE(before);
  const auto during = projectfile::ReadWorkingCopyRecord(working);
  ASSERT_TRUE(during);
  EXPECT_EQ(during->newer, "");
  EXPECT_EQ(during->projectFile, "/new.kvd");
  EXPECT_EQ(during->opened, none);
  EXPECT_EQ(during->copy, before->copy);
  projectfile::NoteSaveUnderWay(working, "/new.kvd", std::string(64, 'c'));
  EXPECT_EQ(projectfile::ReadWorkingCopyRecord(working)->saving, std::string(64, 'c'));
  projectfile::RestoreWorkingCopyRecord(working, *before);
  const auto after = projectfile::ReadWorkingCopyRecord(working);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->projectFile, "/site.kvd");
  EXPECT_EQ(after->opened, opened);
  EXPECT_EQ(after->copy, before->copy);
  EXPECT_EQ(after->saving, "");
  EXPECT_EQ(after->newer, newer.hash);
  // The first save forgets the newer file.
  projectfile::RememberProjectFile(working, "/site.kvd", newer);
  EXPECT_EQ(projectfile::FileSavedBeforeTheRecovery("/site.kvd"), std::nullopt);
  EXPECT_EQ(projectfile::FileSinceTheRecoveredWork("/site.kvd"), Since::Unchanged);
  EXPECT_EQ(projectfile::ReadWorkingCopyRecord(working)->newer, "");
  EXPECT_EQ(projectfile::ReadWorkingCopyRecord(working)->copy, projectfile::FingerprintOf(working).hash);
}

// What the project file is to recovered work, by the file's content and times: the work was
// begun on a file saved at 100 and last changed at 300.
TEST(ProjectFileRecordTest, TheFileStandsToTheWorkByItsContentAndTimes) {
  using Since = projectfile::FileSinceTheWork;
  const projectfile::Fingerprint opened{true, 5, 100, std::string(64, 'a')};
  const auto file = [](std::int64_t modified, char content) {
    return projectfile::Fingerprint{true, 5, modified, std::string(64, content)};
  };
  const std::string none;
  struct Case {
    const char *what;
    projectfile::Fingerprint found;
    std::string newerBefore;
    Since since;
  } cases[] = {
      {"the file as opened", opened, none, Since::Unchanged},
      {"the same content written again later", file(400, 'a'), none, Since::Unchanged},
      {"gone", projectfile::Fingerprint{}, none, Since::Gone},
      {"saved while the work was made", file(200, 'b'), none, Since::SavedSince},
      {"saved after the work's last change", file(400, 'b'), none, Since::ChangedAfterTheWork},
      {"saved after it, found so by a recovery", file(400, 'b'), std::string(64, 'b'),
       Since::ChangedAfterTheWork},
      {"newer than the work a recovery found, changed since", file(200, 'b'), std::string(64, 'b'),
       Since::ChangedAfterTheWorkRecoveredBefore},
      {"another file than the recovery found", file(200, 'c'), std::string(64, 'b'), Since::SavedSince},
      {"an older copy put back", file(50, 'b'), none, Since::OlderFile},
  };
  for (const Case &c : cases)
    EXPECT_EQ(projectfile::HowTheFileStands(opened, c.found, 300, c.newerBefore), c.since) << c.what;
  // A work begun on no file (a Save As under way): any file there is saved since.
  EXPECT_EQ(projectfile::HowTheFileStands(projectfile::Fingerprint{}, file(50, 'b'), 300, none),
            Since::SavedSince);
}

// The record is written while the disk fills up: it is the old record or the new one, never a
// part of one, and a record that could not be written leaves no part behind. A disk that takes
// no more bytes while names can still change (the file size limit) and one on which every
// change fails from a given step on.
TEST(ProjectFileRecordTest, ARecordThatCannotBeWrittenLeavesTheOldOne) {
  const std::string folder = Folder();
  const std::string working = folder + "/kvd1-1.tmp";
  const projectfile::Fingerprint before{true, 5, 7, std::string(64, 'a')};
  const projectfile::Fingerprint after{true, 6, 8, std::string(64, 'b')};
  const auto prepare = [&] {
    for (const auto &entry : fs::directory_iterator(folder))
      fs::remove_all(entry.path());
    std::ofstream(working) << "copy";
    projectfile::RememberProjectFile(working, "/site.kvd", before);
  };
  const auto write = [&] {
    projectfile::RememberProjectFile(working, "/site.kvd", after);
    return 0;
  };
  const auto check = [&] {
    const auto record = projectfile::ReadWorkingCopyRecord(working);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->opened == before || record->opened == after);
    EXPECT_FALSE(fs::exists(working + ".project~"));
  };
  prepare();
  const std::uintmax_t size = fs::file_size(working + ".project");
  for (std::uintmax_t limit : {std::uintmax_t{0}, std::uintmax_t{1}, size / 2, size - 1}) {
    SCOPED_TRACE("files limited to " + std::to_string(limit) + " bytes");
    prepare();
    EXPECT_EQ(kova::test::RunWithFileSizeLimit(limit, write), 0);
    check();
    if (const auto record = projectfile::ReadWorkingCopyRecord(working))
      EXPECT_EQ(record->opened, before); // nothing of the new record could be written
  }
  if (!kova::test::SystemCallFaultsSupported())
    return;
  const long runs =
      kova::test::ForEverySystemCallFault(kova::test::SystemCallFault::DiskFull, 200, prepare, write,
                                          [&](long n, const kova::test::FaultedRun &run) {
                                            SCOPED_TRACE("disk full from step " + std::to_string(n));
                                            EXPECT_TRUE(run.exited);
                                            check();
                                          });
  EXPECT_GT(runs, 0);
  EXPECT_LT(runs, 200);
}

TEST(ProjectFileRecordTest, AnythingButARecordReadsAsNone) {
  const std::string working = Folder() + "/kvd1-1.tmp";
  const std::string hash(64, 'b');
  const std::string sound = "KOVA working copy\nproject=/p.kvd\nexists=1\nsize=5\nmodified=7\nhash=" + hash +
                            "\ncopy=" + hash + "\n";
  std::ofstream(working + ".project") << sound;
  ASSERT_TRUE(projectfile::ReadWorkingCopyRecord(working));
  const std::string damaged[] = {
      "",
      "KOVA working copy\n",
      "another head\nproject=/p.kvd\n",
      "KOVA working copy\nproject=\nexists=1\nsize=5\nmodified=7\nhash=" + hash + "\ncopy=" + hash + "\n",
      "KOVA working copy\nproject=/p%4.kvd\nexists=1\nsize=5\nmodified=7\nhash=" + hash + "\ncopy=" + hash +
          "\n",
      "KOVA working copy\nproject=/p.kvd\nexists=1\nsize=-5\nmodified=7\nhash=" + hash + "\ncopy=" + hash +
          "\n",
      "KOVA working copy\nproject=/p.kvd\nexists=1\nsize=5\nmodified=99999999999999999999\nhash=" + hash +
          "\ncopy=" + hash + "\n",
      "KOVA working copy\nproject=/p.kvd\nexists=1\nsize=5\nmodified=7\nhash=abc\ncopy=" + hash + "\n",
      "KOVA working copy\nproject=/p.kvd\nexists=1\nsize=5\nmodified=7\nhash=" + hash + "\n",
      "KOVA working copy\nproject=/p.kvd\nexists=1\nsize=5\nmodified=7\nhash=" + hash + "\ncopy=" + hash +
          "\nextra=1\n",
      "KOVA working copy\nproject=/p.kvd\nno equals sign\n",
      sound + "newer=abc\n",
      sound + std::string(1 << 16, 'x'),
  };
  for (const std::string &text : damaged) {
    std::ofstream(working + ".project", std::ios::binary | std::ios::trunc) << text;
    EXPECT_FALSE(projectfile::ReadWorkingCopyRecord(working)) << text.substr(0, 120);
  }
  fs::remove(working + ".project");
  EXPECT_FALSE(projectfile::ReadWorkingCopyRecord(working));
}

} // namespace
