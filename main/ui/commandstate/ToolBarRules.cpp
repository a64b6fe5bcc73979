/*
 * Builds the rule tables of the tool bar and of the combo boxes, one of each for the standard
 * rules and one for a site without data. Small builders return the rules for one group of
 * controls, and the tool bar's groups are appended in the order they have to take effect:
 * everything off first, then the named buttons, so a later rule for a control replaces what an
 * earlier one set. The conditions read the context when a rule is run, so the tables hold no
 * project state and can be shared by all runs.
 */
#include "main/ui/commandstate/ToolBarRules.h"

namespace commandstate {

namespace {

using X = const RuleContext &;

Truth CanvasToolFreeAndNotContent34(X x) {
  return And({CanvasToolFree(x.in), Not(ContentIs(x.in, {34}))});
}

// A canvas tool's button: usable while no other canvas mode is on and the picture lets
// the canvas tools work; the standard rules also keep them off on picture content 34.
Condition CanvasTool(bool (CanvasModes::*otherModeOn)() const, bool emptyFile) {
  // Both parameters are captured by value because the condition is kept in a static table and
  // outlives this call.
  return [otherModeOn, emptyFile](X x) -> Truth {
    // No canvas means the mode cannot be asked, so the answer is "not known" rather than false;
    // the test also has to come before the pointer is dereferenced below.
    if (!x.in.canvas)
      return std::nullopt;
    const bool free = !((*x.in.canvas).*otherModeOn)();
    return And({free, emptyFile ? CanvasToolFree(x.in) : CanvasToolFreeAndNotContent34(x)});
  };
}

std::vector<CommandRule> CanvasToolRules(bool emptyFile) {
  // Each tool passes the test for modes other than its own, so its button stays usable while its
  // own mode is on. RestoreTool has no such mode and needs the canvas to be free of any event.
  return {
      Enabled("MeasuringTool", CanvasTool(&CanvasModes::NonMeasuringEventInProgress, emptyFile)),
      Enabled("ZoomInTool", CanvasTool(&CanvasModes::NonZoomInEventInProgress, emptyFile)),
      Enabled("ZoomOutTool", CanvasTool(&CanvasModes::NonZoomOutEventInProgress, emptyFile)),
      Enabled("ShiftPictureTool", CanvasTool(&CanvasModes::NonShiftingEventInProgress, emptyFile)),
      Enabled("RestoreTool",
              [emptyFile](X x) {
                return And({x.run.NoCanvasEvent,
                            emptyFile ? CanvasToolFree(x.in) : CanvasToolFreeAndNotContent34(x)});
              }),
  };
}

std::vector<CommandRule> FileAndPictureButtons(bool emptyFile) {
  const Condition noCanvas = [](X x) -> Truth { return x.run.NoCanvasEvent; };
  const Condition noCanvasAndShown = [](X x) { return And({x.run.NoCanvasEvent, PictureShown(x.in)}); };
  std::vector<CommandRule> rules{Enabled("OpenTool", noCanvas)};
  if (emptyFile) {
    Append(rules, EnabledEach({"StatisticsTool", "InformationTool"}, Always(false)));
  } else {
    // Stricter than the information button below by the content test: with content 12 shown, no
    // canvas event and no gallery data, this button is off and InformationTool is on.
    rules.push_back(Enabled("StatisticsTool", [](X x) {
      return And(
          {Not(GalleryData(x.in)), x.run.NoCanvasEvent, PictureShown(x.in), x.run.ContentNotIn_5_12_13_40});
    }));
    // The variogram and the cost curves list their points too.
    rules.push_back(Enabled("InformationTool", [](X x) {
      return And({Not(GalleryData(x.in)), x.run.NoCanvasEvent, PictureShown(x.in)});
    }));
  }
  Append(rules, EnabledEach({"CopyTool", "CopyToFileTool"}, noCanvasAndShown));
  rules.push_back(Enabled("SaveTool", noCanvas));
  rules.push_back(Enabled("PrintTool", noCanvasAndShown));
  return rules;
}

// The query tool works on two more contents than the pointer: on content 43 the pointer is off and
// the query may be on.
std::vector<CommandRule> CostLineRules() {
  return {
      Enabled("CostLinePointerTool",
              [](X x) {
                return And({x.run.NoCanvasEvent, ContentIs(x.in, {12, 40}), PictureShown(x.in)});
              }),
      Enabled("CostLineQueryTool",
              [](X x) {
                return And({x.run.NoCanvasEvent, ContentIs(x.in, {12, 40, 43, 44}), PictureShown(x.in)});
              }),
  };
}

// The screen table button: off for analyses 1 and 4; for the risk and custom analyses,
// on a medium they apply to, by the analyte.
std::vector<CommandRule> ScreenTableRules() {
  std::vector<CommandRule> rules = InGroup({Enabled("TableScreenTool", Always(false))}, [](X x) {
    return AnalysisIs(x.in, {1, 4});
  });
  // The groups below nest: risk or custom analysis, then a compatible medium, then pooled or not.
  // Where an outer condition fails, no rule of the block applies and the button keeps the "off"
  // set at the start of the table.
  const Condition riskOrCustom = [](X x) { return Or({AnalysisIs(x.in, {2, 3}), Custom(x.in)}); };
  const Condition notPooled = [](X x) { return Not(Pooled(x.in)); };
  std::vector<CommandRule> byAnalyte = InGroup(
      {Enabled(
          "TableScreenTool",
          [](X x) {
            return And({Assigned(x.in), x.run.NoCanvasEvent, PictureShown(x.in), ContentIs(x.in, {1, 19})});
          })},
      notPooled);
  // The other side of the same condition: for pooled data the button depends on the canvas event
  // alone, not on the content or an assigned analyte.
  Append(byAnalyte, InGroup({Enabled("TableScreenTool", [](X x) -> Truth { return x.run.NoCanvasEvent; })},
                            notPooled, true));
  Append(rules, InGroup(InGroup(std::move(byAnalyte), [](X x) { return Compatible(x.in); }), riskOrCustom));
  return rules;
}

// The risk table button: for human health, and ecological risk outside groundwater.
std::vector<CommandRule> RiskTableRules() {
  // Analysis 2 passes on every medium, analysis 3 on every medium but 3.
  const Condition riskAnalysis = [](X x) {
    return Or({AnalysisIs(x.in, {2}), And({AnalysisIs(x.in, {3}), Not(MediumIs(x.in, {3}))})});
  };
  const Condition pooled = [](X x) { return Pooled(x.in); };
  // The link menu is only ever turned off here, and only for pooled data; for a single analyte
  // this table leaves it as it is.
  std::vector<CommandRule> forPooled{
      Enabled("ToxicologicalLinkMenu", Always(false)),
      Enabled("DataRiskTool",
              [](X x) {
                return And({Compatible(x.in), x.run.NoCanvasEvent, PictureShown(x.in),
                            Not(ContentIs(x.in, {10, 12, 13, 17}))});
              }),
  };
  // The single analyte bars more contents than pooled data does: on content 14 the risk button can
  // be on for pooled data but is off here.
  std::vector<CommandRule> forAnalyte{
      Enabled("DataRiskTool",
              [](X x) {
                return And({Compatible(x.in), x.run.NoCanvasEvent, PictureShown(x.in), Not(Geobayesian(x.in)),
                            Assigned(x.in), Not(ContentIs(x.in, {5, 9, 10, 12, 13, 14, 17, 32, 33, 40}))});
              }),
      Enabled("mnuShowDailyExposureDose",
              [](X x) {
                // Needs analysis 3 on medium 2, which the enclosing risk condition lets through
                // since it bars only medium 3 for that analysis.
                return And({MediumIs(x.in, {2}), x.run.NoCanvasEvent, x.in.projectFileType == 1,
                            AnalysisIs(x.in, {3}), Assigned(x.in),
                            Not(ContentIs(x.in, {5, 9, 10, 12, 13, 14, 17, 40}))});
              }),
  };
  std::vector<CommandRule> block = InGroup(std::move(forPooled), pooled);
  Append(block, InGroup(std::move(forAnalyte), pooled, true));
  // The daily dose item is off wherever its block does not set it, so that it never keeps
  // a state from an earlier analyte or medium.
  std::vector<CommandRule> rules{Enabled("mnuShowDailyExposureDose", Always(false))};
  // Has to follow the "off" rule above, or that rule would undo what the block sets.
  Append(rules, InGroup(std::move(block), riskAnalysis));
  return rules;
}

std::vector<CommandRule> BuildToolBarRules(bool emptyFile) {
  // Must stay first: a button that no later rule names, or whose group does not apply, ends up
  // disabled through this rule.
  std::vector<CommandRule> rules{Enabled(kEveryToolBarButton.toUtf8().constData(), Always(false))};
  Append(rules, FileAndPictureButtons(emptyFile));
  // The daily dose entry is a menu item, so the rule for every tool bar button cannot be relied on
  // to turn it off.
  if (emptyFile)
    Append(rules,
           EnabledEach({"TableScreenTool", "DataRiskTool", "mnuShowDailyExposureDose"}, Always(false)));
  Append(rules, CanvasToolRules(emptyFile));
  // A site without data gets no cost line or analysis rules, so the cost line buttons keep the
  // "off" of the first rule.
  if (emptyFile)
    return rules;
  Append(rules, CostLineRules());
  Append(rules, ScreenTableRules());
  Append(rules, RiskTableRules());
  return rules;
}

// In each row the last two entries are the condition under the standard rules and the one for a
// site without data. The media box, for instance, follows the canvas event in the first and is
// always disabled in the second, though visible in both.
std::vector<RuleRow> ComboBoxRows() {
  const Condition noCanvas = [](X x) -> Truth { return x.run.NoCanvasEvent; };
  const Condition layers = [](X x) -> Truth {
    if (!x.in.canvas)
      return std::nullopt;
    return Not(Or({x.in.canvas->polygonEditingIsOn, NoLegendContent(x.in), x.in.showPicturesIn3D}));
  };
  const Condition labels = [](X x) {
    return And({Not(Geobayesian(x.in)), Not(GalleryData(x.in)), x.run.NoCanvasEvent,
                Not(Or({NoLegendContent(x.in), x.in.showPicturesIn3D}))});
  };
  return {
      {{"cmbMedia"}, Property::Visible, Always(true), Always(true)},
      {{"cmbMedia", "cmbAnalysisType", "AnalyteComboBox"}, Property::Enabled, noCanvas, Always(false)},
      {{"cmbInterviewComboBox"}, Property::Enabled, noCanvas, noCanvas},
      {{"cmbLayers"}, Property::Enabled, layers, layers},
      {{"LabelCombo"}, Property::Enabled, labels, labels},
  };
}

} // namespace

// Both tables are built once, on the first call, whichever is asked for. The returned reference
// stays valid for the rest of the run of the program.
const std::vector<CommandRule> &ToolBarRules(bool emptyFile) {
  static const std::vector<CommandRule> standard = BuildToolBarRules(false);
  static const std::vector<CommandRule> empty = BuildToolBarRules(true);
  return emptyFile ? empty : standard;
}

const std::vector<CommandRule> &ComboBoxRules(bool emptyFile) {
  static const std::vector<CommandRule> standard = ColumnOf(ComboBoxRows(), false);
  static const std::vector<CommandRule> empty = ColumnOf(ComboBoxRows(), true);
  return emptyFile ? empty : standard;
}

} // namespace commandstate
