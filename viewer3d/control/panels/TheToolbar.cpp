/*
 * Draws the tool bar's pictures in code, builds its buttons from a table and turns clicks into
 * calls on the host. The constructor makes the buttons without pictures; loadButtonImages must run
 * before any picture can be set. A button's key ties the parts together: the table, the picture
 * choice and the click handler all compare the same strings. The options button also carries
 * state, because its tooltip tells the click handler whether the dialog is showing.
 */
#include "viewer3d/control/panels/TheToolbar.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>

#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "viewer3d/control/panels/IPanelHost.h"

namespace oxel {

namespace {

// The shapes in picture() use fixed coordinates for a 16 by 16 square, so changing this number
// alone would not scale them.
constexpr int kSide = 16;

// The nine pictures of the source list, drawn here: save, camera (redraw), information,
// copy, print, default view (home), options shown, options hidden, and a spare.
QIcon picture(int index) {
  QPixmap pixmap(kSide, kSide);
  // A new pixmap has undefined content, so it is cleared before drawing.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  // Indexes start at 1; the ninth picture, and any other number, falls to the default.
  switch (index) {
  case 1: // save: a disk
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(2, 2, 12, 12);
    p.setBrush(Qt::white);
    p.drawRect(4, 2, 8, 5);
    break;
  case 2: // redraw: a camera
    p.setBrush(QColor(90, 90, 90));
    p.drawRoundedRect(1, 4, 14, 10, 2, 2);
    p.setBrush(QColor(160, 200, 240));
    p.drawEllipse(QPoint(8, 9), 3, 3);
    break;
  case 3: // information
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(1, 1, 14, 14);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(8, 7, 8, 12);
    p.drawPoint(8, 4);
    break;
  case 4: // copy: two sheets
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 9, 10);
    p.drawRect(5, 5, 9, 10);
    break;
  case 5: // print: a printer
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 5);
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(1, 6, 14, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5);
    break;
  case 6: // default view: a house
    p.setBrush(QColor(200, 60, 40));
    p.drawPolygon(QPolygon({QPoint(1, 8), QPoint(8, 1), QPoint(15, 8)}));
    p.setBrush(QColor(230, 210, 160));
    p.drawRect(3, 8, 10, 7);
    break;
  case 7: // options shown: an open panel with an arrow back
  case 8: // options hidden: a closed panel with an arrow out
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(1, 2, 14, 12);
    // Both arrows share the shaft from x 4 to x 12. For 7 the head sits at x 4 with strokes back
    // to x 7, a red arrow pointing left; for 8 it sits at x 12 with strokes back to x 9, a green
    // arrow pointing right.
    p.setPen(QPen(index == 7 ? QColor(200, 40, 40) : QColor(30, 140, 30), 2));
    p.drawLine(4, 8, 12, 8);
    p.drawLine(index == 7 ? 4 : 12, 8, index == 7 ? 7 : 9, 5);
    p.drawLine(index == 7 ? 4 : 12, 8, index == 7 ? 7 : 9, 11);
    break;
  default: // spare
    p.setBrush(QColor(180, 180, 180));
    p.drawEllipse(4, 4, 8, 8);
    break;
  }
  return QIcon(pixmap);
}

struct ButtonDesign {
  const char *key;
  const char *caption;
  const char *toolTip;
  const char *description;
};
// The buttons appear in this order. A new key also needs a branch in loadButtonImages for its
// picture and one in onButtonClick, where an unmatched key does nothing.
constexpr ButtonDesign kButtons[] = {
    {"Print", "", "Print Current Image", "This prints the current image"},
    {"Copy", "", "Copy current image to clipboard", "Copy the current image to the clipboard"},
    {"Save", "", "Save currentimage to file", "Save current image to file (JPEG format)"},
    {"DefaultView", "", "Reset view to the default", ""},
    {"MoreOptions", "", "More options", ""},
    {"Redraw", "Redraw", "Redraw image", ""},
};

} // namespace

