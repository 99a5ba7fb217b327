/*
 * Builds the custom events that drive the drag frames' tabs and hands them to Qt, either at once
 * or through the event queue. The Send functions keep the event on the stack and return after the
 * frame has handled it; the Post functions allocate it and return before.
 */
#include "ui/MainWindow/FrameEvents.h"

#include "ui/Public/PublicWidget/CustomEvent.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace Tessel
{
namespace
{
void Post(QObject* frame, CCustomEvent* event)
{
    // Qt owns a posted event and deletes it after delivery, so it must come from new and must not
    // be touched after this call.
    QCoreApplication::postEvent(frame, event, Qt::HighEventPriority);
}

CCustomEvent* NewOpenFrameEvent(const QString& frameID, const QString& pluginID)
{
    auto* event = new CCustomEvent(CCustomEvent::SHOW_FRAME);
    event->InsertPairData(int(CCustomEvent::KEY_FRAME_ID), frameID);
    event->InsertPairData(int(CCustomEvent::KEY_PLUGIN_ID), pluginID);
    return event;
}
} // namespace

void SendOpenFrameEvent(QObject* frame, const QString& frameID, const QString& pluginID)
{
    CCustomEvent event(CCustomEvent::SHOW_FRAME);
    event.InsertPairData(int(CCustomEvent::KEY_FRAME_ID), frameID);
    event.InsertPairData(int(CCustomEvent::KEY_PLUGIN_ID), pluginID);
    // sendEvent takes no ownership, so the stack event lives exactly as long as the handling needs
    // it.
    QCoreApplication::sendEvent(frame, &event);
}

void SendAuxiliaryOpenFrameEvent(QObject* frame, const QString& frameID, const QString& pluginID, bool additional)
{
    CCustomEvent event(CCustomEvent::SHOW_FRAME);
    event.InsertPairData(int(CCustomEvent::KEY_FRAME_ID), frameID);
    event.InsertPairData(int(CCustomEvent::KEY_PLUGIN_ID), pluginID);
    event.InsertPairData(int(CCustomEvent::KEY_ADDITIONAL_FRAME), additional);
    QCoreApplication::sendEvent(frame, &event);
}

void PostOpenFrameEvent(QObject* frame, const QString& frameID, const QString& pluginID)
{
    Post(frame, NewOpenFrameEvent(frameID, pluginID));
}

void PostOpenFrameEvent(QObject* frame)
{
    Post(frame, new CCustomEvent(CCustomEvent::SHOW_FRAME));
}

void PostSelectTabEvent(QObject* frame, unsigned int index)
{
    // The index is stored as unsigned int; a reader has to ask the variant for a number of that
    // kind.
    auto* event = new CCustomEvent(CCustomEvent::SET_CURRENT_TAB);
    event->InsertPairData(int(CCustomEvent::KEY_TAB_INDEX), index);
    Post(frame, event);
}

void PostRestoreWorkStateEvent(QObject* frame)
{
    Post(frame, new CCustomEvent(CCustomEvent::RESTORE_WORK_STATE));
}
} // namespace Tessel
