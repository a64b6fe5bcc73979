/*
 * Keeps a stored result in project tables named after it, each a list of numbered rows with a name
 * and a value as text, and reads them back. The general information and the grid definition are
 * looked up by row name, so their row order is free but the spelling must agree between writer and
 * reader. The line graph is read by row number alone, so its writer and reader must go through the
 * same sequence of rows. A writer replaces the whole table; a reader raises an error when a row it
 * requires is missing.
 */
#include "main/results/modResultsGalleryCode.h"

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsResult.h"
#include "main/core/clsTitles.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <map>

using projecttables::FieldSpec;

namespace {

// A fresh table of the result: an older table of that name is replaced.
std::shared_ptr<dao::Recordset> NewResultTable(dao::Database &db, const std::string &table,
                                               const std::vector<FieldSpec> &fields) {
  // The table is made anew rather than updated so that no old rows outlive the new ones: a graph
  // stored with three lines and then again with one would otherwise keep rows of the lost lines.
  projecttables::MakeKeyedTableAnew(db, table, fields);
  return projecttables::OpenKeyed(db, table);
}

// Numbers the rows from 1 in the order of the list. That number is the key by which
// ReadAResultGalleryLineGraph finds its rows, so the order of a graph's list is part of the stored
// format. The recordset stays open; the caller closes it.
void NameValueRows(dao::Recordset &rs, const std::vector<std::pair<std::string, std::string>> &rows) {
  long indexer = 0;
  for (const auto &[name, value] : rows) {
    rs.AddNew();
    rs.Set("TableIndexer", ++indexer);
    rs.Set("Name", name);
    rs.Set("Value", value);
    rs.Update();
  }
}

// The rows of a name/value table of the result, by name.
std::map<std::string, dao::Value> NameValues(dao::Database &db, const std::string &table) {
  // The whole table is loaded and closed before a value is used, so the readers can ask for rows
  // in any order. Values stay dao::Value, which lets a reader tell a null from a text.
  std::map<std::string, dao::Value> rows;
  projecttables::ReadingTable(table, [&] {
    auto rs = projecttables::OpenKeyed(db, table);
    // Should a name occur twice, the later row wins, since the assignment overwrites the earlier
    // one.
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
      rows[rs->Fields("Name").Value().AsString()] = rs->Fields("Value").Value();
    rs->Close();
  });
  return rows;
}

// A row the writer always writes; its absence means the table is not the result's own.
const dao::Value &Row(const std::map<std::string, dao::Value> &rows, const std::string &table,
                      const std::string &name) {
  const auto it = rows.find(name);
  if (it == rows.end())
    vbrt::Raise(dao::errNoCurrentRecord, "The row \"" + name + "\" of the table '" + table + "' is missing.");
  // The reference points into the caller's map and holds only as long as that map does.
  return it->second;
}

} // namespace

