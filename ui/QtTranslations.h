#pragma once
// Qt's own texts in German: the file and print dialogs, their questions and the key names in
// the menus ("Strg+S"), as the rest of the window speaks.

// Loads Qt's German translations (qtbase_de.qm, Debian's qt6-translations-l10n) into the running
// application; false, and Qt's English stays, where they are not installed. Call once, after the
// application object exists and before the window is built.
bool installQtTranslations();
