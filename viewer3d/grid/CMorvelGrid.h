#pragma once
// The regular 3D block grid of the viewer: x and y levels as a begin and a spacing, z levels
// as a list (stored negated when the host gives depths), and the settings of its drawing,
// shells and cuts. It never keeps block values: whenever it needs them (volumes, shells,
// drawing) it asks the host through the arrays holder and works while the host answers.
#include "viewer3d/grid/BlockDrawingRequest.h"
#include "viewer3d/grid/BlockFaceArrays.h"
#include "viewer3d/grid/BlockFaceBuffers.h"
#include "viewer3d/grid/BlockShading.h"
#include "viewer3d/grid/BoxCutRecord.h"
#include "viewer3d/grid/CBasicIsosurfaceOptions.h"
#include "viewer3d/grid/CutMessages.h"
#include "viewer3d/grid/ShellGridDescription.h"
#include "viewer3d/grid/UnitBlockLists.h"
#include "viewer3d/grid/cshells.h"
#include "viewer3d/util/CViewSaver.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace oxel {

class CBoxCutWithIsosurfaceShell;
class CBoxForChairCut;
class ClsHasNeededArrays;
class clsCube;
class clsImageTextureOxel3D;
class ColorLegend;
class IStatusLogger;
class cShellOptions;
struct GridViewState;

// The shell modes by number; the view's enmShellMode names the same two, and one type of
// that name keeps the grid and the view usable side by side.
inline constexpr std::int32_t enmShellMode_SingleShell = 0;
inline constexpr std::int32_t enmShellMode_MultipleShells = 1;

class CMorvelGrid : public ISerializable {
public:
  CMorvelGrid();
  ~CMorvelGrid() override;

  // Events, raised synchronously; the first argument is the grid.
  std::function<void(CMorvelGrid &, std::int32_t)> NumberValuesSetToLessThanTwo;
  std::function<void(CMorvelGrid &)> AllNumberValuesSetToAtLeastTwo;
  std::function<void(CMorvelGrid &)> SomethingModified;
  std::function<void(CMorvelGrid &, const std::string &)> AnnounceMessage;
  std::function<void(CMorvelGrid &, const std::string &)> AnnounceRenderingMessage;
  std::function<void(CMorvelGrid &)> DoneRendering;
  // A block drawing was cancelled by a click on the status text; the control switches the
  // view to the isosurface.
  std::function<void(CMorvelGrid &)> BlockDrawingCanceled;
  // Lets the platform process pending window messages during a long drawing, which is how
  // a click on the status text reaches the cancel flag.
  std::function<void()> processPendingEvents;
  // How often at most the messages are let through while blocks are drawn (between batches
  // of faces): often enough for the window to answer, seldom enough to cost nothing.
  std::chrono::milliseconds pendingEventsInterval{30};
  // How often at most a long drawing shows its progress anew in the status text.
  std::chrono::milliseconds statusInterval{250};

  // Defines the grid. `zLevels` holds the z levels 1..U in order (the host's element 0, if
  // any, is not part of it).
  void setupGrid(std::int32_t numberXValues, double xBegin, double xDelta, std::int32_t numberYValues,
                 double yBegin, double yDelta, std::span<const double> zLevels,
                 bool bInterpretPositiveZasNegativeZ, double XTwiddle, double YTwiddle, double ZTwiddle);

  // The owner's arrays holder, through which the volumes ask for values; none until the
  // control sets it.
  void setArraysHolder(ClsHasNeededArrays *holder) { mHolder = holder; }
  ClsHasNeededArrays *arraysHolder() const { return mHolder; }
  // The view the shell preparation and the drawing read; none until the control sets it.
  void setView(std::shared_ptr<const GridViewState> view) { mView = std::move(view); }
  const GridViewState *view() const { return mView.get(); }
  void setStatusLogger(IStatusLogger *logger) { mStatusLogger = logger; }

