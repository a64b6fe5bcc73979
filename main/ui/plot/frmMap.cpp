// The plot window's frame: its controls, the resize rule, the refusal to close, the colour
// legend box and the shared helpers of the canvas tools.
#include "main/ui/plot/frmMap.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>

#include "main/core/Session.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsResult.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureContentTests.h"
#include "main/plot/PictureDispatcher.h"
#include "main/ui/plot/PlotWindowHost.h"
#include "platform/forms/VbColor.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/control/Oxel3DFactory.h"

using namespace modGlobalVariables;

namespace {

constexpr long kBlue = forms::RGBColor(0, 0, 255);
constexpr long kRed = forms::RGBColor(255, 0, 0);
constexpr long kDarkGrey = forms::RGBColor(64, 64, 64);
// 120 twips at 15 twips per logical pixel.
constexpr double kReferenceCirclePixels = 8.0;
// 255 twips.
constexpr double kMarkerPixels = 17.0;

// Builds the pattern item from which an overlay array starts. One size serves as both width and
// height, so a circle comes out round; the line pattern passes 0.
PlotOverlayItem Template(int kind, long color, int borderWidth, double pixels) {
  PlotOverlayItem item;
  item.kind = kind;
  item.borderColor = color;
  item.borderWidth = borderWidth;
  item.pixelWidth = pixels;
  item.pixelHeight = pixels;
  return item;
}

// Starts from the same circle as the vertex handles, but grey, larger and with a crossed fill, so
// sample markers can be told from the blue handles on one canvas.
PlotOverlayItem MarkerTemplate() {
  PlotOverlayItem item = Template(PlotOverlayItem::Circle, kDarkGrey, 1, kMarkerPixels);
  item.diagonalCrossFill = true;
  return item;
}

// The label belongs to its parent, so callers keep the pointer but never delete it. It starts
// hidden, and whoever shows the error screen must show it.
QLabel *ErrorLabel(QWidget *parent, const QString &name, const QString &caption, double points, bool bold) {
  auto *label = new QLabel(caption, parent);
  label->setObjectName(name);
  QFont font("MS Sans Serif");
  font.setPointSizeF(points);
  font.setBold(bold);
  label->setFont(font);
  label->setStyleSheet("color: rgb(0, 128, 0);");
  label->setWordWrap(true);
  // The error text carries names and values from the project: shown as typed.
  label->setTextFormat(Qt::PlainText);
  label->hide();
  return label;
}

// The stored picture of the error screen: the common reasons a picture is not drawn.
QPixmap CommonReasonsPicture() {
  // BuildErrorScreen gives the label that holds this picture the same 379 x 134 size, so change
  // both together or the text is cut off.
  QPixmap picture(379, 134);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setPen(QColor(0, 128, 0));
  // A one-pixel outline is drawn on the rectangle's far edges, at x + width and y + height. Taking
  // one off each puts them at column 378 and row 133, the last ones inside the picture.
  p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
  p.drawText(picture.rect().adjusted(10, 8, -10, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             "- The parameters of a step are missing or out of range.\n"
             "- The data query leaves no samples for the contaminant.\n"
             "- The site boundary or the polygons include no data or blocks.\n"
             "- A calculation was cancelled before it ended.");
  return picture;
}

} // namespace

// The three overlay arrays take a reference to the canvas, so the canvas must be made first.
// Members are initialised in the order the class declares them, not in the order of this list, so
// GraphicsPictureBox has to stay declared ahead of the arrays.
frmMap::frmMap()
    : GraphicsPictureBox(new PlotCanvas(this)), JudgementalSamplePoint(*GraphicsPictureBox, MarkerTemplate()),
      VertexCircle(*GraphicsPictureBox, Template(PlotOverlayItem::Circle, kBlue, 1, kReferenceCirclePixels)),
      Line1(*GraphicsPictureBox, Template(PlotOverlayItem::Line, kBlue, 2, 0)) {
  setObjectName("frmMap");
  setWindowTitle(kCaption);
  resize(653, 445); // 9795 x 6675 twips
  GraphicsPictureBox->setObjectName("GraphicsPictureBox");
  GraphicsPictureBox->Scale(0, 0, 1, 1);
  GraphicsPictureBox->setAcceptDrops(true);
  // Oxel3D() dereferences the control without a test, so one is installed here, before the window
  // can be used.
  SetOxel3D(oxel::CreateOxel3D(this));

  pbxColorLegend = new forms::PictureBox(GraphicsPictureBox);
  pbxColorLegend->setObjectName("pbxColorLegend");
  pbxColorLegend->setGeometry(588, 63, 53, 278);
  pbxColorLegend->hide();
  shpReferenceCircle = new QWidget(GraphicsPictureBox);
  shpReferenceCircle->setObjectName("shpReferenceCircle");
  shpReferenceCircle->resize(static_cast<int>(kReferenceCirclePixels),
                             static_cast<int>(kReferenceCirclePixels));
  shpReferenceCircle->hide();
  // The box's hover border, right click and dragging are handled in LegendBoxEvent, which this
  // filter feeds.
  pbxColorLegend->installEventFilter(this);

  BuildErrorScreen();
  BuildCanvasItems();
  lblAngleUpdate = new QLabel(GraphicsPictureBox);
  lblAngleUpdate->setObjectName("lblAngleUpdate");
  lblAngleUpdate->setStyleSheet("background: white;");
  lblAngleUpdate->hide();
  lblInfoLabel = new QLabel("InfoLabel", GraphicsPictureBox);
  lblInfoLabel->setObjectName("lblInfoLabel");
  lblInfoLabel->setStyleSheet("background: rgb(255, 255, 0); border: 1px solid black;");
  lblInfoLabel->setWordWrap(true);
  // Values and polygon names are shown as typed, never read as markup.
  lblInfoLabel->setTextFormat(Qt::PlainText);
  lblInfoLabel->resize(71, 22);
  lblInfoLabel->hide();
  shpFindLabelCircle = new QWidget(GraphicsPictureBox);
  shpFindLabelCircle->setObjectName("shpFindLabelCircle");
  shpFindLabelCircle->hide();
  cmdDoneWithJudgmental = new QPushButton("Done", GraphicsPictureBox);
  cmdDoneWithJudgmental->setObjectName("cmdDoneWithJudgmental");
  cmdDoneWithJudgmental->resize(44, 18);
  cmdDoneWithJudgmental->hide();
  connect(cmdDoneWithJudgmental, &QPushButton::clicked, this, [this] { cmdDoneWithJudgmental_Click(); });

  // The canvas reports mouse and key input as signals, and these lambdas pass it on to the member
  // functions. Naming this window as the context object ends the connections when the window is
  // destroyed.
  connect(GraphicsPictureBox, &forms::PictureBox::MouseDown, this,
          [this](int b, int s, double x, double y) { GraphicsPictureBox_MouseDown(b, s, x, y); });
  connect(GraphicsPictureBox, &forms::PictureBox::MouseMove, this,
          [this](int b, int s, double x, double y) { GraphicsPictureBox_MouseMove(b, s, x, y); });
  connect(GraphicsPictureBox, &forms::PictureBox::MouseUp, this,
          [this](int b, int s, double x, double y) { GraphicsPictureBox_MouseUp(b, s, x, y); });
  connect(GraphicsPictureBox, &forms::PictureBox::Click, this, [this] { GraphicsPictureBox_Click(); });
  connect(GraphicsPictureBox, &forms::PictureBox::DblClick, this, [this] { GraphicsPictureBox_DblClick(); });
  connect(GraphicsPictureBox, &PlotCanvas::KeyDown, this,
          [this](int code, int shift) { GraphicsPictureBox_KeyDown(code, shift); });

  // Load: the legend box starts at 70 % of the canvas's width; the viewer's settings.
  MatchThePictureToTheForm();
  // The top is read back and passed in again, so only the left edge changes. The call also leaves
  // the box marked as not placed by the analyst.
  MoveTheColorLegend(GraphicsPictureBox->ScaleLeft() + 0.7 * GraphicsPictureBox->ScaleWidth(),
                     GraphicsPictureBox->ChildTop(*pbxColorLegend));
}

// The members are destroyed after this body and the child widgets only later, in the QWidget
// destructor. The viewer is therefore torn down while its widget still exists.
frmMap::~frmMap() {
  // The viewer's widget belongs to this window; the interface object goes first.
  if (mOxel3D)
    mOxel3D->tearDown();
}

// Makes the parts of the error screen as hidden children of the canvas. They get no position here;
// Form_Resize has StackTheErrorScreen lay them out.
void frmMap::BuildErrorScreen() {
  Label1 = ErrorLabel(GraphicsPictureBox, "Label1", "Oops!", 13.5, true);
  for (int i = 0; i < 2; ++i)
    lblGeneralMessage[i] =
        ErrorLabel(GraphicsPictureBox, QString("lblGeneralMessage_%1").arg(i), "ERROR", 9.75, false);
  pbxOOPSProbSolution = new QLabel(GraphicsPictureBox);
  pbxOOPSProbSolution->setObjectName("pbxOOPSProbSolution");
  pbxOOPSProbSolution->setPixmap(CommonReasonsPicture());
  pbxOOPSProbSolution->resize(379, 134);
  pbxOOPSProbSolution->hide();
  lblErrorScreenHyperlink = new QLabel("Click here to remove oops screen.", GraphicsPictureBox);
  lblErrorScreenHyperlink->setObjectName("lblErrorScreenHyperlink");
  QFont font("MS Sans Serif");
  font.setPointSizeF(12);
  lblErrorScreenHyperlink->setFont(font);
  lblErrorScreenHyperlink->setStyleSheet("color: rgb(0, 0, 255); background: rgb(255, 255, 255);");
  lblErrorScreenHyperlink->setCursor(Qt::PointingHandCursor);
  lblErrorScreenHyperlink->adjustSize();
  lblErrorScreenHyperlink->hide();
  // A QLabel with plain text has no click signal, so eventFilter takes a mouse release on this
  // label as the click.
  lblErrorScreenHyperlink->installEventFilter(this);
  lblErrorText = ErrorLabel(GraphicsPictureBox, "lblErrorText", QString(), 9.75, false);
  // Lets the analyst mark the message with the mouse and copy it.
  lblErrorText->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void frmMap::BuildCanvasItems() {
  PlotCanvas &canvas = *GraphicsPictureBox;
  // Element 0 stays null, so code that walks this array must start at 1, as the loop below does by
  // naming both lines.
  TheCostLines[1] = canvas.AddItem(PlotOverlayItem::Line, "TheCostLines_1");
  TheCostLines[2] = canvas.AddItem(PlotOverlayItem::Line, "TheCostLines_2");
  for (PlotCanvasItem *line : {TheCostLines[1], TheCostLines[2]}) {
    line->SetBorderColor(kBlue);
    line->SetBorderWidth(2);
  }
  XShiftLine = canvas.AddItem(PlotOverlayItem::Line, "XShiftLine");
  YShiftLine = canvas.AddItem(PlotOverlayItem::Line, "YShiftLine");
  TraceLine = canvas.AddItem(PlotOverlayItem::Line, "TraceLine");
  TraceLine->SetBorderStyle(3);
  Shape5 = canvas.AddItem(PlotOverlayItem::Rectangle, "Shape5_0");
  Shape5->SetBorderColor(kRed);
  Shape5->SetBorderStyle(3);
  shpCircle = canvas.AddItem(PlotOverlayItem::Oval, "shpCircle");
  shpCircle->SetBorderColor(kBlue);
  GraphicsPictureBox->AddItemLayer(&Line1);
  GraphicsPictureBox->AddItemLayer(&VertexCircle);
  GraphicsPictureBox->AddItemLayer(&JudgementalSamplePoint);
}

// Takes ownership of the control, which must not be null. The old viewer is torn down before it is
// replaced, because the assignment to mOxel3D destroys it.
void frmMap::SetOxel3D(std::unique_ptr<oxel::Oxel3DControl> control) {
  if (mOxel3D) {
    mOxel3D->tearDown();
    // The old widget is left alone when the new control uses the same one. Otherwise deleteLater
    // puts off its deletion until control is back in the event loop, so an event it is still
    // handling can finish.
    if (mOxel3D->Widget() && mOxel3D->Widget() != control->Widget())
      mOxel3D->Widget()->deleteLater();
  }
  mOxel3D = std::move(control);
  // These overlays were handed to the previous viewer. If the list were kept, OverlaysIn3D would
  // report layers the new one has not received.
  mOverlays3D.clear();
  Oxel3D1 = mOxel3D->Widget();
  if (Oxel3D1) {
    Oxel3D1->setParent(this);
    Oxel3D1->setObjectName("Oxel3D1");
    Oxel3D1->hide();
  }
  // The viewer asks for its data through these callbacks. They capture this window, which is sound
  // because the window owns the control.
  mOxel3D->NeedArrays = [this] { Oxel3D1_NeedArrays(); };
  mOxel3D->NeedValueAndIncludeArrays = [this] { Oxel3D1_NeedValueAndIncludeArrays(); };
  mOxel3D->NeedValueArray = [this] { Oxel3D1_NeedValueArray(); };
  mOxel3D->setbLetUserEditLegend(false);
  mOxel3D->setSubtitle("");
  mOxel3D->setbShowLabelsTab(false);
}

void frmMap::MatchThePictureToTheForm() {
  GraphicsPictureBox->setGeometry(rect());
}

void frmMap::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

// Runs in one of two ways. With a picture on a visible canvas, it resizes the canvas, rescues the
// legend box and draws the picture again. Under the error screen or with the canvas hidden, it
// only lays out the canvas and the error screen.
void frmMap::Form_Resize() {
  PlotCanvas &canvas = *GraphicsPictureBox;
  // Under the error screen and behind the 3D view the canvas is laid out, not drawn: it keeps
  // filling the window, so the picture drawn next on it has the window's size.
  if (!gbNullPictureShown && canvas.isVisibleTo(this)) {
    MatchThePictureToTheForm();
    if (glPictureContent < 1 || isMinimized())
      return;
    KeepTheLegendOnTheCanvas();
    // Every picture is drawn anew for the new size, so that a smaller window still shows the
    // whole picture and its legend.
    const bool map = !plot::CurrentPictureContentTests().PictureContentHasNoColorLegend(glPictureContent);
    // The plot-time sizes are divisors below. They are 0 until a map has been drawn, and the
    // picture is then redrawn without a change of zoom.
    if (map && kova::CurrentSession().Records().pictureProperties &&
        kova::CurrentSession().Records().pictureProperties->ShowingGIS() && PlotTimeWidth != 0 &&
        PlotTimeHeight != 0) {
      // The resize becomes a zoom that keeps the map's unit size.
      clsPictureProperties &picture = *kova::CurrentSession().Records().pictureProperties;
      picture.setThePictureIsZoomed(true);
      GISViewWasZoomed = true;
      picture.setZoomScaleLeft(PictureScaleLeft);
      picture.setZoomScaleTop(PictureScaleTop);
      // Example: a map 500 units wide was drawn at a canvas scale width of 800, and the canvas now
      // has 1200. The new width is 1200 / 800 * 500 = 750, and both 500 / 800 and 750 / 1200 give
      // 0.625 map units per canvas unit.
      picture.setZoomScaleWidth(canvas.ScaleWidth() / PlotTimeWidth * PictureScaleWidth);
      // Both heights are kept signed, so the map stays north up.
      picture.setZoomScaleHeight(canvas.ScaleHeight() / PlotTimeHeight * PictureScaleHeight);
      // The size just used becomes the base for the next resize. Otherwise the next ratio would be
      // taken from an outdated size and count this change twice.
      PlotTimeWidth = canvas.ScaleWidth();
      PlotTimeHeight = canvas.ScaleHeight();
    }
    // The redraw runs inside a Qt event handler, through which an exception must not pass, so an
    // error in drawing ends here.
    vbrt::IgnoreErrors([] { plot::CurrentPictureDispatcher().MasterGraphControl(); });
    return;
  }
  const QRect client = rect();
  // A minimised or empty window has no area to lay out, so the canvas keeps its last geometry
  // until a later resize.
  if (isMinimized() || client.width() == 0 || client.height() == 0)
    return;
  canvas.setGeometry(client);
  StackTheErrorScreen();
}

void frmMap::KeepTheLegendOnTheCanvas() {
  // isVisibleTo looks at the box and the canvas but not at whether the window itself is on screen,
  // so a box meant to be shown is corrected even while the window is hidden.
  if (!pbxColorLegend->isVisibleTo(this))
    return;
  const PlotCanvas &canvas = *GraphicsPictureBox;
  // Only a box whose left edge is at or past the right edge is moved; one that is partly cut off
  // stays. With a canvas from 0 to 10 and a box 1 wide at 12, the box goes to 10 - 1 = 9.
  if (canvas.ChildLeft(*pbxColorLegend) >= canvas.ScaleLeft() + canvas.ScaleWidth())
    canvas.SetChildLeft(*pbxColorLegend,
                        canvas.ScaleLeft() + canvas.ScaleWidth() - canvas.ChildWidth(*pbxColorLegend));
  // The box starts at or below the bottom edge (on screen).
  const double bottom = canvas.ScaleTop() + canvas.ScaleHeight();
  const double top = canvas.ChildTop(*pbxColorLegend);
  // A negative scale height means that y grows upwards, which turns the comparison round. With top
  // 100 and height -100 the bottom is 0, and a box at -5 is below it because 0 >= -5. With top 0
  // and height 100, a box at 105 is below because 100 <= 105. Either way the box goes to the top
  // edge of the canvas.
  if (canvas.ScaleHeight() < 0 ? bottom >= top : bottom <= top)
    canvas.SetChildTop(*pbxColorLegend, canvas.ScaleTop());
}

void frmMap::closeEvent(QCloseEvent *event) {
  // The analyst cannot close the plot window (title bar, system menu, Ctrl+F4 of its MDI
  // frame). The program's exit does not close it: it is destroyed with the main window.
  event->ignore();
}

// Counts as a move by the program, so it clears the mark that the analyst placed the box.
void frmMap::MoveTheColorLegend(double left, double top) {
  GraphicsPictureBox->SetChildLeft(*pbxColorLegend, left);
  GraphicsPictureBox->SetChildTop(*pbxColorLegend, top);
  mLegendPlacedByAnalyst = false;
}

void frmMap::GraphicsPictureBox_DragDrop(const QString &sourceName, double x, double y) {
  if (sourceName != "pbxColorLegend")
    return;
  MoveTheColorLegend(x, y);
  // Must follow the move, since MoveTheColorLegend has just cleared this flag.
  mLegendPlacedByAnalyst = true;
}

bool frmMap::eventFilter(QObject *watched, QEvent *event) {
  if (watched == pbxColorLegend)
    LegendBoxEvent(event);
  else if (watched == lblErrorScreenHyperlink && event->type() == QEvent::MouseButtonRelease)
    lblErrorScreenHyperlink_Click();
  // The filter only watches. Passing the event to the base class, which does not consume it, lets
  // the box and the link still receive it.
  return QWidget::eventFilter(watched, event);
}

// The legend box's border shows while the pointer is over it; the style is set only when
// that changes, since restyling on every move of the pointer is costly.
void frmMap::ShowTheLegendBorder(bool shown) {
  if (shown == mLegendBorderShown)
    return;
  mLegendBorderShown = shown;
  pbxColorLegend->setStyleSheet(shown ? "border: 1px solid black;" : QString());
}

// Dragging is done by hand rather than with Qt's drag and drop: a press sets mDraggingLegend and
// the release does the drop. Qt sends the mouse to the pressed widget until the button is let go,
// so the release arrives here even when the pointer has left the box.
void frmMap::LegendBoxEvent(QEvent *event) {
  switch (event->type()) {
  case QEvent::MouseMove:
    ShowTheLegendBorder(true);
    break;
  case QEvent::MouseButtonPress:
    // The right button opens the legend window and starts no drag; any other button begins one.
    if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
      vbrt::IgnoreErrors([] { CurrentPlotWindowHost().OpenLegendManager(); });
    } else {
      mDraggingLegend = true;
      pbxColorLegend->setCursor(Qt::SizeAllCursor);
    }
    break;
  case QEvent::MouseButtonRelease:
    // The release after a right click finds no drag in progress and does nothing.
    if (mDraggingLegend) {
      // The drop point, in canvas units, takes the box's top-left corner.
      mDraggingLegend = false;
      pbxColorLegend->unsetCursor();
      // The event's own position is relative to the legend box, so the global position is used to
      // find the point on the canvas.
      const QPointF at =
          GraphicsPictureBox->mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition());
      // A drop outside the canvas is dropped without effect: the box stays where it was and the
      // placement flag is unchanged.
      if (GraphicsPictureBox->rect().contains(at.toPoint())) {
        const QPointF user = GraphicsPictureBox->FromDevice(at);
        GraphicsPictureBox_DragDrop(pbxColorLegend->objectName(), user.x(), user.y());
      }
    }
    break;
  default:
    break;
  }
}

