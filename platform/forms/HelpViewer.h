#pragma once
// The program's help: HTML topics in the shipped data/help/ folder, reached by the help
// context ids that windows and controls carry. The topic list data/help/index.txt holds
// one line per topic: "<context id>|<file name>|<title>". F1 opens the topic of the
// focused control (or of the nearest parent that has a context id).
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class QTextBrowser;
class QListWidget;
class QLineEdit;

namespace forms {

class HelpViewer : public QObject {
  Q_OBJECT
public:
  // The one viewer of the process.
  static HelpViewer &instance();

  // The program's help file name (kept for the windows that show or pass it on).
  QString helpFile() const { return mHelpFile; }
  void setHelpFile(const QString &path) { mHelpFile = path; }
  // The folder of the HTML topics (data/help under the install folder by default).
  QString topicFolder() const;
  void setTopicFolder(const QString &folder) { mTopicFolder = folder; }

  // The topic file of a context id, or an empty text when there is none.
  QString topicFile(long contextId) const;
  // Shows the topic of a context id. A missing topic shows a message and then the
  // contents; a missing help folder raises error 53 (the caller reports it).
  void showTopic(long contextId);
  // Shows the viewer with its topic list.
  void showContents();
  // The window (created on first use); for tests.
  QWidget *window();

  // Context ids on windows and controls.
  static void SetHelpContextID(QWidget *widget, long contextId);
  static long HelpContextID(const QWidget *widget);
  // The context id F1 uses for a widget: its own, else the nearest parent's (0 = none).
  static long EffectiveHelpContextID(const QWidget *widget);
  // Sends F1 to the focused widget without waiting, as Help buttons do.
  static void SendF1();
  // Sends F1 to a Help button without waiting: the help of the button's window opens
  // whether or not the button took the focus with its click.
  static void SendF1(QWidget *helpButton);
  // Makes F1 open the help anywhere in the application (installed once).
  void installF1Handler();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  HelpViewer();
  struct Topic {
    long id;
    QString file;
    QString title;
  };
  QList<Topic> topics() const;
  void ensureWindow();
  void showWindow();
  void fillList(const QString &search);
  void checkFolder() const;

  QString mHelpFile;
  QString mTopicFolder;
  QPointer<QWidget> mWindow;
  QTextBrowser *mBrowser = nullptr;
  QListWidget *mList = nullptr;
  QLineEdit *mSearch = nullptr;
  bool mF1Installed = false;
};

} // namespace forms
