#pragma once
// A step form: a child window beside the step panel that holds the parameters of one
// step. Every control carries its name (and index within a control array) and its
// position and size in twips; the twips values are the ones the program reasons with
// and the pixel geometry is derived from them whenever they change.
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

class QScrollBar;

// Width of every step form, in twips.
inline constexpr double kStepFormWidthTw = 5500;

class StepForm : public QWidget {
  Q_OBJECT
public:
  enum class Kind {
    Option,
    Check,
    Button,
    Label,
    Text,
    Combo,
    List,
    Frame,
    Picture,
    Line,
    Shape,
    Grid,
    Scroll
  };

  struct Ctl {
    QPointer<QWidget> w;
    QString name;
    int index; // -1 for a control that is not part of a control array
    Kind kind;
    QRectF tw; // left, top, width, height in twips, relative to the container
  };

  StepForm(const QString &className, const QString &caption, double widthTw, double heightTw);

  const QString &ClassName() const { return mClassName; }
  // A control by name (compared without regard to case) and index; nullptr when absent.
  QWidget *ctl(const QString &name, int index = -1) const;
  template <class W> W *ctlAs(const QString &name, int index = -1) const {
    return qobject_cast<W *>(ctl(name, index));
  }
  // The indexes that a control array has at this moment, ascending.
  std::vector<int> members(const QString &name) const;
  const std::vector<Ctl> &controls() const { return mControls; }
  const Ctl *entry(const QWidget *w) const;

  double LeftTw(const QWidget *w) const;
  double TopTw(const QWidget *w) const;
  double WidthTw(const QWidget *w) const;
  double HeightTw(const QWidget *w) const;
  void SetLeftTw(QWidget *w, double twips);
  void SetTopTw(QWidget *w, double twips);
  void SetHeightTw(QWidget *w, double twips);
  void SetWidthTw(QWidget *w, double twips);
  // The control's own Visible flag, whatever its containers show.
  static bool OwnVisible(const QWidget *w);
  // Hides every control that is not an option button.
  void HideAllButOptions();
  // Loads a new member of a control array as a copy of its lowest member (hidden).
  QWidget *LoadMember(const QString &name, int index);
  // Unloads a member of a control array that LoadMember made (never the lowest one): it is
  // hidden, forgotten at once, so its index can be loaded again, and deleted later.
  void UnloadMember(const QString &name, int index);

  // Form geometry in twips (left and top within the main window's client area).
  double FormWidthTw() const { return mWidthTw; }
  double FormHeightTw() const { return mHeightTw; }
  void PlaceFormTw(double left, double top, double height);
  double FormLeftTw() const { return mLeftTw; }
  double FormTopTw() const { return mTopTw; }

  // A closing request by the analyst is always refused; the forms are shown and hidden.
  void closeEvent(QCloseEvent *e) override;

  // A form lower than its shown controls scrolls them under a scroll bar at its right edge, so
  // that every control can be reached in a small main window. The bar is none of the form's
  // controls; the controls keep their twips, only their place on screen moves.
  QScrollBar *ScrollBar() const { return mScrollBar; }
  // Scrolls the form so that the widget (a control, or a widget inside one) is in view as far as
  // the form's height allows.
  void BringIntoView(const QWidget *w);

protected:
  // Adds a control inside `container` (the form itself when null).
  QWidget *add(Kind kind, const QString &name, int index, QWidget *container, QRectF tw,
               const QString &caption = QString());
  QWidget *add(Kind kind, const QString &name, QWidget *container, QRectF tw,
               const QString &caption = QString()) {
    return add(kind, name, -1, container, tw, caption);
  }
  // The command button "Help" that the display shows on every step form.
  void addStepHelp(double left, double top);
  // The grid boxes by number and by size of a grid specification frame.
  void addGridBoxes(QWidget *frame);

  void resizeEvent(QResizeEvent *e) override;
  void wheelEvent(QWheelEvent *e) override;

private:
  class ShownControlsWatch;
  void applyGeometry(Ctl &c);
  // The control's place on screen: its twips, moved up by the scrolled height when it stands
  // on the form itself.
  void placeControl(const Ctl &c);
  // The bottom of the lowest control shown on the form itself, in pixels, unscrolled.
  int shownControlsBottom() const;
  // Shows the scroll bar while the shown controls reach below the form, and keeps the scrolled
  // height within what they need.
  void fitTheScrollBar();
  void scrollTo(int pixels);
  Ctl *find(const QWidget *w);

  QString mClassName;
  double mWidthTw;
  double mHeightTw;
  double mLeftTw = 0;
  double mTopTw = 0;
  std::vector<Ctl> mControls;
  QScrollBar *mScrollBar = nullptr;
  ShownControlsWatch *mWatch = nullptr;
  // How far the controls on the form are scrolled up, in pixels.
  int mScrolled = 0;
};
