/*
 * Ties a parameter editor to a drop-down list of contaminants: choosing a name reloads the form
 * from that contaminant's row. LoadGeneral copies the list's text into ContaminantSelected, and
 * LookupField and LoadBoxes read by that member, so LoadGeneral has to run before any other lookup
 * of a load. ShowTheForm only fills the list and picks the entry; the base window's ShowModally
 * does the first load afterwards.
 */
#include "risklib/ui/humanhealth/HHContaminantEditorWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/forms/FormsComboBox.h"
#include "risklib/ui/common/WindowPlacement.h"

HHContaminantEditorWindow::HHContaminantEditorWindow(const Kind &kind, QWidget *parent)
    : HHParameterEditorWindow(kind, true, parent) {}

void HHContaminantEditorWindow::BuildGeneral(int width, int labels) {
  cmbAnalyteName = plova::PlaceInTwips(new forms::FormsComboBox(this, forms::FormsComboBox::DropdownList),
                                       120, 540, 4815, 315);
  cmbAnalyteName->setObjectName("cmbAnalyteName");
  connect(cmbAnalyteName, &forms::FormsComboBox::Click, this, [this] { ContaminantChosen(); });
  // Room for the title and one 270-twip step per label: three labels give 300 + 270 * 3 = 1110
  // twips, and the third, at 810 and 255 high, ends at 1065.
  Frame1 = Frame(this, "Frame1", "General", 120, 960, width, 300 + 270 * labels);
  lblAnatype = NamedLabel(Frame1, "lblAnatype", "", 240, 270, width - 480);
  lblCasNumber = NamedLabel(Frame1, "lblCasNumber", "", 240, 540, width - 480);
  lblVolatile = NamedLabel(Frame1, "lblVolatile", "", 240, 810, width - 480);
}

void HHContaminantEditorWindow::ShowTheForm(const std::string &reportDirectory,
                                            const std::string &reportName) {
  ShowModally(reportDirectory, reportName, [this] {
    cmbAnalyteName->Clear();
    for (const std::string &name : ContaminantChoices)
      cmbAnalyteName->AddItem(QString::fromStdString(name));
    if (cmbAnalyteName->ListCount() > 0)
      cmbAnalyteName->SetListIndex(0);
    // The caller's contaminant when the list holds it (exactly), else the first.
    for (int i = 0; i < cmbAnalyteName->ListCount(); ++i)
      if (cmbAnalyteName->List(i).toStdString() == ContaminantSelected) {
        cmbAnalyteName->SetListIndex(i);
        break;
      }
  });
}

void HHContaminantEditorWindow::ContaminantChosen() {
  // Selections made while the list is being filled are ignored, because ShowModally loads once the
  // choice is settled. Choosing the shown contaminant again is ignored too, which keeps what was
  // typed in the boxes.
  if (FirstFormShow || cmbAnalyteName->Text().toStdString() == ContaminantSelected)
    return;
  LoadFormData();
  ControlInputBoxes();
}

std::string HHContaminantEditorWindow::LookupField(const std::string &field) const {
  bool ok = false;
  return Lookup(kTable, ContaminantSelected, field, ok);
}

void HHContaminantEditorWindow::LoadGeneral() {
  ContaminantSelected = cmbAnalyteName->Text().toStdString();
  Anatype = LookupField("Anatype");
  lblAnatype->setText(QString::fromStdString(Anatype));
  lblCasNumber->setText(QString::fromStdString("CAS # = " + LookupField("CAS")));
  Volatile = LookupField("Vol_org");
  lblVolatile->setText(QString::fromStdString("Volatile = " + Volatile));
}

void HHContaminantEditorWindow::LoadBoxes(const std::vector<BoundBox> &boxes) const {
  for (const BoundBox &bound : boxes)
    bound.box->setText(QString::fromStdString(LookupField(bound.field)));
}
