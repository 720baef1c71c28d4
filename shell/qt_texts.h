// Qt's own texts (the buttons of message boxes, the file dialogs) and the platform
// layer's messages in the program's language.
#pragma once

// Language 0 Spanish, 1 English, 2 Portuguese: replaces the translations in use. English
// takes the texts as they are; so do Qt's own where its translation is not installed.
void UseQtTexts(int language);
