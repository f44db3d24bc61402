#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/PlatformLoader.h"
#include "platform/Ports.h"
#include "platform/null/NullMouseButtons.h"
#include "platform/win32/Win32InstanceGuard.h"
#include "platform/win32/Win32LibraryLoader.h"
#include "platform/win32/Win32MouseButtons.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32Sound.h"
#include "platform/win32/Win32SystemInfo.h"
#include "platform/win32/Win32TempFolder.h"
#include "platform/win32/Win32WindowSystem.h"
#include "support/FakeGameWindowSystem.h"

namespace mv {
namespace {

TEST(Win32PlatformLoader, EveryPortAndServiceIsAWindowsBackend) {
    std::unique_ptr<Platform> platform = loadPlatform();
    EXPECT_TRUE(platform->hasDisplay());
    Ports ports;
    platform->fillPorts(ports);
    ASSERT_TRUE(ports.sound && ports.shell && ports.windows && ports.systemInfo && ports.mouse);
    EXPECT_EQ(typeid(*ports.sound), typeid(Win32Sound));
    EXPECT_EQ(typeid(*ports.shell), typeid(Win32Shell));
    EXPECT_EQ(typeid(*ports.windows), typeid(Win32WindowSystem));
    EXPECT_EQ(typeid(*ports.systemInfo), typeid(Win32SystemInfo));
    EXPECT_EQ(typeid(*ports.mouse), typeid(Win32MouseButtons));
    StartupServices services = platform->startupServices();
    EXPECT_EQ(typeid(services.instanceGuard), typeid(Win32InstanceGuard));
    EXPECT_EQ(typeid(services.tempFolder), typeid(Win32TempFolder));
    EXPECT_EQ(typeid(services.libraries), typeid(Win32LibraryLoader));
}

// MIRVALTO_WINDOW_SYSTEM set for one test and removed afterwards.
class ForcedWindowSystem : public ::testing::Test {
  protected:
    void force(const char* value) { ::_putenv_s(kWindowSystemVariable, value); }
    // The tests' own window system besides the null one: a fake game window.
    const OfferedWindowSystem offered[1] = {test::kFakeGameWindowSystem};
    void TearDown() override { ::_putenv_s(kWindowSystemVariable, ""); }
};

// The forced window system keeps the run off the desktop, its mouse included; the other
// backends stay Windows' own.
TEST_F(ForcedWindowSystem, NullFindsNoWindowAndFakeShowsTheGame) {
    for (bool fake : {false, true}) {
        SCOPED_TRACE(fake ? "fake" : "null");
        force(fake ? "fake" : "null");
        std::unique_ptr<Platform> platform = loadPlatform({}, offered);
        EXPECT_FALSE(platform->hasDisplay());
        Ports ports;
        platform->fillPorts(ports);
        ASSERT_NE(ports.windows, nullptr);
        EXPECT_NE(typeid(*ports.windows), typeid(Win32WindowSystem));
        EXPECT_EQ(static_cast<bool>(ports.windows->findWindow("KARVU Client 2.0")), fake);
        EXPECT_EQ(typeid(*ports.mouse), typeid(NullMouseButtons));
        EXPECT_EQ(typeid(*ports.sound), typeid(Win32Sound));
    }
}

}  // namespace
}  // namespace mv
