#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace DevServer
{
/// An SQLite file. May be used from any thread. Failures are thrown as std::runtime_error.
class Database
{
public:
    /// A string may hold any bytes.
    using Value = std::variant<std::nullptr_t, std::int64_t, std::string>;

    struct Row
    {
        std::vector<Value> columns;

        // NULL reads as 0 and as the empty string.
        std::int64_t Integer(std::size_t column) const;
        std::string Text(std::size_t column) const;
    };

    explicit Database(const std::string& path);

    /// Runs one statement with a value for each `?` in it.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});

private:
    [[noreturn]] void Fail() const;

    std::mutex mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
} // namespace DevServer
