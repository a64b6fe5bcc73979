#pragma once
// The dialog "Set Date Range": a From and a To date, each checked to be a date; the
// earlier goes to From.
#include <QString>

#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmDateIntervalChange : public forms::DialogBase {
  Q_OBJECT
public:
  frmDateIntervalChange();
  // Shows the dialog with the data's date range and the current dates; on OK the two
  // dates take the dialog's texts and `ok` is true.
  void ShowDateChangeForm(const QString &earliest, const QString &latest, QString &startingDate,
                          QString &endingDate, bool &ok);
  void UnloadDateChangeForm();
  // OK: both texts must be dates; they are ordered and rewritten as the program writes dates.
  void Command1_Click();
  // A date text as the program writes dates, year-month-day (2021-03-05), as the data's own
  // date range and every list of dates show them; a text that is no date stays as it is.
  static QString WrittenDate(const QString &text);
  void Command2_Click();

  QLabel *Label1;
  QLineEdit *txtFrom;
  QLineEdit *txtTo;
  QPushButton *Command1;
  QPushButton *Command2;
  QPushButton *cmdHelp;
};
