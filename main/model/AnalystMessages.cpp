/*
 * Sends texts to the analyst's prompts unless a static flag silences them, and lets a caller learn
 * whether the risk library sent a note during a piece of work.
 */
#include "main/model/AnalystMessages.h"

#include "main/core/AnalystPrompts.h"
#include "risklib/common/LibraryMessage.h"

namespace model {

namespace {

bool &Quiet() {
  static bool quiet = false;
  return quiet;
}

} // namespace

void TellAnalyst(const std::string &text) {
  if (!Quiet())
    kova::Prompts().Tell(text);
}

// Saving the earlier state lets these objects nest: when an inner one ends, the flag stays true
// until the outer one ends.
QuietAnalyst::QuietAnalyst() : mBefore(Quiet()) {
  Quiet() = true;
}

QuietAnalyst::~QuietAnalyst() {
  Quiet() = mBefore;
}

namespace {

// Passes the library's notes on to the messages in force and remembers that one came.
class NoteWatch : public plova::LibraryMessages {
public:
  explicit NoteWatch(plova::LibraryMessages &shown) : mShown(shown) {}
  void Tell(const plova::Note &note) override {
    told = true;
    mShown.Tell(note);
  }
  bool told = false;

private:
  plova::LibraryMessages &mShown;
};

} // namespace

bool RiskLibraryToldAnalyst(const std::function<void()> &work) {
  NoteWatch watch(plova::Messages());
  // Declared after watch and so destroyed before it: the previous messages are back in force
  // before watch dies, even when work throws.
  struct Restore {
    plova::LibraryMessages *previous;
    ~Restore() { plova::InstallLibraryMessages(previous); }
  } restore{plova::InstallLibraryMessages(&watch)};
  work();
  return watch.told;
}

} // namespace model
