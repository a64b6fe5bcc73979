/*
 * Builds a step form from controls placed in twips and scrolls them when they do not fit. The add
 * function creates each control and records it in mControls, the table that lookups, moves and
 * layout all go through. The twip rectangle stored there is the unscrolled place; pixel positions
 * are derived from it, less mScrolled for controls directly on the form. Showing, hiding, moving
 * or resizing such a control refits the scroll bar, and a changed scroll value comes back through
 * scrollTo to place the controls again.
 */
#include "main/ui/StepForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QWheelEvent>
#include <algorithm>

#include "main/ui/MdiFrameWidth.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"

using forms::Twips;

namespace {

// A shape control drawn as a white circle with a black outline filling its rectangle.
class WhiteCircle : public QWidget {
public:
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // The half-pixel inset keeps the one-pixel outline inside the widget: a 20 by 20 control gets
    // an ellipse from 0.5 to 19.5.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }
};

// Room left below the lowest control when the form is scrolled to its end.
constexpr int kBottomRoomPx = 8;
// Pixels one notch of the mouse wheel scrolls.
constexpr int kWheelStepPx = 40;

} // namespace

// Fits the form's scroll bar whenever a control on the form itself is shown or hidden.
class StepForm::ShownControlsWatch : public QObject {
public:
  explicit ShownControlsWatch(StepForm &form) : QObject(&form), mForm(form) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    // The ToParent events arrive even while the form itself is hidden, so the scroll range is
    // already right when the form appears.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
      mForm.fitTheScrollBar();
    return QObject::eventFilter(watched, event);
  }

private:
  StepForm &mForm;
};

StepForm::StepForm(const QString &className, const QString &caption, double widthTw, double heightTw)
    : mClassName(className), mWidthTw(widthTw), mHeightTw(heightTw) {
  setObjectName(className);
  setWindowTitle(caption);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  mScrollBar = new QScrollBar(Qt::Vertical, this);
  mScrollBar->setObjectName("StepFormScrollBar");
  mScrollBar->hide();
  connect(mScrollBar, &QScrollBar::valueChanged, this, [this](int value) { scrollTo(value); });
  // Needed before the first add call, which installs it on controls placed directly on the form.
  // The form is its parent and so deletes it.
  mWatch = new ShownControlsWatch(*this);
  // A control reached with the keyboard comes into view.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
    // The new focus widget is null when focus leaves the application, and it may belong to another
    // window.
    if (now && isAncestorOf(now))
      BringIntoView(now);
  });
  resize(Twips::ToPixels(widthTw), Twips::ToPixels(heightTw));
}

// A negative index marks a single control, zero or more a member of a control array. Without a
// container the control sits on the form itself; only then is it watched and moved by scrolling,
// since a control in a frame travels with the frame.
QWidget *StepForm::add(Kind kind, const QString &name, int index, QWidget *container, QRectF tw,
                       const QString &caption) {
  QWidget *parent = container ? container : this;
  QWidget *w = nullptr;
  switch (kind) {
  case Kind::Option:
    w = new forms::FormsOptionButton(parent);
    static_cast<QAbstractButton *>(w)->setText(caption);
    break;
  case Kind::Check:
    w = new forms::FormsCheckBox(parent);
    static_cast<QAbstractButton *>(w)->setText(caption);
    break;
  case Kind::Button:
    w = new QPushButton(caption, parent);
    break;
  case Kind::Label: {
    auto *label = new QLabel(parent);
    // Set before the text, so that a caption holding markup characters is shown literally.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    w = label;
    break;
  }
  case Kind::Text: {
    auto *edit = new QLineEdit(parent);
    edit->setText(caption);
    w = edit;
    break;
  }
  case Kind::Combo:
    w = new forms::FormsComboBox(parent);
    break;
  case Kind::List:
    w = new QListWidget(parent);
    break;
  case Kind::Frame:
    w = new QGroupBox(caption, parent);
    break;
  case Kind::Grid:
    w = new QTableWidget(parent);
    break;
  case Kind::Scroll:
    w = new QScrollBar(Qt::Vertical, parent);
    break;
  case Kind::Shape:
    w = new WhiteCircle(parent);
    break;
  case Kind::Picture:
  case Kind::Line: {
    auto *frame = new QFrame(parent);
    frame->setFrameShape(kind == Kind::Line ? QFrame::HLine : QFrame::Box);
    w = frame;
    break;
  }
  }
  w->setObjectName(name);
  if (index >= 0)
    w->setProperty("Index", index);
  if (parent == this)
    w->installEventFilter(mWatch);
  mControls.push_back(Ctl{w, name, index, kind, tw});
  // Runs on the stored entry, after the push, because fitting the scroll bar walks mControls.
  applyGeometry(mControls.back());
  return w;
}