TheToolbar::TheToolbar(IPanelHost &host, QWidget *parent) : forms::FormsToolBar(parent), mHost(host) {
  setObjectName("TheToolbar");
  setIconSize(QSize(kSide, kSide));
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  for (const ButtonDesign &design : kButtons) {
    QAction *action = AddButton(design.key, design.caption);
    action->setToolTip(design.toolTip);
    action->setStatusTip(design.description);
  }
  // Its key matches no branch in loadButtonImages, so it never gets a picture.
  AddButton("separator", {}, ButtonStyle::Separator);
  connect(this, &forms::FormsToolBar::ButtonClick, this, &TheToolbar::onButtonClick);
}

// Picture numbers start at 1, so 7 reads element 6. The list must be filled first. The number is
// kept as a property because an icon cannot tell which picture it came from.
void TheToolbar::setImage(const QString &key, int picture) {
  QAction *action = Button(key);
  action->setIcon(mPictures.at(size_t(picture - 1)));
  action->setProperty("image", picture);
}

// Gives 0 while no picture has been set, as a missing property converts to 0.
int TheToolbar::buttonImage(const QString &key) const {
  return Button(key)->property("image").toInt();
}

void TheToolbar::loadButtonImages() {
  // A repeated first showing finds the list full and the buttons dressed already.
  if (mPictures.empty())
    for (int i = 1; i <= kPictureCount; ++i)
      mPictures.push_back(picture(i));
  // This part runs on every call, so a repeated one also puts the options button back to its
  // hidden state.
  for (QAction *action : actions()) {
    const QString key = action->objectName();
    if (key == "Redraw") {
      setImage(key, 2);
      action->setToolTip("Redraw Image");
    } else if (key == "Print") {
      setImage(key, 5);
    } else if (key == "Copy") {
      setImage(key, 4);
    } else if (key == "Save") {
      setImage(key, 1);
    } else if (key == "DefaultView") {
      setImage(key, 6);
    } else if (key == "MoreOptions") {
      showOptionsButtonState(false);
    }
  }
}

// Picture and tooltip change together, as onButtonClick reads the tooltip back as the state.
// Before the pictures are loaded neither changes.
void TheToolbar::showOptionsButtonState(bool bDialogShown) {
  if (mPictures.empty())
    return;
  setImage("MoreOptions", bDialogShown ? 7 : 8);
  Button("MoreOptions")->setToolTip(bDialogShown ? kHideAdvancedOptions : kShowAdvancedOptions);
}

void TheToolbar::onButtonClick(const QString &key) {
  if (key == "MoreOptions") {
    // The tooltip names what the next click will do, so the offer to hide means the dialog is
    // showing now.
    const bool shown = Button(key)->toolTip() == kHideAdvancedOptions;
    if (shown) {
      mHost.showOptionsDialog(false);
      showOptionsButtonState(false);
    } else {
      showOptionsButtonState(true);
      mHost.showOptionsDialog(true);
    }
    return;
  }
  if (key == "DefaultView") {
    // The second button is the default, so pressing Enter at once keeps the view settings. The
    // hourglass starts only after a yes, not while the question is open.
    if (forms::MsgBox("Update view to the default (this will remove any of your current view settings)",
                      forms::vbYesNo | forms::vbDefaultButton2, "Update View to Default") != forms::vbYes)
      return;
    forms::Hourglass hourglass;
    mHost.UpdateViewToDefault(false);
    return;
  }
  // Lives to the end of the function, so it covers whichever host action runs below.
  forms::Hourglass hourglass;
  if (key == "Redraw")
    mHost.redrawAll_IgnoreIfSceneIsMovingOrNot();
  else if (key == "Print")
    mHost.printImage();
  else if (key == "Copy")
    mHost.copyImageToClipboard();
  else if (key == "Save")
    mHost.saveImageToFile();
}

} // namespace oxel
