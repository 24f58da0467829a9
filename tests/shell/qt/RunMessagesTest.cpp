#include "RunMessages.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

// What reaches the handler beneath the one under test.
struct TSaid {
    std::mutex Lock;
    QStringList Messages;
};

TSaid& Said() {
    static TSaid said;
    return said;
}

void Note(QtMsgType, const QMessageLogContext&, const QString& message) {
    const std::scoped_lock lock(Said().Lock);
    Said().Messages.append(message);
}

class RunMessages : public testing::Test {
protected:
    void SetUp() override {
        Said().Messages.clear();
        m_usual = qInstallMessageHandler(Note);
    }
    void TearDown() override { qInstallMessageHandler(m_usual); }

private:
    QtMessageHandler m_usual{nullptr};
};

TEST_F(RunMessages, AMessageSaidAgainInARowGoesOnOnceAndEveryOtherGoesOn) {
    {
        const TRunMessages messages;
        qWarning("The connection broke.");
        qWarning("The connection broke.");
        qWarning("Something else.");
        qWarning("The connection broke.");
    }
    qWarning("After the run.");
    EXPECT_EQ(Said().Messages, (QStringList{"The connection broke.", "Something else.",
                                            "The connection broke.", "After the run."}));
}

TEST_F(RunMessages, TwoThreadsThatSayTheSameAtOnceAreHeardOnce) {
    {
        const TRunMessages messages;
        std::thread reader([] { qWarning("The connection broke."); });
        qWarning("The connection broke.");
        reader.join();
    }
    EXPECT_EQ(Said().Messages, QStringList{"The connection broke."});
}

} // namespace
