#pragma once
// A module whose page keeps no work of its own running: it shows at once and has nothing to hide, stop, report or
// close, nor anything to redo for another user. The statistics and picture search modules build on it, and so do
// the dialog modules (Base: the dialog entry).

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QString>

namespace Tessel
{
template <class Base = tessel::IAbstractWidget> class CIdleModule : public Base
{
public:
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return QString(); }
    void Close() override {}
};

using CIdleModuleInterface = CIdleModule<>;
} // namespace Tessel
