#include "main/ui/plot/frmMap.h"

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
  GraphicsPictureBox = Named<QWidget>(this, "GraphicsPictureBox", layout);
  GraphicsPictureBox->setAutoFillBackground(true);
  GraphicsPictureBox->setStyleSheet("background-color: white;");
  layout->setStretchFactor(GraphicsPictureBox, 1);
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
  XShiftLine = Named<QWidget>(GraphicsPictureBox, "XShiftLine");
  YShiftLine = Named<QWidget>(GraphicsPictureBox, "YShiftLine");
  TraceLine = Named<QWidget>(GraphicsPictureBox, "TraceLine");
  for (QWidget *band : {XShiftLine, YShiftLine, TraceLine})
    band->hide();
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
