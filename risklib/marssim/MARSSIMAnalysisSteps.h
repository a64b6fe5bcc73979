#pragma once
// The final status survey analysis of one survey unit, worked out step by step as its two
// windows show it: the sign test of the survey measurements against the DCGLw, or the
// Wilcoxon rank sum (WRS) test against a reference area's measurements raised by the DCGLw.
// Five steps, each with a verdict and a sentence: the number of measurements against the
// minimum a beta of 0.5 asks for, the largest measurement, the mean, the statistical test
// and the elevated measurement comparison of the unit's class; then the overall line and
// the design's and the survey's retrospective power curves.
//
// What cannot be worked out is said to the analyst (information boxes) and leaves the step
// failed or the curve undrawn; nothing divides by a standard deviation of 0.
#include <array>
#include <string>
#include <vector>

#include "risklib/common/TextGrid.h"
#include "risklib/marssim/MARSSIMAnalysisWindows.h"
#include "risklib/stats/ModMARSSIMPower.h"

class CriticalValues;

namespace MARSSIMAnalysisSteps {

enum class Verdict { Undecided, Pass, PassNA, Fail, FailNA };
// "Pass", "Pass (NA)", "Fail", "Fail (NA)"; "Pass/Fail" while undecided.
std::string VerdictWord(Verdict verdict);
bool Passes(Verdict verdict);
// The colour of a verdict word and of the overall line: RGB(0, 187, 0) for a pass,
// RGB(238, 0, 0) for a failure.
inline constexpr long kPassColour = 0x00BB00;
inline constexpr long kFailColour = 0x0000EE;

struct Step {
  std::string caption;
  Verdict verdict = Verdict::Undecided;
  std::string sentence;
};

struct Curve {
  bool drawn = false;
  ModMARSSIMPower::PowerCurve curve;
  long n = 0;
  double sd = 0;
};

struct Outcome {
  std::string frameCaption;
  std::array<Step, 5> steps;
  std::string overall;
  bool overallPasses = false;
  Curve design, survey;
  // What the windows keep as their members after the analysis.
  long numberOfOriginalSamples = 0, numberOfActualSamples = 0, numberOfReferenceSamples = 0;
  // Step 1's minimum, step 4's critical value and statistic (S+, or the reference area's
  // rank sum W_r).
  long minimumSampleSize = 0, criticalValue = 0;
  double testStatistic = 0;
};

// The sign test analysis of the survey data of the locked design.
Outcome SignTest(const MARSSIMAnalysisWindows::Analysis &analysis, const std::string &designName,
                 CriticalValues &criticalValues);
// The WRS test analysis. Without reference measurements it says "No background data
// detected." and decides nothing after step 1.
Outcome WRSTest(const MARSSIMAnalysisWindows::Analysis &analysis, const std::string &designName,
                CriticalValues &criticalValues);

// The results as the outputs take them: 7 rows of 2 columns, the frame caption in row 0,
// each step's verdict and sentence in rows 1 to 5, the overall line in row 6.
plova::TextGrid ResultGrid(const Outcome &outcome);

} // namespace MARSSIMAnalysisSteps
