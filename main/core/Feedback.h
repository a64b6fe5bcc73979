#pragma once
// What a long piece of work (an import, a retrieval, a duplicate search, an estimation)
// tells the one who started it: a line of text, how far it has come, and whether the
// analyst asked to stop. A progress window, a status bar or a test implements it; the
// work itself never sees a widget. The base class shows nothing and is never cancelled.
#include <memory>
#include <mutex>
#include <string>

namespace kova {

class Feedback {
public:
  Feedback() = default;
  // A copy shows what the original shows but has sub-task lines of its own.
  Feedback(const Feedback &) {}
  Feedback &operator=(const Feedback &) { return *this; }
  virtual ~Feedback() = default;
  // The line that says what is being done now ("Reading the file ...").
  virtual void SetText(const std::string &text) {}
  // Progress runs from 0 to `maximum`; a maximum of 0 means "no measure of progress".
  virtual void SetMaximum(double maximum) {}
  virtual void SetProgress(double value) {}
  // True once the analyst asked to stop; the work stops at its next safe point.
  virtual bool IsCanceled() const { return false; }
  // The line of a sub-task of this work (the layers of a run under a loop over
  // contaminants, the share of one layer done under the layers), with its own text and
  // progress. Stopping is asked of the whole work, so a child is cancelled with its parent.
  // Feedback without lines for sub-tasks gives a child that shows nothing.
  virtual Feedback &Child();

private:
  class QuietChild;
  std::once_flag mQuietChildMade;
  std::unique_ptr<Feedback> mQuietChild;
};

// A sub-task line nobody sees; it stops when its parent does.
class Feedback::QuietChild : public Feedback {
public:
  explicit QuietChild(const Feedback &parent) : mParent(parent) {}
  bool IsCanceled() const override { return mParent.IsCanceled(); }

private:
  const Feedback &mParent;
};

inline Feedback &Feedback::Child() {
  std::call_once(mQuietChildMade, [this] { mQuietChild = std::make_unique<QuietChild>(*this); });
  return *mQuietChild;
}

// The feedback of work nobody watches (benchmarks, tools, tests that do not look).
inline Feedback &NoFeedback() {
  static Feedback none;
  return none;
}

} // namespace kova
