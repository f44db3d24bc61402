#include "startup/LogOperatingInformation.h"

#include "run/App.h"
#include "app/DebugLog.h"
#include "app/FormatValue.h"
#include "app/StringBuffer.h"
#include "platform/SystemInfo.h"
#include "tools/EnvironmentReport.h"

namespace mv {

void LogOperatingInformation(App& app) {
    try {
        SystemInfo& info = *app.ports.systemInfo;
        const std::optional<MemoryStatus> memory = info.memoryStatus();
        StringBuffer text;
        text.AppendLF("OperatingInformation");
        text.Append(EnvironmentReport(info, ReportLanguage::English));
        text.Append("　　Available Physical Memory");
        // Unknown amounts stay blank in their columns.
        text.Append(memory ? FormatValue(memory->availablePhysical / 1024, 11, 1)
                           : FormatValue("", 11, 1));
        text.Append("kByte  ");
        text.Append(memory ? FormatValue(100 - memory->memoryLoad, 5, 1) : FormatValue("", 5, 1));
        text.AppendLF("%");
        DebugLog(app, text.Text());
    } catch (...) {
        // Only memory exhaustion gets here; the program is ending either way.
    }
}

}  // namespace mv
