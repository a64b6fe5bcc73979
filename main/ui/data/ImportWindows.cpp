#include "main/ui/data/ImportWindows.h"

#include "main/core/modMiscellaneousCode.h"
#include "main/data/modDatabaseOperations.h"
#include "main/ui/WindowKeys.h"
#include "main/ui/data/WindowCentring.h"
#include "main/ui/modMiscellaneousCodeWindows.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

const char *const kMediaWarning =
    "Warning:  If you do not select a media identification column, KOVA will assign a default data type of "
    "BASIC. If "
    "later you wish to use the human health or ecological risk models, you will need to specify one of the "
    "standard "
    "media types (soil, surfacewater etc.) Do you wish to stop and specify a media column now?";

const char *const kDateFormsNote =
    "Dates are read in two forms: year-month-day (2024-03-07) and, with slashes, month/day/year "
    "(03/07/2024 is 7 March 2024, not 3 July). A time of day may follow (14:30; with slashes also "
    "2:30 PM).";

namespace {
const char *const kImportFilter =
    "Comma Delimited (.csv)|*.csv|Microsoft Access (.mdb)|*.mdb|All Files (*.*)|*.*|";

QPushButton *Button(QWidget *parent, const char *name, const char *text) {
  auto *b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

} // namespace

bool PickTableFromDatabase(const std::string &path, std::string &table) {
  QStringList tables;
  try {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, true);
    for (const auto &def : db->TableDefs())
      if (def->Name().rfind("MSys", 0) != 0)
        tables << QString::fromStdString(def->Name());
  } catch (const vbrt::RtError &e) {
    forms::MsgBox(QString::fromStdString("The database " + path + " could not be read (" + e.Description() +
                                         ").  Terminating import."),
                  forms::vbOKOnly, QString());
    return false;
  }
  if (tables.isEmpty()) {
    forms::MsgBox("There are no tables in this database.  Terminating import.", forms::vbOKOnly, QString());
    return false;
  }
  bool ok = false;
  QString chosen = QInputDialog::getItem(nullptr, "Select a Recordset",
                                         QString::fromStdString("Select a table from " + path + "."), tables,
                                         0, false, &ok);
  table = chosen.toStdString();
  return ok && !table.empty();
}

frmImportDataForm::frmImportDataForm(QWidget *parent) : QDialog(parent) {
  modDatabaseOperations::CentreWhenFirstShown(*this);
  setObjectName("frmImportDataForm");
  setWindowTitle("Data Import");
  setProperty("HelpContextID", 1006);
  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel("The data file you want to import is  . . .", this), 0, 0, 1, 3);
  txtFileName = new QLineEdit(this);
  txtFileName->setObjectName("txtFileName");
  cmdBrowse = Button(this, "cmdBrowse", "Browse");
  cmdOK = Button(this, "cmdOK", "OK");
  cmdCancel = Button(this, "cmdCancel", "Cancel");
  cmdHelp = Button(this, "cmdHelp", "Help");
  grid->addWidget(txtFileName, 1, 0, 1, 2);
  grid->addWidget(cmdBrowse, 1, 2);
  grid->addWidget(cmdOK, 2, 0);
  grid->addWidget(cmdCancel, 2, 1);
  grid->addWidget(cmdHelp, 2, 2);
  windowkeys::WireHelpButton(*cmdHelp);
  connect(cmdBrowse, &QPushButton::clicked, this, [this] {
    QString chosen = QFileDialog::getOpenFileName(this, QString(), txtFileName->text(),
                                                  "Comma Delimited (.csv) (*.csv);;Microsoft Access (.mdb) "
                                                  "(*.mdb);;All Files (*.*) (*)");
    if (!chosen.isEmpty())
      txtFileName->setText(chosen);
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    mConfirmed = false;
    hide();
  });
}

void frmImportDataForm::FillInFileNames() {
  txtFileName->setText(QString::fromStdString(mPath));
}