  // Levels and extents.
  std::int32_t numberXValues() const { return mNx; }
  std::int32_t numberYValues() const { return mNy; }
  std::int32_t numberZValues() const { return static_cast<std::int32_t>(mZ.size()); }
  std::int32_t Numberpoints_NOT_NUMBER_BLOCKS() const { return mNx * mNy * numberZValues(); }
  std::int32_t NumberBlocks_NOT_ISOSURFACE_BLOCKS() const;
  const std::vector<double> &getZValues() const { return mZ; }
  double xBegin() const { return mXBegin; }
  void setXBegin(double value) { mXBegin = value; }
  double yBegin() const { return mYBegin; }
  void setYBegin(double value) { mYBegin = value; }
  double xDelta() const { return mXDelta; }
  void setXDelta(double value);
  double yDelta() const { return mYDelta; }
  void setYDelta(double value);
  double xMin() const;
  double xMax() const;
  double yMin() const;
  double yMax() const;
  double zMin() const;
  double zMax() const;
  double xWidth() const { return xMax() - xMin(); }
  double yWidth() const { return yMax() - yMin(); }
  double zWidth() const { return zMax() - zMin(); }
  double minimumXHingeValue() const;
  double maximumXHingeValue() const;
  double minimumYHingeValue() const;
  double maximumYHingeValue() const;
  double minimumZHingeValue() const;
  double maximumZHingeValue() const;
  // Block centres along each axis, first block at index 0.
  void getBlockCenters(std::vector<double> &x, std::vector<double> &y, std::vector<double> &z) const;
  // The longest chair cut along dimension 1 (x), 2 (y) or 3 (z); 0 for any other.
  double maximumChairCutLength(int dimension) const;
  bool bZInterpretedAsNegative() const { return mZNegated; }
  bool bZValuesShouldbeDisplayedNegativeofValue() const { return mZAsDepth; }
  void setZAsDepth(bool value) { mZAsDepth = value; }
  // The grid as the shells and cuts receive it.
  ShellGridDescription shellGridDescription() const;

  // The box of the grid, made new by every set-up; none before the first.
  clsCube *boundingCube() const { return mBoundingCube.get(); }

  // Settings.
  double badPointCutoff() const { return mBadPointCutoff; }
  void setBadPointCutoff(double value) { mBadPointCutoff = value; }
  double xScaleForVolume() const { return mXScale; }
  void setXScaleForVolume(double value) { mXScale = value; }
  double yScaleForVolume() const { return mYScale; }
  void setYScaleForVolume(double value) { mYScale = value; }
  double zScaleForVolume() const { return mZScale; }
  void setZScaleForVolume(double value) { mZScale = value; }
  std::int32_t RemediationColor() const { return mRemediationColor; }
  void setRemediationColor(std::int32_t value) { mRemediationColor = value; }
  double getAlpha_for_Transparency() const { return mAlpha; }
  void Alpha_for_Transparency(double value) { mAlpha = value; }
  bool bDrawSurfaceBackToFront() const { return mBackToFront; }
  void setDrawSurfaceBackToFront(bool value) { mBackToFront = value; }
  std::int32_t currentShellMode() const { return mShellMode; }
  void setCurrentShellMode(std::int32_t value) { mShellMode = value; }
  bool useBoxCutWithIsosurfaceShells() const { return mUseBoxCutWithShells; }
  void setUseBoxCutWithIsosurfaceShells(bool value);
  bool useBoxChairCut() const { return mUseBoxChairCut; }
  void setUseBoxChairCut(bool value);
  const BoxCutRecord &getBoxCut() const { return mBoxCut; }
  // Copies the record in; both cuts are rebuilt at the next drawing.
  void setBoxCut(const BoxCutRecord &record);
  // The longest notch of a box cut along dimension 1 (x), 2 (y) or 3 (z).
  double getMaximumBoxChairCutLength(int dimension) const { return maximumChairCutLength(dimension); }
  // Whether the cut faces carry the image texture, and the texture they carry (not owned).
  bool bChairCutUseTexture() const { return mChairCutUseTexture; }
  void setChairCutUseTexture(bool value) { mChairCutUseTexture = value; }
  clsImageTextureOxel3D *clsImageTexture() const { return mImageTexture; }
  void setImageTexture(clsImageTextureOxel3D *texture) { mImageTexture = texture; }
  const CBasicIsosurfaceOptions &isosurfaceOptions() const { return mIsosurfaceOptions; }
  // The cuts as last built; no box chair cut before its first build.
  const CBoxForChairCut *boxChairCut() const { return mBoxChairCut.get(); }
  const CBoxCutWithIsosurfaceShell &boxCutWithIsosurfaceShells() const { return *mBoxCutWithShells; }
  // Builds the cuts from the block values (the levels of the chair cut from the options,
  // those of the box cut through the shells from the present shell mode).
  void setUpBoxChairCut(std::span<const double> values, const cShellOptions &shellOptions,
                        double badPointCutoff);
  void setUpBoxCutWithIsosurfaceShells(std::span<const double> values, double badPointCutoff);
  // The notices of the cut builds since the last call (each text once), for the analyst.
  std::vector<std::string> takeCutMessages() { return mCutMessages.take(); }
  bool blockListCurrent() const { return mBlockListCurrent; }
  void setBlockListCurrent(bool value) { mBlockListCurrent = value; }
  bool statusClicked() const { return mStatusClicked; }
  void setStatusClickedFlag(bool value) { mStatusClicked = value; }
  // Raises 9 in a shell mode that has no collection.
  bool bDrawIsosurfaceBoundary();
  void setBDrawIsosurfaceBoundary(bool value);

