#pragma once

#include <future>
#include <string>
#include <vector>

#include "platform/LibraryLoader.h"

namespace mv {

// The libraries of systemFiles() loaded ahead on a thread of their own, while the start goes
// on: made before the first windows are built, it has the answers ready when the check asks.
// The loader is asked for each row once, in order, as the check itself asks. canLoad waits for
// the answers and gives a file of the table the loader's (or throws what the loader threw);
// any other file it asks the loader itself. Going, it waits for the thread.
class SystemFileProbe final : public LibraryLoader {
  public:
    explicit SystemFileProbe(LibraryLoader& libraries);
    bool canLoad(const std::string& fileName) override;

  private:
    LibraryLoader& m_libraries;
    std::shared_future<std::vector<bool>> m_loadable;  // by row of systemFiles()
};

}  // namespace mv
