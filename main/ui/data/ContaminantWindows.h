#pragma once
// The Contaminant Manager (include or exclude contaminants medium by medium) and the
// choice of one included contaminant to rematch.
#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class clsAnalysisTypes;
class clsMediaData;
namespace dao {
class Database;
}

// The per-contaminant state the two windows work on (the program-wide lists).
struct ContaminantLists {
  std::vector<std::string> &names;                // by contaminant number
  std::vector<bool> &included;                    // by contaminant number
  const std::vector<std::vector<long>> &ofMedium; // [medium][k]: k-th contaminant of the medium
  const std::vector<long> &perMedium;             // number of contaminants of each medium
  std::vector<long> &includedPerMedium;           // included contaminants of each medium
  const clsMediaData &media;
};

class frmContaminantInclusionForm : public QDialog {
  Q_OBJECT
public:
  frmContaminantInclusionForm(ContaminantLists lists, QWidget *parent = nullptr);
  void LoadMediaComboBox();
  void UpdateInclusionBoxes(long medium);
  void Exclude();
  void Include();

  QComboBox *cmbMediaTypes;
  QListWidget *ListOfIncludedContaminants, *ListOfUnincludedContaminants;
  QPushButton *Command1_0, *Command1_1, *Command2, *cmdHelp;

private:
  long ShownMedium() const;
  ContaminantLists mLists;
  std::vector<long> mRowMedium, mIncludedNumbers, mExcludedNumbers;
};

class frmShowAllContaminants : public QDialog {
  Q_OBJECT
public:
  explicit frmShowAllContaminants(QWidget *parent = nullptr);
  void ShowTheForm(const std::vector<std::string> &names, const std::vector<std::vector<long>> &ofMedium,
                   const std::vector<bool> &included, long suggestedMedium, const clsAnalysisTypes &types,
                   const std::vector<long> &perMedium, const clsMediaData &media, long suggestedContaminant,
                   bool &ok, long &chosen);
  // ShowTheForm without the modal display.
  void Prepare(const std::vector<std::string> &names, const std::vector<std::vector<long>> &ofMedium,
               const std::vector<bool> &included, long suggestedMedium, const clsAnalysisTypes &types,
               const std::vector<long> &perMedium, const clsMediaData &media, long suggestedContaminant);
  void LoadMediaComboBox(const clsAnalysisTypes &types, const clsMediaData &media, long suggestedMedium);
  void UpdateInclusionBoxes(long medium);
  void OkClicked();
  bool OkFlag() const { return mOk; }
  long Chosen() const { return mChosen; }
  void UnloadTheForm();

  QComboBox *cmbMedia;
  QListWidget *List1;
  QPushButton *cmdOK, *cmdCancel;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  std::vector<std::string> mNames;
  std::vector<std::vector<long>> mOfMedium;
  std::vector<bool> mIncluded;
  std::vector<long> mPerMedium, mRowMedium, mSortedNumbers;
  std::string mSuggestedName;
  bool mOk = false, mUnloadAnyway = false;
  long mChosen = 0;
};
