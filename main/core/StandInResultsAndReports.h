/*
 * Keeps stored results and HTML reports in memory as records of getters and setters, grouped in
 * two collections that file each record under its own name. A record is therefore named first and
 * added second: the key is taken once, at the add, and a later rename does not reach it. Records
 * are held by shared pointers, so a caller that obtains one edits the stored object itself. The
 * report collection also tells which report is current, reading that from the records' own active
 * flags instead of keeping a separate pointer.
 */
#pragma once
// STAND-IN for the results gallery and HTML report records until their own subsystems
// are in the tree: the fields and collection members that the state and the project
// file tables use.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"

// A declaration is enough for this and the next type because the records hold them by shared
// pointer; code that creates or reads one needs its full definition.
class clsDataSpatialExtent;
class clsGridDefinition;

class clsDataSpatialExtent;

// Numbers and flags start at zero or false and the three pointers start null, so a reader tests an
// extent or grid definition before using it.
class clsResult {
public:
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }
  long ResultType() const { return mvarResultType; }
  void setResultType(long value) { mvarResultType = value; }
  long SampleDesignID() const { return mvarSampleDesignID; }
  void setSampleDesignID(long value) { mvarSampleDesignID = value; }
  const std::string &LayerDesignName() const { return mvarLayerDesignName; }
  void setLayerDesignName(const std::string &value) { mvarLayerDesignName = value; }
  // The extent of the stored result's data; it bounds the site while the result is shown.
  const std::shared_ptr<clsDataSpatialExtent> &DataExtent() const { return mvarDataExtent; }
  void setDataExtent(std::shared_ptr<clsDataSpatialExtent> value) { mvarDataExtent = std::move(value); }
  // What the results gallery step records of the picture it stores.
  const std::shared_ptr<clsDataSpatialExtent> &SiteBoundaries() const { return mvarSiteBoundaries; }
  void setSiteBoundaries(std::shared_ptr<clsDataSpatialExtent> value) { mvarSiteBoundaries = std::move(value); }
  const std::shared_ptr<clsGridDefinition> &GridDefinition() const { return mvarGridDefinition; }
  void setGridDefinition(std::shared_ptr<clsGridDefinition> value) { mvarGridDefinition = std::move(value); }
  long MediaId() const { return mvarMediaId; }
  void setMediaId(long value) { mvarMediaId = value; }
  bool ContainsNewSampleValues = false;
  long NumberOfNewSampleValues = 0;
  bool PlotGhostSamples = false;
  bool PrintLayerWithSample = false;
  bool IsBasedOnAGridDefinition = false;
  bool ContainsEstimatedValues = false;
  bool ContainsBlockInclusionInformation = false;
  long NumberOfGridValues = 0;
  long NumberOfPointValues = 0;
  bool ContainsPointResults = false;
  bool IsALineGraph = false;
  long NumberOfRoseAngles = 0;
  long NumberOfRoseValuesPerAngle = 0;

private:
  std::string mvarName;
  long mvarResultType = 0;
  long mvarSampleDesignID = 0;
  std::string mvarLayerDesignName;
  std::shared_ptr<clsDataSpatialExtent> mvarDataExtent;
  std::shared_ptr<clsDataSpatialExtent> mvarSiteBoundaries;
  std::shared_ptr<clsGridDefinition> mvarGridDefinition;
  long mvarMediaId = 0;
};

class colResults {
public:
  // A name already present raises the collection's duplicate-key error (457).
  void AddExistingResult(std::shared_ptr<clsResult> result) {
    // Copied out before the move: the order in which call arguments are evaluated is not fixed, so
    // reading the name inside the Add call could meet a pointer already emptied. The result must
    // not be null.
    const std::string key = result->Name();
    mCol.Add(key, std::move(result));
  }
  const std::shared_ptr<clsResult> &Item(const std::string &name) const { return mCol.Item(name); }
  const std::shared_ptr<clsResult> &Item(long position) const { return mCol.Item(position); }
  long Count() const { return mCol.Count(); }
  // Drops only the collection's hold; the result lives on while another shared pointer refers to
  // it.
  void Remove(const std::string &name) { mCol.Remove(name); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsResult>> mCol;
};

class clsHTMLReport {
public:
  const std::string &ReportName() const { return mvarReportName; }
  void setReportName(const std::string &value) { mvarReportName = value; }
  const std::string &ReportDirectory() const { return mvarReportDirectory; }
  void setReportDirectory(const std::string &value) { mvarReportDirectory = value; }
  long NumberOfJPG() const { return mvarNumberOfJPG; }
  void setNumberOfJPG(long value) { mvarNumberOfJPG = value; }
  bool Active() const { return mvarActive; }
  void setActive(bool value) { mvarActive = value; }
  // Joins the two texts as they are, so the directory has to end with its separator: "/r/" and
  // "a.htm" give "/r/a.htm".
  std::string FullReportName() const { return mvarReportDirectory + mvarReportName; }
  // Puts the working copy in the same directory under a different name: "/r/" and "a.htm" give
  // "/r/tempa.htm".
  std::string WorkingReportName() const { return mvarReportDirectory + "temp" + mvarReportName; }

private:
  std::string mvarReportName;
  std::string mvarReportDirectory;
  long mvarNumberOfJPG = 0;
  bool mvarActive = false;
};

class colHTMLReports {
public:
  void Add(std::shared_ptr<clsHTMLReport> report) {
    // The name must be set before this call, and a second report of the same name raises the
    // duplicate-key error. Adding leaves the active flag as the record brings it, so it does not
    // make the report current.
    const std::string key = report->ReportName();
    mCol.Add(key, std::move(report));
  }
  const std::shared_ptr<clsHTMLReport> &Item(const std::string &name) const { return mCol.Item(name); }
  const std::shared_ptr<clsHTMLReport> &Item(long position) const { return mCol.Item(position); }
  long Count() const { return mCol.Count(); }
  void Remove(const std::string &name) { mCol.Remove(name); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

  const std::string &RiskSupportDirectory() const { return mvarRiskSupportDirectory; }
  void setRiskSupportDirectory(const std::string &value) { mvarRiskSupportDirectory = value; }
  // The first active report, none when no report is active.
  std::shared_ptr<clsHTMLReport> CurrentHTMLReport() const {
    for (const auto &report : mCol)
      if (report->Active())
        return report;
    // Also reached with an empty collection. The method returns by value because there is no
    // stored pointer to refer to in this case.
    return nullptr;
  }
  void ChangeCurrentReport(const std::string &name) {
    // Writes the flag of every report, which switches the former one off in the same pass. With
    // "a" active, asking for "b" turns "a" off and "b" on; a name that matches no report leaves
    // all inactive, and CurrentHTMLReport then gives null.
    for (const auto &report : mCol)
      report->setActive(report->ReportName() == name);
  }

private:
  KeyedCollection<std::shared_ptr<clsHTMLReport>> mCol;
  std::string mvarRiskSupportDirectory;
};
