#include "risklib/ui/ecological/frmEcoTRVShowSO.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QResizeEvent>

#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/ResultOutputs.h"
#include "risklib/ui/ecological/modTRVRoutines.h"

using forms::Twips;
using plova::PlaceInTwips;

namespace {

const char *const kSources[6] = {"Deer mouse NOAEL",         "Deer mouse LOAEL",
                                 "Short-tailed shrew NOAEL", "Short-tailed shrew LOAEL",
                                 "White-tailed deer NOAEL",  "White-tailed deer LOAEL"};

} // namespace

frmEcoTRVShowSO::frmEcoTRVShowSO(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmEcoTRVShowSO");
  setWindowTitle("Soil Ecological Toxicity Reference Value Retrieval");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
  resize(Twips::ToPixels(9075), Twips::ToPixels(6330));
  setClosePolicy(ClosePolicy::Hide);
  Toolbar1 = plova::AddResultToolBar(*this);
  Toolbar1->setGeometry(0, 0, width(), Twips::ToPixels(420));
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this, [this](const QString &key) {
    plova::RunGridToolBarKey(key.toStdString(), *MSFlexGrid1, "so_TRVs.csv", HTMLReportName, "Soil TRVs");
  });
  fraTRVs = PlaceInTwips(new QGroupBox("Soil Benchmarks", this), 0, 480, 5292, 1452);
  fraTRVs->setObjectName("fraTRVs");
  for (int k = 0; k < 6; ++k) {
    chkSOBench[k] =
        PlaceInTwips(new QCheckBox(kSources[k], fraTRVs), k < 3 ? 120 : 2700, 300 + 360 * (k % 3), 2520, 300);
    chkSOBench[k]->setObjectName(QStringLiteral("chkSOBench_%1").arg(k));
    connect(chkSOBench[k], &QCheckBox::clicked, this, [this] { ChangeTheResults(); });
  }
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 6960, 1560, 1095, 375);
  cmdHelp->setObjectName("cmdHelp");
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  MSFlexGrid1 = PlaceInTwips(new forms::FlexGrid(this), 0, 2040, 9012, 4212);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
}

void frmEcoTRVShowSO::ShowTheTRVs() {
  Show(1, "Soil Ecological TRV Retrieval (mg/kg)");
}

void frmEcoTRVShowSO::ShowTheRatios() {
  Show(2, "Soil Ecological Benchmark Ratios (mg/kg)/(mg/kg)");
}

void frmEcoTRVShowSO::ShowTheScreens() {
  Show(3, "Soil Ecological Benchmark Screening Results");
}

void frmEcoTRVShowSO::Show(long mode, const char *caption) {
  mMode = mode;
  setWindowTitle(caption);
  plova::PrepareLibraryWindow(*this, RiskHelpContextID());
  SetCheckboxProperties();
  ChangeTheResults();
  PlaceGrid();
  ShowModal();
}

void frmEcoTRVShowSO::SetCheckboxProperties() {
  for (QCheckBox *box : chkSOBench)
    box->setChecked(false);
  for (size_t i = 1; i < FieldsThatHaveBeenChecked.size(); ++i)
    if (FieldsThatHaveBeenChecked[i] >= 0 && FieldsThatHaveBeenChecked[i] < 6)
      chkSOBench[FieldsThatHaveBeenChecked[i]]->setChecked(true);
}

std::vector<std::string> frmEcoTRVShowSO::ReadInFieldsToInclude() const {
  std::vector<std::string> fields{"Analyte"};
  for (QCheckBox *box : chkSOBench)
    if (box->isChecked())
      fields.push_back(box->text().toStdString());
  return fields;
}

void frmEcoTRVShowSO::ChangeTheResults() {
  if (!mRecords)
    return;
  const std::vector<std::string> fields = ReadInFieldsToInclude();
  try {
    bool success = false;
    if (mMode == 1) {
      modTRVRoutines::LoadSoilTRVGrid(*this, *mRecords, *MSFlexGrid1, 1, 1, fields, success);
      return;
    }
    modBenchmarkRoutines::GridRequest request;
    request.medium = 2;
    request.kind =
        mMode == 2 ? modBenchmarkRoutines::GridKind::Ratios : modBenchmarkRoutines::GridKind::Screens;
    request.fieldsToInclude = fields;
    request.suppressConcentrations = SuppressConcentrations;
    modBenchmarkRoutines::LoadBenchmarkGrid(*this, *mRecords, *MSFlexGrid1, mSite, request, success);
  } catch (const vbrt::RtError &error) {
    plova::Inform("The soil TRVs could not be read (" + error.Description() + ").");
  }
}

void frmEcoTRVShowSO::PlaceGrid() {
  const int top = Toolbar1->height() + fraTRVs->height() + Twips::ToPixels(100);
  const int top2 = std::max(top, fraTRVs->geometry().bottom() + Twips::ToPixels(60));
  if (height() - top2 <= 0)
    return; // too small: the grid keeps its last place
  MSFlexGrid1->setGeometry(0, top2, width(), height() - top2);
}

void frmEcoTRVShowSO::resizeEvent(QResizeEvent *event) {
  forms::DialogBase::resizeEvent(event);
  if (isMinimized())
    return;
  Toolbar1->setGeometry(0, 0, width(), Toolbar1->height());
  PlaceGrid();
}
