// The data query step: date ranges, duplicate and non-detect rules, the lognormal
// assumption and the registered-contaminants preference.
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "main/core/DatabaseTransaction.h"
#include "main/core/Session.h"
#include "main/core/StoreFailure.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDuplicates.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/AnalysisTypeChange.h"
#include "main/ui/StepForms.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/StoreFailureShown.h"
#include "main/ui/frmDateIntervalChange.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/RtError.h"

namespace {
// Selects a list's first entry and lets its handler run even when that entry was already
// selected: the list's contents may have changed beneath the selection.
void SelectFirstEntry(QComboBox &list) {
  if (list.count() == 0)
    return;
  auto *combo = qobject_cast<forms::FormsComboBox *>(&list);
  if (combo && list.currentIndex() == 0)
    emit combo->Click();
  else
    list.setCurrentIndex(0);
}

// Runs the data query, passing over what it cannot show; a failed store ends it.
void RunDataQuery(const std::function<void()> &query) {
  kova::IgnoreErrorsButFailedStores([&] {
    if (query)
      query();
  });
}

// After a failed store of a new non-detect choice the data are queried again under the choice
// the project still holds, so that the samples shown are those of that choice. The project
// keeps nothing of this query: its transaction is never committed.
void QueryAgainUnderTheStoredChoice(const std::function<void()> &query) {
  const kova::DatabaseTransaction discarded;
  RunDataQuery(query);
}

// Two date texts of the same day.
bool SameDay(const QString &a, const std::string &b) {
  return modDatabaseOperations::SameDay(a.toStdString(), b);
}

} // namespace

void frmStepDataEntry::wireHandlers() {
  NewDataQuery = [] {
    if (CurrentStepPanelHost().StepPanelIsLoaded())
      CurrentStepPanelHost().NewDataQuery();
  };
  AskForDateRange = [](QString &start, QString &end) {
    frmDateIntervalChange dialog;
    bool ok = false;
    dialog.ShowDateChangeForm(QString::fromStdString(kova::CurrentSession().Settings().minimumDate),
                              QString::fromStdString(kova::CurrentSession().Settings().maximumDate), start,
                              end, ok);
    dialog.UnloadDateChangeForm();
    return ok;
  };
  // A new data query shows the first step again, which stores the step settings: the
  // handlers that run one tell a failed store once. The list's delete and the log-normal
  // choice only change the step's own values.
  auto guarded = [](auto handler) { return [handler] { vbrt::IgnoreErrors(handler); }; };
  auto storing = [](auto handler) { return [handler] { ui::RunTellingAFailedStore(handler); }; };
  connect(ctlAs<forms::FormsComboBox>("cmbRecentDates"), &forms::FormsComboBox::Click, this,
          storing([this] { cmbRecentDates_Click(); }));
  connect(ctlAs<QAbstractButton>("Command6"), &QAbstractButton::clicked, this,
          storing([this] { Command6_Click(); }));
  connect(ctlAs<QAbstractButton>("Command7"), &QAbstractButton::clicked, this,
          guarded([this] { Command7_Click(); }));
  connect(ctlAs<forms::FormsOptionButton>("optAllDates"), &forms::FormsOptionButton::Click, this,
          storing([this] { optAllDates_Click(); }));
  connect(ctlAs<forms::FormsOptionButton>("optDateRange"), &forms::FormsOptionButton::Click, this,
          storing([this] { optDateRange_Click(); }));
  for (int i : members("optDuplicate"))
    connect(ctlAs<forms::FormsOptionButton>("optDuplicate", i), &forms::FormsOptionButton::Click, this,
            storing([this, i] { optDuplicate_Click(i); }));
  for (int i : members("optValue"))
    connect(ctlAs<forms::FormsOptionButton>("optValue", i), &forms::FormsOptionButton::Click, this,
            storing([this, i] { optValue_Click(i); }));
  for (int i : members("NonDetectOption"))
    connect(ctlAs<forms::FormsOptionButton>("NonDetectOption", i), &forms::FormsOptionButton::Click, this,
            storing([this, i] { NonDetectOption_Click(i); }));
  connect(ctlAs<forms::FormsCheckBox>("chkAssumeLogNormal"), &forms::FormsCheckBox::Click, this,
          guarded([this] { chkAssumeLogNormal_Click(); }));
  connect(ctlAs<forms::FormsCheckBox>("chkIncludeOnlyRegisteredContaminants"), &forms::FormsCheckBox::Click,
          this, storing([this] { chkIncludeOnlyRegisteredContaminants_Click(); }));
  ctlAs<forms::FormsOptionButton>("optAllDates")->setChecked(true);
  ctlAs<forms::FormsOptionButton>("optValue", 0)->setChecked(true);
}

