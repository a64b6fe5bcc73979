/*
 * Links the hot-spot boxes, lists and pictures of the sample design step to a clsElipGrid record.
 * Lengths and areas are stored in meters and square meters and converted to the chosen unit for
 * display. Show writes a record into the controls; list clicks and boxes losing the focus then
 * update the form's own record, deriving dependent values such as ratio, axis and area. ReadInto
 * collects the controls into a record and sets the flags that tell which groups are complete. The
 * mBusy flag keeps the panel's own writes from being taken for input by the handlers.
 */
#include "main/ui/design/HotSpotPanel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/design/TwoDEllipGridFunctions.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepForms.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

using modTwoDEllipGridFunctions::ConvertMetersToUnits;
using modTwoDEllipGridFunctions::ConvertUnitsToMeters;

namespace design {

namespace {

const double kPi = 4 * std::atan(1.0);
// Stored in Angle to mark a random orientation. It lies outside the 0 to 90 degrees of a fixed
// angle, so the two cannot be confused.
constexpr double kRandomAngle = 99;
// The unit a list shows for a unit never chosen: meters.
constexpr int kDefaultUnit = 0;
// Shape is the semi-minor axis divided by the semi-major axis, so it runs from this limit up to 1,
// a circle.
constexpr double kThinnestShape = 0.2;
// Grid type codes are the position in the cmbxGridType list plus 1.
constexpr int kSquare = 1, kTriangle = 2, kRectangle = 3;

QString General(double value) {
  return QString::fromStdString(vbrt::GeneralNumber(value));
}

// A converted length to twelve significant digits, so that 5 feet stored in metres shows as 5
// again rather than as 4.999999999999999.
QString Converted(double value) {
  return General(QString::number(value, 'g', 12).toDouble());
}

// Money with two decimals written out when the amount is whole ("12.00", "12.5").
QString Money(double value) {
  return General(value) + (value == std::floor(value) ? ".00" : "");
}

// The number a text holds, or nothing for an empty or non-numeric text.
std::optional<double> NumberOf(const QString &text) {
  if (text.isEmpty() || !stepformsupport::Numeric(text))
    return std::nullopt;
  return vbrt::CDbl(text.toStdString());
}

// A length of the record shown in a length unit, and a typed one back in site units.
double LengthShown(double site, int unit) {
  return ConvertMetersToUnits(site, unit);
}
double AreaShown(double site, int unit) {
  // An area scales with the square of the length factor: at about 3.28 feet to the meter, 1 square
  // meter shows as about 10.76 square feet. AreaShown(1, unit) is therefore also the divisor that
  // turns a typed area back into square meters.
  const double factor = ConvertMetersToUnits(1, unit);
  return site * factor * factor;
}

// True when the text still shows the value the panel wrote, in full or to two decimals:
// reading it back then keeps the stored number with all its digits.
bool StillShows(const QString &text, double shown) {
  // The rounded comparison serves the unit lists, which rewrite lengths to two decimals. A stored
  // 1.23456 shown as 1.23 is still recognised, and its further digits are not lost.
  return text == General(shown) || text == Converted(shown) || text == General(vbrt::Round(shown, 2));
}

// A box read for the record: the stored value while the box still shows it, else the typed
// number converted by `toSite`, else `missing`.
template <class ToSite>
double ReadBack(const QString &text, double stored, double shown, double missing, ToSite toSite) {
  const auto typed = NumberOf(text);
  // An emptied box or a text that is no number gives `missing`, even when a value was stored
  // before.
  if (!typed)
    return missing;
  return StillShows(text, shown) ? stored : toSite(*typed);
}

double Clamped(double value, double low, double high) {
  return std::min(std::max(value, low), high);
}

// Zero counts as not given, just as a negative number does, so these values can serve as divisors.
bool Usable(double value) {
  return value > 0;
}

// The picture a frame shows, on a label of its own made the first time.
void ShowOn(QWidget &frame, const char *label, const QImage &picture) {
  // The label is found again by its object name, so a later picture replaces the pixmap instead of
  // stacking another label. The frame is its parent and deletes it.
  auto *shown = frame.findChild<QLabel *>(label);
  if (!shown) {
    shown = new QLabel(&frame);
    shown->setObjectName(label);
    shown->setGeometry(frame.rect());
    shown->show();
  }
  shown->setPixmap(QPixmap::fromImage(picture));
}

// The boxes the panel follows when the analyst leaves them.
constexpr const char *kLeftBoxes[] = {"txtbxXlength",        "txtbxYLength",           "txtbxRatio",
                                      "txtbxHotSpotArea",    "txtbxHotSpotAxisLength", "txtbxHotSpotShape",
                                      "txtbxDegrees",        "txtbxProbabilityGoal",   "txtbxValidationCost",
                                      "txtbxCollectionCost", "txtbxAnalysisCost",      "txtbxBudget"};

} // namespace

void SetHotSpotBoxUsable(QWidget *box, bool usable) {
  if (!box)
    vbrt::Raise(340);
  box->setEnabled(usable);
  QPalette palette = box->palette();
  const QPalette standard = QApplication::palette();
  // An unusable box gets the disabled text colour as its background, which greys the whole field.
  const QColor back = usable ? standard.color(QPalette::Active, QPalette::Base)
                             : standard.color(QPalette::Disabled, QPalette::Text);
  // All three groups are set because Qt paints a disabled widget from the Disabled group and an
  // unfocused window from the Inactive one; changing Active alone would not show there.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::Base, back);
  box->setPalette(palette);
}

long HotSpotDesignCode(const frmStepSampleDesign &form) {
  // The list position is translated through the global table of design types. The result is 0 when
  // nothing is selected or the table has no entry for that position.
  const int index = stepformsupport::ListIndex(form, "cmbSampleDesigns");
  const auto &codes = modGlobalVariables::galDesignTypeOfComboIndex;
  return index >= 0 && index < static_cast<int>(codes.size()) ? codes[static_cast<size_t>(index)] : 0;
}

// The form is the QObject parent, so it deletes the panel, and the object name set here is what Of
// searches for.
HotSpotPanel::HotSpotPanel(frmStepSampleDesign &form) : QObject(&form), mForm(form) {
  setObjectName("HotSpotPanel");
  // The handlers need a record and raise when the form has none, so the starting values are
  // written with mBusy on and before the signals are connected.
  stepformsupport::FlagOn filling(mBusy);
  auto *grid = form.ctlAs<forms::FormsComboBox>("cmbxGridType");
  auto *squared = form.ctlAs<forms::FormsComboBox>("cmbxUnitsSquared", 1);
  FillFixedLists();
  ShowText("txtbxHotSpotShape", "1.0000000");
  ShowGridPicture(kSquare);
  DrawElipse(1, 0);
  form.ctlAs<forms::FormsOptionButton>("rbtnRandom")->SetValue(true);
  ShowText("txtbxDegrees", "0");
  form.ctl("txtbxDegrees")->setEnabled(false);

  connect(grid, &forms::FormsComboBox::Click, this, [this] { cmbxGridType_Click(); });
  for (int i = 0; i < 2; ++i)
    connect(form.ctlAs<forms::FormsComboBox>("cmbxUnits", i), &forms::FormsComboBox::Click, this,
            [this, i] { cmbxUnits_Click(i); });
  connect(squared, &forms::FormsComboBox::Click, this, [this] { cmbxUnitsSquared_Click(); });
  connect(form.ctlAs<forms::FormsOptionButton>("rbtnRandom"), &forms::FormsOptionButton::Click, this,
          [this] { rbtnRandom_Click(); });
  connect(form.ctlAs<forms::FormsOptionButton>("rbtnDegree"), &forms::FormsOptionButton::Click, this,
          [this] { rbtnDegree_Click(); });
  // The boxes have no leave signal connected; eventFilter watches their focus-out events and
  // passes the box name to LeaveBox.
  for (const char *box : kLeftBoxes)
    form.ctl(box)->installEventFilter(this);
}

HotSpotPanel &HotSpotPanel::Of(const frmStepSampleDesign &form) {
  // Looks among the form's direct children for the panel that the constructor attached, and raises
  // when none has been made yet.
  auto *panel = form.findChild<HotSpotPanel *>("HotSpotPanel", Qt::FindDirectChildrenOnly);
  if (!panel)
    vbrt::Raise(91);
  return *panel;
}

bool HotSpotPanel::eventFilter(QObject *watched, QEvent *event) {
  // Leaving for another window or a menu is not leaving the box.
  if (event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      LeaveBox(watched->objectName());
  }
  // The event goes on to the box in any case, so its normal focus handling still takes place after
  // the record was updated.
  return QObject::eventFilter(watched, event);
}

clsElipGrid &HotSpotPanel::Record() const {
  // The record is fetched through the form at each call instead of being kept in the panel, so a
  // record exchanged on the form is picked up. A form without one raises an error.
  if (!mForm.mclsElipGrid)
    vbrt::Raise(91);
  return *mForm.mclsElipGrid;
}

QString HotSpotPanel::BoxText(const char *box) const {
  return stepformsupport::Text(mForm, box).trimmed();
}

void HotSpotPanel::ShowText(const char *box, const QString &text) {
  if (auto *edit = mForm.ctlAs<QLineEdit>(box))
    edit->setText(text);
}

bool HotSpotPanel::BoxEnabled(const char *box) const {
  const QWidget *widget = mForm.ctl(box);
  return widget && widget->isEnabled();
}

int HotSpotPanel::Unit(const char *list, int index) const {
  auto *combo = mForm.ctlAs<QComboBox>(list, index);
  // A missing list, an empty selection (-1) and an entry beyond the third all count as 0, meters,
  // so the conversions receive a code from 0 to 2.
  const int unit = combo ? combo->currentIndex() : 0;
  return unit >= 0 && unit <= 2 ? unit : 0;
}

double HotSpotPanel::DegreesShown() const {
  return NumberOf(BoxText("txtbxDegrees")).value_or(0);
}

// The grid picture from the program folder; without the file, a drawing of the nodes.
void HotSpotPanel::ShowGridPicture(int gridType) {
  QWidget *frame = mForm.ctl("iGridType");
  if (!frame)
    return;
  // Indexed directly by grid type, with an empty slot 0 because the codes start at 1. Callers must
  // pass 1 to 3; cmbxGridType_Click and Show check this first.
  const char *files[] = {"", "/squares.bmp", "/triangles.bmp", "/rectangles.bmp"};
  QImage picture(QApplication::applicationDirPath() + files[gridType]);
  if (picture.isNull()) {
    // The drawing is at least 8 by 8 pixels, because a painter cannot work on an empty image when
    // the frame has no size yet.
    picture = QImage(frame->size().expandedTo({8, 8}), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setBrush(Qt::black);
    // Columns stand a quarter of the width apart. For a picture 100 wide that is 25, and the rows
    // of a rectangle grid then lie 15 apart.
    const double step = picture.width() / 4.0, rows = gridType == kRectangle ? step * 0.6 : step;
    for (int row = 0; row < 5; ++row)
      for (int column = 0; column < 5; ++column) {
        // Odd rows of a triangle grid move half a step sideways and rows lie 0.866 of a step
        // apart, which makes neighbours equally distant. With a step of 20 the offsets are 10 and
        // 17.32, again a distance of 20.
        const double shift = gridType == kTriangle && row % 2 ? step / 2 : 0;
        painter.drawEllipse(QPointF(column * step + shift, row * rows * (gridType == kTriangle ? 0.866 : 1)),
                            2, 2);
      }
  }
  ShowOn(*frame, "iGridTypeImage", picture.scaled(frame->size()));
}

void HotSpotPanel::DrawElipse(double shape, double degrees) {
  QWidget *frame = mForm.ctl("pbxElipse");
  // Without the frame the ellipse is still drawn into mPreview at a fixed size; what is left out
  // then is showing it.
  const QSize size = frame ? frame->size().expandedTo({40, 40}) : QSize(140, 113);
  mPreview = QImage(size, QImage::Format_RGB32);
  mPreview.fill(Qt::white);
  QPainter painter(&mPreview);
  painter.setRenderHint(QPainter::Antialiasing);
  // User scale -1.15 to 1.15 both ways, y upwards.
  painter.translate(size.width() / 2.0, size.height() / 2.0);
  // The negative vertical factor turns y upwards, so positive degrees rotate the ellipse
  // counter-clockwise.
  painter.scale(size.width() / 2.3, -size.height() / 2.3);
  painter.rotate(degrees);
  // A pen of width 0 stays one pixel wide under any scaling; a width of 1 would be as long as the
  // semi-major axis here.
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::blue);
  painter.drawEllipse(QPointF(0, 0), 1.0, shape);
  painter.drawLine(QPointF(0, 0), QPointF(1, 0));
  painter.drawLine(QPointF(0, 0), QPointF(0, shape));
  // The letters are drawn without the transform, which would mirror and enlarge them, so their
  // places are worked out in pixels below. At 90 degrees the X stands straight above the centre
  // and the Y to its left.
  painter.resetTransform();
  const double turn = degrees * kPi / 180, cx = size.width() / 2.0, cy = size.height() / 2.0;
  const double rx = size.width() / 2.3, ry = size.height() / 2.3;
  painter.drawText(QPointF(cx + std::cos(turn) * rx, cy - std::sin(turn) * ry), "X");
  painter.drawText(QPointF(cx - std::sin(turn) * shape * rx, cy - std::cos(turn) * shape * ry), "Y");
  painter.end();
  if (!frame)
    return;
  ShowOn(*frame, "pbxElipseImage", mPreview);
}

void HotSpotPanel::cmbxGridType_Click() {
  if (mBusy)
    return;
  clsElipGrid &grid = Record();
  const int type = stepformsupport::ListIndex(mForm, "cmbxGridType") + 1;
  // With no entry selected the list index is -1 and the type 0, which ends the handler before the
  // record is touched.
  if (type < kSquare || type > kRectangle)
    return;
  ShowGridPicture(type);
  grid.GridType = type;
  // A new grid type starts from ratio 1, whatever ratio the former type had.
  grid.Ratio = 1;
  ShowText("txtbxRatio", "1");
  if (type != kRectangle) {
    if (type == kTriangle && !BoxEnabled("txtbxXlength"))
      ShowText("txtbxXlength", "");
    ShowText("txtbxYLength", "");
    // Square and triangle grids are described by one side, so the Y side and the ratio are emptied
    // and locked. ReadInto applies the same rule when it reads the boxes.
    SetHotSpotBoxUsable(mForm.ctl("txtbxYLength"), false);
    SetHotSpotBoxUsable(mForm.ctl("txtbxRatio"), false);
    return;
  }
  const long code = HotSpotDesignCode(mForm);
  // For design codes 18 and 10 the Y side stays locked even on a rectangle grid, while the ratio
  // can still be typed.
  SetHotSpotBoxUsable(mForm.ctl("txtbxYLength"), code != 18 && code != 10);
  SetHotSpotBoxUsable(mForm.ctl("txtbxRatio"), true);
  if (BoxEnabled("txtbxXlength")) {
    // Y starts equal to X, in the box and in the record, to agree with the ratio of 1 set above.
    ShowText("txtbxYLength", BoxText("txtbxXlength"));
    grid.YLength = grid.XLength;
  } else {
    ShowText("txtbxXlength", "");
    ShowText("txtbxYLength", "");
  }
}

void HotSpotPanel::cmbxUnits_Click(int index) {
  if (mBusy)
    return;
  clsElipGrid &grid = Record();
  const int unit = Unit("cmbxUnits", index);
  // List 0 is the unit of the grid sides, list 1 the unit of the hot spot's semi-major axis.
  if (index == 0) {
    grid.UnitsXY = unit;
    // A locked X box is not an input of the current design, so the side lengths are emptied
    // instead of converted.
    if (!BoxEnabled("txtbxXlength")) {
      ShowText("txtbxXlength", "");
      ShowText("txtbxYLength", "");
      return;
    }
    // The stored lengths stay; the boxes show them in the chosen unit.
    if (!BoxText("txtbxXlength").isEmpty() && Usable(grid.XLength))
      ShowText("txtbxXlength", General(vbrt::Round(LengthShown(grid.XLength, unit), 2)));
    if (!BoxText("txtbxYLength").isEmpty() && Usable(grid.YLength))
      ShowText("txtbxYLength", General(vbrt::Round(LengthShown(grid.YLength, unit), 2)));
    return;
  }
  grid.UnitsAxis = unit;
  // Area and axis describe the same hot spot, so both are emptied when the axis is not an input.
  if (!BoxEnabled("txtbxHotSpotAxisLength")) {
    ShowText("txtbxHotSpotArea", "");
    ShowText("txtbxHotSpotAxisLength", "");
  } else if (!BoxText("txtbxHotSpotAxisLength").isEmpty() && Usable(grid.AxisLength)) {
    ShowText("txtbxHotSpotAxisLength", General(vbrt::Round(LengthShown(grid.AxisLength, unit), 2)));
  }
}

void HotSpotPanel::cmbxUnitsSquared_Click() {
  if (mBusy)
    return;
  clsElipGrid &grid = Record();
  const int unit = Unit("cmbxUnitsSquared", 1);
  grid.UnitsArea = unit;
  if (!BoxEnabled("txtbxHotSpotArea")) {
    ShowText("txtbxHotSpotArea", "");
    ShowText("txtbxHotSpotAxisLength", "");
  } else if (!BoxText("txtbxHotSpotArea").isEmpty() && Usable(grid.AxisLength)) {
    // The area is rebuilt from the axis and the shape, with the axis taken in the length unit that
    // matches the squared one; both lists have the same order. An axis of 2 and a shape of 0.5
    // show 6.28.
    const double axis = LengthShown(grid.AxisLength, unit);
    ShowText("txtbxHotSpotArea", General(vbrt::Round(kPi * axis * axis * grid.Shape, 2)));
  }
}

void HotSpotPanel::rbtnRandom_Click() {
  if (mBusy)
    return;
  // The record gets the marker value while the locked box shows 0, so the angle must not be read
  // from the box when the random option is on.
  Record().Angle = kRandomAngle;
  ShowText("txtbxDegrees", "0");
  if (const auto shape = NumberOf(BoxText("txtbxHotSpotShape")))
    DrawElipse(*shape, 0);
  mForm.ctl("txtbxDegrees")->setEnabled(false);
}

void HotSpotPanel::rbtnDegree_Click() {
  if (mBusy)
    return;
  // Unlocked before the texts are tested, so that an empty or unreadable angle can still be
  // corrected. The record keeps its former angle in that case.
  mForm.ctl("txtbxDegrees")->setEnabled(true);
  const auto degrees = NumberOf(BoxText("txtbxDegrees"));
  const auto shape = NumberOf(BoxText("txtbxHotSpotShape"));
  if (!degrees || !shape)
    return;
  // Angles are brought into 0 to 90: -5 becomes 0 and 120 becomes 90. The value 99 becomes 0,
  // because stored as it is it would mean random.
  double angle = *degrees;
  if (angle < 0 || angle == kRandomAngle)
    angle = 0;
  else if (angle > 90)
    angle = 90;
  if (angle != *degrees)
    ShowText("txtbxDegrees", General(angle));
  Record().Angle = angle;
  DrawElipse(*shape, angle);
}

void HotSpotPanel::LeaveBox(const QString &box) {
  if (mBusy)
    return;
  // Held on for the whole handler, so that a click or focus change arriving while a message box is
  // open starts no second handler.
  stepformsupport::FlagOn busy(mBusy);
  // Boxes are matched by object name. A name found neither here nor among the costs below changes
  // nothing.
  const std::pair<const char *, void (HotSpotPanel::*)()> handlers[] = {
      {"txtbxXlength", &HotSpotPanel::LeaveXLength},
      {"txtbxYLength", &HotSpotPanel::LeaveYLength},
      {"txtbxRatio", &HotSpotPanel::LeaveRatio},
      {"txtbxHotSpotArea", &HotSpotPanel::LeaveArea},
      {"txtbxHotSpotAxisLength", &HotSpotPanel::LeaveAxis},
      {"txtbxHotSpotShape", &HotSpotPanel::LeaveShape},
      {"txtbxDegrees", &HotSpotPanel::LeaveDegrees},
      {"txtbxProbabilityGoal", &HotSpotPanel::LeaveProbability},
      {"txtbxBudget", &HotSpotPanel::LeaveBudget}};
  for (const auto &[name, handler] : handlers)
    if (box == name)
      return (this->*handler)();
  // The three costs follow the same rules, so one handler serves them and receives the record
  // field to fill as a member pointer.
  const std::pair<const char *, double clsElipGrid::*> costs[] = {
      {"txtbxValidationCost", &clsElipGrid::ValidationCost},
      {"txtbxCollectionCost", &clsElipGrid::CollectionCost},
      {"txtbxAnalysisCost", &clsElipGrid::AnalysisCost}};
  for (const auto &[name, field] : costs)
    if (box == name)
      return LeaveCost(name, field);
}

void HotSpotPanel::ShowRatio() {
  ShowText("txtbxRatio", General(Record().Ratio));
}

void HotSpotPanel::LeaveXLength() {
  const auto typed = NumberOf(BoxText("txtbxXlength"));
  if (!typed || !Usable(*typed))
    return;
  clsElipGrid &grid = Record();
  // An empty, unreadable or non-positive entry returned above and left the stored side alone.
  // Square and triangle grids need no more than this one side.
  grid.XLength = ConvertUnitsToMeters(*typed, Unit("cmbxUnits", 0));
  if (grid.GridType != kRectangle)
    return;
  // A rectangle with no Y side yet takes X for both, which gives ratio 1 and avoids dividing by an
  // unset side.
  if (!Usable(grid.YLength))
    grid.YLength = grid.XLength;
  // The ratio is X over Y: sides of 10 and 4 give 2.5. LeaveYLength derives it the same way.
  grid.Ratio = grid.XLength / grid.YLength;
  ShowRatio();
}

void HotSpotPanel::LeaveYLength() {
  const auto typed = NumberOf(BoxText("txtbxYLength"));
  if (!typed || !Usable(*typed))
    return;
  clsElipGrid &grid = Record();
  grid.YLength = ConvertUnitsToMeters(*typed, Unit("cmbxUnits", 0));
  // Without an X side there is no ratio to derive yet.
  if (!Usable(grid.XLength))
    return;
  grid.Ratio = grid.XLength / grid.YLength;
  ShowRatio();
}

void HotSpotPanel::LeaveRatio() {
  if (BoxText("txtbxRatio").isEmpty())
    ShowText("txtbxRatio", "1");
  clsElipGrid &grid = Record();
  const auto typed = NumberOf(BoxText("txtbxRatio"));
  // An unchanged ratio returns early, so merely passing through the box does not recompute the Y
  // side.
  if (!typed || *typed == grid.Ratio)
    return;
  // A ratio of 0 or less gives no Y side: the box shows the stored ratio again.
  if (!Usable(*typed))
    return ShowRatio();
  grid.Ratio = *typed;
  if (!BoxText("txtbxXlength").isEmpty() && Usable(grid.XLength) &&
      grid.XLength / grid.YLength != grid.Ratio) {
    // X is the side that stays; Y follows the ratio. With X at 10, a ratio of 2.5 makes Y 4.
    grid.YLength = grid.XLength / grid.Ratio;
    ShowText("txtbxYLength", Converted(LengthShown(grid.YLength, Unit("cmbxUnits", 0))));
  }
}

void HotSpotPanel::ShowAreaOfAxis() {
  const clsElipGrid &grid = Record();
  // Shows the stored area, so callers must update HotSpotArea before calling.
  ShowText("txtbxHotSpotArea", Converted(AreaShown(grid.HotSpotArea, Unit("cmbxUnitsSquared", 1))));
}

void HotSpotPanel::LeaveArea() {
  const auto typed = NumberOf(BoxText("txtbxHotSpotArea"));
  if (!typed)
    return;
  clsElipGrid &grid = Record();
  if (!Usable(*typed)) {
    forms::MsgBox("Hot Spot Area must be greater than 0.", forms::vbOKOnly);
    // The refused entry is replaced by the stored area, or by an empty box if there is none; the
    // record is unchanged.
    return Usable(grid.HotSpotArea) ? ShowAreaOfAxis() : ShowText("txtbxHotSpotArea", "");
  }
  grid.HotSpotArea = *typed / AreaShown(1, Unit("cmbxUnitsSquared", 1));
  // The area of the ellipse, pi * axis * axis * shape, solved for the axis. An area of 6.2832 with
  // shape 0.5 gives the root of 4, an axis of 2.
  grid.AxisLength = std::sqrt(grid.HotSpotArea / (kPi * grid.Shape));
  ShowText("txtbxHotSpotAxisLength", Converted(LengthShown(grid.AxisLength, Unit("cmbxUnits", 1))));
}

void HotSpotPanel::LeaveAxis() {
  const auto typed = NumberOf(BoxText("txtbxHotSpotAxisLength"));
  if (!typed)
    return;
  clsElipGrid &grid = Record();
  const int unit = Unit("cmbxUnits", 1);
  if (!Usable(*typed)) {
    forms::MsgBox("Semi-Major Axis must be greater then 0", forms::vbOKOnly);
    return ShowText("txtbxHotSpotAxisLength",
                    Usable(grid.AxisLength) ? Converted(LengthShown(grid.AxisLength, unit)) : "");
  }
  grid.AxisLength = ConvertUnitsToMeters(*typed, unit);
  // The reverse of LeaveArea: axis 2 and shape 0.5 give an area of 6.28. Axis and area are thus
  // kept in step, and the box left last decides.
  grid.HotSpotArea = grid.AxisLength * grid.AxisLength * kPi * grid.Shape;
  ShowAreaOfAxis();
}

void HotSpotPanel::LeaveShape() {
  clsElipGrid &grid = Record();
  const QString text = BoxText("txtbxHotSpotShape");
  // The shape falls back to 1, a circle, when it is empty or unreadable, and also when the degrees
  // box is empty.
  if (text.isEmpty() || BoxText("txtbxDegrees").isEmpty() || !NumberOf(text)) {
    grid.Shape = 1;
    ShowText("txtbxHotSpotShape", "1");
    return;
  }
  const double typed = *NumberOf(text);
  // A typed 0.1 becomes 0.2 and a typed 3 becomes 1. Above 1 the stored semi-major axis would no
  // longer be the longer one.
  const double shape = Clamped(typed, kThinnestShape, 1);
  if (shape != typed)
    ShowText("txtbxHotSpotShape", General(shape));
  grid.Shape = shape;
  DrawElipse(shape, DegreesShown());
  // The area follows the new shape, so that the stored area and the one shown agree.
  if (Usable(grid.AxisLength) && !BoxText("txtbxHotSpotArea").isEmpty()) {
    // The axis is kept and the area changes: with an axis of 2, going from shape 0.5 to 1 takes
    // the area from 6.28 to 12.57.
    grid.HotSpotArea = kPi * grid.AxisLength * grid.AxisLength * shape;
    ShowAreaOfAxis();
  }
}

void HotSpotPanel::LeaveDegrees() {
  clsElipGrid &grid = Record();
  const QString text = BoxText("txtbxDegrees");
  if (text.isEmpty()) {
    ShowText("txtbxDegrees", "0");
    grid.Angle = 0;
    return;
  }
  const auto typed = NumberOf(text);
  if (!typed)
    return;
  // The limit of 90 also keeps a typed 99 from being stored as the marker for random.
  const double angle = Clamped(*typed, 0, 90);
  if (angle != *typed)
    ShowText("txtbxDegrees", General(angle));
  grid.Angle = angle;
  DrawElipse(grid.Shape, angle);
}

void HotSpotPanel::LeaveProbability() {
  const auto typed = NumberOf(BoxText("txtbxProbabilityGoal"));
  if (!typed)
    return;
  clsElipGrid &grid = Record();
  if (*typed > 0 && *typed <= 100) {
    // The box holds a percentage and the record a fraction: 95 is stored as 0.95.
    grid.Probability = *typed / 100;
    return;
  }
  forms::MsgBox("The probability goal percentage\r must be between 0 and 100.", forms::vbOKOnly);
  // After a refused entry the box returns to the stored goal if that is a valid fraction, else it
  // is emptied.
  const bool held = grid.Probability > 0 && grid.Probability <= 1;
  ShowText("txtbxProbabilityGoal", held ? General(grid.Probability * 100) : "");
}

void HotSpotPanel::LeaveCost(const char *box, double clsElipGrid::*field) {
  const auto typed = NumberOf(BoxText(box));
  if (!typed || *typed < 0)
    return;
  clsElipGrid &grid = Record();
  // Stored rounded to two decimals, and the box is rewritten from the stored number so that both
  // agree. Negative or unreadable entries leave the record as it was.
  grid.*field = vbrt::Round(*typed, 2);
  ShowText(box, Money(grid.*field));
}

void HotSpotPanel::LeaveBudget() {
  const auto typed = NumberOf(BoxText("txtbxBudget"));
  if (!typed || *typed < 0)
    return;
  clsElipGrid &grid = Record();
  // A cost not given yet adds nothing.
  double needed = 0;
  for (double cost : {grid.AnalysisCost, grid.CollectionCost, grid.ValidationCost})
    needed += std::max(cost, 0.0);
  // The budget must pay for at least one sample. Costs of 10, 5 and 2.5 need 17.5: that amount is
  // accepted, 17 is refused and the box goes back to the stored budget.
  if (*typed < needed) {
    forms::MsgBox("The Budget is not larger enough to cover the costs of taking a single sample.\r  You "
                  "need at least " +
                      General(needed) + " dollars.",
                  forms::vbOKOnly);
    ShowText("txtbxBudget", grid.Budget >= 0 ? Money(grid.Budget) : "");
    return;
  }
  grid.Budget = vbrt::Round(*typed, 2);
  ShowText("txtbxBudget", Money(grid.Budget));
}

void HotSpotPanel::ReadInto(clsElipGrid &grid, double missing, bool keepWhatWasNeverGiven) const {
  // On entry the record must hold the values the boxes were filled from, since ReadBack compares
  // each text with the stored number to decide which of the two to keep. The units are taken from
  // the lists, because the texts are written in the units shown there.
  const int xyUnit = Unit("cmbxUnits", 0), axisUnit = Unit("cmbxUnits", 1),
            areaUnit = Unit("cmbxUnitsSquared", 1);
  const int type = stepformsupport::ListIndex(mForm, "cmbxGridType") + 1;
  grid.GridType = type >= kSquare && type <= kRectangle ? type : missing;
  // Show gives a unit never chosen the first entry of its list and an orientation never given
  // the random option: those are no choice of the analyst's.
  const auto unit = [&](double stored, int shown) {
    // With keepWhatWasNeverGiven, an unset unit whose list still shows meters stays unset; any
    // other entry is taken as a choice.
    return keepWhatWasNeverGiven && stored == missing && shown == kDefaultUnit ? missing : shown;
  };
  grid.UnitsXY = unit(grid.UnitsXY, xyUnit);
  grid.UnitsAxis = unit(grid.UnitsAxis, axisUnit);
  grid.UnitsArea = unit(grid.UnitsArea, areaUnit);
  const auto length = [&](const char *box, double stored, int unit) {
    return ReadBack(BoxText(box), stored, LengthShown(stored, unit), missing,
                    [unit](double typed) { return ConvertUnitsToMeters(typed, unit); });
  };
  const auto plain = [&](const char *box, double stored) {
    return ReadBack(BoxText(box), stored, stored, missing, [](double typed) { return typed; });
  };
  grid.XLength = length("txtbxXlength", grid.XLength, xyUnit);
  // The grid type was read first because it decides whether the Y and ratio boxes count at all.
  if (grid.GridType == kRectangle) {
    grid.YLength = length("txtbxYLength", grid.YLength, xyUnit);
    grid.Ratio = plain("txtbxRatio", grid.Ratio);
  } else {
    grid.YLength = missing;
    grid.Ratio = 1;
  }
  grid.HotSpotArea =
      ReadBack(BoxText("txtbxHotSpotArea"), grid.HotSpotArea, AreaShown(grid.HotSpotArea, areaUnit), missing,
               [areaUnit](double typed) { return typed / AreaShown(1, areaUnit); });
  grid.AxisLength = length("txtbxHotSpotAxisLength", grid.AxisLength, axisUnit);
  grid.Shape = plain("txtbxHotSpotShape", grid.Shape);
  const bool random = stepformsupport::Selected(mForm, "rbtnRandom");
  // The random option shown for an angle that was never given is not written as a choice when the
  // caller asked to keep such values unset.
  if (!(keepWhatWasNeverGiven && random && grid.Angle == missing))
    grid.Angle = random ? kRandomAngle : plain("txtbxDegrees", grid.Angle);
  // The comparison is made in percent, the form the box shows, while the result is a fraction.
  grid.Probability = ReadBack(BoxText("txtbxProbabilityGoal"), grid.Probability, grid.Probability * 100,
                              missing, [](double typed) { return typed / 100; });
  grid.AnalysisCost = plain("txtbxAnalysisCost", grid.AnalysisCost);
  grid.ValidationCost = plain("txtbxValidationCost", grid.ValidationCost);
  grid.CollectionCost = plain("txtbxCollectionCost", grid.CollectionCost);
  grid.Budget = plain("txtbxBudget", grid.Budget);

  const bool rectangle = grid.GridType == kRectangle;
  // The grid is complete with a type and an X side; a rectangle needs a Y side and a ratio as
  // well.
  grid.GridDef = grid.GridType != missing && Usable(grid.XLength) &&
                 (!rectangle || (Usable(grid.YLength) && Usable(grid.Ratio)));
  // A random orientation also satisfies the hot spot when its angle was left unset above, as the
  // option itself is selected.
  const bool angle = grid.Angle == kRandomAngle || (random && grid.Angle == missing) ||
                     (grid.Angle >= 0 && grid.Angle <= 90);
  grid.HotSpotDef = angle && grid.Shape >= kThinnestShape && grid.Shape <= 1 && Usable(grid.AxisLength);
  grid.ProbabilityGoal = grid.Probability > 0 && grid.Probability <= 1;
  // Costs of 0 are allowed but the budget must be above 0. Costs are compared with `missing` as
  // well, so the test does not depend on that marker being negative.
  grid.Cost = grid.AnalysisCost >= 0 && grid.ValidationCost >= 0 && grid.CollectionCost >= 0 &&
              Usable(grid.Budget) && grid.AnalysisCost != missing && grid.ValidationCost != missing &&
              grid.CollectionCost != missing;
}

void HotSpotPanel::FillFixedLists() {
  const auto fill = [this](const char *name, int index, std::initializer_list<const char *> entries) {
    auto *list = mForm.ctlAs<forms::FormsComboBox>(name, index);
    // The constructor and Show both come here; a list that already has entries keeps them and its
    // selection.
    if (list->ListCount() > 0)
      return;
    for (const char *entry : entries)
      list->AddItem(entry);
    list->SetListIndex(0);
  };
  fill("cmbxGridType", -1, {"Square", "Triangle", "Rectangle"});
  for (int i = 0; i < 2; ++i)
    fill("cmbxUnits", i, {"Meters", "Feet", "Inches"});
  fill("cmbxUnitsSquared", 1, {"Meters^2", "Feet^2", "Inches^2"});
}

void HotSpotPanel::Show(const clsElipGrid &grid, double missing) {
  // Filling the controls can fire their click signals. With mBusy on, the handlers return at once
  // and do not write half-shown values into the form's record.
  stepformsupport::FlagOn filling(mBusy);
  FillFixedLists();
  const auto select = [this](const char *list, int index, double code) {
    // Just the whole codes 0, 1 and 2 select an entry; anything else leaves the list as it stands.
    if (code >= 0 && code <= 2 && code == std::floor(code))
      mForm.ctlAs<QComboBox>(list, index)->setCurrentIndex(static_cast<int>(code));
  };
  // A unit never chosen shows the first of its list, whatever the list showed before.
  const auto selectUnit = [&](const char *list, int index, double code) {
    select(list, index, code == missing ? kDefaultUnit : code);
  };
  // An unset grid type shows no entry, so that reading the boxes back gives it unset again.
  if (grid.GridType == missing)
    mForm.ctlAs<QComboBox>("cmbxGridType")->setCurrentIndex(-1);
  // Grid types 1 to 3 become list positions 0 to 2.
  select("cmbxGridType", -1, grid.GridType - 1);
  selectUnit("cmbxUnits", 0, grid.UnitsXY);
  selectUnit("cmbxUnits", 1, grid.UnitsAxis);
  selectUnit("cmbxUnitsSquared", 1, grid.UnitsArea);
  // Read after the lists were set, so the texts below match the units on display.
  const int xyUnit = Unit("cmbxUnits", 0);
  const auto show = [&](const char *box, double value, const QString &text) {
    // A value that is missing leaves the former text in its box.
    if (value != missing)
      ShowText(box, text);
  };
  show("txtbxXlength", grid.XLength, Converted(LengthShown(grid.XLength, xyUnit)));
  if (grid.GridType == kRectangle) {
    show("txtbxYLength", grid.YLength, Converted(LengthShown(grid.YLength, xyUnit)));
    show("txtbxRatio", grid.Ratio, General(grid.Ratio));
  } else {
    // Without a rectangle these two boxes are reset regardless of what the record holds.
    ShowText("txtbxYLength", "");
    ShowText("txtbxRatio", "1");
  }
  show("txtbxHotSpotArea", grid.HotSpotArea,
       Converted(AreaShown(grid.HotSpotArea, Unit("cmbxUnitsSquared", 1))));
  show("txtbxHotSpotAxisLength", grid.AxisLength,
       Converted(LengthShown(grid.AxisLength, Unit("cmbxUnits", 1))));
  show("txtbxHotSpotShape", grid.Shape, General(grid.Shape));
  show("txtbxProbabilityGoal", grid.Probability, General(grid.Probability * 100));
  show("txtbxAnalysisCost", grid.AnalysisCost, Money(grid.AnalysisCost));
  show("txtbxValidationCost", grid.ValidationCost, Money(grid.ValidationCost));
  show("txtbxCollectionCost", grid.CollectionCost, Money(grid.CollectionCost));
  show("txtbxBudget", grid.Budget, Money(grid.Budget));
  // An orientation never given appears as random; ReadInto can tell it from a real choice by the
  // unset angle in the record.
  const bool random = grid.Angle == kRandomAngle || grid.Angle == missing;
  mForm.ctlAs<forms::FormsOptionButton>(random ? "rbtnRandom" : "rbtnDegree")->SetValue(true);
  ShowText("txtbxDegrees", random ? "0" : General(grid.Angle));
  mForm.ctl("txtbxDegrees")->setEnabled(!random);
  if (grid.GridType >= kSquare && grid.GridType <= kRectangle)
    ShowGridPicture(static_cast<int>(grid.GridType));
  // A shape outside 0.2 to 1, an unset one among them, is drawn as a circle; the record itself is
  // not altered.
  DrawElipse(grid.Shape >= kThinnestShape && grid.Shape <= 1 ? grid.Shape : 1, random ? 0 : grid.Angle);
}

} // namespace design
