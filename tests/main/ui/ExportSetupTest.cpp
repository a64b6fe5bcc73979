/*
 * Checks which writers a picture export calls, from the kind of picture and the ending of the file
 * name, and what the user is told when none fits. Most tests fill an ExportSituation by hand, pass
 * it to RunPictureExport with a recording ExportWritersFake, and compare the recorded calls as
 * text. The others enter from further out: the file dialog's filter, the control panel's
 * SetupExport, and CurrentExportSituation reading an installed session. Those last two work
 * through program-wide state, which each test puts back or clears before its locals go.
 */
#include "main/ui/ExportSetup.h"

#include <QStringList>
#include <gtest/gtest.h>

#include "tests/main/plot/PictureContentTestsFake.h"
#include "tests/main/results/ExportWritersFake.h"

#include "main/core/Session.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colVariographySets.h"
#include "main/core/modCommonFileFunctions.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

// Compared whole with the prompt, so the spelling here has to equal the text the export shows.
constexpr const char *kInvalid = "An invalid destination file was choosen. Conversion Unsuccessful.";

// One row of the export table: the inputs copied into an ExportSituation, the writer calls
// expected in order, and the message. A null message means that no prompt may appear at all.
struct Case {
  const char *what;
  long content;
  long storedResultType;
  long samplingChoice;
  long scale;
  bool variogramParameterized;
  const char *fileName;
  QStringList expected;
  const char *message; // told, if any
};

TEST(ExportSetupTest, ExportersChosenByContentAndFileEnding) {
  const PictureContentTestsFake pictureContents;
  // A grid conversion takes two calls, the second reading what the first wrote. For "site.2grd"
  // the ending is dropped and "Temp" added: Idw writes P/siteTemp, then EV2D takes siteTemp.idw
  // from P and writes site.2grd to F. For "hdr.adf" the intermediate file is in the destination
  // folder F instead. Endings are matched by case, so "g.CSV" is refused where "g.csv" is written.
  const Case cases[] = {
      {"sample data", 18, 0, 0, 0, false, "a.csv", {"DataPoints F/a.csv"}, nullptr},
      {"gallery picture counts as its stored content",
       41,
       19,
       0,
       0,
       false,
       "a.csv",
       {"DataScreen 2 F/a.csv"},
       nullptr},
      {"cross-validation screen", 36, 0, 0, 0, false, "a.csv", {"CrossValidation F/a.csv"}, nullptr},
      {"histogram", 4, 0, 0, 0, false, "h.csv", {"HistogramBins F/h.csv"}, nullptr},
      {"grid to csv", 8, 0, 0, 0, false, "g.csv", {"GridEstimates F/g.csv"}, nullptr},
      {"grid to CSV in capitals is refused", 8, 0, 0, 0, false, "g.CSV", {}, kInvalid},
      {"grid to another ending is refused", 9, 0, 0, 0, false, "g.txt", {}, kInvalid},
      {"grid to Earth Vision 2D",
       8,
       0,
       0,
       0,
       false,
       "site.2grd",
       {"Idw P/siteTemp", "EV2D P siteTemp.idw F site.2grd"},
       nullptr},
      {"grid to Earth Vision 3D",
       10,
       0,
       0,
       0,
       false,
       "site.3grd",
       {"Idw P/siteTemp", "EV3D P siteTemp.idw F site.3grd"},
       nullptr},
      {"grid to ArcView",
       8,
       0,
       0,
       0,
       false,
       "hdr.adf",
       {"Idw F/hdrTemp", "ArcView F hdrTemp.idw F hdr"},
       nullptr},
      {"block specifications", 7, 0, 0, 0, false, "b.csv", {"GridSpecification F/b.csv"}, nullptr},
      {"new samples of a design without estimates",
       42,
       0,
       0,
       0,
       false,
       "n.csv",
       {"NewSamples F/n.csv"},
       nullptr},
      // A sample design with estimated values exports both, the estimates first.
      {"new samples of a design with estimates",
       13,
       0,
       1,
       0,
       false,
       "n.csv",
       {"GridEstimates F/n.csv", "NewSamples F/n.csv"},
       nullptr},
      {"block scale cost curve", 12, 0, 0, 1, false, "c.csv", {"BlockCost F/c.csv"}, nullptr},
      {"site scale cost curve", 12, 0, 0, 2, false, "c.csv", {"SiteCost F/c.csv"}, nullptr},
      {"cost curve without a scale", 12, 0, 0, 0, false, "c.csv", {}, nullptr},
      {"cumulative frequencies", 44, 0, 0, 0, false, "d.csv", {"CDF 3 3 F/d.csv"}, nullptr},
      {"variogram with parameters", 5, 0, 0, 0, true, "v.csv", {"Variogram F/v.csv"}, nullptr},
      {"variogram without parameters says so", 5, 0, 0, 0, false, "v.csv", {}, kNoVariogramLags},
      {"content without export", 3, 0, 0, 0, false, "x.csv", {}, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for each row, so that a prompt from one row can't count in the next.
    forms::ScriptedResponder responder;
    forms::ScopedResponder scoped{responder};
    ExportSituation s;
    s.pictureContent = c.content;
    s.storedResultType = c.storedResultType;
    s.mediaId = 1;
    s.samplingChoice = c.samplingChoice;
    s.decisionFrameworkScale = c.scale;
    s.variogramCutoffParameterized = c.variogramParameterized;
    s.screenFlags = {false, true};
    s.programFolder = "P";
    // Three values and three frequencies, the counts in the expected "CDF 3 3" call.
    s.cdfValues = {1, 2, 3};
    s.cdfFrequencies = {0.25, 0.5, 1};
    ExportWritersFake writers;
    RunPictureExport(s, writers, "F", c.fileName);
    // Compares the lists in order, so estimates written after new samples would fail, as would an
    // extra call.
    EXPECT_EQ(writers.calls, c.expected);
    EXPECT_EQ(responder.promptTexts(), c.message ? QStringList{c.message} : QStringList{});
  }
}

// A grid file that could not be written is not converted.
TEST(ExportSetupTest, AGridFileThatWasNotWrittenIsNotConverted) {
  const PictureContentTestsFake pictureContents;
  for (const char *fileName : {"site.2grd", "site.3grd", "hdr.adf"}) {
    SCOPED_TRACE(fileName);
    ExportSituation s;
    s.pictureContent = 8;
    s.programFolder = "P";
    ExportWritersFake writers;
    // Makes the fake's grid step report failure; a second recorded call would mean the conversion
    // ran all the same.
    writers.idwWritten = false;
    RunPictureExport(s, writers, "F", fileName);
    // Stops the test here on an empty list, since the next line reads the first entry.
    ASSERT_EQ(writers.calls.size(), 1);
    // Only the start is compared because the folder differs by ending: P for the two Earth Vision
    // files, F for hdr.adf.
    EXPECT_TRUE(writers.calls[0].startsWith("Idw "));
  }
}

// The ESRI grid is written by the program itself, so a grid picture offers it without an
// ArcView installation.
TEST(ExportSetupTest, AGridPictureIsOfferedTheArcViewFileSet) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // Cancel is enough, as only the filter offered matters. The flag starts true, so finding it
  // false shows that the call cleared it.
  responder.queueDialogCancel();
  std::string folder, fileName;
  bool ok = true;
  modCommonFileFunctions::ChoosePictureOutputFile(true, folder, fileName, ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].filter.toStdString(),
            "Comma Delimited File (*.csv)|*.csv|ArcView File Set (hdr.adf)|hdr.adf|Earth Vision 2D Grid "
            "(*.2grd)|*.2grd|Earth Vision 3D Grid (*.3grd)|*.3grd|All Files(*.*)|*.*");
}

