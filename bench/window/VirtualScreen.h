#pragma once

#include "ChildProcess.h"
#include "XDisplay.h"

#include <QProcessEnvironment>
#include <QString>
#include <optional>

// An X server of the probe's own (Xvfb on a display number it picks itself), optionally managed
// by openbox, and the environment that the measured programs run in: that display, and a home,
// runtime directory and session bus of nobody's, so nothing of the user's session is reached.
class TVirtualScreen {
public:
    TVirtualScreen(const QString& scratchDirectory, bool withWindowManager);

    const TXDisplay& Display() const { return *m_display; }
    const QProcessEnvironment& Environment() const { return m_environment; }
    const QString& DisplayName() const { return m_displayName; }

private:
    QProcessEnvironment m_environment;
    QString m_displayName;
    // Declared in the order of starting, so they are stopped the other way round.
    std::optional<TChildProcess> m_server;
    std::optional<TChildProcess> m_windowManager;
    std::optional<TXDisplay> m_display;
};
