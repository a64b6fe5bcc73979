/*
 * Builds a static table of key help: an outer group box holds three framed grids, one for each
 * entry of kFrames, whose four rows pair a key with its movement. All the work is done in the
 * constructor, and no key press is handled here.
 */
#include "viewer3d/control/panels/frmMouseMoveMentHelp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace oxel {

namespace {

struct MoveFrame {
  const char *caption;
  const char *moves[4]; // Left, Right, Up, Down
};
constexpr MoveFrame kFrames[3] = {
    {"", {"Rotate Left", "Rotate Right", "Rotate Up", "Rotate Down"}},
    {"Ctrl Key +", {"Translate Left", "Translate Right", "Translate Up", "Translate Down"}},
    {"Shift Key +", {"Twist Left", "Twist Right", "Zoom In", "Zoom Out"}},
};
// Must keep the order of MoveFrame::moves, since one row number indexes both arrays.
constexpr const char *kKeys[4] = {"Left Arrow", "Right Arrow", "Up Arrow", "Down Arrow"};

QLabel *whiteLabel(const QString &text, QWidget *parent, int index) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(QStringLiteral("Label1_%1").arg(index));
  // Without this the label would not paint its own Window colour, and the white set below would
  // have no effect.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::white);
  label->setPalette(palette);
  return label;
}

} // namespace

frmMouseMoveMentHelp::frmMouseMoveMentHelp(QWidget *parent) : QWidget(parent, Qt::Tool) {
  setObjectName("frmMouseMoveMentHelp");
  setWindowTitle("How to Move Image");
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  auto *outer = new QVBoxLayout(this);
  auto *help = new QGroupBox("Movement Help", this);
  help->setObjectName("Frame1");
  outer->addWidget(help);
  auto *frames = new QVBoxLayout(help);
  int index = 0;
  for (int f = 0; f < 3; ++f) {
    auto *frame = new QGroupBox(kFrames[f].caption, help);
    frame->setObjectName(QStringLiteral("frmNoShiftorCtrl%1").arg(f));
    auto *rows = new QGridLayout(frame);
    rows->setVerticalSpacing(1);
    for (int row = 0; row < 4; ++row) {
      // The index runs on across the frames, so names stay unique: keys get even numbers and
      // movements odd ones, and row 2 of frame 1 holds Label1_12 and Label1_13.
      rows->addWidget(whiteLabel(kKeys[row], frame, index++), row, 0);
      rows->addWidget(whiteLabel(kFrames[f].moves[row], frame, index++), row, 1);
    }
    frames->addWidget(frame);
  }
  // Comes last, since the size hint must count all the labels; the window is at least 156 by 231
  // pixels.
  setFixedSize(sizeHint().expandedTo(QSize(2340 / 15, 3465 / 15)));
}

} // namespace oxel
