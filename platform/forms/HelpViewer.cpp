#include "platform/forms/HelpViewer.h"

#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace forms {

namespace {
constexpr const char *kContextProperty = "HelpContextID";

// The help window: Escape closes it, from whichever of its parts has the focus, so it can be
// closed from the keyboard even where the desktop draws no title bar.
class HelpWindow : public QWidget {
public:
  HelpWindow() : QWidget(nullptr, Qt::Window) {}

protected:
  void keyPressEvent(QKeyEvent *event) override {
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == 0) {
      close();
      return;
    }
    QWidget::keyPressEvent(event);
  }
};
} // namespace

HelpViewer::HelpViewer() = default;

HelpViewer &HelpViewer::instance() {
  static HelpViewer *viewer = new HelpViewer; // lives as long as the process
  return *viewer;
}

QString HelpViewer::topicFolder() const {
  if (!mTopicFolder.isEmpty())
    return mTopicFolder;
  return QDir(AppPaths::installDataFolder()).filePath(QStringLiteral("help"));
}

QList<HelpViewer::Topic> HelpViewer::topics() const {
  QList<Topic> out;
  QFile file(QDir(topicFolder()).filePath(QStringLiteral("index.txt")));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return out;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
      continue;
    const QStringList parts = line.split(QLatin1Char('|'));
    if (parts.size() < 2)
      continue;
    bool ok = false;
    const long id = parts[0].trimmed().toLong(&ok);
    if (!ok)
      continue;
    // Topic files must stay inside the help folder.
    const QString name = parts[1].trimmed();
    if (name.contains(QLatin1String("..")) || QDir::isAbsolutePath(name))
      continue;
    out.push_back(Topic{id, name, parts.size() > 2 ? parts[2].trimmed() : name});
  }
  return out;
}

QString HelpViewer::topicFile(long contextId) const {
  for (const Topic &t : topics()) {
    if (t.id != contextId)
      continue;
    const QString path = QDir(topicFolder()).filePath(t.file);
    return QFileInfo(path).isFile() ? path : QString();
  }
  return {};
}

void HelpViewer::checkFolder() const {
  if (!QFileInfo(topicFolder()).isDir())
    vbrt::Raise(53, "File not found", mHelpFile.toStdString());
}

void HelpViewer::ensureWindow() {
  if (mWindow)
    return;
  auto *window = new HelpWindow;
  window->setObjectName(QStringLiteral("frmHelpViewer"));
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  // An open help window never keeps the program running once its main window has closed.
  window->setAttribute(Qt::WA_QuitOnClose, false);
  window->setWindowTitle(QApplication::applicationName() + QStringLiteral(" Help"));
  mSearch = new QLineEdit(window);
  mSearch->setPlaceholderText(QStringLiteral("Search"));
  mList = new QListWidget(window);
  mBrowser = new QTextBrowser(window);
  mBrowser->setOpenExternalLinks(true);
  auto *left = new QWidget(window);
  auto *leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(mSearch);
  leftLayout->addWidget(mList);
  auto *splitter = new QSplitter(window);
  splitter->addWidget(left);
  splitter->addWidget(mBrowser);
  splitter->setStretchFactor(1, 3);
  auto *layout = new QHBoxLayout(window);
  layout->addWidget(splitter);
  window->resize(800, 560);
  connect(mSearch, &QLineEdit::textChanged, this, [this](const QString &text) { fillList(text); });
  connect(mList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
    if (item != nullptr)
      mBrowser->setSource(QUrl::fromLocalFile(item->data(Qt::UserRole).toString()));
  });
  mWindow = window;
  fillList({});
}

void HelpViewer::fillList(const QString &search) {
  mList->clear();
  for (const Topic &t : topics()) {
    const QString path = QDir(topicFolder()).filePath(t.file);
    if (!search.isEmpty() && !t.title.contains(search, Qt::CaseInsensitive)) {
      // Search the topic's text as well as its title.
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly) ||
          !QString::fromUtf8(file.readAll()).contains(search, Qt::CaseInsensitive))
        continue;
    }
    auto *item = new QListWidgetItem(t.title, mList);
    item->setData(Qt::UserRole, path);
  }
}

void HelpViewer::showWindow() {
  // Help asked for from a modal dialog must not be blocked by that dialog: the viewer
  // then goes on top of it until it is closed. Otherwise it is an ordinary window.
  QWidget *modal = QApplication::activeModalWidget();
  const Qt::WindowModality wanted =
      modal != nullptr && modal != mWindow ? Qt::ApplicationModal : Qt::NonModal;
  if (mWindow->windowModality() != wanted) {
    mWindow->hide();
    mWindow->setWindowModality(wanted);
  }
  mWindow->show();
  mWindow->raise();
  // It takes the keyboard, so Escape closes it straight away.
  mWindow->activateWindow();
}

QWidget *HelpViewer::window() {
  ensureWindow();
  return mWindow;
}

void HelpViewer::showContents() {
  checkFolder();
  ensureWindow();
  fillList(mSearch->text());
  if (mList->count() > 0 && mList->currentRow() < 0)
    mList->setCurrentRow(0);
  showWindow();
}

void HelpViewer::showTopic(long contextId) {
  checkFolder();
  const QString file = topicFile(contextId);
  if (file.isEmpty()) {
    MsgBox(QStringLiteral("No help topic is available for this item (help context %1).").arg(contextId),
           vbInformation);
    showContents();
    return;
  }
  ensureWindow();
  mBrowser->setSource(QUrl::fromLocalFile(file));
  showWindow();
}

void HelpViewer::SetHelpContextID(QWidget *widget, long contextId) {
  if (widget != nullptr)
    widget->setProperty(kContextProperty, qlonglong(contextId));
}

long HelpViewer::HelpContextID(const QWidget *widget) {
  return widget != nullptr ? long(widget->property(kContextProperty).toLongLong()) : 0;
}

long HelpViewer::EffectiveHelpContextID(const QWidget *widget) {
  for (const QWidget *w = widget; w != nullptr; w = w->parentWidget())
    if (const long id = HelpContextID(w); id != 0)
      return id;
  return 0;
}

void HelpViewer::SendF1() {
  QWidget *target = QApplication::focusWidget();
  if (target == nullptr)
    target = QApplication::activeWindow();
  if (target == nullptr)
    return;
  QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
}

void HelpViewer::SendF1(QWidget *helpButton) {
  if (helpButton == nullptr)
    return SendF1();
  QApplication::postEvent(helpButton, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
}

void HelpViewer::installF1Handler() {
  if (mF1Installed || qApp == nullptr)
    return;
  qApp->installEventFilter(this);
  mF1Installed = true;
}

bool HelpViewer::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1)
    return false;
  auto *widget = qobject_cast<QWidget *>(watched);
  if (widget == nullptr)
    return false;
  const long id = EffectiveHelpContextID(widget);
  try {
    if (id != 0)
      showTopic(id);
    else
      showContents();
  } catch (const vbrt::RtError &) {
    MsgBox(QStringLiteral("The help pages could not be found in ") + topicFolder() + QStringLiteral("."),
           vbExclamation);
  }
  return true;
}

} // namespace forms
