/*
 * Appending copies the other collection's texts; that collection keeps them.
 */
#include "main/plot/DrawingFailures.h"

namespace plot {

void DrawingFailures::Append(const DrawingFailures &other) {
  mTexts.insert(mTexts.end(), other.mTexts.begin(), other.mTexts.end());
}

} // namespace plot
