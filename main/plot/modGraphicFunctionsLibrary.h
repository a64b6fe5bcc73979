#pragma once
// Which picture contents are graphs of a distribution rather than maps, and the fractions
// of a coordinate system at which the renderers place a value.
namespace modGraphicFunctionsLibrary {
// Histograms are the contents 2, 4 and 6; cumulative distributions 43 and 44.
bool PictureContentIsAHistogram(long pictureContent);
bool PictureContentIsACDF(long pictureContent);
// (value - start) / length; a length of 0 raises 11 (division by zero).
double FractionOfRange(double start, double length, double value);
// One minus that: the fraction counted from the other end (y grows upward to unit scale).
double ReversedFractionOfRange(double start, double length, double value);
} // namespace modGraphicFunctionsLibrary
