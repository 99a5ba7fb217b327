#include "ui/MainWindow/Title/Guide/GuideLooks.h"

#include "ui/MainWindow/Title/Guide/GuideResources.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>

namespace Tessel
{
namespace
{
const int kChineseLanguage = 1;
} // namespace

bool IsGuideChinese()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetClientLanguage() ==
           kChineseLanguage;
}

QString GuideFontFamily()
{
    return IsGuideChinese() ? QString::fromUtf8("微软雅黑") : QStringLiteral("Arial");
}

void SetGuideFont(QWidget* widget, int pixelSize)
{
    QFont font = widget->font();
    font.setFamily(GuideFontFamily());
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

void SetAlarmGuideFont(QWidget* widget, int pixelSize)
{
    QFont font = widget->font();
    font.setFamily(IsGuideChinese() ? QString::fromUtf8("幼圆") : QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

void SetGuideText(QLabel* label, int pixelSize, int red, int green, int blue)
{
    SetGuideFont(label, pixelSize);
    label->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);").arg(red).arg(green).arg(blue));
}

void SetGuideHome(QLabel* text, QLabel* icon, QWidget* button, const QString& pictureName)
{
    InitGuideResources();
    SetGuideText(text, 24, 102, 102, 102);
    icon->setText(QString());
    icon->setStyleSheet(QStringLiteral("background-image:url(:/Tessel/Guide/Images/Guide/AlarmGuide/%1%2.png);"
                                       "min-width:440px;max-width:440px;max-height:230px;min-height:230px;")
                            .arg(pictureName, IsGuideChinese() ? QStringLiteral("Ch") : QStringLiteral("En")));
    SetGuideFont(button, 14);
}

void SetGuideFinish(QLabel* icon, QLabel* done, QLabel* look, QLabel* link)
{
    InitGuideResources();
    icon->setText(QString());
    icon->setStyleSheet(QStringLiteral("background-image:url(:/Tessel/Guide/Images/Guide/AlarmGuide/Succeed.png);"
                                       "min-width:40px;max-width:40px;max-height:40px;min-height:40px;"));
    SetGuideText(done, 18, 51, 51, 51);
    SetGuideText(look, 12, 85, 85, 85);
    SetGuideText(link, 12, 54, 113, 234);
}
} // namespace Tessel
