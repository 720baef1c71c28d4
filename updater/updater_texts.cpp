/*
 * Keeps one table of user-interface texts per language and copies the one asked for into an
 * UpdaterTexts. Callers pick a text by a fixed index, such as 8 while installing or 11 for a file
 * error, so the tables must keep the same order. An entry left out would shift those after it and
 * leave a null pointer in the last slot.
 */
#include "updater/updater_texts.h"

namespace pv::update {

namespace {

using Table = std::array<const char*, kTextCount>;

// Texts 3 to 10 accompany a run, 11 to 16 explain why it ended without an update, and 17 and 18
// label controls. Only text 0 has a line break, as it is shown in a message box and not in the
// log.
const Table kSpanish = {
    "Palvendo no debe estar en ejecuci\xF3" "n.\nCi\xE9" "rrelo y reinicie PalvendoUpdater.",
    "Asegurese de que su conexi\xF3" "n a Internet est\xE9" " abierta.",
    "Pulse el bot\xF3" "n Update para iniciar la b\xFA" "squeda de actualizaciones.",
    "Buscando actualizaciones...",
    "Actualizaci\xF3" "nes disponibles",
    "Descargando...",
    "Registro ",
    "Completado...",
    "Instalando...",
    "Eliminando archivos temporales...",
    "Actualizaci\xF3" "n terminada.",
    "Error abriendo fichero.",
    "Error en la conexi\xF3" "n con el servidor.",
    "No hay actualizaciones disponibles.",
    "Error procesando archivos.",
    "No se pudo completar la actualizaci\xF3" "n.",
    "Compruebe su conexi\xF3" "n a internet e intente actualizar de nuevo.",
    "Idioma:",
    "Salir",
    "",
};

// Text 4 follows a count and text 5 precedes one: with three revisions pending the log shows "3
// Available updates" and then "Downloading...1/3".
const Table kEnglish = {
    "Palvendo must not be running.\nClose it and restart PalvendoUpdater.",
    "Make sure your Internet connexion is open.",
    "Push the update button to begin the search for updates.",
    "Searching for updates...",
    "Available updates",
    "Downloading...",
    "Registry ",
    "Completed...",
    "Installating...",
    "Removing temporary files...",
    "Update completed.",
    "Error opening a file.",
    "Error connecting with server.",
    "There is not any available update.",
    "Error processing files.",
    "The update could not be completed.",
    "Check your interntet connection and try to update later.",
    "Language:",
    "Exit",
    "",
};

// Splitting a literal after an escape matters where the next letter is a to f: without it, the end
// of text 10 would read \xE9e as a single value, too large for a char.
const Table kFrench = {
    "Palvendo ne doit pas \xEA" "tre en cours d'ex\xE9" "cution.\nFermez-le et relancez PalvendoUpdater.",
    "Assurez-vous que votre connexion Internet est ouverte.",
    "Appuyez sur le bouton Update pour rechercher les mises \xE0" " jour.",
    "Recherche des mises \xE0" " jour...",
    "Mises \xE0" " jour disponibles",
    "T\xE9" "l\xE9" "chargement...",
    "Registre ",
    "Termin\xE9" "...",
    "Installation...",
    "Suppression des fichiers temporaires...",
    "Mise \xE0" " jour termin\xE9" "e.",
    "Erreur \xE0" " l'ouverture d'un fichier.",
    "Erreur de connexion avec le serveur.",
    "Aucune mise \xE0" " jour disponible.",
    "Erreur de traitement des fichiers.",
    "La mise \xE0" " jour n'a pas pu \xEA" "tre termin\xE9" "e.",
    "V\xE9" "rifiez votre connexion Internet et r\xE9" "essayez plus tard.",
    "Langue :",
    "Quitter",
    "",
};

// The same rule keeps \xDF apart from "en" in text 0 and \xD6 apart from "ffnen" in text 11.
const Table kGerman = {
    "Palvendo darf nicht laufen.\nSchlie\xDF" "en Sie es und starten Sie PalvendoUpdater neu.",
    "Stellen Sie sicher, dass Ihre Internetverbindung offen ist.",
    "Dr\xFC" "cken Sie die Schaltfl\xE4" "che Update, um nach Aktualisierungen zu suchen.",
    "Suche nach Aktualisierungen...",
    "Verf\xFC" "gbare Aktualisierungen",
    "Herunterladen...",
    "Datensatz ",
    "Abgeschlossen...",
    "Installieren...",
    "Tempor\xE4" "re Dateien werden entfernt...",
    "Aktualisierung abgeschlossen.",
    "Fehler beim \xD6" "ffnen einer Datei.",
    "Fehler bei der Verbindung mit dem Server.",
    "Keine Aktualisierung verf\xFC" "gbar.",
    "Fehler beim Verarbeiten der Dateien.",
    "Die Aktualisierung konnte nicht abgeschlossen werden.",
    "Pr\xFC" "fen Sie Ihre Internetverbindung und versuchen Sie es sp\xE4" "ter erneut.",
    "Sprache:",
    "Beenden",
    "",
};

}  // namespace

UpdaterTexts LanguageTexts(int language)
{
    // Any number is accepted, so a language read from the preferences needs no range check before
    // it comes here.
    const Table& table = language == 0 ? kSpanish : language == 2 ? kFrench : language == 4 ? kGerman : kEnglish;
    UpdaterTexts texts;
    for (int i = 0; i < kTextCount; ++i) texts[size_t(i)] = table[size_t(i)];
    return texts;
}

}  // namespace pv::update