// ---- shared helpers of the canvas tools ----

bool frmMap::ProjectIsOpen() const {
  // A project counts as open when the session has a project file name.
  return !kova::CurrentSession().ProjectFileName().empty();
}

void frmMap::ApplyCommandState() {
  vbrt::IgnoreErrors([] { CurrentPlotWindowHost().ApplyCommandState(); });
}

void frmMap::ShowStatus(const QString &text) {
  CurrentPlotWindowHost().ShowStatus(text);
}

// Unlike the redraw in Form_Resize, this one lets errors reach the caller, and the markers are
// then not moved.
void frmMap::RedrawThePicture() {
  plot::CurrentPictureDispatcher().MasterGraphControl();
  // The markers are canvas items of their own, so they are positioned again after the drawing. The
  // count passed is the array size less one: 4 elements stand for 3 samples.
  if (glPictureContent == 13 && kova::CurrentSession().Settings().sampleDesignID == 6)
    MoveJudgementalVertices(static_cast<long>(kova::CurrentSession().Analyte().newSampleEastings.size()) - 1,
                            kova::CurrentSession().Analyte().newSampleEastings,
                            kova::CurrentSession().Analyte().newSampleNorthings);
}

namespace {
// The layer shown, or none.
std::shared_ptr<clslayer> ShownLayer() {
  // Covers the case of no layer collection, so the two helpers below need to test only one
  // pointer.
  return kova::CurrentSession().Records().layers ? kova::CurrentSession().Records().layers->CurrentLayer()
                                                 : nullptr;
}
} // namespace

