#include "viewer3d/control/Oxel3DFactory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/FullDisks.h"
#include "tests/support/ReplacedFile.h"
#include "tests/support/TestHome.h"
#include "viewer3d/view/modReplaceFile.h"

namespace {

// The control made in a host that does nothing about file-size limits: the viewer's writers
// (saved views, pictures) tell a write past the limit as "File too large" and keep the old
// file, instead of the signal of the limit ending the host.
TEST(Oxel3DFactory, MakingTheControlTellsAFileSizeLimitAsAFailedWrite) {
  const std::string path = kova::test::MakeScratchFolder("viewer-limit") + "/views.txt";
  std::ofstream(path) << "the old views";
  oxel::Oxel3DMaker previous = oxel::InstallOxel3DMaker([](QWidget *) { return nullptr; });
  const kova::test::FaultedRun run = kova::test::RunStartedUnderFileSizeLimit(
      16 << 10, [] { (void)oxel::CreateOxel3D(nullptr); },
      [&] {
        std::string message;
        if (oxel::modReplaceFile::ReplaceFileContent(path, std::string(64 << 10, 'v'), message))
          return 0;
        return message.find("File too large") != std::string::npos ? 1 : 2;
      });
  oxel::InstallOxel3DMaker(std::move(previous));
  EXPECT_TRUE(run.exited) << "ended by signal " << run.signal;
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(kova::test::BytesOf(path), "the old views");
}

} // namespace
