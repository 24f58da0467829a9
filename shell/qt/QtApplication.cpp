#include "QtApplication.h"

#include "AppIconFiles.h"
#include "QtEnvironment.h"
#include "StartUpMessages.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {

// The pictures' application icon, which the desktop's title bars and task bars show (on X11,
// _NET_WM_ICON); Wayland's compositors take the app id's instead.
QIcon AppIcon() {
    const std::span<const std::uint8_t> png = AppIconFiles().front().Bytes;
    return QIcon(
        QPixmap::fromImage(QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG")));
}

} // namespace

TQtApplication::TQtApplication(const std::string& title) : m_name(title) {
    PrepareQtEnvironment();
    QApplication::setApplicationName(QString::fromStdString(title));
    // Wayland's app id, which Qt otherwise takes from the executable's own file name.
    QGuiApplication::setDesktopFileName(QString::fromStdString(title));
    {
        const TStartUpMessages startUp;
        m_qt.emplace(m_argc, m_argv);
    }
    m_messages.emplace();
    QApplication::setWindowIcon(AppIcon());
}
