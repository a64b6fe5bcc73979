/*
 * Shows calculated risk results in a grid and lets the analyst narrow them by pathway, analyte
 * kind, effect and land use. The tool bar and check boxes change a few view codes; ViewResults
 * then filters the contaminants, has modHHRiskFunctions fill mTable, and ShowTheTable copies that
 * table into the visible grid. Printing, export, copying and the report read their cells from
 * mTable, not from the grid. The caller sets the inputs first and then calls ShowResults, which
 * chooses the starting views from the contaminants' profiles.
 */
#include "risklib/ui/humanhealth/frmHHRiskBasedResults.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/HTMLOutput.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modOutputFunctions.h"
#include "risklib/humanhealth/HHIndexedList.h"
#include "risklib/humanhealth/clsHHToxicologicalProfile.h"
#include "risklib/humanhealth/colHHToxicologicalProfiles.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"
#include "risklib/ui/common/ResultOutputs.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/common/modOutputChoice.h"
#include "risklib/ui/common/modOutputPrinting.h"

using forms::Twips;
using ButtonStyle = forms::FormsToolBar::ButtonStyle;

namespace {

// The check boxes of the pathways, three columns of three (code, caption, left, top).
struct PathwayBox {
  // The code is the pathway number and also the slot in chkPathways; the position is in twips,
  // relative to the frame.
  int code;
  const char *caption;
  int left, top;
};
// Beef (8) stands above Dairy (7), so the codes don't follow the screen order. Find a box by its
// code, not by its place in this table.
constexpr PathwayBox kPathwayBoxes[] = {
    {1, "Ingestion", 120, 270}, {2, "Inhalation", 120, 555}, {3, "Dermal", 120, 840},
    {4, "External", 1440, 270}, {5, "Fish", 1440, 555},      {6, "Vegetables", 1440, 840},
    {8, "Beef", 2760, 270},     {7, "Dairy", 2760, 555},     {9, "Total", 2760, 840}};

// An entry with a null key is a separator. A group name makes the button one of a set of
// alternatives; without one it is a plain command.
struct ToolButton {
  const char *key, *toolTip, *glyph, *group;
};
// The keys are also written out in SetupTheForm and RunToolbarCommand, so a renamed key must
// change there too. In the land use keys the leading digit is the scenario code itself.
constexpr ToolButton kToolButtons[] = {
    {"PrintTool", "Print", "Prt", nullptr},
    {"CopyToFloppyTool", "Copy to File", "CSV", nullptr},
    {"AddToReport", "Add To Report", "Rep", nullptr},
    {"copy", "Copy", "Cpy", nullptr},
    {"excel", "Export To Excel", "XLS", nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {"printradkey", "View Radionuclides", "Rad", "A"},
    {"printnonradkey", "View Nonradionuclides", "Non", "A"},
    {"BothRadAndNonrad", "View Rad and Nonrad", "R+N", "A"},
    {nullptr, nullptr, nullptr, nullptr},
    {"Carcinogen", "View Carcinogens", "C", "B"},
    {"Noncarcinogen", "View Noncarcinogens", "NC", "B"},
    {"CarcinogenAndNoncarcinogen", "View Carcinogen/Noncarcinogen", "C/N", "B"},
    {nullptr, nullptr, nullptr, nullptr},
    {"1-Residential", "Residential", "Res", "C"},
    {"2-Industrial", "Industrial", "Ind", "C"},
    {"3-Agricultural", "Agricultural", "Agr", "C"},
    {"4-Recreational", "Recreational", "Rec", "C"},
    {"5-Excavation", "Excavation", "Exc", "C"},
};

// A tool bar picture: the button's short name in a framed square.
QIcon Glyph(const char *text) {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(40, 70, 120), 2));
  painter.setBrush(QColor(230, 238, 250));
  painter.drawRoundedRect(QRectF(2, 2, 28, 28), 4, 4);
  QFont font = painter.font();
  // Three-letter names such as "CSV" get the smaller font to fit the frame; "NC" and "C" get the
  // larger one.
  font.setPixelSize(std::strlen(text) > 2 ? 10 : 13);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QString::fromLatin1(text));
  return QIcon(picture);
}

