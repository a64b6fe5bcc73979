// Building Selected Data stores every record of every contaminant or nothing.
#include "main/data/DataWindowSeams.h"
#include "main/data/modDatabaseOperations.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/dao/Database.h"

#include <gtest/gtest.h>

#include <limits>

using namespace modDatabaseOperations;

namespace {

struct Collected {
  std::shared_ptr<dao::Database> db;
  clsMediaData media;
  std::vector<long> mediaIds, counts, roles;
  std::vector<std::string> names, cas, header;
  long count = 0, columns = 0;
  RecordIdTable ids;
};

// Original Data of a file of three contaminants, scanned and collected as the import
// does before Selected Data is built.
Collected CollectFile() {
  std::string csv = "Easting,Northing,Depth,Name,Value\n";
  for (int i = 1; i <= 30; ++i)
    csv += std::to_string(i % 7) + "," + std::to_string(i % 5) + "," + std::to_string(i % 2) + "," +
           (i % 3 == 0   ? "Lead"
            : i % 3 == 1 ? "Zinc"
                         : "Tin") +
           "," + std::to_string(i) + "\n";
  Collected c;
  c.db = datatest::NewDatabase("build");
  const std::string path = datatest::WriteFile("build.csv", csv);
  long rows = 0;
  bool ok = false;
  ReadImportColumnNames(path, kImportDelimitedText, "", c.columns, c.header, ok);
  c.roles = datatest::RolesByHeader(c.header);
  ScanTextDataFile(path, c.columns, rows, kova::NoFeedback(), ok);
  ConvertImportFile(*c.db, path, "", c.columns, c.header, ok, "Original Data", kova::NoFeedback());
  std::vector<bool> logNormal;
  ScanInContaminants(*c.db, c.media, c.mediaIds, c.roles, c.count, c.names, c.counts, c.cas, logNormal,
                     kova::NoFeedback(), ok);
  long largest = 0;
  CollectDataIntoOriginalData(*c.db, c.count, c.names, c.roles, c.counts, c.mediaIds, c.media,
                              kova::NoFeedback(), largest, c.ids, ok);
  EXPECT_TRUE(ok);
  return c;
}

bool Build(Collected &c) {
  SampleBounds bounds;
  bool threeD = false, ok = false;
  BuildSelectedDataTable(*c.db, c.count, c.counts, c.ids, c.columns, c.header, c.roles, bounds, threeD, 1,
                         kova::NoFeedback(), ok);
  return ok;
}

struct WindowsGuard {
  ~WindowsGuard() { RestoreImportWindows(); }
};

TEST(BuildSelectedDataTable, AFailedWriteStoresNoSampleAndIsReported) {
  datatest::DatabaseDump complete;
  {
    Collected c = CollectFile();
    ASSERT_TRUE(Build(c));
    complete = datatest::DumpDatabase(*c.db);
    ASSERT_EQ(complete["Selected Data"].size(), 31u); // the field names and every sample
  }
  for (auto mode : {datatest::FaultMode::OneShot, datatest::FaultMode::Persistent}) {
    const long failures = datatest::ProbeEveryWrite(mode, 1000, [&](datatest::FaultProbe &probe) {
      WindowsGuard guard;
      std::vector<std::string> messages;
      CurrentImportWindows().ShowMessage = [&](const std::string &text) { messages.push_back(text); };
      Collected c = CollectFile();
      const auto before = datatest::DumpDatabase(*c.db);
      probe.Arm();
      const bool ok = Build(c);
      probe.Disarm();
      const std::string what = probe.What();
      if (ok) {
        EXPECT_EQ(datatest::DumpDatabase(*c.db), complete) << what;
      } else {
        EXPECT_EQ(datatest::DumpDatabase(*c.db), before) << what;
        ASSERT_FALSE(messages.empty()) << what;
        EXPECT_NE(messages.back().find("Disk or network error."), std::string::npos) << what;
      }
    });
    EXPECT_GT(failures, 0) << datatest::NameOf(mode);
  }
}

// The frame of samples that do not spread both ways: a single sample is framed 0.01 to each
// side; samples along one northing or one easting get a square frame, as far to each side
// across the line as half their spread along it; samples that spread both ways keep theirs.
TEST(WidenAFlatExtent, SamplesAlongALineGetASquareFrameAsASingleSampleDoes) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const struct {
    const char *what;
    double e0, e1, n0, n1;
    double we0, we1, wn0, wn1;
  } cases[] = {
      {"a single sample", 100, 100, 200, 200, 99.99, 100.01, 199.99, 200.01},
      {"one northing", 100, 140, 200, 200, 100, 140, 180, 220},
      {"one easting", 5, 5, 1, 3, 4, 6, 1, 3},
      {"spread both ways", 100, 140, 200, 201, 100, 140, 200, 201},
      {"a spread beyond the numbers", -kInfinity, kInfinity, 200, 200, -kInfinity, kInfinity, 199.99, 200.01},
  };
  for (const auto &c : cases) {
    double e0 = c.e0, e1 = c.e1, n0 = c.n0, n1 = c.n1;
    WidenAFlatExtent(e0, e1, n0, n1);
    EXPECT_DOUBLE_EQ(e0, c.we0) << c.what;
    EXPECT_DOUBLE_EQ(e1, c.we1) << c.what;
    EXPECT_DOUBLE_EQ(n0, c.wn0) << c.what;
    EXPECT_DOUBLE_EQ(n1, c.wn1) << c.what;
  }
}

} // namespace
