/*
 * Edits a layer design as a grid of rows, with a line of segments painted over the window to show
 * the layers. ShowTheForm works on a clone, mWorking, and changes the caller's design only after
 * OK. Typed values stay in the cells until Sort Design, OK or Delete reads them into a new
 * mWorking; Sort Design and OK also sort it, and a sorted design that is not accepted is written
 * back to the grid. Row 0 always exists and is the template for added rows. Focus events drive
 * mActiveRow, which places the arrow, picks the thick segment and selects the row to delete.
 */
#include "main/ui/site/frmEditLayerDesign.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "main/core/Session.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/modGeneralModeling.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbColor.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace {

using forms::Twips;

constexpr double kRowHeightTw = 315;    // height of an Active list
constexpr double kFrameHeightTw = 1215; // the frame with its one designed row
// The rows shown run from the scroll position to the position plus 12. The literals 11 and 12 in
// the scrolling code belong to this number and have to change with it.
constexpr long kVisibleRows = 13;
constexpr long kHelpContext = 1008;
constexpr int kNormalWidth = 5;
constexpr int kActiveWidth = 9;
// The order is relied on: loops run from From to Active, and key handling finds the neighbouring
// cell by adding or subtracting one, modulo 4.
enum Column { From = 0, To = 1, Polygon = 2, Active = 3 };

const char *const kCellMessage = "All cells in the 1st and 2nd columns must contain numeric values. \r"
                                 "Please change all of the red highlighted cells.";

double TopTw(const QWidget &w) {
  return GeometryTw(w).top();
}
double HeightTw(const QWidget &w) {
  return GeometryTw(w).height();
}

// Draws a black arrow pointing right, in fractions of the given size so that it fills any label;
// ShowTheForm uses it when the picture file cannot be loaded.
QPixmap BuiltInArrow(int width, int height) {
  QPixmap arrow(width, height);
  arrow.fill(Qt::transparent);
  QPainter p(&arrow);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  QPainterPath path;
  path.moveTo(0, height * 0.35);
  path.lineTo(width * 0.5, height * 0.35);
  path.lineTo(width * 0.5, 0);
  path.lineTo(width, height * 0.5);
  path.lineTo(width * 0.5, height);
  path.lineTo(width * 0.5, height * 0.65);
  path.lineTo(0, height * 0.65);
  path.closeSubpath();
  p.drawPath(path);
  return arrow;
}

std::string Text(const QLineEdit &box) {
  return box.text().toStdString();
}

} // namespace

// The depth line: segments painted over the window, never taking a click.
class frmEditLayerDesign::DepthLineView : public QWidget {
public:
  explicit DepthLineView(frmEditLayerDesign &owner) : QWidget(&owner), mOwner(owner) {
    // The view covers the whole window, so without this it would catch the clicks meant for the
    // cells and buttons below it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName("lineDepth");
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    const auto &elements = mOwner.lineDepth();
    // Element 0 is not drawn; element i belongs to grid row i - 1, the same numbering that
    // lineDepthWidth uses.
    for (size_t i = 1; i < elements.size(); ++i) {
      const auto &e = elements[i];
      p.setPen(QPen(forms::ToQColor(e.Color), mOwner.lineDepthWidth(static_cast<long>(i)), Qt::SolidLine,
                    Qt::FlatCap));
      p.drawLine(QPointF(Twips::ToPixelsF(e.X1), Twips::ToPixelsF(e.Y1)),
                 QPointF(Twips::ToPixelsF(e.X2), Twips::ToPixelsF(e.Y2)));
    }
  }

private:
  frmEditLayerDesign &mOwner;
};

