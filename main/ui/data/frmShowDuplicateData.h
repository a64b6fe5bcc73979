#pragma once
// "Duplicate Data": every sample of one duplicate group with its visible fields, and a
// sentence on the rule and the value option that produced the value shown.
#include <string>
#include <vector>

#include <QDialog>

class QLabel;
class QTableWidget;
class clsDuplicatesData;
class clsMediaData;
class clsQueryParameters;
namespace dao {
class Database;
}
namespace modDatabaseOperations {
struct SampleQueryClause;
}

class frmShowDuplicateData : public QDialog {
  Q_OBJECT
public:
  explicit frmShowDuplicateData(QWidget *parent = nullptr);
  // Fills the window for data item `index` of the duplicate record and shows it modally;
  // an empty clause is built for the contaminant and handed back.
  void ShowDuplicateData(dao::Database &db, long index, const clsMediaData &media, long numberOfContaminants,
                         long contaminantNumber, const clsQueryParameters &query,
                         const std::vector<long> &primaryDataColumns,
                         const std::vector<std::string> &fieldNames, const clsDuplicatesData &duplicates,
                         modDatabaseOperations::SampleQueryClause &clause);
  // The filling alone.
  void Fill(dao::Database &db, long index, const clsMediaData &media, long numberOfContaminants,
            long contaminantNumber, const clsQueryParameters &query,
            const std::vector<long> &primaryDataColumns, const std::vector<std::string> &fieldNames,
            const clsDuplicatesData &duplicates, modDatabaseOperations::SampleQueryClause &clause);

  QLabel *Label1;
  QTableWidget *MSFlexGrid1;

protected:
  void resizeEvent(QResizeEvent *event) override;
};

// The data editor's progress window; it cannot be closed by the analyst, only by
// UnloadTheForm.
class frmDataEditorProgressForm : public QDialog {
  Q_OBJECT
public:
  explicit frmDataEditorProgressForm(QWidget *parent = nullptr);
  void UnloadTheForm();

  QLabel *lblMessage;
  class QProgressBar *Progress;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  bool mMayUnload = false;
};
