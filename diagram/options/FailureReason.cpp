/*
 * Looks an error number up in a constant table of fixed texts, so the result does not depend on
 * the locale; a number not in the table still gets a text.
 */
#include "FailureReason.h"

#include <cerrno>

namespace {

struct Reason
{
    int error;
    // A string literal, valid for the whole run; failureReason copies it into the string it
    // returns.
    const char *text;
};

// The conditions a user can do something about come first: a folder, a permission, the disk.
constexpr Reason kReasons[] = {
    {ENOENT, "Datei oder Ordner nicht vorhanden"},
    {ENOTDIR, "ein Teil des Pfads ist kein Ordner"},
    {EISDIR, "das ist ein Ordner"},
    {EACCES, "keine Berechtigung"},
    {EPERM, "nicht erlaubt"},
    {EROFS, "Dateisystem nur lesbar"},
    {ENOSPC, "Datenträger voll"},
    {EDQUOT, "Speicherkontingent erschöpft"},
    {EFBIG, "Datei zu groß"},
    {ENAMETOOLONG, "Dateiname zu lang"},
    {EILSEQ, "ungültiges Zeichen im Dateinamen"},
    {EEXIST, "Datei schon vorhanden"},
    {ETXTBSY, "Datei wird gerade benutzt"},
    {EBUSY, "Gerät oder Datei belegt"},
    {ELOOP, "zu viele symbolische Verweise"},
    {EMFILE, "zu viele offene Dateien"},
    {ENFILE, "zu viele offene Dateien im System"},
    {EIO, "Ein-/Ausgabefehler"},
    {ENOMEM, "zu wenig Speicher"},
    {EAGAIN, "Systemgrenze erreicht, zu viele Prozesse oder Threads"},
    {ECHILD, "kein Kindprozess"},
    {ENOEXEC, "kein ausführbares Programm"},
    {EXDEV, "Verschieben zwischen Dateisystemen nicht möglich"},
    {EINVAL, "ungültiges Argument"},
};

} // namespace

std::string failureReason(int error)
{
    // The first match wins, so a second entry for the same number would never show.
    for (const Reason &reason : kReasons) {
        if (reason.error == error)
            return reason.text;
    }
    // Zero means that no error number was left, so there is no value worth naming.
    if (error == 0)
        return "unbekannter Fehler";
    // On Linux, EPIPE has no entry and gives "Systemfehler 32".
    return "Systemfehler " + std::to_string(error);
}
