#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "app/Paths.h"

namespace mv::test {

// A fresh folder for one test, removed with everything in it afterwards. When no folder can be
// made the path is empty, so that the test fails on its first file instead of crashing here.
class TestFolder {
  public:
    TestFolder() {
        std::random_device random;
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
            std::string name = "mv-test-";
            for (int i = 0; i < 6; ++i) {
                name += "0123456789abcdefghijklmnopqrstuvwxyz"[random() % 36];
            }
            std::error_code error;
            if (std::filesystem::create_directory(temp / name, error)) {
                m_path = utf8Path(temp / name);
            }
        }
    }
    ~TestFolder() {
        namespace fs = std::filesystem;
        std::error_code ec;
        if (m_path.empty()) {
            return;
        }
        // What a test made read-only goes too: Windows deletes no read-only file.
        for (fs::recursive_directory_iterator it(fsPath(m_path), ec), end; !ec && it != end;
             it.increment(ec)) {
            fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ec);
        }
        fs::remove_all(fsPath(m_path), ec);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

  private:
    std::string m_path;
};

// Paths are the program's own (UTF-8), as everywhere in the tests.
inline std::string readBytes(const std::string& path) {
    std::ifstream in(fsPath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(fsPath(path), std::ios::binary) << bytes;
}

// The names in a folder, sorted (each system lists them in an order of its own).
inline std::vector<std::string> names(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(fsPath(folder))) {
        out.push_back(utf8Path(entry.path().filename()));
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace mv::test
