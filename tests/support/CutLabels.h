#pragma once
// Labels whose text does not show whole, as a test names them.

#include <QtCore/QRect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

namespace tessel::test
{
// The labels of `holder` whose text is cut at their own edge or reaches past the holder's, each with what it needs,
// what it has and where it stands.
inline std::vector<std::string> CutLabels(const QWidget& holder)
{
    std::vector<std::string> cuts;
    for (const QLabel* label : holder.findChildren<QLabel*>())
    {
        const QString text = label->text();
        if (!label->isVisibleTo(&holder) || text.isEmpty())
        {
            continue;
        }
        const QRect room = label->contentsRect();
        const QRect need =
            label->wordWrap()
                ? label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text)
                : QRect(0, 0, label->fontMetrics().horizontalAdvance(text), label->fontMetrics().height());
        const QRect place(label->mapTo(&holder, QPoint(0, 0)), label->size());
        if (need.width() > room.width() || need.height() > room.height() || place.right() >= holder.width() ||
            place.bottom() >= holder.height())
        {
            cuts.push_back(label->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
                           std::to_string(need.width()) + "x" + std::to_string(need.height()) + " has " +
                           std::to_string(room.width()) + "x" + std::to_string(room.height()) + " at " +
                           std::to_string(place.x()) + "," + std::to_string(place.y()) + " in " +
                           std::to_string(holder.width()) + "x" + std::to_string(holder.height()));
        }
    }
    return cuts;
}
} // namespace tessel::test