frmEditLayerDesign::frmEditLayerDesign() {
  SetUpFixedDialog(*this, "frmEditLayerDesign", "Edit Layer Design", 6135, 7605);
  txtInstructions = PlaceTw(new QLabel("Each Row Represents a Layer in the Layering Scheme.", this),
                            "txtInstructions", 480, 240, 4935, 1095);
  txtInstructions->setWordWrap(true);
  txtInstructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picArrow = PlaceTw(new QLabel(this), "picArrow", 120, 1800, 195, 210);
  frameMyGrid =
      PlaceTw(new QGroupBox("Current Layering Design", this), "frameMyGrid", 360, 1440, 5415, kFrameHeightTw);
  txtLowerBound = PlaceTw(new QLabel("From", frameMyGrid), "txtLowerBound", 240, 360, 1215, 255);
  txtUpperbound = PlaceTw(new QLabel("To", frameMyGrid), "txtUpperbound", 1440, 360, 975, 255);
  txtPolyScheme = PlaceTw(new QLabel("Polygon", frameMyGrid), "txtPolyScheme", 2520, 360, 1095, 255);
  txtInterpolate = PlaceTw(new QLabel("Active", frameMyGrid), "txtInterpolate", 3720, 360, 1215, 255);
  Row first{PlaceTw(new QLineEdit(frameMyGrid), "txtbxLowerBound", 240, 600, 1215, 315),
            PlaceTw(new QLineEdit(frameMyGrid), "txtbxUpperBound", 1440, 600, 1095, 315),
            PlaceTw(new forms::FormsComboBox(frameMyGrid), "cmbxPolygon", 2520, 600, 1215, 315),
            PlaceTw(new forms::FormsComboBox(frameMyGrid), "cmbxInterpolate", 3720, 600, 1335, 315)};
  mRows.push_back(first);
  for (int c = From; c <= Active; ++c) {
    // Row 0 is set up here by hand; AddLayer copies its names, sizes and enabled state to later
    // rows and gives each its own index.
    RowControl(0, c)->setProperty("Index", 0);
    RowControl(0, c)->installEventFilter(this);
  }
  scrlScroll = PlaceTw(new QScrollBar(Qt::Vertical, frameMyGrid), "scrlScroll", 5040, 600, 255, 3975);
  scrlScroll->hide();
  cmbUpdate = PlaceTw(new QPushButton("Sort Design", this), "cmbUpdate", 105, 6495, 1095, 375);
  cmbAdd = PlaceTw(new QPushButton("Add Layer", this), "cmbAdd", 1185, 6495, 975, 375);
  cmbDelete = PlaceTw(new QPushButton("Delete", this), "cmbDelete", 2160, 6495, 975, 375);
  cmdHelp = PlaceTw(new QPushButton("Help", this), "cmdHelp", 3150, 6480, 990, 390);
  cmbCancel = PlaceTw(new QPushButton("Cancel", this), "cmbCancel", 4140, 6495, 975, 375);
  cmbSubmit = PlaceTw(new QPushButton("OK", this), "cmbSubmit", 5130, 6495, 780, 375);
  for (QPushButton *button : {cmbUpdate, cmbAdd, cmbDelete, cmdHelp, cmbCancel, cmbSubmit})
    button->setAutoDefault(false);
  mDepthView = new DepthLineView(*this);
  mDepthView->setGeometry(rect());
  mDepthLine.resize(1);
  mWorking = std::make_shared<clsLayerDesign>();
  setClosePolicy(ClosePolicy::Cancel);

  // A failure inside a handler must not leave through the event loop.
  auto guarded = [this](void (frmEditLayerDesign::*handler)()) {
    return [this, handler] { vbrt::IgnoreErrors([this, handler] { (this->*handler)(); }); };
  };
  connect(cmbAdd, &QPushButton::clicked, this, guarded(&frmEditLayerDesign::cmbAdd_Click));
  connect(cmbDelete, &QPushButton::clicked, this, guarded(&frmEditLayerDesign::cmbDelete_Click));
  connect(cmbUpdate, &QPushButton::clicked, this, guarded(&frmEditLayerDesign::cmbUpdate_Click));
  connect(cmbSubmit, &QPushButton::clicked, this, guarded(&frmEditLayerDesign::cmbSubmit_Click));
  connect(cmbCancel, &QPushButton::clicked, this, guarded(&frmEditLayerDesign::cmbCancel_Click));
  connect(scrlScroll, &QScrollBar::valueChanged, this, guarded(&frmEditLayerDesign::scrlScroll_Change));
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  CenterTheForm(*this);
  modDatabaseOperations::SetFormHelpContext(*this, kHelpContext);
}

