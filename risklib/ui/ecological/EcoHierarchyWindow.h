#pragma once
// What the two hierarchy windows of the ecological risk share (the benchmark hierarchy and
// the TRV hierarchy of a medium): the sources offered on the left (sorted, letter case not
// counting), the list to be used on the right in the analyst's order, ">>" and "<<" between
// them, "Up" and "Down" for the order, and OK, which hands the list to the window's own
// store. Each window gives its captions, names and geometry as data.
#include <array>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QListWidget;
class QPushButton;

namespace dao {
class Database;
}

class EcoHierarchyWindow : public forms::DialogBase {
public:
  long MediaType() const { return mMediaType; }
  void setMediaType(long medium) { mMediaType = medium; }
  void setDatabase(dao::Database &database) { mDatabase = &database; }
  // Lists from index 1 (entry 0 unused); empty texts are never offered.
  void setChoices(const std::vector<std::string> &choices) { mChoices = choices; }
  void setHierarchy(const std::vector<std::string> &hierarchy) { mHierarchy = hierarchy; }
  const std::vector<std::string> &Hierarchy() const { return mHierarchy; }
  bool Finished() const { return mFinished; }
  bool RetrieveCanceled() const { return mCanceled; }

  // ">>" (from the sources to the list to be used) and "<<".
  void MoveToUsed();
  void MoveToSources();
  void MoveUp();
  void MoveDown();
  void Confirm();

protected:
  // A window's captions, control names and geometry (twips: left, top, width, height).
  struct Layout {
    const char *window, *caption;
    int width, height;
    ClosePolicy closePolicy;
    long helpContext;
    const char *instructions, *sourcesCaption, *usedCaption, *sourcesList, *usedList, *addButtons;
    std::array<int, 4> ok, cancel, help;
    // Whether ">>" and "<<" move every selected entry (else the current one, when selected).
    bool movesEverySelected;
  };
  EcoHierarchyWindow(const Layout &layout, QWidget *parent);

  // Checks and stores the list to be used; false after telling the analyst why (the stored
  // hierarchy is then as it was).
  virtual bool StoreHierarchy(const std::vector<std::string> &entries) = 0;

  void showEvent(QShowEvent *event) override;
  void FormUnload() override;

  QListWidget *mSources = nullptr, *mUsed = nullptr;
  std::array<QPushButton *, 2> mAdd{}, mMove{};
  QPushButton *mOK = nullptr, *mCancel = nullptr, *mHelp = nullptr;
  dao::Database *mDatabase = nullptr;

private:
  void Load();
  void Move(QListWidget &from, QListWidget &to, bool sorted);
  long mHelpContext = 0;
  bool mMovesEverySelected = true;
  long mMediaType = 0;
  std::vector<std::string> mChoices{std::string()}, mHierarchy{std::string()};
  bool mFinished = false, mCanceled = false, mLoaded = false;
};

namespace ecolists {
// Adds the text to the list at its place in the database's text order.
void AddSorted(QListWidget &list, const std::string &text);
// The lists of a hierarchy window: the sources offered (sorted, entries from index 1) and the
// hierarchy in its order; each list selects its first entry.
void FillHierarchyLists(QListWidget &sources, QListWidget &hierarchy, const std::vector<std::string> &choices,
                        const std::vector<std::string> &entries);
// Moves the selected current entry of the list `offset` places, within the list.
void MoveCurrentEntry(QListWidget &list, int offset);
// The texts of the list in its order.
std::vector<std::string> Texts(const QListWidget &list);
} // namespace ecolists
