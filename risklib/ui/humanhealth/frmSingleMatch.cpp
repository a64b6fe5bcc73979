#include "risklib/ui/humanhealth/frmSingleMatch.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/modFileFunctions.h"
#include "risklib/humanhealth/SingleMatchSource.h"
#include "risklib/ui/common/WindowPlacement.h"

namespace {

// The working table of the ecological rematch holds its CAS number first and its name
// second, whatever positions the caller hands in.
const std::string kEcologicalRematchTable = "SW_SD_SO AnalyteCas Target";

// The window's messages carry the application's title only.
void Say(const char *text) {
  forms::MsgBox(text, forms::vbOKOnly);
}

QString TrimmedLeft(const QString &text) {
  qsizetype k = 0;
  while (k < text.size() && text[k] == ' ')
    ++k;
  return text.mid(k);
}

// The text of field `position` of the current record; "" for Null. Raises for a position
// outside the fields.
std::string FieldText(const dao::Recordset &records, long position, bool &isNull) {
  const dao::Value value = records.Fields(static_cast<int>(position)).Value();
  isNull = value.IsNull();
  return value.AsString();
}

} // namespace

frmSingleMatch::frmSingleMatch(QWidget *parent) : forms::DialogBase(parent) {
  using plova::PlaceInTwips;
  setObjectName("frmSingleMatch");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(4605), forms::Twips::ToPixels(4725));
  setClosePolicy(ClosePolicy::Hide);
  Label1 = PlaceInTwips(new QLabel(this), 120, 105, 4245, 435);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Text1 = PlaceInTwips(new QLineEdit(this), 180, 585, 4215, 360);
  Text1->setObjectName("Text1");
  List1 = PlaceInTwips(new QListWidget(this), 195, 945, 4215, 3180);
  List1->setObjectName("List1");
  List1->setSelectionMode(QAbstractItemView::SingleSelection);
  Command1[0] = PlaceInTwips(new QPushButton("Select", this), 240, 4200, 1215, 315);
  Command1[0]->setObjectName("Command1_0");
  Command1[1] = PlaceInTwips(new QPushButton("Cancel", this), 1680, 4200, 1335, 315);
  Command1[1]->setObjectName("Command1_1");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 3240, 4200, 1215, 315);
  cmdHelp->setObjectName("cmdHelp");
  Command1[0]->setDefault(true);
  // Code that changes the search text runs the type-ahead too.
  connect(Text1, &QLineEdit::textChanged, this, [this] { AdvanceTextWithListBoxOptions(); });
  connect(List1, &QListWidget::itemSelectionChanged, this, [this] { ListSelectionChanged(); });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { SelectTheEntry(); });
  connect(Command1[0], &QPushButton::clicked, this, [this] { SelectTheEntry(); });
  connect(Command1[1], &QPushButton::clicked, this, [this] { CancelTheChoice(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  // The close box hides the window and clears the choice; only Select sets the flag.
  connect(this, &forms::DialogBase::Closed, this, [this] { ClearResults(); });
  plova::CenterFormOnScreen(*this);
  Label1->setText("To change the analyte double click on the appropriate chemical name.");
  plova::SetHelpContextIds(*this, mRiskHelpContextID);
}

void frmSingleMatch::ClearResults() {
  ReplacementIndex = 0;
  ReplacementName.clear();
  ReplacementCasNumber.clear();
}

void frmSingleMatch::SelectRow(int row) {
  mSuppress = true;
  if (row < 0) {
    List1->clearSelection();
    List1->setCurrentRow(-1, QItemSelectionModel::Clear);
  } else {
    List1->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  }
  mSuppress = false;
}

bool frmSingleMatch::FillTheList() {
  const std::string file =
      SourceFileTitle.empty() ? modFileFunctions::FileNameFromPath(SourceDatabaseName) : SourceFileTitle;
  setWindowTitle(QString::fromStdString("Chemicals from " + file + "."));
  SelectRow(-1);
  List1->clear();
  std::shared_ptr<dao::Database> db;
  std::shared_ptr<dao::Recordset> records;
  try {
    db = singlematch::OpenSourceDatabase(SourceDatabaseName);
    records = singlematch::OpenSourceTable(*db, SourceRecordSetName, false);
  } catch (const vbrt::RtError &) {
    Say("KOVA could not open the toxicological table within the database.");
    ClearResults();
    return false;
  }
  try {
    records->SetIndex("TableIndexer");
  } catch (const vbrt::RtError &) {
    Say("KOVA could not set the index for the toxicological table.");
    return false;
  }
  // One entry per row in row-number order, each keeping its own TableIndexer; a row whose
  // values cannot be read is left out, a Null name reads "".
  try {
    for (records->MoveFirst(); !records->Eof(); records->MoveNext()) {
      try {
        const long key = static_cast<long>(records->Fields("TableIndexer").Value().AsLong());
        bool nameNull = false, casNull = true;
        std::string text = FieldText(*records, mNameField, nameNull);
        if (mCasField >= 0) {
          const std::string cas = FieldText(*records, mCasField, casNull);
          if (!casNull)
            text += "   -   " + cas;
        }
        auto *item = new QListWidgetItem(QString::fromStdString(text), List1);
        item->setData(Qt::UserRole, static_cast<qlonglong>(key));
      } catch (const vbrt::RtError &) {
      }
    }
  } catch (const vbrt::RtError &) {
  }
  records->Close();
  // Every entry that is the contaminant's name becomes the selection; the last one stays.
  const QString name = QString::fromStdString(ChemicalName);
  for (int row = 0; row < List1->count(); ++row)
    if (List1->item(row)->text().compare(name, Qt::CaseInsensitive) == 0)
      SelectRow(row);
  Text1->setText(name);
  AdvanceTextWithListBoxOptions();
  return true;
}

void frmSingleMatch::LaunchRelink() {
  if (FillTheList())
    ShowModal();
}

void frmSingleMatch::AdvanceTextWithListBoxOptions() {
  const QString search = Text1->text();
  const QList<QListWidgetItem *> selected = List1->selectedItems();
  const QString current = selected.isEmpty() ? QString() : TrimmedLeft(selected.front()->text());
  if (search.compare(current, Qt::CaseInsensitive) == 0)
    return;
  for (int row = 0; row < List1->count(); ++row)
    if (List1->item(row)->text().startsWith(search, Qt::CaseInsensitive)) {
      SelectRow(row);
      return;
    }
  SelectRow(-1);
}

void frmSingleMatch::ListSelectionChanged() {
  if (mSuppress)
    return;
  const QList<QListWidgetItem *> selected = List1->selectedItems();
  if (!selected.isEmpty())
    Text1->setText(selected.front()->text());
}

void frmSingleMatch::CancelTheChoice() {
  ClearResults();
  ReplacementWasSelected = false;
  HideWithCancel();
}

void frmSingleMatch::SelectTheEntry() {
  ReplacementCasNumber.clear();
  const QList<QListWidgetItem *> selected = List1->selectedItems();
  if (selected.isEmpty())
    return;
  const long key = static_cast<long>(selected.front()->data(Qt::UserRole).toLongLong());
  const bool ecological = SourceRecordSetName == kEcologicalRematchTable;
  const long nameField = ecological ? 1 : mNameField;
  const long casField = ecological ? 0 : mCasField;
  std::string name, cas;
  try {
    std::shared_ptr<dao::Database> db = singlematch::OpenSourceDatabase(SourceDatabaseName);
    std::shared_ptr<dao::Recordset> records = singlematch::OpenSourceTable(*db, SourceRecordSetName, true);
    records->Seek("=", dao::Value(key));
    if (records->NoMatch())
      vbrt::Raise(3021);
    bool isNull = false;
    name = FieldText(*records, nameField, isNull);
    if (casField >= 0) {
      const std::string text = FieldText(*records, casField, isNull);
      if (!isNull)
        cas = text;
    }
    records->Close();
  } catch (const vbrt::RtError &) {
    // The row is gone (or the source with it): nothing is chosen, the list stays.
    Say("KOVA could not open the toxicological table within the database.");
    return;
  }
  ReplacementIndex = key;
  ReplacementName = name;
  ReplacementCasNumber = cas;
  ReplacementWasSelected = true;
  HideWithOk();
}
