#pragma once
// Inter-process communication library of the recorder service: one message as the library hands it to its
// listener. The system never looks inside it.

namespace InterProcessComm
{
class CCommunicationInfo;
} // namespace InterProcessComm
