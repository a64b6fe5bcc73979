/*
 * Shows benchmark values, ratios or screens in one grid, with boxes that choose its columns. The
 * constructor builds the controls from a Layout; ShowTheBenchmarks, ShowTheRatios and
 * ShowTheScreens set mode 1, 2 or 3 and end in DisplayTheResults, which ticks the boxes, collects
 * the chosen fields, fills and places the grid and shows the window modally. Later box clicks and
 * Recalculate go through ChangeTheResults, which fills the grid again for the current mode. Fill
 * reads records, site, database and physical constants from members, so they have to be set before
 * showing.
 */
#include "risklib/ui/ecological/frmEcoBenchmarkShow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include <algorithm>
#include <map>

#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/IndexedLists.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modMath.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/ResultOutputs.h"
#include "risklib/ui/common/WindowPlacement.h"

using forms::Twips;
using plova::PlaceInTwips;

namespace {

template <class Widget> Widget *Placed(Widget *widget, const frmEcoBenchmarkShow::Place &p) {
  return PlaceInTwips(widget, p.left, p.top, p.width, p.height);
}

QString Q(const std::string &text) {
  return QString::fromStdString(text);
}

// The number a box holds; a text that is no number (one too large for a double among them)
// is -1, which every range check refuses.
double NumberInBox(const QLineEdit &box) {
  const std::string text = box.text().toStdString();
  return vbrt::IsNumeric(text) ? vbrt::CDbl(text) : -1;
}

} // namespace

frmEcoBenchmarkShow::frmEcoBenchmarkShow(const Layout &layout, QWidget *parent)
    : forms::DialogBase(parent), mLayout(layout) {
  setObjectName(layout.objectName);
  setWindowTitle(layout.designCaption);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
  resize(Twips::ToPixels(layout.width), Twips::ToPixels(layout.height));
  setClosePolicy(ClosePolicy::Hide);
  Toolbar1 = plova::AddResultToolBar(*this);
  Toolbar1->setGeometry(0, 0, width(), Twips::ToPixels(420));
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { ToolBarClicked(key); });

  Frame1 = Placed(new QGroupBox("Statistics", this), layout.statistics);
  Frame1->setObjectName("Frame1");
  const char *statistics[6] = {"Detect Frequency", "Mean", "UCL 95", "Max Detect", "Median", "Variance"};
  for (int k = 0; k < 6; ++k) {
    chkStats[k] = PlaceInTwips(new QCheckBox(statistics[k], Frame1), 240, 360 + 360 * k, 2295, 255);
    chkStats[k]->setObjectName(QStringLiteral("chkStats_%1").arg(k));
    // The signal comes from user clicks alone, so boxes ticked in code do not refill the grid one
    // by one.
    connect(chkStats[k], &QCheckBox::clicked, this, [this] { ChangeTheResults(); });
  }
  fraBenchmarks = Placed(new QGroupBox(layout.benchmarkFrame, this), layout.benchmarks);
  fraBenchmarks->setObjectName("fraBenchmarks");
  for (size_t k = 0; k < layout.boxes.size(); ++k) {
    const BenchmarkBox &b = layout.boxes[k];
    auto *box = PlaceInTwips(new QCheckBox(b.caption, fraBenchmarks), b.left, b.top, b.width, 255);
    box->setObjectName(QStringLiteral("%1_%2").arg(layout.boxName).arg(k));
    box->setToolTip(Q(b.toolTip));
    // A box without a tool tip is hidden but still made and kept in chkBench, so that the indexes
    // in mChecked go on matching the layout's boxes.
    box->setVisible(!b.toolTip.empty());
    connect(box, &QCheckBox::clicked, this, [this] { ChangeTheResults(); });
    chkBench.push_back(box);
  }
  // The sort frame and the help button get this widget as parent, so their places in the layout
  // count from the frame's corner or from the window's, depending on the flag.
  QWidget *inner = layout.sortAndHelpInBenchmarks ? static_cast<QWidget *>(fraBenchmarks) : this;
  Frame3 = Placed(new QGroupBox("Sort (Click on column)", inner), layout.sort);
  Frame3->setObjectName("Frame3");
  const char *sorts[2] = {"Ascending", "Descending"};
  const int sortLeft =
      layout.sortAndHelpInBenchmarks || layout.physical == PhysicalKind::Sediment ? 240 : 120;
  for (int k = 0; k < 2; ++k) {
    optSort[k] = PlaceInTwips(new QRadioButton(sorts[k], Frame3), sortLeft, 240 + 360 * k, 1575, 255);
    optSort[k]->setObjectName(QStringLiteral("optSort_%1").arg(k));
  }
  optSort[0]->setChecked(true);
  cmdHelp = Placed(new QPushButton("Help", inner), layout.help);
  cmdHelp->setObjectName("cmdHelp");
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  lblBenchmarkVersion = Placed(new QLabel(this), layout.version);
  lblBenchmarkVersion->setObjectName(layout.versionLabelName);
  lblBenchmarkVersion->setWordWrap(true);
  // The physical controls and the grid are made before MakeRoomForCaptions runs, because it shifts
  // the window's children that stand right of the benchmark frame and can shift only those that
  // exist.
  MakePhysicalControls();
  lblNoColumn = new QLabel(this);
  lblNoColumn->setObjectName("lblNoColumn");
  lblNoColumn->setWordWrap(true);
  lblNoColumn->hide();
  MSFlexGrid1 = Placed(new forms::FlexGrid(this), layout.grid);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  connect(MSFlexGrid1, &forms::FlexGrid::Click, this, [this] { SortOnClick(); });
  MakeRoomForCaptions();
  plova::NoDefaultButtons(*this);
}

