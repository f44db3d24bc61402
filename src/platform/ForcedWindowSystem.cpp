#include "platform/ForcedWindowSystem.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/null/NullWindowSystem.h"

namespace mv {

std::unique_ptr<WindowSystem> forcedWindowSystem(std::span<const OfferedWindowSystem> offered) {
    const char* value = std::getenv(kWindowSystemVariable);
    const std::string_view choice = value ? value : "";
    if (choice.empty()) {
        return nullptr;
    }
    if (choice == "null") {
        return std::make_unique<NullWindowSystem>();
    }
    std::string names = "null";
    for (const OfferedWindowSystem& system : offered) {
        if (choice == system.name) {
            return system.make();
        }
        names += std::string(", ") + system.name;
    }
    std::cerr << "mirvalto: " << kWindowSystemVariable << "=" << choice << " is none of " << names
              << "; the desktop's window system is used\n";
    return nullptr;
}

}  // namespace mv
