/*
 * The fake stands in for everything the form under test asks of its surroundings, from its
 * constructor until its destructor puts the former windows back. Every override appends a short
 * text to one shared list, with some arguments folded into the text, so a test checks the calls,
 * their arguments and their order in a single comparison. The name dialog is the one call with an
 * answer, and it takes that from a queue the test fills beforehand.
 */
#pragma once
// The windows around the sampling step, for tests: records each call in order, gives the
// queued design names (an empty one when none is queued: the dialog was cancelled) and is
// the windows in use while it lives.
#include <deque>
#include <string>
#include <vector>

#include "main/core/clsUserSample.h"
#include "main/ui/SampleDesignWindows.h"

class SampleDesignWindowsFake : public design::SampleDesignWindows {
public:
  // The setter returns the windows in use before, kept for the destructor; nested fakes must
  // therefore end in the reverse order of their making.
  SampleDesignWindowsFake() { mPrevious = design::SetSampleDesignWindows(this); }
  ~SampleDesignWindowsFake() override { design::SetSampleDesignWindows(mPrevious); }

  void RefillTheInterpolationStep() override { calls.push_back("interpolation"); }
  void RelayTheSteps() override { calls.push_back("steps"); }
  void ShowTheCurrentStep(long designCode) override {
    calls.push_back("display " + std::to_string(designCode));
  }
  void SetTheNumberOfSamplesOptions(long designCode, bool noCanvasEvent) override {
    // Code 19 outside a canvas event gives "options 19 idle", and during one "options 19 busy".
    calls.push_back("options " + std::to_string(designCode) + (noCanvasEvent ? " idle" : " busy"));
  }
  void ApplyCommandState() override { calls.push_back("command state"); }
  std::string AskForANewDesignName(dao::Database *project) override {
    calls.push_back(project ? "name dialog" : "name dialog without project");
    if (names.empty())
      return {};
    std::string name = names.front();
    names.pop_front();
    return name;
  }
  void ShowTheDoneButton() override {
    doneShown = true;
    calls.push_back("show done");
  }
  void HideTheDoneButton() override {
    doneShown = false;
    calls.push_back("hide done");
  }
  void RemoveAllJudgementalVertices() override { calls.push_back("remove markers"); }
  // Just the count is kept; the collection passed in gets no samples from here.
  void AddJudgementalVertices(long count, const std::vector<double> &, const std::vector<double> &,
                              const std::vector<double> &, const std::vector<long> &,
                              colUserSamples &) override {
    calls.push_back("add markers " + std::to_string(count));
  }
  void RevealJudgementalVertices(const colUserSamples &samples, double zMinimum, double zMaximum) override {
    calls.push_back("reveal " + std::to_string(samples.Count()));
    // The range stays out of the text so that tests can compare it as numbers.
    revealedRange = {zMinimum, zMaximum};
  }

  // How many times a call was made.
  long count(const std::string &call) const {
    long n = 0;
    // A comparison adds 1 or 0, and the whole text must match, arguments included.
    for (const std::string &c : calls)
      n += c == call;
    return n;
  }

  std::vector<std::string> calls;
  std::deque<std::string> names;
  bool doneShown = false;
  std::pair<double, double> revealedRange{0, 0};

private:
  design::SampleDesignWindows *mPrevious = nullptr;
};
