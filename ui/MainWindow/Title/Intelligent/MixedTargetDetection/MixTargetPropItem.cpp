#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPropItem.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPanelFill.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetResources.h"
#include "ui_MixTargetPropItem.h"

namespace Tessel
{
E_MixTargetScreenGeometry CMixTargetPropItem::g_enumScreen = E_Screen_Upto1366;

CMixTargetPropItem::CMixTargetPropItem(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_MixTargetPropItem>())
{
    InitMixedTargetResources();
    m_ui->setupUi(this);
    const MixTargetFontSizes sizes = FontSizesFor(g_enumScreen);
    QFont caption = m_ui->m_pLabelTitle->font();
    caption.setPointSize(sizes.caption);
    m_ui->m_pLabelTitle->setFont(caption);
    QFont iconText(QStringLiteral("Microsoft Yahei"));
    iconText.setPointSize(sizes.iconText);
    m_ui->m_pImage->SetFont(iconText);
}

CMixTargetPropItem::~CMixTargetPropItem() = default;

void CMixTargetPropItem::SetNumber(unsigned int number)
{
    m_ui->m_pImage->SetString(number >= 1 && number <= 255 ? QString::number(number) : QString());
}

void CMixTargetPropItem::SetPic(const QString& path)
{
    m_ui->m_pImage->SetIcon(path);
}

void CMixTargetPropItem::SetText(const QString& text)
{
    m_ui->m_pLabelTitle->setText(text);
}

void CMixTargetPropItem::SetColor(tessel::E_IAPD_COLOR colour)
{
    m_ui->m_pLabelColor->setStyleSheet(ColorStyleSheet(colour));
}

void CMixTargetPropItem::SetVisible(bool visible)
{
    m_ui->widget->setVisible(visible);
}
} // namespace Tessel