void frmEditLayerDesign::CenterTheForm(QWidget &window) {
  vbrt::IgnoreErrors([&window] { modMiscellaneousCode::CenterForm(window); });
}

// The four cell accessors go through at, which throws for a row outside the grid; a negative row
// turns into a huge index and throws as well.
QLineEdit *frmEditLayerDesign::txtbxLowerBound(long row) const {
  return mRows.at(static_cast<size_t>(row)).from;
}
QLineEdit *frmEditLayerDesign::txtbxUpperBound(long row) const {
  return mRows.at(static_cast<size_t>(row)).to;
}
forms::FormsComboBox *frmEditLayerDesign::cmbxPolygon(long row) const {
  return mRows.at(static_cast<size_t>(row)).polygon;
}
forms::FormsComboBox *frmEditLayerDesign::cmbxInterpolate(long row) const {
  return mRows.at(static_cast<size_t>(row)).interpolate;
}

QWidget *frmEditLayerDesign::RowControl(long row, int column) const {
  const Row &r = mRows.at(static_cast<size_t>(row));
  switch (column) {
  case From:
    return r.from;
  case To:
    return r.to;
  case Polygon:
    return r.polygon;
  default:
    return r.interpolate;
  }
}

QRectF frmEditLayerDesign::GeometryTw(const QWidget &control) {
  // The leading :: is needed: without it the name would find this member and call itself without
  // end.
  return ::GeometryTw(control);
}

bool frmEditLayerDesign::IsMarked(const QLineEdit &box) {
  // The red background is the only record of a mark; no flag is kept beside it.
  return box.palette().color(QPalette::Base) == QColor(255, 0, 0);
}

void frmEditLayerDesign::SetMark(QLineEdit &box, bool marked) {
  QPalette palette = box.palette();
  palette.setColor(QPalette::Base,
                   marked ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::Base));
  box.setPalette(palette);
}

int frmEditLayerDesign::lineDepthWidth(long element) const {
  // With row 2 active, element 3 is drawn 9 wide and the others 5.
  return element == mActiveRow + 1 ? kActiveWidth : kNormalWidth;
}

// --- the grid ---

void frmEditLayerDesign::FillLevelList(forms::FormsComboBox &list, const std::string &selectedName) {
  list.Clear();
  for (const QString &name : mLevelNames)
    list.AddItem(name);
  // Entry 0 is "None", so the search starts at 1, and an empty or unknown name falls back to
  // "None". This relies on mLevelNames beginning with that entry.
  int selected = 0;
  for (int i = 1; i < list.ListCount(); ++i)
    if (list.List(i).toStdString() == selectedName) {
      selected = i;
      break;
    }
  list.SetListIndex(selected);
}

void frmEditLayerDesign::FillActiveList(forms::FormsComboBox &list, bool active) {
  list.Clear();
  list.AddItem("Yes");
  list.AddItem("No");
  list.SetListIndex(active ? 0 : 1);
}

// Writes the layers into the grid, making or removing rows until the count fits. Layers count from
// 1 and rows from 0, so layer 1 goes to row 0. Only text and selections are replaced; red marks
// set by CheckDesign stay on their rows.
void frmEditLayerDesign::FillMyGrid(const clsLayerDesign &design, const QStringList &levelNames) {
  mLevelNames = levelNames;
  const colLayer &layers = *design.Layers();
  const long n = layers.Count();
  for (long p = 1; p <= n; ++p) {
    const long r = p - 1;
    if (r >= RowCount())
      AddLayer(r);
    const auto &layer = layers.Item(p);
    // Taken after AddLayer, which can move the vector's contents and leave an earlier reference
    // dangling.
    const Row &row = mRows[static_cast<size_t>(r)];
    row.from->setText(QString::fromStdString(vbrt::GeneralNumber(layer->ZMinimum())));
    row.to->setText(QString::fromStdString(vbrt::GeneralNumber(layer->ZMaximum())));
    // A level not among the levels shows as "None".
    FillLevelList(*row.polygon, layer->PolygonLevel() ? layer->PolygonLevel()->Name() : std::string());
    FillActiveList(*row.interpolate, layer->Interpolate());
  }
  // An empty design still keeps row 0, because AddLayer and ShowScrollBar take their measures from
  // it.
  while (RowCount() > std::max(n, 1L))
    RemoveLastRow();
  ApplyLayoutRules();
}

