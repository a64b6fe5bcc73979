/*
 * Fills the scale's bounds and colours and looks them up by index; a colour is written as decimal
 * text and parsed again on every read.
 */
#include "main/core/clsSuitabilityIndex.h"

#include <charconv>

#include "platform/vbrt/RtError.h"

void clsSuitabilityIndex::SetToDefaultValues() {
  mvarNumberOfClasses = 7;
  mvarProbabilities = {-1e20, 0.0, 0.1, 0.3, 0.5, 0.7, 0.9, 1.0};
  // white, black, magenta, blue, green, yellow, orange, red
  const long colours[] = {255 + 256 * 255 + 65536 * 255,
                          0,
                          255 + 65536 * 255,
                          65536 * 255,
                          256 * 255,
                          255 + 256 * 255,
                          255 + 256 * 128,
                          255};
  mvarColors.clear();
  for (long c : colours)
    mvarColors.push_back(std::to_string(c));
}

long clsSuitabilityIndex::color(long index) const {
  if (index < 0 || static_cast<size_t>(index) >= mvarColors.size())
    return 0;
  const std::string &text = mvarColors[static_cast<size_t>(index)];
  long value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: an empty entry fails with an error code, and text such as
  // 255x stops early, so both give 0.
  if (ec != std::errc() || ptr != text.data() + text.size())
    return 0;
  return value;
}

void clsSuitabilityIndex::setColor(long index, long value) {
  if (index < 0)
    vbrt::Raise(9);
  // With eight entries, index 10 grows the list to eleven and leaves 8 and 9 empty, which read
  // back as 0.
  if (static_cast<size_t>(index) >= mvarColors.size())
    mvarColors.resize(static_cast<size_t>(index) + 1);
  mvarColors[static_cast<size_t>(index)] = std::to_string(value);
}

double clsSuitabilityIndex::Probability(long index) const {
  if (index < 0 || static_cast<size_t>(index) >= mvarProbabilities.size())
    return 0;
  return mvarProbabilities[static_cast<size_t>(index)];
}
