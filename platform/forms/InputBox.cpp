/*
 * Passes the question to the current Responder as an input request; no answer becomes an empty
 * text, the same as an empty entry.
 */
#include "platform/forms/InputBox.h"

#include "platform/forms/Responder.h"

namespace forms {

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText) {
  PromptRequest request;
  request.kind = PromptRequest::Kind::Input;
  request.text = prompt;
  request.hasTitle = !title.isEmpty();
  request.title = title;
  request.defaultText = defaultText;
  return CurrentResponder().input(request).value_or(QString());
}

} // namespace forms
