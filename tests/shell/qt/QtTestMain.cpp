// Runs the window tests on Qt's offscreen platform, so they need no display; listing the tests
// needs none either. A binary built with TANKTOY_TEST_SCALE_FACTOR runs on scaled screens; one
// built with TANKTOY_TEST_STARTED_AS sets Qt up as the program does when started from that file.
#include "Watchdog.h"

#ifdef TANKTOY_TEST_STARTED_AS
#include "ProgramTitle.h"
#include "QtApplication.h"
#endif

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef TANKTOY_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", TANKTOY_TEST_SCALE_FACTOR);
#endif
#ifdef TANKTOY_TEST_STARTED_AS
    const TQtApplication qt(TitleFromExeName(TANKTOY_TEST_STARTED_AS));
#else
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
#endif
    testing::UnitTest::GetInstance()->listeners().Append(new TWatchdog);
    return RUN_ALL_TESTS();
}
