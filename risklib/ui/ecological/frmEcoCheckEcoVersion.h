#pragma once
// The version report of a project's ecological set-up: how many contaminants the surface
// water, sediment and soil benchmark tables cover, whether the hierarchy, physical
// parameter and conversion factor tables are present, the version and date of the
// benchmark data, and the web page at which the current benchmark file is published.
#include <string>

#include "platform/forms/DialogBase.h"

class QLabel;
class QPushButton;

namespace dao {
class Database;
}

class frmEcoCheckEcoVersion : public forms::DialogBase {
public:
  explicit frmEcoCheckEcoVersion(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3016; }
  // Sets the database to report on and fills the lines from it.
  void setDatabase(dao::Database &database);
  void PopulateLabels(dao::Database &database);
  // The address of the page (a setting, with the program's site as default); only an
  // http or https address is ever opened.
  static std::string VerificationWebPage();
  void OpenVerificationWebPage();

  QLabel *lblSWBenchmarks, *lblSDBenchmarks, *lblSOBenchmarks;
  QLabel *lblEcologicalHierarchies, *lblPhysicalParameters, *lblSWConversionFactors, *lblSDConversionFactors;
  QLabel *lblVersionDescription, *lblCheckString, *lblKOVAVerificationWebPage;
  QPushButton *cmdHelp;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};
