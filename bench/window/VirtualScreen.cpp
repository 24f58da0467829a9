#include "VirtualScreen.h"

#include "WaitFor.h"

#include <QDir>
#include <QFile>
#include <algorithm>

using namespace std::chrono_literals;

namespace {

QProcessEnvironment IsolatedEnvironment(const QString& scratch) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name.startsWith("QT_") || name.startsWith("XDG_"))
            environment.remove(name);
    for (const char* name : {"WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "DISPLAY"})
        environment.remove(name);
    const QString home = scratch + "/home", runtime = scratch + "/runtime";
    QDir().mkpath(home);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert("HOME", home);
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + scratch + "/no-session-bus");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

} // namespace

TVirtualScreen::TVirtualScreen(const QString& scratchDirectory, bool withWindowManager)
    : m_environment(IsolatedEnvironment(scratchDirectory)) {
    // Xvfb writes the number of the display it took to stdout once it accepts connections.
    m_server.emplace(
        "Xvfb", QStringList{"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
        m_environment, scratchDirectory + "/xvfb.log", TChildProcess::TOutput::ToCaller);
    const QString number = m_server->ReadLine(20'000);
    if (number.isEmpty() || !std::ranges::all_of(number, [](QChar c) { return c.isDigit(); }))
        throw std::runtime_error("Xvfb named no display within 20 s: " +
                                 m_server->LogTail().toStdString());
    m_displayName = ":" + number;
    m_environment.insert("DISPLAY", m_displayName);
    m_display.emplace(m_displayName.toStdString());
    if (!withWindowManager)
        return;
    m_windowManager.emplace("openbox", QStringList{"--sm-disable"}, m_environment,
                            scratchDirectory + "/openbox.log");
    // openbox names itself on the root window before it has finished starting, and drops the
    // windows mapped until then; so it is ready once it frames a window mapped for the trial.
    // Each trial window gets a while, then the next is mapped.
    WaitFor("openbox framing a new window on " + m_displayName.toStdString(), 20s, 0ms, [&] {
        const TXWindow trial = m_display->MapTrialWindow();
        const bool framed = PollUntil(250ms, 5ms, [&] {
            if (!m_windowManager->Running())
                throw std::runtime_error("openbox ended: " +
                                         m_windowManager->LogTail().toStdString());
            return m_display->IsFramed(trial);
        });
        m_display->DestroyWindow(trial);
        return framed;
    });
}
