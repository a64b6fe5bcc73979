// Loading the project state from the open working copy.
#include <filesystem>

#include "main/core/AnalystPrompts.h"
#include "main/core/ContaminantInclusion.h"
#include "main/core/MediaAnalysisCompatibility.h"
#include "main/core/ProgramWindows.h"
#include "main/core/Session.h"
#include "main/core/StoreFailure.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/BackgroundMatchesTable.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/GeospatialParametersTable.h"
#include "main/project/GridDefinitionTables.h"
#include "main/project/LayerDesignTables.h"
#include "main/project/MARSSIMDesignNamesTable.h"
#include "main/project/PolygonLevelTables.h"
#include "main/project/PriorLayerDesignTables.h"
#include "main/project/ProjectFileErrors.h"
#include "main/project/ProjectLoadTables.h"
#include "main/project/ProjectStatus.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/ReportFileLeftovers.h"
#include "main/project/ReportListPaths.h"
#include "main/project/SampleDesignsTable.h"
#include "main/project/StoredStyleTables.h"
#include "main/project/TestParameterTables.h"
#include "main/project/ThreeDimensionalEllipGridTable.h"
#include "main/project/TwoDEllipGridTable.h"
#include "main/project/UserDefinedSampleDesignTables.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/Database.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cctype>
#include <new>

namespace db = modDatabaseOperations;

