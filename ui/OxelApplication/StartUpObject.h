#pragma once
// The start-up login: the first administrator registers when there is no local user yet, otherwise the last
// user logs in automatically or through the login window.

#include "ui/OxelApplication/InitAppControlSplashObjct.h"

#include <QtCore/QObject>

class CStartUpObject : public QObject, public Tessel::CInitAppControlSplashObjct
{
    Q_OBJECT

public:
    explicit CStartUpObject(QObject* parent);
    ~CStartUpObject() override;

    // True when an operator is logged in; the argument is not used.
    bool StartUp(bool flag);

    // Whether the process started without any local user. Once true it stays true for the process, also after
    // the first administrator registered; without a user configuration it answers true without latching.
    static bool IsFirstTimeLogin();
};
