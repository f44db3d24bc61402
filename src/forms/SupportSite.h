#pragma once

namespace mv {

// The support web site the version dialog links to: a built-in setting of the program.
inline constexpr const char* kSupportSiteName = "Mirvalto サポート";
inline constexpr const char* kSupportSiteUrl = "https://mirvalto.example.org/";

}  // namespace mv
