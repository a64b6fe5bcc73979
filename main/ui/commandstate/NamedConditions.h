#pragma once
// The named conditions that the command state rules cite, over the rule inputs. A
// condition is a truth that may fail to evaluate (empty) when an input it reads is
// missing; And, Or and Not pass a failure on, so a rule over it is skipped.
#include <initializer_list>
#include <optional>

#include "main/ui/commandstate/CommandStateInputs.h"

namespace commandstate {

using Truth = std::optional<bool>;

Truth And(std::initializer_list<Truth> terms);
Truth Or(std::initializer_list<Truth> terms);
Truth Not(Truth term);
// Whether a value that may be missing is one of the listed values.
Truth IsOneOf(std::optional<long> value, std::initializer_list<long> values);

// The three conditions computed once at the start of a run, before any control is set.
// One that cannot be computed is False.
struct RunConditions {
  bool NoCanvasEvent = false;
  bool ProjectIsOpen = false;
  bool ContentNotIn_5_12_13_40 = false;
};
// For the standard rules; the empty-file rules take ContentNotIn_5_12_13_40 as True.
RunConditions ComputeRunConditions(const CommandStateInputs &in, bool emptyFileRules);

// The conditions evaluated afresh at each rule that cites them.
Truth PictureShown(const CommandStateInputs &in);
Truth Pooled(const CommandStateInputs &in);
Truth Assigned(const CommandStateInputs &in);
Truth Compatible(const CommandStateInputs &in);
Truth NoLegendContent(const CommandStateInputs &in);
Truth Geobayesian(const CommandStateInputs &in);
Truth GalleryData(const CommandStateInputs &in);
// The selected analysis is a custom one (numbered above 5).
Truth Custom(const CommandStateInputs &in);
// A picture is shown, its content has a colour legend box, and pictures do not go to the
// 3D viewer: the canvas tools can work on it.
Truth CanvasToolFree(const CommandStateInputs &in);
Truth AnalysisIs(const CommandStateInputs &in, std::initializer_list<long> analyses);
Truth MediumIs(const CommandStateInputs &in, std::initializer_list<long> media);
Truth ContentIs(const CommandStateInputs &in, std::initializer_list<long> contents);

} // namespace commandstate
