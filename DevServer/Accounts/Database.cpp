/*
 * Wraps one SQLite connection and runs single statements on it: prepare, bind, step through the
 * rows, finalize. A mutex lets one statement run at a time, and the rows are copied out, so they
 * stay valid after it. Each error ends in `Fail`, which throws with the connection's last message.
 */
#include "DevServer/Accounts/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace DevServer
{
namespace
{
int Bind(sqlite3_stmt* statement, int position, const Database::Value& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
    {
        return sqlite3_bind_int64(statement, position, *number);
    }
    if (const auto* text = std::get_if<std::string>(&value))
    {
        // SQLITE_STATIC makes SQLite read the caller's bytes without copying them, so the value
        // has to live until the statement is finalized.
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, position);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column))
    {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, column)};
    default:
        // A REAL also lands here and gives its text. An empty value has a null pointer, hence the
        // check below.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
    }
}
} // namespace

std::int64_t Database::Row::Integer(std::size_t column) const
{
    // Text reads as 0 as well; a column that the row does not have throws from `at`.
    const auto* number = std::get_if<std::int64_t>(&columns.at(column));
    return number ? *number : 0;
}

std::string Database::Row::Text(std::size_t column) const
{
    const auto* text = std::get_if<std::string>(&columns.at(column));
    return text ? *text : std::string();
}

Database::Database(const std::string& path)
    : connection(nullptr, sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite hands out a connection even when opening fails; it holds the message for `Fail` and
    // still has to be closed.
    connection.reset(opened);
    if (result != SQLITE_OK)
    {
        Fail();
    }
    // SQLite keeps this setting per connection, so it is made at each opening.
    Run("PRAGMA foreign_keys = ON");
    // Survives a crash of the server, and does not make every change wait for the disk.
    Run("PRAGMA journal_mode = WAL");
    // In WAL mode a power cut may lose the latest commits, but leaves the file consistent.
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values)
{
    // Covers one statement, not a transaction: between BEGIN and COMMIT no other thread may use
    // this object.
    const std::lock_guard lock(mutex);

    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
    {
        Fail();
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    // SQLite counts parameters from 1. A value too many fails to bind; a `?` without a value stays
    // NULL.
    int position = 1;
    for (const Value& value : values)
    {
        if (Bind(statement, position++, value) != SQLITE_OK)
        {
            Fail();
        }
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
    {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
        {
            row.columns.push_back(ReadColumn(statement, column));
        }
    }
    if (result != SQLITE_DONE)
    {
        Fail();
    }
    return rows;
}

void Database::Fail() const
{
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection.get()));
}
} // namespace DevServer
