#include "platform/forms/LongTextBoxes.h"

#include "platform/forms/ApplicationFilter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

namespace forms {

namespace {

constexpr const char *kOwnTip = "forms_ownToolTip";
constexpr const char *kFollowed = "forms_longTextFollowed";

// The width the box has for its text.
int TextRoom(const QLineEdit &box) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  const QRect room = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
  const QMargins margins = box.textMargins();
  return room.width() - margins.left() - margins.right() - 4;
}

// The editor of a grid cell, a child of an item view's viewport: the view selects its text as it
// opens it, so that the key that opened it replaces the text.
bool EditsAGridCell(const QLineEdit &box) {
  const QWidget *viewport = box.parentWidget();
  return viewport && qobject_cast<const QAbstractItemView *>(viewport->parentWidget());
}

bool Fits(const QLineEdit &box) {
  return box.fontMetrics().horizontalAdvance(box.displayText()) <= TextRoom(box);
}

class LongTextFilter : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Polish && type != QEvent::Resize && type != QEvent::FocusOut)
      return false;
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box || EditsAGridCell(*box))
      return false;
    if (type == QEvent::Polish && !box->property(kFollowed).toBool()) {
      box->setProperty(kFollowed, true);
      // Queued: setting a text puts the cursor at its end after this signal.
      QObject::connect(
          box, &QLineEdit::textChanged, box, [box] { ShowTheBeginning(*box); }, Qt::QueuedConnection);
    }
    ShowTheBeginning(*box);
    return false;
  }
};

} // namespace

void ShowTheBeginningOfLongTexts() {
  InstallOnTheApplicationOnce<LongTextFilter>();
}

void ShowTheBeginning(QLineEdit &box) {
  if (!box.hasFocus())
    box.setCursorPosition(0);
  if (!box.property(kOwnTip).isValid())
    box.setProperty(kOwnTip, box.toolTip());
  const QString ownTip = box.property(kOwnTip).toString();
  const bool echoed = box.echoMode() == QLineEdit::Normal;
  box.setToolTip(echoed && !box.text().isEmpty() && !Fits(box) ? box.text() : ownTip);
}

} // namespace forms
