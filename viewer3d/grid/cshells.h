#pragma once
// The isosurface shells of one shell mode of the value grid, one shell per distinct level,
// drawn highest level first. The grid owns two: one for the single isosurface and one for
// the multiple shells.
//
// Levels whose keys coincide (equal levels, as a constant-valued picture in multiple-shell
// mode asks for) share one shell instead of failing the whole set-up.
#include "viewer3d/grid/CShell.h"
#include "viewer3d/grid/ShellGridDescription.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace oxel {

class CBlocksAroundBoxCut;
class IStatusLogger;
class cShellOptions;
struct CutDrawingArguments;

class cshells {
public:
  // Empties every shell's arrays; the shells stay.
  void tearDown(IStatusLogger *statusLogger);
  bool bDrawIsosurfaceBorderOnCube() const { return mDrawBorder; }
  void setBDrawIsosurfaceBorderOnCube(bool value) { mDrawBorder = value; }
  // Lowest and highest shell level; raise error 9 without shells.
  double getMinShellValue() const;
  double getMaxShellValue() const;

  // Replaces the shells by those of the options' levels.
  void setUpShells(const cShellOptions &options, std::span<const double> values, double badPointCutoff,
                   bool bDrawSurfaceBackToFront, const ShellGridDescription &grid,
                   IStatusLogger *statusLogger, bool bDrawIsosurfaceBorderOnCube);
  void buildShellsForLevels(std::span<const double> levels, std::span<const double> values,
                            double badPointCutoff, bool bDrawSurfaceBackToFront,
                            const ShellGridDescription &grid, IStatusLogger *statusLogger,
                            bool bDrawIsosurfaceBorderOnCube);
  // Computes and adds the shell of one level; a level whose key is already held is left
  // alone and its shell returned.
  CShell &addShellForLevel(std::span<const double> values, double level, double badPointCutoff,
                           bool bDrawSurfaceBackToFront, const ShellGridDescription &grid,
                           IStatusLogger *statusLogger);

  // The key of a level: its general number text.
  static std::string keyForLevel(double level);
  // The shell of a level; raises 5 when no shell has its key.
  CShell &getShellForLevel(double level);
  // By position from 1; raises 9 outside 1..Count.
  CShell &Item(long index);
  long Count() const { return static_cast<long>(mShells.size()); }
  // Removes a shell by position; the drawing order keeps its place until the next set-up.
  void Remove(long index);

  // Positions (from 1) of the shells from the highest level down.
  const std::vector<long> &drawingOrder() const { return mOrder; }

  // OpenGL: every shell, in level order and in its level's colour, draws its triangles of
  // the cells of the range (in the grid's own order), the cells walked from the far side of
  // the view. Shells built without cell ranges have none to draw there.
  void drawShellsAroundBoxCut(const CBlocksAroundBoxCut &blocks, const CutDrawingArguments &arguments) const;

private:
  struct Entry {
    std::string key;
    std::unique_ptr<CShell> shell;
  };
  long positionOfKey(const std::string &key) const;
  void rebuildOrder();

  std::vector<Entry> mShells;
  std::vector<double> mLevels;
  std::vector<long> mOrder;
  bool mDrawBorder = false;
};

} // namespace oxel
