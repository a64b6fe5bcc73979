#include "main/model/AnalystMessages.h"

#include <iostream>
#include <utility>

namespace model {

namespace {

void ToErrorStream(const std::string &text) {
  std::cerr << text << '\n';
}

AnalystTeller &Installed() {
  static AnalystTeller teller = ToErrorStream;
  return teller;
}

} // namespace

void TellAnalyst(const std::string &text) {
  Installed()(text);
}

AnalystTeller SetAnalystTeller(AnalystTeller teller) {
  AnalystTeller previous = std::move(Installed());
  Installed() = teller ? std::move(teller) : AnalystTeller(ToErrorStream);
  return previous;
}

} // namespace model
