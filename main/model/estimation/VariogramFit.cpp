/*
 * Carries one cutoff through a fit in three steps: its lags and the choices are written as text,
 * the library runs in the same folder, and its answer is read item by item back into the cutoff.
 * Both files depend on position, so the order of the writes and reads is the format itself. The
 * direction index decides which directions are written and, for three-dimensional data, which one
 * supplies the vertical members. Runtime errors are caught only in the fit at the end; the writer
 * and the reader let them through.
 */
#include "main/model/estimation/VariogramFit.h"

#include "main/core/AutofitSettings.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/model/AnalystMessages.h"
#include "main/model/WorkFileText.h"
#include "main/model/estimation/LibraryOutput.h"
#include "platform/gislib/WorkFiles.h"
#include "platform/variography/Variography.h"
#include "platform/vbrt/RtError.h"

#include <cmath>
#include <string>

namespace modGeneralModeling {

namespace {

// A number inside a text item: its shortest form, without blanks.
std::string Plain(double value) {
  std::string text;
  gislib::AppendNumber(text, value);
  return text;
}

// A lag counts when its distance or its value is not zero; only a lag with both at zero is taken
// as empty.
long UsableLags(const clsVariographyDirection &d) {
  long count = 0;
  for (long i = 1; i <= d.NumOfLags(); ++i)
    if (d.Lags(i) != 0 || d.LagValues(i) != 0)
      ++count;
  return count;
}

void AppendLagLines(estimation::WorkFileText &text, const clsVariographyDirection &d) {
  const std::string gap = "     ";
  // The count serves as the last index, so the filled lags have to come before the empty ones. The
  // written numbers start at 2: lag 1 is listed as 2.
  const long usable = UsableLags(d);
  for (long i = 1; i <= usable; ++i)
    text.Text(Plain(double(i + 1)) + gap + Plain(d.Lags(i)) + gap + Plain(d.LagValues(i)) + gap +
              Plain(double(d.NumberOfPairs(i))) + gap + Plain(d.HorizontalAngleTolerance) + gap +
              Plain(d.HorizontalAngleTolerance))
        .EndLine();
}

// The direction that gives the structures their vertical extent and angle.
const clsVariographyDirection &VerticalSource(const clsVariographyCutoff &c) {
  // Indexes 0 and 2 both end at the major direction.
  return (c.DirectionIndex == 1 || c.DirectionIndex == 3) ? c.Minor : c.Major;
}

// Takes five items in a fixed order: identifier, contribution, angle, major range, minor range. A
// null `vertical` means two-dimensional data.
void ReadStructure(estimation::LibraryOutput &out, clsCorrelationStructure &s,
                   const clsVariographyDirection *vertical, bool first, double majorAngle) {
  s.StructureID = std::nearbyint(out.Next());
  s.Contribution = out.Next();
  // Read even for the first structure, which does not use it; without this the ranges would be
  // taken from the wrong items.
  const double angle = out.Next();
  // The first structure keeps the major direction's own angle. For the second, the angle is
  // rounded to two decimals and brought down by 180 when above it: 200.456 becomes 200.46 and then
  // 20.46, while 180 stays 180.
  s.HorizontalAngle = first ? majorAngle : std::nearbyint(angle * 100) / 100 - (angle > 180 ? 180 : 0);
  s.MajorRange = out.Next();
  s.MinorRange = out.Next();
  if (vertical) {
    s.ZRange = vertical->ZBandwidth;
    s.VerticalAngle = vertical->ZAngle;
  } else {
    // A two-dimensional model is whole with the vertical members the two-dimensional kriging
    // takes: no dip, and as far in depth as along the major axis.
    s.ZRange = s.MajorRange;
    s.VerticalAngle = 0;
  }
  s.RotationAboutMajorAxis = 0;
}

void Report(clsErrorReport &errors, long number, const std::string &text) {
  errors.setErrorDescription(text);
  errors.setErrorID(number);
  model::TellAnalyst(text);
}

} // namespace

void WriteVariofitInputFile(const clsVariographyCutoff &c, bool fitTwoStructures,
                            const std::array<bool, 4> &allowedModels, const std::filesystem::path &folder) {
  const long d = c.DirectionIndex;
  estimation::WorkFileText text;
  // The number of directions: one for index 0 or 1, two above that. It settles whether the next
  // two lines hold one item or a pair.
  text.Text(d <= 1 ? "1" : "2").EndLine();
  if (d == 0 || d == 1) {
    const clsVariographyDirection &only = d == 0 ? c.Major : c.Minor;
    text.Line({double(UsableLags(only))});
    text.Line({only.HorizontalAngle});
  } else {
    text.Text(Plain(double(UsableLags(c.Major))) + " " + Plain(double(UsableLags(c.Minor)))).EndLine();
    text.Text(Plain(c.Major.HorizontalAngle) + " " + Plain(c.Minor.HorizontalAngle)).EndLine();
  }
  text.Text(fitTwoStructures ? "2" : "1").EndLine();
  text.Text("2").EndLine();
  std::string models;
  long allowed = 0;
  // Entry 0 of the flags is not read. With models 1 and 3 allowed, the line starts with the count
  // 2, followed by 1 and 3.
  for (int model = 1; model <= 3; ++model)
    if (allowedModels[std::size_t(model)]) {
      ++allowed;
      models += " " + std::to_string(model);
    }
  text.Text(std::to_string(allowed) + " " + models).EndLine();
  text.Text("1").EndLine();
  // Major lags come before minor ones, in the same order as the counts and angles above.
  if (d == 0 || d == 2)
    AppendLagLines(text, c.Major);
  if (d == 1 || d == 2)
    AppendLagLines(text, c.Minor);
  text.Save(folder / "variofitIN.txt");
}

void ReadVariofitOutputFile(clsVariographyCutoff &c, double missingValue, bool threeDimensional,
                            const std::filesystem::path &folder) {
  estimation::LibraryOutput out(folder / "variofitOUT.txt");
  c.Nugget = out.Next();
  const long structures = std::lround(out.Next());
  const clsVariographyDirection *vertical = threeDimensional ? &VerticalSource(c) : nullptr;
  ReadStructure(out, c.CorrelationFirst, vertical, true, c.Major.HorizontalAngle);
  // With a single structure there is nothing more to read, and the reset keeps a second structure
  // of an earlier fit from staying in the cutoff.
  if (structures < 2)
    c.CorrelationSecond.ReSetClass(missingValue);
  else
    ReadStructure(out, c.CorrelationSecond, vertical, false, c.Major.HorizontalAngle);
}

void FitVariogramModel(clsVariographyCutoff &cutoff, const kova::AutofitSettings &choices,
                       bool threeDimensional, clsErrorReport &errors, double missingValue,
                       const std::filesystem::path &folder) {
  try {
    WriteVariofitInputFile(cutoff, choices.UseBothStructures, choices.ModelFlags, folder);
  } catch (const vbrt::RtError &error) {
    // Returns here, so the library does not run on input that could not be written. The report
    // keeps the error's number but gets this text instead of its description.
    return Report(errors, error.Number(), "Error while writing VariofitIN.txt");
  }
  try {
    // Must come before the library call: if the library wrote nothing, an old output file would be
    // read as the new fit.
    estimation::DeleteOutputFile(folder / "variofitOUT.txt");
    variography::variofitnew(folder);
    ReadVariofitOutputFile(cutoff, missingValue, threeDimensional, folder);
  } catch (const vbrt::RtError &error) {
    Report(errors, error.Number(), "Invalid Output from variofit.dll");
  }
}

} // namespace modGeneralModeling