// The dates of a chosen entry, the analyst's own range or the "(All)" one, become the query's.
void frmStepDataEntry::takeDates(const QString &start, const QString &end, bool theAnalysts) {
  const std::shared_ptr<clsQueryParameters> query = kova::CurrentSession().Records().queryParameters;
  if (!query)
    return;
  const std::string formerStart = query->StartingDate(), formerEnd = query->EndingDate();
  const bool formerAnalysts = query->RangeIsTheAnalysts();
  const bool changed = start.toStdString() != formerStart || end.toStdString() != formerEnd;
  query->setStartingDate(start.toStdString());
  query->setEndingDate(end.toStdString());
  query->setRangeIsTheAnalysts(theAnalysts);
  if (changed && query->QueryByDate())
    QueryUnderANewChoice([query, formerStart, formerEnd, formerAnalysts] {
      query->setStartingDate(formerStart);
      query->setEndingDate(formerEnd);
      query->setRangeIsTheAnalysts(formerAnalysts);
    });
}

// A new choice of the data query stays only when the query it starts is stored: after a
// failed store the former choice is back, in the record and in the window, the data are
// queried again under it (nothing of that query is kept), and the failure goes on to be told.
void frmStepDataEntry::QueryUnderANewChoice(const std::function<void()> &restoreFormerChoice) {
  if (!NewDataQuery)
    return;
  try {
    NewDataQuery();
  } catch (const kova::StoreFailure &) {
    restoreFormerChoice();
    QueryAgainUnderTheStoredChoice(NewDataQuery);
    throw;
  }
}

// Selects the date option of the choice without running its handler.
void frmStepDataEntry::ShowDateChoice(bool queryByDate) {
  mSettingUpDates = true;
  if (auto *option = ctlAs<forms::FormsOptionButton>(queryByDate ? "optDateRange" : "optAllDates"))
    option->SetValue(true);
  mSettingUpDates = false;
}

// The start and end date of a line of the list, the first line's " (All)" dropped; false when
// the line holds no dates.
bool frmStepDataEntry::LineDates(int line, QString &start, QString &end) const {
  auto *list = ctlAs<forms::FormsComboBox>("cmbRecentDates");
  if (line < 0 || line >= list->count())
    return false;
  QString text = list->itemText(line);
  if (line == 0 && text.endsWith(" (All)"))
    text.chop(6);
  const int first = text.indexOf(' ');
  const int last = text.lastIndexOf(' ');
  if (first < 0)
    return false;
  start = text.left(first);
  end = text.mid(last + 1);
  // Dates reach the data query only as dates; a line that holds none is passed over.
  return vbrt::IsDate(start.toStdString()) && vbrt::IsDate(end.toStdString());
}

void frmStepDataEntry::cmbRecentDates_Click() {
  auto *list = ctlAs<forms::FormsComboBox>("cmbRecentDates");
  const int index = list->currentIndex();
  if (index < 0)
    return;
  list->setToolTip(list->itemText(index));
  QString start, end;
  // Every line after the first is a range the analyst added.
  if (LineDates(index, start, end))
    takeDates(start, end, index > 0);
}

// The line that holds the query's dates: among the analyst's lines first when the query is
// theirs, else the "(All)" line first; -1 when none does.
int frmStepDataEntry::LineOfTheDateQuery(const clsQueryParameters &query) const {
  const int count = ctlAs<forms::FormsComboBox>("cmbRecentDates")->count();
  std::vector<int> order;
  for (int line = 1; line < count; ++line)
    order.push_back(line);
  order.insert(query.RangeIsTheAnalysts() ? order.end() : order.begin(), 0);
  for (const int line : order) {
    QString start, end;
    if (LineDates(line, start, end) && SameDay(start, query.StartingDate()) &&
        SameDay(end, query.EndingDate()))
      return line;
  }
  return -1;
}

void frmStepDataEntry::ShowTheDateQuery(const std::vector<std::string> &recentQueries) {
  auto *list = ctlAs<forms::FormsComboBox>("cmbRecentDates");
  const QSignalBlocker quiet(list);
  FillRecentTimeIntervalComboBox(recentQueries);
  const std::shared_ptr<clsQueryParameters> query = kova::CurrentSession().Records().queryParameters;
  if (!query || list->count() == 0)
    return;
  const int line = LineOfTheDateQuery(*query);
  list->SetListIndex(std::max(line, 0));
  list->setToolTip(list->currentText());
  QString start, end;
  if (line < 0 && LineDates(0, start, end)) {
    query->setStartingDate(start.toStdString());
    query->setEndingDate(end.toStdString());
  }
  query->setRangeIsTheAnalysts(line > 0);
}

