#include "ui/EventManagement/AlarmLinkSwitchButton.h"

#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace ACC
{

CAlarmLinkSwitchButton::CAlarmLinkSwitchButton(QWidget* parent, bool showLabels)
    : QWidget(parent), m_pLabelOff(new QLabel(tr("Not Link"), this)), m_pSwitch(new QPushButton(this)),
      m_pLabelOn(new QLabel(tr("Link"), this))
{
    m_pSwitch->setObjectName(QStringLiteral("m_pSwitch"));
    m_pSwitch->setCheckable(true);
    m_pSwitch->setFlat(true);
    m_pSwitch->setFixedSize(30, 17);
    m_pSwitch->setIconSize(QSize(30, 17));
    m_pSwitch->setFocusPolicy(Qt::NoFocus);
    m_pSwitch->setStyleSheet(QStringLiteral("QPushButton{border:none;padding:0px;}"));
    m_pLabelOff->setVisible(showLabels);
    m_pLabelOn->setVisible(showLabels);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pLabelOff);
    layout->addWidget(m_pSwitch);
    layout->addWidget(m_pLabelOn);
    layout->addStretch();

    ShowState();
    connect(m_pSwitch, &QPushButton::clicked, this,
            [this]()
            {
                ShowState();
                emit SignalClicked();
            });
}

bool CAlarmLinkSwitchButton::GetOnorOff() const
{
    return m_pSwitch->isChecked();
}

void CAlarmLinkSwitchButton::SetInitOnorOff(bool on)
{
    m_pSwitch->setChecked(on);
    ShowState();
}

void CAlarmLinkSwitchButton::ShowState()
{
    static const QString on = QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Link.png");
    static const QString off = QStringLiteral(":/Tessel/Icon/Images/Public/Icon/NotLink.png");
    m_pSwitch->setIcon(QIcon(m_pSwitch->isChecked() ? on : off));
}

} // namespace ACC
