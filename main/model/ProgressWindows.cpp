#include "main/model/ProgressWindows.h"

namespace model {

namespace {
SingleProgressFactory &Installed() {
  static SingleProgressFactory factory;
  return factory;
}
} // namespace

std::unique_ptr<kova::Feedback> CreateSingleProgress(const std::string &generalMessage, bool cancelAllowed) {
  if (Installed())
    return Installed()(generalMessage, cancelAllowed);
  return std::make_unique<kova::Feedback>();
}

void SetSingleProgressFactory(SingleProgressFactory factory) {
  Installed() = std::move(factory);
}

} // namespace model
