/*
 * Supplies only construction and destruction; the parent given to QObject owns the controller.
 */
#include "playwindow/controller/Playback/AbstractPlaybackController.h"

namespace OxelPlayWindow
{
CAbstractPlaybackController::CAbstractPlaybackController(QObject* parent) : QObject(parent) {}

CAbstractPlaybackController::~CAbstractPlaybackController() = default;
} // namespace OxelPlayWindow
