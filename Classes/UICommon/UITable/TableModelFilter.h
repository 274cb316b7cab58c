#pragma once

/// Chooses the rows that a `UITable` shows.
class TableModelFilter
{
public:
    virtual ~TableModelFilter() = default;

    virtual bool AcceptRow(int row) = 0;
};
