/*
 * Builds two tables of menu rules, the standard one and the one for a site without data, and hands
 * out the one asked for. The ...Rows functions list the controls with one condition per table, and
 * BuildMenuRules picks a column and joins the groups in a fixed order. The tables hold conditions,
 * not results, so one table serves every run. Row order is part of the logic: some conditions read
 * back what an earlier rule set, and a later row for the same control and property overrides an
 * earlier one.
 */
#include "main/ui/commandstate/MenuRules.h"

namespace commandstate {

namespace {

using X = const RuleContext &;

Truth NoCanvas(X x) {
  return x.run.NoCanvasEvent;
}
Truth NoCanvasAndShown(X x) {
  return And({x.run.NoCanvasEvent, PictureShown(x.in)});
}
// A pooled entry passes even when Assigned is false for it.
Truth AssignedOrPooled(X x) {
  return Or({Assigned(x.in), Pooled(x.in)});
}
Truth CompatibleNoCanvasShown(X x) {
  return And({Compatible(x.in), x.run.NoCanvasEvent, PictureShown(x.in)});
}
// Reads the control as it stands at that moment, so the rule that sets the named control must come
// earlier in the run. If the control does not exist the result is empty.
Truth OwnEnabled(X x, const char *control) {
  return x.Own(control, Property::Enabled);
}

const Condition kTrue = Always(true);
const Condition kFalse = Always(false);
// An empty function, which ColumnOf takes as no rule at all. It differs from kFalse, which
// switches the property off.
const Condition kNotSet;

// In each row the third entry is the standard condition and the fourth the one for a site without
// data. mnuShowCDF copies the state of ShowHistogramMenu, so its row has to stay after that one.
std::vector<RuleRow> FileAndGraphicsRows() {
  return {
      {{"FileMenu", "OpenWorkspaceMenu", "NewMenu", "ExitMenu", "PrintMenu", "SaveAsMenu", "SaveWorkspace",
        "CloseMenu", "PageSetupMenu", "mnuImportData", "mnuPreviousWorkspaceNames", "importbarseparator",
        "importorseparatorbar2"},
       Property::Enabled,
       NoCanvas,
       NoCanvas},
      {{"GraphicsMenu"}, Property::Visible, kTrue, kTrue},
      {{"GraphicsMenu"}, Property::Enabled, NoCanvas, NoCanvas},
      {{"SetCircleRadiusMenu"}, Property::Enabled, NoCanvasAndShown, NoCanvasAndShown},
      {{"mnuViewMorvel"}, Property::Enabled, NoCanvas, kFalse},
      {{"ShowHistogramMenu"},
       Property::Enabled,
       [](X x) {
         // The Or refuses just one combination: a pooled entry with picture content 1. A pooled
         // entry with other content, or a single analyte with content 1, gets past it.
         return And({Not(GalleryData(x.in)), PictureShown(x.in), x.in.projectFileType == 1,
                     x.run.ContentNotIn_5_12_13_40, Or({Not(Pooled(x.in)), Not(ContentIs(x.in, {1}))})});
       },
       kFalse},
      {{"mnuShowCDF"}, Property::Enabled, [](X x) { return OwnEnabled(x, "ShowHistogramMenu"); }, kFalse},
  };
}

// Each row here is kFalse in the second column, so a site without data has all these items
// disabled.
std::vector<RuleRow> SetupRows() {
  return {
      {{"mnuSetup"}, Property::Enabled, NoCanvas, kFalse},
      {{"mnuHumanHealthRiskSetup"},
       Property::Enabled,
       [](X x) {
         return And({x.in.mediaAreAvailableForHumanHealth, x.run.NoCanvasEvent});
       },
       kFalse},
      {{"mnuEcologicalRiskSetup"},
       Property::Enabled,
       [](X x) {
         return And({x.in.mediaAreAvailableForEcological, x.run.NoCanvasEvent});
       },
       kFalse},
      {{"mnuMARSSIMDataAnalysis"},
       Property::Enabled,
       [](X x) -> Truth {
         // Tested before the dereference. Without the collection the menu keeps its state; with 0
         // locked designs it is disabled, and with 2 it is enabled if no canvas tool is active and
         // there is measured data.
         if (!x.in.numberOfLockedDesigns)
           return std::nullopt;
         return *x.in.numberOfLockedDesigns > 0 && x.run.NoCanvasEvent && x.in.projectHasMeasuredData;
       },
       kFalse},
      {{"mnuCustomAnalysis"},
       Property::Enabled,
       [](X x) -> Truth { return x.in.projectHasMeasuredData; },
       kFalse},
      {{"mnuDCGLScreens", "mnuSetupDCGLScreens", "mnuViewDCGLScreens", "mnuScreenDCGLScreens",
        "mnuDeleteDCGLScreens"},
       Property::Enabled,
       [](X x) -> Truth {
         return And({x.in.projectHasMeasuredData, x.run.NoCanvasEvent});
       },
       kFalse},
  };
}

// ToolicologicalLinkMenu has two Enabled rows. In the standard table the first disables it, and
// that stands if the later condition cannot be evaluated. In the other table the first row is
// kNotSet and the later one does the disabling.
std::vector<RuleRow> HumanHealthRows() {
  const Condition humanHealth = [](X x) { return AnalysisIs(x.in, {2}); };
  return {
      {{"mnuHumanHealthRisk"}, Property::Visible, humanHealth, kFalse},
      {{"mnuHumanHealthRisk"},
       Property::Enabled,
       [](X x) {
         return And({AnalysisIs(x.in, {2}), x.run.NoCanvasEvent});
       },
       kFalse},
      {{"CalculateRBGsMenu", "ScreenMenu", "DataRiskMenu"},
       Property::Enabled,
       [](X x) {
         // All four must hold: a compatible medium, a shown picture, no active canvas tool, and an
         // analyte that is assigned or pooled.
         return And({Compatible(x.in), PictureShown(x.in), x.run.NoCanvasEvent, AssignedOrPooled(x)});
       },
       kFalse},
      {{"mnuConfigureHumanHealth"}, Property::Enabled, CompatibleNoCanvasShown, kFalse},
      {{"ToxicologicalLinkMenu"}, Property::Enabled, kFalse, kNotSet},
      {{"ScenarioParametersMenu"},
       Property::Enabled,
       [](X x) {
         return And({Compatible(x.in), Not(Geobayesian(x.in)), AnalysisIs(x.in, {2})});
       },
       kFalse},
      {{"ToxicologicalParametersMenu"},
       Property::Enabled,
       [](X x) {
         return And({Not(Geobayesian(x.in)), x.in.projectFileType == 1, AnalysisIs(x.in, {2})});
       },
       kFalse},
      {{"ToxicologicalLinkMenu"},
       Property::Enabled,
       [](X x) {
         // Analysis 3 is accepted here, but the Visible row at the end of this group accepts only
         // 2 with project type 1, so under analysis 3 the item stays hidden.
         return And({Compatible(x.in), MediumIs(x.in, {1, 2, 3, 4}), AnalysisIs(x.in, {2, 3})});
       },
       kFalse},
      {{"mnuTargetRisk"}, Property::Enabled, humanHealth, kFalse},
      {{"ToxicologicalLinkMenu", "mnuTargetRisk", "ScenarioParametersMenu", "ToxicologicalParametersMenu"},
       Property::Visible,
       [](X x) {
         return And({AnalysisIs(x.in, {2}), x.in.projectFileType == 1});
       },
       kFalse},
  };
}

// Several rows copy the state of another control instead of repeating its condition, so a change
// to that control's rule carries over to them.
std::vector<RuleRow> EcologicalRows() {
  return {
      {{"mnuEcological"}, Property::Visible, [](X x) { return AnalysisIs(x.in, {3}); }, kFalse},
      {{"mnuEcological"},
       Property::Enabled,
       [](X x) {
         return And({AnalysisIs(x.in, {3}), x.run.NoCanvasEvent});
       },
       kFalse},
      {{"mnuViewBenchmarks"},
       Property::Enabled,
       [](X x) {
         return And({Compatible(x.in), PictureShown(x.in), AssignedOrPooled(x)});
       },
       kFalse},
      {{"mnuBenchmarkScreen"},
       Property::Enabled,
       [](X x) {
         // TableScreenTool is a control outside this table; its setting must be final before the
         // menu rules run. The picture test is added on top of it.
         return And({OwnEnabled(x, "TableScreenTool"), PictureShown(x.in)});
       },
       kFalse},
      {{"mnuCalculateRatios"},
       Property::Enabled,
       [](X x) {
         return And({OwnEnabled(x, "DataRiskTool"), PictureShown(x.in)});
       },
       kFalse},
      {{"mnuShowBenchmarkHistogram", "mnuShowTRVValues", "mnuShowTRVHistogram"},
       Property::Enabled,
       [](X x) {
         // AssignedOrPooled would not do here, as these items are refused for the pooled entry.
         return And({Compatible(x.in), Assigned(x.in), Not(Pooled(x.in))});
       },
       kFalse},
      // The risk ratios and radiation doses take the daily dose's analytes and concentrations.
      {{"mnuShowDailyRiskRatio", "mnuShowDailyRadDose"},
       Property::Enabled,
       [](X x) { return OwnEnabled(x, "mnuShowDailyExposureDose"); },
       kFalse},
      {{"mnuConfigureEcologicalRisk"}, Property::Enabled, CompatibleNoCanvasShown, kFalse},
      {{"mnuEcoBrowse"}, Property::Enabled, NoCanvas, kFalse},
      {{"mnuSingleContaminantRematch"}, Property::Enabled, [](X x) { return Compatible(x.in); }, kFalse},
  };
}

// The Visible row has to stay in this group, which BuildMenuRules places directly before the
// caption rule that reads it back.
std::vector<RuleRow> CustomRows() {
  return {
      {{"mnuCustom"},
       Property::Enabled,
       [](X x) {
         return And({Custom(x.in), x.run.NoCanvasEvent});
       },
       kFalse},
      {{"mnuCustom"}, Property::Visible, [](X x) { return Custom(x.in); }, kFalse},
  };
}

// Right after the Custom menu's Visible is set: while the menu is shown, its caption names
// the selected analysis.
CommandRule CustomCaptionRule() {
  CommandRule rule;
  rule.control = "mnuCustom";
  // Reads the Visible setting made just before, so a hidden menu keeps its old caption. If the
  // menu does not exist the test is empty and counts as passed, but then no control is found to
  // caption.
  rule.groups = {GroupTest{[](X x) { return x.Own("mnuCustom", Property::Visible); }}};
  rule.caption = [](X x) -> std::optional<QString> {
    // Without a name no caption is set, and the menu keeps the one it has.
    if (!x.in.selectedAnalysisName)
      return std::nullopt;
    return CustomMenuCaption(QString::fromStdString(*x.in.selectedAnalysisName));
  };
  return rule;
}

std::vector<RuleRow> CustomItemRows() {
  return {
      {{"mnuConfigureCustomAnalysis"}, Property::Enabled, CompatibleNoCanvasShown, kFalse},
      {{"mnuViewCustomValues"},
       Property::Enabled,
       [](X x) {
         return And({AssignedOrPooled(x), x.run.NoCanvasEvent, PictureShown(x.in), Not(Geobayesian(x.in))});
       },
       kFalse},
      {{"mnuRematchThisContaminant"},
       Property::Enabled,
       [](X x) {
         // Does not ask whether the analyte is assigned, so an unassigned one can still be
         // rematched.
         return And({Not(GalleryData(x.in)), x.run.NoCanvasEvent, Not(Geobayesian(x.in))});
       },
       kFalse},
      {{"mnuScreenAgainstCustomValues"},
       Property::Enabled,
       [](X x) { return OwnEnabled(x, "TableScreenTool"); },
       kFalse},
      {{"mnuGeobayesian", "mnuCreateANewPrior"}, Property::Enabled, NoCanvas, NoCanvas},
  };
}

std::vector<RuleRow> ReportRows() {
  // Used in both columns, as reports do not depend on sample data. A missing report collection
  // leaves the three items as they are, while a count of 0 disables them.
  const Condition withReports = [](X x) -> Truth {
    if (!x.in.numberOfHTMLReports)
      return std::nullopt;
    return *x.in.numberOfHTMLReports > 0 && x.run.NoCanvasEvent;
  };
  return {
      {{"mnureports", "mnuChangeReport", "mnuShowReport", "mnuBringReportViewerToFront", "mnuReportName"},
       Property::Enabled,
       NoCanvas,
       NoCanvas},
      {{"mnuSaveReport", "mnuSaveAllReports", "mnuPrintReport"}, Property::Enabled, withReports, withReports},
  };
}

std::vector<RuleRow> StatisticsRows() {
  // Shared by the paired statistics and the three tests. The lambda for mnuPairedStatistics
  // captures it by value, because this local is gone by the time the rules run.
  const Condition pictureStatistics = [](X x) {
    return And({Not(GalleryData(x.in)), Not(Geobayesian(x.in)), x.run.NoCanvasEvent, PictureShown(x.in),
                x.run.ContentNotIn_5_12_13_40});
  };
  return {
      {{"mnuStatistics"}, Property::Visible, kTrue, kTrue},
      {{"mnuPairedStatistics", "mnuUnivariateStatistics"}, Property::Visible, kTrue, kFalse},
      // The menu itself and its sample size calculators stay open beside the error screen:
      // no calculation runs there, and the items that need the picture say so themselves.
      {{"mnuStatistics"},
       Property::Enabled,
       [](X x) {
         return And({x.run.NoCanvasEvent, x.run.ContentNotIn_5_12_13_40});
       },
       NoCanvas},
      {{"mnuUnivariateStatistics"},
       Property::Enabled,
       [](X x) {
         // Unlike pictureStatistics, this has no Geobayesian test, so univariate statistics stay
         // available in that case.
         return And({Not(GalleryData(x.in)), x.run.NoCanvasEvent, PictureShown(x.in),
                     x.run.ContentNotIn_5_12_13_40});
       },
       kFalse},
      // The pooled entry holds no samples of its own to count into a histogram.
      {{"mnuHistogramStatistics"},
       Property::Enabled,
       [](X x) {
         // Leaves out ContentNotIn_5_12_13_40, which the neighbouring rows require, and refuses
         // the pooled entry instead.
         return And({Not(GalleryData(x.in)), Not(Geobayesian(x.in)), x.run.NoCanvasEvent, PictureShown(x.in),
                     Not(Pooled(x.in))});
       },
       kFalse},
      {{"mnuPairedStatistics"},
       Property::Enabled,
       [pictureStatistics](X x) {
         return And({pictureStatistics(x), Not(Pooled(x.in))});
       },
       kFalse},
      {{"mnuSignTest", "mnuWilcoxonRankSumTest", "mnuQuantileTest"},
       Property::Enabled,
       pictureStatistics,
       kFalse},
      {{"mnuNumberOfSamples"}, Property::Visible, kTrue, kTrue},
      {{"mnuNumberOfSamples"},
       Property::Enabled,
       [](X x) {
         // Needs no shown picture, in line with the menu's own rule above.
         return And({Not(GalleryData(x.in)), Not(Geobayesian(x.in)), x.run.NoCanvasEvent});
       },
       NoCanvas},
      {{"mnuSignTestNumberOfSamples", "mnuWilcoxonRankNumberofSamples"},
       Property::Enabled,
       NoCanvas,
       NoCanvas},
  };
}

// For a site without data, kNotSet on spr and SeparatorBar11 keeps them hidden as
// SeparatorsAfterToolBar left them earlier in the run; kTrue there would bring them back.
// InformationMenu follows InformationTool, which must be set before this table runs.
std::vector<RuleRow> ToolsRows() {
  const Condition measured = [](X x) -> Truth { return x.in.projectHasMeasuredData; };
  return {
      {{"ToolsMenu"}, Property::Visible, kTrue, kTrue},
      {{"InformationMenu"}, Property::Visible, kTrue, kFalse},
      {{"mnuImportNewData"}, Property::Visible, kTrue, kTrue},
      {{"ContaminantMangerMenu", "mnuLegendManager"}, Property::Visible, kTrue, kFalse},
      // Open beside the error screen too, where no calculation runs; the legend manager and the
      // information window need the picture.
      {{"ToolsMenu"}, Property::Enabled, NoCanvas, NoCanvas},
      {{"InformationMenu"}, Property::Enabled, [](X x) { return OwnEnabled(x, "InformationTool"); }, kFalse},
      {{"ContaminantMangerMenu"}, Property::Enabled, NoCanvas, kFalse},
      {{"mnuLegendManager"}, Property::Enabled, NoCanvasAndShown, kFalse},
      {{"mnuSetupGeoBayesianApproach"}, Property::Enabled, NoCanvas, NoCanvas},
      {{"mnuEditData"}, Property::Visible, measured, kFalse},
      {{"mnuEditData"},
       Property::Enabled,
       [](X x) {
         // Does not test for measured data, as the Visible row for the same item already hides it
         // when there is none.
         return And({Not(GalleryData(x.in)), x.run.NoCanvasEvent, Not(Geobayesian(x.in))});
       },
       kFalse},
      {{"mnuImportNewData"}, Property::Enabled, NoCanvas, NoCanvas},
      {{"mnuAddANewContaminant"}, Property::Visible, measured, kFalse},
      {{"mnuAddANewContaminant"},
       Property::Enabled,
       [](X x) -> Truth { return x.run.NoCanvasEvent && x.in.projectHasMeasuredData; },
       kFalse},
      {{"mnuShowOpenDialogueAtStartup"}, Property::Enabled, NoCanvas, NoCanvas},
      {{"mnuSearchLabels"}, Property::Visible, kTrue, kFalse},
      {{"mnuSearchLabels"},
       Property::Enabled,
       [](X x) {
         // Label search needs a flat picture whose content has a legend. In the other column the
         // item is hidden by the row before, so its Enabled is left alone.
         return And({Not(Geobayesian(x.in)), Not(GalleryData(x.in)), x.run.NoCanvasEvent,
                     Not(NoLegendContent(x.in)), !x.in.showPicturesIn3D});
       },
       kNotSet},
      {{"spr", "SeparatorBar11"}, Property::Visible, kTrue, kNotSet},
      {{"HelpMenu"}, Property::Enabled, kTrue, kTrue},
  };
}

std::vector<CommandRule> BuildMenuRules(bool emptyFile) {
  std::vector<CommandRule> rules;
  // CustomRows must be the last group of this loop, so that the caption rule follows the rows that
  // set mnuCustom.
  for (auto rows : {FileAndGraphicsRows, SetupRows, HumanHealthRows, EcologicalRows, CustomRows})
    Append(rules, ColumnOf(rows(), emptyFile));
  // The table for a site without data hides mnuCustom, so it needs no caption.
  if (!emptyFile)
    rules.push_back(CustomCaptionRule());
  for (auto rows : {CustomItemRows, ReportRows, StatisticsRows, ToolsRows})
    Append(rules, ColumnOf(rows(), emptyFile));
  return rules;
}

} // namespace

QString CustomMenuCaption(const QString &analysisName) {
  // A name of 25 characters stays whole, while one of 26 becomes its first 12 plus three dots, 15
  // in all. The cut comes before the ampersands are doubled, so it cannot split a pair and the
  // added ones do not count towards the limit.
  const QString shown = analysisName.size() <= 25 ? analysisName : analysisName.left(12) + "...";
  // An ampersand in the name is shown as itself, not taken as the menu's access key.
  return QString(shown).replace('&', "&&");
}

const std::vector<CommandRule> &MenuRules(bool emptyFile) {
  // Both tables are built on the first call, whichever is asked for, and then kept. They copy
  // kTrue, kFalse and kNotSet, so that first call must come after this file's constants are
  // initialized; an unconstructed constant could not be copied reliably.
  static const std::vector<CommandRule> standard = BuildMenuRules(false);
  static const std::vector<CommandRule> empty = BuildMenuRules(true);
  return emptyFile ? empty : standard;
}

} // namespace commandstate
