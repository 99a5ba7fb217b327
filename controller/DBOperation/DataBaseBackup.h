#pragma once

#include <Tamber/Singleton.h>

#include <QObject>

namespace tessel
{
// The automatic database backup service, through Tamber::CSingleton<CDataBaseBackup>::Instance().
// Its start and stop are kept; it makes no backups yet.
class CDataBaseBackup : public QObject
{
    Q_OBJECT

public:
    // Once per process; a second call does nothing.
    void Init();
    void Uninit();

private:
    friend class Tamber::CSingleton<CDataBaseBackup>;
    CDataBaseBackup() = default;
    ~CDataBaseBackup() override = default;

    bool m_started = false;
};
} // namespace tessel
