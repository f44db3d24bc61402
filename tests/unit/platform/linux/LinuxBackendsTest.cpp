/*
 * Tests the Linux side of the platform layer: the claim on a program folder, the machine
 * description, the user's data folder, sound without a device, and the choice of a window system.
 * The instance guard is tried against real processes, while LinuxSystemInfo mostly reads a small
 * file tree that a fixture writes into a temporary folder. The loader tests pass a display name
 * that leads nowhere, so what they find comes from the null or the fake window system. Several
 * tests change environment variables, which the whole process shares; the data folder test and the
 * ForcedWindowSystem fixture put theirs back for the tests that follow.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "run/App.h"
#include "commands/ReadCommand.h"
#include "platform/Desktop.h"
#include "platform/OnFirstUseWindowSystem.h"
#include "platform/PlatformLoader.h"
#include "platform/WindowSystem.h"
#include "platform/linux/AlsaSound.h"
#include "platform/linux/LinuxInstanceGuard.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "support/FakeGameWindowSystem.h"
#include "support/TestFolder.h"
#include "tools/EnvironmentReport.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// The guard has to compare the folders themselves, not the path texts, as the link shows. A
// refused claim leaves the guard usable: second fails twice on one folder and then takes the
// other. Leaving the inner block destroys both guards, which is what frees the folder for later.
TEST(LinuxInstanceGuard, OneClaimPerProgramFolderUntilItsOwnerEnds) {
    test::TestFolder folder;
    fs::create_directory(folder.file("a"));
    fs::create_directory(folder.file("b"));
    fs::create_directory_symlink(folder.file("a"), folder.file("link-to-a"));
    {
        LinuxInstanceGuard first;
        ASSERT_TRUE(first.claim(folder.file("a")));
        LinuxInstanceGuard second;
        EXPECT_FALSE(second.claim(folder.file("a")));
        EXPECT_FALSE(second.claim(folder.file("link-to-a"))) << "the same folder by another path";
        EXPECT_TRUE(second.claim(folder.file("b")));
    }
    LinuxInstanceGuard later;
    EXPECT_TRUE(later.claim(folder.file("a"))) << "a claim ends with its owner";
}

// Another process holds the claim, then dies without any clean-up.
TEST(LinuxInstanceGuard, AKilledRunNeverBlocksTheNextStart) {
    test::TestFolder folder;
    // The child sends one byte through the pipe once it has tried its claim, so the parent does
    // not test the folder too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        LinuxInstanceGuard guard;
        // The outcome travels as a letter because a failed check in the child would not count in
        // the parent's test result.
        const char claimed = guard.claim(folder.path()) ? 'y' : 'n';
        (void)!write(ready[1], &claimed, 1);
        // Keeps the guard alive, and with it the claim, until the parent's signal ends the
        // process.
        pause();
        // Leaves without returning into the test runner, which the child has a copy of after fork.
        _exit(0);
    }
    char claimed = 0;
    ASSERT_EQ(read(ready[0], &claimed, 1), 1);
    EXPECT_EQ(claimed, 'y');
    {
        LinuxInstanceGuard whileRunning;
        EXPECT_FALSE(whileRunning.claim(folder.path()));
    }
    // SIGKILL cannot be caught, so no destructor of the child runs and only the system can release
    // what it held.
    kill(child, SIGKILL);
    // Waits until the child is really gone; kill only sends the signal, and a claim made right
    // after it could still meet the old one.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    LinuxInstanceGuard afterCrash;
    EXPECT_TRUE(afterCrash.claim(folder.path()));
}

// A program started by the running instance (a companion program) outlives it.
TEST(LinuxInstanceGuard, AProgramStartedMeanwhileDoesNotInheritTheClaim) {
    test::TestFolder folder;
    pid_t child = 0;
    {
        // The spawned program starts while the claim is held and still sleeps when this block
        // ends. A descriptor passed on to it would stay open there, so the claim must not depend
        // on one that survives the exec.
        LinuxInstanceGuard running;
        ASSERT_TRUE(running.claim(folder.path()));
        // Writable arrays, because the argument list is made of char pointers and string literals
        // are const.
        char sleepPath[] = "/bin/sleep";
        char seconds[] = "30";
        char* args[] = {sleepPath, seconds, nullptr};
        ASSERT_EQ(posix_spawn(&child, sleepPath, nullptr, nullptr, args, environ), 0);
    }
    LinuxInstanceGuard next;
    EXPECT_TRUE(next.claim(folder.path()));
    // Ends the sleeper early and reaps it, so that it does not linger for its 30 seconds.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// Creates the missing parent folders first, so the fixture can name deep paths in the tree
// directly.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    test::writeBytes(path.string(), text);
}

// A small machine tree: two processor packages of two logical processors each, caches that
// the processors share, a graphics card with its connector, DMI and memory figures.
class LinuxSystemInfoTree : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path r = m_root.path();
        writeFile(r / "etc/os-release",
                  "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
        writeFile(r / "proc/sys/kernel/osrelease", "6.1.0-18-amd64\n");
        writeFile(r / "proc/sys/kernel/version", "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1\n");
        // The boot time is btime, in seconds since 1970; 1173442215 is 12:10:15 on 9 March 2007 in
        // UTC.
        writeFile(r / "proc/stat", "cpu  1 2 3\nbtime 1173442215\nprocesses 5\n");
        // MemFree and MemAvailable differ on purpose: the expected free memory of 2048000000 bytes
        // is 2000000 kB x 1024, so it follows MemAvailable. The virtual figures add the swap:
        // 2000000 + 500000 kB free gives 2560000000 bytes, and 8000000 + 1000000 kB in total gives
        // 9216000000.
        writeFile(r / "proc/meminfo",
                  "MemTotal:        8000000 kB\nMemFree:         1000000 kB\n"
                  "MemAvailable:    2000000 kB\nSwapTotal:       1000000 kB\n"
                  "SwapFree:         500000 kB\n");
        std::string cpuinfo;
        for (int cpu = 0; cpu < 4; ++cpu) {
            // The blanks after the model name must be gone from the reported name. The physical id
            // is cpu / 2, so processors 0 and 1 share package 0, and 2 and 3 share package 1.
            cpuinfo += "processor\t: " + std::to_string(cpu) +
                       "\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\n"
                       "model name\t: Intel(R) Xeon(R) CPU E3-1230  \nstepping\t: 10\n"
                       "physical id\t: " +
                       std::to_string(cpu / 2) + "\n\n";
        }
        writeFile(r / "proc/cpuinfo", cpuinfo);
        for (int cpu = 0; cpu < 4; ++cpu) {
            const fs::path cache =
                r / ("sys/devices/system/cpu/cpu" + std::to_string(cpu)) / "cache";
            // The id tells a shared cache from a separate one: equal ids at one level and type on
            // several processors are one cache, counted once. Without it the second level would
            // add up to 4 x 256 = 1024 instead of 512, and the third to 32768 instead of 8192.
            auto index = [&](int i, const char* level, const char* type, const char* size,
                             const std::string& id) {
                const fs::path d = cache / ("index" + std::to_string(i));
                writeFile(d / "level", std::string(level) + "\n");
                writeFile(d / "type", std::string(type) + "\n");
                writeFile(d / "size", std::string(size) + "\n");
                writeFile(d / "id", id + "\n");
            };
            index(0, "1", "Data", "32K", std::to_string(cpu));
            index(1, "1", "Instruction", "32K", std::to_string(cpu));
            index(2, "2", "Unified", "256K", std::to_string(cpu / 2));  // per package
            index(3, "3", "Unified", "8M", "0");                        // one for all
        }
        writeFile(r / "sys/devices/system/cpu/cpufreq/boost", "1\n");
        const fs::path card = r / "sys/class/drm/card0";
        writeFile(card / "device/vendor", "0x8086\n");
        writeFile(card / "device/device", "0x3e92\n");
        writeFile(card / "device/mem_info_vram_total", "268435456\n");
        fs::create_directories(r / "sys/bus/pci/drivers/i915");
        // The driver's name is the last part of the link's target, as in the real /sys, so the
        // target has to be a folder called i915.
        fs::create_directory_symlink(r / "sys/bus/pci/drivers/i915", card / "device/driver");
        // A connector lies beside the card in the same folder and its name starts with the card's,
        // so the reader has to tell them apart.
        writeFile(r / "sys/class/drm/card0-HDMI-A-1/status", "connected\n");
        writeFile(r / "sys/class/dmi/id/sys_vendor", "LENOVO\n");
        writeFile(r / "sys/class/dmi/id/product_name", "ThinkPad X1  \n");
    }

    test::TestFolder m_root;
};

TEST_F(LinuxSystemInfoTree, ReadsTheMachineDescription) {
    // The boot time is given as local time with its offset, so the zone is fixed before the first
    // question; in UTC the text ends in +000.
    setenv("TZ", "UTC", 1);
    tzset();
    LinuxSystemInfo info(m_root.path(),
                         [] { return std::string("1280 x 1024 x 16777216 colors"); });

    const OperatingSystemInfo os = info.operatingSystem();
    EXPECT_EQ(os.Caption, "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(os.Version, "6.1.0-18-amd64");
    EXPECT_EQ(os.BuildType, "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1");
    EXPECT_EQ(os.LastBootUpTime, "20070309121015.000000+000");
    // The current time varies, so only its shape is checked: 14 digits, a point, 6 digits, a sign
    // and 3 digits make 25.
    EXPECT_EQ(os.LocalDateTime.size(), 25u);
    EXPECT_EQ(os.FreePhysicalMemory, "2048000000");
    EXPECT_EQ(os.TotalVisibleMemorySize, "8192000000");
    EXPECT_EQ(os.FreeVirtualMemory, "2560000000");
    EXPECT_EQ(os.TotalVirtualMemorySize, "9216000000");

    const auto cpus = info.processors();
    ASSERT_EQ(cpus.size(), 2u) << "one entry per package";
    EXPECT_EQ(cpus[0].Name, "Intel(R) Xeon(R) CPU E3-1230");
    // Model and stepping packed into one number: 158 * 256 + 10 = 40458.
    EXPECT_EQ(cpus[0].Revision, std::to_string(158 * 256 + 10));
    EXPECT_EQ(cpus[0].Description, "Intel64 Family 6 Model 158 Stepping 10");

    const auto caches = info.caches();
    ASSERT_EQ(caches.size(), 3u);
    EXPECT_EQ(caches[0].Purpose, "L1 Cache");
    EXPECT_EQ(caches[0].MaxCacheSize, "256");  // 4 x (32 + 32)
    EXPECT_EQ(caches[1].MaxCacheSize, "512");  // 2 x 256
    EXPECT_EQ(caches[2].MaxCacheSize, "8192");
    EXPECT_EQ(caches[2].DeviceId, "Cache Memory 2");

    const auto adapters = info.videoControllers();
    ASSERT_EQ(adapters.size(), 1u) << "connectors are not adapters";
    // The tree has no PCI list yet, so the name falls back to the maker and the two ids in
    // hexadecimal.
    EXPECT_EQ(adapters[0].Name, "Intel [8086:3e92] (i915)");
    EXPECT_EQ(adapters[0].AdapterRAM, "268435456");
    EXPECT_EQ(adapters[0].DriverVersion, "6.1.0-18-amd64");
    EXPECT_EQ(adapters[0].VideoModeDescription, "1280 x 1024 x 16777216 colors");

    EXPECT_EQ(info.computerSystem().Manufacturer, "LENOVO");
    EXPECT_EQ(info.computerSystem().Model, "ThinkPad X1");

    const auto memory = info.memoryStatus();
    ASSERT_TRUE(memory.has_value());
    // (8000000 - 2000000) / 8000000 is 75 %, again with MemAvailable as the free part.
    EXPECT_EQ(memory->memoryLoad, 75);
    EXPECT_EQ(memory->availablePhysical, 2048000000u);
}

TEST_F(LinuxSystemInfoTree, NamesTheAdapterFromThePciList) {
    // The device id 3e92 appears under two makers, and the wrong one comes first, so the lookup
    // must find the maker 8086 before it looks for the device. One tab marks a device and two tabs
    // a subsystem, which is not part of the name.
    writeFile(
        fs::path(m_root.path()) / "usr/share/misc/pci.ids",
        "# comment\n10de  NVIDIA Corporation\n\t3e92  Not this one\n"
        "8086  Intel Corporation\n\t3e91  Other\n\t3e92  CoffeeLake-S GT2 [UHD Graphics 630]\n"
        "\t\t1028 0869  Subsystem line\n");
    LinuxSystemInfo info(m_root.path());
    const auto adapters = info.videoControllers();
    ASSERT_EQ(adapters.size(), 1u);
    EXPECT_EQ(adapters[0].Name, "Intel Corporation CoffeeLake-S GT2 [UHD Graphics 630] (i915)");
    EXPECT_EQ(adapters[0].VideoModeDescription, "");
}

// Files that are not there give empty texts, empty lists or no value, rather than an error or
// zeros.
TEST(LinuxSystemInfo, AnEmptySystemGivesEmptyValues) {
    test::TestFolder empty;
    LinuxSystemInfo info(empty.path());
    const OperatingSystemInfo os = info.operatingSystem();
    EXPECT_EQ(os.Caption, "");
    EXPECT_EQ(os.Version, "");
    EXPECT_EQ(os.LastBootUpTime, "");
    EXPECT_EQ(os.FreePhysicalMemory, "");
    EXPECT_TRUE(info.processors().empty());
    EXPECT_TRUE(info.caches().empty());
    EXPECT_TRUE(info.videoControllers().empty());
    EXPECT_EQ(info.computerSystem().Manufacturer, "");
    EXPECT_EQ(info.memoryStatus(), std::nullopt);

    // A display without a graphics card in /sys still shows its mode.
    LinuxSystemInfo withDisplay(empty.path(), [] { return std::string("800 x 600 x 256 colors"); });
    const auto adapters = withDisplay.videoControllers();
    ASSERT_EQ(adapters.size(), 1u);
    EXPECT_EQ(adapters[0].Name, "");
    EXPECT_EQ(adapters[0].VideoModeDescription, "800 x 600 x 256 colors");
}

// The report of the machine the tests run on: its processor and memory appear in it.
TEST(EnvironmentReport, DescribesThisMachine) {
    LinuxSystemInfo info;
    const std::string report = EnvironmentReport(info, ReportLanguage::English);
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    std::string model;
    // Stops at the first model name. Some processors' cpuinfo has no such line, and then the check
    // of the name is skipped.
    while (model.empty() && std::getline(cpuinfo, line)) {
        if (line.starts_with("model name")) {
            // Skips the colon and the blank after it.
            model = line.substr(line.find(':') + 2);
        }
    }
    if (!model.empty()) {
        EXPECT_NE(report.find("　　Processor : " + model + "　　　Revision : "), std::string::npos)
            << report;
    }
    EXPECT_NE(report.find("　　FreePhysicalMemory : "), std::string::npos);
    // An amount that was not read would leave nothing between the colon and the slash.
    EXPECT_EQ(report.find("　　FreePhysicalMemory :  / "), std::string::npos) << report;
    EXPECT_TRUE(report.ends_with("\r\n"));
}

// No sound card on a build machine: a tone must come back, never hang or fail.
// The user's data folder follows the base directory rules: an absolute XDG_DATA_HOME, else
// the home's .local/share.
TEST(Desktop, TheUsersDataFolderFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* dataHome;
        const char* home;
        std::string folder;
    };
    const Case cases[] = {
        {"/data", "/home/ann", "/data/mirvalto"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/mirvalto"},
        {nullptr, "/home/ann", "/home/ann/.local/share/mirvalto"},
        {nullptr, nullptr, "/.local/share/mirvalto"},
    };
    // Copied into strings before the loop, as the pointers from getenv may not survive the changes
    // made there. An unset variable is kept as an empty text and is unset again at the end.
    const std::string savedDataHome = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    const std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
    const auto set = [](const char* name, const char* value) {
        // A null value stands for an unset variable, which setenv cannot express.
        value ? setenv(name, value, 1) : unsetenv(name);
    };
    for (const Case& c : cases) {
        set("XDG_DATA_HOME", c.dataHome);
        set("HOME", c.home);
        // An expectation rather than an assertion, so a failing row does not leave the test before
        // the variables are restored.
        EXPECT_EQ(desktop::userDataFolder(), c.folder) << (c.dataHome ? c.dataHome : "unset");
    }
    set("XDG_DATA_HOME", savedDataHome.empty() ? nullptr : savedDataHome.c_str());
    set("HOME", savedHome.empty() ? nullptr : savedHome.c_str());
}

// The device name matches nothing, so opening it fails. The count of one comes from systemBeep
// alone: a tone that cannot be played stays silent and does not fall back to the bell.
TEST(AlsaSound, WithoutADeviceTonesReturnAndTheBeepRingsTheBell) {
    int rings = 0;
    AlsaSound sound([&] { ++rings; }, "mirvalto_no_such_device");
    sound.tone(500, 75);
    sound.tone(2000, 200);
    sound.tone(500, 0);
    sound.systemBeep();
    EXPECT_EQ(rings, 1);
}

TEST(PlatformLoader, WithoutADisplayEveryPortIsSet) {
    std::unique_ptr<Platform> platform = loadPlatform(":mirvalto-no-display");
    EXPECT_FALSE(platform->hasDisplay());
    EXPECT_FALSE(platform->desktopReachable());
    App app;
    platform->fillPorts(app.ports);
    ASSERT_NE(app.ports.sound, nullptr);
    ASSERT_NE(app.ports.shell, nullptr);
    ASSERT_NE(app.ports.windows, nullptr);
    ASSERT_NE(app.ports.systemInfo, nullptr);
    EXPECT_FALSE(app.ports.windows->findWindow("KARVU Client 2.0"));
    // Even without a window the copy has the size asked for, 3 x 2 = 6 pixels, so callers can
    // index it as usual.
    EXPECT_EQ(app.ports.windows->copyArea({}, true, 0, 0, 3, 2).pixels.size(), 6u);
    app.ports.sound->systemBeep();
    // The machine may have a graphics card or none, but the mode comes from the display and so
    // must be empty here.
    EXPECT_TRUE(app.ports.systemInfo->videoControllers().empty() ||
                app.ports.systemInfo->videoControllers()[0].VideoModeDescription.empty());
    // Asked for directly, the window system is null when no display opens, whereas the platform
    // still fills its port with an object.
    EXPECT_EQ(loadWindowSystem(":mirvalto-no-display"), nullptr);
}

// The window system opens at the first question, not before. One that does not open is told
// once, and finds nothing from then on, as the null one.
TEST(OnFirstUseWindowSystem, OpensAtTheFirstQuestionAndTellsAFailureOnce) {
    // Both outcomes go through the same questions. After a failure the handle is empty, equals the
    // foreground window and is not on screen, and the copy still has its six pixels.
    for (bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "opens" : "does not open");
        int opened = 0;
        int failed = 0;
        OnFirstUseWindowSystem windows(
            [&] {
                ++opened;
                return opens ? test::kFakeGameWindowSystem.make() : nullptr;
            },
            [&] { ++failed; });
        EXPECT_EQ(opened, 0);
        const WindowHandle game = windows.findWindow("KARVU Client 2.0");
        EXPECT_EQ(static_cast<bool>(game), opens);
        EXPECT_EQ(windows.foregroundWindow(), game);
        EXPECT_EQ(windows.onScreen(game), opens);
        EXPECT_EQ(windows.copyArea(game, true, 0, 0, 3, 2).pixels.size(), 6u);
        // Four questions were asked, yet the opener ran once. This holds for the failure too, so
        // it is neither retried nor told again.
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(failed, opens ? 0 : 1);
    }
}

// Sets the variable for one test and removes it afterwards.
class ForcedWindowSystem : public ::testing::Test {
  protected:
    // Must come before the load that is to obey it, because the variable is looked at when a
    // window system is chosen.
    void force(const char* value) { ::setenv(kWindowSystemVariable, value, 1); }
    // The tests' own window system besides the null one: a fake game window.
    const OfferedWindowSystem offered[1] = {test::kFakeGameWindowSystem};
    // Runs even when an assertion ends the test early, so a forced choice does not reach later
    // tests.
    void TearDown() override { ::unsetenv(kWindowSystemVariable); }
};

// The display name reaches no display: a window found can only come from the fake.
TEST_F(ForcedWindowSystem, NullFindsNoWindowAndFakeShowsTheGame) {
    for (bool fake : {false, true}) {
        SCOPED_TRACE(fake ? "fake" : "null");
        force(fake ? "fake" : "null");
        // Loads twice, alone and within a platform, as both ways have to obey the variable. A
        // forced null gives an object that finds nothing, not a null pointer.
        std::unique_ptr<WindowSystem> alone = loadWindowSystem(":mirvalto-no-display", offered);
        std::unique_ptr<Platform> platform = loadPlatform(":mirvalto-no-display", offered);
        // The two answers differ here: no display was opened, but the forced window system stands
        // in for the desktop.
        EXPECT_FALSE(platform->hasDisplay());
        // The run goes on without the display.
        EXPECT_TRUE(platform->desktopReachable());
        App app;
        platform->fillPorts(app.ports);
        for (WindowSystem* windows : {alone.get(), app.ports.windows}) {
            ASSERT_NE(windows, nullptr);
            WindowHandle game = windows->findWindow("KARVU Client 2.0");
            EXPECT_EQ(static_cast<bool>(game), fake);
            EXPECT_EQ(windows->foregroundWindow(), game);
        }
    }
}

TEST_F(ForcedWindowSystem, TheFakeGameReadsAsItsNumbers) {
    force("fake");
    test::TestFolder folder;
    std::ostringstream out, err;
    // The command gets a function that loads the window system instead of a finished one. Its
    // numbers are read back from the picture of the fake game, so this covers the way from the
    // forced choice to the printed lines.
    int exit = ReadCommand::run(
        {"--read"}, folder.path(),
        [this] { return loadWindowSystem(":mirvalto-no-display", offered); }, out, err);
    EXPECT_EQ(exit, ReadCommand::kAllRead) << err.str();
    EXPECT_EQ(out.str(), "level: 125\nexp: 5678\nmoney: 1234567\n");
}

TEST_F(ForcedWindowSystem, AnUnknownValueIsReportedAndTheDesktopIsUsed) {
    force("wayland");
    ::testing::internal::CaptureStderr();
    // The unknown name is reported and then ignored. The ordinary desktop is tried next, and as
    // the display name leads nowhere, the result is null although a fake was offered.
    std::unique_ptr<WindowSystem> windows = loadWindowSystem(":mirvalto-no-display", offered);
    EXPECT_EQ(windows, nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("MIRVALTO_WINDOW_SYSTEM=wayland"),
              std::string::npos);
}

}  // namespace
}  // namespace mv
