#pragma once
// Where the picture section of a report takes its picture from: the view the analyst sees in
// the plot window (the 2D picture, or the 3D viewer's frame when that is the visible view).
// The windows implement it; report writing itself never reaches a window.
#include <QImage>

namespace results {

class ReportPictureSource {
public:
  virtual ~ReportPictureSource() = default;
  // The visible picture as it is shown now; a null image when there is none to capture.
  virtual QImage VisiblePicture() = 0;
};

} // namespace results
