#pragma once
// Why a file could not be saved, as the short German reason after "Grund:" in the window and in
// the messages of kannen-render. Qt's own texts for it are English; the reasons are those of
// FailureReason.h, found from the error number the failing call left and what the path shows,
// never from Qt's wording.

#include <QString>
#include <optional>

class QFileDevice;

// The reason `file` (named by its path) failed to open, write or commit: `error` is errno as the
// failing call left it, set to 0 just before the call. Without a number (QSaveFile refuses some
// targets itself), what the path shows: a folder as target, a folder that is missing, no folder
// or not writable.
[[nodiscard]] QString saveFailureReason(const QFileDevice &file, int error);

// The reason `path` cannot be saved under exactly that name, or nothing when it can: a name the
// file system's encoding cannot hold, or one that stands for another name there (a name in the
// folder that is not valid in its encoding is shown with replacement characters, and saving under
// what is shown would write a different file).
[[nodiscard]] std::optional<QString> unwritableName(const QString &path);

// The reason for a file name given as bytes that the file system's encoding does not read back
// the same.
[[nodiscard]] QString invalidNameReason();
