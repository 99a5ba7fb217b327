#pragma once
// A database operation that the controller runs for the client: 0 on success.

namespace Vistrel
{
class CDBBaseOperation
{
public:
    virtual ~CDBBaseOperation() = default;
    virtual int Exec() = 0;
};
} // namespace Vistrel
