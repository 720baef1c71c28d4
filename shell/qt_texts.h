// Qt's own texts (the buttons of message boxes, the file dialogs) in the program's language.
#pragma once

// Language 0 Spanish, 1 English, 2 Portuguese: replaces the Qt translation in use. English,
// and a language whose translation is not installed, take Qt's texts as they are.
void UseQtTexts(int language);
