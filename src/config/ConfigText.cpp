#include "config/ConfigText.h"

#include "app/FormatValue.h"
#include "app/StringBuffer.h"
#include "config/SettingsField.h"

namespace mv {

namespace {

std::string formatField(const SettingsField& f, const FieldValue& v) {
    const int width = f.format == FieldFormat::Narrow ? 1 : 8;
    const int pad = f.format == FieldFormat::Narrow ? 0 : 1;
    if (f.format == FieldFormat::Plain) {
        if (const auto* text = std::get_if<std::string>(&v))
            return *text;
    }
    return std::visit([&](const auto& x) { return FormatValue(x, width, pad, 0, true); }, v);
}

}  // namespace

std::string configText(const Settings& s, std::string_view appTitle) {
    static const std::string kCrLf = "\r\n";
    StringBuffer out;
    out.AppendLF(appTitle);
    const auto& fields = settingsFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const SettingsField& f = fields[i];
        out.Append2(formatField(f, f.value(s)), f.after);
        if (i + 1 == fields.size() || fields[i + 1].line != f.line)
            out.AppendLF(lineLabel(f.line));
    }
    out.Append(kCrLf);
    return out.Text();
}

}  // namespace mv