namespace modResultsGalleryCode {

// Both output pointers are replaced, not written through: an object they pointed to before stays
// unchanged for whoever else still holds it.
void CloneTitlesAndAxisFormats(const clsTitles &titles, const clsAxisFormats &formats,
                               std::shared_ptr<clsTitles> &titlesCopy,
                               std::shared_ptr<clsAxisFormats> &formatsCopy) {
  titlesCopy = titles.Clone();
  formatsCopy = formats.Clone();
}

// The row names are a contract with ReadAResultGalleryGeneralInformation, letter for letter.
// Renaming one of the first seventeen makes results stored earlier raise an error on reading;
// renaming one of the six from "Decision Goal" on makes the reader pass over the stored value
// without a word.
void SaveAResultGalleryGeneralInformation(dao::Database &db, const clsResult &r) {
  auto text = [](auto value) { return projecttables::NumberText(value); };
  auto flag = [](bool value) { return projecttables::FlagText(value); };
  std::vector<std::pair<std::string, std::string>> rows{
      {"Result Type", text(r.ResultType())},
      {"Sample Design ID", text(r.SampleDesignID())},
      {"Media ID", text(r.MediaId())},
      {"Layer Design Name", r.LayerDesignName()},
      {"Contains New Sample Values", flag(r.ContainsNewSampleValues)},
      {"Number Of New Sample Values", text(r.NumberOfNewSampleValues)},
      {"Plot Ghost Samples", flag(r.PlotGhostSamples)},
      {"Print Layer With Sample", flag(r.PrintLayerWithSample)},
      {"Is Based On A Grid Definition", flag(r.IsBasedOnAGridDefinition)},
      {"Contains Estimated Values", flag(r.ContainsEstimatedValues)},
      {"Contains Block Inclusion Information", flag(r.ContainsBlockInclusionInformation)},
      {"Number Of Grid Values", text(r.NumberOfGridValues)},
      {"Number Of Point Values", text(r.NumberOfPointValues)},
      {"Contains Point Results", flag(r.ContainsPointResults)},
      {"Is A Line Graph", flag(r.IsALineGraph)},
      {"Number Of Rose Angles", text(r.NumberOfRoseAngles)},
      {"Number Of Rose Values Per Angle", text(r.NumberOfRoseValuesPerAngle)},
      {"Decision Goal", projecttables::RoundTripNumberText(r.DecisionGoal)},
      {"Decision Goal Description", r.DecisionGoalDescription},
      {"Number Of Blocks To Clean", text(r.NumberOfBlocksToClean)},
      {"Volume To Clean", projecttables::RoundTripNumberText(r.VolumeToClean)},
      {"Mass To Clean", projecttables::RoundTripNumberText(r.MassToClean)},
      {"Shows Pooled Data", flag(r.ShowsPooledData)}};
  // A result without this extent gets no rows for it, and the reader takes the absence of the
  // "Easting Minimum" row as the sign of that. The four rows must therefore be written together.
  // The prefix "Data Extent" gives "Data Extent Easting Minimum" and so on.
  auto extent = [&](const char *prefix, const std::shared_ptr<clsDataSpatialExtent> &e) {
    if (!e)
      return;
    const std::string p = prefix;
    rows.push_back({p + " Easting Minimum", text(e->EastingMinimum())});
    rows.push_back({p + " Easting Maximum", text(e->EastingMaximum())});
    rows.push_back({p + " Northing Minimum", text(e->NorthingMinimum())});
    rows.push_back({p + " Northing Maximum", text(e->NorthingMaximum())});
  };
  extent("Data Extent", r.DataExtent());
  extent("Site Boundaries", r.SiteBoundaries());
  // The table is replaced only after every row has been gathered, so an error while collecting the
  // values leaves an older table as it was. The Value field has an extra flag here and in the line
  // graph table, the two that hold free text; the grid table holds numbers only and goes without
  // it.
  auto rs =
      NewResultTable(db, r.Name() + " General Information",
                     {{"TableIndexer", dao::dbLong}, {"Name", dao::dbText}, {"Value", dao::dbText, true}});
  NameValueRows(*rs, rows);
  rs->Close();
}

// The reader requires all six rows and builds the table name from the result's own name, so
// `resultName` must be that name.
void SaveAResultGalleryGridDefinition(dao::Database &db, const clsGridDefinition &grid,
                                      const std::string &resultName) {
  auto text = [](auto value) { return projecttables::NumberText(value); };
  auto rs = NewResultTable(db, resultName + " Results Grid Definition",
                           {{"TableIndexer", dao::dbLong}, {"Name", dao::dbText}, {"Value", dao::dbText}});
  NameValueRows(*rs, {{"Number of X", text(grid.NumberOfX())},
                      {"Number of Y", text(grid.NumberOfY())},
                      {"X Begin", text(grid.Xbegin())},
                      {"X Size", text(grid.XSize())},
                      {"Y Begin", text(grid.Ybegin())},
                      {"Y Size", text(grid.YSize())}});
  rs->Close();
}

// The row numbers are the format: three rows for the graph, six for each line, then two for each
// point, line after line. Two lines of 3 and 4 points give rows 1-3, 4-9 and 10-15 for the lines,
// 16-21 for the first line's points and 22-29 for the second's. A row added or moved here needs
// the same change in the reader, and shifts the rows of graphs already stored.
void SaveAResultGalleryLineGraph(dao::Database &db, const clsGraphStructure &graph,
                                 const std::string &resultName) {
  using projecttables::NumberText;
  const auto line = [](const char *what, long l) { return std::string(what) + std::to_string(l); };
  std::vector<std::pair<std::string, std::string>> rows = {
      {"Number of Lines", NumberText(graph.NumberOfLines())},
      {"Create Legend", projecttables::BooleanText(graph.CreateLegend)},
      {"Scale To Unity", projecttables::BooleanText(graph.ScaleToUnity)}};
  for (long l = 1; l <= graph.NumberOfLines(); ++l) {
    rows.push_back({line("Number of Points In Line ", l), NumberText(graph.NumberOfValues(l))});
    rows.push_back({line("Line Style For Line ", l), NumberText(graph.LineStyle(l))});
    rows.push_back({line("Legend For Line ", l), graph.LegendName(l)});
    rows.push_back({line("Color For Line ", l), NumberText(graph.color(l))});
    rows.push_back({line("Line Type For Line ", l), NumberText(graph.LineType(l))});
    rows.push_back({line("Line Width For Line ", l), NumberText(graph.LineWidth(l))});
  }
  // A second pass over the lines puts the points behind every line's count, as the reader needs. A
  // line without points adds nothing here.
  for (long l = 1; l <= graph.NumberOfLines(); ++l)
    for (long p = 1; p <= graph.NumberOfValues(l); ++p) {
      const std::string point = std::to_string(p) + " in line " + std::to_string(l);
      rows.push_back({"X Value For Point " + point, projecttables::RoundTripNumberText(graph.XValues(l, p))});
      rows.push_back({"Y Value For Point " + point, projecttables::RoundTripNumberText(graph.YValues(l, p))});
    }
  auto rs =
      NewResultTable(db, resultName + " Results Line Graph",
                     {{"TableIndexer", dao::dbLong}, {"Name", dao::dbText}, {"Value", dao::dbText, true}});
  NameValueRows(*rs, rows);
  rs->Close();
}

void ReadAResultGalleryLineGraph(dao::Database &db, std::shared_ptr<clsGraphStructure> &graph,
                                 const std::string &resultName) {
  // The caller's pointer is replaced before anything is read, so after a failure it holds the new
  // graph, filled as far as the reading came, and not the former one.
  graph = std::make_shared<clsGraphStructure>();
  clsGraphStructure &g = *graph;
  const std::string table = resultName + " Results Line Graph";
  projecttables::ReadingTable(table, [&] {
    auto rs = projecttables::OpenKeyed(db, table);
    // Each call of `next` uses up one row, the first call taking row 1. The order of the calls
    // below is thus the writer's row order, and one call too many or too few would shift every
    // value after it.
    long k = 0;
    // The rows are found by their number alone, in the order they were written.
    const auto next = [&] {
      projecttables::SeekRowOrRaise(*rs, ++k);
      return rs->Fields("Value").Value();
    };
    const auto number = [&] { return projecttables::TextToLong(next()); };
    // The number of lines has to be set first, because both loops below run up to what the graph
    // then reports.
    g.setNumberOfLines(number());
    g.CreateLegend = projecttables::TextToBool(next());
    g.ScaleToUnity = projecttables::TextToBool(next());
    // Every count comes before any point: setting a count empties the point arrays.
    for (long l = 1; l <= g.NumberOfLines(); ++l) {
      g.setNumberOfValues(l, number());
      g.setLineStyle(l, number());
      // Fetched once into a variable, since a second call of `next` would already take the
      // colour's row. A null becomes an empty legend.
      const dao::Value legend = next();
      g.setLegendName(l, legend.IsNull() ? std::string() : legend.AsString());
      g.setcolor(l, number());
      g.setLineType(l, number());
      g.setLineWidth(l, number());
    }
    for (long l = 1; l <= g.NumberOfLines(); ++l)
      for (long p = 1; p <= g.NumberOfValues(l); ++p) {
        g.setXValues(l, p, projecttables::TextToDouble(next()));
        g.setYValues(l, p, projecttables::TextToDouble(next()));
      }
    rs->Close();
  });
}

} // namespace modResultsGalleryCode

