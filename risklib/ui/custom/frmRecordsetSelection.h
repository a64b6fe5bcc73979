#pragma once
// The "Select a Recordset" window of the library's set-ups: the tables of one database file
// (the engine's own "MSys" tables left out) with a preview of the table under the cursor;
// OK answers the selected table, Cancel none. The database is read only; the close box is
// refused.
#include <memory>
#include <string>

#include "platform/forms/DialogBase.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace dao {
class Database;
}
namespace forms {
class FlexGrid;
}

class frmRecordsetSelection : public forms::DialogBase {
public:
  explicit frmRecordsetSelection(QWidget *parent = nullptr);
  ~frmRecordsetSelection() override;

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  void setRiskHelpContextID(long id) { mRiskHelpContextID = id; }
  const std::string &TableName() const { return mTableName; }
  void setTableName(const std::string &name) { mTableName = name; }
  const std::string &DatabaseName() const { return mDatabaseName; }
  void setDatabaseName(const std::string &name) { mDatabaseName = name; }

  // Lists the tables and shows the window modally; without tables it says so and answers
  // none at once. The MARSSIM variant says it with the information icon and shows no window.
  void LaunchDatabasePreviewForm();
  void LaunchDatabasePreviewFormMARSSIM();
  // Closes the database and lets the window go.
  void UnloadTheForm();
  // The first 10 records and 10 fields of the table in the grid (field names in row 0);
  // success false, the grid cleared, when the table cannot be read.
  void ObtainPreviewOfRecordSet(dao::Database &database, const std::string &table, forms::FlexGrid &grid,
                                bool &success);

  QLabel *Label1;
  QListWidget *List1;
  forms::FlexGrid *MSFlexGrid1;
  QPushButton *cmdOk, *cmdHelp, *cmdCancel;

private:
  bool ListTables(bool informationIcon);
  void PreviewSelected();

  long mRiskHelpContextID = 0;
  std::string mTableName, mDatabaseName;
  std::shared_ptr<dao::Database> mDatabase;
};