void frmEditLayerDesign::RemoveLastRow() {
  // A copy, since pop_back destroys the element. The row leaves mRows before its widgets are
  // hidden, so a focus change caused by the hiding finds only rows that remain.
  const Row row = mRows.back();
  mRows.pop_back();
  for (QWidget *w : std::initializer_list<QWidget *>{row.from, row.to, row.polygon, row.interpolate}) {
    w->hide();
    w->removeEventFilter(this);
    // Deferred, so that a widget with events still under way is not destroyed in the middle of
    // them.
    w->deleteLater();
  }
}

void frmEditLayerDesign::SetFrameRows(long rows) {
  // One row gives 1215 twips, five give 1215 + 4 * 315 = 2475, and from 13 rows on the height
  // stays at 4995.
  SetHeightTw(*frameMyGrid, kFrameHeightTw + (std::min(rows, kVisibleRows) - 1) * kRowHeightTw);
}

void frmEditLayerDesign::ShowScrollBar(long maximum) {
  const Row &first = mRows.front();
  QRectF bar = GeometryTw(*scrlScroll);
  // The bar sits against the right edge of the Active column, whatever width that column has.
  bar.moveLeft(GeometryTw(*first.interpolate).right());
  SetGeometryTw(*scrlScroll, bar);
  scrlScroll->setMinimum(0);
  scrlScroll->setMaximum(static_cast<int>(maximum));
  scrlScroll->show();
}

void frmEditLayerDesign::ApplyLayoutRules() {
  const long k = RowCount();
  SetFrameRows(k);
  if (k <= kVisibleRows - 1) {
    scrlScroll->hide();
    scrlScroll->setValue(0);
    // Called directly because setValue signals only a real change; at a position already 0 the
    // rows would otherwise stay where they were.
    ShiftTheLayerBoxes(0);
    return;
  }
  // Twenty rows give a range of 0 to 8, and position 8 shows rows 8 to 19.
  ShowScrollBar(k - 12);
  ShiftTheLayerBoxes(scrlScroll->value());
}

// Appends one row below the last. The index must equal the present row count and be at least 1,
// since the new cells are placed under row index - 1. The contents are left to the caller.
void frmEditLayerDesign::AddLayer(long index) {
  Row row{new QLineEdit(frameMyGrid), new QLineEdit(frameMyGrid), new forms::FormsComboBox(frameMyGrid),
          new forms::FormsComboBox(frameMyGrid)};
  mRows.push_back(row);
  for (int c = From; c <= Active; ++c) {
    QWidget *templ = RowControl(0, c);
    QWidget *previous = RowControl(index - 1, c);
    QWidget *w = RowControl(index, c);
    w->setObjectName(templ->objectName());
    w->setProperty("Index", static_cast<int>(index));
    // This is how a locked grid stays locked: the state of row 0 passes to each added row.
    w->setEnabled(templ->isEnabled());
    const QRectF t = GeometryTw(*templ);
    SetGeometryTw(*w, QRectF(t.left(), TopTw(*previous) + HeightTw(*previous), t.width(), t.height()));
    w->installEventFilter(this);
    w->show();
  }
  // Up to 12 rows need no scroll bar. The 13th (index 12) shows it at position 0 with maximum 1;
  // the next (index 13) sets maximum 2 and position 1, so rows 1 to 13 are shown with the new one
  // last.
  if (index < 12) {
    SetFrameRows(index + 1);
    return;
  }
  scrlScroll->setMaximum(static_cast<int>(index - 11));
  if (index == 12) {
    SetFrameRows(index + 1);
    ShowScrollBar(index - 11);
    scrlScroll->setValue(0);
  } else {
    scrlScroll->setValue(static_cast<int>(index - 12));
  }
}

