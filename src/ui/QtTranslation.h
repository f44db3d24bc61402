#pragma once

namespace mv {

// The program speaks Japanese whatever the locale: Qt's own dialogs and context menus get Qt's
// Japanese translation when it is installed (the qt6-translations-l10n package). False when it
// is not there; the message boxes name their buttons themselves either way.
bool installJapaneseQtTranslation();

}  // namespace mv
