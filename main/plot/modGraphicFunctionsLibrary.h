#pragma once
// Which picture contents are graphs of a distribution rather than maps.
namespace modGraphicFunctionsLibrary {
// Histograms are the contents 2, 4 and 6; cumulative distributions 43 and 44.
bool PictureContentIsAHistogram(long pictureContent);
bool PictureContentIsACDF(long pictureContent);
} // namespace modGraphicFunctionsLibrary
