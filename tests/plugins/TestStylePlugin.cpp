// A style named "COxelStyle" for the style tests, made from Qt's Fusion style.

#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStylePlugin>

class CTestOxelStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CTestOxelStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
};

class CTestStylePlugin : public QStylePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "TestStylePlugin.json")
public:
    QStyle* create(const QString& key) override
    {
        return key.compare(QStringLiteral("COxelStyle"), Qt::CaseInsensitive) == 0 ? new CTestOxelStyle() : nullptr;
    }
};

#include "TestStylePlugin.moc"
