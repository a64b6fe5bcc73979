/*
 * Routes messages and questions to one installed prompts object, reached through Prompts. Until
 * another is installed, a built-in one writes messages to standard error and declines whatever it
 * is asked.
 */
#include "main/core/AnalystPrompts.h"

#include <iostream>

namespace kova {

namespace {

AnalystPrompts &HeadlessPrompts() {
  static AnalystPrompts prompts;
  return prompts;
}

// Gives a reference to the pointer itself, so InstallAnalystPrompts can replace it.
AnalystPrompts *&Installed() {
  static AnalystPrompts *prompts = &HeadlessPrompts();
  return prompts;
}

} // namespace

void AnalystPrompts::Tell(const std::string &text) {
  // A command-line run reads what the analyst would have been told here.
  std::cerr << text << '\n';
}

// Takes the most cautious answer the buttons offer and ignores the default passed in.
QuestionAnswer AnalystPrompts::Ask(const std::string &, QuestionButtons buttons, bool, QuestionAnswer) {
  return buttons == QuestionButtons::YesNoCancel ? QuestionAnswer::Cancel : QuestionAnswer::No;
}

bool AnalystPrompts::ChooseFile(FileDialogKind, const std::string &, const std::string &, std::string &,
                                const std::string &) {
  return false;
}

AnalystPrompts &Prompts() {
  return *Installed();
}

// Null brings the built-in prompts back. The caller keeps ownership and can reinstall the returned
// previous object.
AnalystPrompts *InstallAnalystPrompts(AnalystPrompts *prompts) {
  AnalystPrompts *previous = Installed();
  Installed() = prompts ? prompts : &HeadlessPrompts();
  return previous;
}

bool AskYesNo(const std::string &question, bool questionMark) {
  return Prompts().Ask(question, QuestionButtons::YesNo, questionMark) == QuestionAnswer::Yes;
}

bool AskBeforeReplacing(const std::string &question, bool questionMark) {
  return Prompts().Ask(question, QuestionButtons::YesNo, questionMark, QuestionAnswer::No) ==
         QuestionAnswer::Yes;
}

} // namespace kova
