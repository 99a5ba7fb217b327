#pragma once
// The toolkit's own event (type 1000), carrying one int.

#include <QtCore/QEvent>

namespace OxelGUIToolkit
{
class CGUIToolkEvent : public QEvent
{
public:
    static constexpr QEvent::Type kEventType = static_cast<QEvent::Type>(1000);

    explicit CGUIToolkEvent(int code);

    int GetCode() const;

private:
    int m_iCode;
};
} // namespace OxelGUIToolkit
