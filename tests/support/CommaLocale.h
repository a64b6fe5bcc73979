#pragma once
#include <clocale>
#include <string>

namespace kova::test {

// Puts the process into a locale whose decimal separator is a comma for one scope, and
// restores the previous locale when it ends (also when an assertion leaves the test early).
class CommaLocale {
public:
  CommaLocale() {
    const char *kept = std::setlocale(LC_ALL, nullptr);
    mPrevious = kept ? kept : "C";
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
      if (std::setlocale(LC_ALL, name)) {
        mActive = true;
        return;
      }
  }
  ~CommaLocale() { std::setlocale(LC_ALL, mPrevious.c_str()); }
  CommaLocale(const CommaLocale &) = delete;
  CommaLocale &operator=(const CommaLocale &) = delete;
  // False when the machine has no comma locale (scripts/install-deps.sh generates one).
  bool Active() const { return mActive; }

private:
  std::string mPrevious;
  bool mActive = false;
};

} // namespace kova::test
