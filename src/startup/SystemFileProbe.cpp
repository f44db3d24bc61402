#include "startup/SystemFileProbe.h"

#include "startup/Startup.h"

namespace mv {

SystemFileProbe::SystemFileProbe(LibraryLoader& libraries)
    : m_libraries(libraries), m_loadable(std::async(std::launch::async, [&libraries] {
          std::vector<bool> loadable;
          for (const SystemFile& row : systemFiles()) {
              loadable.push_back(libraries.canLoad(std::string(row.file)));
          }
          return loadable;
      })) {}

bool SystemFileProbe::canLoad(const std::string& fileName) {
    const std::vector<bool>& loadable = m_loadable.get();
    for (std::size_t i = 0; i < systemFiles().size(); ++i) {
        if (systemFiles()[i].file == fileName) {
            return loadable[i];
        }
    }
    return m_libraries.canLoad(fileName);
}

}  // namespace mv
