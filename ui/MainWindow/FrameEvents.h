#pragma once
// The custom events that open, select and restore the drag frames' tabs (Tessel::CCustomEvent types 1102,
// 1103, 1108). Posted events go out at high priority and arrive in posting order; a sent event is handled
// before the call returns.

class QObject;
class QString;

namespace Tessel
{
// 1102 with the frame ID (key 2356) and the plug-in ID (key 2357).
void SendOpenFrameEvent(QObject* frame, const QString& frameID, const QString& pluginID);
void PostOpenFrameEvent(QObject* frame, const QString& frameID, const QString& pluginID);
// The same with key 2358, which tells a plug-in's additional view (true) from a module (false); no frame reads it.
void SendAuxiliaryOpenFrameEvent(QObject* frame, const QString& frameID, const QString& pluginID, bool additional);
// 1102 without keys: it opens nothing.
void PostOpenFrameEvent(QObject* frame);
// 1103 with the tab index (key 256).
void PostSelectTabEvent(QObject* frame, unsigned int index);
// 1108.
void PostRestoreWorkStateEvent(QObject* frame);
} // namespace Tessel
