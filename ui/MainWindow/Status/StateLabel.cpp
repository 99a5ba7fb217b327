#include "ui/MainWindow/Status/StateLabel.h"

#include "ui/MainWindow/LockStatusResources.h"
#include "ui/MainWindow/Status/DispFrame.h"
#include "ui/MainWindow/Status/PopUpPlacement.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <QtGui/QPixmap>

#include <algorithm>

namespace
{
const int kTickMs = 1000;
const int kMaxValue = 100;
const int kNormalTop = 60;
const int kAlarmTop = 80;

QString PercentText(int value)
{
    return QString::asprintf("%d%%", value);
}

const char* BandSuffix(int value)
{
    if (value <= kNormalTop)
    {
        return "";
    }
    return value <= kAlarmTop ? "Alarm" : "Abnormal";
}
} // namespace

CStateLabel::CStateLabel(QWidget* parent)
    : QLabel(parent), m_strPicturePath(QStringLiteral(":/Tessel/Status/Images/System/Status/"))
{
    Tessel::InitLockStatusResources();
    m_pDispFrame = new CDispFrame(this);
    connect(&m_timer, &QTimer::timeout, this, &CStateLabel::OnProcessState);
    m_timer.start(kTickMs);
}

CStateLabel::~CStateLabel() = default;

void CStateLabel::OnProcessState()
{
    if (!m_timer.isActive())
    {
        return;
    }
    CSystemStatusMonitor* pMonitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current();
    if (pMonitor == nullptr)
    {
        return;
    }
    // All three are read on every tick whatever the kind; only the top is capped.
    const int net = std::min(pMonitor->GetNetUsage(), kMaxValue);
    const int cpu = std::min(pMonitor->GetCpuUsage(), kMaxValue);
    const int mem = std::min(pMonitor->GetMemUsage(), kMaxValue);
    const int values[] = {net, cpu, mem};
    if (m_nKind >= Network && m_nKind <= Memory)
    {
        const int value = values[m_nKind];
        m_strValue = PercentText(value);
        m_strCaption = Caption(m_nKind);
        ChangeIconByValue(m_nKind, value);
        m_nCurrentValue = value;
    }
    ShowStateFrame(m_strCaption, m_strValue);
}

void CStateLabel::ShowValue(int value, const char* pictureStem, const QString& textPrefix)
{
    if (m_bGraphic)
    {
        setPixmap(QPixmap(m_strPicturePath + QLatin1String(pictureStem) + QLatin1String(BandSuffix(value)) +
                          QStringLiteral(".png")));
    }
    else
    {
        setText(textPrefix + PercentText(value));
    }
}

void CStateLabel::ChangeNetIconByValue(int value)
{
    ShowValue(value, "Network", tr("Network:"));
}

void CStateLabel::ChangeCPUIconByValue(int value)
{
    ShowValue(value, "CPU", tr("CPU:"));
}

void CStateLabel::ChangeMemIconByValue(int value)
{
    ShowValue(value, "Memory", tr("Memory:"));
}

void CStateLabel::OpenGraphicStyle(bool on)
{
    m_bGraphic = on;
    // Text mode never shows the pop-up, and no leave would hide one already up.
    if (!on)
    {
        HideStateFrame();
    }
    ChangeIconByValue(m_nKind, 0);
}

QString CStateLabel::Caption(int kind) const
{
    switch (kind)
    {
    case Network:
        return tr("Network usage:");
    case Processor:
        return tr("CPU usage:");
    case Memory:
        return tr("Memory usage:");
    default:
        return QString();
    }
}

void CStateLabel::ChangeIconByValue(int kind, int value)
{
    switch (kind)
    {
    case Network:
        ChangeNetIconByValue(value);
        break;
    case Processor:
        ChangeCPUIconByValue(value);
        break;
    case Memory:
        ChangeMemIconByValue(value);
        break;
    default:
        break;
    }
}

void CStateLabel::ShowStateFrame(const QString& caption, const QString& value)
{
    m_pDispFrame->ShowStateFrame(caption, value);
}

void CStateLabel::CalculatePos()
{
    StatusPopUp::ShowBelow(*this, *m_pDispFrame);
}

void CStateLabel::HideStateFrame()
{
    m_pDispFrame->hide();
}

void CStateLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bGraphic)
    {
        CalculatePos();
    }
    QLabel::mouseMoveEvent(event);
}

void CStateLabel::enterEvent(QEvent* event)
{
    if (m_bGraphic)
    {
        CalculatePos();
    }
    QLabel::enterEvent(event);
}

void CStateLabel::leaveEvent(QEvent* event)
{
    if (m_bGraphic)
    {
        HideStateFrame();
    }
    QLabel::leaveEvent(event);
}
