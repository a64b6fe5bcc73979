#pragma once
// The windows of an append of data into an open project (Tools > Import New Data) answered
// as the analyst answers them.
#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "main/ui/data/ImportWindows.h"
#include "main/ui/data/frmContaminantMatch.h"
#include "main/ui/data/frmFieldMatching.h"

// The analyst's answers to the windows an append into an open project shows, given as each
// window comes up: the file in "Data Import", every proposed column pair in "Column
// Matching", every matched contaminant in the contaminant matching window.
class AppendWindowsAnswered {
public:
  explicit AppendWindowsAnswered(const std::string &file) {
    mTimer.setInterval(10);
    QObject::connect(&mTimer, &QTimer::timeout, [this, file] { Answer(file); });
    mTimer.start();
  }
  std::vector<std::string> answered;

private:
  void Answer(const std::string &file) {
    QWidget *shown = QApplication::activeModalWidget();
    if (!shown || shown == mLast)
      return;
    mLast = shown;
    answered.push_back(shown->objectName().toStdString());
    if (auto *import = qobject_cast<frmImportDataForm *>(shown)) {
      import->txtFileName->setText(QString::fromStdString(file));
      import->cmdOK->click();
    } else if (auto *columns = qobject_cast<frmFieldMatching *>(shown)) {
      columns->cmdAcceptAll->click();
      columns->cmdDone->click();
    } else if (auto *contaminants = qobject_cast<frmContaminantMatch *>(shown)) {
      if (contaminants->Command1[1]->isEnabled())
        contaminants->Command1[1]->click(); // Register All of the matched row
      contaminants->Command1[2]->click();   // Finish: the others are new contaminants
    }
  }
  QTimer mTimer;
  QWidget *mLast = nullptr;
};
