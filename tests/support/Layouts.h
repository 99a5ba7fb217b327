#pragma once
// Layouts brought up to date before a test measures what the user would see.

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QObject>

namespace tessel::test
{
// Delivers the layouts' pending requests until none is left. A layout whose widget's wanted size changes posts a
// request to the layout above it while its own is handled, and one delivery takes only the events posted before
// it: a widget nested in several layouts gets its new room only after as many deliveries, which the event loop of
// a busy machine spreads over ticks a test may take for "nothing moves any more".
inline void SettleLayouts()
{
    class Counter : public QObject
    {
    public:
        int delivered = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::LayoutRequest)
            {
                ++delivered;
            }
            return QObject::eventFilter(watched, event);
        }
    };
    Counter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    // Bounded: a layout that asks again every time it is laid out would otherwise keep this going for ever.
    for (int round = 0; round < 64; ++round)
    {
        counter.delivered = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (counter.delivered == 0)
        {
            break;
        }
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
}
} // namespace tessel::test
