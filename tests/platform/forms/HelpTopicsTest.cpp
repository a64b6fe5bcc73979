// The shipped help topics: the topic list data/help/index.txt, the HTML pages it names
// and the contents page, read from the source folder, and the viewer finding topics by
// the context ids that windows, steps and goals carry.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include "platform/forms/HelpViewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextStream>

using namespace forms;

namespace {

// Built from the source folder, so the result does not depend on the directory the tests are
// started in.
QString helpFolder() {
  return QDir(QString::fromStdString(kova::test::SourceDir())).filePath(QStringLiteral("data/help"));
}

// Gives an empty string when the file cannot be opened, so callers that need content must check
// for that first. Text mode turns Windows line ends into plain \n, which lets readIndex split on
// that alone.
QString readText(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return {};
  return QString::fromUtf8(file.readAll());
}

// One topic line in raw form. The id stays text so that a malformed one can be reported as
// written, and the line number counts from 1 and includes the skipped lines.
struct IndexLine {
  int lineNumber;
  QString idText;
  QString file;
  QString title;
};

// The topic lines of index.txt (blank lines and # comments skipped), as written.
QList<IndexLine> readIndex() {
  QList<IndexLine> out;
  const QStringList lines =
      readText(QDir(helpFolder()).filePath(QStringLiteral("index.txt"))).split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
      continue;
    const QStringList parts = line.split(QLatin1Char('|'));
    // value() gives an empty string for a field that is not there, so a short line is kept and
    // fails the checks later instead of vanishing. A title may itself contain the separator:
    // "7|a.html|x|y" gives the title "x|y".
    out.push_back(IndexLine{i + 1, parts.value(0).trimmed(), parts.value(1).trimmed(),
                            parts.size() > 2 ? parts.mid(2).join(QLatin1Char('|')).trimmed() : QString()});
  }
  return out;
}

// The targets of the href attributes of a page, without any #fragment.
QSet<QString> linkTargets(const QString &html) {
  QSet<QString> out;
  // Takes only targets in double quotes, with or without spaces around the equals sign; the part
  // between the quotes is capture 1.
  static const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""),
                                       QRegularExpression::CaseInsensitiveOption);
  for (auto it = href.globalMatch(html); it.hasNext();) {
    QString target = it.next().captured(1);
    // "a.html#top" becomes "a.html", so links to different places in one page count as one target.
    target =
        target.left(target.indexOf(QLatin1Char('#')) < 0 ? target.size() : target.indexOf(QLatin1Char('#')));
    out.insert(target);
  }
  return out;
}

} // namespace

TEST(HelpTopics, EveryIndexLineIsWellFormedAndNamesAnExistingPage) {
  const QList<IndexLine> index = readIndex();
  // Stops the test here, because the loop below would pass without checking anything if the list
  // were empty.
  ASSERT_GT(index.size(), 50) << "the topic list is missing or nearly empty";
  const QDir folder(helpFolder());
  for (const IndexLine &line : index) {
    SCOPED_TRACE(QStringLiteral("index.txt line %1").arg(line.lineNumber).toStdString());
    bool ok = false;
    // toLong returns 0 on failure, which would satisfy the range check after it, so the ok flag
    // has to be tested separately.
    const long id = line.idText.toLong(&ok);
    EXPECT_TRUE(ok) << "context id is not a number: " << line.idText.toStdString();
    EXPECT_GE(id, 0);
    EXPECT_FALSE(line.file.isEmpty());
    EXPECT_FALSE(line.title.isEmpty()) << "every topic needs a title for the topic list";
    // An absolute path must be refused as well as "..", since QDir::filePath returns an absolute
    // name unchanged and so ignores the folder.
    EXPECT_FALSE(line.file.contains(QLatin1String("..")) || QDir::isAbsolutePath(line.file))
        << "topic files stay inside the help folder";
    EXPECT_TRUE(line.file.endsWith(QLatin1String(".html")));
    EXPECT_TRUE(QFileInfo(folder.filePath(line.file)).isFile()) << "missing page " << line.file.toStdString();
  }
}

TEST(HelpTopics, ContextIdsAreUnique) {
  // Maps each id, as written, to the line that last used it, so that a duplicate can be reported
  // with both line numbers.
  QMap<QString, int> seen;
  for (const IndexLine &line : readIndex()) {
    EXPECT_FALSE(seen.contains(line.idText)) << "context id " << line.idText.toStdString() << " on lines "
                                             << seen.value(line.idText) << " and " << line.lineNumber;
    seen.insert(line.idText, line.lineNumber);
  }
  EXPECT_TRUE(seen.contains(QStringLiteral("0"))) << "the contents page keeps context id 0";
}