// Scrolling moves the cells themselves: the rows from position to position + 12 are stacked under
// the headings and the others are hidden. The headings end at 360 + 255 = 615 twips, so at
// position 1 row 3 goes to 615 + 2 * 315 = 1245.
void frmEditLayerDesign::ShiftTheLayerBoxes(long position) {
  vbrt::IgnoreErrors([this, position] {
    const double firstTop = TopTw(*txtLowerBound) + HeightTw(*txtLowerBound);
    for (long i = 0; i < RowCount(); ++i) {
      const bool shown = i >= position && i <= position + 12;
      for (int c = From; c <= Active; ++c) {
        QWidget *w = RowControl(i, c);
        if (!shown) {
          w->hide();
          continue;
        }
        SetTopTw(*w, firstTop + (i - position) * HeightTw(*txtbxLowerBound(i)));
        w->show();
      }
    }
  });
}

void frmEditLayerDesign::scrlScroll_Change() {
  // The rows are moved first, because the focus choice that follows asks which of them are
  // visible.
  ShiftTheLayerBoxes(scrlScroll->value());
  FocusAfterScroll();
}

void frmEditLayerDesign::FocusAfterScroll() {
  // The bar also changes while the grid is being filled before the window opens, when there is no
  // focus to place.
  if (!isVisible())
    return;
  // The active row keeps the focus while it is still on show; otherwise the first shown row takes
  // it and becomes active through CellGotFocus.
  if (mActiveRow < RowCount() && txtbxLowerBound(mActiveRow)->isVisible()) {
    txtbxLowerBound(mActiveRow)->setFocus();
    return;
  }
  const long position = scrlScroll->value();
  if (position < RowCount() && txtbxLowerBound(position)->isVisible())
    txtbxLowerBound(position)->setFocus();
}

// --- focus and keys ---

bool frmEditLayerDesign::eventFilter(QObject *watched, QEvent *event) {
  auto *w = qobject_cast<QWidget *>(watched);
  if (!w || (event->type() != QEvent::FocusIn && event->type() != QEvent::KeyPress))
    return forms::DialogBase::eventFilter(watched, event);
  for (long r = 0; r < RowCount(); ++r)
    for (int c = From; c <= Active; ++c) {
      if (RowControl(r, c) != w)
        continue;
      if (event->type() == QEvent::FocusIn) {
        CellGotFocus(r, *w);
        // The cell still needs the event for its own focus handling, so it is only observed. A key
        // press, by contrast, is swallowed when HandleKey used it.
        return false;
      }
      return HandleKey(r, c, static_cast<QKeyEvent *>(event)->key());
    }
  return forms::DialogBase::eventFilter(watched, event);
}

void frmEditLayerDesign::CellGotFocus(long row, QWidget &cell) {
  // Entering a red cell clears it, as the analyst is about to correct it; the next check marks it
  // again if it is still wrong.
  if (auto *box = qobject_cast<QLineEdit *>(&cell); box && IsMarked(*box))
    SetMark(*box, false);
  // The cell's top is measured within the frame and the arrow is a child of the window, so the
  // frame's own top is added.
  SetTopTw(*picArrow, TopTw(*frameMyGrid) + TopTw(cell));
  mActiveRow = row;
  UpdateDepthLine(row);
}

void frmEditLayerDesign::MoveFocusTo(long row, int column) {
  QWidget *target = RowControl(row, column);
  if (target->isVisible()) {
    target->setFocus();
    return;
  }
  // A hidden cell cannot take the focus. Its row is scrolled towards instead, and FocusAfterScroll
  // then decides which row gets the focus.
  scrlScroll->setValue(static_cast<int>(std::min<long>(row, scrlScroll->maximum())));
}

