#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetNoIconPropItem.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPanelFill.h"
#include "ui_MixTargetNoIconPropItem.h"

namespace Tessel
{
E_MixTargetScreenGeometry CMixTargetNoIconPropItem::g_enumScreen = E_Screen_Upto1366;

CMixTargetNoIconPropItem::CMixTargetNoIconPropItem(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_MixTargetNoIconPropItem>())
{
    m_ui->setupUi(this);
    const MixTargetFontSizes sizes = FontSizesFor(g_enumScreen);
    QFont caption = m_ui->labelItemName->font();
    caption.setPointSize(sizes.caption);
    m_ui->labelItemName->SetBaseFont(caption);
    QFont value = m_ui->labelItemText->font();
    value.setPointSize(sizes.valueText);
    m_ui->labelItemText->SetBaseFont(value);
}

CMixTargetNoIconPropItem::~CMixTargetNoIconPropItem() = default;

void CMixTargetNoIconPropItem::SetItemText(const QString& text)
{
    m_ui->labelItemText->SetWholeText(text);
    m_ui->labelItemText->show();
    m_ui->m_pLabelColor->hide();
}

void CMixTargetNoIconPropItem::SetText(const QString& text)
{
    m_ui->labelItemName->SetWholeText(text);
}

void CMixTargetNoIconPropItem::SetColor(tessel::E_IAPD_COLOR colour)
{
    m_ui->labelItemText->hide();
    m_ui->m_pLabelColor->show();
    m_ui->m_pLabelColor->setStyleSheet(ColorStyleSheet(colour));
}

void CMixTargetNoIconPropItem::SetVisible(bool visible)
{
    m_ui->widget->setVisible(visible);
}
} // namespace Tessel
