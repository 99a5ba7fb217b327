#pragma once

#include "ui/UserManage/TesselUserLogin.h"

// Creates the first user of a new installation, the super user, and logs it in.
class CTesselRegist : public CTesselUserLogin
{
    Q_OBJECT

public:
    explicit CTesselRegist(QObject* parent = nullptr);
    ~CTesselRegist() override;

    bool Regist(CParam& param);
};
