/*
 * Keeps the alpha, beta and colour of each class in three parallel lists and derives the mean and
 * variance of a Beta distribution from the first two. All element access passes through Read and
 * Write, which raise error 9 on a negative index. The lists grow separately, and the alpha list
 * alone sets the highest class number.
 */
#include "main/core/clsAlphaBetaData.h"

#include "platform/vbrt/RtError.h"

namespace {

// An index past the end gives a zero value and leaves the list unchanged.
template <typename T> T Read(const std::vector<T> &list, long index) {
  if (index < 0)
    vbrt::Raise(9, "Subscript out of range");
  return static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : T{};
}

// Writing past the end fills the gap with zeros: index 9 in a list of 8 makes it 10 long, with
// entry 8 equal to 0.
template <typename T> void Write(std::vector<T> &list, long index, T value) {
  if (index < 0)
    vbrt::Raise(9, "Subscript out of range");
  if (static_cast<std::size_t>(index) >= list.size())
    list.resize(static_cast<std::size_t>(index) + 1, T{});
  list[static_cast<std::size_t>(index)] = value;
}

// Red is the lowest byte: (255, 128, 0) gives 255 + 32768 = 33023.
constexpr long Rgb(long red, long green, long blue) {
  return red + 256 * green + 65536 * blue;
}

} // namespace

// Assignment replaces the lists whole, so classes added above 7 disappear.
void clsAlphaBetaData::SetToDefaultValues() {
  mAlpha = {-1e20, 0.01, 1, 1, 1, 2, 9, 1};
  mBeta = {-1e20, 1, 9, 2, 1, 1, 1, 0.01};
  mColor = {Rgb(255, 255, 255), Rgb(0, 0, 0),     Rgb(255, 0, 255), Rgb(0, 0, 255),
            Rgb(0, 255, 0),     Rgb(255, 255, 0), Rgb(255, 128, 0), Rgb(255, 0, 0)};
}

double clsAlphaBetaData::alpha(long index) const {
  return Read(mAlpha, index);
}
void clsAlphaBetaData::setAlpha(long index, double value) {
  Write(mAlpha, index, value);
}
double clsAlphaBetaData::beta(long index) const {
  return Read(mBeta, index);
}
void clsAlphaBetaData::setBeta(long index, double value) {
  Write(mBeta, index, value);
}
long clsAlphaBetaData::color(long index) const {
  return Read(mColor, index);
}
void clsAlphaBetaData::setColor(long index, long value) {
  Write(mColor, index, value);
}

// The mean is a / (a + b): class 2 has 1 / (1 + 9) = 0.1. A class whose alpha was set but whose
// beta was not reads beta as 0 and gives -1e20.
double clsAlphaBetaData::Probability(long index) const {
  if (index > NumberOfValues())
    return 0;
  const double a = alpha(index), b = beta(index);
  if (a <= 0 || b <= 0)
    return -1e20;
  return a / (a + b);
}

// For class 4, with alpha and beta both 1, this is 1 / (2 * 2 * 3), about 0.083.
double clsAlphaBetaData::Variance(long index) const {
  if (index > NumberOfValues())
    return 0;
  const double a = alpha(index), b = beta(index);
  if (a <= 0 || b <= 0)
    return -1e20;
  return a * b / ((a + b) * (a + b) * (a + b + 1));
}
