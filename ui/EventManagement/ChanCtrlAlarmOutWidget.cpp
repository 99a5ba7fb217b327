#include "ui/EventManagement/ChanCtrlAlarmOutWidget.h"

#include "logical/Common/ConvertUtil.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"

#include <OxelGUIToolkit/ComboBox.h>
#include <Tamber/StringUtil.h>

#include <QtWidgets/QHBoxLayout>

namespace ACC
{

CChanCtrlAlarmOutWidget::CChanCtrlAlarmOutWidget(QWidget* parent)
    : QWidget(parent), m_pSwitchBtn(new CAlarmLinkSwitchButton(this, true)),
      m_pComboBox(new OxelGUIToolkit::CComboBox(this)), m_pLayout(new QHBoxLayout(this))
{
    m_pSwitchBtn->setFixedSize(55, 30);
    m_pSwitchBtn->SetInitOnorOff(false);
    m_pComboBox->setFixedWidth(100);
    connect(m_pSwitchBtn, &CAlarmLinkSwitchButton::SignalClicked, this, &CChanCtrlAlarmOutWidget::OnSwitchBtnClicked);
    if (objectName().isEmpty())
    {
        setObjectName(QStringLiteral("CChanCtrlAlarmOutWidget"));
    }
    m_pLayout->setObjectName(QStringLiteral("gridLayout"));
    m_pLayout->setSpacing(6);
    auto* row = new QHBoxLayout();
    row->addWidget(m_pSwitchBtn, 0, Qt::AlignLeft);
    row->addWidget(m_pComboBox);
    row->addStretch();
    m_pLayout->addLayout(row);
}

void CChanCtrlAlarmOutWidget::Init(int alarmOutCount)
{
    m_pComboBox->clear();
    m_pComboBox->AddItem(tr("Link All"), tr("Link All"), 0);
    for (int i = 1; i <= alarmOutCount; ++i)
    {
        const QString text = tr("AlarmOut_%1").arg(i);
        m_pComboBox->AddItem(text, text, i);
    }
}

std::string CChanCtrlAlarmOutWidget::GetAlarmOutInfo() const
{
    if (!m_pSwitchBtn->GetOnorOff())
    {
        return std::string();
    }
    const int current = m_pComboBox->currentData(Qt::UserRole).toInt();
    if (current != 0)
    {
        return tessel::IntToStdString(current);
    }
    std::string all;
    for (int i = 1; i < m_pComboBox->count(); ++i)
    {
        if (!all.empty())
        {
            all += ",";
        }
        all += tessel::IntToStdString(m_pComboBox->itemData(i, Qt::UserRole).toInt());
    }
    return all;
}

void CChanCtrlAlarmOutWidget::SetAlarmOutInfo(std::string info)
{
    bool on = false;
    if (!info.empty())
    {
        const std::vector<std::string> pieces = Tamber::StringUtil::SplitString(info, ",");
        if (pieces.size() == 1)
        {
            const int found = m_pComboBox->findData(tessel::StdStringToInt(pieces.front()), Qt::UserRole);
            if (found >= 0)
            {
                on = true;
                m_pComboBox->setCurrentIndex(found);
            }
        }
        else if (pieces.size() > 1)
        {
            on = true;
            m_pComboBox->setCurrentIndex(0);
        }
    }
    m_pSwitchBtn->SetInitOnorOff(on);
    m_pComboBox->setEnabled(on);
}

void CChanCtrlAlarmOutWidget::SetIndex(int index)
{
    m_iIndex = index;
}

int CChanCtrlAlarmOutWidget::GetIndex() const
{
    return m_iIndex;
}

void CChanCtrlAlarmOutWidget::OnSwitchBtnClicked()
{
    m_pComboBox->setEnabled(m_pSwitchBtn->GetOnorOff());
}

} // namespace ACC
