#pragma once
// The library's checks of a number typed into a parameter box. Each works on the box's
// text, which the window writes back: a number is shown in its canonical text (007 as 7,
// 1.50 as 1.5), a refused entry is reset as the check says, with its message.
#include <string>

namespace modFormManipulation {

// An empty text passes. A number below 0, or no number, becomes "" with ok false and the
// message of the kind: 1 the ecological parameter windows (which store nothing for a refused
// entry, and say the stored value is kept), 2 the human-health parameter editors, any other
// kind none.
void ValidateNonNegativeEntry(std::string &text, const std::string &valueName, bool &ok, long messageKind);
// Any number passes as typed; no number becomes "" with its message (the ecological
// contaminant editor's: the stored value is kept) and ok false.
void ValidateNumericEntry(std::string &text, const std::string &valueName, bool &ok);
// A number from 0 to 1 passes in its canonical text; anything else becomes "0" with its
// message and ok false.
void ValidateFractionEntry(std::string &text, const std::string &valueName, bool &ok);

// Where a window of the given size stands centred on the screen: never above or left of
// its edge (a window larger than the screen starts at 0).
struct Position {
  double left = 0, top = 0;
};
Position CenteredOnScreen(double screenWidth, double screenHeight, double windowWidth, double windowHeight);

} // namespace modFormManipulation
