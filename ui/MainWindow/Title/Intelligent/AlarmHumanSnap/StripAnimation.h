#pragma once
// The sliding strips of the face alarm windows: tiles float over placeholder slots, one spare tile waits outside,
// and a slide moves every tile one slot on while the spare comes in and the first leaves.

#include <QtCore/QParallelAnimationGroup>
#include <QtCore/QPoint>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QVector>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <vector>

namespace Tessel
{
inline QVector<QPoint> SlotPositions(const QVector<QWidget*>& places)
{
    QVector<QPoint> positions;
    for (const QWidget* place : places)
    {
        positions.append(place->pos());
    }
    return positions;
}

inline QParallelAnimationGroup* NewStripGroup(QObject* owner, int count, int ms)
{
    auto* group = new QParallelAnimationGroup(owner);
    for (int i = 0; i < count; ++i)
    {
        auto* animation = new QPropertyAnimation(owner);
        animation->setPropertyName("pos");
        animation->setDuration(ms);
        group->addAnimation(animation);
    }
    return group;
}

// The strip's tiles, one for each of `count` slots and the spare, each the size of a slot.
template <class Tile, class Make>
void MakeStripTiles(std::vector<Tile*>& tiles, int count, const QWidget* slot, Make make)
{
    for (int i = 0; i <= count; ++i)
    {
        Tile* tile = make();
        tile->setFixedSize(slot->size());
        tiles.push_back(tile);
    }
}

// The next picture goes into the next free slot's tile; once the slots are full, into the spare one, and then the
// strip slides.
template <class Tile, class Fill, class Slide>
void ShowInStrip(const std::vector<Tile*>& tiles, int& filled, int count, Fill fill, Slide slide)
{
    if (filled < count)
    {
        fill(tiles[static_cast<std::size_t>(filled++)]);
    }
    else
    {
        fill(tiles.back());
        slide();
    }
}

// A history's layout, its newest tiles kept together by the spacer at its end.
inline void LayHistory(QBoxLayout* layout, int margin, int spacing, QSpacerItem* spacer)
{
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    layout->addItem(spacer);
}

// Lays the tiles over the slots, parks the spare one 50 pixels past the last slot and sets each slide's values.
template <class Tile>
void LayStrip(const std::vector<Tile*>& tiles, const QVector<QWidget*>& places, QVector<QPoint>& positions, QPoint& out,
              QPoint& park, QParallelAnimationGroup* group, bool horizontal)
{
    positions = SlotPositions(places);
    const QSize size = places.front()->size();
    const QWidget* last = places.back();
    out = horizontal ? QPoint(positions.front().x() - size.width() - 50, positions.front().y())
                     : QPoint(positions.front().x(), positions.front().y() - size.height() - 50);
    park = horizontal ? QPoint(last->x() + last->width() + 50, last->y())
                      : QPoint(last->x(), last->y() + last->height() + 50);
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        tiles[i]->setFixedSize(size);
        tiles[i]->move(i < static_cast<std::size_t>(positions.size()) ? positions[static_cast<int>(i)] : park);
        tiles[i]->raise();
    }
    for (int j = 0; j < group->animationCount(); ++j)
    {
        auto* animation = static_cast<QPropertyAnimation*>(group->animationAt(j));
        animation->setStartValue(j == group->animationCount() - 1 ? park : positions[j]);
        animation->setEndValue(j == 0 ? out : positions[j - 1]);
    }
}

// Animation i takes tile i; nothing happens while the strip has fewer tiles than animations.
template <class Tile> void StartStrip(const std::vector<Tile*>& tiles, QParallelAnimationGroup* group)
{
    if (tiles.size() < static_cast<std::size_t>(group->animationCount()))
    {
        return;
    }
    for (int i = 0; i < group->animationCount(); ++i)
    {
        static_cast<QPropertyAnimation*>(group->animationAt(i))->setTargetObject(tiles[static_cast<std::size_t>(i)]);
    }
    group->start();
}

// After a slide the tile that left waits at the end of the list as the next spare.
template <class Tile> void EndStrip(std::vector<Tile*>& tiles)
{
    if (!tiles.empty())
    {
        std::rotate(tiles.begin(), tiles.begin() + 1, tiles.end());
    }
}
// Appends a history tile, recycling the oldest once the history holds most, and keeps the spacer last.
template <class Tile, class Make, class Fill, class Size>
void AddHistoryTile(int most, std::vector<Tile*>& history, QBoxLayout* layout, QSpacerItem* spacer, Make make,
                    Fill fill, Size size)
{
    Tile* tile = history.size() < static_cast<std::size_t>(most) ? make() : history.front();
    fill(tile);
    history.push_back(tile);
    if (layout->count() > 0 && history.size() > static_cast<std::size_t>(most))
    {
        layout->removeWidget(tile);
        history.erase(history.begin());
    }
    layout->removeItem(spacer);
    size(tile);
    layout->addWidget(tile);
    layout->addItem(spacer);
}
} // namespace Tessel
