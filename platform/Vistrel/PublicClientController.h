#pragma once
// Facade of the UI data controller, reached through OxelGUIToolkit::CObjectSingleton<CPublicClientController>.

#include <QtCore/QObject>
#include <QtCore/QString>

class CPublicClientController : public QObject
{
public:
    explicit CPublicClientController(QObject* parent = nullptr);

    // The display name of the cloud service.
    QString GetQueltTrans() const;
};
