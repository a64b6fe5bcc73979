#pragma once
// The picture the report's "Picture" item captures: what the plot window shows, the 3D
// viewer's frame when the 3D view is the visible one, else the 2D picture.
#include "main/results/sections/ReportPictureSource.h"

namespace reports {

class PlotWindowPictureSource : public results::ReportPictureSource {
public:
  QImage VisiblePicture() override;
};

} // namespace reports
