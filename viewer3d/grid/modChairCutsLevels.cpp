// The level lists of the cut faces and the back-to-front drawing of cut pieces.
#include "viewer3d/grid/CChairCutsForPlane.h"
#include "viewer3d/grid/cShellOptions.h"
#include "viewer3d/grid/modChairCuts.h"
#include "viewer3d/util/modSort.h"

#include "platform/vbrt/Collection.h"

#include <unordered_set>

namespace oxel::modChairCuts {

std::vector<double> levelsForCuts(std::int32_t numberShells, double minValue, double maxValue) {
  // Every cut face needs at least one level and distinct level keys: a constant picture
  // (all values equal) or a saved view without a shell count must not break the face.
  if (numberShells < 2 || minValue == maxValue)
    return {minValue};
  std::vector<double> levels;
  std::unordered_set<std::string> keys;
  for (std::int32_t i = 1; i <= numberShells; ++i) {
    const double level = i == 1 ? minValue : minValue + (i - 1) * (maxValue - minValue) / (numberShells - 1);
    if (keys.insert(vbrt::FoldKey(CChairCutsForPlane::getKeyForLevel(level))).second)
      levels.push_back(level);
  }
  return levels;
}

std::vector<double> levelsForCuts(const cShellOptions &options) {
  return levelsForCuts(options.numberShells(), options.minValue(), options.maxValue());
}

void spitOutOpenGLBackToFront(std::span<const ICanSpitOutOpenGL *const> pieces,
                              const CutDrawingArguments &arguments) {
  const long n = static_cast<long>(pieces.size());
  if (n == 0)
    return;
  vbrt::Array<double> distances(0, n);
  for (long i = 1; i <= n; ++i)
    distances(i) =
        pieces[static_cast<std::size_t>(i - 1)]->getDistanceToCenterPoint(arguments.clsViewPoint3D);
  vbrt::Array<std::int32_t> order;
  modSort::SortArray(distances, order, std::nullopt, true);
  for (long k = 1; k <= n; ++k)
    pieces[static_cast<std::size_t>(order(k) - 1)]->spitOutOpenGL(arguments);
}

} // namespace oxel::modChairCuts
