#pragma once
// Steps the alarm-input, zone and exception pages take alike around their device reads, saves and copies: the
// login started without waiting, the failures kept by key with their names, the copy dialog's choices and the
// filters of its tree.

#include "ui/EventManagement/EventParamCopy.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class QAbstractItemModel;

namespace EventPage
{
inline CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

inline Vistrel::CInformationMgr* Information()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

// The device's login starts now; the next worker read or write waits for it.
inline void StartDeferredLogin(QObject* owner, Vistrel::CDeviceLoginWaitManager*& manager, bool& waitLogin,
                               const std::string& deviceGUID)
{
    waitLogin = true;
    if (manager == nullptr)
    {
        manager = new Vistrel::CDeviceLoginWaitManager(owner);
    }
    manager->NoWaitLogin(deviceGUID);
}

// The device library's error of each refused read, in order.
inline void ShowReadErrors(const std::vector<unsigned int>& errors, QWidget* parent)
{
    CPublicClientController* facade = Facade();
    for (unsigned int error : errors)
    {
        Information()->ShowLastErrorInfo(facade != nullptr ? facade->GetErrorInfoByCode(1, int(error)) : QString(),
                                         QString(), QString(), parent);
    }
}

template <class Key> bool HasFailed(const std::vector<Key>& keys, const Key& key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A key counts once, at its first failure; `first` puts it ahead of the others.
template <class Key>
void AddFailure(std::vector<Key>& keys, QStringList& names, const Key& key, const QString& name, bool first)
{
    if (HasFailed(keys, key))
    {
        return;
    }
    if (first)
    {
        keys.insert(keys.begin(), key);
        names.prepend(name);
    }
    else
    {
        keys.push_back(key);
        names.append(name);
    }
}

// "<head> <tail>" and "\n<name>" per name.
inline QString ListedText(const QString& head, const QString& tail, const QStringList& names)
{
    QString text = head + QLatin1Char(' ') + tail;
    for (const QString& name : names)
    {
        text += QLatin1Char('\n') + name;
    }
    return text;
}

// The dialog's nine choices in its order: enable, arm schedule, arm regions, sensitivity, client actions, linked
// camera, region type, linked trigger, linked siren.
inline void TakeCopyChoices(const CEventParamCopy::CopyItemStruct& items, bool (&choices)[9])
{
    const bool chosen[9] = {items.bEnable,      items.bArmSchedule,  items.bArmRegions,
                            items.bSensitivity, items.bLocalLinkage, items.bLinkCamera,
                            items.bRegionType,  items.bLinkTrigger,  items.bLinkSiren};
    std::copy(std::begin(chosen), std::end(chosen), std::begin(choices));
}

// A filter over the source by the role's values: kept (mode 0) or dropped (mode 1) where they match the pattern.
inline std::unique_ptr<OxelGUIToolkit::CSortFilterModel> FilterProxy(QObject* owner, QAbstractItemModel* source,
                                                                     int mode, int role, const QString& pattern)
{
    auto proxy = std::make_unique<OxelGUIToolkit::CSortFilterModel>(owner);
    proxy->setDynamicSortFilter(true);
    proxy->SetFilterMode(mode);
    proxy->setFilterRole(role);
    proxy->setFilterRegExp(pattern);
    proxy->setSourceModel(source);
    return proxy;
}
} // namespace EventPage
