#pragma once
// The user-interface object of an application plug-in, handed out by IClientAppPluginAPI::GetModuleProvider.
// A plug-in includes this header alone; the module entries it hands out implement ui/MainWindow/AbstractWidget.h.

#include <QtCore/QString>
#include <QtGui/QPixmap>

#include <string>

namespace tessel
{
class IAbstractWidget;

class IAbstractAppUI
{
public:
    virtual ~IAbstractAppUI() = default;
    // The plug-in's main module entry, or null. It stays the plug-in's: the client never deletes it.
    virtual IAbstractWidget* GetWidget() = 0;
    // A further module entry of the plug-in (frame ID as UTF-8 text), or null; the plug-in keeps it.
    virtual IAbstractWidget* CreateWidget(const std::string& frameID) = 0;
    // The plug-in's auxiliary screen; an empty name: none.
    virtual QString GetAuxiliaryName() = 0;
    virtual QPixmap GetAuxiliaryIcon() = 0;
    virtual void RestoreWorkState() = 0;
    virtual void SaveWorkState() = 0;
};

// Offered besides IAbstractAppUI by a plug-in whose page another window can borrow.
class IEmbedWidget
{
public:
    virtual ~IEmbedWidget() = default;
    virtual void EnterEmbedMode() = 0;
    virtual void ExitEmbedMode() = 0;
    // Which part of the page to show.
    virtual void ShowEmbedPage(const int& page) = 0;
    virtual void QueryEmbedValue(const std::string& key, std::string& value) = 0;
};
} // namespace tessel
