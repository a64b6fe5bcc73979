#pragma once
// What the MARSSIM tests share: the statistics library replaced by its fake for one test,
// a scratch project database and a modal window run by a script.
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dao/DBEngine.h"
#include "risklib/common/ObjectFactory.h"
#include "tests/risklib/stats/StatisticsFake.h"
#include "tests/support/TestHome.h"

namespace kova::test {

// While it lives, the library's statistics are the fake, answering as `answer` says.
class ScopedStatisticsFake {
public:
  explicit ScopedStatisticsFake(StatisticsFake::Answer given) : answer(given) {
    mPrevious = plova::ObjectFactory<Statistics>::Install([this] {
      auto fake = std::make_unique<StatisticsFake>(log, calls);
      fake->answer = answer;
      return fake;
    });
  }
  ~ScopedStatisticsFake() { plova::ObjectFactory<Statistics>::Install(mPrevious); }
  ScopedStatisticsFake(const ScopedStatisticsFake &) = delete;
  ScopedStatisticsFake &operator=(const ScopedStatisticsFake &) = delete;

  StatisticsFake::Answer answer;
  std::vector<std::string> log;
  std::vector<StatisticsFake::SampleSizeCall> calls;

private:
  plova::ObjectFactory<Statistics>::Maker mPrevious;
};

// While it lives, the library makes objects of the interface with `make`.
template <class Interface> class ScopedMaker {
public:
  explicit ScopedMaker(typename plova::ObjectFactory<Interface>::Maker make)
      : mPrevious(plova::ObjectFactory<Interface>::Install(std::move(make))) {}
  ~ScopedMaker() { plova::ObjectFactory<Interface>::Install(mPrevious); }
  ScopedMaker(const ScopedMaker &) = delete;
  ScopedMaker &operator=(const ScopedMaker &) = delete;

private:
  typename plova::ObjectFactory<Interface>::Maker mPrevious;
};

inline std::shared_ptr<dao::Database> ScratchProject(const std::string &hint) {
  return dao::DBEngine().Workspaces(0).CreateDatabase(MakeScratchFolder(hint) + "/project.kvd");
}

// Runs the script once the window's modal loop has started; `show` shows the window.
inline void WhileShown(QObject &window, const std::function<void()> &script,
                       const std::function<void()> &show) {
  QTimer::singleShot(0, &window, script);
  show();
}

} // namespace kova::test

#include "tests/support/ModalScript.h"