const char *const kMediaNames[] = {"", "Surfacewater", "Soil", "Groundwater", "Sediment"};
const char *const kScenarioNames[] = {
    "", "Residential", "Industrial", "Agricultural", "Recreational", "Excavation"};

// A code outside the table gives an empty name instead of a read past its end: kMediaNames has 5
// entries, so 4 gives "Sediment" and 5 gives "".
template <size_t N> std::string NameOf(const char *const (&names)[N], long code) {
  return code >= 0 && code < static_cast<long>(N) ? names[code] : "";
}

} // namespace

// Only builds the controls. The profiles and view codes are first needed when ShowResults loads
// the window.
frmHHRiskBasedResults::frmHHRiskBasedResults(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmHHRiskBasedResults");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setClosePolicy(ClosePolicy::Hide);
  resize(Twips::ToPixels(10020), Twips::ToPixels(6870));
  BuildControls();
}

void frmHHRiskBasedResults::BuildToolbar() {
  auto *bar = Toolbar1 = new forms::FormsToolBar(this);
  bar->setObjectName("Toolbar1");
  bar->setIconSize(QSize(24, 24));
  int separators = 0;
  for (const ToolButton &b : kToolButtons) {
    if (!b.key) {
      // Separators have no key of their own, so a counter gives them distinct names: Separator1,
      // Separator2 and so on.
      bar->AddButton(QString("Separator%1").arg(++separators), {}, ButtonStyle::Separator);
      continue;
    }
    QAction *action = bar->AddButton(b.key, {}, b.group ? ButtonStyle::ButtonGroup : ButtonStyle::Default,
                                     b.group ? QString(b.group) : QString(), Glyph(b.glyph));
    action->setToolTip(b.toolTip);
  }
  // The buttons share one handler, which tells them apart by key.
  connect(bar, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { RunToolbarCommand(key.toStdString()); });
}

