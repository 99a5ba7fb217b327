#include <OxelGUIToolkit/MultiTimeSlider.h>

#include <Journal/Journal.h>

namespace OxelGUIToolkit
{
CMultiTimeSlider::CMultiTimeSlider(QWidget* parent) : CTimeSlider(parent) {}

CMultiTimeSlider::~CMultiTimeSlider() = default;

void CMultiTimeSlider::SetShowSimplifyMode()
{
    Journal::Record("CMultiTimeSlider::SetShowSimplifyMode");
    SetCompact(true);
}

bool CMultiTimeSlider::IsShowSimplifyMode() const
{
    return IsCompact();
}

void CMultiTimeSlider::CloseSynTime()
{
    Journal::Record("CMultiTimeSlider::CloseSynTime");
    m_bSynTime = false;
}

bool CMultiTimeSlider::IsSynTime() const
{
    return m_bSynTime;
}

void CMultiTimeSlider::SetPlayTime(int window, time_t time, bool inView)
{
    CTimeSlider::SetPlayTime(window, time, inView);
    if (!m_bSynTime)
    {
        return;
    }
    for (int other : Windows())
    {
        if (other != window)
        {
            CTimeSlider::SetPlayTime(other, time, false);
        }
    }
}

void CMultiTimeSlider::SetDateRange(const QDate& from, const QDate& to)
{
    Journal::Record("CMultiTimeSlider::SetDateRange", from.toString(Qt::ISODate).toStdString(),
                    to.toString(Qt::ISODate).toStdString());
    m_dateFrom = from;
    m_dateTo = to;
}
} // namespace OxelGUIToolkit
