/*
 * Lays out a fixed-size dialog and copies both texts into plain strings at each edit, so the
 * answers can still be read once the window is hidden. Saving and cancelling both just hide it;
 * the save flag alone tells them apart.
 */
#include "viewer3d/view/frmGetInfoForSaveView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/forms/MsgBox.h"

namespace oxel {

namespace {
// Twips of the window's layout to pixels (15 twips a pixel).
QRect twips(int left, int top, int width, int height) {
  // Whole-number division drops any remainder; the measurements used here are all multiples of 15,
  // such as 375 for 25 pixels.
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

QFont labelFont() {
  QFont font("Times New Roman");
  font.setPointSizeF(8.25);
  return font;
}
} // namespace

frmGetInfoForSaveView::frmGetInfoForSaveView(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), mName(new QLineEdit(this)),
      mComment(new QPlainTextEdit(this)), mSave(new QPushButton("&Save View", this)),
      mCancel(new QPushButton("&Cancel", this)) {
  setObjectName("frmGetInfoForSaveView");
  setWindowTitle("Save View");
  resize(6510 / 15, 3705 / 15);
  auto *nameLabel = new QLabel("Name for view", this);
  auto *commentLabel = new QLabel("Comment", this);
  nameLabel->setObjectName("Label1");
  commentLabel->setObjectName("Label2");
  mName->setObjectName("txtNameForView");
  mComment->setObjectName("txtCommentForView");
  mSave->setObjectName("cmdSaveView");
  mCancel->setObjectName("cmdCancel");
  for (QWidget *widget : std::initializer_list<QWidget *>{nameLabel, commentLabel, mSave, mCancel})
    widget->setFont(labelFont());
  nameLabel->setGeometry(twips(210, 180, 1110, 360));
  mName->setGeometry(twips(1560, 150, 4035, 375));
  commentLabel->setGeometry(twips(210, 870, 1110, 360));
  mComment->setGeometry(twips(1560, 840, 4065, 1905));
  mSave->setGeometry(twips(120, 2910, 2175, 375));
  mCancel->setGeometry(twips(2490, 2910, 2175, 375));
  mComment->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(mName, &QLineEdit::textChanged, this,
          [this](const QString &text) { mViewName = text.toStdString(); });
  connect(mComment, &QPlainTextEdit::textChanged, this,
          [this] { mViewComment = mComment->toPlainText().toStdString(); });
  connect(mSave, &QPushButton::clicked, this, [this] { save(); });
  // Hiding the dialog ends a modal exec() without marking it accepted, so the caller has to go by
  // saveIt and not by the result of exec().
  connect(mCancel, &QPushButton::clicked, this, [this] {
    mSaveIt = false;
    hide();
  });
}

void frmGetInfoForSaveView::clear() {
  mName->clear();
  mComment->clear();
  mSaveIt = false;
}

// Cleared at each showing, so closing the window from its title bar or with Escape counts as not
// saving, even if the previous use ended in a save.
void frmGetInfoForSaveView::showEvent(QShowEvent *event) {
  mSaveIt = false;
  QDialog::showEvent(event);
}

// Blanks are trimmed for the test only: " North " passes and viewName returns it with its blanks.
// A name of blanks alone leaves the window open for another try.
void frmGetInfoForSaveView::save() {
  if (mName->text().trimmed().isEmpty()) {
    forms::MsgBox("The view name cannot be blank");
    return;
  }
  mSaveIt = true;
  hide();
}

} // namespace oxel
