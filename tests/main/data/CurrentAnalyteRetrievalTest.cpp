// The retrieval of the current analyte: a request over a small project goes in, the samples
// or the reason there are none come out, and the session takes only what it should.
#include "main/data/CurrentAnalyteRetrieval.h"

#include "main/core/Session.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDuplicates.h"
#include "main/project/modGlobalizedRoutines.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

namespace {

using namespace modDatabaseOperations;

// Three samples of Lead around one of Arsenic, each Lead sample at its own depth.
constexpr const char *kSamples = "Easting,Northing,Depth,Name,Value,Lab\n"
                                 "10,20,0,Lead,5,A\n"
                                 "30,40,1,Lead,7,B\n"
                                 "10,20,0,Arsenic,1,C\n"
                                 "50,60,2,Lead,9,D\n";

long NumberOf(const datatest::Project &p, const std::string &name) {
  for (std::size_t i = 0; i < p.names.size(); ++i)
    if (p.names[i] == name)
      return static_cast<long>(i);
  return 0;
}

class CurrentAnalyteRetrievalTest : public ::testing::Test {
protected:
  void SetUp() override {
    scope = std::make_unique<forms::ScopedResponder>(responder);
    p = datatest::BuildProject(datatest::WriteFile("retrieval.csv", kSamples), "retrieval");
    query.setLabelField("Lab");
    lead = NumberOf(p, "Lead");
    ASSERT_GT(lead, 0);
  }
  AnalyteRetrievalRequest Request(long contaminant) {
    AnalyteRetrievalRequest request = datatest::RetrievalRequest(p, contaminant, duplicates, query);
    request.threeDFramework = true;
    return request;
  }
  AnalyteRetrievalResult Run(const AnalyteRetrievalRequest &request) {
    return CurrentAnalyteRetrieval().Run(request, kova::NoFeedback());
  }

