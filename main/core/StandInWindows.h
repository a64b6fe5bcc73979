#pragma once
// STAND-IN windows of other subsystems that start-up and the state need before those
// subsystems are in the tree: the plot window "Plot", the label search, the report viewer
// and the polygon vertex editor. Each carries the named controls that start-up and the
// window reset reach; nothing else.
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

// The label-search window "Current Label Search".
class frmFindLabel : public QWidget {
  Q_OBJECT
public:
  frmFindLabel();
};

// The HTML report viewer.
class frmEditHTMLReport : public QWidget {
  Q_OBJECT
public:
  frmEditHTMLReport();
  void UnloadThisForm() { close(); }
};

// The vertex editor of the plot window's polygons.
#include "main/ui/frmPolygonPointEditor.h"

// The plot window "Plot" (an MDI child of the main window).
class frmMap : public QWidget {
  Q_OBJECT
public:
  frmMap();

  // Removes every judgmental sample point but the template element 0.
  void RemoveAllJudgementalVertices();
  long JudgementalSampleCount() const { return static_cast<long>(JudgementalSamplePoint.size()); }

  QPushButton *cmdDoneWithJudgmental;
  QLabel *lblInfoLabel;
  QWidget *shpFindLabelCircle;
  QLabel *Label1;
  QLabel *lblGeneralMessage[2];
  QWidget *pbxOOPSProbSolution;
  QLabel *lblErrorScreenHyperlink;
  QWidget *GraphicsPictureBox;
  QWidget *Oxel3D1 = nullptr; // the 3D viewer is not hosted yet
  std::vector<QWidget *> JudgementalSamplePoint;
  // Temporary segments of a shape being drawn (element 0 is the hidden template) and the
  // outline of an ellipse being drawn.
  std::vector<QWidget *> Line1;
  QWidget *shpCircle = nullptr;
  // Removes the temporary segments but the template and hides the ellipse outline.
  void RemoveTemporaryShapeSegments();
};
