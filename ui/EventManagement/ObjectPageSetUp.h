#pragma once
// The set-up the access-control and alarm-panel pages share in their constructors: the linked-camera combo over
// the cameras with a "Clear" row, and the client action table with its first rows. The texts come translated
// from the page.

#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/resources/CombinationModelWithClearItem.h"
#include "ui/resources/GroupComboBox.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QModelIndex>
#include <QtCore/QStringList>
#include <QtWidgets/QComboBox>

namespace EventPage
{
// The combo lists the cameras under a "Clear" row; its presses and the cameras' removals reach the page.
template <class Page> void SetUpLinkedCameraCombo(Page* page, QAbstractItemModel* cameraModel, CGroupComboBox* combo)
{
    auto* cameras = new CCombinationModelWithClearItem(page);
    cameras->AddModel(cameraModel);
    combo->SetLocationModel(cameras);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QObject::connect(combo, &CGroupComboBox::SignalPressed, page, &Page::OnComboBoxTriggerCameraPressed);
    QObject::connect(cameraModel, &QAbstractItemModel::rowsAboutToBeRemoved, page, &Page::OnRowsAboutToBeRemoved);
}

// A press on the combo's "Clear" row (role Qt::UserRole + 1) empties the combo and closes its list.
inline void TakeClearRow(CGroupComboBox* combo, const QModelIndex& pressed)
{
    if (pressed.data(Qt::UserRole + 1).toString() == QLatin1String("Clear"))
    {
        combo->ClearCurrentIndex();
        combo->HidePupup();
    }
}

// The action table emptied under its header, one unchecked row per text, the sound combo in its row.
inline void SetUpActionTable(CCheckTableWidgetEx* actions, const QString& header, int columnWidth, int tableWidth,
                             const QStringList& rows, int soundRow, QWidget* sound)
{
    actions->SetHeaderLabel(0, header);
    actions->setRowCount(0);
    actions->setColumnWidth(0, columnWidth);
    actions->setMinimumWidth(tableWidth);
    for (const QString& text : rows)
    {
        const int row = actions->AddBottomLevelItem();
        actions->SetText(row, 0, text);
        actions->SetCheckState(row, 0, false);
    }
    actions->SetItemWidget(soundRow, 1, sound);
}
} // namespace EventPage
