/*
 * Declares a QObject that carries change requests for cameras, groups, SMS entries, users and
 * devices over to the thread it lives in. Each INetworkDataHub override has a signal and a private
 * slot with the same parameters, so a request travels from the caller through the signal to the
 * slot, on whichever thread the caller runs. Camera deletion exists in two forms, by IDs and by
 * request object, and the pair of overloads runs through all three layers. The meta-type
 * declarations at the end let Qt copy the request and device arguments into an event when a
 * delivery is queued.
 */
#pragma once
// The network data hub: lives in the GUI thread, so a request from another thread is queued there and a
// request made on the GUI thread runs inside the call.

#include "controller/Plugin/CreateCameraInterrupted.h"
#include "controller/Plugin/CreateGroupInterrupted.h"
#include "controller/Plugin/CreateSMSInterrupted.h"
#include "controller/Plugin/CreateUserInterrupted.h"
#include "controller/Plugin/DeleteCameraInterrupted.h"
#include "controller/Plugin/DeleteCameraListInterrupted.h"
#include "controller/Plugin/DeleteGroupInterrupted.h"
#include "controller/Plugin/DeleteSMSInterrupted.h"
#include "controller/Plugin/DeleteUserInterrupted.h"
#include "controller/Plugin/ModifyCameraIndexInterrupted.h"
#include "controller/Plugin/ModifyCameraInterrupted.h"
#include "controller/Plugin/ModifyGroupIndexInterrupted.h"
#include "controller/Plugin/ModifyGroupInterrupted.h"
#include "controller/Plugin/ModifySMSInterrupted.h"
#include "controller/Plugin/ModifyUserInterrupted.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/Device/NetworkDataHub.h"

#include <QtCore/QMetaType>
#include <QtCore/QObject>

#include <string>

namespace tessel
{
// QObject has to stay the first base: moc requires it in a class with multiple inheritance.
// INetworkDataHub comes second, so callers can hold the hub through that interface without knowing
// about Qt.
class CNetworkDataHub final : public QObject, public INetworkDataHub
{
    Q_OBJECT
public:
    // parent: the application object, so that the hub lives in the GUI thread.
    explicit CNetworkDataHub(QObject* parent = nullptr);
    // A hub with a parent is deleted by that parent, so nobody else should delete it. QObject's
    // destructor also drops the connections and the events still queued for the hub, which means
    // requests not yet delivered by then are lost.
    ~CNetworkDataHub() override = default;

