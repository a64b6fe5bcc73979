#pragma once
// What the modelling chain has to tell the analyst while it runs on (data outside the
// layering, how many samples a screen kept, a warning before it continues): a text with an
// OK button, through the program's one prompts seam (kova::Prompts), which the windows
// install at start-up; until then, and in tools, the text goes to the error stream.
// Failures do not come this way: they go to the error record and the caller shows them.
#include <functional>
#include <string>

namespace model {

// Tells the analyst through the installed prompts, unless a QuietAnalyst lives.
void TellAnalyst(const std::string &text);

// While it lives, the chain tells the analyst nothing: work run again and again (the
// simulations of a sample design) judges quietly what its first run told.
class QuietAnalyst {
public:
  QuietAnalyst();
  ~QuietAnalyst();
  QuietAnalyst(const QuietAnalyst &) = delete;
  QuietAnalyst &operator=(const QuietAnalyst &) = delete;

private:
  bool mBefore;
};

// Runs `work` and says whether the risk library told the analyst anything meanwhile (its
// notes are shown as ever). Such a note says what went wrong, so that the caller adds no
// second, vaguer message for the same failure.
bool RiskLibraryToldAnalyst(const std::function<void()> &work);

} // namespace model