// May return null, so callers must test the result.
std::shared_ptr<clsPolygonLevel> frmMap::CurrentPolygonLevel() const {
  const auto layer = ShownLayer();
  return layer ? layer->PolygonLevel() : nullptr;
}

// Without a layer this gives 0, which a caller cannot tell from a real interpolation point of 0.
double frmMap::CurrentLayerInterpolationPoint() const {
  const auto layer = ShownLayer();
  return layer ? layer->VerticalInterpolationPoint() : 0.0;
}

bool frmMap::PictureIsAMap() const {
  const auto &tests = plot::CurrentPictureContentTests();
  // Without media data the tests get medium 0.
  const long mediaId =
      kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId() : 0;
  // A grid-based picture and a data plot both count as maps. The values to judge are parameters,
  // so the same test serves the current settings and a result.
  const auto isMap = [&](long content, long kind, long medium) {
    return tests.PictureContentIsBasedOnAGridDefinition(content, kind, medium) ||
           tests.PictureContentIsDataPlot(content, kind);
  };
  if (isMap(glPictureContent, kova::CurrentSession().Settings().sampleDesignID, mediaId))
    return true;
  // For this content the picture is judged by the result it shows, using the result's own type,
  // sample design and medium instead of the current settings. With no result it is not a map.
  return glPictureContent == 41 && kova::CurrentSession().Records().result &&
         isMap(kova::CurrentSession().Records().result->ResultType(),
               kova::CurrentSession().Records().result->SampleDesignID(),
               kova::CurrentSession().Records().result->MediaId());
}

bool frmMap::PictureCanCarryPolygons() const {
  // For this medium the result alone decides and the picture content is not consulted: there must
  // be a result and it must not be a line graph. Other media go by whether the picture has a
  // colour legend.
  if (kova::CurrentSession().Records().mediaData &&
      kova::CurrentSession().Records().mediaData->MediaId() == 10)
    return kova::CurrentSession().Records().result && !kova::CurrentSession().Records().result->IsALineGraph;
  return !plot::CurrentPictureContentTests().PictureContentHasNoColorLegend(glPictureContent);
}

double frmMap::ReferenceCircleWidth() const {
  // Worked out from the constant and the present scale, so it follows each change of the canvas's
  // units. At 2.5 units per pixel the width is 8 * 2.5 = 20.
  return kReferenceCirclePixels * std::abs(GraphicsPictureBox->UnitsPerPixelX());
}

double frmMap::ReferenceCircleHeight() const {
  // The vertical scale is negative when y grows upwards; abs keeps the height positive, so -2.5
  // units per pixel also gives 20.
  return kReferenceCirclePixels * std::abs(GraphicsPictureBox->UnitsPerPixelY());
}