void frmStepDataEntry::UpdateRecentDateComboBox(const QString &startingDate, const QString &endingDate) {
  auto *list = ctlAs<forms::FormsComboBox>("cmbRecentDates");
  const QString line = frmDateIntervalChange::WrittenDate(startingDate) + " to " +
                       frmDateIntervalChange::WrittenDate(endingDate);
  for (int i = 0; i < list->count(); ++i)
    if (list->itemText(i) == line) {
      list->SetListIndex(i);
      return;
    }
  list->AddItem(line);
  list->SetListIndex(list->count() - 1);
}

void frmStepDataEntry::FillRecentTimeIntervalComboBox(const std::vector<std::string> &recentQueries) {
  auto *list = ctlAs<forms::FormsComboBox>("cmbRecentDates");
  list->Clear();
  for (size_t i = 1; i < recentQueries.size(); ++i)
    list->AddItem(QString::fromStdString(recentQueries[i]));
  if (list->count() > 0)
    list->SetListIndex(0);
}

void frmStepDataEntry::UpdateRecentQueryDateArray(std::vector<std::string> &recentQueries) const {
  auto *list = ctlAs<forms::FormsComboBox>("cmbRecentDates");
  recentQueries.assign(1, std::string());
  for (int i = 0; i < list->count(); ++i)
    recentQueries.push_back(list->itemText(i).toStdString());
}

void frmStepDataEntry::Command6_Click() {
  if (!kova::CurrentSession().Records().queryParameters || !AskForDateRange)
    return;
  QString start = QString::fromStdString(kova::CurrentSession().Records().queryParameters->StartingDate());
  QString end = QString::fromStdString(kova::CurrentSession().Records().queryParameters->EndingDate());
  if (!AskForDateRange(start, end))
    return;
  takeDates(start, end, true);
  UpdateRecentDateComboBox(start, end);
  UpdateRecentQueryDateArray(kova::CurrentSession().Settings().recentDateQueries);
}

void frmStepDataEntry::Command7_Click() {
  auto *list = ctlAs<forms::FormsComboBox>("cmbRecentDates");
  const int p = list->currentIndex();
  if (p < 0)
    return; // nothing selected: nothing to delete
  if (p == 0) {
    forms::MsgBox("You cannot delete the default date range.", forms::vbOKOnly);
    return;
  }
  list->RemoveItem(p);
  list->SetListIndex(std::min(p, list->count() - 1));
  UpdateRecentQueryDateArray(kova::CurrentSession().Settings().recentDateQueries);
}

void frmStepDataEntry::optAllDates_Click() {
  const std::shared_ptr<clsQueryParameters> query = kova::CurrentSession().Records().queryParameters;
  if (mSettingUpDates || kova::CurrentSession().CurrentContaminant() < 1 || !query || !query->QueryByDate())
    return;
  query->setQueryByDate(false);
  QueryUnderANewChoice([this, query] {
    query->setQueryByDate(true);
    ShowDateChoice(true);
  });
}

void frmStepDataEntry::optDateRange_Click() {
  const std::shared_ptr<clsQueryParameters> query = kova::CurrentSession().Records().queryParameters;
  if (mSettingUpDates || kova::CurrentSession().CurrentContaminant() < 1 || !query)
    return;
  const bool former = query->QueryByDate();
  query->setQueryByDate(true);
  QueryUnderANewChoice([this, query, former] {
    query->setQueryByDate(former);
    ShowDateChoice(former);
  });
}

void frmStepDataEntry::optDuplicate_Click(int index) {
  ChooseDuplicateOption(&clsDuplicatesData::DuplicateReductionOption,
                        &clsDuplicatesData::setDuplicateReductionOption, index);
}

void frmStepDataEntry::optValue_Click(int index) {
  ChooseDuplicateOption(&clsDuplicatesData::ValueOption, &clsDuplicatesData::setValueOption, index);
}

// One of the duplicates frame's two choices (which value of a duplicate group, and how it is
// reduced), given by its getter and setter.
void frmStepDataEntry::ChooseDuplicateOption(long (clsDuplicatesData::*option)() const,
                                             void (clsDuplicatesData::*setOption)(long), int index) {
  const std::shared_ptr<clsDuplicatesData> duplicates = kova::CurrentSession().Records().duplicatesData;
  if (mSettingUpDuplicates || !duplicates)
    return;
  const long former = ((*duplicates).*option)();
  ((*duplicates).*setOption)(index);
  QueryUnderANewChoice([this, duplicates, setOption, former] {
    ((*duplicates).*setOption)(former);
    SetUpDuplicatesFrame(*duplicates);
  });
}

