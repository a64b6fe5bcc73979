#pragma once
// The small "Save View" window that asks for a view's name and comment before the view
// goes to the project database. The caller empties it, shows it modally and then reads
// saveIt, viewName and viewComment.
#include <QDialog>

#include <string>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace oxel {

class frmGetInfoForSaveView : public QDialog {
public:
  explicit frmGetInfoForSaveView(QWidget *parent = nullptr);

  std::string viewName() const { return mViewName; }
  // The comment with its line breaks as the analyst typed them.
  std::string viewComment() const { return mViewComment; }
  bool saveIt() const { return mSaveIt; }
  void clear();

  QLineEdit *txtNameForView() const { return mName; }
  QPlainTextEdit *txtCommentForView() const { return mComment; }
  QPushButton *cmdSaveView() const { return mSave; }
  QPushButton *cmdCancel() const { return mCancel; }

protected:
  void showEvent(QShowEvent *event) override;

private:
  void save();

  QLineEdit *mName;
  QPlainTextEdit *mComment;
  QPushButton *mSave;
  QPushButton *mCancel;
  std::string mViewName, mViewComment;
  bool mSaveIt = false;
};

} // namespace oxel
