#pragma once
// The picture the report's "Picture" item captures: what the plot window shows now (see
// PlotWindowReportPicture), or nothing while no plot window is open.
#include "main/results/sections/ReportPictureSource.h"

namespace reports {

class PlotWindowPictureSource : public results::ReportPictureSource {
public:
  QImage VisiblePicture() override;
};

} // namespace reports