bool frmImportDataForm::OkClicked() {
  using namespace modDatabaseOperations;
  mPath = txtFileName->text().toStdString();
  mConfirmed = false;
  modMiscellaneousCode::CheckChosenFile("csv", mPath, false, mConfirmed);
  if (mConfirmed)
    DetermineImportFileType(mPath, mType, mConfirmed);
  mTable.clear();
  if (mConfirmed && mType == kImportDatabaseTable)
    mConfirmed = PickTableFromDatabase(mPath, mTable);
  if (mConfirmed) {
    try {
      ReadImportColumnNames(mPath, mType, mTable, mColumns, mNames, mConfirmed);
    } catch (const vbrt::RtError &error) {
      forms::MsgBox(QString::fromStdString("An error (" + error.Description() +
                                           ") has occurred in checking the selected csv file."),
                    forms::vbOKOnly);
      mConfirmed = false;
    }
  }
  if (mConfirmed)
    CheckImportHeaderNames(mNames, mConfirmed);
  if (mConfirmed)
    hide();
  return mConfirmed;
}

void frmImportDataForm::ShowTheForm(std::string &fileToImport, std::string &importTableName, long &fileType,
                                    long &numberOfColumns, std::vector<std::string> &columnNames, bool &ok) {
  if (fileToImport.empty())
    fileToImport = QDir::currentPath().toStdString() + "/";
  mPath = fileToImport;
  FillInFileNames();
  exec();
  ok = mConfirmed;
  if (!ok)
    return;
  fileToImport = mPath;
  importTableName = mTable;
  fileType = mType;
  numberOfColumns = mColumns;
  columnNames = mNames;
}

void ColumnRoleLists::Create(QWidget *window) {
  auto *grid = new QGridLayout(window);
  auto *intro =
      new QLabel("KOVA has found the following columns of data in your file. These columns need to be "
                 "matched to information types  required (*) or  useful during analysis.",
                 window);
  intro->setWordWrap(true);
  grid->addWidget(intro, 0, 0, 1, 2);
  auto *h1 = new QLabel("Information Category", window), *h2 = new QLabel("Column Headers", window);
  QFont bold = h1->font();
  bold.setBold(true);
  h1->setFont(bold);
  h2->setFont(bold);
  grid->addWidget(h1, 1, 0);
  grid->addWidget(h2, 1, 1);
  // Roles in screen order with their captions.
  const std::pair<int, const char *> rows[9] = {
      {2, "Easting*"}, {3, "Northing*"},        {4, "Depth*"},   {1, "CAS Number"}, {0, "Contaminant Name*"},
      {5, "Values*"},  {6, "Detect Qualifier"}, {7, "Media Id"}, {8, "Date"}};
  int line = 2;
  for (auto [role, caption] : rows) {
    auto *box = new QComboBox(window);
    box->setObjectName(QString("Combo1_%1").arg(role));
    Combo1[static_cast<std::size_t>(role)] = box;
    grid->addWidget(new QLabel(caption, window), line, 0);
    grid->addWidget(box, line++, 1);
  }
  // Slash dates are read month first whatever the desktop's settings: said where the Date
  // column is chosen, so that a day-first file is not taken for other dates in silence.
  auto *dates = new QLabel(kDateFormsNote, window);
  dates->setObjectName("lblDateForms");
  dates->setWordWrap(true);
  grid->addWidget(dates, line, 0, 1, 2);
}

void ColumnRoleLists::Fill(long numberOfColumns, const std::vector<std::string> &names) {
  mColumns = numberOfColumns;
  const bool offersNone[9] = {false, true, false, false, true, false, true, true, true};
  const int defaults[9] = {4, 3, 0, 1, 2, 5, 6, 7, 8};
  for (int r = 0; r < 9; ++r) {
    QComboBox *box = Combo1[static_cast<std::size_t>(r)];
    box->clear();
    for (long i = 1; i <= numberOfColumns; ++i)
      box->addItem(QString::fromStdString(names.at(static_cast<std::size_t>(i))));
    if (offersNone[r])
      box->addItem("(None)");
  }
  // Defaults in the order Easting, Northing, Depth, CAS, Name, Value, Detect, Media, Date;
  // an entry past the end of a list selects its first entry.
  for (int r : {2, 3, 4, 1, 0, 5, 6, 7, 8}) {
    QComboBox *box = Combo1[static_cast<std::size_t>(r)];
    box->setCurrentIndex(defaults[r] < box->count() ? defaults[r] : 0);
  }
}

std::vector<long> ColumnRoleLists::Selection() const {
  std::vector<long> selection(9, -1);
  for (int r = 0; r < 9; ++r)
    selection[static_cast<std::size_t>(r)] = Combo1[static_cast<std::size_t>(r)]->currentIndex() + 1;
  return selection;
}

