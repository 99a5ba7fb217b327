#pragma once
// The widgets of an access-control or alarm-panel page on the shared form, and the steps both pages take on them
// alike. The texts come translated from the page.

#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventObjectActions.h"
#include "ui/EventManagement/EventPageSteps.h"
#include "ui/EventManagement/EventPageWorker.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/EventSaveFlow.h"
#include "ui/EventManagement/ObjectPageSetUp.h"
#include "ui/resources/GroupComboBox.h"
#include "ui/resources/TreeViewWidget.h"

#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <OxelGUIToolkit/WarningDlg.h>
#include <Vistrel/LogicModel.h>

#include <QtCore/QStringList>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <functional>
#include <memory>
#include <vector>

namespace EventPage
{
// One page's widgets: its object tree and title, the hidden event-type combo, the client actions with their sound
// in the first row, the linked camera, and the copy and save buttons under the actions' container.
struct ObjectPageForm
{
    CTreeViewWidget* tree;
    QLabel* title;
    QComboBox* minorType;
    CCheckTableWidgetEx* actions;
    QComboBox* sound;
    CGroupComboBox* camera;
    QPushButton* copy;
    QPushButton* save;
    QWidget* container;
};

inline void AddActionRow(OxelGUIToolkit::CTableWidget* table, const QString& text)
{
    const int row = table->AddBottomLevelItem();
    table->SetText(row, 0, text);
    table->SetCheckState(row, 0, false);
}

// The facade's cameras under the linked-camera combo and the client action table with its rows. Without the
// cameras, null, and the page is left inert: nothing to copy, save or edit.
template <class Page>
QAbstractItemModel* SetUpObjectPage(Page* page, const ObjectPageForm& form, const QString& header, int columnWidth,
                                    int tableWidth, const QStringList& rows)
{
    CPublicClientController* facade = Facade();
    QAbstractItemModel* cameras = facade != nullptr ? facade->GetEncodeGroupMgrModel() : nullptr;
    if (cameras == nullptr)
    {
        form.copy->setEnabled(false);
        form.save->setEnabled(false);
        form.container->setEnabled(false);
        return nullptr;
    }
    SetUpLinkedCameraCombo(page, cameras, form.camera);
    SetUpActionTable(form.actions, header, columnWidth, tableWidth, rows, 0, form.sound);
    return cameras;
}

// The tree, the buttons and the facade's sound list reach the page; the copy button also reaches the base's copy.
template <class Page> void ConnectObjectPage(Page* page, const ObjectPageForm& form)
{
    QObject::connect(form.tree, &CTreeViewWidget::SignalCurrentIndexChanged, page, &Page::OnTreeIndexChanged);
    QObject::connect(form.save, &QPushButton::clicked, page, &Page::OnBtnSave);
    QObject::connect(form.copy, &QPushButton::clicked, page, &Page::OnCopyto);
    QObject::connect(form.copy, &QPushButton::clicked, page, &Page::OnBtnCopy);
    QObject::connect(Facade(), &CPublicClientController::SignalSelfAlarmSoundChanged, page, &Page::OnAlrmSoundChanged);
}

// The shared form outlives the page: its views let go of the page's models first.
inline void ReleaseModels(const ObjectPageForm& form)
{
    form.tree->SetModel(nullptr);
    form.camera->SetLocationModel(nullptr);
}

// The item's name, shown in the title.
inline QString ShowObjectName(const ObjectPageForm& form, const QModelIndex& index, const QString& suffix)
{
    const QString name = index.data(Qt::DisplayRole).toString();
    form.title->setText(name + QLatin1Char(' ') + suffix);
    return name;
}

// The container's direct children but the event-type combo and the sound follow `enabled`.
inline void EnableSettings(const ObjectPageForm& form, bool enabled)
{
    for (QWidget* child : form.container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (child != form.minorType && child != form.sound)
        {
            child->setEnabled(enabled);
        }
    }
}

inline void ClearLinkage(const ObjectPageForm& form)
{
    form.camera->ClearCurrentIndex();
    form.actions->ClearCheckState();
}

// The linkage and the title.
inline void ClearForm(const ObjectPageForm& form)
{
    ClearLinkage(form);
    form.title->clear();
}

// Before a read: no sound, no camera, nothing linked, and the same as saved.
inline void ResetActions(tessel::TriggerActionStruct& action, tessel::TriggerActionStruct& saved, bool& flag,
                         bool& flagSaved)
{
    tessel::TriggerActionStruct cleared;
    cleared.TriggerSoundID = 0;
    cleared.TriggerCameraID = 0;
    action = cleared;
    saved = cleared;
    flag = false;
    flagSaved = false;
}

inline void ShowLinkage(const ObjectPageForm& form, const tessel::TriggerActionStruct& action)
{
    ShowClientActions(form.actions, form.sound, action);
    ShowCamera(form.camera, action.TriggerCameraID);
}

// The camera, the sound and the first three rows (sound, e-mail, preview); the page reads its other rows.
inline void ReadLinkage(const ObjectPageForm& form, tessel::TriggerActionStruct& action)
{
    action.TriggerCameraID = ChosenCamera(form.camera);
    action.TriggerAlarmSound = RowChecked(form.actions, 0);
    action.TriggerSendEmail = RowChecked(form.actions, 1);
    action.TriggerVideo = RowChecked(form.actions, 2);
    action.TriggerSoundID = ChosenSound(form.sound);
}

// The operator's answer to the question whether to save the changes first.
inline bool AskToSave(QWidget* parent, const QString& title, const QString& question)
{
    return OxelGUIToolkit::CWarningDlg::CheckMessageInfo(title, question, parent, QPixmap()) == 1;
}

// Asked whether to save the changes first: saved, or put back as they were saved.
template <class Page> void SaveOrRestore(Page* page, QWidget* parent, const QString& title, const QString& question)
{
    if (AskToSave(parent, title, question))
    {
        page->OnBtnSave();
    }
    else
    {
        page->Restore();
    }
}

// A camera row about to go: its index, when there is one, goes to `forget`; the tree loses its current item.
template <class Forget>
void ForgetRemovedRow(const ObjectPageForm& form, const QAbstractItemModel* cameras, const QModelIndex& parent,
                      int first, Forget forget)
{
    const QModelIndex index = cameras->index(first, 0, parent);
    if (index.isValid())
    {
        forget(index);
    }
    form.tree->SetCurrentGroupViewIndex(QModelIndex());
}

// Every job runs; true when all succeeded.
inline bool RunJobs(const std::vector<std::function<bool()>>& jobs)
{
    bool all = true;
    for (const auto& job : jobs)
    {
        all = job() && all;
    }
    return all;
}

// The work on the worker behind the wait dialog; its result.
inline bool RunWaiting(QWidget* parent, const std::function<bool()>& work)
{
    bool result = true;
    RunWithWaitDialog(parent, [&result, &work] { result = work(); });
    return result;
}

// At the lower right of the screen.
inline void ShowNotice(const QString& text, QWidget* parent)
{
    Information()->ShowInformationAtScreenRightBottom(text, parent, false, false, false);
}

// The dialog over the targets, the page's own object (its value under `role` matching `pattern`) left out. When
// accepted, its choices and the checked targets.
template <class Targets, class Checked>
void ChooseObjectCopies(QObject* owner, CEventParamCopy& dialog, Targets& targets, int role, const QString& pattern,
                        CEventParamCopy::CopyItemStruct& items, Checked& checked)
{
    SetCopyTreeHeader(&targets);
    const std::unique_ptr<OxelGUIToolkit::CSortFilterModel> proxy = FilterProxy(owner, &targets, 1, role, pattern);
    dialog.SetModel(proxy.get());
    if (dialog.exec() == QDialog::Accepted)
    {
        items = dialog.GetCopyItems();
        checked.clear();
        targets.GetCheckedItems(checked);
    }
    proxy->setSourceModel(nullptr);
}
} // namespace EventPage
