#pragma once
// A progress window for the modelling core's tests: records every text, maximum and value
// in order, and answers the cancel question as scripted (cancel from the n-th question on).
#include <string>
#include <vector>

#include "main/core/Feedback.h"

class FeedbackRecorder : public kova::Feedback {
public:
  void SetText(const std::string &text) override { texts.push_back(text); }
  void SetMaximum(double maximum) override { maxima.push_back(maximum); }
  void SetProgress(double value) override { values.push_back(value); }
  bool IsCanceled() const override {
    ++questions;
    return cancelAtQuestion > 0 && questions >= cancelAtQuestion;
  }

  std::vector<std::string> texts;
  std::vector<double> maxima;
  std::vector<double> values;
  mutable long questions = 0;
  long cancelAtQuestion = 0; // 0 never cancels
};
