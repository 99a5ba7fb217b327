#pragma once
// The grey-red skin of the client: loading it makes the toolkit's style sheet and the start-up pictures
// available as resources.

#include "ui/OxelApplication/SkinPlugin.h"

#include <QtCore/QObject>

class CGreyRedSkinPlugin : public QObject, public Tessel::ISkinPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ISkinPlugin_iid)
    Q_INTERFACES(Tessel::ISkinPlugin)
public:
    QStringList keys() const override;
};
