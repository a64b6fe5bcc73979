#pragma once
// What the error screen in place of a picture is given: the error text the main window is
// handed and the line the screen shows under its fixed texts. The dispatchers make it from
// their error record, which alone tells a refused step check from an error; a plain text
// (empty when no contaminant is left, a failure description of the polygon view) is shown
// as it is, whatever it reads.
#include <string>

class clsErrorReport;

namespace plot {

// The location a refused step check leaves in the error record (its number stays 0).
inline constexpr const char *kRefusedCheckLocation = "NA";

class NullPictureMessage {
public:
  // A text shown as it is.
  explicit NullPictureMessage(std::string text);

  // The text is "An error has occurred (" description ") ErrorId = " number
  // " ErrorLocation = " location. A refused step check (number 0, the refused-check
  // location) carries no error of its own: the check's message already named the setting,
  // so the line says the settings were not accepted and what to do. A cancel (number -1, no
  // description) is no error either: the line says the calculation was cancelled. For any
  // other record the line is the text.
  static NullPictureMessage FromErrorRecord(const clsErrorReport &report);

  const std::string &Text() const { return mText; }
  const std::string &ScreenLine() const { return mScreenLine; }

private:
  NullPictureMessage(std::string text, std::string screenLine);

  std::string mText;
  std::string mScreenLine;
};

} // namespace plot
