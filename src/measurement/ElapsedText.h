#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv {

// "d日 h時 m分間" for the minute boundaries between two "yyyy/mm/dd hh:mm:ss" texts;
// nullopt when either text is not such a time.
std::optional<std::string> ElapsedText(std::string_view endTime, std::string_view startTime);

}  // namespace mv
