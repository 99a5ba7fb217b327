#pragma once
// A pipe that carries text messages, each handed whole to the listener on the pipe's own thread.

#include <Tamber/PipeLine.h>

#include <string>

namespace Tamber
{
class CMessagePipeLine : public CPipeLine
{
public:
    class CListener
    {
    public:
        virtual ~CListener() = default;
        virtual void ReceiveMessage(const std::string& message) = 0;
        // The peer went away.
        virtual void PipeBroken() {}
    };

    CMessagePipeLine(const std::string& name, Mode mode, CListener* listener);
    ~CMessagePipeLine() override;

    // True when the whole text went out as one message; false with no peer or a text over kMaxMessageBytes.
    bool TransMessage(const std::string& text);

protected:
    void OnMessage(const std::string& message) override;
    void OnPeerGone() override;

private:
    CListener* m_pListener;
};
} // namespace Tamber