bool ColumnRoleLists::MediaIsNone() const {
  return Combo1[7]->currentText() == "(None)";
}

frmColumnDefinitionsForm2::frmColumnDefinitionsForm2(QWidget *parent) : QDialog(parent) {
  modDatabaseOperations::CentreWhenFirstShown(*this);
  setObjectName("frmColumnDefinitionsForm2");
  setWindowTitle("Matching Headers with Categories");
  setProperty("HelpContextID", 1006);
  Roles.Create(this);
  cmdOK = Button(this, "cmdOK", "OK");
  cmdCancel = Button(this, "cmdCancel", "Cancel");
  cmdHelp = Button(this, "cmdHelp", "Help");
  auto *grid = static_cast<QGridLayout *>(layout());
  grid->addWidget(cmdOK, 12, 0);
  grid->addWidget(cmdCancel, 12, 1);
  grid->addWidget(cmdHelp, 13, 1);
  windowkeys::WireHelpButton(*cmdHelp);
  connect(cmdOK, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    mConfirmed = false;
    hide();
  });
}

void frmColumnDefinitionsForm2::Prepare(long numberOfColumns, const std::vector<std::string> &columnNames) {
  mConfirmed = false;
  mColumns = numberOfColumns;
  Roles.Fill(numberOfColumns, columnNames);
}

bool frmColumnDefinitionsForm2::OkClicked() {
  mChoice = Roles.Selection();
  mConfirmed = true;
  if (Roles.MediaIsNone())
    mConfirmed = forms::MsgBox(kMediaWarning, forms::vbYesNoCancel) == forms::vbNo;
  if (mConfirmed)
    hide();
  return mConfirmed;
}

void frmColumnDefinitionsForm2::Finish(std::vector<long> &primaryDataColumns, bool &ok) const {
  ok = mConfirmed;
  if (!ok)
    return;
  primaryDataColumns.assign(9, -1);
  for (std::size_t r = 0; r < 9; ++r)
    primaryDataColumns[r] = mChoice[r] > mColumns ? -1 : mChoice[r];
}

void frmColumnDefinitionsForm2::ShowTheForm(std::vector<long> &primaryDataColumns, long numberOfColumns,
                                            const std::vector<std::string> &columnNames, bool &ok) {
  Prepare(numberOfColumns, columnNames);
  exec();
  Finish(primaryDataColumns, ok);
}

frmChoicesForDetectFieldDiscrepencies::frmChoicesForDetectFieldDiscrepencies(QWidget *parent)
    : QDialog(parent) {
  modDatabaseOperations::CentreWhenFirstShown(*this);
  setObjectName("frmChoicesForDetectFieldDiscrepencies");
  setWindowTitle("Resolving Detect Columns");
  setProperty("HelpContextID", 1006);
  auto *column = new QVBoxLayout(this);
  lblMessage = new QLabel(this);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setWordWrap(true);
  column->addWidget(lblMessage);
  const char *captions[4] = {"Stop import process", "Return To column matching", "Assume all are detected.",
                             "Assume all are non-detects."};
  for (int i = 0; i < 4; ++i) {
    optChoice[static_cast<std::size_t>(i)] = new QRadioButton(captions[i], this);
    optChoice[static_cast<std::size_t>(i)]->setObjectName(QString("optChoice_%1").arg(i));
    column->addWidget(optChoice[static_cast<std::size_t>(i)]);
  }
  optChoice[0]->setChecked(true);
  cmdOK = Button(this, "cmdOK", "OK");
  cmdHelp = Button(this, "cmdHelp", "Help");
  column->addWidget(cmdOK);
  column->addWidget(cmdHelp);
  windowkeys::WireHelpButton(*cmdHelp);
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    mClosedByOK = true;
    hide();
  });
}

long frmChoicesForDetectFieldDiscrepencies::Choice() const {
  if (!mClosedByOK || optChoice[0]->isChecked())
    return 1;
  if (optChoice[2]->isChecked())
    return 2;
  if (optChoice[3]->isChecked())
    return 3;
  return 4;
}

void frmChoicesForDetectFieldDiscrepencies::ShowTheForm(const std::string &labelCaption, long &choiceId) {
  lblMessage->setText(QString::fromStdString(labelCaption));
  mClosedByOK = false;
  exec();
  choiceId = Choice();
}