    // For a caller on another thread these calls return before the slot has run, so a return does
    // not mean that the deletion has happened. There is no result value to tell the two cases
    // apart.
    void DeleteCamera(unsigned int groupId, unsigned int cameraId) override;
    void DeleteAlarmInput(unsigned int groupId, unsigned int alarmInputId) override;
    void DeleteRegion(unsigned int groupId, unsigned int regionId) override;
    // The request travels as a scoped reference, and a queued delivery stores a copy of that
    // reference. Caller and slot may therefore hold the same request object on two threads for a
    // while.
    void DeleteCamera(const Tamber::CScopedRefptr<CDeleteCameraInterrupted>& request) override;
    void DeleteCameraList(const Tamber::CScopedRefptr<CDeleteCameraListInterrupted>& request) override;
    void CreateCamera(const Tamber::CScopedRefptr<CCreateCameraInterrupted>& request) override;
    void ModifyCamera(const Tamber::CScopedRefptr<CModifyCameraInterrupted>& request) override;
    void ModifyCameraIndex(const Tamber::CScopedRefptr<CModifyCameraIndexInterrupted>& request) override;
    void DeleteGroup(const Tamber::CScopedRefptr<CDeleteGroupInterrupted>& request) override;
    void CreateGroup(const Tamber::CScopedRefptr<CCreateGroupInterrupted>& request) override;
    void ModifyGroup(const Tamber::CScopedRefptr<CModifyGroupInterrupted>& request) override;
    void ModifyGroupIndex(const Tamber::CScopedRefptr<CModifyGroupIndexInterrupted>& request) override;
    void CreateSMS(const Tamber::CScopedRefptr<CCreateSMSInterrupted>& request) override;
    void ModifySMS(const Tamber::CScopedRefptr<CModifySMSInterrupted>& request) override;
    void DeleteSMS(const Tamber::CScopedRefptr<CDeleteSMSInterrupted>& request) override;
    void CreateUser(const Tamber::CScopedRefptr<CCreateUserInterrupted>& request) override;
    void DeleteUser(const Tamber::CScopedRefptr<CDeleteUserInterrupted>& request) override;
    void ModifyUser(const Tamber::CScopedRefptr<CModifyUserInterrupted>& request) override;
    // The device goes by constant reference, but a queued delivery copies the whole struct. The
    // slot then sees the values as they were at the time of the call, not later changes.
    void LogoutDevice(const AbstractNorvDeviceStruct& device) override;
    void RefreshDeviceOnlineState(const AbstractNorvDeviceStruct& device) override;

Q_SIGNALS:
    // Plain unsigned IDs: a typedef name would need its own meta-type entry to cross threads.
    void SignalDeleteCamera(unsigned int groupID, unsigned int cameraID);
    void SignalDeleteAlarmInput(unsigned int groupID, unsigned int alarmInputID);
    void SignalDeleteRegion(unsigned int groupID, unsigned int regionID);
    // The argument types are spelled out with tessel:: even inside the namespace. Qt's
    // string-based connect compares signatures as text, and Qt 5 looks up queued arguments by the
    // name moc recorded, so signal, slot and registered name must agree letter for letter.
    // SignalDeleteCamera is overloaded too: a connect by member pointer has to pick the overload
    // explicitly, for example with qOverload.
    void SignalDeleteCamera(const Tamber::CScopedRefptr<tessel::CDeleteCameraInterrupted>& request);
    void SignalDeleteCameraList(const Tamber::CScopedRefptr<tessel::CDeleteCameraListInterrupted>& request);
    void SignalCreateCamera(const Tamber::CScopedRefptr<tessel::CCreateCameraInterrupted>& request);
    void SignalModifyCamera(const Tamber::CScopedRefptr<tessel::CModifyCameraInterrupted>& request);
    void SignalModifyCameraIndex(const Tamber::CScopedRefptr<tessel::CModifyCameraIndexInterrupted>& request);
    void SignalDeleteGroup(const Tamber::CScopedRefptr<tessel::CDeleteGroupInterrupted>& request);
    void SignalCreateGroup(const Tamber::CScopedRefptr<tessel::CCreateGroupInterrupted>& request);
    void SignalModifyGroup(const Tamber::CScopedRefptr<tessel::CModifyGroupInterrupted>& request);
    void SignalModifyGroupIndex(const Tamber::CScopedRefptr<tessel::CModifyGroupIndexInterrupted>& request);
    void SignalCreateSMS(const Tamber::CScopedRefptr<tessel::CCreateSMSInterrupted>& request);
    void SignalModifySMS(const Tamber::CScopedRefptr<tessel::CModifySMSInterrupted>& request);
    void SignalDeleteSMS(const Tamber::CScopedRefptr<tessel::CDeleteSMSInterrupted>& request);
    void SignalCreateUser(const Tamber::CScopedRefptr<tessel::CCreateUserInterrupted>& request);
    void SignalDeleteUser(const Tamber::CScopedRefptr<tessel::CDeleteUserInterrupted>& request);
    void SignalModifyUser(const Tamber::CScopedRefptr<tessel::CModifyUserInterrupted>& request);
    void SignalLogoutDevice(const tessel::AbstractNorvDeviceStruct& device);
    void SignalRefreshDeviceOnlineState(const tessel::AbstractNorvDeviceStruct& device);

private Q_SLOTS:
    // The slots are private because work is meant to enter through the overrides and their
    // signals. Calling a slot directly from inside the class would run it on the current thread
    // and skip the queue. A new request kind needs an override, a signal and a slot here, and a
    // meta-type entry below if it brings a new argument type.
    void OnDeleteCamera(unsigned int groupID, unsigned int cameraID);
    void OnDeleteAlarmInput(unsigned int groupID, unsigned int alarmInputID);
    void OnDeleteRegion(unsigned int groupID, unsigned int regionID);
    void OnDeleteCamera(const Tamber::CScopedRefptr<tessel::CDeleteCameraInterrupted>& request);
    void OnDeleteCameraList(const Tamber::CScopedRefptr<tessel::CDeleteCameraListInterrupted>& request);
    void OnCreateCamera(const Tamber::CScopedRefptr<tessel::CCreateCameraInterrupted>& request);
    void OnModifyCamera(const Tamber::CScopedRefptr<tessel::CModifyCameraInterrupted>& request);
    void OnModifyCameraIndex(const Tamber::CScopedRefptr<tessel::CModifyCameraIndexInterrupted>& request);
    void OnDeleteGroup(const Tamber::CScopedRefptr<tessel::CDeleteGroupInterrupted>& request);
    void OnCreateGroup(const Tamber::CScopedRefptr<tessel::CCreateGroupInterrupted>& request);
    void OnModifyGroup(const Tamber::CScopedRefptr<tessel::CModifyGroupInterrupted>& request);
    void OnModifyGroupIndex(const Tamber::CScopedRefptr<tessel::CModifyGroupIndexInterrupted>& request);
    void OnCreateSMS(const Tamber::CScopedRefptr<tessel::CCreateSMSInterrupted>& request);
    void OnModifySMS(const Tamber::CScopedRefptr<tessel::CModifySMSInterrupted>& request);
    void OnDeleteSMS(const Tamber::CScopedRefptr<tessel::CDeleteSMSInterrupted>& request);
    void OnCreateUser(const Tamber::CScopedRefptr<tessel::CCreateUserInterrupted>& request);
    void OnDeleteUser(const Tamber::CScopedRefptr<tessel::CDeleteUserInterrupted>& request);
    void OnModifyUser(const Tamber::CScopedRefptr<tessel::CModifyUserInterrupted>& request);
    void OnLogoutDevice(const tessel::AbstractNorvDeviceStruct& device);
    void OnRefreshDeviceOnlineState(const tessel::AbstractNorvDeviceStruct& device);
};
} // namespace tessel

#ifndef TESSEL_STD_STRING_METATYPE
#define TESSEL_STD_STRING_METATYPE
// Q_DECLARE_METATYPE specialises a Qt template, so it must stand outside the namespace and may
// appear once per type in a translation unit; the guard macro lets another header declare
// std::string under the same guard. A declared type needs a public default constructor, copy
// constructor and destructor. In Qt 5, a type sent through a queued connection must also be
// registered at run time before the first such emit.
Q_DECLARE_METATYPE(std::string)
#endif
Q_DECLARE_METATYPE(tessel::AbstractNorvDeviceStruct)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CDeleteCameraInterrupted>)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CDeleteCameraListInterrupted>)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CCreateCameraInterrupted>)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CModifyCameraInterrupted>)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CModifyCameraIndexInterrupted>)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CDeleteGroupInterrupted>)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CCreateGroupInterrupted>)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CModifyGroupInterrupted>)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CModifyGroupIndexInterrupted>)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CCreateSMSInterrupted>)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CModifySMSInterrupted>)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CDeleteSMSInterrupted>)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CCreateUserInterrupted>)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CDeleteUserInterrupted>)
Q_DECLARE_METATYPE(Tamber::CScopedRefptr<tessel::CModifyUserInterrupted>)
