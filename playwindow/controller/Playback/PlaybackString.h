#pragma once

#include <QCoreApplication>
#include <QString>

namespace OxelPlayWindow
{
// Texts shared by the playback controller and its windows.
class CPlaybackString
{
    Q_DECLARE_TR_FUNCTIONS(CPlaybackString)

public:
    CPlaybackString();
    ~CPlaybackString();

    QString GetNoDownloadPermission() const;
    QString GetDiskEnough() const;
    QString GetGreaterThan() const;
};
} // namespace OxelPlayWindow
