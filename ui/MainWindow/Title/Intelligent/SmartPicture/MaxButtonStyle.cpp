#include "ui/MainWindow/Title/Intelligent/SmartPicture/MaxButtonStyle.h"

#include <QtCore/QStringList>

#include <mutex>

// The placeholders of the buttons' pictures live in this static library.
static void InitSmartPictureResources()
{
    Q_INIT_RESOURCE(SmartPicture);
}

namespace Tessel
{
void EnsureSmartPictureResources()
{
    static std::once_flag resources;
    std::call_once(resources, InitSmartPictureResources);
}

QString MaxButtonStyleSheet(bool restore)
{
    EnsureSmartPictureResources();
    const QString image = restore ? QStringLiteral("recovery") : QStringLiteral("expand");
    const QString base = QStringLiteral(":/Tessel/Icon/Images/Public/Icon/") + image;
    return QStringList{QStringLiteral("QPushButton#m_pBtnMax{border-image:url(%1nor.png);} ").arg(base),
                       QStringLiteral("QPushButton#m_pBtnMax:hover{border-image:url(%1hov.png);}").arg(base),
                       QStringLiteral("QPushButton#m_pBtnMax:pressed{border-image:url(%1sel.png);}").arg(base),
                       QStringLiteral("QPushButton#m_pBtnMax{background-color: rgb(31, 31, 31)}"),
                       QStringLiteral("QPushButton#m_pBtnMax{border: none;}")}
        .join(QLatin1Char('\n'));
}
} // namespace Tessel
