#include "main/model/AnalystMessages.h"

#include "main/core/AnalystPrompts.h"

namespace model {

void TellAnalyst(const std::string &text) {
  kova::Prompts().Tell(text);
}

} // namespace model
