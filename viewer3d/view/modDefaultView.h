#pragma once
// The view the analyst starts from (and comes back to with the default-view button): the
// whole grid in front of the eye, turned to the default angles, unstretched; the overview
// camera is placed from it further back.
namespace oxel {

class CView3D;
class clsCube;

namespace modDefaultView {

// The angle readings of the default view.
inline constexpr double kDefaultXAngle_Degrees = 55.0;
inline constexpr double kDefaultYAngle_Degrees = 0.0;
inline constexpr double kDefaultZAngle_Degrees = -122.5;

// Nothing without a cube. The camera records change quietly where a step would otherwise
// repaint half-way; the caller repaints once.
void UpdateViewToDefault(CView3D &view, const clsCube *cube);

} // namespace modDefaultView
} // namespace oxel
