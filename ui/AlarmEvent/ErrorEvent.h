#pragma once
// One entry of the event list on its way to the event model (posted to it, so any thread may add one).

#include <QtCore/QDateTime>
#include <QtCore/QEvent>
#include <QtCore/QString>

namespace Tessel
{
class CErrorEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::User;

    CErrorEvent(const QDateTime& time, const QString& text);
    ~CErrorEvent() override;

    const QDateTime& GetTime() const { return m_time; }
    const QString& GetText() const { return m_text; }

private:
    QDateTime m_time;
    QString m_text;
};
} // namespace Tessel
