/*
 * Decodes UTF-8, then folds each CR LF pair into one LF; a lone CR or LF stays unchanged.
 */
#include "ui/QtText.h"

namespace mv {

QString qtText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

}  // namespace mv