TEST(HelpTopics, ContentsLinksEveryTopicAndOnlyExistingPages) {
  const QString contents = readText(QDir(helpFolder()).filePath(QStringLiteral("contents.html")));
  ASSERT_FALSE(contents.isEmpty());
  const QSet<QString> links = linkTargets(contents);
  for (const IndexLine &line : readIndex()) {
    // The contents page is a topic itself but need not link to itself.
    if (line.file == QLatin1String("contents.html"))
      continue;
    EXPECT_TRUE(links.contains(line.file)) << line.file.toStdString() << " is not linked from contents.html";
  }
  for (const QString &target : links)
    EXPECT_TRUE(QFileInfo(QDir(helpFolder()).filePath(target)).isFile())
        << "contents.html links to a missing page " << target.toStdString();
  // No page is shipped that neither the topic list nor the contents reach.
  QSet<QString> listed;
  for (const IndexLine &line : readIndex())
    listed.insert(line.file);
  // Lists the names in the top folder only, without a path, which is the form the topic list and
  // the links use for pages there.
  const QStringList pages = QDir(helpFolder()).entryList({QStringLiteral("*.html")}, QDir::Files);
  for (const QString &page : pages)
    EXPECT_TRUE(listed.contains(page) || links.contains(page)) << "stray page " << page.toStdString();
}

TEST(HelpTopics, PagesArePlainSelfContainedHtml) {
  const QDir folder(helpFolder());
  // A set, because several context ids may share one page, which then needs checking only once.
  QSet<QString> files;
  for (const IndexLine &line : readIndex())
    files.insert(line.file);
  for (const QString &file : files) {
    SCOPED_TRACE(file.toStdString());
    const QString html = readText(folder.filePath(file));
    // The checks for unwanted content below would all succeed on an empty text, so an unreadable
    // page has to stop the test first.
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.contains(QLatin1String("<h1>"))) << "every page has a heading";
    EXPECT_FALSE(html.contains(QLatin1String("<script"), Qt::CaseInsensitive));
    EXPECT_FALSE(html.contains(QLatin1String("<img"), Qt::CaseInsensitive));
    // Searches the whole page text, so a web address in plain wording fails as much as one in a
    // link.
    EXPECT_FALSE(html.contains(QLatin1String("http:"), Qt::CaseInsensitive));
    EXPECT_FALSE(html.contains(QLatin1String("https:"), Qt::CaseInsensitive));
    // Links between pages must not lead to pages that are not shipped.
    for (const QString &target : linkTargets(html))
      EXPECT_TRUE(QFileInfo(folder.filePath(target)).isFile()) << "broken link to " << target.toStdString();
  }
}

TEST(HelpTopics, ViewerFindsTheTopicsOfKnownContextIds) {
  HelpViewer &viewer = HelpViewer::instance();
  // The viewer is one shared instance, so its folder is remembered here and put back at the end
  // for the tests that run later.
  const QString previous = viewer.topicFolder();
  viewer.setTopicFolder(helpFolder());
  struct Known {
    long id;
    // Tells whether the right page was found, not merely some page; the comparison is
    // case-sensitive.
    const char *word; // a word the topic must contain
  };
  // The step panel, the welcome window, the data query step, the sample design step with
  // one design, a risk window and the contents page.
  const Known known[] = {{4020, "Steps"},         {6004, "Welcome to KOVA"},
                         {1007, "Data Query"},    {6501, "Set Design Parameters"},
                         {6514, "Simple Random"}, {1006, "Column Matching"},
                         {4513, "land use"},      {0, "KOVA Help"}};
  for (const Known &k : known) {
    SCOPED_TRACE(k.id);
    const QString file = viewer.topicFile(k.id);
    ASSERT_FALSE(file.isEmpty()) << "no topic for context id " << k.id;
    EXPECT_TRUE(file.startsWith(helpFolder()));
    EXPECT_TRUE(readText(file).contains(QLatin1String(k.word))) << file.toStdString();
  }
  // A viewer that answered every id with the same page would fail here.
  EXPECT_TRUE(viewer.topicFile(4020) != viewer.topicFile(6004)) << "different windows, different pages";
  EXPECT_TRUE(viewer.topicFile(999999).isEmpty()) << "an unknown id has no topic";
  viewer.setTopicFolder(previous);
}