TEST(ExportSetupTest, StepPanelExportsThePictureOnThePlotWindow) {
  const long savedContent = modGlobalVariables::glPictureContent;
  modGlobalVariables::glPictureContent = 1;
  frmControlPanel panel;
  ExportWritersFake writers;
  // The fake is a local object, so the former writers have to be installed again before the test
  // returns, or the program would keep a dangling pointer.
  results::ExportWriters *previous = results::SetExportWriters(&writers);
  QString folder = "/tmp/out", fileName = "points.csv";
  panel.SetupExport(folder, fileName);
  results::SetExportWriters(previous);
  modGlobalVariables::glPictureContent = savedContent;
  EXPECT_EQ(writers.calls, QStringList{"DataPoints /tmp/out/points.csv"});
}

// The export reads the current cutoff of the current contaminant's variography whatever the
// sets hold: none, a set for another contaminant, an empty entry, or a cutoff out of range.
TEST(ExportSetupTest, TheVariogramSituationIsReadWhateverTheVariographyHolds) {
  kova::Session session;
  // The session is installed by address and lives on this stack frame, hence the
  // InstallSession(nullptr) at the end.
  kova::InstallSession(&session);
  session.SetCurrentContaminant(3);
  session.Settings().cutoffIndex = 1;
  EXPECT_FALSE(CurrentExportSituation().variogramCutoffParameterized);
  session.Records().variographySets = std::make_shared<colVariographySets>();
  session.Records().variographySets->Add("2");
  EXPECT_FALSE(CurrentExportSituation().variogramCutoffParameterized);
  // The key is present but its pointer is null: finding the entry isn't enough, it has to be
  // checked before use.
  session.Records().variographySets->Add("3", std::shared_ptr<clsVariographySet>());
  EXPECT_FALSE(CurrentExportSituation().variogramCutoffParameterized);
  // Takes the null entry away so that the same key can be added with a real set.
  session.Records().variographySets->Remove("3");
  auto set = session.Records().variographySets->Add("3");
  EXPECT_FALSE(CurrentExportSituation().variogramCutoffParameterized);
  // A reference into the stored set, at the cutoff the session has as current (1), so the values
  // assigned below are what the next read finds.
  clsVariographyDirection &minor = set->Cutoff(1).Minor;
  minor.LagNumber = 10, minor.LagLength = 5, minor.LagTolerance = 2.5;
  minor.HorizontalAngle = 0, minor.HorizontalAngleTolerance = 22.5, minor.HorizontalBandwidth = 50;
  EXPECT_TRUE(CurrentExportSituation().variogramCutoffParameterized);
  // The set for contaminant 3 still holds its parameters at cutoff 1; only the index moves out of
  // range, and the answer has to be false rather than an error.
  session.Settings().cutoffIndex = 11;
  EXPECT_FALSE(CurrentExportSituation().variogramCutoffParameterized);
  kova::InstallSession(nullptr);
}

} // namespace
