#pragma once
// The application's native event filter: installed for the life of the application object, it lets every
// native event through.

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QObject>

namespace Tessel
{
class CTesselEventFilter : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit CTesselEventFilter(QObject* parent = nullptr);
    ~CTesselEventFilter() override;

    // Always false; result is left as it is.
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;
};
} // namespace Tessel
