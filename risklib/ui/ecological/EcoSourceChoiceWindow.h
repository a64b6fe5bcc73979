#pragma once
// What the two source choices of the ecological risk share (the benchmark screening and the
// TRV selection of a medium): one source from the medium's choices, or the prioritised list
// that the window's hierarchy window edits and stores. The caller shows the window again as
// long as neither Finished nor RetrieveCanceled is set. Each window gives its captions,
// names and geometry as data, and where its choices and stored hierarchy are read from.
#include <array>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class EcoHierarchyWindow;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace dao {
class Database;
}

class EcoSourceChoiceWindow : public forms::DialogBase {
public:
  void setDatabase(dao::Database &database) { mDatabase = &database; }
  long MediaType() const { return mMediaType; }
  void setMediaType(long medium) { mMediaType = medium; }
  std::string SourceRecordSetName, AnalyteName;
  // Lists from index 1 (entry 0 unused).
  const std::vector<std::string> &Choices() const { return mChoices; }
  // The chosen source, or the hierarchy in priority order; no entry when nothing was chosen.
  const std::vector<std::string> &Chosen() const { return mType; }
  bool Finished() const { return mFinished; }
  bool RetrieveCanceled() const { return mCanceled; }

  void Confirm();

  QRadioButton *optScreenType[3] = {nullptr, nullptr, nullptr};
  QPushButton *cmdOK, *cmdCancel, *cmdHelp;

protected:
  // A window's captions, control names and geometry (twips: left, top, width, height).
  struct Layout {
    const char *window, *caption;
    int width;
    ClosePolicy closePolicy;
    long helpContext;
    const char *prompt;
    std::array<int, 4> promptAt;
    const char *frame;
    std::array<int, 4> frameAt;
    const char *oneSource;
    std::array<int, 4> oneSourceAt;
    // Whether the choice of one source is made as the window opens.
    bool oneSourceChosen;
    const char *list;
    int listLeft;
    const char *prioritised;
    std::array<int, 4> prioritisedAt;
    std::array<int, 4> ok, cancel, help;
  };
  EcoSourceChoiceWindow(const Layout &layout, QWidget *parent);

  // The medium's choices (from index 0, as stored); none, after saying why, when the medium
  // has no field of them.
  virtual std::vector<std::string> ReadChoices() = 0;
  // Lets the analyst edit the hierarchy in the window's hierarchy window.
  virtual void EditHierarchy() = 0;
  // Shows `hierarchy` with the stored list (from index 0; empty when none) and the choices not
  // in it, and takes its outcome.
  void EditIn(EcoHierarchyWindow &hierarchy, const std::vector<std::string> &stored);

  void showEvent(QShowEvent *event) override;
  void FormUnload() override;

  QComboBox *mList = nullptr;
  dao::Database *mDatabase = nullptr;

private:
  void Load();
  long mHelpContext = 0;
  long mMediaType = 0;
  std::vector<std::string> mChoices{std::string()}, mType{std::string()};
  bool mFinished = false, mCanceled = false, mLoaded = false;
};