  forms::ScriptedResponder responder;
  std::unique_ptr<forms::ScopedResponder> scope;
  datatest::Project p;
  clsDuplicatesData duplicates;
  clsQueryParameters query = datatest::UnboundedQuery();
  long lead = 0;
};

TEST_F(CurrentAnalyteRetrievalTest, GivesTheContaminantsSamplesInTableOrder) {
  const AnalyteRetrievalResult result = Run(Request(lead));
  ASSERT_TRUE(result.Retrieved()) << result.message;
  EXPECT_EQ(result.contaminant, lead);
  EXPECT_EQ(result.numberOfData, 3);
  const CurrentAnalyteData &a = result.analyte;
  EXPECT_EQ(a.sampleValues, (std::vector<double>{0, 5, 7, 9}));
  EXPECT_EQ(a.sampleEastings, (std::vector<double>{0, 10, 30, 50}));
  EXPECT_EQ(a.sampleNorthings, (std::vector<double>{0, 20, 40, 60}));
  EXPECT_EQ(a.sampleDepths, (std::vector<double>{0, 0, 1, 2}));
  // The import stores the rows contaminant by contaminant in the order the file first names
  // them: Lead's three rows first, then Arsenic's.
  EXPECT_EQ(a.sampleRecordIds, (std::vector<long>{0, 1, 2, 3}));
  EXPECT_EQ(Run(Request(NumberOf(p, "Arsenic"))).analyte.sampleRecordIds, (std::vector<long>{0, 4}));
  EXPECT_EQ(a.sampleLabels, (std::vector<std::string>{"", "A", "B", "D"}));
  EXPECT_EQ(a.dataIncluded, (std::vector<bool>{false, true, true, true}));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// The samples spread in easting, northing and depth: three dimensions in a 3D framework,
// never in a 2D one; one sample alone spreads in none.
TEST_F(CurrentAnalyteRetrievalTest, DataAre3DAndHaveDepthsOnlyWhenTheySpreadInAThreeDimensionalFramework) {
  struct Case {
    const char *name;
    bool threeDFramework;
    const char *contaminant;
    bool expected;
  } cases[] = {{"3D framework, spread", true, "Lead", true},
               {"2D framework, spread", false, "Lead", false},
               {"one sample", true, "Arsenic", false}};
  for (const Case &c : cases) {
    AnalyteRetrievalRequest request = Request(NumberOf(p, c.contaminant));
    request.threeDFramework = c.threeDFramework;
    const AnalyteRetrievalResult result = Run(request);
    ASSERT_TRUE(result.Retrieved()) << c.name;
    EXPECT_EQ(result.dataAre3D, c.expected) << c.name;
    // The point information shows depths exactly for data spread in three dimensions.
    EXPECT_EQ(result.analyte.depthsPresent, c.expected) << c.name;
  }
}

// Each sample comes with the detect flag its row holds: the univariate statistics and the
// screening's largest detected value count the detects and non-detects by them.
TEST_F(CurrentAnalyteRetrievalTest, GivesEachSampleTheDetectFlagItsRowHolds) {
  p = datatest::BuildProject(datatest::WriteFile("detects.csv",
                                                 "Easting,Northing,Depth,Name,Value,Detect,Lab\n"
                                                 "10,20,0,Lead,5,1,A\n"
                                                 "30,40,0,Lead,7,0,B\n"
                                                 "50,60,0,Lead,9,1,C\n"
                                                 "70,80,0,Lead,11,0,D\n"),
                             "detects");
  const AnalyteRetrievalResult result = Run(Request(NumberOf(p, "Lead")));
  ASSERT_TRUE(result.Retrieved()) << result.message;
  ASSERT_EQ(result.analyte.sampleEastings, (std::vector<double>{0, 10, 30, 50, 70}));
  EXPECT_EQ(result.analyte.sampleDetects, (std::vector<bool>{false, true, false, true, false}));
}

TEST_F(CurrentAnalyteRetrievalTest, FailuresSayWhatWentWrong) {
  struct Case {
    const char *name;
    AnalyteRetrievalRequest request;
    RetrievalOutcome outcome;
    long errorNumber;
  };
  AnalyteRetrievalRequest noProject = Request(lead);
  noProject.project = nullptr;
  AnalyteRetrievalRequest noQuery = Request(lead);
  noQuery.query = nullptr;
  const long beyondThePooledEntries = p.numberOfContaminants + 12;
  const Case cases[] = {
      {"no project", noProject, RetrievalOutcome::NoProject, 91},
      {"no data query", noQuery, RetrievalOutcome::NoProject, 91},
      {"contaminant 0", Request(0), RetrievalOutcome::MissingAnalyte, 1004},
      {"past the pooled entries", Request(beyondThePooledEntries), RetrievalOutcome::MissingAnalyte, 1004}};
  for (const Case &c : cases) {
    const AnalyteRetrievalResult result = Run(c.request);
    EXPECT_EQ(result.outcome, c.outcome) << c.name;
    EXPECT_EQ(result.errorNumber, c.errorNumber) << c.name;
    EXPECT_FALSE(result.message.empty()) << c.name;
    EXPECT_EQ(result.numberOfData, 0) << c.name;
  }
  EXPECT_NE(Run(Request(0)).message.find("number 0"), std::string::npos);
}

TEST_F(CurrentAnalyteRetrievalTest, NoRowsUnderTheQueryIsToldOnceAndGivesNoSamples) {
  query.setBeginningX(1000);
  const AnalyteRetrievalResult result = Run(Request(lead));
  EXPECT_EQ(result.outcome, RetrievalOutcome::NoRows);
  EXPECT_EQ(result.numberOfData, 0);
  EXPECT_EQ(result.analyte.sampleValues, (std::vector<double>{0}));
  EXPECT_EQ(result.analyte.dataIncluded, (std::vector<bool>{false}));
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts().front().toStdString(), result.message);
}

TEST_F(CurrentAnalyteRetrievalTest, AnUnreadableProjectIsReportedNotThrown) {
  p.db->Execute("DROP TABLE [Selected Data]");
  AnalyteRetrievalResult result;
  ASSERT_NO_THROW(result = Run(Request(lead)));
  EXPECT_EQ(result.outcome, RetrievalOutcome::Unreadable);
  EXPECT_NE(result.errorNumber, 0);
  EXPECT_FALSE(result.message.empty());
  EXPECT_THROW(RaiseRetrievalError(result), vbrt::RtError);
}

// The open project's retrieval into a session: the session takes the samples, keeps them
// through a failed retrieval and is emptied by a contaminant without samples. The test's
// session is not the program's: the retrieval reads and writes only the one it is given.
class SessionRetrievalTest : public CurrentAnalyteRetrievalTest {
protected:
  void SetUp() override {
    CurrentAnalyteRetrievalTest::SetUp();
    UseAsTheOpenProject(p);
  }
  // The project as the program holds an open one, open in the test's session.
  void UseAsTheOpenProject(const datatest::Project &project) {
    session.TakeProjectDatabase(project.db);
    session.Records().mediaData = std::make_shared<clsMediaData>(project.mediaRecord);
    session.Records().duplicatesData = std::make_shared<clsDuplicatesData>();
    session.Records().queryParameters = std::make_shared<clsQueryParameters>(query);
    session.Contaminants().count = project.numberOfContaminants;
    session.DataColumns().names = project.fieldNames;
    session.DataColumns().primary = project.roles;
    session.Settings().threeDFramework = true;
  }
  kova::Session session;
};

TEST_F(SessionRetrievalTest, TheSessionHoldsTheRetrievedAnalyte) {
  const AnalyteRetrievalResult result = RetrieveCurrentAnalyteSamples(session, lead, kova::NoFeedback());
  ASSERT_TRUE(result.Retrieved()) << result.message;
  EXPECT_EQ(session.AnalyteContaminant(), lead);
  EXPECT_EQ(session.NumberOfData(), 3);
  EXPECT_EQ(session.Analyte().sampleValues, (std::vector<double>{0, 5, 7, 9}));
  EXPECT_TRUE(session.Settings().dataAre3D);
  EXPECT_EQ(kova::CurrentSession().NumberOfData(), 0) << "only the session asked for changes";
  EXPECT_FALSE(kova::CurrentSession().Settings().dataAre3D) << "only the session asked for changes";
}

// Two sessions over the same project whose data queries differ: the program's admits no
// sample, the one handed over all of them. The retrieval follows the one it was given, its
// query, media, columns and framework, and leaves the program's as it was.
TEST_F(SessionRetrievalTest, TheRetrievalReadsTheRecordsOfTheSessionItIsGiven) {
  kova::Session &program = kova::CurrentSession();
  ASSERT_NE(&program, &session);
  const std::shared_ptr<dao::Database> database = program.ProjectDatabase();
  const kova::ProjectRecords records = program.Records();
  const ProjectContaminantList contaminants = program.Contaminants();
  const ProjectDataColumns columns = program.DataColumns();
  const kova::ProjectSettings settings = program.Settings();
  const auto restoreTheProgramsSession = [&] {
    program.TakeProjectDatabase(database);
    program.Records() = records;
    program.Contaminants() = contaminants;
    program.DataColumns() = columns;
    program.Settings() = settings;
  };
  program.TakeProjectDatabase(p.db);
  program.Records().mediaData = std::make_shared<clsMediaData>(p.mediaRecord);
  program.Records().duplicatesData = std::make_shared<clsDuplicatesData>();
  program.Records().queryParameters = std::make_shared<clsQueryParameters>(datatest::UnboundedQuery());
  program.Records().queryParameters->setBeginningX(1000);
  program.Contaminants().count = p.numberOfContaminants;
  program.DataColumns().names = p.fieldNames;
  program.DataColumns().primary = p.roles;
  program.Settings().threeDFramework = false;

  const AnalyteRetrievalRequest request = OpenProjectRetrievalRequest(session, lead);
  EXPECT_EQ(request.query, session.Records().queryParameters.get());
  EXPECT_EQ(request.media, session.Records().mediaData.get());
  EXPECT_EQ(request.duplicates, session.Records().duplicatesData.get());
  EXPECT_TRUE(request.threeDFramework);

  const AnalyteRetrievalResult result = RetrieveCurrentAnalyteSamples(session, lead, kova::NoFeedback());
  const bool programIs3D = program.Settings().dataAre3D;
  const long programSamples = program.NumberOfData();
  restoreTheProgramsSession();
  ASSERT_TRUE(result.Retrieved()) << result.message;
  EXPECT_EQ(session.NumberOfData(), 3);
  EXPECT_EQ(session.Analyte().sampleValues, (std::vector<double>{0, 5, 7, 9}));
  EXPECT_TRUE(session.Settings().dataAre3D) << "three depths in the given session's 3D framework";
  EXPECT_FALSE(programIs3D);
  EXPECT_EQ(programSamples, 0);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "the program's query, which admits nothing, was not read";
}

TEST_F(SessionRetrievalTest, AFailedRetrievalKeepsTheSessionsAnalyte) {
  ASSERT_TRUE(RetrieveCurrentAnalyteSamples(session, lead, kova::NoFeedback()).Retrieved());
  const AnalyteRetrievalResult missing = RetrieveCurrentAnalyteSamples(session, 0, kova::NoFeedback());
  EXPECT_EQ(missing.outcome, RetrievalOutcome::MissingAnalyte);
  session.ForgetProjectDatabase();
  const AnalyteRetrievalResult closed = RetrieveCurrentAnalyteSamples(session, lead, kova::NoFeedback());
  EXPECT_EQ(closed.outcome, RetrievalOutcome::NoProject);
  EXPECT_EQ(session.AnalyteContaminant(), lead);
  EXPECT_EQ(session.NumberOfData(), 3);
  EXPECT_EQ(session.Analyte().sampleEastings, (std::vector<double>{0, 10, 30, 50}));
}

// The analyst cancels while the duplicate groups are resolved: the session keeps the
// samples it had, not the part read before the cancel.
TEST_F(SessionRetrievalTest, ACanceledRetrievalKeepsTheSessionsAnalyte) {
  class Canceled : public kova::Feedback {
  public:
    bool IsCanceled() const override { return true; }
  } canceled;
  ASSERT_TRUE(RetrieveCurrentAnalyteSamples(session, lead, kova::NoFeedback()).Retrieved());
  // Two groups of two samples at one place each; the file has no label column.
  query = datatest::UnboundedQuery();
  datatest::Project grouped = datatest::BuildProject(
      datatest::WriteFile("grouped.csv", "Easting,Northing,Name,Value\n1,1,Lead,10\n1,1,Lead,12\n"
                                         "2,2,Lead,20\n2,2,Lead,22\n"),
      "grouped");
  std::vector<bool> found;
  bool ok = false;
  modDuplicates::SearchForDuplicates(*grouped.db, grouped.mediaRecord, grouped.numberOfContaminants,
                                     grouped.roles, grouped.fieldNames, grouped.threeD, found, query, false,
                                     ok, kova::NoFeedback());
  UseAsTheOpenProject(grouped);
  const AnalyteRetrievalResult result = RetrieveCurrentAnalyteSamples(session, 1, canceled);
  EXPECT_EQ(result.outcome, RetrievalOutcome::Canceled) << result.message;
  EXPECT_EQ(session.AnalyteContaminant(), lead);
  EXPECT_EQ(session.NumberOfData(), 3);
  EXPECT_EQ(session.Analyte().sampleValues, (std::vector<double>{0, 5, 7, 9}));
}

TEST_F(SessionRetrievalTest, AContaminantWithoutSamplesLeavesTheSessionWithoutSamples) {
  ASSERT_TRUE(RetrieveCurrentAnalyteSamples(session, lead, kova::NoFeedback()).Retrieved());
  session.Records().queryParameters->setBeginningX(1000);
  const AnalyteRetrievalResult result = RetrieveCurrentAnalyteSamples(session, lead, kova::NoFeedback());
  EXPECT_EQ(result.outcome, RetrievalOutcome::NoRows);
  EXPECT_EQ(session.NumberOfData(), 0);
  EXPECT_EQ(session.Analyte().sampleValues, (std::vector<double>{0}));
  EXPECT_FALSE(session.Settings().dataAre3D);
}

} // namespace