void frmHHRiskBasedResults::BuildControls() {
  BuildToolbar();
  // Help stands after the tool bar's buttons, whatever room they take.
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  cmdHelp->setFixedSize(Twips::ToPixels(1335), Twips::ToPixels(333));
  Toolbar1->addSeparator();
  Toolbar1->addWidget(cmdHelp);
  // The window can't become narrower than the tool bar, which keeps Help and the last buttons in
  // reach.
  setMinimumWidth(Toolbar1->sizeHint().width());
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  Frame1 = plova::PlaceInTwips(new QGroupBox("Pathways", this), 60, 465, 4110, 1290);
  Frame1->setObjectName("Frame1");
  for (const PathwayBox &b : kPathwayBoxes) {
    auto *box = plova::PlaceInTwips(new forms::FormsCheckBox(b.caption, Frame1), b.left, b.top, 1300, 255);
    box->setObjectName(QString("chkPathways(%1)").arg(b.code));
    chkPathways[static_cast<size_t>(b.code)] = box;
    // A box set from code refreshes the table as a click does.
    connect(box, &forms::FormsCheckBox::Click, this, [this] { ViewResults(); });
  }
  fraAreaStatistics =
      plova::PlaceInTwips(new QGroupBox("Exposure Concentration Statistics", this), 4320, 480, 3375, 1290);
  fraAreaStatistics->setObjectName("fraAreaStatistics");
  int top = 270;
  for (const char *caption : {"Statistic:", "Nondetects:", "Duplicates:", "Duplicate Statistic:"}) {
    plova::PlaceInTwips(new QLabel(caption, fraAreaStatistics), 120, top, 3100, 255);
    top += 255;
  }
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  QFont title("Arial");
  title.setPointSizeF(11.25);
  title.setBold(true);
  Label1->setFont(title);
  Label1->move(Twips::ToPixels(120), Twips::ToPixels(1800));
  MSFlexGrid1 = new forms::FlexGrid(this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  lblTotalsLeaveOut = new QLabel(this);
  lblTotalsLeaveOut->setObjectName("lblTotalsLeaveOut");
  lblTotalsLeaveOut->setWordWrap(true);
  // The note is hidden before the first layout, so PlaceTheGrid reserves no room for it.
  lblTotalsLeaveOut->hide();
  PlaceTheGrid();
}

QAction *frmHHRiskBasedResults::Button(const std::string &key) const {
  return Toolbar1->Button(QString::fromStdString(key));
}

// Concentrations are matched to contaminants by position, so SetRepresentativeConcentrations must
// be given the same index as the contaminant it belongs to.
void frmHHRiskBasedResults::SetAnalysisIndex(long index, long value) {
  hhlist::SetEntry(mAnalysisIndex, index, value);
}

void frmHHRiskBasedResults::SetRepresentativeConcentrations(long index, double value) {
  hhlist::SetEntry(mConcentrations, index, value);
}

// Names are kept under the pathway code; an index below 1 is ignored. Setting index 3 in an empty
// list makes four slots, with 0 to 2 left empty.
void frmHHRiskBasedResults::SetPathwayNames(long index, const std::string &name) {
  if (index < 1)
    return;
  if (mPathwayNames.size() <= static_cast<size_t>(index))
    mPathwayNames.resize(static_cast<size_t>(index) + 1);
  mPathwayNames[static_cast<size_t>(index)] = name;
}

// ---------------------------------------------------------------- layout

void frmHHRiskBasedResults::PlaceTheGrid() {
  // Stacks the tool bar, title, grid and note, giving the grid what height remains. In a window
  // 500 pixels high, a title ending at 140 and 40 taken by the note leave 320. It must run again
  // whenever the title, the note or the window size changes.
  Toolbar1->setGeometry(0, 0, width(), Twips::ToPixels(420));
  Label1->adjustSize();
  const int top = Label1->y() + Label1->height();
  int below = 0;
  // isHidden is asked, not isVisible: before the window itself is shown, isVisible is false even
  // for a note that is about to appear.
  if (!lblTotalsLeaveOut->isHidden()) {
    const int margin = Twips::ToPixels(120), inner = std::max(width() - 2 * margin, 1);
    // The height needed depends on how the text wraps at this width, so it is worked out anew on
    // each layout.
    below = lblTotalsLeaveOut->heightForWidth(inner) + Twips::ToPixels(60);
    lblTotalsLeaveOut->setGeometry(margin, height() - below, inner, below - Twips::ToPixels(60));
  }
  MSFlexGrid1->setGeometry(0, top, width(), std::max(0, height() - top - below));
}

void frmHHRiskBasedResults::resizeEvent(QResizeEvent *event) {
  DialogBase::resizeEvent(event);
  // A minimized window keeps its last layout.
  if (!isMinimized())
    PlaceTheGrid();
}

// ---------------------------------------------------------------- loading

void frmHHRiskBasedResults::LoadTheWindow() {
  RiskHelpContextID = MediaId == 2 || MediaId == 4 ? 4518 : MediaId == 1 || MediaId == 3 ? 4519 : 4535;
  fraAreaStatistics->hide();
  Button("AddToReport")->setEnabled(!HTMLReportName.empty());
  plova::SetHelpContextIds(*this, RiskHelpContextID);
  plova::CenterFormOnScreen(*this);
  const std::string targets =
      vbrt::GeneralNumber(TargetRisk) + "/Target Health Index = " + vbrt::GeneralNumber(TargetIndex) + ".";
  setWindowTitle(QString::fromStdString(TypeOfDisplay == 1 ? std::string("Human Health Zida Results")
                                        : TypeOfDisplay == 3
                                            ? "Screening Results: Target risk = " + targets
                                            : "Zida Based Screening Goals: Target risk = " + targets));
  // Code 1 stands for residential, radionuclides and carcinogens. These are starting values only;
  // SetupTheForm may replace the last two.
  mScenario = mRadionuclideView = mCarcinogenView = 1;
  // Checking the box refreshes the table once, while every box is still offered.
  chkPathways[1]->SetValue(forms::vbChecked);
  // Relies on mTotalContaminants, which ViewResults counts during the refresh that the tick above
  // sets off.
  SetupTheForm();
  SetPathwayCheckboxProperties(mScenario, MediaId, mRadionuclideView);
  // The first refresh used the starting views; this one shows the views and pathways that
  // SetupTheForm and the check box rules have settled on.
  ViewResults();
}

void frmHHRiskBasedResults::ShowResults() {
  LoadTheWindow();
  ShowModal();
}

void frmHHRiskBasedResults::SetCarcinogenButtonsEnabled(bool enabled) {
  for (const char *key : {"Carcinogen", "Noncarcinogen", "CarcinogenAndNoncarcinogen"})
    Button(key)->setEnabled(enabled);
}

void frmHHRiskBasedResults::SetupTheForm() {
  forms::FormsToolBar *bar = Toolbar1;
  mScenario = 1;
  bar->SetPressed("1-Residential", true);
  const long n = mTotalContaminants;
  // A single contaminant decides the views by its profile: a radionuclide gives 1 and 1; a
  // chemical gives kind 2, with effect 3 if it has both effects, else 1 or 2 for the one it has.
  if (n == 1) {
    const auto &profile = *CollectionOfToxicologicalProfiles->Item(std::to_string(mAnalysisIndex.front()));
    if (profile.Radionuclide()) {
      bar->SetPressed("printradkey", true);
      mRadionuclideView = 1;
      mCarcinogenView = 1;
    } else {
      bar->SetPressed("printnonradkey", true);
      mRadionuclideView = 2;
      if (profile.Carcinogen() && profile.Noncarcinogen())
        mCarcinogenView = 3;
      else if (profile.Carcinogen())
        mCarcinogenView = 1;
      else if (profile.Noncarcinogen())
        mCarcinogenView = 2;
    }
    // One contaminant has one kind, so there is nothing to switch between; the effect buttons stay
    // usable only if it has both effects.
    for (const char *key : {"BothRadAndNonrad", "printradkey", "printnonradkey"})
      Button(key)->setEnabled(false);
    SetCarcinogenButtonsEnabled(profile.Carcinogen() && profile.Noncarcinogen());
  } else if (n >= 2) {
    long radionuclides = 0, chemicals = 0, noncarcinogens = 0;
    for (long index : mAnalysisIndex) {
      const auto &profile = *CollectionOfToxicologicalProfiles->Item(std::to_string(index));
      (profile.Radionuclide() ? radionuclides : chemicals) += 1;
      noncarcinogens += profile.Noncarcinogen();
    }
    // Any radionuclide makes the radionuclide view the first. With 2 radionuclides and 3 chemicals
    // the view is 1 and all three kind buttons are enabled; with 3 chemicals alone it is 2 and
    // they are disabled.
    mRadionuclideView = radionuclides > 0 ? 1 : chemicals > 0 ? 2 : mRadionuclideView;
    mCarcinogenView = 1;
    for (const char *key : {"BothRadAndNonrad", "printnonradkey", "printradkey"})
      Button(key)->setEnabled(radionuclides > 0 && chemicals > 0);
    SetCarcinogenButtonsEnabled(noncarcinogens > 0);
  }
  // Brings the pressed buttons in line with the view codes chosen above. With no contaminants
  // neither branch ran, and the codes set by LoadTheWindow apply.
  bar->SetPressed(mRadionuclideView == 1   ? "printradkey"
                  : mRadionuclideView == 2 ? "printnonradkey"
                                           : "BothRadAndNonrad",
                  true);
  bar->SetPressed(mCarcinogenView == 1   ? "Carcinogen"
                  : mCarcinogenView == 2 ? "Noncarcinogen"
                                         : "CarcinogenAndNoncarcinogen",
                  true);
}

void frmHHRiskBasedResults::SetPathwayCheckboxProperties(long scenario, long media, long radionuclideView) {
  // Can only withdraw a box, never give it back, so several rules for one pathway add up. Fish (5)
  // is tested by medium here and by land use at the end, and must pass both.
  const auto offer = [this](int code, bool enabled) {
    if (!enabled)
      chkPathways[static_cast<size_t>(code)]->setEnabled(false);
  };
  // Boxes withdrawn for an earlier view are offered again first. Their ticks were never cleared,
  // so a ticked box counts again as soon as it is enabled.
  for (int code = 1; code <= 9; ++code)
    chkPathways[static_cast<size_t>(code)]->setEnabled(true);
  offer(4, media != 1 && media != 3);
  offer(5, media != 2 && media != 4);
  // Dermal is withdrawn in the radionuclide view and External in the chemical view; view 3 keeps
  // both, subject to the medium.
  offer(3, radionuclideView != 1);
  offer(4, radionuclideView != 2);
  for (int code : {6, 8, 7})
    offer(code, scenario == 1 || scenario == 3);
  offer(5, scenario != 2 && scenario != 5);
}

// ---------------------------------------------------------------- the table

bool frmHHRiskBasedResults::GetSelectedPathways() {
  // A tick counts only while its box is enabled. The codes are collected in a separate list so
  // that the member is replaced only when there is something to replace it with.
  std::vector<long> counted;
  for (int code = 1; code <= 9; ++code) {
    const forms::FormsCheckBox *box = chkPathways[static_cast<size_t>(code)];
    if (box->Value() == forms::vbChecked && box->isEnabled())
      counted.push_back(code);
  }
  // Without any, the list keeps the pathways of the last refresh that had some, which
  // "Add To Report" documents.
  if (counted.empty())
    return false;
  mSelectedPathways = std::move(counted);
  return true;
}

void frmHHRiskBasedResults::ViewResults() {
  mSelectedContaminants.clear();
  mSelectedConcentrations.clear();
  mTotalContaminants = static_cast<long>(mAnalysisIndex.size());
  mTable.Clear();
  // At least one row and column are kept, so cell (0, 0) exists for the message written when there
  // is nothing to calculate.
  mTable.SetRows(std::max(mTable.Rows(), 1L));
  mTable.SetCols(std::max(mTable.Cols(), 1L));
  const bool concentrations = TypeOfDisplay == 1 || TypeOfDisplay == 3;
  // Adds the concentration in step with the contaminant so that both lists keep the same
  // positions. A contaminant without a stored concentration gets 0. For other display types the
  // concentration list stays empty.
  const auto select = [&](size_t i) {
    mSelectedContaminants.push_back(mAnalysisIndex[i]);
    if (concentrations)
      mSelectedConcentrations.push_back(i < mConcentrations.size() ? mConcentrations[i] : 0.0);
  };
  const bool anyPathway = GetSelectedPathways();
  // A lone contaminant is shown whatever the views say; the filters below apply to two or more.
  if (mTotalContaminants == 1) {
    select(0);
  } else {
    for (size_t i = 0; i < mAnalysisIndex.size(); ++i) {
      const auto &profile = *CollectionOfToxicologicalProfiles->Item(std::to_string(mAnalysisIndex[i]));
      // Effect view 3 accepts any profile, while 1 and 2 need the matching effect. A chemical with
      // both effects therefore appears in views 1, 2 and 3.
      const bool effect = (mCarcinogenView == 1 && profile.Carcinogen()) ||
                          (mCarcinogenView == 2 && profile.Noncarcinogen()) || mCarcinogenView == 3;
      // View 3 mixes both kinds and tests only the effect. The radionuclide view lists carcinogens
      // only, and so stays empty unless the effect view is 1.
      const bool chosen =
          (mRadionuclideView == 3 && effect) ||
          (mRadionuclideView == 2 && !profile.Radionuclide() && effect) ||
          (mRadionuclideView == 1 && profile.Radionuclide() && mCarcinogenView == 1 && profile.Carcinogen());
      if (chosen)
        select(i);
    }
  }
  std::vector<std::string> leftOut;
  if (!mSelectedContaminants.empty() && anyPathway && ParametersLoaded) {
    std::vector<std::string> gaps;
    // Fills mTable and reports two kinds of omission: gaps go to a message box, leftOut to the
    // note under the grid.
    modHHRiskFunctions::FillRiskResultsGrid(
        mScenario, MediaId, mCarcinogenView, mSelectedPathways, mPathwayNames, TargetRisk, TargetIndex,
        *CollectionOfToxicologicalProfiles, *ScenarioParameterSets, CollectionOfRiskFunctions,
        mSelectedContaminants, TypeOfDisplay, mSelectedConcentrations, mTable, &gaps, &leftOut);
    TellTheGaps(gaps);
    Label1->setText(
        QString::fromStdString(TableTitle(mRadionuclideView, mCarcinogenView, mScenario, MediaId)));
  } else {
    mTable.SetTextMatrix(0, 0, ParametersLoaded ? "No contaminants." : "No scenario parameters.");
  }
  // The sentences are joined with one space between them; with none the text stays empty and the
  // note is hidden.
  std::string note;
  for (const std::string &sentence : leftOut)
    note += (note.empty() ? "" : " ") + sentence;
  lblTotalsLeaveOut->setText(QString::fromStdString(note));
  // The note is switched before ShowTheTable, which ends with the layout that makes room for it.
  lblTotalsLeaveOut->setVisible(!note.empty());
  ShowTheTable();
}

void frmHHRiskBasedResults::TellTheGaps(const std::vector<std::string> &gaps) {
  // Told once: a refresh that leaves the same gaps (another box ticked) says nothing again.
  if (gaps.empty() || gaps == mToldGaps)
    return;
  // The list is remembered from one message to the next. A refresh without gaps doesn't reset it,
  // so the same gaps coming back afterwards aren't told again.
  mToldGaps = gaps;
  std::string text = "Some inhalation cells show NA:";
  for (const std::string &gap : gaps)
    text += "\n\n" + gap;
  plova::Inform(text);
}

void frmHHRiskBasedResults::ShowTheTable() {
  // Redrawing is off while the cells are filled, so the grid isn't painted half done.
  MSFlexGrid1->SetRedraw(false);
  // The fixed counts drop to 0 before the size changes, since the new table may have fewer rows or
  // columns than the old one had fixed.
  MSFlexGrid1->SetFixedRows(0);
  MSFlexGrid1->SetFixedCols(0);
  MSFlexGrid1->SetRows(static_cast<int>(mTable.Rows()));
  MSFlexGrid1->SetCols(static_cast<int>(mTable.Cols()));
  for (long r = 0; r < mTable.Rows(); ++r)
    for (long c = 0; c < mTable.Cols(); ++c)
      MSFlexGrid1->SetTextMatrix(static_cast<int>(r), static_cast<int>(c),
                                 QString::fromStdString(mTable.TextMatrix(r, c)));
  // Rows are fixed only if at least one is left for the body. A table of one row with one fixed
  // row is shown with none.
  if (mTable.Rows() > mTable.FixedRows())
    MSFlexGrid1->SetFixedRows(static_cast<int>(mTable.FixedRows()));
  if (mTable.Cols() > mTable.FixedCols())
    MSFlexGrid1->SetFixedCols(static_cast<int>(mTable.FixedCols()));
  // The current cell is the first of the body, as a new grid's.
  MSFlexGrid1->SetRow(std::min(MSFlexGrid1->FixedRows(), MSFlexGrid1->Rows() - 1));
  MSFlexGrid1->SetCol(std::min(MSFlexGrid1->FixedCols(), MSFlexGrid1->Cols() - 1));
  MSFlexGrid1->resizeColumnsToContents();
  MSFlexGrid1->SetRedraw(true);
  PlaceTheGrid();
}

// Codes 1, 1, 1 and medium 2 give "Rads/Soil/Residential/Carcinogenic". An unknown code leaves its
// part empty but keeps the slashes.
std::string frmHHRiskBasedResults::TableTitle(long radionuclideView, long carcinogenView, long scenario,
                                              long media) {
  const char *const views[] = {"", "Rads", "Nonrads", "Rads and Nonrads"};
  const char *const effects[] = {"", "Carcinogenic", "Noncarcinogenic", "Carcinogenic and Noncarcinogenic"};
  return NameOf(views, radionuclideView) + "/" + NameOf(kMediaNames, media) + "/" +
         NameOf(kScenarioNames, scenario) + "/" + NameOf(effects, carcinogenView);
}

// Only a value strictly above a positive limit gives "Yes": 6 against 5 does, 5 against 5 doesn't,
// and a limit of 0 or less never does.
std::string frmHHRiskBasedResults::ScreeningComparison(double maximumValue, double screeningMaximum) {
  return screeningMaximum > 0 && maximumValue > screeningMaximum ? "Yes" : "";
}

// ---------------------------------------------------------------- commands

void frmHHRiskBasedResults::Refresh() {
  // The boxes must be switched first because ViewResults counts only enabled ones.
  SetPathwayCheckboxProperties(mScenario, MediaId, mRadionuclideView);
  ViewResults();
}

namespace {

// The result holds a reference to the table, not a copy, so it must be used while the table exists
// and is unchanged.
modOutputFunctions::GridCells CellsOf(const HHResultsGrid &table) {
  return {table.Rows(), table.Cols(), [&table](long r, long c) { return table.TextMatrix(r, c); }};
}

} // namespace

void frmHHRiskBasedResults::PrintTheTable(forms::PrinterCanvas &printer) {
  modOutputFunctions::GridLayout layout;
  layout.fixedRows = mTable.FixedRows();
  // Column widths come from the grid on screen, so a column the analyst has resized prints at its
  // new width. ShowTheTable gives the grid the same column count as mTable.
  for (long c = 0; c < mTable.Cols(); ++c)
    layout.columnWidths.push_back(MSFlexGrid1->ColWidth(static_cast<int>(c)));
  try {
    const long pages = modOutputFunctions::PrintGrid(CellsOf(mTable), layout, printer);
    // A job on the PDF printer lands in a file the analyst did not name: say which.
    if (pages > 0 && printer.DeviceName() == forms::PrinterCanvas::PdfPrinterName)
      plova::Inform("The table was printed to " + printer.OutputFileName().toStdString() + ".");
  } catch (const vbrt::RtError &) {
    plova::Inform("An error occurred while printing.");
  }
}

void frmHHRiskBasedResults::RunToolbarCommand(const std::string &key) {
  forms::FormsToolBar *bar = Toolbar1;
  const auto views = [&](long radionuclideView) { mRadionuclideView = radionuclideView; };
  if (key == "AddToReport") {
    try {
      SelfDocument();
    } catch (const vbrt::RtError &error) {
      // Leaving here skips the "updated" message. Parts written before the error are not taken
      // back.
      plova::Inform("An error (" + error.Description() + ") has occurred while writing to the report " +
                    HTMLReportName + ".");
      return;
    }
    forms::MsgBox(QStringLiteral("Autodocumentation file updated."), forms::vbInformation,
                  QStringLiteral("KOVA 4"));
  } else if (key == "PrintTool") {
    PrintTheTable(forms::PrinterCanvas::Instance());
  } else if (key == "CopyToFloppyTool") {
    plova::SaveResultGridAs(CellsOf(mTable), "swbenchmarks.csv");
  } else if (key == "excel") {
    modOutputFunctions::ExportGridToExcel(CellsOf(mTable));
  } else if (key == "copy") {
    // The row and column limits are inclusive, so this copies the whole table, headings included.
    modOutputFunctions::CopyGridToClipboard(CellsOf(mTable), 0, mTable.Rows() - 1, 0, mTable.Cols() - 1);
  } else if (key == "printradkey") {
    // Radionuclides are shown only as carcinogens, so the effect goes back to 1 and its buttons
    // are locked. The codes are set before Refresh, which reads them.
    views(1);
    SetCarcinogenButtonsEnabled(false);
    mCarcinogenView = 1;
    bar->SetPressed("Carcinogen", true);
    Refresh();
  } else if (key == "printnonradkey") {
    // Chemicals open the effect buttons again but keep the current effect; coming from the
    // radionuclide view, that is carcinogen.
    SetCarcinogenButtonsEnabled(true);
    views(2);
    Refresh();
  } else if (key == "BothRadAndNonrad") {
    SetCarcinogenButtonsEnabled(false);
    views(3);
    mCarcinogenView = 1;
    bar->SetPressed("Carcinogen", true);
    Refresh();
  } else if (key == "Carcinogen" || key == "Noncarcinogen" || key == "CarcinogenAndNoncarcinogen") {
    mCarcinogenView = key == "Carcinogen" ? 1 : key == "Noncarcinogen" ? 2 : 3;
    Refresh();
  } else if (key.size() > 2 && key[1] == '-' && key[0] >= '1' && key[0] <= '5') {
    // "3-Agricultural" gives '3' - '0' = 3. A key that matches no branch does nothing.
    mScenario = key[0] - '0';
    Refresh();
  }
}

void frmHHRiskBasedResults::SelfDocument() {
  // The report parts are switched on by the value 1. The results table is written once, ahead of
  // the parts that are repeated by pathway.
  if (Results == 1)
    HTMLOutput().MakeTableFromGrid(HTMLReportName, Label1->text().toStdString(), mTable.Rows(), mTable.Cols(),
                                   [this](long r, long c) { return mTable.TextMatrix(r, c); });
  for (size_t i = 0; i < mSelectedPathways.size(); ++i) {
    const long pathway = mSelectedPathways[i];
    if (Models == 1) {
      // The risk equations are written for the first pathway only, the intake equations for each:
      // pathways 1 and 3 give one set of risk equations and two of intake equations.
      if (i == 0)
        modHHCommonDatabase::WriteRiskEquations(TypeOfDisplay == 1, mScenario, MediaId, pathway,
                                                *CollectionOfRiskFunctions, HTMLSourceEquationDirectory,
                                                HTMLReportDirectory, HTMLReportName);
      modHHCommonDatabase::DocumentIntakeEquations(
          mScenario, MediaId, pathway, mSelectedContaminants, *CollectionOfToxicologicalProfiles,
          *CollectionOfRiskFunctions, TypeOfDisplay, mCarcinogenView, HTMLReportDirectory, HTMLReportName);
    }
    // The scenario and toxicological parameters are documented for each pathway as well,
    // independently of whether the equations were asked for.
    if (ScenarioParameters == 1)
      modHHCommonDatabase::DocumentScenarioParameters(mScenario, MediaId, pathway, *CollectionOfRiskFunctions,
                                                      HTMLReportName);
    if (ToxicologicalParameters == 1)
      modHHCommonDatabase::DocumentToxicologicalParameters(mScenario, MediaId, pathway, HTMLReportName,
                                                           CollectionOfRiskFunctions,
                                                           *CollectionOfToxicologicalProfiles);
  }
}
