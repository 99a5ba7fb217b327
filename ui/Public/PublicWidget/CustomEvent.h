#pragma once
// The event the main window's parts exchange to open, select and restore module tabs.

#include <OxelGUIToolkit/MultiPairData.h>

#include <QtCore/QEvent>

namespace Tessel
{
class CCustomEvent : public QEvent, public OxelGUIToolkit::CMultiPairData
{
public:
    // Event type numbers; both sides agree on them.
    enum EventType : int
    {
        DEFAULT_TYPE = 1000,
        SHOW_FRAME = 1102,      // keys KEY_FRAME_ID, KEY_PLUGIN_ID, KEY_ADDITIONAL_FRAME
        SET_CURRENT_TAB = 1103, // key KEY_TAB_INDEX
        SHOW_ACTIVE_STATUS = 1105,
        RESTORE_WORK_STATE = 1108,
    };

    // Keys of the record.
    enum Key : int
    {
        KEY_TAB_INDEX = 256,
        KEY_FRAME_ID = 2356,
        KEY_PLUGIN_ID = 2357,
        KEY_ADDITIONAL_FRAME = 2358,
    };

    CCustomEvent();
    explicit CCustomEvent(int type);
    CCustomEvent(const CCustomEvent& other);
    ~CCustomEvent() override;

    // The meta-type under which copies are made; registered by every constructor.
    static int MetaTypeId();
};
} // namespace Tessel
