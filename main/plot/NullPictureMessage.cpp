/*
 * Turns an error record into two texts: the full error text and the line for the screen.
 * FromErrorRecord composes the full text first and keeps it in every case; only the screen line
 * changes for a cancel or a refused step check.
 */
#include "main/plot/NullPictureMessage.h"

#include <utility>

#include "main/core/clsErrorReport.h"

namespace plot {

// mText is declared before mScreenLine and so is initialised first: it copies the text before the
// move empties the parameter.
NullPictureMessage::NullPictureMessage(std::string text) : mText(text), mScreenLine(std::move(text)) {}

NullPictureMessage::NullPictureMessage(std::string text, std::string screenLine)
    : mText(std::move(text)), mScreenLine(std::move(screenLine)) {}

NullPictureMessage NullPictureMessage::FromErrorRecord(const clsErrorReport &report) {
  std::string text = "An error has occurred (" + report.ErrorDescription() +
                     ") ErrorId = " + std::to_string(report.ErrorID()) +
                     " ErrorLocation = " + report.ErrorLocation();
  // A cancel leaves -1 and no description, or the cancel of a window the computation asked; a
  // refusal for want of data says why.
  const bool cancelled =
      (report.ErrorID() == -1 && report.ErrorDescription().empty()) || report.UserCanceled();
  // Cancels are handled first, so a record marked as cancelled by the user gets this line whatever
  // its number or location.
  if (cancelled)
    return NullPictureMessage(std::move(text), "The calculation was cancelled before the picture was made: "
                                               "draw the picture again to run it anew.");
  // Number and location must both match; a record with number 0 and another location shows its
  // plain error text.
  const bool refusedCheck = report.ErrorID() == 0 && report.ErrorLocation() == kRefusedCheckLocation;
  if (!refusedCheck)
    return NullPictureMessage(std::move(text));
  return NullPictureMessage(std::move(text), "The step settings were not accepted (" +
                                                 report.ErrorDescription() +
                                                 "): check the steps' settings, then draw the picture "
                                                 "again.");
}

} // namespace plot
