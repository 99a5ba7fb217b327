#include "ui/MainWindow/Title/Guide/HomePageWidget.h"

#include "ui/MainWindow/Title/Guide/GuideLooks.h"
#include "ui/MainWindow/Title/Guide/GuideResources.h"
#include "ui_HomePageWidget.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

#include <Tamber/Singleton.h>

#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
const char kPictures[] = ":/Tessel/Guide/Images/Guide/";

bool WebServiceEnabled()
{
    tessel::CSystemConfig* config = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
    return config != nullptr && config->IsEnableWebService();
}
} // namespace

CHomePageWidget::CHomePageWidget(QWidget* parent)
    : CAbstractPageWidget(parent), m_pUi(std::make_unique<Ui::CHomeWidgetClass>())
{
    InitGuideResources();
    m_pUi->setupUi(this);
    m_pUi->pHomePageFrame->setLayoutDirection(Qt::LeftToRight);
    LoadHomePageByTypeAndLanguage();
    OnAClicked();
    m_pUi->pLblPicC->setVisible(WebServiceEnabled());
    connect(m_pUi->pLblPicA, &CPicLabel::SignalMouseClicked, this, &CHomePageWidget::OnAClicked);
    connect(m_pUi->pLblPicB, &CPicLabel::SignalMouseClicked, this, &CHomePageWidget::OnBClicked);
    connect(m_pUi->pLblPicC, &CPicLabel::SignalMouseClicked, this, &CHomePageWidget::OnCClicked);
}

CHomePageWidget::~CHomePageWidget() = default;

void CHomePageWidget::LoadHomePageByTypeAndLanguage()
{
    const bool chinese = IsGuideChinese();
    QFont font = m_pUi->pDescriptionLabel->font();
    font.setFamily(chinese ? QString::fromUtf8("幼圆") : QStringLiteral("Arial"));
    m_pUi->pDescriptionLabel->setFont(font);
    const QString prefix =
        QString::fromLatin1(kPictures) + (chinese ? QStringLiteral("GuideC") : QStringLiteral("GuideE"));
    m_strPicA = prefix + QStringLiteral("A.png");
    m_strPicB = prefix + QStringLiteral("B.png");
    m_strPicC = prefix + QStringLiteral("C.png");
    const std::pair<CPicLabel*, QString> tiles[] = {
        {m_pUi->pLblPicA, m_strPicA}, {m_pUi->pLblPicB, m_strPicB}, {m_pUi->pLblPicC, m_strPicC}};
    for (const auto& [tile, path] : tiles)
    {
        tile->setPixmap(QPixmap(path).scaled(150, 106, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void CHomePageWidget::SelectTile(CPicLabel* tile, const QString& path, const QString& title, const QString& description)
{
    m_pUi->pHomePageFrame->SetDrawPixmap(path);
    m_pUi->pDescriptionLabel->SetItemText(title);
    m_pUi->pDescriptionLabel->SetItemDescription(description);
    for (CPicLabel* each : {m_pUi->pLblPicA, m_pUi->pLblPicB, m_pUi->pLblPicC})
    {
        each->SetSelect(each == tile);
    }
    update();
}

void CHomePageWidget::OnAClicked()
{
    SelectTile(m_pUi->pLblPicA, m_strPicA, tr("View Operation"),
               tr("Support view operation when previewing or playback, Management of cameras is more diverse"));
}

void CHomePageWidget::OnBClicked()
{
    SelectTile(m_pUi->pLblPicB, m_strPicB, tr("Camera Linkage"),
               tr("Support camera linkage when tampering alarm or video loss happened, Alarm linkage becomes more "
                  "perfect"));
}

void CHomePageWidget::OnCClicked()
{
    SelectTile(m_pUi->pLblPicC, m_strPicC, tr("Web Access"),
               tr("Support web access, Remote management and monitoring for devices becomes more convenient"));
}
} // namespace Tessel
