#pragma once
// Inter-process communication library of the recorder service: the listener a message reaches. The library
// never deletes a listener through this interface, which has no virtual destructor.

namespace InterProcessComm
{
class CCommunicationInfo;

class CCommunicationListener
{
public:
    virtual void Receive(const CCommunicationInfo* info) = 0;

protected:
    ~CCommunicationListener() = default;
};
} // namespace InterProcessComm
