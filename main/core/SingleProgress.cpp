/*
 * Keeps one process-wide factory slot that the setter fills or empties; creation forwards its
 * arguments to the installed factory, or returns a plain Feedback while the slot is empty.
 */
#include "main/core/SingleProgress.h"

#include <utility>

namespace kova {

namespace {
SingleProgressFactory &Installed() {
  static SingleProgressFactory factory;
  return factory;
}
} // namespace

std::unique_ptr<Feedback> CreateSingleProgress(const std::string &generalMessage, bool cancelAllowed) {
  if (Installed())
    return Installed()(generalMessage, cancelAllowed);
  return std::make_unique<Feedback>();
}

void SetSingleProgressFactory(SingleProgressFactory factory) {
  Installed() = std::move(factory);
}

} // namespace kova
