/*
 * Turns role and permission values into the texts the interface shows and back again, through
 * static functions that keep no state. The user dialog finds the type of a left-tree row by
 * reading the row's text back, so both directions must agree under the running translation.
 */
#pragma once

#include <PluginAPI/System/Permission.h>
#include <PluginAPI/System/UserRole.h>

#include <Vistrel/UserPermissionType.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

// Display texts of the roles, rights and sub-rights of the client's own users, both ways.
class CTesselUserCom
{
    Q_DECLARE_TR_FUNCTIONS(CTesselUserCom)

public:
    static QString UserLevelToString(tessel::UserRole::Type role);
    static tessel::UserRole::Type StringToUserLevel(const QString& text);
    static QString PermissionTypeToString(tessel::Permission::Type type);
    static tessel::Permission::Type StringToPermissionType(const QString& text);
    static QString AcsPermissionTypeToString(tessel::Permission::AccessControllerSubPermission type);
    static tessel::Permission::AccessControllerSubPermission StringToAcsPermissionType(const QString& text);
    static QString AlarmHostPermissionTypeToString(tessel::Permission::AlarmHostSubPermission type);
    static tessel::Permission::AlarmHostSubPermission StringToAlarmHostPermissionType(const QString& text);
    // The client facade's right checks take this type, cast to int.
    static UserPermission::Type PermissionType2UserPermissionType(tessel::Permission::Type type);
};
