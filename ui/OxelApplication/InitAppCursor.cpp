#include "ui/OxelApplication/InitAppCursor.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

namespace Tessel
{
CInitAppCursor::CInitAppCursor(const QCursor& cursor)
{
    QGuiApplication::setOverrideCursor(cursor);
}

CInitAppCursor::~CInitAppCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
} // namespace Tessel
