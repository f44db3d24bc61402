#pragma once

#include <QString>
#include <string>

namespace mv {

// The program's UTF-8 text as Qt shows it: its CR LF line ends become the LF at which Qt's
// labels and text boxes break lines.
QString qtText(const std::string& text);

}  // namespace mv
