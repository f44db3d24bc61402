#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/win32/Win32LibraryLoader.h"
#include "platform/win32/Win32TempFolder.h"
#include "platform/windows/WideText.h"
#include "support/TestFolder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// TMP, which GetTempPathW reads first, set for one test and put back afterwards.
class TmpScope {
  public:
    explicit TmpScope(const std::wstring& value) {
        wchar_t old[32768];
        const DWORD n = ::GetEnvironmentVariableW(L"TMP", old, 32768);
        if (n > 0 && n < 32768) {
            m_old = std::wstring(old, n);
        }
        ::SetEnvironmentVariableW(L"TMP", value.c_str());
    }
    ~TmpScope() { ::SetEnvironmentVariableW(L"TMP", m_old ? m_old->c_str() : nullptr); }
    TmpScope(const TmpScope&) = delete;
    TmpScope& operator=(const TmpScope&) = delete;

  private:
    std::optional<std::wstring> m_old;
};

std::wstring fullPath(const std::wstring& path) {
    wchar_t full[MAX_PATH];
    const DWORD n = ::GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    return n > 0 && n < MAX_PATH ? std::wstring(full, n) : std::wstring();
}

TEST(Win32TempFolder, ReportsAnExistingFolderEndingInABackslash) {
    Win32TempFolder temp;
    const auto reported = temp.reported();
    const auto resolved = temp.resolved();
    ASSERT_TRUE(reported && resolved);
    EXPECT_EQ(reported->back(), '\\');
    EXPECT_EQ(resolved->back(), '\\');
    EXPECT_TRUE(fs::is_directory(fs::path(toWide(*reported)))) << *reported;
    EXPECT_TRUE(fs::is_directory(fs::path(toWide(*resolved)))) << *resolved;
}

// TMP written with short names: the report keeps them, the resolved form is the long path;
// TMP written with long names: the short form names the folder by its short name.
TEST(Win32TempFolder, ResolvesShortNamesToTheLongFormAndBack) {
    test::TestFolder root;
    const std::wstring made = fullPath(toWide(root.path() + "/Temporary Files Of Mirvalto"));
    ASSERT_TRUE(fs::create_directory(fs::path(made)));
    wchar_t shortName[MAX_PATH];
    const DWORD n = ::GetShortPathNameW(made.c_str(), shortName, MAX_PATH);
    ASSERT_TRUE(n > 0 && n < MAX_PATH);
    // Only the last level in its short form: Wine's short names are short hashes, and the
    // test folders beside ours could share one with our test folder itself.
    const std::wstring shortLast = fs::path(std::wstring(shortName, n)).filename().wstring();
    ASSERT_NE(shortLast, L"Temporary Files Of Mirvalto") << "the folder has no short name here";
    const std::wstring shortForm = fs::path(made).parent_path().wstring() + L"\\" + shortLast;

    Win32TempFolder temp;
    {
        TmpScope scope(shortForm);
        EXPECT_EQ(temp.reported(), fromWide(shortForm) + "\\");
        EXPECT_EQ(temp.resolved(), fromWide(made) + "\\");
    }
    TmpScope scope(made);
    EXPECT_EQ(temp.reported(), fromWide(made) + "\\");
    const std::optional<std::string> shortSpelling = temp.shortForm();
    ASSERT_TRUE(shortSpelling);
    EXPECT_TRUE(shortSpelling->ends_with("\\" + fromWide(shortLast) + "\\")) << *shortSpelling;
    EXPECT_EQ(shortSpelling->find("Temporary Files Of Mirvalto"), std::string::npos);
}

TEST(Win32TempFolder, AFolderThatDoesNotExistCannotBeResolved) {
    test::TestFolder root;
    const std::wstring missing = fullPath(toWide(root.path() + "/missing"));
    TmpScope scope(missing);
    Win32TempFolder temp;
    EXPECT_EQ(temp.reported(), fromWide(missing) + "\\");
    EXPECT_EQ(temp.resolved(), std::nullopt);
    EXPECT_EQ(temp.shortForm(), std::nullopt);
}

TEST(Win32LibraryLoader, LoadsASystemLibraryByNameAndNoMissingOne) {
    Win32LibraryLoader loader;
    EXPECT_TRUE(loader.canLoad("kernel32.dll"));
    EXPECT_TRUE(loader.canLoad("WINMM.DLL"));  // names are matched as Windows does, any case
    EXPECT_FALSE(loader.canLoad("mirvalto-no-such-library.dll"));
    EXPECT_FALSE(loader.canLoad(""));
}

// A library beside the program is found, one in the current folder is not: anyone may have put
// a file of a library's name where the program is started from.
TEST(Win32LibraryLoader, LooksBesideTheProgramButNotInTheCurrentFolder) {
    Win32LibraryLoader loader;
    EXPECT_TRUE(loader.canLoad("mirvalto-stray.dll"));

    test::TestFolder elsewhere;
    fs::copy_file(fs::path(MV_STRAY_LIBRARY),
                  fs::path(toWide(elsewhere.file("mirvalto-stray-elsewhere.dll"))));
    wchar_t current[MAX_PATH];
    ASSERT_NE(::GetCurrentDirectoryW(MAX_PATH, current), 0u);
    ASSERT_TRUE(::SetCurrentDirectoryW(toWide(elsewhere.path()).c_str()));
    EXPECT_FALSE(loader.canLoad("mirvalto-stray-elsewhere.dll"));
    // The ordinary search would have taken it from there.
    HMODULE plain = ::LoadLibraryW(L"mirvalto-stray-elsewhere.dll");
    EXPECT_NE(plain, nullptr);
    if (plain) {
        ::FreeLibrary(plain);
    }
    ::SetCurrentDirectoryW(current);
}

}  // namespace
}  // namespace mv
