#pragma once

#include <string>
#include <vector>

namespace Quarro
{
// One value bound to a '?' placeholder. Integers are bound as SQLite's 64-bit integers keeping their
// numeric value: an unsigned 4294967295 is stored as 4294967295 (GetInt reads its low 32 bits back,
// -1, the same bit pattern). An unsigned 64-bit value above the signed range keeps its bit pattern
// (stored negative). Texts are bound as text with their exact length; a null const char* binds NULL.
class CSQLite3Value
{
public:
    enum class Type
    {
        Null,
        Integer,
        Real,
        Text,
        Blob
    };

    CSQLite3Value() = default; // NULL
    CSQLite3Value(int value) : m_type(Type::Integer), m_integer(value) {}
    CSQLite3Value(unsigned int value) : m_type(Type::Integer), m_integer(static_cast<long long>(value)) {}
    CSQLite3Value(long value) : m_type(Type::Integer), m_integer(value) {}
    CSQLite3Value(unsigned long value) : m_type(Type::Integer), m_integer(static_cast<long long>(value)) {}
    CSQLite3Value(long long value) : m_type(Type::Integer), m_integer(value) {}
    CSQLite3Value(unsigned long long value) : m_type(Type::Integer), m_integer(static_cast<long long>(value)) {}
    CSQLite3Value(double value) : m_type(Type::Real), m_real(value) {}
    // Built in place and inline: a literal's length is then known where the value is made.
    CSQLite3Value(const char* text)
        : m_type(text != nullptr ? Type::Text : Type::Null), m_bytes(text != nullptr ? text : "")
    {
    }
    CSQLite3Value(std::string text) : m_type(Type::Text), m_bytes(std::move(text)) {}

    static CSQLite3Value Null() { return CSQLite3Value(); }
    static CSQLite3Value Blob(std::string bytes);

    Type GetType() const { return m_type; }
    long long GetInteger() const { return m_integer; }
    double GetReal() const { return m_real; }
    // The text or the blob bytes.
    const std::string& GetBytes() const { return m_bytes; }

private:
    Type m_type = Type::Null;
    long long m_integer = 0;
    double m_real = 0.0;
    std::string m_bytes;
};

using CSQLite3Params = std::vector<CSQLite3Value>;
} // namespace Quarro