namespace modResultsGalleryCode {

// The result must already have its name, as the table is found by it. Fields are assigned one
// after another, so when a required row is missing the error leaves the result with the fields
// before it already changed.
void ReadAResultGalleryGeneralInformation(dao::Database &db, clsResult &r) {
  const std::string table = r.Name() + " General Information";
  const auto rows = NameValues(db, table);
  // `number` and `flag` go through Row and so make a row required; the rows that may be absent are
  // tested with `given` first.
  const auto number = [&](const char *name) { return projecttables::TextToLong(Row(rows, table, name)); };
  const auto flag = [&](const char *name) { return projecttables::TextToBool(Row(rows, table, name)); };
  r.setResultType(number("Result Type"));
  r.setSampleDesignID(number("Sample Design ID"));
  r.setMediaId(number("Media ID"));
  r.setLayerDesignName(Row(rows, table, "Layer Design Name").AsString());
  r.ContainsNewSampleValues = flag("Contains New Sample Values");
  r.NumberOfNewSampleValues = number("Number Of New Sample Values");
  r.PlotGhostSamples = flag("Plot Ghost Samples");
  r.PrintLayerWithSample = flag("Print Layer With Sample");
  r.IsBasedOnAGridDefinition = flag("Is Based On A Grid Definition");
  r.ContainsEstimatedValues = flag("Contains Estimated Values");
  r.ContainsBlockInclusionInformation = flag("Contains Block Inclusion Information");
  r.NumberOfGridValues = number("Number Of Grid Values");
  r.NumberOfPointValues = number("Number Of Point Values");
  r.ContainsPointResults = flag("Contains Point Results");
  r.IsALineGraph = flag("Is A Line Graph");
  r.NumberOfRoseAngles = number("Number Of Rose Angles");
  r.NumberOfRoseValuesPerAngle = number("Number Of Rose Values Per Angle");
  // A result stored before the decision values were kept has none of these rows: it keeps
  // what it holds.
  const auto given = [&](const char *name) { return rows.count(name) > 0; };
  // Each row is tested by itself, so a table with only some of them still fills what it has. The
  // test also keeps `rows.at` from throwing.
  if (given("Decision Goal"))
    r.DecisionGoal = projecttables::TextToDouble(rows.at("Decision Goal"));
  if (given("Decision Goal Description"))
    r.DecisionGoalDescription =
        rows.at("Decision Goal Description").IsNull() ? "" : rows.at("Decision Goal Description").AsString();
  if (given("Number Of Blocks To Clean"))
    r.NumberOfBlocksToClean = number("Number Of Blocks To Clean");
  if (given("Volume To Clean"))
    r.VolumeToClean = projecttables::TextToDouble(rows.at("Volume To Clean"));
  if (given("Mass To Clean"))
    r.MassToClean = projecttables::TextToDouble(rows.at("Mass To Clean"));
  if (given("Shows Pooled Data"))
    r.ShowsPooledData = flag("Shows Pooled Data");
  // An extent the writer had is filled in place; one it did not have stays as it is.
  const auto extent = [&](const std::string &prefix, std::shared_ptr<clsDataSpatialExtent> e, auto set) {
    // One row stands for all four, because the writer adds them together. Once it is found the
    // other three are required, and a missing one raises an error.
    if (!rows.count(prefix + " Easting Minimum"))
      return;
    // An extent the result already has is changed in the object itself, so anyone sharing that
    // object sees the new limits.
    if (!e)
      e = std::make_shared<clsDataSpatialExtent>();
    const auto value = [&](const char *what) {
      return projecttables::TextToDouble(Row(rows, table, prefix + " " + what));
    };
    e->setEastingMinimum(value("Easting Minimum"));
    e->setEastingMaximum(value("Easting Maximum"));
    e->setNorthingMinimum(value("Northing Minimum"));
    e->setNorthingMaximum(value("Northing Maximum"));
    set(e);
  };
  // The setter matters when the result had no extent and one was made; otherwise it hands back the
  // same pointer.
  extent("Data Extent", r.DataExtent(), [&](auto e) { r.setDataExtent(e); });
  extent("Site Boundaries", r.SiteBoundaries(), [&](auto e) { r.setSiteBoundaries(e); });
}

void ReadAResultGalleryGridDefinition(dao::Database &db, clsResult &r) {
  const std::string table = r.Name() + " Results Grid Definition";
  const auto rows = NameValues(db, table);
  const auto number = [&](const char *name) { return projecttables::TextToDouble(Row(rows, table, name)); };
  // A grid the result already has is filled in place, and whoever shares it sees the change,
  // including the static mark set at the end.
  std::shared_ptr<clsGridDefinition> grid = r.GridDefinition();
  if (!grid) {
    grid = std::make_shared<clsGridDefinition>();
    // The new grid is attached before its values are read, so if a row is missing the result is
    // left with a grid filled only in part.
    r.setGridDefinition(grid);
  }
  grid->setNumberOfX(projecttables::TextToLong(Row(rows, table, "Number of X")));
  grid->setNumberOfY(projecttables::TextToLong(Row(rows, table, "Number of Y")));
  grid->setXbegin(number("X Begin"));
  grid->setXSize(number("X Size"));
  grid->setYbegin(number("Y Begin"));
  grid->setYSize(number("Y Size"));
  // The grid of a stored result is its own: the grid step does not change it.
  grid->setGridIsStatic(true);
}

} // namespace modResultsGalleryCode
