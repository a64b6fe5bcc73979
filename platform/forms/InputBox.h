#pragma once
// The one-line question the program asks with a prompt, a title and a proposed answer.
// Cancel returns an empty text, as the program expects. Goes through the Responder.
#include <QString>

namespace forms {

QString InputBox(const QString &prompt, const QString &title = {}, const QString &defaultText = {});

} // namespace forms
