#pragma once
// One drawing of the grid as the control's paint asks for it, and the host's arrays that
// answer it. The arrays are shared snapshots: the drawing keeps them alive while it runs.
#include <cstdint>
#include <memory>
#include <vector>

namespace oxel {

struct BlockDrawingRequest {
  // Window position of the viewpoint, unprojected at a small depth to find the eye.
  int Viewpoint_XScreen_Pixels = 0;
  int Viewpoint_YScreen_Pixels = 0;
  bool bRemediationBlocks = false;
  // Colour of remediation blocks; negative means the grid's RemediationColor.
  std::int32_t RGBColor = -1;
  // Translucent blocks are drawn in the order of the faces kept from the last drawing
  // whatever this viewpoint's order (the small overview picture, which would otherwise
  // build them anew for its own eye and again for the main picture's).
  bool bKeepOrder = false;
};

struct BlockArrays {
  std::shared_ptr<const std::vector<double>> values;
  std::shared_ptr<const std::vector<bool>> include;
  std::shared_ptr<const std::vector<double>> remediation;
};

} // namespace oxel
