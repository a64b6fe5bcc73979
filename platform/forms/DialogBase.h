#pragma once
// The base of the program's dialogs that return a result. The caller sets the window's
// properties, shows it modally with ShowModal(), and the window hides itself on OK or
// Cancel; the caller then reads the properties (the window still exists) and unloads
// it. The title bar's close box follows the window's ClosePolicy.
#include <QDialog>
#include <QString>

namespace forms {

class DialogBase : public QDialog {
  Q_OBJECT
public:
  enum class ClosePolicy {
    Hide,               // hide, keeping the OK flag as it is
    Cancel,             // treat as Cancel
    Refuse,             // stay open and show the refusal message
    RefuseWithQuestion, // ask the close question; Yes cancels, No stays open
    RefuseSilently,     // stay open, nothing shown
  };

  explicit DialogBase(QWidget *parent = nullptr);

  // Shows the window modally; returns when it hides. Returns the OK flag.
  bool ShowModal();
  // Hides the window with the OK flag set (OK, Done) or cleared (Cancel).
  void HideWithOk();
  void HideWithCancel();
  // Unloads the window: runs FormUnload and hides it; the owner then releases it.
  void Unload();

  bool Ok() const { return mOk; }
  bool Canceled() const { return mCanceled; }
  bool IsLoaded() const { return !mUnloaded; }

  ClosePolicy closePolicy() const { return mClosePolicy; }
  // `text` is the refusal message (Refuse) or the question (RefuseWithQuestion).
  void setClosePolicy(ClosePolicy policy, const QString &text = {}, const QString &title = {});

signals:
  // The title bar's close box was used and the window went away (hidden or cancelled).
  void Closed();

protected:
  // Runs when the window is unloaded.
  virtual void FormUnload() {}
  void closeEvent(QCloseEvent *event) override;

public slots:
  void reject() override; // Escape: as the close box
  void accept() override; // as OK

private:
  bool mOk = false;
  bool mCanceled = false;
  bool mUnloaded = false;
  ClosePolicy mClosePolicy = ClosePolicy::Cancel;
  QString mCloseText;
  QString mCloseTitle;
};

} // namespace forms
