#pragma once
// A horizontal box layout that also takes ready-made layout items with a stretch.

#include <QtWidgets/QHBoxLayout>

namespace OxelGUIToolkit
{
class CHBoxLayout : public QHBoxLayout
{
    Q_OBJECT
public:
    explicit CHBoxLayout(QWidget* parent = nullptr);

    // Appends the item (the layout owns it) with the stretch factor.
    void AddItem(QLayoutItem* item, int stretch = 0);
};
} // namespace OxelGUIToolkit
