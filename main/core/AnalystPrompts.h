#pragma once
// What headless code has to say to the analyst while it works, and the questions only the
// analyst can answer: a note with an OK button, a Yes/No (or Yes/No/Cancel) question and
// the choice of a file. The program's windows install the implementation at start-up;
// without it (tools, headless tests) a note goes to the error stream, every question is
// answered No (Cancel where offered) and no file is chosen, so nothing destructive is done
// on an answer nobody gave.
#include <memory>
#include <string>

namespace kova {

enum class QuestionButtons { YesNo, YesNoCancel };
enum class QuestionAnswer { Yes, No, Cancel };
enum class FileDialogKind { Open, Save };

class AnalystPrompts {
public:
  virtual ~AnalystPrompts() = default;
  // A note with an OK button (a warning or what was done; failures are returned instead).
  virtual void Tell(const std::string &text);
  // A question; `questionMark` shows the question icon; `byDefault` is the answer Return gives.
  virtual QuestionAnswer Ask(const std::string &question, QuestionButtons buttons, bool questionMark = false,
                             QuestionAnswer byDefault = QuestionAnswer::Yes);
  // The open or save dialog with an initial name, a filter ("Text|*.txt|All|*.*") and a
  // title (the dialog's own when empty); true and the full path in `chosen` when the analyst
  // chose a file.
  virtual bool ChooseFile(FileDialogKind kind, const std::string &initialName, const std::string &filter,
                          std::string &chosen, const std::string &title = {});
};

// The installed prompts (the headless defaults until windows install theirs).
AnalystPrompts &Prompts();
// Installs an implementation the caller keeps alive and gives back the previous one, so a
// scope can put it back; null restores the headless defaults.
AnalystPrompts *InstallAnalystPrompts(AnalystPrompts *prompts);

// Shorthand for the common Yes/No question: true only for Yes.
bool AskYesNo(const std::string &question, bool questionMark = false);
// A Yes/No question whose Yes replaces a file: Return answers No, which keeps it.
bool AskBeforeReplacing(const std::string &question, bool questionMark = false);

} // namespace kova
