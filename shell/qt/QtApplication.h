#pragma once

#include "RunMessages.h"

#include <QApplication>
#include <optional>
#include <string>

// Qt, set up for the program. Qt knows the program by the application's title alone: its name
// and the only argument it is given, so that every name Qt falls back on is the title (WM_CLASS,
// Wayland's app id, an error box's caption when the title is empty) and no toolkit option
// changes what the program does. A failure to open the display ends the program with one line
// (TStartUpMessages); later, a message is not said twice in a row (TRunMessages).
class TQtApplication {
public:
    explicit TQtApplication(const std::string& title);
    TQtApplication(const TQtApplication&) = delete;
    TQtApplication& operator=(const TQtApplication&) = delete;

private:
    // Qt keeps the arguments for as long as it runs.
    std::string m_name;
    int m_argc{1};
    char* m_argv[2]{m_name.data(), nullptr};
    std::optional<QApplication> m_qt;
    std::optional<TRunMessages> m_messages;
};
