/*
 * Every question is recorded first, marked with whether the queue of its kind held an answer, and
 * then takes the front answer of that queue or a fallback. Messages, inputs and dialogs have
 * separate queues, so answers need the right order only among their own kind.
 */
#include "platform/forms/ScriptedResponder.h"

#include "platform/forms/MsgBox.h"

namespace forms {

void ScriptedResponder::queueOpenFile(const QString &fileName, int filterIndex) {
  FileDialogAnswer answer;
  answer.accepted = true;
  answer.fileName = fileName;
  answer.filterIndex = filterIndex;
  mDialogs.push_back(answer);
}

std::vector<PromptRequest> ScriptedResponder::prompts() const {
  std::vector<PromptRequest> out;
  for (const Record &r : mRecords)
    if (r.isPrompt())
      out.push_back(r.prompt());
  return out;
}

QStringList ScriptedResponder::promptTexts() const {
  QStringList out;
  for (const Record &r : mRecords)
    if (r.isPrompt())
      out << r.prompt().text;
  return out;
}

std::vector<FileDialogRequest> ScriptedResponder::dialogs() const {
  std::vector<FileDialogRequest> out;
  for (const Record &r : mRecords)
    if (!r.isPrompt())
      out.push_back(r.dialog());
  return out;
}

int ScriptedResponder::unansweredCount() const {
  int n = 0;
  for (const Record &r : mRecords)
    n += r.answered ? 0 : 1;
  return n;
}

void ScriptedResponder::clear() {
  mMessages.clear();
  mInputs.clear();
  mDialogs.clear();
  mRecords.clear();
}

int ScriptedResponder::message(const PromptRequest &request) {
  // The mark is taken before the pop; taken afterwards, the last queued answer would count as
  // unanswered.
  Record record{request, !mMessages.empty()};
  mRecords.push_back(record);
  if (mMessages.empty())
    return MsgBoxDefaultAnswer(request.buttons | request.defaultButton);
  const int answer = mMessages.front();
  mMessages.pop_front();
  return answer;
}

std::optional<QString> ScriptedResponder::input(const PromptRequest &request) {
  mRecords.push_back(Record{request, !mInputs.empty()});
  if (mInputs.empty())
    return std::nullopt;
  const QueuedInput answer = mInputs.front();
  mInputs.pop_front();
  // A queued Cancel returns the same nullopt as an empty queue, but its record is marked answered,
  // so unansweredCount() tells the two apart.
  if (!answer.ok)
    return std::nullopt;
  return answer.text;
}

FileDialogAnswer ScriptedResponder::dialog(const FileDialogRequest &request) {
  mRecords.push_back(Record{request, !mDialogs.empty()});
  if (mDialogs.empty())
    return FileDialogAnswer{};
  FileDialogAnswer answer = mDialogs.front();
  mDialogs.pop_front();
  return answer;
}

} // namespace forms
