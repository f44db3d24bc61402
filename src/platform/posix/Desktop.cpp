#include "platform/Desktop.h"

namespace mv::desktop {

std::string_view openerNeeds() {
    return "開くには xdg-open (xdg-utils パッケージ) と、文書を開くアプリケーション(ブラウザなど)が"
           "必要です。";
}

}  // namespace mv::desktop
