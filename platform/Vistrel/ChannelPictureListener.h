#pragma once
// Told by a channel on its own thread that it has a new picture (state 4); hands the channel's key to the model's
// SignalPictureChanged, which the model takes up on the GUI thread.

#include <PluginAPI/Device/AbstractChannelObserver.h>

#include <QtCore/QObject>

#include <utility>

namespace Vistrel
{
template <class Model, class Key> class CChannelPictureListener : public tessel::IAbstractChannelObserver
{
public:
    CChannelPictureListener(Model& model, Key key) : m_model(model), m_key(std::move(key)) {}
    void UpdateChannelState(const Param& param) override
    {
        constexpr int kPictureChanged = 4;
        if (param.iState == kPictureChanged)
        {
            emit m_model.SignalPictureChanged(m_key);
        }
    }

private:
    Model& m_model;
    Key m_key;
};
} // namespace Vistrel
