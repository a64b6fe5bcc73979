#pragma once
// What a long piece of work (an import, a retrieval, a duplicate search, an estimation)
// tells the one who started it: a line of text, how far it has come, and whether the
// analyst asked to stop. A progress window, a status bar or a test implements it; the
// work itself never sees a widget. The base class shows nothing and is never cancelled.
#include <string>

namespace kova {

class Feedback {
public:
  virtual ~Feedback() = default;
  // The line that says what is being done now ("Reading the file ...").
  virtual void SetText(const std::string &text) {}
  // Progress runs from 0 to `maximum`; a maximum of 0 means "no measure of progress".
  virtual void SetMaximum(double maximum) {}
  virtual void SetProgress(double value) {}
  // True once the analyst asked to stop; the work stops at its next safe point.
  virtual bool IsCanceled() const { return false; }
};

// The feedback of work nobody watches (benchmarks, tools, tests that do not look).
inline Feedback &NoFeedback() {
  static Feedback none;
  return none;
}

} // namespace kova
