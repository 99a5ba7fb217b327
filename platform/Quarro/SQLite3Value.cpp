#include <Quarro/SQLite3Value.h>

#include <utility>

namespace Quarro
{
CSQLite3Value CSQLite3Value::Blob(std::string bytes)
{
    CSQLite3Value value;
    value.m_type = Type::Blob;
    value.m_bytes = std::move(bytes);
    return value;
}
} // namespace Quarro
