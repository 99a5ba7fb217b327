#pragma once
// The row of page buttons under the operation tiles, between two spacers that it adds when asked.

#include <QtWidgets/QWidget>

class QHBoxLayout;
class QSpacerItem;

namespace Tessel
{
class CPageButton;

class CPageListButton : public QWidget
{
    Q_OBJECT
public:
    explicit CPageListButton(QWidget* parent = nullptr);
    ~CPageListButton() override;

    // Adds the button to the row and shows it; a null button is ignored.
    void AddPageListButton(CPageButton* button);
    void AddLeftQSpacerItem();
    void AddRightQSpacerItem();
    // Takes the button out of the row and hides it.
    void RemovePageListButton(CPageButton* button);
    // Takes every item out of the row, hiding the buttons.
    void RemoveAllButton();

private:
    QHBoxLayout* m_pLayout;
    // Owned here while they are out of the row.
    QSpacerItem* m_pLeftSpacer;
    QSpacerItem* m_pRightSpacer;
};
} // namespace Tessel