frmEcoBenchmarkShow::~frmEcoBenchmarkShow() = default;

// The places of the boxes were drawn for a narrower font than the one they may be shown in,
// and a box's caption is the name of the field it reads: every box is made as wide as its
// caption, a column of the frame (boxes, or the sort frame and the help button where they
// stand in it) moves right where a caption would run into it, and the frame widens as far as
// it must, with whatever stands right of it and the window.
void frmEcoBenchmarkShow::MakeRoomForCaptions() {
  const int gap = Twips::ToPixels(60);
  // The map's order matters: columns are handled from left to right, so each is checked against
  // neighbours that already have their final places.
  std::map<int, std::vector<QWidget *>> columns; // by their design left
  for (QWidget *item : fraBenchmarks->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
    // Hidden boxes take no room and must not push a column aside.
    if (item->isHidden())
      continue;
    // A box grows to fit its caption and never shrinks below its design width.
    if (auto *box = qobject_cast<QCheckBox *>(item))
      box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    columns[item->x()].push_back(item);
  }
  std::vector<QWidget *> placed;
  for (auto &[left, items] : columns) {
    int shift = 0;
    // Only items that share some height can collide. With a neighbour ending at 230, a gap of 4
    // and this column at 200, the shift is 230 + 4 - 200 = 34 and the column moves to 234. The
    // largest shift counts for the whole column, which keeps its items aligned.
    for (const QWidget *before : placed)
      for (const QWidget *item : items)
        if (before->y() <= item->geometry().bottom() && item->y() <= before->geometry().bottom())
          shift = std::max(shift, before->geometry().right() + gap - left);
    for (QWidget *item : items) {
      item->move(item->x() + shift, item->y());
      placed.push_back(item);
    }
  }
  int right = 0;
  for (const QWidget *item : placed)
    right = std::max(right, item->geometry().right());
  // If the rightmost item ends at 300, the gap is 4 and the frame's inner edge is at 280, the
  // frame grows by 24; at zero or less everything already fits.
  const int growth = right + gap - fraBenchmarks->contentsRect().right();
  if (growth <= 0)
    return;
  // The frame's old right edge decides what stands right of it, so it is taken before the frame is
  // resized.
  const int edge = fraBenchmarks->geometry().right();
  for (QWidget *sibling : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    if (sibling != fraBenchmarks && sibling->x() > edge)
      sibling->move(sibling->x() + growth, sibling->y());
  fraBenchmarks->resize(fraBenchmarks->width() + growth, fraBenchmarks->height());
  resize(width() + growth, height());
}

// Layouts of any other kind get none of these controls. Later code tests the pointers txtHardness,
// txtOrganicCarbon, lblBolded and cmdRecalculate to learn which controls exist, so they have to
// stay null where nothing is made.
void frmEcoBenchmarkShow::MakePhysicalControls() {
  if (mLayout.physical == PhysicalKind::SurfaceWater) {
    fraDissolvedTotal = PlaceInTwips(new QGroupBox("Water Analysis Type", this), 8520, 480, 2415, 975);
    fraDissolvedTotal->setObjectName("fraDissolvedTotal");
    const char *types[2] = {"Total", "Dissolved"};
    // The button's index is also the water type: Recalculate passes 0 for Total and 1 for
    // Dissolved to setWaterType, so the order must not change.
    for (int k = 0; k < 2; ++k) {
      optTotalDissolved[k] =
          PlaceInTwips(new QRadioButton(types[k], fraDissolvedTotal), 360, 240 + 360 * k, 1455, 255);
      optTotalDissolved[k]->setObjectName(QStringLiteral("optTotalDissolved_%1").arg(k));
    }
    optTotalDissolved[0]->setChecked(true);
    Frame2 = PlaceInTwips(new QGroupBox("Surface Water Constants", this), 8520, 1560, 2415, 1095);
    Frame2->setObjectName("Frame2");
    PlaceInTwips(new QLabel("Hardness", Frame2), 360, 240, 1215, 255)->setObjectName("Label1");
    txtHardness = PlaceInTwips(new QLineEdit("100", Frame2), 1560, 240, 615, 285);
    txtHardness->setObjectName("txtHardness");
    txtHardness->setToolTip("Range of 1-400 mg CaCO3/L");
    PlaceInTwips(new QLabel("pH", Frame2), 360, 720, 855, 255)->setObjectName("Label2");
    txtpH = PlaceInTwips(new QLineEdit("7.8", Frame2), 1560, 720, 615, 315);
    txtpH->setObjectName("txtpH");
    txtpH->setToolTip("Range 3-11");
    cmdRecalculate = PlaceInTwips(new QPushButton("Recalculate", this), 9000, 2760, 1335, 375);
    lblBolded = PlaceInTwips(
        new QLabel("Bolded cell contents are a function of water type, hardness, and/or pH.", this), 240,
        4440, 5175, 255);
    lblBolded->setObjectName("lblBolded");
  } else if (mLayout.physical == PhysicalKind::Sediment) {
    Frame2 = PlaceInTwips(new QGroupBox("Equilibrium Partitioning Constants", this), 9240, 600, 2655, 855);
    Frame2->setObjectName("Frame2");
    PlaceInTwips(new QLabel("Fraction organic carbon", Frame2), 120, 360, 1815, 255)->setObjectName("Label1");
    txtOrganicCarbon = PlaceInTwips(new QLineEdit("0.01", Frame2), 1920, 360, 615, 285);
    txtOrganicCarbon->setObjectName("txtOrganicCarbon");
    txtOrganicCarbon->setToolTip("Range 0.0001-0.3");
    cmdRecalculate = PlaceInTwips(new QPushButton("Recalculate", this), 9720, 1560, 1572, 372);
  }
  if (cmdRecalculate) {
    cmdRecalculate->setObjectName("cmdRecalculate");
    connect(cmdRecalculate, &QPushButton::clicked, this, [this] { Recalculate(); });
  }
}

// ---------------------------------------------------------------- properties

void frmEcoBenchmarkShow::setHardness(double hardness) {
  // What is kept is the value the check returns, not the argument itself; the other physical
  // setters work the same way, and Recalculate shows the kept value in its box.
  mHardness = modMath::CheckHardness(hardness);
}
void frmEcoBenchmarkShow::setpH(double pH) {
  mPH = modMath::CheckPH(pH);
}
void frmEcoBenchmarkShow::setWaterType(long waterType) {
  mWaterType = modMath::CheckWaterType(static_cast<std::int32_t>(waterType));
}
void frmEcoBenchmarkShow::setOrganicCarbonSediment(double fraction) {
  mOrganicCarbon = modMath::CheckOrganicCarbon(fraction);
}
long frmEcoBenchmarkShow::ModifiedReports(long index) const {
  return plova::GetAt(mModifiedReports, index, 0L);
}
void frmEcoBenchmarkShow::setModifiedReports(long index, long id) {
  plova::SetAt(mModifiedReports, index, id);
}

// ---------------------------------------------------------------- loading and showing

void frmEcoBenchmarkShow::EnsureLoaded() {
  // The preparation below runs once, at the first showing, however often the window is shown
  // again.
  if (mLoaded)
    return;
  mLoaded = true;
  // Replaces the design text with the fraction in force, which the caller may have set before the
  // first showing.
  if (txtOrganicCarbon)
    txtOrganicCarbon->setText(Q(vbrt::GeneralNumber(mOrganicCarbon)));
  plova::PrepareLibraryWindow(*this, mLayout.helpContextId);
  // The version text is looked up for the benchmark file name if one was given, otherwise for the
  // setup source of the database.
  if (mDatabase)
    lblBenchmarkVersion->setText(Q(modBenchmarkRoutines::GetBenchmarkVersionText(
        *mDatabase,
        mBenchmarkFileName.empty() ? modBenchmarkRoutines::SetupSourceOf(*mDatabase) : mBenchmarkFileName)));
  // With concentrations suppressed, the frame of statistics boxes is hidden.
  Frame1->setVisible(!mSuppress);
}

void frmEcoBenchmarkShow::ShowTheBenchmarks(const std::string &reportDirectory,
                                            const std::string &reportName) {
  Show(1, reportDirectory, reportName);
}
void frmEcoBenchmarkShow::ShowTheRatios(const std::string &reportDirectory, const std::string &reportName) {
  Show(2, reportDirectory, reportName);
}
void frmEcoBenchmarkShow::ShowTheScreens(const std::string &reportDirectory, const std::string &reportName) {
  Show(3, reportDirectory, reportName);
}

void frmEcoBenchmarkShow::Show(long mode, const std::string &reportDirectory, const std::string &reportName) {
  EnsureLoaded();
  mReportDirectory = reportDirectory;
  mReportName = reportName;
  // Where the layout does not ask for it, the button's state is left as it is.
  if (mLayout.showEnablesReport)
    Toolbar1->Button("AddToReport")->setEnabled(!reportName.empty());
  mMode = mode;
  // Modes count from 1 and captions from 0: mode 2 takes captions[1]. A mode outside 1 to 3 must
  // not get here.
  setWindowTitle(mLayout.captions[static_cast<size_t>(mode) - 1]);
  DisplayTheResults(reportDirectory, reportName);
}

void frmEcoBenchmarkShow::DisplayTheResults(const std::string &reportDirectory,
                                            const std::string &reportName) {
  mReportDirectory = reportDirectory;
  mReportName = reportName;
  if (mLayout.showEnablesReport)
    Toolbar1->Button("AddToReport")->setEnabled(!reportName.empty());
  // The order is fixed: the boxes are ticked first, then read into the list of fields, and the
  // fill works from that list.
  SetCheckboxProperties();
  ReadInFieldsToInclude();
  Fill(modBenchmarkRoutines::GridKind::Values);
  PlaceGrid();
  ShowModal();
}

void frmEcoBenchmarkShow::SetCheckboxProperties() {
  // Ticks left from an earlier showing are removed, so the boxes start from mChecked alone.
  for (QCheckBox *box : chkBench)
    box->setChecked(false);
  // Entry 0 is unused: {0, 2, 5} ticks boxes 2 and 5. An index that has no box is passed over.
  for (size_t k = 1; k < mChecked.size(); ++k) {
    const long index = mChecked[k];
    if (index >= 0 && index < static_cast<long>(chkBench.size()))
      chkBench[static_cast<size_t>(index)]->setChecked(true);
  }
}

void frmEcoBenchmarkShow::ReadInFieldsToInclude() {
  mFieldsToInclude = {"Analyte"};
  // The caption serves as the field name, so changing the text of a box changes which field is
  // asked for. Fields follow "Analyte" in the order of the boxes.
  for (QCheckBox *box : chkBench)
    if (box->isChecked())
      mFieldsToInclude.push_back(box->text().toStdString());
  // The flags stand in the same order as the statistics captions in the constructor; flag k takes
  // the state of chkStats[k], so the two lists have to be changed together.
  bool *flags[6] = {&mStatistics.detectFrequency, &mStatistics.mean,   &mStatistics.ucl95,
                    &mStatistics.maxDetect,       &mStatistics.median, &mStatistics.variance};
  for (int k = 0; k < 6; ++k)
    *flags[k] = chkStats[k]->isChecked();
}

void frmEcoBenchmarkShow::ChangeTheResults() {
  // Until one of the three show methods has set a mode there is nothing to refill, and a click is
  // ignored.
  if (mMode < 1 || mMode > 3)
    return;
  ReadInFieldsToInclude();
  Fill(mMode == 1   ? modBenchmarkRoutines::GridKind::Values
       : mMode == 2 ? modBenchmarkRoutines::GridKind::Ratios
                    : modBenchmarkRoutines::GridKind::Screens);
}

void frmEcoBenchmarkShow::SayWhatAddsNoColumn() {
  std::string note;
  if (mRecords) {
    note = modBenchmarkRoutines::NoColumnNote(
        modBenchmarkRoutines::ChosenFieldsNotHeld(mFieldsToInclude, *mRecords));
    const std::string notes = modBenchmarkRoutines::NotesNote(
        modBenchmarkRoutines::ChosenFieldsHoldingNotes(mFieldsToInclude, *mRecords));
    // The two notes are joined by one space, and only if both have text. Without records the note
    // stays empty and the label is hidden.
    note += (note.empty() || notes.empty() ? "" : " ") + notes;
  }
  // If text and visibility are already right, the layout is left alone; otherwise the label's
  // height may change and the grid has to be placed again.
  if (lblNoColumn->text() == Q(note) && lblNoColumn->isHidden() == note.empty())
    return;
  lblNoColumn->setText(Q(note));
  lblNoColumn->setVisible(!note.empty());
  PlaceGrid();
}

void frmEcoBenchmarkShow::Fill(modBenchmarkRoutines::GridKind kind) {
  SayWhatAddsNoColumn();
  if (!mRecords) {
    // Without benchmark rows the grid holds its heading alone.
    MSFlexGrid1->Clear();
    MSFlexGrid1->SetRows(1);
    MSFlexGrid1->SetCols(1);
    MSFlexGrid1->SetTextMatrix(0, 0, "Analyte");
    return;
  }
  modBenchmarkRoutines::GridRequest request;
  request.medium = mLayout.medium;
  request.kind = kind;
  request.fieldsToInclude = mFieldsToInclude;
  request.statistics = mStatistics;
  request.suppressConcentrations = mSuppress;
  // The database goes into the physical part of the request only for surface water and sediment
  // layouts; the constants below are passed for all kinds.
  if (mLayout.physical != PhysicalKind::None)
    request.physical.database = mDatabase;
  request.physical.organicCarbonSediment = mOrganicCarbon;
  request.physical.waterType = mWaterType;
  request.physical.hardness = mHardness;
  request.physical.pH = mPH;
  bool success = false;
  // A run-time error during the fill is reported and goes no further, so the window stays open.
  try {
    modBenchmarkRoutines::LoadBenchmarkGrid(*this, *mRecords, *MSFlexGrid1, mSite, request, success);
  } catch (const vbrt::RtError &error) {
    plova::Inform("An error (" + error.Description() + ") occurred while filling the benchmark table.");
  }
}

void frmEcoBenchmarkShow::Recalculate() {
  if (txtHardness) {
    // Each value passes through its setter and is then written back, so the box shows the number
    // the calculation uses. A text such as "abc" enters the check as -1, and the box then shows
    // what the check made of it.
    setHardness(NumberInBox(*txtHardness));
    txtHardness->setText(Q(vbrt::GeneralNumber(mHardness)));
    setpH(NumberInBox(*txtpH));
    txtpH->setText(Q(vbrt::GeneralNumber(mPH)));
    for (int k = 0; k < 2; ++k)
      if (optTotalDissolved[k]->isChecked())
        setWaterType(k);
  }
  if (txtOrganicCarbon) {
    setOrganicCarbonSediment(NumberInBox(*txtOrganicCarbon));
    txtOrganicCarbon->setText(Q(vbrt::GeneralNumber(mOrganicCarbon)));
  }
  // Comes last, because the refill takes the constants from the members set above.
  ChangeTheResults();
}

void frmEcoBenchmarkShow::SortOnClick() {
  forms::FlexGrid &grid = *MSFlexGrid1;
  // A click on a column's heading chooses that column over every data row.
  if (grid.MouseRow() >= 0 && grid.MouseRow() < grid.FixedRows() && grid.MouseCol() >= 0 &&
      grid.Rows() > grid.FixedRows()) {
    // Setting the current cell resets the selection: the cell first, then its extent.
    grid.SetRow(grid.FixedRows());
    // With one heading row and ten rows in all, the selection runs from row 1 to row 9 in the
    // clicked column. A click below the heading skips this block and keeps the grid's own
    // selection.
    grid.SetCol(grid.MouseCol());
    grid.SetRowSel(grid.Rows() - 1);
    grid.SetColSel(grid.MouseCol());
  }
  if (optSort[0]->isChecked())
    grid.SetSort(forms::flexSortGenericAscending);
  else if (optSort[1]->isChecked())
    grid.SetSort(forms::flexSortGenericDescending);
}

void frmEcoBenchmarkShow::ToolBarClicked(const QString &key) {
  // Mode 3 takes reportTitles[2]; before a mode is set the title is empty, which keeps the index
  // within the array.
  const std::string title =
      mMode >= 1 && mMode <= 3 ? mLayout.reportTitles[static_cast<size_t>(mMode) - 1] : "";
  plova::RunGridToolBarKey(key.toStdString(), *MSFlexGrid1, mLayout.defaultFileName, mReportName, title);
}

// ---------------------------------------------------------------- layout

void frmEcoBenchmarkShow::PlaceGrid() {
  const int toolBar = Toolbar1->height();
  // Starts from the design height of the benchmark frame; the loop below moves the grid further
  // down if the frame or the label of the bold cells really ends lower.
  int top =
      toolBar + Twips::ToPixels(mLayout.benchmarks.height + 100) + (lblBolded ? lblBolded->height() : 0);
  // Nothing above the grid is covered by it.
  for (const QWidget *above :
       {static_cast<const QWidget *>(fraBenchmarks), static_cast<const QWidget *>(lblBolded)})
    if (above)
      top = std::max(top, above->geometry().bottom() + Twips::ToPixels(60));
  // The note takes a strip of its own between the controls and the grid, as high as its wrapped
  // text needs at this width, and pushes the grid down by that much.
  if (!lblNoColumn->isHidden()) {
    const int margin = Twips::ToPixels(240), width = std::max(this->width() - 2 * margin, 1);
    lblNoColumn->setGeometry(margin, top, width, lblNoColumn->heightForWidth(width));
    top = lblNoColumn->geometry().bottom() + Twips::ToPixels(60);
  }
  const int height = this->height() - top;
  // In a window 300 high with top at 320 the height would be -20; the grid then keeps its last
  // height and runs past the window's edge.
  MSFlexGrid1->setGeometry(0, top, width(), height >= 0 ? height : MSFlexGrid1->height());
}

void frmEcoBenchmarkShow::resizeEvent(QResizeEvent *event) {
  forms::DialogBase::resizeEvent(event);
  // The controls keep their places while the window is minimized; its size then says nothing about
  // the room they have.
  if (isMinimized())
    return;
  Toolbar1->setGeometry(0, 0, width(), Toolbar1->height());
  PlaceGrid();
}
