#include "QtEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace {

using TVariables = std::map<std::string, std::optional<std::string>>;

// Sets the variables a case names, and puts back what they were when it ends.
class TEnvironment {
public:
    explicit TEnvironment(const TVariables& variables) {
        for (const auto& [name, value] : variables) {
            m_saved[name] = Read(name);
            Write(name, value);
        }
    }
    ~TEnvironment() {
        for (const auto& [name, value] : m_saved)
            Write(name, value);
    }
    TEnvironment(const TEnvironment&) = delete;
    TEnvironment& operator=(const TEnvironment&) = delete;

    static std::optional<std::string> Read(const std::string& name) {
        if (!qEnvironmentVariableIsSet(name.c_str()))
            return std::nullopt;
        return qgetenv(name.c_str()).toStdString();
    }

private:
    static void Write(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            qputenv(name.c_str(), QByteArray::fromStdString(*value));
        else
            qunsetenv(name.c_str());
    }

    TVariables m_saved;
};

struct TCase {
    const char* Name;
    TVariables Before;
    // A bus's socket in the runtime folder; a dbus-launch on the PATH.
    bool BusSocket{false};
    bool DbusLaunch{false};
    TVariables After;
};

class QtEnvironment : public testing::TestWithParam<TCase> {};

TEST_P(QtEnvironment, AsksQtForOneWakeupATickNoInputMethodNoSessionAndNoBusWhereThereIsNone) {
    const TCase& c = GetParam();
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir dir(scratch.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("runtime")) && dir.mkpath(QStringLiteral("bin")));
    if (c.BusSocket) {
        QFile bus(dir.filePath(QStringLiteral("runtime/bus")));
        ASSERT_TRUE(bus.open(QIODevice::WriteOnly));
    }
    if (c.DbusLaunch) {
        QFile launcher(dir.filePath(QStringLiteral("bin/dbus-launch")));
        ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
        launcher.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    TVariables variables = c.Before;
    variables["XDG_RUNTIME_DIR"] = dir.filePath(QStringLiteral("runtime")).toStdString();
    variables["PATH"] = dir.filePath(QStringLiteral("bin")).toStdString();
    const TEnvironment environment(variables);

    PrepareQtEnvironment();

    for (const auto& [name, expected] : c.After)
        EXPECT_EQ(TEnvironment::Read(name), expected) << name;
}

const std::optional<std::string> unset;

INSTANTIATE_TEST_SUITE_P(
    Cases, QtEnvironment,
    testing::Values(TCase{"ANewDesktopSession",
                          {{"QT_XCB_NO_MITSHM", unset},
                           {"SESSION_MANAGER",
                            "local/host:@/tmp/.ICE-unix/1,unix/host:/tmp/.ICE-unix/1"},
                           {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"}},
                          false,
                          false,
                          {{"QT_XCB_NO_MITSHM", "1"},
                           {"QT_IM_MODULE", "none"},
                           {"SESSION_MANAGER", unset},
                           {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"}}},
                    TCase{"TheUsersOwnTransportAndInputMethodStay",
                          {{"QT_XCB_NO_MITSHM", "0"}, {"QT_IM_MODULE", "ibus"}},
                          false,
                          false,
                          {{"QT_XCB_NO_MITSHM", "0"}, {"QT_IM_MODULE", "ibus"}}},
                    TCase{"ABusInTheRuntimeFolderIsLeftToBeFound",
                          {{"DBUS_SESSION_BUS_ADDRESS", unset}},
                          true,
                          false,
                          {{"DBUS_SESSION_BUS_ADDRESS", unset}}},
                    TCase{"ABusThatDbusLaunchMayFindIsLeftToBeFound",
                          {{"DBUS_SESSION_BUS_ADDRESS", unset}},
                          false,
                          true,
                          {{"DBUS_SESSION_BUS_ADDRESS", unset}}},
                    TCase{"NoBusAtAllIsSaidSo",
                          {{"DBUS_SESSION_BUS_ADDRESS", unset}},
                          false,
                          false,
                          {{"DBUS_SESSION_BUS_ADDRESS", "disabled:"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
