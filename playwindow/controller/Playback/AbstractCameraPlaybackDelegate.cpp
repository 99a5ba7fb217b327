/*
 * Hands the parent to QObject, whose ownership then deletes the delegate with its parent.
 */
#include "playwindow/controller/Playback/AbstractCameraPlaybackDelegate.h"

namespace OxelPlayWindow
{
CAbstractCameraPlaybackDelegate::CAbstractCameraPlaybackDelegate(QObject* parent) : QObject(parent) {}

CAbstractCameraPlaybackDelegate::~CAbstractCameraPlaybackDelegate() = default;
} // namespace OxelPlayWindow
