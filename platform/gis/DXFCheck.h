#pragma once
// What the DXF driver does not check in a drawing's text before the overlay takes its lines:
// every number of the drawing's entities and blocks must be a finite number a site can
// have (coordinates, radii, sizes and scales no further than kLargestDXFCoordinate from 0),
// and the file must not end in the middle of a section (a file cut off by a failed copy or
// download). Binary DXF files are refused: the driver cannot be given a damaged one safely
// (some make it loop for ever).
#include <string>

namespace gis {

inline constexpr double kLargestDXFCoordinate = 1e12;

// What the text of the DXF file open at `fd` (read from its start) is: a drawing the driver
// may read (`problem` empty), a drawing with a fault (`problem` names the line and the fault),
// or no DXF drawing at all: text that does not open with a section (the driver is never given
// such a file; some of them make it loop for ever).
struct DXFTextCheck {
  bool isDrawing = true;
  std::string problem;
};
DXFTextCheck CheckDXFText(int fd);

} // namespace gis
