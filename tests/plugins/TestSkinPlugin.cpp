// A second skin for the skin search tests.

#include "ui/OxelApplication/SkinPlugin.h"

#include <QtCore/QObject>

class CTestSkinPlugin : public QObject, public Tessel::ISkinPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ISkinPlugin_iid)
    Q_INTERFACES(Tessel::ISkinPlugin)
public:
    QStringList keys() const override { return {QStringLiteral("BlackRedSkin")}; }
};

#include "TestSkinPlugin.moc"
