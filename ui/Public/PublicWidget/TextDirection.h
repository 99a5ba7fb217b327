#pragma once
// The painted widgets force the text direction of what they draw from the text itself, not from the layout.

#include <QtCore/QString>

namespace Tessel
{
inline int ForcedTextDirection(const QString& text)
{
    return text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
}
} // namespace Tessel
