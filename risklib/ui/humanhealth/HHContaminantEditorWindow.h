#pragma once
// What the two contaminant editors add to the parameter editor frame: a list of the
// contaminants of "Chemical Parameters" (the one shown first is the caller's choice, else
// the first), the frame "General" with the contaminant's analyte class, CAS number and
// volatility, and boxes each bound to one field of the contaminant's rows. Choosing another
// contaminant drops what was typed and not updated.
#include <string>
#include <vector>

#include "risklib/ui/humanhealth/HHParameterEditorWindow.h"

namespace forms {
class FormsComboBox;
}

class HHContaminantEditorWindow : public HHParameterEditorWindow {
public:
  static constexpr const char *kTable = "Chemical Parameters";

  // As loaded: the "Anatype" and "Vol_org" texts of the contaminant shown.
  std::string Anatype, Volatile;
  std::string ContaminantSelected;
  // The names the list offers, in order.
  std::vector<std::string> ContaminantChoices;

  // Shows the window modally on the chosen contaminant; returns when it is hidden or closed.
  void ShowTheForm(const std::string &reportDirectory, const std::string &reportName);

  forms::FormsComboBox *cmbAnalyteName;
  QGroupBox *Frame1;
  QLabel *lblAnatype, *lblCasNumber, *lblVolatile;

protected:
  HHContaminantEditorWindow(const Kind &kind, QWidget *parent);

  // The list and the frame "General" (its labels 270 twips apart; `labels` of them).
  void BuildGeneral(int width, int labels);
  // ContaminantSelected from the list, then "Anatype", "CAS" and "Vol_org" of its row.
  void LoadGeneral();
  // The text of the field in the row of the contaminant shown ("" for a Null).
  std::string LookupField(const std::string &field) const;

  // One box bound to one field.
  struct BoundBox {
    QLineEdit *box;
    std::string field;
  };
  void LoadBoxes(const std::vector<BoundBox> &boxes) const;

private:
  void ContaminantChosen();
};
