#include "RunMessages.h"

#include <QString>
#include <mutex>

namespace {

// A message handler is a plain function, so what it needs lives here.
struct TLastMessage {
    std::mutex Lock;
    QtMessageHandler PassOn{nullptr};
    QtMsgType Type{QtDebugMsg};
    QString Text;
    bool Said{false};
};

TLastMessage& Last() {
    static TLastMessage last;
    return last;
}

void PassOnOnce(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    TLastMessage& last = Last();
    const std::scoped_lock lock(last.Lock);
    if (last.Said && last.Type == type && last.Text == message)
        return;
    last.Said = true;
    last.Type = type;
    last.Text = message;
    last.PassOn(type, context, message);
}

} // namespace

TRunMessages::TRunMessages() {
    TLastMessage& last = Last();
    const std::scoped_lock lock(last.Lock);
    last.Said = false;
    last.PassOn = qInstallMessageHandler(PassOnOnce);
}

TRunMessages::~TRunMessages() {
    TLastMessage& last = Last();
    const std::scoped_lock lock(last.Lock);
    qInstallMessageHandler(last.PassOn);
}
