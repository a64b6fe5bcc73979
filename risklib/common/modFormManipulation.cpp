/*
 * Refuses or accepts what was typed into a parameter box by editing the text in place and
 * reporting through ok. Each check sets ok to true first, lets an empty text through and reads the
 * rest with one shared conversion. On refusal the text is reset and ok cleared before the message
 * is shown. Window centring stands apart and only does arithmetic.
 */
#include "risklib/common/modFormManipulation.h"

#include <optional>

#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modMain.h"

namespace modFormManipulation {

namespace {

// CDbl is reached only for a text IsNumeric accepts, so "abc" comes back as no value and the
// checks can refuse it themselves.
std::optional<double> NumberIn(const std::string &text) {
  if (!vbrt::IsNumeric(text))
    return std::nullopt;
  return vbrt::CDbl(text);
}

// What the ecological parameter editors do with a refused entry: they store nothing for it.
constexpr const char *kStoredValueKept = "  It was not stored: the value stored before is kept.";

std::string NonNegativeMessage(const std::string &valueName, long kind) {
  const std::string start =
      valueName + " value is non-numeric or less than zero.  It has been reset to a blank value";
  const std::string advice = "  Either enter a positive value or, if the value is unknown, leave it blank.";
  if (kind == 1)
    return valueName + " value is non-numeric or less than zero." + kStoredValueKept + advice;
  if (kind == 2)
    return start + " or its previous value." + advice +
           "  However, leaving a value blank may cause pathways that rely on this parameter to not return a "
           "risk or "
           "hazard result if it is a required part of the pathway calculation.";
  // The empty message is the sign for silence: the caller still clears the text and ok, but shows
  // nothing.
  return {};
}

} // namespace

void ValidateNonNegativeEntry(std::string &text, const std::string &valueName, bool &ok, long messageKind) {
  ok = true;
  if (text.empty())
    return;
  const std::optional<double> value = NumberIn(text);
  // Zero passes. "abc" (no value) and "-2" both fall through to the reset.
  if (value && *value >= 0) {
    text = vbrt::GeneralNumber(*value);
    return;
  }
  text.clear();
  ok = false;
  const std::string message = NonNegativeMessage(valueName, messageKind);
  if (!message.empty())
    plova::Inform(message);
}

void ValidateNumericEntry(std::string &text, const std::string &valueName, bool &ok) {
  ok = true;
  // The typed text stays untouched here, so "1.50" is not rewritten, and a negative number passes
  // too.
  if (text.empty() || NumberIn(text))
    return;
  text.clear();
  ok = false;
  plova::Inform(valueName + " value is non-numeric." + kStoredValueKept +
                "  Either enter a number or, if the value is unknown, leave it blank.");
}

void ValidateFractionEntry(std::string &text, const std::string &valueName, bool &ok) {
  ok = true;
  if (text.empty())
    return;
  const std::optional<double> value = NumberIn(text);
  if (value && *value >= 0 && *value <= 1) {
    text = vbrt::GeneralNumber(*value);
    return;
  }
  // The reset is "0", not blank: 1.2 leaves a text that is itself a valid fraction.
  text = "0";
  ok = false;
  plova::Inform(valueName +
                " value is non-numeric or outside the range of zero to one.  It has been reset to zero "
                "or the previous accepted value.  Enter a positive value within the range of zero to "
                "one.");
}

Position CenteredOnScreen(double screenWidth, double screenHeight, double windowWidth, double windowHeight) {
  // A 1200 wide window on a 1000 wide screen would start at -100 and is raised to 0; an 800 wide
  // one starts at 100.
  return {modMain::MaximumOfTwo((screenWidth - windowWidth) / 2, 0),
          modMain::MaximumOfTwo((screenHeight - windowHeight) / 2, 0)};
}

} // namespace modFormManipulation
