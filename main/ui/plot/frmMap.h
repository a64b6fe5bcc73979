#pragma once
// The plot window "Plot" (an MDI child of the main window): the canvas, the error screen and
// the judgmental-sample and shape-drawing marks that start-up and the window reset reach,
// the colour legend box, the cost lines and the rubber-band lines of the canvas tools.
#include <QLabel>
#include <QPushButton>
#include <QRectF>
#include <QWidget>
#include <array>
#include <vector>

#include "platform/forms/PictureBox.h"
#include "platform/forms/PictureBoxOverlay.h"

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
  forms::PictureBox *GraphicsPictureBox;
  // The colour legend box inside the canvas.
  forms::PictureBox *pbxColorLegend;
  // The invisible circle of 120 x 120 twips inside the canvas whose width sizes the sample
  // symbols of a map.
  QWidget *shpReferenceCircle;
  // The canvas's scale size and the scale window of the last map drawn.
  double PlotTimeWidth = 0, PlotTimeHeight = 0;
  double PictureScaleLeft = 0, PictureScaleTop = 0, PictureScaleWidth = 0, PictureScaleHeight = 0;
  // The cost lines (1 and 2; element 0 unused) through a point of a cost curve, and the
  // rubber-band lines of the measuring, shifting and zooming tools; all hidden at start.
  std::array<forms::PictureBoxOverlay *, 3> TheCostLines{};
  forms::PictureBoxOverlay *XShiftLine;
  forms::PictureBoxOverlay *YShiftLine;
  forms::PictureBoxOverlay *TraceLine;
  // Set while a GIS view shown with the map is zoomed.
  bool GISViewWasZoomed = false;
  // Shows the cost lines through (x, y) in user units: line 1 vertical at x, line 2
  // horizontal at y, both across the canvas.
  void MoveTheCostLines(float x, float y);
  // Moves the legend box to a point of the canvas in user units.
  void MoveTheColorLegend(double left, double top);
  // Shows the error screen (its own fixed texts) in place of a picture.
  void ShowTheErrorScreen();
  QWidget *Oxel3D1 = nullptr; // the 3D viewer is not hosted yet
  std::vector<QWidget *> JudgementalSamplePoint;
  // Temporary segments of a shape being drawn (element 0 is the hidden template) and the
  // outline of an ellipse being drawn.
  std::vector<QWidget *> Line1;
  QWidget *shpCircle = nullptr;
  // Removes the temporary segments but the template and hides the ellipse outline.
  void RemoveTemporaryShapeSegments();

  // Where the label search's circle stands, in the canvas's user units (left, top, width,
  // height), while the canvas has no user scale of its own.
  QRectF FindLabelCircleBox;
  // Vertex markers of the selected polygon (element 0 is the hidden template).
  std::vector<QWidget *> VertexCircle;
  // Removes the vertex markers but the template.
  void RemoveVertexMarkers();
};