// Returns true when the key was used up. Enter goes one cell to the right and from Active (3) to
// (3 + 1) % 4 = 0, the same row's From. Up and Down change rows in the text columns only, since
// the lists use them to change their selection; Left and Right change columns in the lists only,
// since a text box needs them for its cursor.
bool frmEditLayerDesign::HandleKey(long row, int column, int key) {
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  const bool textColumn = column == From || column == To;
  if (enter) {
    MoveFocusTo(row, (column + 1) % 4);
    return true;
  }
  if (textColumn && (key == Qt::Key_Up || key == Qt::Key_Down)) {
    const long target = key == Qt::Key_Up ? row - 1 : row + 1;
    // At the first or last row the key does nothing, but it is still swallowed.
    if (target >= 0 && target < RowCount())
      MoveFocusTo(target, column);
    return true;
  }
  if (!textColumn && (key == Qt::Key_Left || key == Qt::Key_Right)) {
    const int target = key == Qt::Key_Left ? column - 1 : (column + 1) % 4;
    MoveFocusTo(row, target);
    return true;
  }
  return false;
}

// --- checks and reading ---

bool frmEditLayerDesign::CheckCells(bool allowBlankTo) {
  bool anyMarked = false;
  for (const Row &row : mRows) {
    // A row with a blank To counts as not filled in yet, and its From is not checked either.
    if (allowBlankTo && row.to->text().isEmpty())
      continue;
    // All cells are gone through before the message, so the analyst sees every wrong one at once.
    for (QLineEdit *box : {row.from, row.to})
      if (!vbrt::IsNumeric(Text(*box))) {
        SetMark(*box, true);
        anyMarked = true;
      }
  }
  if (anyMarked)
    forms::MsgBox(kCellMessage, forms::vbOKOnly);
  return !anyMarked;
}

bool frmEditLayerDesign::CheckForm() {
  return CheckCells(false);
}

bool frmEditLayerDesign::CheckFormAllowBlanks() {
  return CheckCells(true);
}

// Marks go by the design's layer order. After a sort the grid still shows the typed order, so the
// red cells fit their values only once RefreshGridAndLine has run.
bool frmEditLayerDesign::CheckDesign(const clsLayerDesign &design) {
  const site::LayerSequenceCheck check = site::CheckLayerSequence(design);
  // Rows with a blank From are not read into a design, so the design can have fewer layers than
  // the grid has rows.
  const long rows = std::min<long>(static_cast<long>(check.markFrom.size()), RowCount());
  for (long r = 0; r < rows; ++r) {
    SetMark(*txtbxLowerBound(r), false);
    SetMark(*txtbxUpperBound(r), false);
  }
  for (long r = 0; r < rows; ++r) {
    if (check.markFrom[static_cast<size_t>(r)])
      SetMark(*txtbxLowerBound(r), true);
    if (check.markTo[static_cast<size_t>(r)])
      SetMark(*txtbxUpperBound(r), true);
  }
  return check.passed;
}

// Builds a new design from the cells in grid order. A value that cannot be converted does not
// raise to the caller but gives a fresh design named "Error", so callers have to test the name or
// the layer count.
std::shared_ptr<clsLayerDesign> frmEditLayerDesign::ReadUnsortedLayerDesign() {
  auto design = std::make_shared<clsLayerDesign>();
  try {
    long read = 0;
    for (const Row &row : mRows) {
      if (row.from->text().isEmpty())
        continue;
      auto layer = std::make_shared<clslayer>();
      layer->setInterpolate(row.interpolate->Text() != "No");
      layer->setZMinimum(vbrt::CDbl(Text(*row.from)));
      layer->setZMaximum(vbrt::CDbl(Text(*row.to)));
      // Counts the rows read, not the grid rows: with the middle one of three rows blank, the
      // other two get 1 and 2.
      layer->setZOrder(++read);
      const std::string levelName = row.polygon->Text().toStdString();
      if (levelName != "None" && mLevels)
        for (const auto &level : *mLevels)
          if (level->Name() == levelName) {
            // The layer gets the level object from the caller's collection, found by name; the
            // first match counts.
            layer->setPolygonLevel(level);
            break;
          }
      design->AddExistingLayer(std::move(layer));
    }
  } catch (const vbrt::RtError &) {
    design = std::make_shared<clsLayerDesign>();
    design->setName("Error");
  }
  return design;
}