namespace modGlobalizedRoutines {

// Raised by the Loading guard in ShowFirstItemAfterLoad while the windows show their first step
// again, and lowered when that guard goes. LoadTheWorkspace itself does not touch it.
bool gbProjectIsLoading = false;
// Handed to the readers of the analysis types and of the estimation settings as their result, and
// cleared by LoadTheWorkspace when one of its later steps fails. An early failure may leave it as
// it was, so a caller has to go by the return value of the load.
bool gbOperationSucceeded = false;

namespace {

// The size of a list with one slot per entry. Index 0 stands before the contaminants, 1 to count
// are the contaminants, and count + 1 to count + 11 are the pooled entries, one for each medium.
// With 5 contaminants that is 17 slots, the pooled entries being 6 to 16. A negative count is
// taken as none and still gives 12.
size_t Entries() {
  return static_cast<size_t>(std::max(0L, kova::CurrentSession().Contaminants().count) + 12);
}

// The pooled entries' names: "All" and the medium's full name.
void NamePooledEntries() {
  // The pooled entry of medium m is entry count + m: with 5 contaminants, medium 3 has entry 8.
  // The names list must already have its count + 12 slots, because nothing is resized here.
  for (long m = 1; m <= 11; ++m)
    kova::CurrentSession()
        .Contaminants()
        .names[static_cast<size_t>(kova::CurrentSession().Contaminants().count + m)] =
        "All" + kova::CurrentSession().Records().mediaData->FullMediaName(m);
}

} // namespace

// Counts anew from the included flags, so it can be called again whenever they change. It relies
// on the lists IndexContaminantsByMedia builds and must not run before countPerMedium and ofMedium
// have their 12 slots.
void CountIncludedContaminantsPerMedia() {
  kova::CurrentSession().Contaminants().includedPerMedium.assign(12, 0);
  for (long m = 1; m <= 11; ++m)
    for (long k = 1; k <= kova::CurrentSession().Contaminants().countPerMedium[static_cast<size_t>(m)]; ++k)
      if (kova::CurrentSession().Contaminants().included[static_cast<size_t>(
              kova::CurrentSession().Contaminants().ofMedium[static_cast<size_t>(m)][k])])
        ++kova::CurrentSession().Contaminants().includedPerMedium[static_cast<size_t>(m)];
}

namespace {

// Media, then the contaminants of each medium followed by its pooled entry.
void IndexContaminantsByMedia() {
  // Builds both lists from mediumOf alone. With three contaminants of media 1, 2 and 1,
  // ofMedium[1] becomes 0, 1, 3, 4 and ofMedium[2] becomes 0, 2, 5: the filler, the contaminants
  // in order of their number, then the pooled entry n + m. countPerMedium is 2 and 1.
  const long n = kova::CurrentSession().Contaminants().count;
  kova::CurrentSession().Contaminants().countPerMedium.assign(12, 0);
  kova::CurrentSession().Contaminants().ofMedium.assign(12, std::vector<long>(1, 0));
  for (long i = 1; i <= n; ++i) {
    const long m = kova::CurrentSession().Contaminants().mediumOf[static_cast<size_t>(i)];
    // The medium numbers come from the file and are used as indices just below, so one outside 0
    // to 11 must end the load here as a run-time error. Medium 0 is accepted: such a contaminant
    // is counted in slot 0, which gets no pooled entry.
    if (m < 0 || m > 11)
      vbrt::Raise(9, "Subscript out of range");
    ++kova::CurrentSession().Contaminants().countPerMedium[static_cast<size_t>(m)];
    kova::CurrentSession().Contaminants().ofMedium[static_cast<size_t>(m)].push_back(i);
  }
  projectstatus::ShowLoadProgress(20);
  // The pooled entries are added once all contaminants are in their lists, so that each comes
  // last, at position countPerMedium + 1. They do not raise countPerMedium; loops up to that count
  // therefore see real contaminants alone.
  for (long m = 1; m <= 11; ++m)
    kova::CurrentSession().Contaminants().ofMedium[static_cast<size_t>(m)].push_back(n + m);
  CountIncludedContaminantsPerMedia();
}

// Fresh estimation settings under the keys "0" to lastKey of the program-wide collection,
// which keeps its own flags.
void NewGeospatialParameters(long lastKey) {
  // The collection object stays and its entries are replaced one by one, since a new collection
  // would lose the flags it holds itself. An entry already under the key is removed before the new
  // one is added. Entries under keys above lastKey are left as they are.
  for (long k = 0; k <= lastKey; ++k) {
    const std::string key = std::to_string(k);
    if (kova::CurrentSession().Records().geospatialParameters->Contains(key))
      kova::CurrentSession().Records().geospatialParameters->Remove(key);
    kova::CurrentSession().Records().geospatialParameters->Add(key,
                                                               std::make_shared<clsGeospatialParameters>());
  }
}

// Rows 1..entries of the stored estimation settings into the fresh collection, the remedial
// design and the per-entry dose criteria and costs; a missing row fails the load.
void ReadGeospatialParameters(dao::Database &database, long entries) {
  // Follows NewGeospatialParameters with the same upper bound, 11 for a prior file and n + 11 for
  // a project, so that there is an entry for each row read. The dose criteria and costs per block
  // go to the session's settings, not to the entries.
  projecttables::ReadingTable("Geospatial Parameters", [&] {
    db::ReadAllGeospatialParameters(database, entries, *kova::CurrentSession().Records().geospatialParameters,
                                    *kova::CurrentSession().Records().remedialDesign,
                                    kova::CurrentSession().Settings().doseCriteria,
                                    kova::CurrentSession().Settings().costPerBlock, gbOperationSucceeded);
  });
}

// Copies every listed report to its working copy (what saves broken off left beside it settled
// first, see ReportFileLeftovers.h). Reports whose file is missing are named
// in one message and leave the project's list; the reports that opened stay in it, so one
// moved file does not take every report out of the project at its next save.
void OpenWorkingCopiesOfReports() {
  // The reports that open are gathered in a second list, because the loop is walking the project's
  // own list and must not remove from it. The second list starts empty, so the risk support
  // directory is carried over by hand.
  auto opened = std::make_shared<colHTMLReports>();
  opened->setRiskSupportDirectory(kova::CurrentSession().Records().htmlReports->RiskSupportDirectory());
  std::string missing;
  std::string notes;
  for (const auto &report : *kova::CurrentSession().Records().htmlReports) {
    std::string note;
    // The copy is made from the source settled here, which need not be the report's own path. A
    // note may come back with it; the notes are joined one to a line and told together after the
    // loop.
    const std::string source = reportfiles::WorkingCopySource(report->FullReportName(), note);
    notes += (notes.empty() || note.empty() ? "" : "\n") + note;
    // With an error code the copy reports a failure instead of throwing, so one report that cannot
    // be copied does not stop the others. Any failure of the copy counts as a missing report,
    // whatever its cause.
    std::error_code error;
    std::filesystem::copy_file(source, report->WorkingReportName(),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error)
      missing += (missing.empty() ? "" : ", ") + report->FullReportName();
    else
      opened->Add(report);
  }
  if (!notes.empty())
    kova::Prompts().Tell(notes);
  if (!missing.empty())
    kova::Prompts().Tell(
        "An error has occurred while opening previously created auto-documentation reports. In "
        "particular, KOVA expected a report (" +
        missing + ") and could not find it. They file may have been moved.");
  // The new list takes the place of the old one even when no report could be opened; the project
  // then has none.
  kova::CurrentSession().Records().htmlReports = opened;
}

// Each set of parameters gives the name of its own table, which is both the table read and the
// name given to ReadingTable. Only the MARSSIM rank-sum table may be absent; the others are read
// without asking whether they exist.
void ReadTestParameterTables(dao::Database &database) {
  bool ok = false;
  auto read = [&](clsTestParameters &parameters) {
    projecttables::ReadingTable(parameters.TableName(),
                                [&] { db::ReadTestParameters(database, parameters, ok); });
  };
  read(*kova::CurrentSession().Records().wilcoxonRankSumParameters);
  read(*kova::CurrentSession().Records().signTestParameters);
  read(*kova::CurrentSession().Records().quantileTestParameters);
  // Files made before the MARSSIM rank-sum table existed keep its defaults.
  clsTestParameters &marssimRankSum =
      *kova::CurrentSession().Records().marssimTestParameters->WilcoxonRankSumParameters();
  if (database.TableDefs().Find(marssimRankSum.TableName()))
    read(marssimRankSum);
  read(*kova::CurrentSession().Records().marssimTestParameters->SignTestParameters());
}

// The MARSSIM designs, linked to the polygon levels and layer designs just read; each keeps
// the project database its own sample table lives in.
void ReadMARSSIMDesignTable(dao::Database &database) {
  // The reader takes the polygon levels by reference, so a project whose levels are null passes
  // this empty collection instead. The layer designs are dereferenced without such a check and
  // must have been read before.
  bool ok = false;
  const colPolygonLevels noLevels;
  if (!kova::CurrentSession().Records().marssimSampleDesigns)
    kova::CurrentSession().Records().marssimSampleDesigns = std::make_shared<colMARSSIMSampleDesigns>();
  projecttables::ReadingTable("MARSSIM Design Names", [&] {
    db::ReadMARSSIMDesigns(database,
                           kova::CurrentSession().Records().polygonLevels
                               ? *kova::CurrentSession().Records().polygonLevels
                               : noLevels,
                           *kova::CurrentSession().Records().layerDesigns,
                           *kova::CurrentSession().Records().marssimSampleDesigns, ok);
  });
  // Done after the read, when the collection holds its designs. It reaches all designs in the
  // collection, also those that were there before this read.
  for (const auto &design : *kova::CurrentSession().Records().marssimSampleDesigns)
    design->setKOVAFile(kova::CurrentSession().ProjectDatabase());
}

// The four settings travel through a local copy and go back to the session after the read has
// returned, so an error that leaves this function leaves the session's values as they were. The
// number of new samples is handed to the reader of the miscellaneous settings later in the load as
// well.
void ReadSampleDesignTable(dao::Database &database) {
  bool ok = false;
  db::SampleDesignSettings settings{kova::CurrentSession().Settings().sampleDesignID,
                                    kova::CurrentSession().Settings().numberOfNewSamples,
                                    kova::CurrentSession().Settings().useSeparationDistance,
                                    kova::CurrentSession().Settings().separationDistance};
  projecttables::ReadingTable("Sample Designs", [&] {
    db::ReadSampleDesigns(database, settings, *kova::CurrentSession().Records().aocSampleDesignParameters,
                          *kova::CurrentSession().Records().sampleDesignParameters, ok);
  });
  kova::CurrentSession().Settings().sampleDesignID = settings.sampleDesignID;
  kova::CurrentSession().Settings().numberOfNewSamples = settings.numberOfNewSamples;
  kova::CurrentSession().Settings().useSeparationDistance = settings.useSeparationDistance;
  kova::CurrentSession().Settings().separationDistance = settings.separationDistance;
}

} // namespace

// Replaces the content of each list and does not just resize it, so nothing of a project opened
// before shows through. The contaminant count must be set first, as Entries takes the size from
// it. The analysis indices are not sized here but by the step that reads the entries.
void DimensionContaminantArrays() {
  const size_t e = Entries();
  kova::CurrentSession().Contaminants().names.assign(e, std::string());
  kova::CurrentSession().Contaminants().casNumbers.assign(e, std::string());
  kova::CurrentSession().Contaminants().registered.assign(e, false);
  kova::CurrentSession().Contaminants().logTransformed.assign(e, false);
  kova::CurrentSession().Contaminants().included.assign(e, false);
  kova::CurrentSession().Contaminants().mayBeIncluded.assign(e, false);
  kova::CurrentSession().Contaminants().mediumOf.assign(e, 0);
  kova::CurrentSession().Contaminants().backgroundMatches.assign(e, 0);
  kova::CurrentSession().Settings().estimationValuesA.assign(e, 0.0);
  kova::CurrentSession().Settings().estimationValuesB.assign(e, 0.0);
  kova::CurrentSession().Contaminants().ofMedium.assign(12, std::vector<long>(1, 0));
}

// Media are tried in the order of their numbers, and 0 means that none is available. Callers must
// treat 0 as no medium, not as an index.
long FirstMediumShown(const clsMediaData &media) {
  for (long m = 1; m <= 11; ++m)
    if (media.MediaIsAvailable(m))
      return m;
  return 0;
}

// Checks the stored analysis type before it is selected, and falls back to the general one in case
// of doubt. The range check comes before the set-up is asked for, so a number the list does not
// reach, such as 9 in a list of 7, is not looked up.
long AnalysisTypeTheProjectOpensOn(const kova::Session &session, long analysis) {
  const auto &types = session.Records().analysisTypes;
  const auto &media = session.Records().mediaData;
  // The MARSSIM data analysis takes its survey data through the matchup of its set-up, which no
  // file keeps: it is chosen again in each session.
  if (session.ProjectKind() != 1 || !types || !media || analysis < 1 || analysis > types->Number() ||
      !types->Setup(analysis) || analysis == kova::analyses::kMARSSIMDataAnalysis)
    return kova::analyses::kGeneral;
  // Compatibility is judged against the first available medium, the one the project shows first.
  // The media must therefore have been read before this is called; a type that suits only a later
  // medium is not kept.
  return kova::analyses::MediaTypeAndAnalysisTypeAreCompatible(FirstMediumShown(*media), analysis)
             ? analysis
             : kova::analyses::kGeneral;
}

// Gives a new list and leaves the session alone, so the caller decides whether to store it. The
// list has the size of mayBeIncluded. The result rests on the registered-only setting and on the
// registered and may-be-included flags, which must all be loaded before.
std::vector<bool> ContaminantsIncludedUnder(const kova::Session &session, long analysis) {
  const ProjectContaminantList &contaminants = session.Contaminants();
  std::vector<bool> included(contaminants.mayBeIncluded.size(), false);
  long numberIncluded = 0;
  controlpanel::SetContaminantIsIncludedArray(session.Settings().showOnlyRegisteredContaminants, analysis,
                                              contaminants.registered, contaminants.mayBeIncluded, included,
                                              numberIncluded);
  return included;
}

// Call it after the count has been raised. Unlike DimensionContaminantArrays it keeps the values
// already there and gives defaults to the new slots alone. Nothing is moved: when 5 contaminants
// become 6, slot 6 still holds what the pooled entry of medium 1 had, until the caller fills it
// and sets the pooled entries again.
void GrowContaminantArrays() {
  const size_t e = Entries();
  kova::CurrentSession().Contaminants().names.resize(e);
  kova::CurrentSession().Contaminants().registered.resize(e, false);
  kova::CurrentSession().Contaminants().logTransformed.resize(e, false);
  kova::CurrentSession().Contaminants().analysisIndex.resize(e, 0);
  kova::CurrentSession().Contaminants().mediumOf.resize(e, 0);
  kova::CurrentSession().Settings().estimationValuesA.resize(e, 0.0);
  kova::CurrentSession().Settings().estimationValuesB.resize(e, 0.0);
  kova::CurrentSession().Contaminants().included.resize(e, false);
  kova::CurrentSession().Contaminants().mayBeIncluded.resize(e, false);
  kova::CurrentSession().Contaminants().softDataSupport.resize(e, 0);
  // This list gets slots 0 to count and none for the pooled entries, so an index above count must
  // not be used on it after a growth.
  kova::CurrentSession().Contaminants().backgroundMatches.resize(
      static_cast<size_t>(kova::CurrentSession().Contaminants().count + 1), 0);
  // The CAS numbers grow with the other lists, so every per-contaminant list has one size.
  kova::CurrentSession().Contaminants().casNumbers.resize(e);
}

// Names and CAS numbers within the new size are kept, while the registered flags are all cleared.
// A count of zero or less changes nothing, so lists of an earlier size then stay.
void SizeContaminantNameArrays(long count) {
  if (count <= 0)
    return;
  kova::CurrentSession().Contaminants().names.resize(static_cast<size_t>(count + 12));
  kova::CurrentSession().Contaminants().casNumbers.resize(static_cast<size_t>(count + 1));
  kova::CurrentSession().Contaminants().registered.assign(static_cast<size_t>(count + 1), false);
}

// For callers that need no reason: the outcome is the same and the text is dropped.
bool LoadTheWorkspace(dao::Database &database) {
  std::string reason;
  return LoadTheWorkspace(database, reason);
}

namespace {

// The site boundary, the test parameters, the polygon levels, layer and MARSSIM designs,
// the result gallery, the sample designs, the grids, the file type and the hot spot designs.
void ReadSiteAndDesignTables(dao::Database &database, bool &ok) {
  db::ReadSiteBoundary(database, *kova::CurrentSession().Records().siteBoundaries);
  // The pointer is copied, not the boundaries: until one of these pointers is replaced, a change
  // made through one of them is seen through the others.
  kova::CurrentSession().Records().dataExtent = kova::CurrentSession().Records().siteBoundaries;
  // The stored site boundary is the analyst's own, or the one that follows the samples as the
  // project records it: the current boundaries start as it.
  kova::CurrentSession().Records().userDefinedSite = kova::CurrentSession().Records().siteBoundaries;
  kova::CurrentSession().Records().siteBoundaryFollowsTheSamples =
      db::SiteBoundaryFollowsTheSamples(database);
  ReadTestParameterTables(database);
  // Layers name their polygon level, so the levels come first.
  projecttables::ReadingTable("Polygon Levels", [&] {
    db::ReadPolygonLevels(database, kova::CurrentSession().Records().polygonLevels);
  });
  bool designsRead = false;
  std::string storedCurrentDesign;
  // The layer designs are given the site boundary and the polygon levels, both read above, and the
  // MARSSIM designs that follow need the layer designs. Changing this order would link designs to
  // data not yet loaded.
  projecttables::ReadingTable("Layer Names", [&] {
    db::ReadLayerDesigns(database, kova::CurrentSession().Records().layerDesigns,
                         kova::CurrentSession().Records().siteBoundaries,
                         *kova::CurrentSession().Records().polygonLevels, designsRead, storedCurrentDesign);
  });
  ReadMARSSIMDesignTable(database);
  projecttables::ReadingTable("Result Gallery Table", [&] {
    db::ReadResultGalleryTable(database, kova::CurrentSession().Records().results);
  });
  ReadSampleDesignTable(database);
  projecttables::ReadingTable(db::kGridDefinitionTable, [&] {
    db::ReadGridDefinition(database, db::kGridDefinitionTable,
                           *kova::CurrentSession().Records().projectGridDefinition, ok);
  });
  projecttables::ReadingTable(db::kSampleGridDefinitionTable, [&] {
    db::ReadGridDefinition(database, db::kSampleGridDefinitionTable,
                           *kova::CurrentSession().Records().sampleGridDefinition, ok);
  });
  // The session gives these two values through setters, so the reader works on local copies that
  // start with the present values. They must be stored in this step: the title formats, the media
  // and the reading of the entries all depend on the project kind or on whether there are sample
  // data.
  long projectKind = kova::CurrentSession().ProjectKind();
  bool hasSampleData = kova::CurrentSession().ProjectHasSampleData();
  db::ReadFileType(database, projectKind, hasSampleData);
  kova::CurrentSession().SetProjectKind(projectKind);
  kova::CurrentSession().SetProjectHasSampleData(hasSampleData);
  projecttables::ReadingTable("ThreeDimensionalEllipGrid", [&] {
    db::Read3DEllipGridParameters(database, *kova::CurrentSession().Records().morvelEllipGridParameters, ok);
  });
  // An elliptical grid still held from before does not belong to the project being loaded and is
  // dropped, whether or not there is a current one to read into.
  kova::CurrentSession().Records().heldElipGrid.reset();
  if (kova::CurrentSession().Records().elipGrid)
    projecttables::ReadingTable("Two Dimensional Elipgrid Parameters", [&] {
      db::ReadTwoDEllipGridParameters(database, *kova::CurrentSession().Records().elipGrid, ok);
    });
}

// The analysis types, the title and axis formats, the reports, the judgemental design names
// and the number formats; false with the reason when a table that must be read is not.
bool ReadAnalysisTitleAndReportTables(dao::Database &database, std::string &reason) {
  // The outcome is told by the flag here, and the reason is written out for the caller. Without
  // the analysis types the load cannot go on, because the title and axis formats are read by their
  // number.
  db::ReadAnalysisTypeTable(database, *kova::CurrentSession().Records().analysisTypes, gbOperationSucceeded);
  if (!gbOperationSucceeded) {
    reason = "the table \"AnalysisTypeTable\" cannot be read";
    return false;
  }
  // The types beyond the first five count as custom ones: a list of 7 gives 2. Both format readers
  // below need this number, and the result gallery read in the step before.
  const long customAnalyses = kova::CurrentSession().Records().analysisTypes->Number() - 5;
  projecttables::ReadingTable("Title Formats", [&] {
    db::ReadTitleFormats(database, kova::CurrentSession().Records().titles, customAnalyses,
                         kova::CurrentSession().ProjectHasSampleData(),
                         *kova::CurrentSession().Records().results);
  });
  projecttables::ReadingTable("Axis Formats", [&] {
    db::ReadAxisFormats(database, kova::CurrentSession().Records().axisFormats, customAnalyses,
                        *kova::CurrentSession().Records().results);
  });

  projectstatus::SetStatusText("Loading . . . HTML Reports.");
  projecttables::ReadingTable("HTMLReports", [&] {
    db::ReadHTMLReportsList(database, *kova::CurrentSession().Records().htmlReports,
                            reportpaths::ProjectFolderOf(kova::CurrentSession().ProjectFileName()));
  });
  if (kova::CurrentSession().Records().htmlReports->Count() > 0)
    OpenWorkingCopiesOfReports();

  projectstatus::SetStatusText("Loading . . . Judgemental Sample Designs");
  clsErrorReport report;
  // This reader tells of a failure through the report object, where an error number of 0 means
  // that the names were read. Any other number ends the load with the report's own description as
  // part of the reason.
  db::ReadUserDefinedSampleDesignNames(database, kova::CurrentSession().Settings().customDesignNames, report);
  if (report.ErrorID() != 0) {
    gbOperationSucceeded = false;
    reason = "the table \"User Defined Samples\" cannot be read (" + report.ErrorDescription() + ")";
    return false;
  }
  projectstatus::SetStatusText("Loading . . . Miscellaneous Information.");
  // Errors in reading the number formats are passed over on purpose, so this table alone cannot
  // make the load fail.
  vbrt::IgnoreErrors(
      [&] { db::ReadNumberFormatTable(database, kova::CurrentSession().Settings().statisticalFormats); });
  return true;
}

// The medium shown first, the miscellaneous settings and the contaminant lists sized for them.
void ReadMediaAndMiscellaneousSettings(dao::Database &database) {
  // A project of kind 2 is put on medium 0 and its table of available media is not read. For the
  // other kinds the first available medium is chosen, and when there is none the medium stays what
  // it was.
  if (kova::CurrentSession().ProjectKind() == 2) {
    kova::CurrentSession().Records().mediaData->setMediaId(0);
  } else {
    projecttables::ReadingTable("Available Media", [&] {
      db::ReadAvailableMedia(database, *kova::CurrentSession().Records().mediaData);
    });
    if (const long first = FirstMediumShown(*kova::CurrentSession().Records().mediaData); first != 0)
      kova::CurrentSession().Records().mediaData->setMediaId(first);
  }
  // These three are kept by objects with setters, so they are read into locals and handed on
  // below. Their starting values, 0, false and 1, hold for whatever the reader does not fill.
  long paperStyle = 0;
  bool overburden = false;
  long decisionScale = 1;
  projecttables::ReadingTable("Miscellaneous", [&] {
    db::ReadMiscellaneousSettings(database, kova::CurrentSession().Settings().plotRadius,
                                  kova::CurrentSession().Contaminants().count, paperStyle,
                                  kova::CurrentSession().Settings().numberOfNewSamples,
                                  kova::CurrentSession().Settings().simulatedSampling,
                                  kova::CurrentSession().Settings().initialSampleDesigns,
                                  kova::CurrentSession().Settings().useOnlySelectedData, overburden,
                                  *kova::CurrentSession().Records().geospatialParameters, decisionScale);
  });
  kova::CurrentSession().Records().remedialDesign->setCalculateOverBurden(overburden);
  kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(decisionScale);
  kova::CurrentSession().Records().pictureProperties->setPaperStyle(paperStyle);
  // The count has just come from the file and is about to decide the size of a dozen lists, so it
  // is checked before they are made. The reading of the contaminants later writes into those lists
  // and needs them at full size.
  CheckContaminantCount(database, kova::CurrentSession().Contaminants().count);
  DimensionContaminantArrays();
}

// The GIS overlays and their extent; files that cannot be read are named to the analyst.
void ReadGISInformation(dao::Database &database, bool &ok) {
  projectstatus::SetStatusText("Loading . . . GIS Information.");
  // The order of the four values, least and greatest easting, then least and greatest northing,
  // must be the same here and where the extent is stored again below. The present extent is the
  // starting value the reader is given.
  std::vector<double> extent = {kova::CurrentSession().Records().gisExtent.MinimumEasting,
                                kova::CurrentSession().Records().gisExtent.MaximumEasting,
                                kova::CurrentSession().Records().gisExtent.MinimumNorthing,
                                kova::CurrentSession().Records().gisExtent.MaximumNorthing};
  long loaded = 0;
  std::vector<std::string> unreadable;
  projecttables::ReadingTable("GIS Table", [&] {
    db::ReadGISTable(database, kova::CurrentSession().Records().numberOfGISLayers,
                     *kova::CurrentSession().Records().pictureProperties, loaded,
                     kova::CurrentSession().Records().gisDraw, ok, extent, &unreadable);
  });
  kova::CurrentSession().Records().gisExtent = {extent[0], extent[1], extent[2], extent[3]};
  kova::CurrentSession().Records().pictureProperties->setShowingGIS(
      kova::CurrentSession().Records().numberOfGISLayers > 0);
  // An overlay that cannot be read does not fail the load. All such files are gathered during the
  // read and named in one message, one path to a line.
  if (!unreadable.empty()) {
    std::string list;
    for (const auto &path : unreadable)
      list += "\n" + path;
    kova::Prompts().Tell("These GIS overlay files could not be read and are not shown:" + list +
                         "\nThey will be dropped from the project when it is saved.");
  }
}

// The legends, the environment settings, the 3D flags and a fresh set of variographies.
void ReadLegendsAndEnvironment(dao::Database &database) {
  projectstatus::SetStatusText("Loading . . . Legend Definitions.");
  projecttables::ReadingTable(
      "Legend Keys", [&] { db::ReadLegendKeys(database, kova::CurrentSession().Settings().legendKeys); });
  projecttables::ReadingTable("Expanded Legend Collection", [&] {
    db::ReadExpandedLegendCollection(database, kova::CurrentSession().Records().legends);
  });
  projectstatus::SetStatusText("Loading . . . Environment Settings Information.");
  projecttables::ReadingTable("Environment Settings", [&] {
    db::ReadEnvironmentSettings(database, *kova::CurrentSession().Records().pictureProperties,
                                kova::CurrentSession().Settings().showOnlyRegisteredContaminants,
                                *kova::CurrentSession().Records().riskParameters);
  });
  // The project opens on the analysis type and risk scenario it was left with.
  kova::Session &session = kova::CurrentSession();
  // The general type holds when the file gives none. What is read goes through
  // AnalysisTypeTheProjectOpensOn before it is selected, which needs the analysis types and the
  // media of the earlier steps. The selection must stand before the included contaminants are
  // worked out from it.
  long analysis = kova::analyses::kGeneral;
  db::ReadAnalysisTypeAndRiskScenario(database, analysis, *session.Records().riskParameters);
  session.Records().analysisTypes->setSelectedAnalysis(AnalysisTypeTheProjectOpensOn(session, analysis));
  // The project's data vary in depth; the first retrieval narrows the 3D data flag down to
  // the current analyte's own samples.
  kova::CurrentSession().Settings().threeDFramework =
      kova::CurrentSession().Records().siteBoundaries->VerticalMinimum() !=
      kova::CurrentSession().Records().siteBoundaries->VerticalMaximum();
  kova::CurrentSession().Settings().dataAre3D = kova::CurrentSession().Settings().threeDFramework;
  // The steps that follow add variographies under the entry numbers as keys, so they must start
  // from an empty set and not from the entries of a project loaded before.
  kova::CurrentSession().Records().variographySets = std::make_shared<colVariographySets>();
}

// The entries of a prior file: the estimation settings and variographies of its 12 entries.
void ReadPriorFileEntries(dao::Database &database) {
  // A prior file has one entry for each index from 0 to 11, with settings and a variography under
  // the same key. A project differs in this: its variographies start at key "1".
  NewGeospatialParameters(11);
  ReadGeospatialParameters(database, 11);
  kova::CurrentSession().Contaminants().analysisIndex.assign(12, 0);
  for (long i = 0; i <= 11; ++i)
    kova::CurrentSession().Records().variographySets->Add(std::to_string(i));
}

// The primary columns, the query box, the data columns, the duplicate options and the
// time intervals of a project with hard data.
void ReadSampleDataQuery(dao::Database &database, bool &ok) {
  long count = 0;
  projecttables::ReadingTable("Primary Columns", [&] {
    db::ReadPrimaryColumns(database, kova::CurrentSession().DataColumns().primary, count);
  });
  // The old limits are set to the widest range, from -1e20 to 1e20 in each direction, so that no
  // limit of an earlier project's query box remains in them.
  kova::CurrentSession().Records().queryParameters->setOldMaximumEndingX(1e20);
  kova::CurrentSession().Records().queryParameters->setOldMaximumEndingY(1e20);
  kova::CurrentSession().Records().queryParameters->setOldMaximumEndingZ(1e20);
  kova::CurrentSession().Records().queryParameters->setOldMinimumStartingX(-1e20);
  kova::CurrentSession().Records().queryParameters->setOldMinimumStartingY(-1e20);
  kova::CurrentSession().Records().queryParameters->setOldMinimumStartingZ(-1e20);
  // The query box covers every sample until the analyst narrows it.
  modMiscellaneousCode::OpenQueryBox(*kova::CurrentSession().Records().queryParameters);
  auto selected = projecttables::OpenKeyed(database, "Selected Data");
  // The last four fields of the table are not counted as data columns: a table of 10 fields gives
  // 6. The names are kept from index 1, while the fields are numbered from 0, hence the i - 1
  // below. With fewer than four fields the count is negative; the list then has just its slot 0
  // and the loop does not run.
  kova::CurrentSession().DataColumns().count = selected->Fields().Count() - 4;
  kova::CurrentSession().DataColumns().names.assign(
      static_cast<size_t>(std::max(0L, kova::CurrentSession().DataColumns().count) + 1), std::string());
  for (long i = 1; i <= kova::CurrentSession().DataColumns().count; ++i)
    kova::CurrentSession().DataColumns().names[static_cast<size_t>(i)] =
        selected->Fields(static_cast<int>(i - 1)).Name();
  selected->Close();
  projecttables::ReadingTable("Duplicate Options", [&] {
    db::ReadDuplicateOptions(database, *kova::CurrentSession().Records().duplicatesData, ok);
  });
  // A primary column of -1 means that the samples have no such column. The size is tested first,
  // because a short list has no slot 8 or 6 to look at. The duplicate options for date and
  // detection are offered according to these two, and without a time column no time intervals are
  // read.
  const bool hasTime = kova::CurrentSession().DataColumns().primary.size() > 8 &&
                       kova::CurrentSession().DataColumns().primary[8] != -1;
  const bool hasDetect = kova::CurrentSession().DataColumns().primary.size() > 6 &&
                         kova::CurrentSession().DataColumns().primary[6] != -1;
  kova::CurrentSession().Records().duplicatesData->setDateOptionIsAvailable(hasTime);
  kova::CurrentSession().Records().duplicatesData->setDetectOptionIsAvailable(hasDetect);
  if (hasTime) {
    std::string start, end;
    projecttables::ReadingTable("Time Intervals", [&] {
      db::ReadTimeIntervals(database, kova::CurrentSession().Settings().minimumDate,
                            kova::CurrentSession().Settings().maximumDate, start, end, ok);
    });
    kova::CurrentSession().Records().queryParameters->setStartingDate(start);
    kova::CurrentSession().Records().queryParameters->setEndingDate(end);
    projecttables::ReadingTable("Time Intervals", [&] {
      // There are three outcomes: no value leaves the query by date as it is, while true or false
      // turns it on and tells whether the range is the analyst's own. Testing the optional itself
      // is what keeps a stored false from being taken as no query.
      if (const std::optional<bool> overTheAnalystsRange = db::ReadTheQueryByDate(database)) {
        kova::CurrentSession().Records().queryParameters->setQueryByDate(true);
        kova::CurrentSession().Records().queryParameters->setRangeIsTheAnalysts(*overTheAnalystsRange);
      }
    });
    projecttables::ReadingTable("Recent Date Queries", [&] {
      db::ReadRecentDateQueries(database, kova::CurrentSession().Settings().recentDateQueries);
    });
  }
}

// The contaminants of a project file: their samples' query (with hard data), their
// summaries, estimation settings and variographies, and which of them are included.
void ReadContaminantEntries(dao::Database &database, long n, bool &ok) {
  if (kova::CurrentSession().ProjectHasSampleData())
    ReadSampleDataQuery(database, ok);
  kova::CurrentSession().Contaminants().casNumbers.assign(Entries(), std::string());
  kova::CurrentSession().Contaminants().analysisIndex.assign(Entries(), 0);
  projecttables::ReadingTable("Background Matches", [&] {
    db::ReadBackgroundMatches(database, n, kova::CurrentSession().Contaminants().backgroundMatches, ok);
  });
  projecttables::ReadingTable("Soft Data Support", [&] {
    db::ReadSoftDataSupport(database, n, kova::CurrentSession().Contaminants().softDataSupport, ok);
  });

  projectstatus::SetStatusText("Loading . . . Data Summaries.");
  // Settings are needed under the keys "0" to "n + 11", for the contaminants and the 11 pooled
  // entries: with 5 contaminants, "0" to "16". They are made and filled before the data summary is
  // read, since that reader is given the same collection.
  NewGeospatialParameters(n + 11);
  ReadGeospatialParameters(database, n + 11);
  projecttables::ReadingTable("Data Summary", [&] {
    db::ReadDataSummary(database, n, kova::CurrentSession().Contaminants().names,
                        kova::CurrentSession().Contaminants().casNumbers,
                        kova::CurrentSession().Contaminants().mayBeIncluded,
                        kova::CurrentSession().Contaminants().logTransformed,
                        *kova::CurrentSession().Records().geospatialParameters,
                        kova::CurrentSession().Contaminants().mediumOf);
  });
  // The names list is filled by the data summary, so the pooled names are set after it and cannot
  // be overwritten by it. The index by media needs the medium numbers from the same read.
  NamePooledEntries();
  IndexContaminantsByMedia();

  projectstatus::SetStatusText("Loading . . . Correlation Parameters.");
  for (long i = 1; i <= n + 11; ++i)
    kova::CurrentSession().Records().variographySets->Add(std::to_string(i));
  db::ReadAllCorrelationModels(database, n, *kova::CurrentSession().Records().variographySets);
  db::ReadPooledCorrelationModels(database, n, *kova::CurrentSession().Records().variographySets);
  projectstatus::ShowLoadProgress(100);
  projectstatus::SetStatusText("Loading first item . . .");
  // This can be worked out only now: it needs the may-be-included flags of the data summary and
  // the analysis type selected with the environment settings. The table made next is written from
  // the result, so the two must stay in this order.
  kova::CurrentSession().Contaminants().included = ContaminantsIncludedUnder(
      kova::CurrentSession(), kova::CurrentSession().Records().analysisTypes->SelectedAnalysis());
  db::CreateContaminantsCurrentlyIncludedTable(database, kova::CurrentSession().Contaminants().included);
}

// Priors keep their own static grids; every other entry uses the project's grid. A prior's
// design that the file lacks is made anew: `told` gets what the analyst is told of it.
void AssignGridsOfEntries(dao::Database &database, long n, std::vector<std::string> &told) {
  // The second bound keeps the index inside mediumOf, whatever n is. An entry without estimation
  // settings is passed over instead of failing the load.
  for (long i = 0;
       i <= n + 11 && i < static_cast<long>(kova::CurrentSession().Contaminants().mediumOf.size()); ++i) {
    std::shared_ptr<clsGeospatialParameters> item;
    if (!vbrt::IgnoreErrors(
            [&] { item = kova::CurrentSession().Records().geospatialParameters->Item(std::to_string(i)); }))
      continue;
    auto &parameters = *item;
    const long medium = kova::CurrentSession().Contaminants().mediumOf[static_cast<size_t>(i)];
    if (medium == 8 || medium == 10) {
      // A prior needs a grid object of its own, because it is marked static and may be filled from
      // the prior's row. One is made only when the entry has none.
      if (!parameters.GridDefinition())
        parameters.setGridDefinition(std::make_shared<clsGridDefinition>());
      // A prior registered as a contaminant has its own row; the pooled entries have none.
      if (medium == 8 && i >= 1 && i <= n) {
        const std::string &prior = kova::CurrentSession().Contaminants().names[static_cast<size_t>(i)];
        kova::ProjectRecords &records = kova::CurrentSession().Records();
        // The order matters: a missing layer design is remade from the grid definition just read,
        // and the design is read last, when the list of layer designs can already hold the remade
        // one. An empty text means that nothing had to be remade.
        db::ReadPriorGridDefinition(database, prior, parameters);
        if (std::string remade = db::RemakeAMissingPriorLayerDesign(
                database, prior, *parameters.GridDefinition(), *records.layerDesigns, records.siteBoundaries);
            !remade.empty())
          told.push_back(std::move(remade));
        db::ReadPriorLayerDesign(database, prior, parameters, *records.layerDesigns);
      }
      parameters.GridDefinition()->setGridIsStatic(true);
    } else {
      // These entries all share the one project grid object, so a change to it reaches each of
      // them. Marking it static here or anywhere else would do so for the whole project.
      parameters.setGridDefinition(kova::CurrentSession().Records().projectGridDefinition);
      kova::CurrentSession().Records().projectGridDefinition->setGridIsStatic(false);
    }
  }
}

} // namespace

// The steps run in a fixed order, as later ones use what earlier ones have put in the session. On
// failure the reason is filled and false is given back, but what was read until then stays in the
// session; nothing here restores the state before the load.
bool LoadTheWorkspace(dao::Database &database, std::string &reason) {
  // Steps before the miscellaneous settings end the load without clearing the flag;
  // later ones clear it. Either way the caller learns that the load failed.
  bool late = false;
  try {
    bool ok = false;
    ReadSiteAndDesignTables(database, ok);
    if (!ReadAnalysisTitleAndReportTables(database, reason))
      return false;

    late = true;
    ReadMediaAndMiscellaneousSettings(database);
    ReadGISInformation(database, ok);
    ReadLegendsAndEnvironment(database);
    // The count is taken from the session only after the miscellaneous settings have been read and
    // checked, for they bring it. A project kind other than 1 or 2 reads no entries and still gets
    // its grids assigned.
    const long n = kova::CurrentSession().Contaminants().count;
    if (kova::CurrentSession().ProjectKind() == 2)
      ReadPriorFileEntries(database);
    else if (kova::CurrentSession().ProjectKind() == 1)
      ReadContaminantEntries(database, n, ok);
    std::vector<std::string> told;
    AssignGridsOfEntries(database, n, told);
    // The analyst is told of the remade designs after all grids are assigned, so no question or
    // message interrupts that loop.
    for (const std::string &text : told)
      kova::Prompts().Tell(text);
    return true;
  } catch (const vbrt::RtError &e) {
    if (late)
      gbOperationSucceeded = false;
    reason = e.Description();
    return false;
  } catch (const std::exception &e) {
    // A damaged file can ask for more than memory holds (std::bad_alloc) or hold values no
    // list can take: the load fails like any other.
    if (late)
      gbOperationSucceeded = false;
    // Running out of memory gets a reason in plain words, as the library's own text for it would
    // tell the analyst nothing. Other exceptions give their own text.
    reason = dynamic_cast<const std::bad_alloc *>(&e) ? "there is not enough memory for what the file holds"
                                                      : e.what();
    return false;
  }
}

// Meant to follow a load that succeeded, as it uses the contaminant lists by media. For a project
// of kind 1 it picks the first medium and contaminant; the windows show their first step again for
// all kinds.
void ShowFirstItemAfterLoad() {
  if (kova::CurrentSession().ProjectKind() == 1) {
    long medium = 0;
    for (long m = 1; m <= 11; ++m)
      if (kova::CurrentSession().Records().mediaData->MediaIsAvailable(m)) {
        medium = m;
        break;
      }
    kova::CurrentSession().Records().mediaData->setMediaId(medium);
    // The alphabetically first contaminant of that medium (letter case ignored).
    long first = 0;
    std::string firstName;
    if (medium > 0 && medium < static_cast<long>(kova::CurrentSession().Contaminants().ofMedium.size())) {
      const auto &list = kova::CurrentSession().Contaminants().ofMedium[static_cast<size_t>(medium)];
      // Stops at countPerMedium, so the pooled entry at the end of the list is never picked as the
      // first contaminant.
      for (long k = 1; k <= kova::CurrentSession().Contaminants().countPerMedium[static_cast<size_t>(medium)];
           ++k) {
        const long c = list[static_cast<size_t>(k)];
        std::string name = kova::CurrentSession().Contaminants().names[static_cast<size_t>(c)];
        // Lower case is used for the comparison alone. "arsenic" thus comes before "Zinc", which a
        // plain comparison would put first, capitals having the lower codes. The character is
        // taken as unsigned because tolower is not defined for negative values, which accented
        // letters can have.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char ch) { return std::tolower(ch); });
        // A name equal to the best so far does not replace it, so of two equal names the one
        // earlier in the list is shown.
        if (first == 0 || name < firstName) {
          first = c;
          firstName = name;
        }
      }
    }
    // Stays 0 when the project has no available medium or the medium has no contaminants.
    kova::CurrentSession().SetCurrentContaminant(first);
  }
  // Lowers the flag in its destructor, so it cannot stay up when an error leaves the block early.
  struct Loading {
    Loading() { gbProjectIsLoading = true; }
    ~Loading() { gbProjectIsLoading = false; }
  };
  {
    // The inner block ends the guard before the MARSSIM set-up is offered, so that offer already
    // runs with the loading flag down.
    const Loading loading;
    kova::IgnoreErrorsButFailedStores([] { kova::Windows().ShowFirstStepAgain(); });
  }
  // Locked MARSSIM designs of a site that now has data wait for their data analysis.
  if (kova::CurrentSession().ProjectKind() == 1 && kova::CurrentSession().Records().marssimSampleDesigns &&
      kova::CurrentSession().Records().marssimSampleDesigns->NumberOfLockedDesignReminders() >= 1)
    kova::IgnoreErrorsButFailedStores([] { kova::Windows().OfferMARSSIMDataAnalysisSetup(); });
}

} // namespace modGlobalizedRoutines
