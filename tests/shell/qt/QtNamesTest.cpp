// Built into one binary per file name the program is started from (TANKTOY_TEST_STARTED_AS),
// with the title that name gives (TANKTOY_TEST_TITLE). Where the program sets no name, the X11
// plugin falls back on the application name (an error box's caption when the title is empty,
// WM_CLASS's class) and on the first argument's file name (WM_CLASS's instance): all of them must
// be the application's title, empty when the title is.
#include <QApplication>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(QtNames, EveryNameQtFallsBackOnIsTheApplicationsTitle) {
    const std::string title = QStringLiteral(TANKTOY_TEST_TITLE).toStdString();
    EXPECT_EQ(QCoreApplication::applicationName().toStdString(), title);
    EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), title);
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), title);
    const QStringList arguments = QCoreApplication::arguments();
    ASSERT_EQ(arguments.size(), 1);
    EXPECT_EQ(arguments.front().section(QLatin1Char('/'), -1).toStdString(), title);
}

} // namespace
