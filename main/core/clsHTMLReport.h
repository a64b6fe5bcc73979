#pragma once
// The project's HTML reports: name, folder, working copy, picture count and which one is
// current, with the risk support folder.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"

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
  std::string FullReportName() const { return mvarReportDirectory + mvarReportName; }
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
    const std::string key = report->ReportName();
    mCol.Add(key, std::move(report));
  }
  const std::shared_ptr<clsHTMLReport> &Item(const std::string &name) const { return mCol.Item(name); }
  const std::shared_ptr<clsHTMLReport> &Item(long position) const { return mCol.Item(position); }
  long Count() const { return mCol.Count(); }
  void Remove(const std::string &name) { mCol.Remove(name); }
  void Remove(long position) { mCol.Remove(position); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

  const std::string &RiskSupportDirectory() const { return mvarRiskSupportDirectory; }
  void setRiskSupportDirectory(const std::string &value) { mvarRiskSupportDirectory = value; }
  // The first active report, none when no report is active.
  std::shared_ptr<clsHTMLReport> CurrentHTMLReport() const {
    for (const auto &report : mCol)
      if (report->Active())
        return report;
    return nullptr;
  }
  // The name, folder and full working copy path of the current report; empty texts when
  // no report is current.
  std::string CurrentReportName() const {
    const auto report = CurrentHTMLReport();
    return report ? report->ReportName() : std::string();
  }
  std::string CurrentReportDirectory() const {
    const auto report = CurrentHTMLReport();
    return report ? report->ReportDirectory() : std::string();
  }
  std::string CurrentWorkingReportName() const {
    const auto report = CurrentHTMLReport();
    return report ? report->WorkingReportName() : std::string();
  }
  // Makes the report of that name the current one; an empty name leaves none current.
  void ChangeCurrentReport(const std::string &name) {
    for (const auto &report : mCol)
      report->setActive(report->ReportName() == name);
  }

private:
  KeyedCollection<std::shared_ptr<clsHTMLReport>> mCol;
  std::string mvarRiskSupportDirectory;
};
