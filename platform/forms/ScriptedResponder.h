#pragma once
// A responder for tests: answers message boxes, input boxes and common dialogs from
// queues and records every question in order. A question with no queued answer gets
// the default button (or Cancel for input boxes and dialogs) and is counted, so a
// test can check that nothing unexpected was asked.
#include "platform/forms/Responder.h"

#include <deque>
#include <variant>
#include <vector>

namespace forms {

class ScriptedResponder : public Responder {
public:
  // One recorded question: a prompt or a common dialog.
  struct Record {
    std::variant<PromptRequest, FileDialogRequest> request;
    bool answered = false;
    bool isPrompt() const { return std::holds_alternative<PromptRequest>(request); }
    const PromptRequest &prompt() const { return std::get<PromptRequest>(request); }
    const FileDialogRequest &dialog() const { return std::get<FileDialogRequest>(request); }
  };

  // Queues the answers of coming message boxes (vbYes, vbNo ...).
  void queueMessage(int answer) { mMessages.push_back(answer); }
  // Queues the answer of a coming input box; nullopt answers Cancel.
  void queueInput(const std::optional<QString> &answer) {
    mInputs.push_back({answer.has_value(), answer.value_or(QString())});
  }
  // Queues the answer of a coming common dialog.
  void queueDialog(FileDialogAnswer answer) { mDialogs.push_back(std::move(answer)); }
  void queueOpenFile(const QString &fileName, int filterIndex = 1);
  void queueDialogCancel() { mDialogs.push_back(FileDialogAnswer{}); }

  const std::vector<Record> &records() const { return mRecords; }
  // The message and input boxes asked, in order.
  std::vector<PromptRequest> prompts() const;
  // The texts of the message and input boxes asked, in order.
  QStringList promptTexts() const;
  // The common dialogs asked, in order.
  std::vector<FileDialogRequest> dialogs() const;
  // Questions that found no queued answer.
  int unansweredCount() const;
  // Answers still queued (an unused answer usually means a question was not asked).
  std::size_t pendingAnswers() const { return mMessages.size() + mInputs.size() + mDialogs.size(); }
  void clear();

  int message(const PromptRequest &request) override;
  std::optional<QString> input(const PromptRequest &request) override;
  FileDialogAnswer dialog(const FileDialogRequest &request) override;

private:
  std::deque<int> mMessages;
  struct QueuedInput {
    bool ok; // false: Cancel
    QString text;
  };
  std::deque<QueuedInput> mInputs;
  std::deque<FileDialogAnswer> mDialogs;
  std::vector<Record> mRecords;
};

} // namespace forms
