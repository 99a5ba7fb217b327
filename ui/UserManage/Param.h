#pragma once

#include <QtCore/QString>

// What a login, switch or unlock is asked to do: the name as typed and the digest of the password.
struct CParam
{
    QString strUserName;
    QString strPassword; // the digest text, never the typed password
    int iReserved = -1;
};