void StepForm::addStepHelp(double left, double top) {
  QWidget *help = add(Kind::Button, "cmdStepHelp", nullptr, {left, top, 780, 270}, "Help");
  // Every step's Help opens the help of the step's context (the contents without one).
  help->setProperty("sendsF1", true);
  connect(static_cast<QPushButton *>(help), &QPushButton::clicked, this,
          [help] { forms::HelpViewer::SendF1(help); });
}

// Names match without regard to case, but the index must match exactly: asking for -1 does not
// find a member of an array.
QWidget *StepForm::ctl(const QString &name, int index) const {
  for (const Ctl &c : mControls)
    if (c.index == index && c.w && c.name.compare(name, Qt::CaseInsensitive) == 0)
      return c.w;
  return nullptr;
}

// Sorted, so front() is the lowest index whatever the order of creation; LoadMember and
// UnloadMember rely on this.
std::vector<int> StepForm::members(const QString &name) const {
  std::vector<int> out;
  for (const Ctl &c : mControls)
    if (c.index >= 0 && c.w && c.name.compare(name, Qt::CaseInsensitive) == 0)
      out.push_back(c.index);
  std::sort(out.begin(), out.end());
  return out;
}

const StepForm::Ctl *StepForm::entry(const QWidget *w) const {
  for (const Ctl &c : mControls)
    if (c.w == w)
      return &c;
  return nullptr;
}

StepForm::Ctl *StepForm::find(const QWidget *w) {
  return const_cast<Ctl *>(entry(w));
}

// The four getters answer with the stored twips, unaffected by scrolling or pixel rounding, and
// with 0 for a widget that is not in the table.
double StepForm::LeftTw(const QWidget *w) const {
  return entry(w) ? entry(w)->tw.left() : 0;
}
double StepForm::TopTw(const QWidget *w) const {
  return entry(w) ? entry(w)->tw.top() : 0;
}
double StepForm::WidthTw(const QWidget *w) const {
  return entry(w) ? entry(w)->tw.width() : 0;
}
double StepForm::HeightTw(const QWidget *w) const {
  return entry(w) ? entry(w)->tw.height() : 0;
}

void StepForm::SetLeftTw(QWidget *w, double twips) {
  if (Ctl *c = find(w)) {
    // moveLeft keeps the width, where setLeft would stretch the rectangle; the same holds for
    // moveTop below.
    c->tw.moveLeft(twips);
    applyGeometry(*c);
  }
}
void StepForm::SetTopTw(QWidget *w, double twips) {
  if (Ctl *c = find(w)) {
    c->tw.moveTop(twips);
    applyGeometry(*c);
  }
}
void StepForm::SetHeightTw(QWidget *w, double twips) {
  if (Ctl *c = find(w)) {
    c->tw.setHeight(twips);
    applyGeometry(*c);
  }
}

void StepForm::SetWidthTw(QWidget *w, double twips) {
  if (Ctl *c = find(w)) {
    c->tw.setWidth(twips);
    applyGeometry(*c);
  }
}

void StepForm::applyGeometry(Ctl &c) {
  placeControl(c);
  if (c.w && c.w->parentWidget() == this)
    fitTheScrollBar();
}

void StepForm::placeControl(const Ctl &c) {
  if (!c.w)
    return;
  const int up = c.w->parentWidget() == this ? mScrolled : 0;
  c.w->setGeometry(Twips::ToPixels(c.tw.left()), Twips::ToPixels(c.tw.top()) - up,
                   Twips::ToPixels(c.tw.width()), Twips::ToPixels(c.tw.height()));
}

// Measures from the stored twips rather than the widgets' positions, so the current scroll offset
// cannot change the result. Controls inside a container do not count.
int StepForm::shownControlsBottom() const {
  int bottom = 0;
  for (const Ctl &c : mControls)
    if (c.w && c.w->parentWidget() == this && !c.w->isHidden())
      bottom = std::max(bottom, Twips::ToPixels(c.tw.top() + c.tw.height()));
  return bottom;
}

void StepForm::fitTheScrollBar() {
  if (!mScrollBar)
    return;
  const int bottom = shownControlsBottom();
  const int room = height();
  // With a bottom of 500 and a height of 400 the range is 108, which leaves 8 pixels free at the
  // end. A bottom of exactly 400 needs no scrolling.
  const int most = bottom > room ? bottom + kBottomRoomPx - room : 0;
  if (most > 0) {
    const int width = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mScrollBar);
    mScrollBar->setGeometry(this->width() - width, 0, width, room);
    mScrollBar->setPageStep(std::max(room, 1));
    mScrollBar->setSingleStep(Twips::ToPixels(300));
    // Controls added after the scroll bar would otherwise be stacked over it.
    mScrollBar->raise();
  }
  // A smaller range clamps the value, which scrolls the controls back through valueChanged.
  mScrollBar->setRange(0, most);
  mScrollBar->setVisible(most > 0);
}