std::shared_ptr<clsLayerDesign> frmEditLayerDesign::SortAUnsortedLayerDesign(const clsLayerDesign &design) {
  return site::SortAUnsortedLayerDesign(design);
}

// --- the depth line ---

void frmEditLayerDesign::DrawDepthLine(const clsLayerDesign &design) {
  const QRectF frame = GeometryTw(*frameMyGrid);
  // Uses the frame's present place and height, so it has to run after the grid was filled and the
  // frame resized.
  mDepthLine = site::DepthLineElements(design, frame.left(), frame.top(), frame.width(), frame.height());
  mDepthView->update();
}

void frmEditLayerDesign::UpdateDepthLine(long activeRow) {
  mActiveRow = activeRow;
  // Only the widths depend on the active row, so a repaint is enough and the segments are kept.
  mDepthView->update();
}

// --- opening and the buttons ---

void frmEditLayerDesign::ApplyLock() {
  for (QWidget *w : std::initializer_list<QWidget *>{cmbAdd, cmbDelete, cmbUpdate})
    w->setEnabled(!mLocked);
  for (const Row &row : mRows) {
    row.from->setEnabled(!mLocked);
    row.to->setEnabled(!mLocked);
  }
}

void frmEditLayerDesign::ShowTheForm(clsLayerDesign &design, colPolygonLevels &levels, bool lockLayerValues,
                                     bool &ok) {
  ok = false;
  // Only the address is kept, so the collection has to outlive the editing;
  // ReadUnsortedLayerDesign looks the levels up in it.
  mLevels = &levels;
  mWorking = design.Clone();
  mWorking->setName(design.Name());
  scrlScroll->hide();
  const QPixmap stored(forms::AppPaths::installDataFolder() + "/schemearrow.bmp");
  picArrow->setPixmap(stored.isNull() ? BuiltInArrow(picArrow->width(), picArrow->height()) : stored);
  // "None" has to be the first entry, as FillLevelList selects index 0 when no level matches.
  QStringList names{"None"};
  for (const auto &level : levels)
    names << QString::fromStdString(level->Name());
  mLocked = lockLayerValues;
  // The lock is on the template row before the grid is filled, so every row follows it.
  ApplyLock();
  FillMyGrid(*mWorking, names);
  SetTopTw(*picArrow, TopTw(*frameMyGrid) + TopTw(*txtbxLowerBound(0)));
  DrawDepthLine(*mWorking);
  modMiscellaneousCode::CenterForm(*this);
  ApplyLock();
  ShowModal();
  if (Canceled() || !Ok())
    return;
  ok = true;
  // After OK the working design is one read from the grid, whose layers know nothing of the site,
  // so the boundary is carried over before they replace the old ones.
  mWorking->Layers()->setSiteBoundary(design.Layers()->SiteBoundary());
  design.AddExistingCollectionOfLayers(mWorking->Layers());
  // The accepted layers place their values as the design says, not at a new layer's default.
  design.setVerticalInterpolationOptionForAllLayers(design.VerticalInterpolationOptionForAllLayers());
}

void frmEditLayerDesign::cmbAdd_Click() {
  const long index = RowCount();
  AddLayer(index);
  const Row &row = mRows.back();
  row.from->clear();
  row.to->clear();
  // The empty name selects "None", and a new layer starts out active. The working design and the
  // depth line do not change until the grid is read.
  FillLevelList(*row.polygon, std::string());
  FillActiveList(*row.interpolate, true);
}

void frmEditLayerDesign::RefreshGridAndLine() {
  // First the grid, then the line: filling can change the frame's height, from which the line is
  // measured.
  FillMyGrid(*mWorking, mLevelNames);
  DrawDepthLine(*mWorking);
}

