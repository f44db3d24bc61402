#include "platform/ForcedWindowSystem.h"

#include <cstdio>
#include <cstdlib>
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
    const std::string warning = std::string("mirvalto: ") + kWindowSystemVariable + "=" +
                                std::string(choice) + " is none of " + names +
                                "; the desktop's window system is used\n";
    std::fputs(warning.c_str(), stderr);
    return nullptr;
}

}  // namespace mv
