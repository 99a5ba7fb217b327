#include "ui/Public/PublicWidget/CustomEvent.h"

#include <QtCore/QMetaType>

namespace Tessel
{
CCustomEvent::CCustomEvent() : CCustomEvent(DEFAULT_TYPE) {}

CCustomEvent::CCustomEvent(int type) : QEvent(static_cast<QEvent::Type>(type))
{
    MetaTypeId();
}

CCustomEvent::CCustomEvent(const CCustomEvent& other) : QEvent(other), OxelGUIToolkit::CMultiPairData(other)
{
    MetaTypeId();
}

CCustomEvent::~CCustomEvent() = default;

int CCustomEvent::MetaTypeId()
{
    // Registration under a name is idempotent; the static keeps later calls cheap.
    static const int id = qRegisterMetaType<CCustomEvent>("CCustomEvent&");
    return id;
}
} // namespace Tessel
