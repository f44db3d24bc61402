/*
 * Builds the configuration text by walking the same field table the reader uses, which keeps both
 * in one order. Each value is followed by its own separator, and the field that ends a line adds
 * the label.
 */
#include "config/ConfigText.h"

#include "app/FormatValue.h"
#include "app/StringBuffer.h"
#include "config/SettingsField.h"

namespace mv {

namespace {

std::string formatField(const SettingsField& f, const FieldValue& v) {
    const int width = f.format == FieldFormat::Narrow ? 1 : 8;
    const int pad = f.format == FieldFormat::Narrow ? 0 : 1;
    // Plain text goes out unchanged; a Plain field of another type still passes through
    // FormatValue.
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
    for (const SettingsField& f : settingsFields()) {
        out.Append2(formatField(f, f.value(s)), f.after);
        if (f.endsLine())
            out.AppendLF(f.label);
    }
    out.Append(kCrLf);
    return out.Text();
}

}  // namespace mv