  // Rebuild flags of the derived structures.
  bool bIsosurfaceNeedsUpdate = true;
  bool bBoundaryNeedsUpdate = true;
  bool bMultipleShellsNeedUpdate = true;
  bool bShellsNeedUpdate = false;
  bool bChairCutNeedsUpdate = true;

  // The rebuild flag of the shells of the present shell mode.
  bool bCurrentShellsNeedUpdate() const;
  void markShellsForUpdate(bool value);
  void markGeometryForUpdate(bool value);

  // Announcements with an indentation of tabs.
  void announceBegin(const std::string &text);
  void announceEnd(const std::string &text);
  double adjustValueAtPoint(double, double, double, double value) const { return value; }

  // Volumes (asking the host through the holder; -1 without a holder or an answer).
  double getBlockVolumeAbove(double value, bool inclusive);
  double getBlockVolumeBelow(double value, bool inclusive);
  double getBlockVolumeBetween(double lowerValue, double upperValue, bool inclusive);
  // Volumes counted in a value array (element 0 is block 1); an array shorter than the
  // block count raises 9.
  double blockVolumeAboveFromArray(double value, bool inclusive, std::span<const double> values) const;
  double getBlockVolumeBelow_internal(double value, bool inclusive, std::span<const double> values) const;
  double blockVolumeBetweenFromArray(double lowerValue, double upperValue, bool inclusive,
                                     std::span<const double> values) const;
  double getTotalGridVolume() const;
  double MaximumVolumeIsosurfaceIfNoBadPoints() const;

  // Shells.
  cshells *currentShells();
  cshells &singleShells() { return *mSingleShells; }
  cshells &multipleShells() { return *mMultipleShells; }
  std::shared_ptr<cShellOptions> shellOptionsForMode(std::int32_t mode) const;
  void setUpSingleIsosurface(std::span<const double> values, double level, double badPointCutoff);
  void setUpMultipleShells(std::span<const double> values, const cShellOptions &options,
                           double badPointCutoff);

  // Saved state: the shell mode, the cut switches and the box-cut record, which a load
  // brings inside the present grid.
  void saveProperties(CViewSaver &saver) override;
  void loadProperties(CViewSaver &saver) override;
  std::string extraPrefixForNextSaveLoad() const override { return mPrefix; }
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override { mPrefix = prefix; }

  // Drawing into the current OpenGL context, the matrices set by the control's paint.
  // Coordinates are drawn relative to the local origin.
  void setLocalOrigin(const std::array<double, 3> &origin) { mOrigin = origin; }
  const std::array<double, 3> &localOrigin() const { return mOrigin; }
  // The drawing entry: mirror images on the walls of the axes box behind the scene when the
  // view shows them, then the scene.
  void spitOutOpenGLWithMirrors(const BlockArrays &arrays, ColorLegend *legend,
                                const BlockDrawingRequest &request);
  // Walls 1..6 (xMin, xMax, yMin, yMax, zMin, zMax) on which a mirror shows for an eye: the
  // eye lies on the wall's plane or inside it. A wall without width shows none.
  static std::array<bool, 7> mirrorWallsShowing(const std::array<double, 6> &box,
                                                const std::array<double, 3> &eye);
  void spitOutOpenGL(const BlockArrays &arrays, ColorLegend *legend, const BlockDrawingRequest &request);
  // The unit block's solid and outline lists, compiled for the present spacings by every
  // block drawing.
  const UnitBlockLists &unitBlockLists() const { return mUnitBlocks; }
  // The quads of the last block drawing, kept in the renderer's buffers.
  const BlockFaceBuffers &blockFaces() const { return mFaceBuffers; }
  // The legend colours of the blocks, computed once per set-up, legend and colour range.
  const std::vector<std::array<float, 3>> &blockColours() const { return mBlockColours; }
  // Gives back the faces kept between pictures and the block colours, with the context the
  // faces were drawn in current; the next block drawing builds them again.
  void releaseDrawingCaches();

private:
  // What the faces depend on: which blocks are drawn, opaque or not, and for translucent
  // blocks the drawing order (the loops' sides).
  struct FaceKey {
    const void *values = nullptr, *include = nullptr, *remediation = nullptr;
    double minView = 0, maxView = 0;
    bool opaque = true, remediationBlocks = false;
    std::array<int, 3> sides{}, eyeSides{};
    bool operator==(const FaceKey &) const = default;
  };
  // What their colours depend on besides.
  struct ColourKey {
    std::uint64_t colourGeneration = 0;
    double alpha = 0;
    bool transparency = false;
    std::int32_t rgb = 0;
    BlockShading shading;
    bool operator==(const ColourKey &) const = default;
  };
  void status(const std::string &text);
  void updateBlockColours(ColorLegend *legend, std::span<const double> values);
  bool drawBlocks(const BlockArrays &arrays, const GridDrawingOrder &order,
                  const BlockDrawingRequest &request);
  bool facesCurrent(const FaceKey &key, const BlockArrays &arrays, bool bKeepOrder) const;
  // Per axis the side of the blocks the eye of the picture being drawn looks from, in the
  // direction of the axis's levels (BlockSelection::eyeSides).
  std::array<int, 3> eyeSidesOfBlocks() const;
  // What a drawing shows of the arrays, less the include flags, which only a build reads.
  BlockSelection blockSelection(const BlockArrays &arrays, const BlockDrawingRequest &request) const;
  // Builds the faces of the drawn blocks into the buffers; false when the walk was
  // cancelled (the blocks reached so far are drawn).
  bool buildFaces(const BlockSelection &selection, const GridDrawingOrder &order,
                  const BlockShading &shading);
  // Draws the kept faces, letting window messages through between batches; false when
  // the drawing was cancelled.
  bool drawFaces();
  // One step of a long drawing: false when the analyst cancelled it, else the progress
  // shown and window messages let through (at most every pump interval).
  bool drawingStep(double fraction);
  void cancelBlockDrawing();
  void drawIsosurface(std::span<const double> values, ColorLegend *legend, const GridDrawingOrder &order,
                      const std::array<double, 3> &eye, const std::string &formerStatus);
  // Rebuilds the cuts that are on and marked; false when neither cut is on.
  bool rebuildCuts(std::span<const double> values);
  void drawCuts(ColorLegend *legend, const GridDrawingOrder &order, const std::array<double, 3> &eye);
  template <class Test> double countVolume(std::span<const double> values, Test test) const;
  double blockLayerVolume(std::int32_t layer) const;
  void setNumberXValues(std::int32_t value);
  void setNumberYValues(std::int32_t value);
  void announce(const std::string &text);
  void resetBoxCutToBlockCentres();
  void clampBoxCutToGrid();
  void makeBoundingCube();

