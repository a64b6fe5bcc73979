#pragma once
// A modelling core for tests: records the inclusion requests, and takes every contaminant
// of the medium into a pooled computation. The decision goal is the scripted one (or the
// scripted error); the statistics reports are recorded in the order asked.
#include <optional>
#include <string>
#include <vector>

#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/ModellingCore.h"

class ModellingCoreFake : public model::ModellingCore {
public:
  void ConfigureSpatialInclusions(long pictureContent, const colLayer *, const clsGridDefinition *,
                                  clsErrorReport &, const clsMediaData &) override {
    ++inclusionRuns;
    lastInclusionContent = pictureContent;
  }
  void SelectPooledContaminantsByRiskType(const kova::Session &, long, long, long mediumId,
                                          const std::vector<std::vector<long>> &contaminantsOfMedium,
                                          long &count, std::vector<long> &list, clsErrorReport &) override {
    list.assign(1, 0);
    if (mediumId >= 0 && mediumId < static_cast<long>(contaminantsOfMedium.size())) {
      const auto &members = contaminantsOfMedium[static_cast<size_t>(mediumId)];
      for (size_t i = 1; i < members.size(); ++i)
        list.push_back(members[i]);
    }
    count = static_cast<long>(list.size()) - 1;
  }

  void DetermineDecisionGoal(kova::Session &session, clsErrorReport &errors, bool showGoal) override {
    decisionGoalRuns.push_back(showGoal);
    goalSessions.push_back(&session);
    if (goalErrorId != 0) {
      errors.setErrorID(goalErrorId);
      return;
    }
    if (auto &design = session.Records().remedialDesign) {
      design->setTheDecisionGoal(goal);
      design->setDecisionGoalDescription(goalDescription);
    }
  }
  void ReportModelValueStatistics(const std::vector<double> &, const clsGridDefinition *, const colLayer *,
                                  const std::vector<bool> &, const std::string &contaminantName,
                                  const colHTMLReports &, clsErrorReport &errors) override {
    reports.push_back({"model values", contaminantName, {}});
    Refuse(errors);
  }
  void ReportDataStatistics(const kova::Session &, const CurrentAnalyteData &, const clsMediaData &,
                            const ProjectContaminantList &, const colHTMLReports &,
                            clsErrorReport &errors) override {
    reports.push_back({"data", "", {}});
    Refuse(errors);
  }
  void ReportSelectedDataStatistics(const CurrentAnalyteData &, const std::vector<bool> &included,
                                    const std::string &contaminantName, const colHTMLReports &,
                                    clsErrorReport &errors) override {
    reports.push_back({"selected data", contaminantName, included});
    Refuse(errors);
  }
  // What the statistics leave in the record as -1 when they do not show (none: they show;
  // an empty text: a cancel).
  std::optional<std::string> statisticsRefusal;
  void Refuse(clsErrorReport &errors) const {
    if (!statisticsRefusal)
      return;
    errors.setErrorDescription(*statisticsRefusal);
    errors.setErrorID(-1);
  }

  long inclusionRuns = 0;
  long lastInclusionContent = 0;
  // The decision goal: the show-goal flag of each request, and what it gives.
  std::vector<bool> decisionGoalRuns;
  // The session each decision goal was asked for.
  std::vector<const kova::Session *> goalSessions;
  long goalErrorId = 0;
  double goal = 0;
  std::string goalDescription;
  // One entry per statistics report asked for.
  struct Report {
    std::string kind;
    std::string contaminantName;
    std::vector<bool> included;
  };
  std::vector<Report> reports;
};
