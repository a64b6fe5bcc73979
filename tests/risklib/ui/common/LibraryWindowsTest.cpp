// The seams by which the risk library's computations reach its windows: the notes they tell
// the analyst, and the public classes a window implements.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/NotAvailable.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/common/modOutputFunctions.h"
#include "risklib/humanhealth/HumanHealthTable.h"
#include "risklib/marssim/MARSSIM.h"
#include "risklib/ui/LibraryWindows.h"
#include "tests/support/FullDisks.h"
#include "tests/support/ReplacedFile.h"
#include "tests/support/TestHome.h"

#include <csignal>
#include <fstream>

namespace {

// Takes the installed messages away for the test's scope, as in a program without windows.
class WithoutLibraryWindows {
public:
  WithoutLibraryWindows() : mPrevious(plova::InstallLibraryMessages(nullptr)) {}
  ~WithoutLibraryWindows() { plova::InstallLibraryMessages(mPrevious); }
  WithoutLibraryWindows(const WithoutLibraryWindows &) = delete;
  WithoutLibraryWindows &operator=(const WithoutLibraryWindows &) = delete;

private:
  plova::LibraryMessages *mPrevious;
};

TEST(LibraryNotes, WithoutTheWindowsANoteGoesToTheErrorStreamAndNoBoxIsShown) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  WithoutLibraryWindows headless;
  ::testing::internal::CaptureStderr();
  plova::SayNotAvailable("The sign test");
  plova::Tell({"No benchmark selected.", false, std::string("KOVA 4")});
  plova::Tell({"Field Name not found.", false, std::string()});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "The sign test is not available yet.\nKOVA 4: No benchmark selected.\nField Name not found.\n");
  EXPECT_TRUE(responder.records().empty()) << "a headless note showed a message box";
}

TEST(LibraryNotes, WithTheWindowsInstalledEachNoteIsAMessageBoxWithItsIconAndTitle) {
  struct Case {
    std::function<void()> tell;
    std::string text;
    int icon;
    std::optional<std::string> title; // none: the box has no title of its own
  };
  const std::vector<Case> cases{
      {[] { plova::SayNotAvailable("The sign test"); }, "The sign test is not available yet.",
       forms::vbInformation, std::nullopt},
      {[] { plova::Inform("Invalid media type."); }, "Invalid media type.", forms::vbInformation,
       std::string("KOVA")},
      {[] {
         plova::Tell({"No benchmark selected.", false, std::string("KOVA 4")});
       },
       "No benchmark selected.", 0, std::string("KOVA 4")},
      {[] {
         plova::Tell({"Field Name not found.", false, std::string()});
       },
       "Field Name not found.", 0, std::string()},
  };
  plova::InstallLibraryWindows();
  for (const Case &c : cases) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope{responder};
    c.tell();
    const std::vector<forms::PromptRequest> prompts = responder.prompts();
    ASSERT_EQ(prompts.size(), 1u) << c.text;
    EXPECT_EQ(prompts[0].text.toStdString(), c.text);
    EXPECT_EQ(prompts[0].buttons, forms::vbOKOnly) << c.text;
    EXPECT_EQ(prompts[0].icon, c.icon) << c.text;
    EXPECT_EQ(prompts[0].hasTitle, c.title.has_value()) << c.text;
    if (c.title) {
      EXPECT_EQ(prompts[0].title.toStdString(), *c.title) << c.text;
    }
  }
}

// Takes the windows' maker of a class away for the test's scope.
template <class Interface> class WithoutWindowMaker {
public:
  WithoutWindowMaker() : mPrevious(plova::WindowMaker<Interface>::Install(nullptr)) {}
  ~WithoutWindowMaker() { plova::WindowMaker<Interface>::Install(std::move(mPrevious)); }
  WithoutWindowMaker(const WithoutWindowMaker &) = delete;
  WithoutWindowMaker &operator=(const WithoutWindowMaker &) = delete;

private:
  typename plova::WindowMaker<Interface>::Maker mPrevious;
};

// The error a class cannot be made with; 0 when it was made.
template <class Interface> long MakeError(std::string &description) {
  try {
    return plova::Create<Interface>() ? 0 : -1;
  } catch (const vbrt::RtError &error) {
    description = error.Description();
    return error.Number();
  }
}

TEST(LibraryWindowClasses, AClassAWindowImplementsIsMadeOnlyOnceTheWindowsAreInstalled) {
  plova::InstallLibraryWindows();
  std::string description;
  {
    WithoutWindowMaker<MARSSIM> headless;
    EXPECT_EQ(MakeError<MARSSIM>(description), 429);
    EXPECT_EQ(description, "MARSSIM cannot be made: the windows of the risk library are not installed");
  }
  {
    WithoutWindowMaker<HumanHealthTable> headless;
    EXPECT_EQ(MakeError<HumanHealthTable>(description), 429);
    EXPECT_EQ(description,
              "HumanHealthTable cannot be made: the windows of the risk library are not installed");
  }
  EXPECT_EQ(MakeError<MARSSIM>(description), 0);
  EXPECT_EQ(MakeError<HumanHealthTable>(description), 0);
}

// The library's start in a host that does nothing about file-size limits: a write past the
// limit is told as "File too large" and the old file stays, instead of the signal of the limit
// ending the host in the middle of the write.
TEST(LibraryWindowsStart, AFileSizeLimitIsToldAsAFailedWrite) {
  const std::string path = kova::test::MakeScratchFolder("library-limit") + "/grid.csv";
  std::ofstream(path) << "the old grid";
  const modOutputFunctions::GridCells grid{
      4000, 3, [](long r, long c) { return "cell " + std::to_string(r) + "," + std::to_string(c); }};
  const kova::test::FaultedRun run =
      kova::test::RunStartedUnderFileSizeLimit(16 << 10, plova::InstallLibraryWindows, [&] {
        std::string error;
        if (modOutputFunctions::WriteGridToCsv(grid, path, error))
          return 0;
        return error == "File too large" ? 1 : 2;
      });
  EXPECT_TRUE(run.exited) << "ended by signal " << run.signal;
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(kova::test::BytesOf(path), "the old grid");
}

} // namespace
