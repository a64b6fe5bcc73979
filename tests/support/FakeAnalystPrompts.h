#pragma once
// A scripted analyst for headless code: it records what it is told and asked, answers the
// queued answers (then No, or Cancel where offered) and chooses the queued files (then
// none). Installed for its lifetime; the previous prompts come back afterwards.
#include <deque>
#include <string>
#include <vector>

#include "main/core/AnalystPrompts.h"

namespace kova::test {

class FakeAnalystPrompts : public kova::AnalystPrompts {
public:
  FakeAnalystPrompts() : mPrevious(kova::InstallAnalystPrompts(this)) {}
  ~FakeAnalystPrompts() override { kova::InstallAnalystPrompts(mPrevious); }
  FakeAnalystPrompts(const FakeAnalystPrompts &) = delete;
  FakeAnalystPrompts &operator=(const FakeAnalystPrompts &) = delete;

  void Tell(const std::string &text) override { told.push_back(text); }
  kova::QuestionAnswer Ask(const std::string &question, kova::QuestionButtons buttons, bool,
                           kova::QuestionAnswer byDefault) override {
    asked.push_back(question);
    defaults.push_back(byDefault);
    if (!answers.empty()) {
      const kova::QuestionAnswer answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return kova::AnalystPrompts::Ask(question, buttons);
  }
  bool ChooseFile(kova::FileDialogKind, const std::string &initialName, const std::string &,
                  std::string &chosen, const std::string &) override {
    ++dialogs;
    initialNames.push_back(initialName);
    if (files.empty())
      return false;
    chosen = files.front();
    files.pop_front();
    return true;
  }

  std::vector<std::string> told;
  std::vector<std::string> asked;
  std::vector<kova::QuestionAnswer> defaults; // the answer Return gives, of each question asked
  std::deque<kova::QuestionAnswer> answers;
  std::deque<std::string> files;
  int dialogs = 0;
  std::vector<std::string> initialNames; // the name each file window opened with

private:
  kova::AnalystPrompts *mPrevious;
};

// Nobody answers: the headless defaults are installed for the scope.
class NobodyAnswers {
public:
  NobodyAnswers() : mPrevious(kova::InstallAnalystPrompts(nullptr)) {}
  ~NobodyAnswers() { kova::InstallAnalystPrompts(mPrevious); }
  NobodyAnswers(const NobodyAnswers &) = delete;
  NobodyAnswers &operator=(const NobodyAnswers &) = delete;

private:
  kova::AnalystPrompts *mPrevious;
};

} // namespace kova::test
