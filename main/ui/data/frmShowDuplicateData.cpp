/*
 * Turns one group of duplicate samples into a plain text table and explains in words how the shown
 * value was picked from them. The caller's index is translated to a group number, a query fetches
 * the members of that group, and their fields are copied as text, so nothing depends on the
 * recordset once the table is filled. Filling comes before the modal loop, so an error raised by
 * the query leaves before the window appears. A separate small progress window refuses close
 * events until its owner releases it.
 */
#include "main/ui/data/frmShowDuplicateData.h"

#include "main/core/clsDuplicatesData.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"
#include "main/ui/data/WindowCentring.h"

#include "platform/dao/Database.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>

frmShowDuplicateData::frmShowDuplicateData(QWidget *parent) : QDialog(parent) {
  modDatabaseOperations::CentreWhenFirstShown(*this);
  setObjectName("frmShowDuplicateData");
  setWindowTitle("Duplicate Data");
  setProperty("HelpContextID", 0);
  resize(561, 267); // 8415 x 4005 twips
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Label1->resize(385, 41);
  MSFlexGrid1 = new QTableWidget(this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  // Both headers are hidden because Fill writes the field names into row 0 as ordinary cells.
  MSFlexGrid1->horizontalHeader()->hide();
  MSFlexGrid1->verticalHeader()->hide();
}

void frmShowDuplicateData::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // A minimized window keeps its last layout. Otherwise the grid gets what the label leaves: a
  // height of 267 gives 267 - 41 = 226, and a window lower than the label gives 0 rather than a
  // negative height.
  if (isMinimized())
    return;
  Label1->move(0, 0);
  MSFlexGrid1->setGeometry(0, Label1->height(), width(), std::max(0, height() - Label1->height()));
}

void frmShowDuplicateData::Fill(dao::Database &db, long index, const clsMediaData &media,
                                long numberOfContaminants, long contaminantNumber,
                                const clsQueryParameters &query, const std::vector<long> &primaryDataColumns,
                                const std::vector<std::string> &fieldNames,
                                const clsDuplicatesData &duplicates,
                                modDatabaseOperations::SampleQueryClause &clause) {
  using namespace modDatabaseOperations;
  // A clause that already has text is used as it stands, and contaminantNumber then plays no part
  // in it. A caller may keep one clause for several presses on the same contaminant but must pass
  // an empty one for another.
  if (clause.Text.empty())
    clause = BuildSampleQueryClause(media, numberOfContaminants, contaminantNumber, query, primaryDataColumns,
                                    fieldNames);
  const long group = duplicates.DuplicateID(index);
  long applied = 0;
  std::shared_ptr<dao::Recordset> members;
  modDuplicates::BuildDuplicateGroupQuery(db, clause, 0, group, primaryDataColumns, fieldNames, applied,
                                          members);
  // The last four fields of the query are left out of the table, so a change to the query's field
  // list must keep those four at the end. With 10 fields, visible is 6, the grid gets 7 columns,
  // and fields 0 to 5 land in columns 1 to 6; column 0 stays blank.
  const int visible = members->Fields().Count() - 4;
  MSFlexGrid1->clear();
  MSFlexGrid1->setColumnCount(visible + 1);
  // Cutting back to the name row drops the rows of an earlier filling, which clear() alone would
  // leave as empty ones.
  MSFlexGrid1->setRowCount(1);
  for (int c = 1; c <= visible; ++c)
    MSFlexGrid1->setItem(0, c, new QTableWidgetItem(QString::fromStdString(members->Fields(c - 1).Name())));
  int row = 0;
  while (!members->Eof()) {
    // The row must exist before setItem can place a cell in it. The first record makes row 1 and a
    // row count of 2, keeping row 0 for the names.
    MSFlexGrid1->setRowCount(++row + 1);
    for (int c = 1; c <= visible; ++c) {
      dao::Value v = members->Fields(c - 1).Value();
      std::string text;
      // A null field becomes an empty cell. Dates and doubles go through the program's own
      // formatting; other kinds use the value's own text.
      if (!v.IsNull())
        text = v.kind() == dao::Value::Kind::Date     ? DateTextOfDayNumber(v.AsDouble())
               : v.kind() == dao::Value::Kind::Double ? GeneralNumberText(v.AsDouble())
                                                      : v.AsString();
      MSFlexGrid1->setItem(row, c, new QTableWidgetItem(QString::fromStdString(text)));
    }
    members->MoveNext();
  }
  members->Close();
  static const char *const rules[4] = {"All duplicate values were considered.",
                                       "Only detected duplicate values were considered.",
                                       "Only the most recent detected value(s) was considered.",
                                       "Only the most recent value(s) was considered."};
  static const char *const values[3] = {"If more than one was available, the maximum value was chosen.",
                                        "If more than one was available, the average value was chosen.",
                                        "If more than one was available, the minimum value was chosen."};
  // Both numbers index the sentence tables, so the order of the texts must follow the codes. A
  // rule of 2 with an option of 0 reads "Only the most recent detected value(s) was considered. If
  // more than one was available, the maximum value was chosen." A code outside its table adds no
  // sentence.
  const long rule = duplicates.DuplicateResolvementID(index), option = duplicates.ValueOption();
  Label1->setText(
      QString::fromStdString(std::string("The following are all duplicates found at the specified point. ") +
                             (rule >= 0 && rule <= 3 ? rules[rule] : "") + " " +
                             (option >= 0 && option <= 2 ? values[option] : "")));
}

void frmShowDuplicateData::ShowDuplicateData(dao::Database &db, long index, const clsMediaData &media,
                                             long numberOfContaminants, long contaminantNumber,
                                             const clsQueryParameters &query,
                                             const std::vector<long> &primaryDataColumns,
                                             const std::vector<std::string> &fieldNames,
                                             const clsDuplicatesData &duplicates,
                                             modDatabaseOperations::SampleQueryClause &clause) {
  Fill(db, index, media, numberOfContaminants, contaminantNumber, query, primaryDataColumns, fieldNames,
       duplicates, clause);
  exec();
}

frmDataEditorProgressForm::frmDataEditorProgressForm(QWidget *parent) : QDialog(parent) {
  modDatabaseOperations::CentreWhenFirstShown(*this);
  setObjectName("frmDataEditorProgressForm");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  resize(439, 65); // 6585 x 975 twips
  auto *column = new QVBoxLayout(this);
  lblMessage = new QLabel(this);
  lblMessage->setObjectName("lblMessage");
  Progress = new QProgressBar(this);
  Progress->setObjectName("Progress");
  column->addWidget(lblMessage);
  column->addWidget(Progress);
}

void frmDataEditorProgressForm::UnloadTheForm() {
  // The flag has to be set first, because close() delivers the close event before it returns and
  // closeEvent would refuse it. It is never cleared, so later closes are accepted too.
  mMayUnload = true;
  close();
}

void frmDataEditorProgressForm::closeEvent(QCloseEvent *event) {
  if (mMayUnload)
    QDialog::closeEvent(event);
  else
    event->ignore();
}
