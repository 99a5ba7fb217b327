#include "ui/EventManagement/AlarmLinkSwitchButton.h"

#include <OxelGUIToolkit/SwitchButton.h>

#include <QtCore/QStringList>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

namespace ACC
{

CAlarmLinkSwitchButton::CAlarmLinkSwitchButton(QWidget* parent, bool showLabels)
    : QWidget(parent), m_pSwitch(new OxelGUIToolkit::CSwitchButton(this)), m_pGridLayout(new QGridLayout(this)),
      m_pLabelOn(nullptr), m_pLabelOff(nullptr)
{
    // Left to right, as they are laid out.
    m_pLabelOff = new QLabel(this);
    m_pLabelOn = new QLabel(this);
    if (objectName().isEmpty())
    {
        setObjectName(QStringLiteral("CAlarmLinkSwitchButton"));
    }
    m_pSwitch->setObjectName(QStringLiteral("m_pSwitch"));
    m_pSwitch->SetPixmapAndText(QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Link.png"), QString(),
                                QStringLiteral(":/Tessel/Icon/Images/Public/Icon/NotLink.png"), QString(), false);
    m_pSwitch->setFixedSize(30, 17);
    m_pSwitch->SetOn(false);
    m_pLabelOn->setText(tr("Link"));
    m_pLabelOff->setText(tr("Not Link"));
    connect(m_pSwitch, &OxelGUIToolkit::CSwitchButton::SignalClicked, this, &CAlarmLinkSwitchButton::SignalClicked);

    m_pGridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_pGridLayout->setSpacing(6);
    m_pGridLayout->setContentsMargins(-1, 9, -1, 9);
    auto* row = new QHBoxLayout();
    row->addWidget(m_pLabelOff);
    row->addWidget(m_pSwitch);
    row->addWidget(m_pLabelOn);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pGridLayout->addLayout(row, 0, 0, 1, 1);

    m_pLabelOff->setVisible(showLabels);
    m_pLabelOn->setVisible(showLabels);
}

bool CAlarmLinkSwitchButton::GetOnorOff() const
{
    return m_pSwitch->IsOn();
}

void CAlarmLinkSwitchButton::SetInitOnorOff(bool on)
{
    m_pSwitch->SetOn(on);
}

void CAlarmLinkSwitchButton::SetIndex(int index)
{
    m_iIndex = index;
}

int CAlarmLinkSwitchButton::GetIndex() const
{
    return m_iIndex;
}

void CAlarmLinkSwitchButton::SetLabelText(const QStringList& texts, bool leftVisible, bool rightVisible)
{
    if (texts.size() != 2)
    {
        return;
    }
    m_pLabelOff->setText(texts.at(0));
    m_pLabelOff->setVisible(leftVisible);
    m_pLabelOn->setText(texts.at(1));
    m_pLabelOn->setVisible(rightVisible);
}

void CAlarmLinkSwitchButton::setText(const QString& /*text*/) {}

void CAlarmLinkSwitchButton::OnSwitchBtnStatusChanged(bool /*on*/) {}

} // namespace ACC
