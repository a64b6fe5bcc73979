#pragma once
// What the two browse dialogs share: the analyst picks a medium (its option button reads the
// analytes of that medium's benchmark table in the outside ecological database the caller
// opened, shown sorted without regard to letter case, repeats kept) and one or more of
// its analytes. OK hands them back; "Done" or the close box ends the browsing.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace dao {
class Database;
}

class EcoBrowseDialog : public forms::DialogBase {
public:
  struct Style {
    const char *objectName, *caption, *description;
    int width, height;
    long helpContextId;
    bool severalAnalytes;
    // Places (left, top, width, height in twips) of the description, the frame and the
    // list; the buttons' top and lefts.
    int label[4], frame[4], list[4], buttonTop, buttonLefts[3];
  };
  EcoBrowseDialog(const Style &style, QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mStyle.helpContextId; }
  void setDatabase(dao::Database &database) { mDatabase = &database; }
  long MediaType() const { return mMediaType; }
  void setMediaType(long medium) { mMediaType = medium; }
  // The chosen analytes in list order, from index 1 (entry 0 empty).
  const std::vector<std::string> &SelectedAnalytes() const { return mSelected; }
  bool BrowseCanceled() const { return mCanceled; }
  // Whether the last reading of an analyte list succeeded.
  bool Ok() const { return mOk; }

  // Reads the list of a medium (1, 2, 4, 5) as its option button does.
  void ReadAnalytesOf(long medium);

  QLabel *lblDescription;
  QRadioButton *optSurfaceWaterSelect, *optSedimentSelect, *optSoilSelect, *optBiotaSelect;
  QListWidget *lstAnalyteList;
  QPushButton *cmdOK, *cmdCancel, *cmdHelp;

protected:
  QRadioButton *OptionOf(long medium) const;
  void Prepare();
  void FormUnload() override;
  Style mStyle;
  dao::Database *mDatabase = nullptr;
  long mMediaType = 0;
  bool mOk = false, mCanceled = false;

private:
  void Confirm();
  std::vector<std::string> mSelected{std::string()};
};

// Browses the outside file in a dialog of the kind given, first on the medium given: shows it
// until the analyst ends the browsing, hands each choice to `chosen`, then unloads it.
template <class Browse>
void BrowseUntilDone(long mediumId, dao::Database &file,
                     const std::function<void(const EcoBrowseDialog &browse)> &chosen) {
  Browse browse;
  browse.setMediaType(mediumId);
  browse.setDatabase(file);
  while (!browse.BrowseCanceled()) {
    browse.ShowTheForm();
    if (browse.BrowseCanceled())
      break;
    chosen(browse);
  }
  browse.Unload();
}
