/*
 * Offers a view, a grid, a layer list and a hidden label where no 3D picture is drawn. Callers
 * reach real objects through the getters, while a few of their methods are overridden to do
 * nothing. setupGrid checks its arguments and raises an error for bad ones, but builds no grid.
 */
#include "viewer3d/control/Oxel3DStandIn.h"

#include <QLabel>
#include <QPointer>

#include "platform/vbrt/RtError.h"

namespace oxel {

namespace {

class QuietView : public CView3D {
public:
  void SetMinandMaxValuetoViewQuietly(double, double) override {}
};

class QuietGrid : public CMorvelGrid {
public:
  void setRemediationColor(long) override {}
};

class NoLayers : public clsGISStructurePrints {
public:
  void RemoveGISLayerIfThere(const std::shared_ptr<clsGISStructurePrint> &) override {}
};

} // namespace

struct Oxel3DStandIn::Parts {
  QuietView view;
  QuietGrid grid;
  NoLayers layers;
  QPointer<QLabel> panel;
};

Oxel3DStandIn::Oxel3DStandIn(QWidget *parent) : mParts(std::make_unique<Parts>()) {
  // Without a parent no label is made, and Widget returns null.
  if (!parent)
    return;
  mParts->panel = new QLabel(QStringLiteral("The 3D view is not available yet."), parent);
  mParts->panel->setObjectName(QStringLiteral("Oxel3D1"));
  mParts->panel->setAlignment(Qt::AlignCenter);
  mParts->panel->hide();
}

// Defined here because unique_ptr needs the complete Parts type to delete it.
Oxel3DStandIn::~Oxel3DStandIn() = default;

QWidget *Oxel3DStandIn::Widget() { return mParts->panel; }

clsGISStructurePrints &Oxel3DStandIn::getClsGISLayers() { return mParts->layers; }

CView3D &Oxel3DStandIn::getCView3D() { return mParts->view; }

CMorvelGrid &Oxel3DStandIn::getCMorvelGrid() { return mParts->grid; }

// Returns the first problem found, in the order of the checks, or an empty string when the setup
// is acceptable.
std::string GridSetupProblem(long numberXValues, long numberYValues, const std::vector<double> &zvalues,
                             double xDelta, double yDelta) {
  if (numberXValues < 1)
    return " Number of x values must be positive";
  if (numberYValues < 1)
    return " Number of y values must be positive";
  if (zvalues.size() < 2)
    return " Number of z values must be positive";
  // Only exact zero is refused; a negative step passes.
  if (xDelta == 0)
    return " xDelta must be nonzero";
  if (yDelta == 0)
    return " yDelta must be nonzero";
  return {};
}

void Oxel3DStandIn::setupGrid(long numberXValues, long numberYValues, double, double, double xDelta, double yDelta,
                              const std::vector<double> &zvalues, double, double, bool, const SetupGridOptions &) {
  const std::string problem = GridSetupProblem(numberXValues, numberYValues, zvalues, xDelta, yDelta);
  if (!problem.empty())
    vbrt::Raise(ERR_ILLEGAL_GRID_SETUP_PARAMETER, problem, "Oxel3D");
}

} // namespace oxel