void frmStepDataEntry::NonDetectOption_Click(int index) {
  if (!mHasDetectColumn || mSettingUpNonDetects)
    return;
  const std::shared_ptr<dao::Database> project = kova::CurrentSession().ProjectDatabase();
  if (!project) {
    RunDataQuery(NewDataQuery);
    return;
  }
  // The choice and the data query it starts are stored together or not at all.
  long former = -1;
  bool queried = false;
  try {
    kova::DatabaseTransaction transaction;
    kova::Storing([&] {
      former = modDatabaseOperations::ReadNonDetectOption(*project);
      modDatabaseOperations::WriteNonDetectOption(*project, index);
    });
    queried = true;
    RunDataQuery(NewDataQuery);
    kova::Storing([&] { transaction.Commit(); });
  } catch (const kova::StoreFailure &) {
    if (former >= 0)
      SetUpNonDetectsFrame(true, former);
    if (queried)
      QueryAgainUnderTheStoredChoice(NewDataQuery);
    throw;
  }
}

void frmStepDataEntry::SetUpDuplicatesFrame(clsDuplicatesData &d) {
  mSettingUpDuplicates = true;
  vbrt::IgnoreErrors([&] { ctl("optDuplicate", 1)->setEnabled(d.DetectOptionIsAvailable()); });
  vbrt::IgnoreErrors(
      [&] { ctl("optDuplicate", 2)->setEnabled(d.DetectOptionIsAvailable() && d.DateOptionIsAvailable()); });
  vbrt::IgnoreErrors([&] { ctl("optDuplicate", 3)->setEnabled(d.DateOptionIsAvailable()); });
  if (auto *o =
          ctlAs<forms::FormsOptionButton>("optDuplicate", static_cast<int>(d.DuplicateReductionOption())))
    o->SetValue(true);
  if (auto *o = ctlAs<forms::FormsOptionButton>("optValue", static_cast<int>(d.ValueOption())))
    o->SetValue(true);
  mSettingUpDuplicates = false;
}

void frmStepDataEntry::SetUpNonDetectsFrame(bool hasDetectColumn, long choice) {
  mSettingUpNonDetects = true;
  mHasDetectColumn = hasDetectColumn;
  for (int i : members("NonDetectOption"))
    ctl("NonDetectOption", i)->setEnabled(hasDetectColumn);
  ctl("NonDetectFrame")->setEnabled(hasDetectColumn);
  if (auto *o =
          ctlAs<forms::FormsOptionButton>("NonDetectOption", hasDetectColumn ? static_cast<int>(choice) : 2))
    o->SetValue(true);
  mSettingUpNonDetects = false;
}

void frmStepDataEntry::chkIncludeOnlyRegisteredContaminants_Click() {
  if (kova::CurrentSession().ProjectFileName().empty() || CurrentStepPanelHost().FillingInTheForm())
    return;
  kova::CurrentSession().Settings().showOnlyRegisteredContaminants =
      ctlAs<forms::FormsCheckBox>("chkIncludeOnlyRegisteredContaminants")->Value() == forms::vbChecked;
  StepPanelHost &host = CurrentStepPanelHost();
  if (!host.MainFormIsLoaded())
    return;
  // The preference decides which contaminants the analysis takes in, so the data name
  // list is rebuilt under it and starts again at its first name.
  if (QComboBox *analytes = host.AnalyteList()) {
    controlpanel::ChangeTheAnalysisType(*analytes);
    SelectFirstEntry(*analytes);
  }
  host.ApplyCommandState();
  if (host.StepPanelIsLoaded())
    host.ClickStep(1);
}

void frmStepDataEntry::chkAssumeLogNormal_Click() {
  if (kova::CurrentSession().ProjectFileName().empty())
    return;
  auto *box = ctlAs<forms::FormsCheckBox>("chkAssumeLogNormal");
  CurrentAnalyteData &state = kova::CurrentSession().Analyte();
  std::vector<bool> &logTransformed = kova::CurrentSession().Contaminants().logTransformed;
  auto setFlag = [&](bool on) {
    if (kova::CurrentSession().CurrentContaminant() >= 0) {
      if (logTransformed.size() <= static_cast<size_t>(kova::CurrentSession().CurrentContaminant()))
        logTransformed.resize(static_cast<size_t>(kova::CurrentSession().CurrentContaminant()) + 1, false);
      logTransformed[static_cast<size_t>(kova::CurrentSession().CurrentContaminant())] = on;
    }
  };
  const bool checked = box->Value() == forms::vbChecked;
  setFlag(checked);
  if (checked)
    for (size_t i = 1; i < state.sampleValues.size(); ++i)
      if (state.sampleValues[i] <= 0) {
        forms::MsgBox(
            "You may not assume a log normal distribution as some data values are less than or equal to "
            "zero.  KOVA is now turning off this assumption.",
            forms::vbOKOnly);
        box->SetValue(forms::vbUnchecked);
        setFlag(false);
        break;
      }
  if (CurrentStepPanelHost().MainFormIsLoaded())
    CurrentStepPanelHost().ApplyCommandState();
}
