/*
 * Works out a survey unit's analysis for the sign test and for the rank sum test, and gathers
 * verdicts, sentences, curves and the overall line in one Outcome. Each test starts from
 * placeholder texts, fills steps 1 to 4 in order and notes their results in a local array of four
 * flags. The power curves come next, then step 5, whose result goes with the flags into the
 * overall line. Later steps lean on earlier ones: a pass in step 2 settles step 3 and makes step 4
 * not applicable. Nothing is kept here between calls.
 */
#include "risklib/marssim/MARSSIMAnalysisSteps.h"

#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modMain.h"
#include "risklib/stats/CriticalValues.h"
#include "risklib/stats/modStats.h"

namespace MARSSIMAnalysisSteps {

namespace {

using Analysis = MARSSIMAnalysisWindows::Analysis;

// The codes start at 0, so an Analysis whose classType was never set is treated as Class I.
constexpr long kClassI = 0, kClassII = 1, kClassIII = 2;

// A value the analysis computed, as the sentences show it.
std::string Computed(double x) {
  // Only the text is rounded; the comparisons use the full value. A mean of 3.00000001 fails
  // against a DCGLw of 3 although its sentence shows 3.
  return vbrt::GeneralNumber(modMain::RoundToSevenDecimals(x));
}
// A value the analyst gave (DCGLw, alpha).
std::string Given(double x) {
  // Not rounded, so a very small limit is not shown as 0.
  return vbrt::GeneralNumber(x);
}
std::string Count(long n) {
  return std::to_string(n);
}

// The NA forms change only the word shown: Passes treats Pass and PassNA alike, and Fail and
// FailNA alike.
Verdict PassOrFail(bool passes, bool notApplicable = false) {
  if (notApplicable)
    return passes ? Verdict::PassNA : Verdict::FailNA;
  return passes ? Verdict::Pass : Verdict::Fail;
}

Outcome Start(const std::string &frameCaption, const Analysis &analysis) {
  Outcome outcome;
  outcome.frameCaption = frameCaption;
  // The placeholders count from 0, so step 3 begins as "fraStep2" and "lblStep2Text". A step that
  // is never filled in keeps them, with an undecided verdict.
  for (size_t i = 0; i < outcome.steps.size(); ++i) {
    outcome.steps[i].caption = "fraStep" + std::to_string(i);
    outcome.steps[i].sentence = "lblStep" + std::to_string(i) + "Text";
  }
  outcome.numberOfOriginalSamples = analysis.numberOfOriginalSamples;
  outcome.numberOfReferenceSamples = analysis.numberOfReferenceSamples;
  outcome.numberOfActualSamples = static_cast<long>(analysis.surveyData.size());
  return outcome;
}

// How a number of measurements compares with the minimum.
std::string Comparison(long n, long minimum) {
  return n > minimum ? "is greater than" : n == minimum ? "is equal to" : "is less than";
}

// Step 1: the number of survey measurements against the minimum for a beta of 0.5. The
// minimum stays 0 when the gray region has no width.
template <class SampleSize> bool StepOne(const Analysis &analysis, Outcome &outcome, SampleSize sampleSize) {
  Step &step = outcome.steps[0];
  step.caption = "Step 1- Compare Sample Size to Minimum Sample Size";
  // Must come before the division by sigma below. Written as a negation, it also catches a sigma
  // that is not a number. The early return leaves minimumSampleSize at 0, and the false result
  // makes the overall line fail.
  if (!(analysis.sigma > 0)) {
    plova::Inform("Error, standard deviation must be greater than zero.");
    step.verdict = Verdict::Fail;
    step.sentence = "The minimum sample size cannot be worked out: the design's standard deviation (" +
                    Given(analysis.sigma) + ") is not greater than zero.";
    return false;
  }
  long minimum = 0;
  // The third argument is the width of the gray region in standard deviations: a DCGLw of 10, an
  // LBGR of 6 and a sigma of 2 give (10 - 6) / 2 = 2.
  sampleSize(analysis.alpha, 0.5, (analysis.dcglW - analysis.lbgr) / analysis.sigma, minimum);
  outcome.minimumSampleSize = minimum;
  const long n = static_cast<long>(analysis.surveyData.size());
  // Exactly the minimum is enough: 12 measurements pass a minimum of 12, and 11 fail it.
  step.verdict = PassOrFail(n >= minimum);
  step.sentence = "This step screens the sample size versus a minimum calculated sample size based on the "
                  "decision alpha and a beta of 0.5.  The number of collected samples (" +
                  Count(n) + ") " + Comparison(n, minimum) +
                  " the number of samples necessary for an alpha of " + Given(analysis.alpha) +
                  " and a beta of 0.5 (" + Count(minimum) + ").";
  return Passes(step.verdict);
}

// Step 1 of the rank sum test: its minimum is the number needed in each of the survey unit and
// the reference area, so the reference area's measurements are held against it as well; too
// few of them fail the step as too few survey measurements do.
bool StepOneOfTheReferenceArea(const Analysis &analysis, Outcome &outcome) {
  // Runs after StepOne, because it reads the minimum stored there and adds to the sentence written
  // there. It can turn a pass into a failure but never the reverse: with a minimum of 12, 14
  // survey and 10 reference measurements fail.
  Step &step = outcome.steps[0];
  const long m = static_cast<long>(analysis.backgroundData.size()), minimum = outcome.minimumSampleSize;
  step.sentence += " The number of reference area samples (" + Count(m) + ") " + Comparison(m, minimum) +
                   " that number (" + Count(minimum) + "), which the reference area needs as well.";
  if (m < minimum)
    step.verdict = Verdict::Fail;
  return Passes(step.verdict);
}

// Step 5: every measurement against the level of the unit's class.
bool StepFive(const Analysis &analysis, Outcome &outcome) {
  // Uses only the class, the limits and the survey data, so it does not depend on the results of
  // steps 1 to 4.
  Step &step = outcome.steps[4];
  double level = 0;
  std::string phrase;
  switch (analysis.classType) {
  case kClassI:
    level = analysis.dcglEmc;
    step.caption = "Step 5- Class I: Compare all measurements to DCGLemc";
    phrase = " values exceed the DCGLemc (";
    break;
  case kClassII:
    level = analysis.dcglW;
    step.caption = "Step 5- Class II: Compare all measurements to DCGLw";
    phrase = " values exceed the DCGLw (";
    break;
  case kClassIII:
    // With a DCGLw of 5 the level is 0.5, so a measurement of 0.6 fails a Class III unit but would
    // not fail a Class II unit.
    level = 0.1 * analysis.dcglW;
    step.caption = "Step 5- Class III: Compare all measurements to 10% of DCGLw";
    phrase = " values exceed 10% of the DCGLw (";
    break;
  default:
    // Without a class there is no level to compare with, and so no comparison that passed.
    step.caption = "Step 5- Elevated measurement comparison";
    step.verdict = Verdict::Fail;
    step.sentence = "The class of the survey unit (" + Count(analysis.classType) +
                    ") is not Class I, II or III, so no elevated measurement comparison was made.";
    return false;
  }
  long above = 0, n = 0;
  modStats::CountValuesAboveCriterion(analysis.surveyData, level, above, n);
  // A single measurement above the level fails the step, however many there are.
  step.verdict = PassOrFail(above == 0);
  step.sentence = Count(above) + " of " + Count(n) + phrase + Computed(level) + ").";
  return above == 0;
}

// What step 5 compared, in the terms of the unit's class: only Class I compares with the
// DCGLemc, the elevated measurement comparison proper.
std::string StepFiveComparison(long classType) {
  switch (classType) {
  case kClassI:
    return "the elevated measurement comparison";
  case kClassII:
    return "the comparison of every measurement with the DCGLw";
  case kClassIII:
    return "the comparison of every measurement with 10% of the DCGLw";
  default:
    return "the comparison of every measurement";
  }
}

// The overall line: step 1 and either step 2 or steps 3 and 4. A unit that passes them
// but fails the elevated measurement comparison is not called free of elevated areas.
void OverallLine(Outcome &outcome, const std::array<bool, 4> &passed, bool stepFivePassed, long classType) {
  // Step 1 is needed on both routes. If step 2 fails, the mean and the statistical test must both
  // pass: flags of true, false, true, true still give a pass here.
  outcome.overallPasses = passed[0] && (passed[1] || (passed[2] && passed[3]));
  if (!outcome.overallPasses) {
    outcome.overall = "Elevated areas were detected in the survey area data.";
  } else if (!stepFivePassed) {
    // Takes back the pass set above, so overallPasses and the text agree. Step 5 is looked at only
    // when the other steps were enough for a pass.
    outcome.overallPasses = false;
    outcome.overall = "The statistical test passed, but " + StepFiveComparison(classType) +
                      " (step 5) failed: elevated measurements were found in the survey area data.";
  } else {
    outcome.overall = "No elevated areas were detected in the survey area data.";
  }
}

// The survey's own standard deviation, when its curve can be drawn; says why not else.
bool SurveySpread(const std::vector<double> &survey, double &sd) {
  // One measurement has no spread, so the standard deviation is not asked for and 0 is used. The
  // value is stored even when the result is false, so the caller's curve then holds the 0.
  sd = survey.size() > 1 ? modStats::StandardDeviation(survey) : 0;
  if (sd > 0)
    return true;
  plova::Inform("The retrospective power curve of the survey is not drawn: it needs at least two survey "
                "measurements that are not all equal.");
  return false;
}

// The sign test's step 4 sentence.
std::string SignTestSentence(bool passed, long k, long sPlus) {
  // Passing goes with rejecting, because the null hypothesis says that the survey unit is above
  // the DCGLw.
  const std::string outcome = passed ? "passed" : "failed", hypothesis = passed ? "rejected" : "accepted";
  return "Sign Test comparison between the survey data and the DCGLw " + outcome +
         " (the null hypothesis that the median concentration in the survey unit exceeds the DCGLw is " +
         hypothesis + "). The critical value is " + Count(k) + ".  The test statistic S+ is " + Count(sPlus) +
         " (the number of measurements below the DCGLw).";
}

std::string WRSTestSentence(bool passed, long c, double wr) {
  const std::string outcome = passed ? "passed" : "failed", hypothesis = passed ? "rejected" : "accepted";
  return "WRS Test comparison between the survey data and the DCGLw " + outcome +
         " (the null hypothesis that the median concentration in the survey unit exceeds the reference area "
         "by more than the DCGLw is " +
         hypothesis + "). Critical value = " + Count(c) +
         ".  Sum of ranks for the reference area measurements is " + Given(wr) + ".";
}

void SignTestCurves(const Analysis &analysis, Outcome &outcome) {
  // Sigma is a divisor below. Without a positive one the design's curve stays undrawn, while the
  // survey's curve, which uses its own spread, is still tried.
  if (analysis.sigma > 0) {
    Curve &design = outcome.design;
    // Starts as the design's own number because the fallback draws that size. When the first call
    // succeeds, the size it gives replaces the number in the outcome too.
    long n = analysis.numberOfOriginalSamples, k = 0;
    // The design's curve is the one of the size the design formula gives; without a gray
    // region that formula has no size, and the design's own number is drawn.
    if (ModMARSSIMPower::SignTestPowerCurve(analysis.dcglW, analysis.alpha, analysis.beta, analysis.sigma,
                                            (analysis.dcglW - analysis.lbgr) / analysis.sigma, design.curve,
                                            n, k))
      outcome.numberOfOriginalSamples = n;
    else
      ModMARSSIMPower::SignTestPowerCurveForSize(analysis.dcglW, analysis.alpha, analysis.sigma, n,
                                                 design.curve, k);
    // Whether the curve has points decides this, whichever of the two calls filled it.
    design.drawn = !design.curve.power.empty();
    // Read after the branch above, so it is the formula's size if there was one and the design's
    // own number otherwise.
    design.n = outcome.numberOfOriginalSamples;
    design.sd = analysis.sigma;
  }
  Curve &survey = outcome.survey;
  survey.n = outcome.numberOfActualSamples;
  long k = 0;
  // The call fills survey.sd before the curve is worked out from it, so the two cannot be
  // reordered.
  if (SurveySpread(analysis.surveyData, survey.sd))
    survey.drawn = ModMARSSIMPower::SignTestPowerCurveForSize(analysis.dcglW, analysis.alpha, survey.sd,
                                                              survey.n, survey.curve, k);
}

void WRSTestCurves(const Analysis &analysis, Outcome &outcome) {
  if (analysis.sigma > 0) {
    Curve &design = outcome.design;
    // The fallback takes its sizes straight from the analysis, so the starting values of n and m
    // do not matter to it.
    long n = 0, m = 0, c = 0;
    if (!ModMARSSIMPower::WRSTestPowerCurve(analysis.dcglW, analysis.alpha, analysis.beta, analysis.sigma,
                                            (analysis.dcglW - analysis.lbgr) / analysis.sigma, design.curve,
                                            n, m, c))
      ModMARSSIMPower::WRSTestPowerCurveForSizes(analysis.dcglW, analysis.alpha, analysis.sigma,
                                                 analysis.numberOfOriginalSamples,
                                                 analysis.numberOfReferenceSamples, design.curve, c);
    design.drawn = !design.curve.power.empty();
    design.n = analysis.numberOfOriginalSamples;
    design.sd = analysis.sigma;
  }
  Curve &survey = outcome.survey;
  survey.n = outcome.numberOfActualSamples;
  long c = 0;
  // The reference count is read from the outcome, not the analysis: WRSTest must have replaced the
  // design's number with the count of actual measurements by now.
  if (SurveySpread(analysis.surveyData, survey.sd))
    survey.drawn =
        ModMARSSIMPower::WRSTestPowerCurveForSizes(analysis.dcglW, analysis.alpha, survey.sd, survey.n,
                                                   outcome.numberOfReferenceSamples, survey.curve, c);
}

} // namespace

std::string VerdictWord(Verdict verdict) {
  // There is no default case, so a compiler that warns about unhandled enumerators will point here
  // when a verdict is added.
  switch (verdict) {
  case Verdict::Pass:
    return "Pass";
  case Verdict::PassNA:
    return "Pass (NA)";
  case Verdict::Fail:
    return "Fail";
  case Verdict::FailNA:
    return "Fail (NA)";
  case Verdict::Undecided:
    break;
  }
  return "Pass/Fail";
}

bool Passes(Verdict verdict) {
  // An undecided step does not count as passed.
  return verdict == Verdict::Pass || verdict == Verdict::PassNA;
}

Outcome SignTest(const Analysis &analysis, const std::string &designName, CriticalValues &criticalValues) {
  Outcome outcome = Start(
      "MARSSIM Analysis for Sign Test- " + analysis.contaminantName + " (" + designName + ")", analysis);
  // Flag i belongs to step i + 1, and all four start as false.
  std::array<bool, 4> passed{};
  // A failure here does not end the analysis. The remaining steps are still worked out and shown,
  // and OverallLine takes the failure into account.
  passed[0] = StepOne(analysis, outcome, ModMARSSIMPower::SignTestSampleSize);
  const std::vector<double> &survey = analysis.surveyData;
  const double dcgl = analysis.dcglW;

  Step &two = outcome.steps[1];
  two.caption = "Step 2- Compare all measurements to DCGLw";
  // ArrayMaximum is not called on an empty list; 0 then serves as the maximum.
  const double maximum = survey.empty() ? 0 : modMain::ArrayMaximum(survey);
  long above = 0, n = 0;
  modStats::CountValuesAboveCriterion(survey, dcgl, above, n);
  // A maximum equal to the DCGLw passes.
  passed[1] = !(maximum > dcgl);
  two.verdict = PassOrFail(passed[1]);
  two.sentence = passed[1] ? "All values are less than the DCGLw (" + Given(dcgl) + ")."
                           : Count(above) + " of " + Count(n) + " values (max = " + Computed(maximum) +
                                 ") exceed the DCGLw (" + Given(dcgl) + ").";

  Step &three = outcome.steps[2];
  three.caption = "Step 3- Compare survey area mean to DCGLw";
  double mean = 0;
  modStats::Mean(survey, mean);
  // If no measurement exceeds the DCGLw, the mean cannot either, so step 2 settles this one. With
  // measurements of 1, 2 and 9 and a DCGLw of 5, step 2 fails on the 9, the mean of 4 passes, and
  // step 4 decides.
  passed[2] = passed[1] || !(mean > dcgl);
  three.verdict = passed[1] ? Verdict::PassNA : PassOrFail(passed[2]);
  three.sentence = "Area mean (" + Computed(mean) +
                   (passed[2] ? ") is less than the DCGLw (" : ") exceeds the DCGLw (") + Given(dcgl) + ").";

  Step &four = outcome.steps[3];
  four.caption = "Step 4- Conduct statistical test versus DCGLw";
  // S+ counts the measurements below the DCGLw; one equal to it is a tie and left out.
  modStats::SignTestOutcome test;
  // The DCGLw is repeated once for each measurement, which turns the comparison with one fixed
  // level into the paired comparison this function makes.
  modStats::CountPairedDifferences(criticalValues, 1, analysis.alpha, analysis.contaminantName, "DCGLw",
                                   survey, std::vector<double>(survey.size(), dcgl), test);
  outcome.criticalValue = test.criticalValue;
  outcome.testStatistic = static_cast<double>(test.countBelow);
  // S+ must be greater than the critical value: with a critical value of 11, an S+ of 11 fails and
  // 12 passes.
  passed[3] = test.countBelow > test.criticalValue;
  // The test is not applicable when it cannot change the overall rule: after a pass in step 2 it
  // is not needed, and after a failure in step 3 it cannot rescue the unit.
  four.verdict = PassOrFail(passed[3], passed[1] || !passed[2]);
  four.sentence = SignTestSentence(passed[3], test.criticalValue, test.countBelow);

  SignTestCurves(analysis, outcome);
  // StepFive runs while the arguments are evaluated, so step 5 is filled in before the overall
  // line is written.
  OverallLine(outcome, passed, StepFive(analysis, outcome), analysis.classType);
  return outcome;
}

Outcome WRSTest(const Analysis &analysis, const std::string &designName, CriticalValues &criticalValues) {
  Outcome outcome =
      Start("MARSSIM Analysis for WRS Test- " + analysis.contaminantName + " (" + designName + ")", analysis);
  std::array<bool, 4> passed{};
  passed[0] = StepOne(analysis, outcome, ModMARSSIMPower::WRSTestSampleSize);
  // Without a positive sigma StepOne has set no minimum, so there is nothing to hold the reference
  // area against.
  if (analysis.sigma > 0)
    passed[0] = StepOneOfTheReferenceArea(analysis, outcome);
  const std::vector<double> &survey = analysis.surveyData, &reference = analysis.backgroundData;
  const double dcgl = analysis.dcglW;
  // Replaces the design's number that Start stored. It is set before the early return and before
  // the curves, which read it.
  outcome.numberOfReferenceSamples = static_cast<long>(reference.size());

  Step &two = outcome.steps[1];
  two.caption = "Step 2- Compare site measurements versus DCGLw";
  if (reference.empty()) {
    // Nothing can be compared with a reference area that has no measurements.
    plova::Inform("No background data detected.");
    two.verdict = Verdict::Fail;
    two.sentence = "No background data detected.";
    outcome.overall = "The rank sum test needs the measurements of a reference area.";
    // Leaves steps 3 to 5 undecided with their placeholder texts, overallPasses false and both
    // curves undrawn.
    return outcome;
  }
  const double maximum = survey.empty() ? 0 : modMain::ArrayMaximum(survey);
  const double minimum = modMain::ArrayMinimum(reference);
  // Takes the least favourable pair. With a survey maximum of 8, a reference minimum of 2 and a
  // DCGLw of 5, the difference of 6 fails.
  passed[1] = maximum - minimum <= dcgl;
  two.verdict = PassOrFail(passed[1]);
  two.sentence = "The maximum of the survey data (" + Computed(maximum) +
                 ") minus the minimum of the background data (" + Computed(minimum) +
                 (passed[1] ? ") is less than the DCGLw (" : ") exceeds the DCGLw (") + Given(dcgl) + ").";

  Step &three = outcome.steps[2];
  three.caption = "Step 3- Compare mean difference between survey and background to DCGLw";
  double surveyMean = 0, referenceMean = 0;
  modStats::Mean(survey, surveyMean);
  modStats::Mean(reference, referenceMean);
  passed[2] = passed[1] || surveyMean - referenceMean <= dcgl;
  three.verdict = passed[1] ? Verdict::PassNA : PassOrFail(passed[2]);
  three.sentence = "Mean difference between survey (" + Computed(surveyMean) + ") and background (" +
                   Computed(referenceMean) +
                   (passed[2] ? ") is less than the DCGLw (" : ") exceeds the DCGLw (") + Given(dcgl) + ").";

  Step &four = outcome.steps[3];
  four.caption = "Step 4- Conduct statistical test versus DCGLw";
  // Works on a copy, so the analysis keeps its measurements. Reference values 2 and 4 raised by 5
  // become 7 and 9; ranked with survey values 3 and 8 they take ranks 2 and 4, a rank sum of 6.
  std::vector<double> adjusted = reference;
  for (double &value : adjusted)
    value += dcgl;
  const modStats::Ranking ranking =
      modStats::RankTwoDataSets(criticalValues, survey, adjusted, analysis.alpha, false);
  // W_r is the reference area's rank sum, so its critical value is the one of the m
  // reference measurements ranked with the n survey measurements.
  long c = 0;
  criticalValues.WRSTestCriticalValue(static_cast<long>(adjusted.size()), static_cast<long>(survey.size()),
                                      analysis.alpha, c);
  outcome.criticalValue = c;
  outcome.testStatistic = ranking.rankSum2;
  // A high reference rank sum means that the survey values lie low even against the raised
  // reference area. A sum equal to the critical value fails.
  passed[3] = ranking.rankSum2 > c;
  four.verdict = PassOrFail(passed[3], passed[1] || !passed[2]);
  four.sentence = WRSTestSentence(passed[3], c, ranking.rankSum2);

  WRSTestCurves(analysis, outcome);
  OverallLine(outcome, passed, StepFive(analysis, outcome), analysis.classType);
  return outcome;
}

plova::TextGrid ResultGrid(const Outcome &outcome) {
  // The 7 rows and the overall line's row 6 are fixed while the loop follows the steps, so another
  // step would need both numbers changed. The second cells of the first and last rows stay empty.
  plova::TextGrid grid(7, std::vector<std::string>(2));
  grid[0][0] = outcome.frameCaption;
  for (size_t i = 0; i < outcome.steps.size(); ++i) {
    grid[i + 1][0] = VerdictWord(outcome.steps[i].verdict);
    grid[i + 1][1] = outcome.steps[i].sentence;
  }
  grid[6][0] = outcome.overall;
  return grid;
}

} // namespace MARSSIMAnalysisSteps
