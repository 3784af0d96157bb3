#pragma once
// Why a file could not be written or a program not started, as the short German reason that
// kannen, kannen-render and the window show: the system's own texts are English. Plain C++, so
// kannen uses it without Qt.

#include <string>

// The reason for the system error number `error` (an errno value), lower case and without a full
// stop, such as "keine Berechtigung"; a number without a reason of its own is named by its value.
[[nodiscard]] std::string failureReason(int error);
