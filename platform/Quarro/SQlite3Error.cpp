#include <Quarro/SQlite3Error.h>

#include <utility>

namespace Quarro
{
CSQlite3Error::CSQlite3Error(int errorCode, std::string errorMessage)
    : m_errorCode(errorCode), m_errorMessage(std::move(errorMessage))
{
}
} // namespace Quarro
