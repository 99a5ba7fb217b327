#include "plugins/skins/GreyRedSkin/GreyRedSkinPlugin.h"

QStringList CGreyRedSkinPlugin::keys() const
{
    return {QStringLiteral("GreyRedSkin"), QStringLiteral("OxelGUIToolKitGreyRedSkin")};
}
