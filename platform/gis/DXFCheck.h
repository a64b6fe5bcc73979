#pragma once
// What the DXF driver does not check in a drawing's text before the overlay takes its lines:
// every number of the drawing's entities and blocks must be a finite number a site can
// have (coordinates, radii, sizes and scales no further than kLargestSiteCoordinate from 0),
// and the file must not end in the middle of a section (a file cut off by a failed copy or
// download). Binary DXF files are refused: the driver cannot be given a damaged one safely
// (some make it loop for ever).
//
// The driver is only ever given the checked lines in one form: each ended by a single line
// feed, with no carriage return left anywhere. The driver waits for more text when a line
// ends in a carriage return with nothing (or a NUL) after it, and the end of a file gives it
// no more: a drawing whose last line ends in a bare carriage return made it loop for ever.
#include "platform/gis/SiteCoordinates.h"

#include <string>

namespace gis {

// What the text of the DXF file open at `fd` (read from its start) is: a drawing the driver
// may read (`problem` empty), a drawing with a fault (`problem` names the line and the fault),
// or no DXF drawing at all: text that does not open with a section (the driver is never given
// such a file; some of them make it loop for ever).
// A drawing's lines end in a line feed (a carriage return before it belongs to the line end),
// or, in a file whose first line ends in a carriage return alone, in a carriage return; a
// line that holds a NUL character or the other kind of line end is damaged.
struct DXFTextCheck {
  bool isDrawing = true;
  std::string problem;
  // For a drawing without a fault: its lines, each ended by one line feed, the text that the
  // driver is given instead of the file.
  std::string lines;
};
DXFTextCheck CheckDXFText(int fd);

} // namespace gis
