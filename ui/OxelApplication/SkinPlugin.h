#pragma once
// The interface of a skin plug-in in "plugins/skins/": its keys() are the skin names it offers. Loading
// the library makes its resources (pictures, style sheets) available; the system implements nothing of it.

#include <QtCore/QObject>
#include <QtCore/qfactoryinterface.h>

namespace Tessel
{
struct ISkinPlugin : public QFactoryInterface
{
};
} // namespace Tessel

#define ISkinPlugin_iid "com.Tessel.ISkinPlugin/1.0"
Q_DECLARE_INTERFACE(Tessel::ISkinPlugin, ISkinPlugin_iid)