void frmEditLayerDesign::ShowDesignMessage(bool afterOk) {
  if (afterOk)
    forms::MsgBox("The From Value must be Less then To Value for all layers.\r"
                  "The values between all the layers must also be contiguous.\r"
                  "You must adjust the now sorted layering scheme before you can continue.",
                  forms::vbOKOnly);
  else
    forms::MsgBox("The From Value must be Less Than or Equal To the To Value for all layers.\r"
                  "Also, the values for all the layers must be contiguous and not overlapping.\r"
                  "You must adjust the now sorted layering scheme before it can become the new Layering "
                  "Design.",
                  forms::vbOKOnly);
}

bool frmEditLayerDesign::ReadAndSortTheGrid() {
  if (!CheckForm())
    return false;
  // Reached only with numeric cells, and the design read has no name of its own, so "Error" here
  // can come only from a failed conversion.
  mWorking = ReadUnsortedLayerDesign();
  if (mWorking->Name() == "Error")
    return false;
  mWorking = SortAUnsortedLayerDesign(*mWorking);
  return true;
}

void frmEditLayerDesign::cmbUpdate_Click() {
  if (!ReadAndSortTheGrid())
    return;
  // A wrong sequence brings a message but does not stop the sorted rows from being shown, with the
  // cells at fault marked.
  if (!CheckDesign(*mWorking))
    ShowDesignMessage(false);
  RefreshGridAndLine();
}

void frmEditLayerDesign::cmbSubmit_Click() {
  if (!ReadAndSortTheGrid())
    return;
  if (!CheckDesign(*mWorking)) {
    ShowDesignMessage(true);
    // The window stays open with the sorted rows in the grid, so the analyst corrects the layering
    // in its true order.
    RefreshGridAndLine();
    return;
  }
  // Warned about on the accepted, sorted layering, whose top and bottom are its true ones.
  if (mWorking->Layers()->Count() >= 1 && kova::CurrentSession().Records().dataExtent)
    modGeneralModeling::WarnAboutDataOutsideLayering(*kova::CurrentSession().Records().dataExtent,
                                                     *mWorking->Layers());
  HideWithOk();
}

void frmEditLayerDesign::cmbDelete_Click() {
  const long k = RowCount();
  if (k == 1) {
    forms::MsgBox("The layer design must always consist of at least 1 layer", forms::vbOKOnly);
    return;
  }
  // mActiveRow can point past the end after the grid has shrunk, so it is limited to the last row.
  const long active = std::min(mActiveRow, k - 1);
  const QString question = "Are You Sure You Want to Delete the Layer " + txtbxLowerBound(active)->text() +
                           " To " + txtbxUpperBound(active)->text();
  if (forms::MsgBox(question, forms::vbYesNo) != forms::vbYes)
    return;
  // The values move up and the last row's widgets go, so row 0 and the row indexes stay intact.
  // With four rows and row 1 active, row 2 is copied to 1, row 3 to 2, and row 3 is removed. List
  // positions can be copied because each row's lists have the same entries.
  for (long r = active; r <= k - 2; ++r) {
    const Row &row = mRows[static_cast<size_t>(r)];
    const Row &below = mRows[static_cast<size_t>(r + 1)];
    row.from->setText(below.from->text());
    row.to->setText(below.to->text());
    row.polygon->SetListIndex(below.polygon->ListIndex());
    row.interpolate->SetListIndex(below.interpolate->ListIndex());
  }
  RemoveLastRow();
  ApplyLayoutRules();
  if (CheckFormAllowBlanks()) {
    mWorking = ReadUnsortedLayerDesign();
    // A grid that gave no layers, or a sequence that fails the check, keeps the line drawn before.
    if (mWorking->Layers()->Count() >= 1 && CheckDesign(*mWorking))
      DrawDepthLine(*mWorking);
  } else {
    FillMyGrid(*mWorking, mLevelNames);
  }
  if (scrlScroll->isVisibleTo(this))
    scrlScroll->setValue(0);
  mActiveRow = 0;
  // Called directly, without moving the focus, to bring the arrow and the thick segment to the
  // first row.
  CellGotFocus(0, *txtbxLowerBound(0));
}

void frmEditLayerDesign::cmbCancel_Click() {
  HideWithCancel();
}