  std::int32_t mNx = 0, mNy = 0;
  std::vector<double> mZ{0.0};
  double mXBegin = 0, mYBegin = 0, mXDelta = 0, mYDelta = 0;
  double mXTwiddle = 0, mYTwiddle = 0, mZTwiddle = 0;
  bool mZAsDepth = false;
  bool mZNegated = false;
  double mBadPointCutoff = -1e20;
  double mXScale = 1, mYScale = 1, mZScale = 1;
  std::int32_t mRemediationColor = 0;
  double mAlpha = 1;
  bool mBackToFront = true;
  std::int32_t mShellMode = enmShellMode_SingleShell;
  bool mUseBoxCutWithShells = false;
  bool mUseBoxChairCut = false;
  BoxCutRecord mBoxCut;
  bool mBlockListCurrent = false;
  bool mStatusClicked = false;
  std::int32_t mAnnounceDepth = 0;
  std::unique_ptr<cshells> mSingleShells;
  std::unique_ptr<cshells> mMultipleShells;
  ClsHasNeededArrays *mHolder = nullptr;
  std::shared_ptr<const GridViewState> mView;
  IStatusLogger *mStatusLogger = nullptr;
  std::array<double, 3> mOrigin{};
  std::vector<std::array<float, 3>> mBlockColours;
  double mColourMin = 0, mColourMax = 0;
  std::uint64_t mColourGeneration = 0;
  BlockFaceBuffers mFaceBuffers;
  FaceKey mFaceKey;
  ColourKey mColourKey;
  std::chrono::steady_clock::time_point mLastPump{};
  std::chrono::steady_clock::time_point mLastStatus{};
  long mShownPermille = -1;
  // The host's snapshots the faces were built from: a key names them by address, which a
  // new snapshot may reuse once the old one is freed.
  std::array<std::weak_ptr<const void>, 3> mFaceSnapshots;
  bool mFacesValid = false;
  // The faces of an earlier grid wait to be given back at the next drawing.
  bool mFacesStale = false;
  std::string mPrefix;
  UnitBlockLists mUnitBlocks;
  std::unique_ptr<clsCube> mBoundingCube;
  CBasicIsosurfaceOptions mIsosurfaceOptions;
  std::unique_ptr<CBoxForChairCut> mBoxChairCut;
  std::unique_ptr<CBoxCutWithIsosurfaceShell> mBoxCutWithShells;
  CutMessages mCutMessages;
  bool mChairCutUseTexture = false;
  clsImageTextureOxel3D *mImageTexture = nullptr;
};

} // namespace oxel
