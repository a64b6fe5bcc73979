#include "main/ui/plot/frmMap.h"

#include "platform/forms/Twips.h"

#include <QTableWidget>
#include <QVBoxLayout>

namespace {
template <typename W> W *Named(QWidget *parent, const QString &name, QLayout *layout = nullptr) {
  auto *w = new W(parent);
  w->setObjectName(name);
  if (layout)
    layout->addWidget(w);
  return w;
}
} // namespace

frmMap::frmMap() {
  setObjectName("frmMap");
  setWindowTitle("Plot");
  auto *layout = new QVBoxLayout(this);
  Label1 = Named<QLabel>(this, "Label1", layout);
  Label1->setText("Oops!");
  for (int i = 0; i < 2; ++i) {
    lblGeneralMessage[i] = Named<QLabel>(this, QString("lblGeneralMessage_%1").arg(i), layout);
    lblGeneralMessage[i]->setText("ERROR");
  }
  pbxOOPSProbSolution = Named<QWidget>(this, "pbxOOPSProbSolution", layout);
  lblErrorScreenHyperlink = Named<QLabel>(this, "lblErrorScreenHyperlink", layout);
  lblErrorScreenHyperlink->setText("Click here to remove oops screen.");
  lblInfoLabel = Named<QLabel>(this, "lblInfoLabel", layout);
  shpFindLabelCircle = Named<QWidget>(this, "shpFindLabelCircle", layout);
  GraphicsPictureBox = Named<forms::PictureBox>(this, "GraphicsPictureBox", layout);
  layout->setStretchFactor(GraphicsPictureBox, 1);
  pbxColorLegend = Named<forms::PictureBox>(GraphicsPictureBox, "pbxColorLegend");
  pbxColorLegend->hide();
  shpReferenceCircle = Named<QWidget>(GraphicsPictureBox, "shpReferenceCircle");
  const int circle = forms::Twips::ToPixels(120);
  shpReferenceCircle->resize(circle, circle);
  shpReferenceCircle->hide();
  const auto line = [this](const QString &name) {
    forms::PictureBoxOverlay *item = GraphicsPictureBox->AddOverlay(forms::PictureBoxOverlay::LineKind, name);
    item->SetVisible(false);
    return item;
  };
  TheCostLines[1] = line("TheCostLines_1");
  TheCostLines[2] = line("TheCostLines_2");
  XShiftLine = line("XShiftLine");
  YShiftLine = line("YShiftLine");
  TraceLine = line("TraceLine");
  cmdDoneWithJudgmental = Named<QPushButton>(this, "cmdDoneWithJudgmental", layout);
  cmdDoneWithJudgmental->setText("Done");
  JudgementalSamplePoint.push_back(Named<QWidget>(GraphicsPictureBox, "JudgementalSamplePoint_0"));
  JudgementalSamplePoint[0]->hide();
  Line1.push_back(Named<QWidget>(GraphicsPictureBox, "Line1_0"));
  Line1[0]->hide();
  shpCircle = Named<QWidget>(GraphicsPictureBox, "shpCircle");
  shpCircle->hide();
  VertexCircle.push_back(Named<QWidget>(GraphicsPictureBox, "VertexCircle_0"));
  VertexCircle[0]->hide();
}

void frmMap::RemoveVertexMarkers() {
  while (VertexCircle.size() > 1) {
    delete VertexCircle.back();
    VertexCircle.pop_back();
  }
}

void frmMap::RemoveTemporaryShapeSegments() {
  while (Line1.size() > 1) {
    delete Line1.back();
    Line1.pop_back();
  }
  shpCircle->hide();
}

void frmMap::RemoveAllJudgementalVertices() {
  while (JudgementalSamplePoint.size() > 1) {
    delete JudgementalSamplePoint.back();
    JudgementalSamplePoint.pop_back();
  }
}

void frmMap::MoveTheCostLines(float x, float y) {
  const double left = GraphicsPictureBox->ScaleLeft();
  const double top = GraphicsPictureBox->ScaleTop();
  const double right = left + GraphicsPictureBox->ScaleWidth();
  const double bottom = top + GraphicsPictureBox->ScaleHeight();
  TheCostLines[1]->SetX1(x);
  TheCostLines[1]->SetX2(x);
  TheCostLines[1]->SetY1(top);
  TheCostLines[1]->SetY2(bottom);
  TheCostLines[2]->SetX1(left);
  TheCostLines[2]->SetX2(right);
  TheCostLines[2]->SetY1(y);
  TheCostLines[2]->SetY2(y);
  TheCostLines[1]->SetVisible(true);
  TheCostLines[2]->SetVisible(true);
}

void frmMap::MoveTheColorLegend(double left, double top) {
  pbxColorLegend->move(GraphicsPictureBox->ToDevice(left, top).toPoint());
}

void frmMap::ShowTheErrorScreen() {
  for (QWidget *part : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(lblGeneralMessage[0]),
                        static_cast<QWidget *>(lblGeneralMessage[1]), pbxOOPSProbSolution,
                        static_cast<QWidget *>(lblErrorScreenHyperlink)})
    part->show();
}