void StepForm::scrollTo(int pixels) {
  if (pixels == mScrolled)
    return;
  // Stored before the loop because placeControl subtracts it.
  mScrolled = pixels;
  for (const Ctl &c : mControls)
    if (c.w && c.w->parentWidget() == this)
      placeControl(c);
}

void StepForm::BringIntoView(const QWidget *w) {
  if (!w || !isAncestorOf(w) || !mScrollBar || mScrollBar->maximum() == 0)
    return;
  // Mapped to the form, so a control nested in a frame is measured where it really appears.
  const QRect place(w->mapTo(this, QPoint(0, 0)), w->size());
  int by = 0;
  if (place.top() < 0)
    by = place.top() - kBottomRoomPx;
  else if (place.bottom() >= height())
    // A widget higher than the form shows its top.
    by = std::min(place.bottom() - height() + 1 + kBottomRoomPx, place.top());
  // In a form 400 high, a widget 20 high at 390 has its bottom at 409 and scrolls by 18; one 600
  // high at 50 scrolls by only 50, which brings its top to 0. setValue clamps the sum to the
  // range.
  mScrollBar->setValue(mScrollBar->value() + by);
}

void StepForm::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  fitTheScrollBar();
}

void StepForm::wheelEvent(QWheelEvent *e) {
  // With nothing to scroll, the base class leaves the event unaccepted and it passes on to the
  // parent.
  if (!mScrollBar->isVisible()) {
    QWidget::wheelEvent(e);
    return;
  }
  const int notches = e->angleDelta().y() / 120;
  // Turning the wheel away from the user gives a positive delta and lowers the value, so the view
  // moves up.
  mScrollBar->setValue(mScrollBar->value() - notches * kWheelStepPx);
  e->accept();
}

// Reads the control's own state relative to its parent, so a control can count as visible while
// the form is off the screen.
bool StepForm::OwnVisible(const QWidget *w) {
  return w && (w->parentWidget() ? w->isVisibleTo(w->parentWidget()) : w->isVisible());
}

void StepForm::HideAllButOptions() {
  for (Ctl &c : mControls)
    if (c.w && c.kind != Kind::Option)
      c.w->setVisible(false);
}

// Adds a member to an existing array, modelled on its lowest member: same kind, container,
// rectangle and caption. Returns null when the array has no member or the index is taken. The new
// member starts hidden, as it lies exactly over its model.
QWidget *StepForm::LoadMember(const QString &name, int index) {
  const std::vector<int> existing = members(name);
  if (existing.empty() || std::find(existing.begin(), existing.end(), index) != existing.end())
    return nullptr;
  // A copy, because add appends to mControls while the model's values are still needed.
  const Ctl templ = *entry(ctl(name, existing.front()));
  QString caption;
  if (auto *b = qobject_cast<QAbstractButton *>(templ.w.data()))
    caption = b->text();
  else if (auto *l = qobject_cast<QLabel *>(templ.w.data()))
    caption = l->text();
  QWidget *w = add(templ.kind, templ.name, index,
                   templ.w->parentWidget() == this ? nullptr : templ.w->parentWidget(), templ.tw, caption);
  w->setVisible(false);
  return w;
}

void StepForm::UnloadMember(const QString &name, int index) {
  const std::vector<int> existing = members(name);
  // The lowest member stays, so the array keeps a model for LoadMember.
  if (existing.empty() || index == existing.front())
    return;
  for (auto it = mControls.begin(); it != mControls.end(); ++it)
    if (it->index == index && it->w && it->name.compare(name, Qt::CaseInsensitive) == 0) {
      QWidget *w = it->w;
      // Erased before hiding, so the refit that hiding triggers no longer counts it. Deletion
      // waits for the event loop, which lets a control's own signal handler unload it.
      mControls.erase(it);
      w->hide();
      w->disconnect();
      w->deleteLater();
      return;
    }
}

// Moves the window around the form when there is one. Without a parent only the height is applied;
// left and top are merely remembered.
void StepForm::PlaceFormTw(double left, double top, double height) {
  mLeftTw = left;
  mTopTw = top;
  mHeightTw = height;
  QWidget *frame = parentWidget() ? parentWidget() : this;
  if (frame != this) {
    // A child window frame opens at the form's designed width, whatever size it was given.
    auto *child = qobject_cast<QMdiSubWindow *>(frame);
    const int width = child ? MdiFrameWidthFor(*child, mWidthTw) : frame->width();
    frame->setGeometry(Twips::ToPixels(left), Twips::ToPixels(top), width, Twips::ToPixels(height));
  } else
    resize(width(), Twips::ToPixels(height));
}

void StepForm::closeEvent(QCloseEvent *e) {
  // Refusing the event keeps the form open when its window is asked to close.
  e->ignore();
}
